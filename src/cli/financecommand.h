#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

extern const char* const kFinanceUsage;

// `finance`, `prog` and `normal`: estadistica's financial calculators, the
// progressions and Laplace's rule, the standardisation and the normal table.
int financeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int progCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int normalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
