#pragma once

#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `si [--notation E|A] ROW VALUE [UNIT]`: VALUE of UNIT (a unit key of the
// row, default the row's default unit) in every unit of the SI multiples
// row, one unitkey<TAB>number line each, the number as the results list
// shows it (the calculator's start mask from 1000 up, the plain form below).
// `imperial [--notation E|A] [--decimals ITEM] STEP...`: the imperial page
// from its start, each STEP a FIELD=TEXT typed into a field or a button
// pressed; then the sixteen fields (name<TAB>text) and the notices shown.
// `args` starts with the command word. Return 0, 1 when a value, row or
// unit failed, or 2 on a usage error.
int siCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int imperialCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `paper MEDIDA` and `sizes SEX KIND` over the shipped tables of `folder`
// (the program folder): a row of the paper table, or the filter and the
// rows of the sizes table.
int paperCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const QString& folder);
int sizesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const QString& folder);

// Their lines of the usage text.
extern const char* const kUnitPagesUsage;

}  // namespace numira::cli
