#pragma once

#include <string>
#include <vector>

#include "base/notation.h"
#include "convert/registry.h"

// The universal converter without widgets: one value converted into every
// unit of a family at once. The page "C. Univ." renders this state and
// forwards its events here.
namespace numira::convert {

class UniversalConverter {
public:
  // The captions and descriptions of the families by tab position (the
  // language files' section MAGNITUDES), and the caption "Valor" that heads
  // the unit list.
  struct Texts {
    std::vector<std::string> captions;
    std::vector<std::string> descriptions;
    std::string valor = "Valor";
  };
  // The built-in texts: the Spanish captions and descriptions of the fifteen
  // families in tab order.
  static Texts defaultTexts();
  // The keys of the captions and descriptions in section MAGNITUDES, by tab
  // position.
  static const std::vector<std::string>& captionKeys();
  static const std::vector<std::string>& descriptionKeys();

  // The items of the format list; "E" is chosen at start.
  static const std::vector<std::string>& formatItems();
  // The range of the arrows beside the value.
  static constexpr int kArrowLimit = 32000;

  // The families of `registry` in tab order; the first is current, value
  // "1", format "E". The registry must outlive the converter.
  UniversalConverter(const Registry& registry, base::Notation notation);

  // ---- families (the tab bar)
  int familyCount() const { return static_cast<int>(families_.size()); }
  // A position's caption; a position without one shows the registered name.
  std::string familyCaption(int position) const;
  int currentFamily() const { return current_; }
  // The family change: the family's units, the first line selected, the
  // results recomputed; the heading of the unit list and the status line
  // take the texts in force now. A position out of range is ignored.
  void selectFamily(int position);
  // New language texts. The tabs show them at once; the heading and the
  // status line at the next family change.
  void setTexts(const Texts& texts);

  // ---- units (the unit list)
  bool sorted() const { return sorted_; }
  // The unit list in alphabetical order (case-insensitive, accents folded)
  // or in registration order; the family change then runs again.
  void setSorted(bool sorted);
  const std::vector<UnitId>& unitList() const { return unitList_; }
  std::vector<std::string> unitLines() const;
  // -1 when no line is selected.
  int selectedUnit() const { return selectedUnit_; }
  // The unit click: the selected unit becomes the source; the results are
  // recomputed and the result of the same index selected.
  void selectUnit(int index);

  // ---- value, format, results
  const std::string& value() const { return value_; }
  // Every change of the value text recomputes the results.
  void setValue(const std::string& text);
  // The arrows: the value read as a whole number (0 when unreadable) moved
  // by one in `direction`, within ±kArrowLimit, written as a whole number.
  void stepValue(int direction);
  const std::string& format() const { return format_; }
  // One of formatItems(); the results are recomputed.
  void setFormat(const std::string& item);
  const std::vector<std::string>& results() const { return results_; }
  // -1 when no line is selected.
  int selectedResult() const { return selectedResult_; }
  // The result click: the line's text up to and including its first space
  // goes to the result box; a line without a space leaves the box as it is.
  void selectResult(int index);
  const std::string& panelResult() const { return panelResult_; }

  // ---- headings
  // "Valor" + two spaces + the current caption + ":".
  const std::string& labelUnis() const { return labelUnis_; }
  // The current caption + ": " + its description.
  const std::string& status() const { return status_; }

private:
  void fillUnits();
  void recompute();
  std::string description(int position) const;

  const Registry& registry_;
  base::Notation notation_;
  std::vector<FamilyId> families_;
  Texts texts_;
  int current_ = -1;
  bool sorted_ = false;
  std::vector<UnitId> unitList_;
  int selectedUnit_ = -1;
  std::string value_ = "1";
  std::string format_ = "E";
  std::vector<std::string> results_;
  int selectedResult_ = -1;
  std::string panelResult_;
  std::string labelUnis_;
  std::string status_;
};

// The order of the sorted unit list: case-insensitive, with the accented
// Latin letters folded to their base letter; equal folded texts keep the
// unaccented one first. Texts are UTF-8.
bool unitOrderLess(const std::string& a, const std::string& b);

}  // namespace numira::convert
