#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "base/notation.h"
#include "geom/writes.h"

namespace numira::cli {

// `numira-cli geom SUB ...`: the calculations of geometria's pages.
int geomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the geom subcommands, as --help prints it.
extern const char* const kGeomFiguresUsage;  // area, volume, polygon
extern const char* const kGeomAnglesUsage;   // angle, dms, triangle
extern const char* const kGeomPlaneUsage;    // points, pointline, lines, circle, ellipse, parabola
extern const char* const kGeomSpaceUsage;    // vectors, space

// How every geom subcommand prints a handler's writes: one `key<TAB>value`
// line each, the key the control's name in lower case, numbers in the plain
// form, texts as the window shows them; visibility and enabled state as
// shown|hidden and enabled|disabled, unless `layout` is false (the layout
// is then the window's business). Controls named in `skip` are left out.
void printGeomWrites(std::ostream& out, const geom::Writes& writes, base::Notation notation, bool layout = true,
                     std::initializer_list<const char*> skip = {});

// Each takes the whole argument list (args[0] "geom", args[1] the
// subcommand) and returns the exit status.
int geomFiguresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomAnglesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomPlaneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomSpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
