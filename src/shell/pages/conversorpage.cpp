/*
 * Builds the page "Conversor": a title strip with an information key, the imperial converters in a
 * fixed-width scroll area at the left, and a sizes group at the right whose grid shows the sizes
 * table through a TableModel. The table may be handed over before or after build(). setSizesTable
 * keeps the pointer but only makes the model once the grid exists, so build() calls it again when
 * a table was set first. Each show opens the table if needed and reapplies the filter. The sex
 * list and both kind radios lead to ComboTallasChange, which sets the table's filter from the list
 * index and the shoe radio.
 */
#include "conversorpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "organizer/tallasfilter.h"
#include "shell/pages/imperialpanel.h"
#include "table/table.h"
#include "table/tablemodel.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// The grid's columns: field, title (none: the field's own label) and width.
struct Column {
  const char* field;
  const char* title;
  int width;
};
// The widths are minimums: fitColumns may widen a column to its content but never narrows it below
// these. A null title leaves the model's own header for that field.
constexpr Column kColumns[] = {{"EURO", "EUR", 33}, {"USA", nullptr, 33}, {"UK", nullptr, 33}, {"CM", "Cm", 41}};
// The list's items and the FIELDS keys that translate them, in list order.
struct Item {
  const char* text;
  const char* key;
};
// ComboTallasChange passes the list index, not the text, to organizer::tallasFilter, so reordering
// these entries changes which filter each text selects.
constexpr Item kSexItems[] = {{"Hombre", "Hombre"}, {"Mujer", "Mujer"}, {"Niño", "Nino"}, {"Bebé", "Bebe"}};
// The scroll area adds its vertical scroll bar's width to this, so the bar takes its own room
// beside the panel instead of covering the fields.
constexpr int kConvertersWidth = 359;

// A bold label given its object name through named(); the caption is read as UTF-8 so accented
// texts keep their letters.
QLabel* title(QWidget* parent, const char* name, const char* caption) {
  auto* label = named(new QLabel(QString::fromUtf8(caption), parent), name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

// Only the references are stored here; every widget is made in build().
ConversorPage::ConversorPage(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : Page("Conversor", QStringLiteral("C. Ang."), parent), calc_(calc), services_(services) {}

void ConversorPage::build() {
  // The page and the children that inherit its font use an 8-point size.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  // The title strip.
  tituloanglo = title(this, "tituloanglo", "Conversor anglosajonas");
  infor11 = named(new QToolButton(this), "infor11", "Información");
  infor11->setText(QStringLiteral("?"));
  infor11->setFocusPolicy(Qt::NoFocus);
  infor11->setAutoRaise(true);
  infor11->setFixedSize(24, 22);

  // The length, weight and temperature groups.
  Panelconversores = new ImperialPanel(calc_, services_, this);
  Panelconversores->setFixedWidth(kConvertersWidth);
  // Each of the panel's value fields becomes one of the page's numeric boxes.
  for (QLineEdit* field : Panelconversores->fields()) addNumericBox(field, false);

  Titulotallas = title(this, "Titulotallas", "Tallas");
  Grouptalla = named(new QGroupBox(QStringLiteral("Tallas"), this), "Grouptalla", "Tallas");
  RadioZapatos = named(new QRadioButton(QStringLiteral("Zapatos"), Grouptalla), "RadioZapatos");
  RadioTextil = named(new QRadioButton(QStringLiteral("Textil"), Grouptalla), "RadioTextil");
  // Shoes is the default kind, so the first filter applied is a shoe filter.
  RadioZapatos->setChecked(true);
  ComboTallas = named(new QComboBox(Grouptalla), "ComboTallas", "Escoja sexo");
  QStringList keys;
  for (const Item& item : kSexItems) {
    ComboTallas->addItem(QString::fromUtf8(item.text));
    keys << QString::fromLatin1(item.key);
  }
  // The items follow the language file's FIELDS texts; the filter words do not.
  ComboTallas->setProperty("fieldItems", keys);
  // Index 0 is selected before the signals are connected at the end of build(), so this does not
  // run ComboTallasChange.
  ComboTallas->setCurrentIndex(0);
  ComboTallas->setFocusPolicy(Qt::ClickFocus);

  FactuGrid = named(new QTableView(Grouptalla), "FactuGrid");
  FactuGrid->setProperty("fieldTitles", true);
  FactuGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FactuGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FactuGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FactuGrid->verticalHeader()->hide();
  FactuGrid->verticalHeader()->setDefaultSectionSize(18);
  FactuGrid->horizontalHeader()->setHighlightSections(false);
  FactuGrid->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { color: white; background-color: #2f4f4f; border: 0px; "
                     "border-right: 1px solid #5a7070; padding: 1px 2px; }"));
  FactuGrid->setWordWrap(false);
  FactuGrid->setFocusPolicy(Qt::ClickFocus);
  // A table given before build() gets its model now, because setSizesTable returned early then
  // while FactuGrid was still null.
  if (tallas_ != nullptr) setSizesTable(*tallas_);

  auto* kinds = new QHBoxLayout;
  kinds->setSpacing(8);
  kinds->addWidget(RadioZapatos);
  kinds->addWidget(RadioTextil);
  kinds->addStretch(1);
  auto* group = new QVBoxLayout(Grouptalla);
  group->setContentsMargins(4, 4, 4, 4);
  group->setSpacing(3);
  group->addLayout(kinds);
  group->addWidget(ComboTallas);
  group->addWidget(FactuGrid, 1);

  auto* sizes = new QVBoxLayout;
  sizes->setSpacing(3);
  sizes->addWidget(Titulotallas);
  sizes->addWidget(Grouptalla, 1);

  auto* strip = new QHBoxLayout;
  strip->setSpacing(2);
  strip->addWidget(tituloanglo, 1);
  strip->addWidget(infor11);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(3);
  layout->addLayout(strip, 0, 0, 1, 2);
  // The converter groups keep the height their rows need; a short page
  // scrolls them rather than squeezing their keys.
  auto* converters = new QScrollArea(this);
  converters->setObjectName(QStringLiteral("Conversoresscroll"));
  converters->setFrameShape(QFrame::NoFrame);
  converters->setWidgetResizable(true);
  converters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  converters->setFixedWidth(kConvertersWidth + converters->verticalScrollBar()->sizeHint().width());
  converters->setWidget(Panelconversores);
  layout->addWidget(converters, 1, 0);
  layout->addLayout(sizes, 1, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);

  // The key's own object name is passed, so the notice shown is the one for infor11.
  connect(infor11, &QToolButton::clicked, this, [this] {
    widgets::guarded("Infor1Click", [this] {
      if (showInfo) showInfo(QStringLiteral("infor11"));
    });
  });
  // All three controls share one guarded handler. The radios use clicked, which a programmatic
  // setChecked does not emit, so only user clicks on them refilter.
  const auto change = [this] { widgets::guarded("ComboTallasChange", [this] { ComboTallasChange(); }); };
  connect(ComboTallas, &QComboBox::currentIndexChanged, this, change);
  connect(RadioZapatos, &QRadioButton::clicked, this, change);
  connect(RadioTextil, &QRadioButton::clicked, this, change);
}

// The model shows only the four fields of kColumns, in that order, and each model reset refits the
// column widths.
void ConversorPage::setSizesTable(table::Table& tallas) {
  tallas_ = &tallas;
  if (FactuGrid == nullptr) return;
  // On the first call model_ is null and the delete does nothing; later calls drop the previous
  // model before the grid gets the new one.
  delete model_;
  model_ = new table::TableModel(tallas, this);
  QStringList fields;
  for (const Column& c : kColumns) fields << QString::fromLatin1(c.field);
  model_->setColumns(fields);
  for (const Column& c : kColumns) {
    if (c.title != nullptr) model_->setTitle(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
  }
  FactuGrid->setModel(model_);
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitColumns(); });
  fitColumns();
}

// Returns without filtering when no table was set or when it cannot be opened. Otherwise the
// filter is set from the current list and kind.
void ConversorPage::ConversorShow() {
  if (tallas_ == nullptr) return;
  // An unreadable sizes file is no fault of the user's: the grid stays empty.
  if (!tallas_->isOpen() && !tallas_->open()) return;
  ComboTallasChange();
}

void ConversorPage::ComboTallasChange() {
  // Before the table is open no filter is set; ConversorShow applies one once the table opens.
  if (tallas_ == nullptr || ComboTallas == nullptr || !tallas_->isOpen()) return;
  tallas_->setFilter(
      QString::fromStdString(organizer::tallasFilter(ComboTallas->currentIndex(), RadioZapatos->isChecked())));
}

// The base class runs first. Then, each time the page is shown, the table is opened and filtered
// inside a guard named ConversorShow.
void ConversorPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("ConversorShow", [this] { ConversorShow(); });
}

// The columns keep their narrow widths unless a size ("10½") needs more.
void ConversorPage::fitColumns() {
  if (model_ == nullptr) return;
  // Resizing runs only when there are rows, so an empty grid keeps its current widths and only the
  // minimums below apply.
  if (model_->rowCount() > 0) FactuGrid->resizeColumnsToContents();
  // The loop stops at the shorter of the model's columns and kColumns, so kColumns is never read
  // past its end. Example: USA sized to 28 by its contents becomes 33, and a column sized to 50
  // stays 50.
  for (int column = 0; column < model_->columnCount() && column < static_cast<int>(std::size(kColumns)); ++column) {
    FactuGrid->setColumnWidth(column, std::max(FactuGrid->columnWidth(column), kColumns[column].width));
  }
}

}  // namespace numira::shell
