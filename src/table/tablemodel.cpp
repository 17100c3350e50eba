#include "tablemodel.h"

#include "base/mask.h"
#include "base/notation.h"
#include "base/numberform.h"
#include "base/numread.h"
#include "base/rounding.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace numira::table {

namespace {

bool isNumber(FieldType type) {
  return type == FieldType::Float || type == FieldType::Integer || type == FieldType::SmallInt;
}

// A number as the grids show it, in the run's notation: through the field's
// display format when it has one, else with its significant digits, else in
// plain form.
QString shownNumber(const FieldDef& field, double value) {
  const base::Notation notation = base::Notation::current();
  if (!field.displayFormat.isEmpty()) {
    return QString::fromStdString(base::formatMask(value, field.displayFormat.toStdString(), notation));
  }
  if (field.significantDigits > 0) value = base::roundToSignificant(value, field.significantDigits);
  return QString::fromStdString(base::plainForm(value, notation));
}

}  // namespace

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
  if (!index.isValid()) return {};
  const int field = fieldOfColumn(index.column());
  if (field < 0) return {};
  const FieldDef& def = table_.fields()[static_cast<std::size_t>(field)];
  if (role == Qt::TextAlignmentRole) {
    return isNumber(def.type) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const QVariant value = table_.valueAt(index.row(), field);
  // Dates read day/month/year in every locale, as they are typed; the editor
  // still gets the date itself.
  if (role == Qt::DisplayRole && value.typeId() == QMetaType::QDate) {
    return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  }
  if (!isNumber(def.type) || !value.isValid()) return value;
  // A number is edited as text in the run's notation, so the grid's editor
  // is a line that reads what the user types the same way.
  if (role == Qt::EditRole) return QString::fromStdString(base::plainForm(value.toDouble(), base::Notation::current()));
  return shownNumber(def, value.toDouble());
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int field = fieldOfColumn(index.column());
  if (field < 0 || table_.fields()[static_cast<std::size_t>(field)].calculated) return false;
  // The row is found again by its record: making it current may post an edit
  // on another row and so reorder the rows.
  if (!table_.moveToRecord(table_.recordIdAt(index.row()))) return false;
  QVariant v = value;
  const FieldDef& def = table_.fields()[static_cast<std::size_t>(field)];
  lastError_.clear();
  if (v.typeId() == QMetaType::QString && isNumber(def.type) && !v.toString().trimmed().isEmpty()) {
    // A grid editor gives the text as the user typed it: a number in the
    // run's notation, grouping allowed, whatever the system's locale says.
    const std::optional<double> number = base::readDisplay(v.toString().toStdString(), base::Notation::current());
    if (!number) {
      lastError_ = QStringLiteral("\"%1\" does not fit the field %2").arg(v.toString(), def.name);
      return false;
    }
    v = *number;
  }
  return table_.setValue(field, v, &lastError_);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const int field = fieldOfColumn(section);
  if (field < 0) return {};
  return title(table_.fields()[static_cast<std::size_t>(field)].name);
}

QStringList TableModel::columnFields() const {
  if (!chosen_.isEmpty()) return chosen_;
  QStringList names;
  for (const FieldDef& def : table_.fields()) names << def.name;
  return names;
}

void TableModel::setTitle(const QString& field, const QString& title) {
  titles_.insert(field, title);
  // Told even when the text stays, so what repeats a title follows it.
  emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

QString TableModel::title(const QString& field) const {
  const auto own = titles_.constFind(field);
  if (own != titles_.constEnd()) return *own;
  const int k = table_.fieldIndex(field);
  if (k < 0) return field;
  const FieldDef& def = table_.fields()[static_cast<std::size_t>(k)];
  return def.label.isEmpty() ? def.name : def.label;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const int field = fieldOfColumn(index.column());
  if (field >= 0 && !table_.fields()[static_cast<std::size_t>(field)].calculated) f |= Qt::ItemIsEditable;
  return f;
}

QString TableModel::displayText(int row, int column) const {
  return data(index(row, column), Qt::DisplayRole).toString();
}

bool TableModel::setCurrentRow(int row) { return table_.moveTo(row); }

bool TableModel::submit() { return table_.post(); }

void TableModel::revert() { table_.cancel(); }

}  // namespace numira::table
