#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace numira::cli {

// `numira-cli geom SUB ...`: the calculations of geometria's pages.
int geomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the geom subcommands, as --help prints it.
extern const char* const kGeomFiguresUsage;  // area, volume, polygon
extern const char* const kGeomAnglesUsage;   // angle, dms, triangle
extern const char* const kGeomPlaneUsage;    // points, pointline, lines, circle, ellipse, parabola
extern const char* const kGeomSpaceUsage;    // vectors, space

// Each takes the whole argument list (args[0] "geom", args[1] the
// subcommand) and returns the exit status.
int geomFiguresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomAnglesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomPlaneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int geomSpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
