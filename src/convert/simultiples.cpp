/*
 * Holds six fixed rows of units, each with names, symbols and multipliers to the row's base unit,
 * and the SiRow object that shows one value, given in one unit of a row, in every unit of that
 * row. An SiRow keeps one chosen position shared by its name, symbol and multiplier lists, along
 * with the value text and the mask. selectPosition and setValue store their input and then call
 * compute. compute rebuilds the result lines and their bare numbers and picks the line the closed
 * list shows.
 */
#include "convert/simultiples.h"

#include <algorithm>
#include <cctype>

#include "base/checked.h"
#include "base/faults.h"
#include "base/mask.h"
#include "base/numberform.h"
#include "base/numread.h"

namespace numira::convert {

namespace {

const std::vector<SiRowData>& rows() {
  // The rows stand in SiRowKind order because siRowData indexes this vector by the enum's value.
  // Within a row, the names, symbols and multipliers have equal lengths and match position by
  // position.
  static const std::vector<SiRowData> data = {
      {"longitud",
       {"Gigametro", "Megametro", "Miriámetro", "Kilómetro", "Hectómetro", "Decámetro", "Metro", "Decímetro",
        "Centímetro", "Milímetro", "Micrón", "Nanómetro", "Angstromio"},
       {"Gm", "Mm", "Mam", "Km", "Hm", "Dam", "m", "dm", "cm", "mm", "µm", "nm", "Å"},
       {1e9, 1e6, 1e4, 1000, 100, 10, 1, 0.1, 0.01, 0.001, 1e-6, 1e-9, 1e-10},
       6,
       6},
      {"superfície",
       {"Kilómetro cuadrado", "Hectárea o hectómetro c.", "Área o decámetro cuad.", "Centiárea o metro cuadr.",
        "Decímetro cuadrado", "Centímetro cuadrado", "Milímetro cuadrado"},
       {"Km²", "hect, hm²", "a, Dm²", "m²", "dm²", "cm²", "mm²"},
       {1e6, 1e4, 100, 1, 0.01, 1e-4, 1e-6},
       3,
       3},
      {"volúmen",
       {"Kilómetro cúbico", "Hectómetro cúbico", "Decámetro cúbico", "Metro cúbico", "Decímetro cúbico",
        "Centímetro cúbico", "Milímetro cúbico"},
       {"Km³", "Hm³", "Dm³", "m³", "dm³", "cm³", "mm³"},
       {1e9, 1e6, 1000, 1, 0.001, 1e-6, 1e-9},
       3,
       3},
      {"peso",
       {"Tonelada métrica", "Quintal métrico", "Miriagramo", "Kilogramo", "Hectogramo", "Decagramo", "Gramo",
        "Decigramo", "Centigramo", "Miligramo", "microgramo"},
       {"tm", "qm", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg", "µg"},
       {1e6, 1e5, 1e4, 1000, 100, 10, 1, 0.1, 0.01, 0.001, 1e-6},
       6,
       3},
      {"capacidad",
       {"Kilolitro", "Hectolitro", "Decalitro", "Litro", "Decilitro", "Centilitro", "Mililitro", "Microlitro"},
       {"Kl", "hl", "Dl", "l", "dl", "cl", "ml", "µl"},
       {1000, 100, 10, 1, 0.1, 0.01, 0.001, 1e-6},
       3,
       3},
      // Mega, giga and tera are 1000·1024² and 10^6·1024² here, as the
      // office page has always listed them, not 1024³ and 1024⁴.
      {"Magnitud / Símb.",
       {"Byte ", "Kilo bytes", "Mega bytes", "Giga bytes", "Tera bytes"},
       {"B", "Kb-Kib", "Mb-Mib", "Gb-Gib", "Tb-Tib"},
       {1, 1024, 1048576, 1048576000, 1048576000000},
       0,
       -1},
  };
  return data;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const SiRowData& siRowData(SiRowKind kind) { return rows()[static_cast<std::size_t>(kind)]; }

const std::vector<SiRowKind>& siRowKinds() {
  static const std::vector<SiRowKind> kinds = {SiRowKind::Longitud, SiRowKind::Superficie, SiRowKind::Volumen,
                                               SiRowKind::Peso,     SiRowKind::Capacidad,  SiRowKind::Bytes};
  return kinds;
}

std::optional<SiRowKind> siRowNamed(const std::string& word) {
  // The words stand in siRowKinds order, so a word and the text of its 1-based number ("1" to "6")
  // give the same kind. The input is lowered before it is compared.
  static const char* const words[] = {"longitud", "superficie", "volumen", "peso", "capacidad", "bytes"};
  const std::string folded = lower(word);
  for (std::size_t i = 0; i < siRowKinds().size(); ++i) {
    if (folded == words[i] || folded == std::to_string(i + 1)) return siRowKinds()[i];
  }
  return std::nullopt;
}

SiRow::SiRow(SiRowKind kind, base::Notation notation, std::string mask)
    : kind_(kind), notation_(notation), mask_(std::move(mask)), names_(data().names) {
  for (double m : data().multipliers) {
    // The byte row's list is fixed text; the others are written in the
    // run's notation. Both read back as the same numbers.
    multiplierTexts_.push_back(base::plainForm(m, kind == SiRowKind::Bytes ? base::Notation::american() : notation));
  }
}

bool SiRow::setNames(const std::vector<std::string>& names) {
  // The byte row keeps its built-in names. A list of another length would break the position that
  // the names share with the symbols and multipliers.
  if (kind_ == SiRowKind::Bytes || names.size() != data().names.size()) return false;
  names_ = names;
  return true;
}

std::optional<std::string> SiRow::selectPosition(int position) {
  if (position < 0 || position >= static_cast<int>(names_.size())) return std::nullopt;
  position_ = position;
  return compute();
}

std::optional<std::string> SiRow::setValue(const std::string& text) {
  value_ = text;
  return compute();
}

std::optional<std::string> SiRow::compute() {
  if (value_.empty()) return std::nullopt;
  // Once the default position is taken, it is kept, so it stays chosen even when the value below
  // cannot be read.
  if (position_ < 0) position_ = data().defaultPosition;
  // The results are cleared before the value is read, so an unreadable value leaves both lists
  // empty and selectedResult at -1.
  results_.clear();
  numbers_.clear();
  selectedResult_ = -1;
  const std::optional<double> v = base::readDisplay(value_, notation_);
  if (!v) return std::string(base::kNumericValueNotice);
  const SiRowData& row = data();
  try {
    // The value is brought to base units once and then divided by each multiplier. For longitud,
    // "2" at Kilómetro (1000) gives t = 2000. Metro then gets 2000, which is at least 1000 and so
    // goes through the mask; Centímetro gets 200000, and Gigametro gets 2e-6 in plain form.
    const long double t = base::checkedMul(*v, row.multipliers[static_cast<std::size_t>(position_)]);
    for (std::size_t i = 0; i < row.multipliers.size(); ++i) {
      const double b = base::toDouble(base::checkedDiv(t, row.multipliers[i]));
      std::string number = b >= 1000 ? base::formatMask(b, mask_, notation_) : base::plainForm(b, notation_);
      results_.push_back(number + " " + row.symbols[i]);
      numbers_.push_back(std::move(number));
    }
  } catch (const base::MathFault&) {
    // A value whose amount leaves the double range cannot be shown: the
    // same notice as an unreadable one, the results left cleared.
    results_.clear();
    numbers_.clear();
    return std::string(base::kNumericValueNotice);
  }
  // Rows with a fixed result position, such as longitud at 6 (Metro), show that line whatever unit
  // is chosen. The byte row has -1 and shows the chosen unit's line.
  selectedResult_ = row.resultPosition >= 0 ? row.resultPosition : position_;
  return std::nullopt;
}

}  // namespace numira::convert
