// numira-cli as the user calls it. The unit conversions run in this program,
// which loads no Qt: loading it is most of the time of a short run. Every
// other command is run by the full command-line program beside this one
// (numira-cli-qt), which this process becomes, with the same arguments.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convertcommand.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 1 && std::string_view(argv[1]) == "convert") {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return numira::cli::convertCommand(args, std::cout, std::cerr);
  }
  // The full program lies in this program's own folder; no search path and
  // no shell are involved.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path full =
      (error ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) / "numira-cli-qt";
  std::string program = full.string();
  argv[0] = program.data();
  execv(program.c_str(), argv);
  std::cout << "error: cannot start " << program << ": " << std::strerror(errno) << "\n";
  return 1;
}
