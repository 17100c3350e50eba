/*
 * Builds the memories group and keeps it in step with the calculator: user edits and key clicks go
 * to calc::Calculator, and render() copies the calculator's state back into the fields. The
 * rendering_ flag and a signal blocker stop that copy-back from being read as user edits. The
 * memory list is built hidden, outside this group's layout, and the Extend. key shows or hides it
 * and reports through onMemorias.
 */
#include "memorypanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/guard.h"

namespace numira::shell {

namespace {

// Height of each grid row; the grid's height is held between six rows and all kMemoryRows rows of
// it.
constexpr int kRowHeight = 18;
constexpr int kKeyHeight = 22;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Keys get an object name so the language pass can find them, and no focus so a click leaves
// keyboard focus where it was; an empty hint sets no tooltip.
QPushButton* makeKey(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(QString::fromLatin1(name));
  key->setProperty("tag", 0);
  if (!hint.isEmpty()) key->setToolTip(hint);
  key->setFocusPolicy(Qt::NoFocus);
  key->setFixedHeight(kKeyHeight);
  return key;
}

}  // namespace

MemoryPanel::MemoryPanel(calc::Calculator& calc, QWidget* parent)
    : QGroupBox(QStringLiteral("Memorias "), parent), calc_(calc) {
  setObjectName(QStringLiteral("GroupBox1"));
  setProperty("tag", 0);

  Memoria = new QLineEdit(this);
  Memoria->setObjectName(QStringLiteral("Memoria"));
  Memoria->setToolTip(QStringLiteral("Memoria"));
  Memoria->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // textEdited fires only for the user's typing, not for render()'s setText, so rendering the
  // memory never writes it back to the calculator.
  connect(Memoria, &QLineEdit::textEdited, this, [this](const QString& text) {
    widgets::guarded("MemoriaChange", [&] { calc_.setMemoria(text.toStdString()); });
  });

  memorias_ = makeKey(this, "memorias", QStringLiteral("Extend."), QStringLiteral("Lista de memorias"));
  memorias_->setCheckable(true);
  connect(memorias_, &QPushButton::toggled, this, [this](bool open) {
    widgets::guarded("memoriasClick", [&] {
      list_->setVisible(open);
      if (onMemorias) onMemorias(open);
    });
  });

  auto* head = new QHBoxLayout;
  head->setSpacing(6);
  head->addWidget(Memoria, 1);
  head->addWidget(memorias_);

  buildList();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 6);
  layout->addLayout(head);
  // The list is not in this group's layout, because the page places it, and stays hidden until the
  // Extend. key is checked.
  list_->hide();
  render();
}

void MemoryPanel::buildList() {
  list_ = new QGroupBox(this);
  list_->setObjectName(QStringLiteral("Panelmemorias"));
  VLE = new QTableWidget(calc::kMemoryRows, 2, list_);
  VLE->setObjectName(QStringLiteral("VLE"));
  VLE->setToolTip(QStringLiteral("Memorias M2 a M12"));
  VLE->horizontalHeader()->hide();
  VLE->verticalHeader()->hide();
  VLE->verticalHeader()->setDefaultSectionSize(kRowHeight);
  VLE->horizontalHeader()->setStretchLastSection(true);
  VLE->setColumnWidth(0, 44);
  VLE->setSelectionMode(QAbstractItemView::SingleSelection);
  VLE->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
  for (int row = 0; row < calc::kMemoryRows; ++row) {
    // The key column is fixed: "M2" ... "M12", not editable.
    auto* key = new QTableWidgetItem(QStringLiteral("M%1").arg(row + 2));
    // Without ItemIsEditable the key cells cannot be edited; only column 1 carries values.
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    key->setBackground(QColor(0xe4, 0xe8, 0xee));
    VLE->setItem(row, 0, key);
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VLE->setItem(row, 1, value);
  }
  VLE->setMinimumHeight(6 * kRowHeight + 2 * VLE->frameWidth());
  VLE->setMaximumHeight(calc::kMemoryRows * kRowHeight + 2 * VLE->frameWidth());
  connect(VLE, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!rendering_) widgets::guarded("VLESelectCell", [&] { VLESelectCell(row); });
  });
  connect(VLE, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Only value-column edits reach the calculator, and never those made while render() is filling
    // the grid.
    if (rendering_ || item->column() != 1) return;
    widgets::guarded("VLE", [&] { calc_.setMemoryRow(item->row(), item->text().toStdString()); });
  });

  m2 = makeKey(list_, "m2", QStringLiteral("Mi2"), QStringLiteral("Guarda en la memoria"));
  mr2 = makeKey(list_, "mr2", QStringLiteral("Mr2"), QStringLiteral("Recupera la memoria"));
  QPushButton* mc2 = makeKey(list_, "mc2", QStringLiteral("C"), QStringLiteral("Borra la memoria"));
  QPushButton* guardamem = makeKey(list_, "guardamem", QStringLiteral("Salva"), QStringLiteral("Salva las memorias"));
  QPushButton* abremem = makeKey(list_, "abremem", QStringLiteral("Carga"), QStringLiteral("Carga las memorias"));
  // Each key's action runs under widgets::guarded with the handler name given here.
  const auto key = [this](QPushButton* button, const char* handler, std::function<void()> action) {
    connect(button, &QPushButton::clicked, this, [handler, action = std::move(action)] {
      widgets::guarded(handler, action);
    });
  };
  key(m2, "m2Click", [this] { calc_.m2Click(calc::MemoryKey::m2); });
  key(mr2, "m2Click", [this] { calc_.m2Click(calc::MemoryKey::mr2); });
  key(mc2, "m2Click", [this] { calc_.m2Click(calc::MemoryKey::mc2); });
  key(guardamem, "guardamemClick", [this] {
    const std::vector<std::string>& saved = calc_.guardamem();
    if (onSaved) onSaved(saved);
  });
  key(abremem, "guardamemClick", [this] { calc_.abremem(); });

  auto* keys = new QVBoxLayout;
  keys->setSpacing(4);
  for (QPushButton* button : {m2, mr2, mc2}) keys->addWidget(button);
  keys->addSpacing(8);
  for (QPushButton* button : {guardamem, abremem}) keys->addWidget(button);
  keys->addStretch();
  auto* layout = new QHBoxLayout(list_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(VLE, 1);
  layout->addLayout(keys);
}

// The list counts as open while the Extend. key is checked.
bool MemoryPanel::listOpen() const { return memorias_->isChecked(); }

// Renames the keys after the selected row: "Mi" and "Mr" followed by its
// memory number.
void MemoryPanel::VLESelectCell(int row) {
  // A negative row, as when the grid has no current cell, is ignored.
  if (row < 0) return;
  calc_.VLESelectCell(row);
}

void MemoryPanel::render() {
  rendering_ = true;
  const calc::CalculatorState& state = calc_.state();
  // Writing only on a difference leaves the field and its cursor untouched when it already shows
  // the value.
  if (Memoria->text() != qs(state.Memoria)) Memoria->setText(qs(state.Memoria));
  {
    // With the grid's signals blocked, setText and setCurrentCell below raise neither itemChanged
    // nor currentCellChanged.
    const QSignalBlocker blocker(VLE);
    for (int row = 0; row < calc::kMemoryRows; ++row) {
      QTableWidgetItem* value = VLE->item(row, 1);
      const QString text = qs(state.VLE[static_cast<std::size_t>(row)]);
      if (value->text() != text) value->setText(text);
    }
    if (VLE->currentRow() != state.filamemoria) VLE->setCurrentCell(state.filamemoria, 1);
  }
  // The captions keep their words (translated) and take the row's number.
  const QString number = QString::number(state.filamemoria + 2);
  for (QPushButton* key : {m2, mr2}) {
    QString word = key->text();
    while (!word.isEmpty() && word.back().isDigit()) word.chop(1);
    if (key->text() != word + number) key->setText(word + number);
  }
  rendering_ = false;
}

}  // namespace numira::shell
