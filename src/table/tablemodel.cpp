#include "tablemodel.h"

#include <QLocale>

namespace numira::table {

TableModel::TableModel(Table& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
  resolveColumns();
  connect(&table_, &Table::layoutReset, this, [this] {
    beginResetModel();
    resolveColumns();
    endResetModel();
  });
  connect(&table_, &Table::rowChanged, this, [this](int row) {
    if (row >= 0 && row < rowCount() && columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  });
  connect(&table_, &Table::currentChanged, this, &TableModel::currentRowChanged);
}

void TableModel::setColumns(const QStringList& fields) {
  beginResetModel();
  chosen_ = fields;
  resolveColumns();
  endResetModel();
}

void TableModel::resolveColumns() {
  columns_.clear();
  if (chosen_.isEmpty()) {
    for (int k = 0; k < table_.fieldCount(); ++k) columns_.push_back(k);
    return;
  }
  for (const QString& name : chosen_) {
    const int k = table_.fieldIndex(name);
    if (k >= 0) columns_.push_back(k);
  }
}

int TableModel::fieldOfColumn(int column) const {
  return column >= 0 && column < columnCount() ? columns_[static_cast<std::size_t>(column)] : -1;
}

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.recordCount(); }

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return table_.valueAt(index.row(), fieldOfColumn(index.column()));
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int field = fieldOfColumn(index.column());
  if (field < 0 || table_.fields()[static_cast<std::size_t>(field)].calculated) return false;
  // The row is found again by its record: making it current may post an edit
  // on another row and so reorder the rows.
  if (!table_.moveToRecord(table_.recordIdAt(index.row()))) return false;
  QVariant v = value;
  const FieldType type = table_.fields()[static_cast<std::size_t>(field)].type;
  if (v.typeId() == QMetaType::QString && type != FieldType::Text && type != FieldType::Date) {
    // A grid editor gives the text as the user typed it, in the user's locale.
    bool ok = false;
    const double d = QLocale().toDouble(v.toString().trimmed(), &ok);
    if (ok) v = d;
  }
  lastError_.clear();
  return table_.setValue(field, v, &lastError_);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const int field = fieldOfColumn(section);
  if (field < 0) return {};
  const FieldDef& def = table_.fields()[static_cast<std::size_t>(field)];
  return def.label.isEmpty() ? def.name : def.label;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const int field = fieldOfColumn(index.column());
  if (field >= 0 && !table_.fields()[static_cast<std::size_t>(field)].calculated) f |= Qt::ItemIsEditable;
  return f;
}

bool TableModel::setCurrentRow(int row) { return table_.moveTo(row); }

bool TableModel::submit() { return table_.post(); }

void TableModel::revert() { table_.cancel(); }

}  // namespace numira::table
