/*
 * Shows a constants table in a read-only grid, under a header with a title and three keys.
 * setTable binds a TableModel and keeps the grid's current row and the table's cursor in step both
 * ways. openTable opens the table on demand and limits the column widths. The insert key reads
 * VALOR and REP from the table's current row and passes them out through onInsert. Each callback
 * is checked for emptiness before it is called.
 */
#include "constantspanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "table/table.h"
#include "table/tablemodel.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// Also stored as the panel's tooltip; restoreTitle copies the tooltip back into the label.
const QString kTitle = QStringLiteral("Lista de Constantes");
// Widest a column may be after sizing to its contents.
constexpr int kWidestColumn = 170;

QPushButton* makeKey(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(QString::fromLatin1(name));
  key->setProperty("tag", 0);
  key->setToolTip(hint);
  key->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the calculator
  key->setFixedSize(26, 22);
  return key;
}

}  // namespace

ConstantsPanel::ConstantsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Tab1"));
  setProperty("tag", 0);
  // The title comes back from this hint, so the hint must follow the
  // language like a panel's: the language passes translate panel hints.
  setProperty("kind", QStringLiteral("panel"));
  // The tooltip holds the title that restoreTitle brings back after the label has been changed.
  setToolTip(kTitle);

  LabelCte = new QLabel(kTitle, this);
  LabelCte->setObjectName(QStringLiteral("LabelCte"));
  LabelCte->setProperty("tag", 0);
  QFont bold = LabelCte->font();
  bold.setBold(true);
  LabelCte->setFont(bold);

  insertacte = makeKey(this, "insertacte", QString(), QStringLiteral("Poner valor en display"));
  insertacte->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  inforcte = makeKey(this, "inforcte", QStringLiteral("?"), QString::fromUtf8("Información"));
  // The close key has an empty hint.
  cierracte = makeKey(this, "cierracte", QStringLiteral("X"), QString());

  JvDBGrid1 = new QTableView(this);
  JvDBGrid1->setObjectName(QStringLiteral("JvDBGrid1"));
  JvDBGrid1->setProperty("tag", 0);
  // Read-only, one whole row at a time, and never focused, matching the keys above.
  JvDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  JvDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  JvDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  JvDBGrid1->verticalHeader()->hide();
  JvDBGrid1->verticalHeader()->setDefaultSectionSize(18);
  JvDBGrid1->horizontalHeader()->setHighlightSections(false);
  JvDBGrid1->setWordWrap(false);
  JvDBGrid1->setFocusPolicy(Qt::NoFocus);

  auto* header = new QHBoxLayout;
  header->setSpacing(2);
  header->addWidget(LabelCte, 1);
  header->addWidget(insertacte);
  header->addWidget(inforcte);
  header->addWidget(cierracte);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(3);
  layout->addLayout(header);
  layout->addWidget(JvDBGrid1, 1);

  connect(insertacte, &QPushButton::clicked, this, [this] { widgets::guarded("insertacte", [this] { insertacteClick(); }); });
  connect(inforcte, &QPushButton::clicked, this, [this] {
    widgets::guarded("inforcte", [this] {
      if (onInformation) onInformation();
    });
  });
  connect(cierracte, &QPushButton::clicked, this, [this] {
    widgets::guarded("cierracte", [this] {
      if (onClose) onClose();
    });
  });
}

void ConstantsPanel::setTable(table::Table& constants) {
  table_ = &constants;
  // Calling it again replaces the model; deleting a null pointer on the first call does nothing.
  delete model_;
  model_ = new table::TableModel(constants, this);
  // Only these five table columns are shown, in this order.
  model_->setColumns({QStringLiteral("IDENTIFICA"), QStringLiteral("REP"), QStringLiteral("VALOR"),
                      QStringLiteral("UNIDADES"), QStringLiteral("NOMBRE_INT")});
  JvDBGrid1->setModel(model_);
  // The grid's row and the table's cursor move together.
  connect(JvDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Grid to table: when the rows already match, nothing is set, which stops the round
            // trip with followTableRow.
            if (current.isValid() && current.row() != model_->currentRow()) model_->setCurrentRow(current.row());
          });
  // Table to grid: cursor moves and model resets both move the grid's current row.
  connect(model_, &table::TableModel::currentRowChanged, this, [this](int row) { followTableRow(row); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { followTableRow(model_->currentRow()); });
  followTableRow(model_->currentRow());
}

bool ConstantsPanel::openTable() {
  if (table_ == nullptr) return false;
  // An already open table returns true without sizing the columns again.
  if (table_->isOpen()) return true;
  QString error;
  const bool opened = table_->open(&error);
  // A failed open reports its error, yet still sizes the columns and returns false.
  if (!opened && onOpenFailed) onOpenFailed(error);
  // Long names are cut so the units and the international names show too.
  JvDBGrid1->resizeColumnsToContents();
  for (int column = 0; column < model_->columnCount(); ++column) {
    // For example, a column sized to 240 pixels is cut to 170, while one of 90 stays 90.
    JvDBGrid1->setColumnWidth(column, std::min(JvDBGrid1->columnWidth(column), kWidestColumn));
  }
  followTableRow(model_->currentRow());
  return opened;
}

void ConstantsPanel::restoreTitle() { LabelCte->setText(toolTip()); }

void ConstantsPanel::followTableRow(int row) {
  // Rows outside the model, such as -1 for an empty table, are ignored.
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex current = JvDBGrid1->currentIndex();
  // Returns when the grid is already on that row, ending the round trip with the selection
  // handler.
  if (current.isValid() && current.row() == row) return;
  // The current column is kept; with no current cell, column 0 is used.
  JvDBGrid1->setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
}

// The value goes to the display as the table holds it: the text, unformatted.
void ConstantsPanel::insertacteClick() {
  // Nothing is sent without a bound, open table that has a current row.
  if (table_ == nullptr || !table_->isOpen() || table_->currentRow() < 0) return;
  const std::string valor = table_->value(QStringLiteral("VALOR")).toString().toStdString();
  const std::string rep = table_->value(QStringLiteral("REP")).toString().toStdString();
  if (onInsert) onInsert(valor, rep);
}

}  // namespace numira::shell
