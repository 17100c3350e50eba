#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace numira::testing {

// What numira-cli printed and returned for a command line, run in process.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// With `input` as its standard input.
inline CliRun runCli(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = numira::cli::run(args, in, out, err);
  return {status, out.str(), err.str()};
}

inline CliRun runCli(const std::vector<std::string>& args) { return runCli(args, {}); }

}  // namespace numira::testing
