#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `convert [--notation E|A] [--sorted] [--format ITEM] FAMILY VALUE UNIT`:
// VALUE of UNIT in every unit of FAMILY, one unitkey<TAB>value line each, in
// the family's order or alphabetical by key with --sorted; the value in the
// plain form, or with --format the converter's result line.
// `convert [--sorted] --list [FAMILY]`: the families (familykey<TAB>name, in
// tab order) or a family's units (unitkey<TAB>description).
// `args` starts with the command word. Returns 0, 1 when a family, a unit or
// a conversion failed, or 2 on a usage error.
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Its lines of the usage text.
extern const char* const kConvertUsage;

}  // namespace numira::cli
