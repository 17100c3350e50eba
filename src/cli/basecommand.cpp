/*
 * Runs the number-base command. Options are scanned from just after the command word, and
 * --notation is the only one it knows. Each remaining TEXT then goes through calc::numberBases,
 * and its six results are printed as name<TAB>value lines. Problems with the arguments go to err
 * together with these usage lines, and the status is 2.
 */
#include "basecommand.h"

#include <ostream>

#include "base/notation.h"
#include "calc/numberbases.h"
#include "cli/options.h"

namespace numira::cli {

const char* const kBaseUsage =
    "  base [--notation E|A] [--] TEXT ...\n"
    "      Reads each TEXT as the decimal value field of the number-base\n"
    "      panel does (grouping accepted, halves to the even whole number,\n"
    "      an unreadable text as 0) and prints its character, hexadecimal,\n"
    "      octal, binary and Roman forms and whether it is prime, one\n"
    "      name<TAB>value line each.\n";

namespace {

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kBaseUsage;
  return 2;
}

}  // namespace

int baseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  base::Notation notation = base::Notation::american();
  std::vector<std::string> texts;
  const auto use = [](const std::string& name) {
    return name == "--notation" ? OptionUse::Value : OptionUse::Unknown;
  };
  const auto take = [&notation](const std::string&, const std::string& value) {
    return takeNotation(value, notation);
  };
  // Any option name other than --notation gets OptionUse::Unknown. An error text from takeNotation
  // ends the run as a usage error.
  if (const std::string problem = scanOptions(args, 1, use, take, texts); !problem.empty()) {
    return usage(err, problem);
  }
  if (texts.empty()) return usage(err, "base needs at least one TEXT");
  // No TEXT is refused inside this loop: each one yields six lines as numberBases reads it, so
  // once the loop is reached the command returns 0.
  for (const std::string& text : texts) {
    const calc::NumberBases results = calc::numberBases(text, notation);
    out << "editascii\t" << results.Editascii << "\n"
        << "edithex\t" << results.Edithex << "\n"
        << "editoctal\t" << results.Editoctal << "\n"
        << "editbin\t" << results.Editbin << "\n"
        << "editromano\t" << results.Editromano << "\n"
        << "numprimo\t" << results.numprimo << "\n";
  }
  return 0;
}

}  // namespace numira::cli
