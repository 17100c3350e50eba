/*
 * Checks that leftCharacters, rightCharacters and characterCount work on UTF-8 characters, not
 * bytes: ñ and € count once and are never split, a count past the length yields the whole text,
 * and a count of zero yields nothing.
 */
#include "base/textcut.h"

#include <gtest/gtest.h>

#include <string>

namespace numira::base {
namespace {

TEST(TextCut, CountsAndCutsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t count;
    std::string left, right;
  };
  const Case cases[] = {
      {"Modo Calculadora", 4, "Modo", "dora"},
      {"Año nuevo", 3, "Año", "evo"},
      {"€uro", 1, "€", "o"},
      {"10€", 1, "1", "€"},
      {"ñññ", 2, "ññ", "ññ"},
      {"€", 4, "€", "€"},  // shorter than the cut: all of it
      {"abc", 0, "", ""},
      {"", 3, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leftCharacters(c.text, c.count), c.left);
    EXPECT_EQ(rightCharacters(c.text, c.count), c.right);
  }
  EXPECT_EQ(characterCount("Año 10€"), 7u);
  EXPECT_EQ(characterCount(""), 0u);
}

}  // namespace
}  // namespace numira::base
