/*
 * Builds the labelled fields and group boxes of the calculator pages and shows their results. A
 * private helper puts a label and a NumericEdit side by side in one grid row. input makes that
 * edit an editable two-decimal field, and result makes it a read-only three-decimal one that
 * starts blank. show fills a result field or blanks it.
 */
#include "stats/pages/calcparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

#include "widgets/numericedit.h"

namespace numira::stats::parts {

namespace {

widgets::NumericEdit* field(QGridLayout* grid, int row, int column, const QString& name, int labelTag,
                            const QString& labelText, QLabel** labelOut) {
  // The label and the edit are parented to the widget the grid lays out, so the grid should
  // already be set on its widget.
  QWidget* parent = grid->parentWidget();
  // A tag of 0 or more picks a translated label; a negative tag means the page's own text is used.
  QLabel* l = labelTag >= 0 ? label(parent, QStringLiteral("Label_") + name, labelTag, labelText)
                            : pageLabel(parent, QStringLiteral("Label_") + name, labelText);
  grid->addWidget(l, row, column);
  auto* edit = new widgets::NumericEdit(parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(110);
  edit->setMaximumWidth(170);
  grid->addWidget(edit, row, column + 1);
  if (labelOut != nullptr) *labelOut = l;
  return edit;
}

}  // namespace

widgets::NumericEdit* input(QGridLayout* grid, int row, int column, const QString& name, int labelTag,
                            const QString& labelText, double start) {
  widgets::NumericEdit* edit = field(grid, row, column, name, labelTag, labelText, nullptr);
  edit->setTag(0);
  edit->setDisplayFormat(widgets::DisplayFormat::Plain);
  edit->setDecimals(2);
  edit->setValue(start);
  return edit;
}

widgets::NumericEdit* result(QGridLayout* grid, int row, int column, const QString& name, int labelTag,
                             const QString& labelText, QLabel** labelOut) {
  widgets::NumericEdit* edit = field(grid, row, column, name, labelTag, labelText, labelOut);
  edit->setTag(1);
  edit->setDecimals(3);
  edit->setReadOnly(true);
  // Empty free text keeps the result blank until show gives it a value.
  edit->setFreeText(QString());
  return edit;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid) {
  QGridLayout* g = nullptr;
  QGroupBox* box = modframe::parts::group(parent, name, title, &g, {8, 8, 3});
  // Fields keep their width; what the group has left over goes to the right.
  g->setColumnStretch(5, 1);
  if (grid != nullptr) *grid = g;
  return box;
}

void show(widgets::NumericEdit* edit, const std::optional<double>& value) {
  if (edit == nullptr) return;
  // A missing value and NaN or infinity all blank the field, such as the skewness of a list whose
  // values are all equal.
  if (value && std::isfinite(*value)) {
    edit->setValue(*value);
  } else {
    edit->setFreeText(QString());
  }
}

}  // namespace numira::stats::parts
