#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/mask.h"
#include "base/notation.h"
#include "base/services.h"

// The rows of the SI multiples converter without widgets: one value in one
// unit of a row shown in every unit of that row. Each row carries its own
// names, symbols and multipliers to the row's base unit; none of them comes
// from the unit registry.
namespace numira::convert {

// The six rows: length, area, volume, mass and capacity of the page
// "C. SI", then the bytes of the page "C. Ofi.".
enum class SiRowKind { Longitud, Superficie, Volumen, Peso, Capacidad, Bytes };

// What a row is made of, position by position.
struct SiRowData {
  std::string label;                 // "longitud", …, "Magnitud / Símb."
  std::vector<std::string> names;    // the built-in (Spanish) names
  std::vector<std::string> symbols;
  std::vector<double> multipliers;   // base units per unit
  int defaultPosition;               // chosen when no position is
  int resultPosition;                // the result line shown by the closed list; -1: the chosen unit's
};

// The built-in data of a row.
const SiRowData& siRowData(SiRowKind kind);
// The row kinds in page order (rows 1 to 6).
const std::vector<SiRowKind>& siRowKinds();

// The page passes the calculator's mask in force; the start mask by default.
using base::kCalculatorStartMask;

class SiRow {
public:
  SiRow(SiRowKind kind, base::Notation notation, std::string mask = kCalculatorStartMask);

  SiRowKind kind() const { return kind_; }
  const SiRowData& data() const { return siRowData(kind_); }

  // ---- the three lists, kept on the same position
  const std::vector<std::string>& names() const { return names_; }
  // The language's names of rows 1 to 5, in place of the built-in ones. A
  // list of another length, or any list for the byte row, is ignored (false).
  bool setNames(const std::vector<std::string>& names);
  const std::vector<std::string>& symbols() const { return data().symbols; }
  // The multipliers as the multiplier list shows them: rows 1 to 5 in the
  // run's notation (plain form), the byte row as fixed texts.
  const std::vector<std::string>& multiplierTexts() const { return multiplierTexts_; }
  // -1 until a position is chosen.
  int position() const { return position_; }
  // A change of any of the three lists: all take `position`, then the row is
  // computed. Out of range is ignored. Returns the notice, if one is shown.
  std::optional<std::string> selectPosition(int position);

  // ---- value and results
  const std::string& value() const { return value_; }
  // A change of the value: the row is computed. Returns the notice, if one
  // is shown.
  std::optional<std::string> setValue(const std::string& text);
  // The calculator's mask for results from 1000 up; takes effect at the next
  // computation.
  void setMask(const std::string& mask) { mask_ = mask; }

  // One line per position: the number and a space and the symbol.
  const std::vector<std::string>& results() const { return results_; }
  // The numbers of those lines alone.
  const std::vector<std::string>& resultNumbers() const { return numbers_; }
  // The line the closed results list shows; -1 when none.
  int selectedResult() const { return selectedResult_; }

  // Computes the row: an empty value does nothing; without a chosen
  // position the default one is chosen; an unreadable value clears the
  // results and gives the numeric-value notice.
  std::optional<std::string> compute();

private:
  SiRowKind kind_;
  base::Notation notation_;
  std::string mask_;
  std::vector<std::string> names_;
  std::vector<std::string> multiplierTexts_;
  int position_ = -1;
  std::string value_ = "1";
  std::vector<std::string> results_;
  std::vector<std::string> numbers_;
  int selectedResult_ = -1;
};

// A row by its number (1 to 6) or label word (longitud, superficie,
// volumen, peso, capacidad, bytes; case-insensitive).
std::optional<SiRowKind> siRowNamed(const std::string& word);

}  // namespace numira::convert
