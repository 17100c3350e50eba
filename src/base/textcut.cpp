/*
 * Counts and cuts UTF-8 text by code points. Each byte that is not a continuation byte counts as
 * the start of a character.
 */
#include "textcut.h"

namespace numira::base {

namespace {

// A byte that continues a character begun by an earlier byte (10xxxxxx).
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) {
    if (!continues(byte)) ++count;
  }
  return count;
}

std::string leftCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    // Stops on the lead byte of the character after the first `count`, so the continuation bytes
    // of the last character kept stay in the cut.
    if (!continues(text[end]) && seen++ == count) break;
  }
  return std::string(text.substr(0, end));
}

std::string rightCharacters(std::string_view text, std::size_t count) {
  if (count == 0) return {};
  std::size_t begin = text.size();
  for (std::size_t seen = 0; begin > 0;) {
    --begin;
    if (!continues(text[begin]) && ++seen == count) break;
  }
  return std::string(text.substr(begin));
}

}  // namespace numira::base
