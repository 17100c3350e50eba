/*
 * Drives the general converter over the unit registry: families in tab order, the units of the
 * selected family, a value, a result format and one result line per unit. selectFamily fills the
 * unit list and selects its first unit. selectUnit, setValue and setFormat each end in recompute,
 * which converts the value from the selected unit to every listed unit and then selects the result
 * at the same index. Unit lists can be sorted by a key that lowers Latin letters and folds their
 * accents.
 */
#include "universal.h"

#include <algorithm>
#include <cmath>

#include "base/faults.h"
#include "base/numread.h"

namespace numira::convert {

namespace {

// Results the list shows instead of numbers.
constexpr const char* kNoUnit = "No se encuentra magnitud";
constexpr const char* kCannotConvert = "No se puede convertir";

// The next code point of a UTF-8 text; a byte that starts no complete
// sequence stands for itself.
char32_t nextCodePoint(const std::string& text, std::size_t& at) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  // A lead byte from 0xC0 up announces one to three continuation bytes, and the sequence counts
  // only when all of them lie inside the text and have the form 10xxxxxx. For "é" (C3 A9), the
  // lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, and at moves on by two.
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = lead & (0x7F >> extra);
  bool whole = at + extra < text.size();
  for (std::size_t k = 1; whole && k <= extra; ++k) {
    whole = (byte(at + k) & 0xC0) == 0x80;
    code = (code << 6) | (byte(at + k) & 0x3F);
  }
  if (extra == 0 || !whole) {
    ++at;
    return lead;
  }
  at += 1 + extra;
  return code;
}

// A code point in lower case with the accents of the Latin letters folded.
char32_t folded(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  // Only code points from 0xC0 to 0xFF are folded, upper and lower case alike, to a plain
  // lower-case letter. 0xE9 lies in 0xE8–0xEB and becomes 'e'; code points in no range, such as
  // 0xD7 and 0xF7, stay as they are.
  if (c < 0xC0 || c > 0xFF) return c;
  struct Range {
    char32_t from, to, base;
  };
  static constexpr Range kRanges[] = {
      {0xC0, 0xC5, U'a'}, {0xC7, 0xC7, U'c'}, {0xC8, 0xCB, U'e'}, {0xCC, 0xCF, U'i'}, {0xD1, 0xD1, U'n'},
      {0xD2, 0xD6, U'o'}, {0xD8, 0xD8, U'o'}, {0xD9, 0xDC, U'u'}, {0xDD, 0xDD, U'y'}, {0xE0, 0xE5, U'a'},
      {0xE7, 0xE7, U'c'}, {0xE8, 0xEB, U'e'}, {0xEC, 0xEF, U'i'}, {0xF1, 0xF1, U'n'}, {0xF2, 0xF6, U'o'},
      {0xF8, 0xF8, U'o'}, {0xF9, 0xFC, U'u'}, {0xFD, 0xFD, U'y'}, {0xFF, 0xFF, U'y'},
  };
  for (const Range& r : kRanges) {
    if (c >= r.from && c <= r.to) return r.base;
  }
  return c;
}

std::u32string sortKey(const std::string& text) {
  std::u32string key;
  for (std::size_t at = 0; at < text.size();) key.push_back(folded(nextCodePoint(text, at)));
  return key;
}

}  // namespace

bool unitOrderLess(const std::string& a, const std::string& b) {
  const std::u32string ka = sortKey(a);
  const std::u32string kb = sortKey(b);
  // Keys that are equal after folding, such as those of "Área" and "area", fall back to the raw
  // bytes, so the order does not depend on where the names stood before sorting.
  if (ka != kb) return ka < kb;
  return a < b;
}

UniversalConverter::Texts UniversalConverter::defaultTexts() {
  Texts texts;
  texts.captions = {"Área",        "Longitud", "Peso",      "Presión",     "Temperat.",    "Tiempo",
                    "Volúmen",     "Euro",     "Fuerza",    "Potencia",    "Velocidad",    "Aceleración",
                    "Energía-Trab", "Vel. Angular", "Densidad"};
  texts.descriptions = texts.captions;
  return texts;
}

const std::vector<std::string>& UniversalConverter::captionKeys() {
  static const std::vector<std::string> keys = {
      "Area",      "Longitud", "Peso",      "Presion",     "Temperat",     "Tiempo",       "Volumen", "Moneda",
      "Fuerza",    "Potencia", "Velocidad", "Aceleración", "Energía-Trab", "Vel. Angular", "Densidad"};
  return keys;
}

const std::vector<std::string>& UniversalConverter::descriptionKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> described;
    for (const std::string& key : captionKeys()) described.push_back(key + "1");
    // The currencies' caption key is "Moneda", their description key "Euro1".
    described[7] = "Euro1";
    return described;
  }();
  return keys;
}

const std::vector<std::string>& UniversalConverter::formatItems() {
  static const std::vector<std::string> items = {"0", "1", "2", "3", "4", "6", "8", "E"};
  return items;
}

UniversalConverter::UniversalConverter(const Registry& registry, base::Notation notation)
    : registry_(registry), notation_(notation), families_(familiesInTabOrder(registry)), texts_(defaultTexts()) {
  selectFamily(0);
  if (families_.empty()) recompute();
}

std::string UniversalConverter::familyCaption(int position) const {
  if (position < 0 || position >= familyCount()) return {};
  // A caption is taken by tab position; a missing or empty one falls back to the family's
  // registered name.
  if (position < static_cast<int>(texts_.captions.size()) && !texts_.captions[position].empty()) {
    return texts_.captions[position];
  }
  return registry_.FamilyName(families_[position]);
}

std::string UniversalConverter::description(int position) const {
  if (position >= 0 && position < static_cast<int>(texts_.descriptions.size())) return texts_.descriptions[position];
  return {};
}

void UniversalConverter::selectFamily(int position) {
  if (position < 0 || position >= familyCount()) return;
  current_ = position;
  fillUnits();
  // The units are filled before selectUnit because recompute reads unitList_ through the selected
  // index. A family with no units selects -1 and shows the no-unit line.
  selectUnit(unitList_.empty() ? -1 : 0);
  const std::string caption = familyCaption(current_);
  labelUnis_ = texts_.valor + "  " + caption + ":";
  status_ = caption + ": " + description(current_);
}

void UniversalConverter::setTexts(const Texts& texts) { texts_ = texts; }

void UniversalConverter::fillUnits() {
  unitList_ = registry_.UnitList(families_[current_]);
  if (sorted_) {
    std::stable_sort(unitList_.begin(), unitList_.end(), [this](UnitId a, UnitId b) {
      return unitOrderLess(registry_.UnitDescription(a), registry_.UnitDescription(b));
    });
  }
}

void UniversalConverter::setSorted(bool sorted) {
  sorted_ = sorted;
  // Running selectFamily again rebuilds the list in the new order and selects its first unit, so
  // the previous unit selection is not kept.
  selectFamily(current_);
}

std::vector<std::string> UniversalConverter::unitLines() const {
  std::vector<std::string> lines;
  lines.reserve(unitList_.size());
  for (UnitId unit : unitList_) lines.push_back(registry_.UnitDescription(unit));
  return lines;
}

void UniversalConverter::selectUnit(int index) {
  selectedUnit_ = index >= 0 && index < static_cast<int>(unitList_.size()) ? index : -1;
  recompute();
}

void UniversalConverter::setValue(const std::string& text) {
  value_ = text;
  recompute();
}

void UniversalConverter::stepValue(int direction) {
  const double read = base::readPlain(value_, notation_).value_or(0.0);
  // The value is rounded and clamped to ±kArrowLimit both before and after the step, which keeps
  // the int cast in range, and unreadable text counts as 0. A value read as 2.6 rounds to 3, and
  // an upward step writes "4".
  const double start = std::clamp(std::round(read), double{-kArrowLimit}, double{kArrowLimit});
  const int next = std::clamp(static_cast<int>(start) + (direction >= 0 ? 1 : -1), -kArrowLimit, kArrowLimit);
  setValue(std::to_string(next));
}

void UniversalConverter::setFormat(const std::string& item) {
  // An item that is not in formatItems is ignored, so the format and the results stay as they
  // were.
  if (std::find(formatItems().begin(), formatItems().end(), item) == formatItems().end()) return;
  format_ = item;
  recompute();
}

void UniversalConverter::recompute() {
  results_.clear();
  const double value = base::readPlain(value_, notation_).value_or(0.0);
  if (selectedUnit_ < 0) {
    results_.emplace_back(kNoUnit);
  } else {
    try {
      const UnitId source = unitList_[selectedUnit_];
      // The lines follow unitList_, so line i belongs to unit i and the source unit's own line
      // sits at selectedUnit_. A ConversionError or MathFault ends the loop, with the
      // cannot-convert line placed after the lines already built.
      for (UnitId unit : unitList_) {
        const double converted = registry_.ConvertValue(value, source, unit);
        results_.push_back(formatResult(converted, format_, notation_) + " " + registry_.UnitDescription(unit));
      }
    } catch (const ConversionError&) {
      results_.emplace_back(kCannotConvert);
    } catch (const base::MathFault&) {
      results_.emplace_back(kCannotConvert);
    }
  }
  selectResult(selectedUnit_);
}

void UniversalConverter::selectResult(int index) {
  if (index < 0 || index >= static_cast<int>(results_.size())) {
    selectedResult_ = -1;
    return;
  }
  selectedResult_ = index;
  const std::string& line = results_[index];
  // The panel takes the line up to and including its first space, so "12 Metro" gives "12 ". A
  // line with no space leaves panelResult_ as it was.
  const std::size_t space = line.find(' ');
  if (space != std::string::npos) panelResult_ = line.substr(0, space + 1);
}

}  // namespace numira::convert
