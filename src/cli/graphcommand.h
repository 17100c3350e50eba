/*
 * Declares the graph command's usage text and its entry point, taking arguments and two streams.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace numira::cli {

extern const char* const kGraphUsage;

int graphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
