#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cuts of UTF-8 text by characters, never by bytes: a cut never splits the
// bytes of one character ("ñ", "€"), and lengths count what the user sees.
namespace numira::base {

// The number of characters (code points) in UTF-8 text.
std::size_t characterCount(std::string_view text);

// The first `count` characters of the text (all of it when it is shorter).
std::string leftCharacters(std::string_view text, std::size_t count);

// The last `count` characters of the text (all of it when it is shorter).
std::string rightCharacters(std::string_view text, std::size_t count);

}  // namespace numira::base
