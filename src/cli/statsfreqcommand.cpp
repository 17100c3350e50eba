#include "cli/statscli.h"

namespace numira::cli {

const char* const kStatsFreqUsage = "";

int statsFreq(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return statscli::usage(err, "not built yet");
}

}  // namespace numira::cli
