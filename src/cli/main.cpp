#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The application object tells the program folder, where the shipped
  // tables are read.
  QCoreApplication app(argc, argv);
  return numira::cli::run(args, std::cin, std::cout, std::cerr);
}
