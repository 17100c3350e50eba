#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"

namespace numira::cli {

// How a command takes an option: not at all, as a flag, or with a value.
enum class OptionUse { Unknown, Flag, Value };

// Walks a command's words from `first`: "--name value", "--name=value" and
// flags go to `take` (the value empty for a flag), everything else, and
// every word after "--", to `operands`. Returns the first problem (unknown
// option, missing or unexpected value, or what `take` refused), empty when
// none.
std::string scanOptions(const std::vector<std::string>& args, std::size_t first,
                        const std::function<OptionUse(const std::string& name)>& use,
                        const std::function<std::string(const std::string& name, const std::string& value)>& take,
                        std::vector<std::string>& operands);

// "E" or "A" (either case); empty otherwise.
std::optional<base::Notation> notationNamed(const std::string& value);
// --notation's value into `notation`; the problem, empty when none.
std::string takeNotation(const std::string& value, base::Notation& notation);

}  // namespace numira::cli
