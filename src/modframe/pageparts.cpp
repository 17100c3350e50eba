/*
 * Builds the small widgets the module pages share: labels and group boxes marked with tag and kind
 * properties, and numeric fields paired with up-down arrows. A stepped field's arrows read the
 * field's current text through typedValue, so a click goes on from whatever the user typed, not
 * from the arrows' own position.
 */
#include "modframe/pageparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "base/notation.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::modframe::parts {

QLabel* label(QWidget* parent, const QString& name, int tag, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setProperty("tag", tag);
  return l;
}

QLabel* pageLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setProperty("tag", 0);
  // Its text is the page's to write: the label rules leave it alone.
  l->setProperty("kind", QStringLiteral("other"));
  l->setProperty("pageText", true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QLabel* flowing(QLabel* label, bool wrap) {
  label->setWordWrap(wrap);
  // The ignored horizontal policy lets the layout shrink the label below its text width, and the
  // minimum of 1 keeps it from collapsing to nothing.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(1);
  return label;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid,
                 GroupSpacing spacing) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  box->setProperty("tag", 0);
  auto* g = new QGridLayout(box);
  // With the default spacing the margins come out as 6, 4, 6, 4 (left, top, right, bottom).
  g->setContentsMargins(spacing.margin, spacing.margin - 2, spacing.margin, spacing.margin - 2);
  g->setHorizontalSpacing(spacing.horizontal);
  g->setVerticalSpacing(spacing.vertical);
  // The caller may pass nullptr when it does not need the grid.
  if (grid != nullptr) *grid = g;
  return box;
}

widgets::NumericEdit* steppedField(QWidget* parent, const QString& name, int tag, int decimals, int minimum,
                                   int maximum, double start, widgets::UpDown** arrowsOut) {
  auto* holder = new QWidget(parent);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  auto* edit = new widgets::NumericEdit(holder);
  edit->setObjectName(name);
  edit->setTag(tag);
  edit->setDisplayFormat(widgets::DisplayFormat::Plain);
  edit->setDecimals(decimals);
  edit->setValue(start);
  edit->setMinimumWidth(56);
  edit->setMaximumWidth(80);
  auto* arrows = new widgets::UpDown(holder);
  arrows->setObjectName(QStringLiteral("UpDown") + name);
  arrows->setRange(minimum, maximum);
  // The position is truncated to an int inside the range: start 12.7 with range [0, 10] gives 10,
  // start 3.7 gives 3.
  arrows->setPosition(static_cast<int>(std::clamp<double>(start, minimum, maximum)));
  row->addWidget(edit);
  row->addWidget(arrows);
  row->addStretch(1);
  QObject::connect(arrows, &widgets::UpDown::clicked, edit, [edit, minimum, maximum](bool up) {
    widgets::guarded("UpDownClick", [&] {
      double from = typedValue(edit);
      // Whole-number fields round first, so a typed 2.6 steps to 4 or 2, not to 3.6 or 1.6.
      if (edit->decimals() == 0) from = std::round(from);
      // At either end of the range a further click leaves the value where it is.
      edit->setValue(std::clamp(from + (up ? 1 : -1), static_cast<double>(minimum), static_cast<double>(maximum)));
    });
  });
  if (arrowsOut != nullptr) *arrowsOut = arrows;
  return edit;
}

widgets::NumericEdit* steppedInput(QWidget* parent, const QString& name, int minimum, int maximum, double start,
                                   widgets::UpDown** arrowsOut) {
  // An input is a stepped field with tag 0 and no decimals.
  return steppedField(parent, name, 0, 0, minimum, maximum, start, arrowsOut);
}

double typedValue(const widgets::NumericEdit* edit) {
  // No field, or a field holding free text, reads as 0.
  if (edit == nullptr || edit->holdsFreeText()) return 0;
  const char decimal = base::Notation::current().decimal;
  // The text without its grouping, as a plain number.
  const std::optional<double> v = widgets::readNumber(edit->text(), widgets::DisplayFormat::Plain, decimal);
  // Text that does not parse, or parses to infinity or NaN, also reads as 0, the same as a typed
  // zero.
  return v && std::isfinite(*v) ? *v : 0;
}

}  // namespace numira::modframe::parts
