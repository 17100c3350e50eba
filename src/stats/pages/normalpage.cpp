/*
 * Builds the normal-distribution page. One group standardises x with mean μ and deviation σ into
 * z. A second group shows a probability picked from the table. A read-only table of N(0,1) values
 * fills the column beside both groups. Any change to x, μ or σ recomputes z through xChange, and a
 * click on a value cell copies that cell, its column title and its row text into the three
 * probability labels; both handlers run inside widgets::guarded under the event's name.
 */
#include "stats/pages/normalpage.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "stats/normaltable.h"
#include "stats/pages/calcparts.h"
#include "stats/progression.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::stats {

namespace {

// Builds an input that starts at 0, with an UpDown in column 2 ranged −32000 to 32000 in steps of
// 1; a click writes the arrows' position into the edit, while typing into the edit does not move
// the arrows.
widgets::NumericEdit* valueInput(QGridLayout* g, int row, const QString& name, int tag, const QString& label) {
  widgets::NumericEdit* edit = parts::input(g, row, 0, name, tag, label, 0);
  edit->setToolTip(QStringLiteral("Introduzca valor"));
  auto* arrows = new widgets::UpDown(g->parentWidget());
  arrows->setObjectName(QStringLiteral("UpDown_") + name);
  arrows->setRange(-32000, 32000);
  arrows->setIncrement(1);
  arrows->setPosition(0);
  g->addWidget(arrows, row, 2);
  // The edit is the connection's context, so the lambda is dropped once the edit is destroyed.
  QObject::connect(arrows, &widgets::UpDown::clicked, edit, [edit, arrows] {
    widgets::guarded("UpDownClick", [&] { edit->setValue(arrows->position()); });
  });
  return edit;
}

}  // namespace

// The page is a QObject child of the sheet, so it lives as long as the sheet; window_ is only a
// reference and the window must outlive it.
NormalPage::NormalPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  auto* body = new QWidget(sheet);
  auto* layout = new QGridLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(6);

  // Filled by parts::group with the new group's grid and reused for each following group.
  QGridLayout* g = nullptr;
  QGroupBox* standard = parts::group(body, QStringLiteral("GroupTipificacion"),
                                     QStringLiteral("Tipificación o estandarización "), &g);
  x_ = valueInput(g, 0, QStringLiteral("x"), 601, QStringLiteral("Valor (x) :"));
  mu_ = valueInput(g, 1, QStringLiteral("mu"), 602, QStringLiteral("Media (μ) :"));
  sigma_ = valueInput(g, 2, QStringLiteral("sigma"), 603, QStringLiteral("Desviación típica (σ) :"));
  z_ = parts::result(g, 3, 0, QStringLiteral("z"), 604, QStringLiteral("z = (x - μ) / σ :"));
  // Shown with the decimals it has: not a result field the large-value
  // switch would fix to the precision.
  z_->setTag(0);
  z_->setToolTip(QStringLiteral("Resultado"));
  z_->setDisplayFormat(widgets::DisplayFormat::Plain);
  z_->setDecimals(15);
  layout->addWidget(standard, 0, 0);

  QGroupBox* picked = parts::group(body, QStringLiteral("GroupSeleccion"),
                                   QStringLiteral("Valor seleccionado de probabilidad para Z < x "), &g);
  // The column spans keep the caption lines over the whole width of the row of x, proba0, proba1,
  // "=" and proba2.
  g->addWidget(parts::label(picked, QStringLiteral("Labelclick"), 605, QStringLiteral("Haga click sobre la tabla")), 0, 0, 1, 5);
  g->addWidget(parts::label(picked, QStringLiteral("Labelnormal"), 606, QStringLiteral("Para una distribución normal")), 1, 0, 1, 4);
  g->addWidget(parts::label(picked, QStringLiteral("Labeln01"), 607, QStringLiteral("N(0,1)")), 1, 4);
  g->addWidget(parts::label(picked, QStringLiteral("Labelproba"), 608, QStringLiteral("Probabilidad para Z <")), 2, 0);
  // Both stay empty until the first valid click on the table.
  proba0_ = parts::pageLabel(picked, QStringLiteral("proba0"));
  proba1_ = parts::pageLabel(picked, QStringLiteral("proba1"));
  g->addWidget(proba0_, 2, 1);
  g->addWidget(proba1_, 2, 2);
  g->addWidget(parts::label(picked, QStringLiteral("Labeligual"), 0, QStringLiteral("=")), 2, 3);
  proba2_ = parts::pageLabel(picked, QStringLiteral("proba2"));
  proba2_->setMinimumWidth(80);
  g->addWidget(proba2_, 2, 4);
  layout->addWidget(picked, 1, 0);
  // The empty third row takes the spare height, so both groups stay at the top.
  layout->setRowStretch(2, 1);

  QGridLayout* tg = nullptr;
  QGroupBox* tableBox = parts::group(body, QStringLiteral("GroupTablaNormal"),
                                     QStringLiteral("Tabla de distribución normal "), &tg);
  // Column 0 holds each row's text and columns 1 to kNormalColumns the values, so value column c
  // of normalCellText sits at table column c + 1.
  JvDBGrid2_ = new QTableWidget(kNormalRows, kNormalColumns + 1, tableBox);
  JvDBGrid2_->setObjectName(QStringLiteral("JvDBGrid2"));
  JvDBGrid2_->setProperty("tag", 0);
  JvDBGrid2_->setToolTip(QStringLiteral("Tabla de distribución de frecuencias normal"));
  JvDBGrid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  JvDBGrid2_->setSelectionMode(QAbstractItemView::SingleSelection);
  JvDBGrid2_->verticalHeader()->hide();
  JvDBGrid2_->verticalHeader()->setDefaultSectionSize(JvDBGrid2_->fontMetrics().height() + 6);
  // The header list must have exactly kNormalColumns titles after "Dec." to line up with the value
  // columns.
  JvDBGrid2_->setHorizontalHeaderLabels(QStringList{QStringLiteral("Dec.")} + normalColumnTitles());
  // The decimal separator is read once here, so the cells keep it even if the notation changes
  // later.
  const QChar decimal = QLatin1Char(base::Notation::current().decimal);
  for (int row = 0; row < kNormalRows; ++row) {
    auto* dec = new QTableWidgetItem(normalRowText(row));
    dec->setBackground(QColor(0xc0, 0xc0, 0xc0));  // the row texts on silver
    JvDBGrid2_->setItem(row, 0, dec);
    for (int column = 0; column < kNormalColumns; ++column) {
      auto* cell = new QTableWidgetItem(normalCellText(column, row, decimal));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      JvDBGrid2_->setItem(row, column + 1, cell);
    }
  }
  JvDBGrid2_->resizeColumnsToContents();
  tg->addWidget(JvDBGrid2_, 0, 0, 1, 6);
  // The table spans the three rows at column 1, beside both groups, and the column stretch gives
  // it all spare width.
  layout->addWidget(tableBox, 0, 1, 3, 1);
  layout->setColumnStretch(1, 1);
  // The sheet must already have a layout; sheet->layout() is used without a check.
  sheet->layout()->addWidget(body);

  for (auto* e : {x_, mu_, sigma_})
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("xChange", [this] { xChange(); }); });
  connect(JvDBGrid2_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    widgets::guarded("JvDBGrid2CellClick", [&] { JvDBGrid2CellClick(row, column); });
  });
}

// The window's precision is read at each change, so a new precision applies from the next edit of
// x, μ or σ.
void NormalPage::xChange() {
  // With σ = 0 the z of an earlier value would be stale: it is emptied.
  parts::show(z_, standardise(x_->value(), mu_->value(), sigma_->value(), window_.precisionDecimals()));
}

// Column 0 holds row texts and is ignored, as is any index outside the table; e.g. a click on row
// 3, column 2 sets proba0 to column 2's title, proba1 to row 3's text and proba2 to the cell's
// value.
void NormalPage::JvDBGrid2CellClick(int row, int column) {
  if (row < 0 || row >= kNormalRows || column < 1 || column > kNormalColumns) return;
  proba2_->setText(JvDBGrid2_->item(row, column)->text());
  proba0_->setText(JvDBGrid2_->horizontalHeaderItem(column)->text());
  proba1_->setText(JvDBGrid2_->item(row, 0)->text());
}

}  // namespace numira::stats
