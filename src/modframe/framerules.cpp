/*
 * Small rules of the module frame: the status line text, the threshold for scientific display and
 * the width after a drag. PrecisionSelector keeps the last valid precision text and the decimals
 * in use as the precision box changes.
 */
#include "framerules.h"

#include <cstdlib>

namespace numira::modframe {

QString statusNotice() { return QStringLiteral("Numira, matemáticas para aprender paso a paso"); }

QString statusText(const QString& title, const QString& hint, const QString& notice) {
  // A hint takes the place of the notice, and the title always leads, as in "Title - hint".
  return title + QStringLiteral(" - ") + (hint.isEmpty() ? notice : hint);
}

// The test is strictly above 999999999, so that value itself and every negative value stay plain.
bool showsScientific(double value) { return value > 999999999.0; }

// A width under 100 is restored to 810.
int widthAfterDrag(int width) { return width < 100 ? 810 : width; }

PrecisionSelector::PrecisionSelector(Module module)
    : module_(module), lastValid_(moduleInfo(module).precisionText), decimals_(lastValid_.toInt()) {}

const QStringList& PrecisionSelector::items() {
  static const QStringList list = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
                                   QStringLiteral("8")};
  return list;
}

std::optional<int> PrecisionSelector::parsePrecision(const QString& text) {
  const QString trimmed = text.trimmed();
  // Only ASCII digits pass, and an empty text fails toInt, so signs and blank texts read nothing.
  for (QChar c : trimmed) {
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;  // no sign, point or exponent
  }
  bool ok = false;
  const int value = trimmed.toInt(&ok);
  if (!ok || value < 0 || value > 15) return std::nullopt;
  return value;
}

std::optional<QString> PrecisionSelector::maskFor(const QString& text) {
  const std::optional<int> decimals = parsePrecision(text);
  // Only listed values get a mask: "4" gives "#,##0.####", while a valid "5" gets none.
  if (!decimals || !items().contains(text.trimmed())) return std::nullopt;
  return QStringLiteral("#,##0.") + QString(*decimals, u'#');
}

std::optional<PrecisionChange> PrecisionSelector::change(const QString& text, int selectedIndex) {
  const std::optional<int> decimals = parsePrecision(text);
  // An invalid text changes nothing, not even lastValid_.
  if (!decimals) return std::nullopt;
  lastValid_ = text.trimmed();
  PrecisionChange result;
  if (module_ == Module::Polinomio) {
    if (const std::optional<QString> mask = maskFor(text)) mask_ = *mask;
    // For Polinomio the decimals come from the selected item, not the text; an index outside the
    // list, such as -1, makes the result scientific and keeps the previous decimals.
    if (selectedIndex < 0 || selectedIndex >= items().size()) {
      result.scientific = true;
      result.decimals = decimals_;
      return result;
    }
    decimals_ = items().at(selectedIndex).toInt();
  } else {
    decimals_ = *decimals;
  }
  result.decimals = decimals_;
  return result;
}

}  // namespace numira::modframe
