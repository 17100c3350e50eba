/*
 * Builds the regular-polygon group: a side-count field stepped from 3 to 100 and starting at 6, a
 * bold label tipo, and six read-only results from kRows. At build time, and on every change of the
 * side count, the typed value is rounded and passed to polygonWrites with the module's texts.
 * applyWrites then puts the results into the box's controls.
 */
#include "geom/pages/polygongroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

#include "geom/figures.h"
#include "geom/pages/geommodule.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace parts = modframe::parts;

namespace {

// field is both the result edit's object name and, with the prefix lb_, the name of its label.
struct Row {
  const char* field;
  int labelTag;
  const char* label;
  bool angle;  // shown with "º"
};

// The table's order sets grid rows 1 to 6, under the side count in row 0.
const Row kRows[] = {
    {"Poliangulos", 81, "Ángulo central (Ac = 360/n):", true},
    {"Poliangulos2", 82, "Ángulo lateral (Al = 180 - Ac):", true},
    {"Diagonales1", 83, "Nº de diagonales desde un vértice (n-3):", false},
    {"Diagonales2", 84, "Nº total de diagonales n·(n-3)/2:", false},
    {"Triangulos", 85, "Nº de triángulos formados (T=n-2):", false},
    {"Suma_angulos", 86, "Suma total de ángulos laterales (T·180):", true},
};

}  // namespace

QGroupBox* addPolygonGroup(QWidget* parent, modframe::ModuleWindow& window) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupPoligonos"),
                                QStringLiteral("Ángulos de polígonos regulares:  "), &grid);
  grid->addWidget(parts::label(box, QStringLiteral("lb_Polilados"), 80, QStringLiteral("Nº de lados (n):")), 0, 0);
  // Bounds 3 to 100 and a start of 6, so the group opens on a hexagon.
  widgets::NumericEdit* sides = parts::steppedField(box, QStringLiteral("Polilados"), 0, 0, 3, 100, 6);
  grid->addWidget(sides->parentWidget(), 0, 1);
  QLabel* tipo = parts::pageLabel(box, QStringLiteral("tipo"));
  QFont bold = tipo->font();
  bold.setBold(true);
  tipo->setFont(bold);
  grid->addWidget(tipo, 0, 2);

  int row = 1;
  for (const Row& r : kRows) {
    grid->addWidget(parts::label(box, QStringLiteral("lb_") + QString::fromLatin1(r.field), r.labelTag,
                                 QString::fromUtf8(r.label)),
                    row, 0);
    auto* edit = new widgets::NumericEdit(box);
    edit->setObjectName(QString::fromLatin1(r.field));
    edit->setDisplayFormat(widgets::DisplayFormat::Plain);
    edit->setDecimals(3);
    edit->setReadOnly(true);
    edit->setMaximumWidth(96);
    // Only rows flagged angle get the degree unit.
    if (r.angle) edit->setUnit(QStringLiteral("º"));
    grid->addWidget(edit, row, 1);
    ++row;
  }
  grid->setColumnStretch(2, 1);

  const auto PoliladosChange = [box, sides, &window] {
    widgets::guarded("PoliladosChange", [&] {
      // The typed value is rounded before use, so 7.6 is computed as 8 sides.
      applyWrites(box, polygonWrites(std::round(parts::typedValue(sides)), GeomModule::of(window).texts()));
    });
  };
  QObject::connect(sides, &widgets::NumericEdit::changed, box, PoliladosChange);
  // One direct call fills the results before the user changes anything.
  PoliladosChange();
  return box;
}

}  // namespace numira::geom
