#include "mask.h"

#include <cmath>
#include <vector>

#include "decimal.h"
#include "numberform.h"

namespace numira::base {

namespace {

// One section of a mask, reduced to what the number needs.
struct Section {
  std::string prefix;      // literal text before the first digit placeholder
  std::string suffix;      // every other literal text, in order
  bool grouping = false;   // a "," in the integer part
  int minIntegers = 0;     // integer placeholders from the first "0" on
  int decimals = 0;        // placeholders after the decimal point
  int minDecimals = 0;     // decimals up to the last "0" after the point
};

// Splits at ";" outside quoted text.
std::vector<std::string_view> splitSections(std::string_view mask) {
  std::vector<std::string_view> sections;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '"') {
      quoted = !quoted;
    } else if (mask[i] == ';' && !quoted) {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

Section parseSection(std::string_view text) {
  Section s;
  bool seenPlaceholder = false;
  bool seenPoint = false;
  bool seenIntegerZero = false;
  auto literal = [&](std::string_view chars) {
    (seenPlaceholder ? s.suffix : s.prefix).append(chars);
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // An unterminated quote runs to the end of the section.
      const std::size_t close = text.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      literal(text.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '0' || c == '#') {
      seenPlaceholder = true;
      if (seenPoint) {
        ++s.decimals;
        if (c == '0') s.minDecimals = s.decimals;
      } else {
        if (c == '0') seenIntegerZero = true;
        if (seenIntegerZero) ++s.minIntegers;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c == ',') {
      // Grouping is a property of the integer part; a "," among the decimals means nothing.
      if (!seenPoint) s.grouping = true;
    } else {
      literal(std::string_view(&text[i], 1));
    }
  }
  return s;
}

}  // namespace

std::string formatMask(double x, std::string_view mask, Notation notation) {
  if (mask.empty() || !std::isfinite(x) || std::fabs(x) >= 1e18) return plainForm(x, notation);

  const std::vector<std::string_view> sections = splitSections(mask);
  const bool negative = x < 0;
  std::string_view chosen = sections[0];
  bool autoMinus = negative;
  if (negative && sections.size() > 1 && !sections[1].empty()) {
    chosen = sections[1];
    autoMinus = false;
  }
  if (chosen.empty()) return plainForm(x, notation);

  const Section s = parseSection(chosen);
  const DecimalDigits d = roundDecimals(decimal15(x), s.decimals);

  std::string whole = integerDigits(d);
  if (static_cast<int>(whole.size()) < s.minIntegers)
    whole.insert(0, static_cast<std::size_t>(s.minIntegers) - whole.size(), '0');
  if (s.grouping) whole = groupThousands(whole, notation.grouping);

  std::string fraction = fractionDigits(d, s.decimals);
  while (static_cast<int>(fraction.size()) > s.minDecimals && fraction.back() == '0')
    fraction.pop_back();

  std::string out;
  // Every negative value keeps its sign, one that rounds to zero too (-0,00):
  // the display still tells which side of zero the value lies on.
  if (autoMinus) out += '-';
  out += s.prefix;
  out += whole;
  if (!fraction.empty()) {
    out += notation.decimal;
    out += fraction;
  }
  out += s.suffix;
  return out;
}

}  // namespace numira::base
