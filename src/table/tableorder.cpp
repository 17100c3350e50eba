// The table's order, filter and key searches: choosing an index, switching
// the filter, the nearest and exact key, and key ranges.
#include "table.h"

#include "tablefilter.h"

namespace numira::table {

namespace {

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

}  // namespace

// ---------------------------------------------------------------- order, filter, keys

bool Table::setIndexName(const QString& name, QString* error) {
  // The previous pair is kept so applyOrder can restore it. Setting a name clears the field, and
  // the other setter does the reverse, so only one of them is in force.
  const QString oldName = indexName_, oldField = indexField_;
  indexName_ = name;
  indexField_.clear();
  return applyOrder(oldName, oldField, error);
}

bool Table::setIndexFieldName(const QString& field, QString* error) {
  const QString oldName = indexName_, oldField = indexField_;
  indexField_ = field;
  indexName_.clear();
  return applyOrder(oldName, oldField, error);
}

// Puts the order just named into effect, or restores the previous one when
// it names nothing the table has.
bool Table::applyOrder(const QString& oldName, const QString& oldField, QString* error) {
  // On a closed table the new order is only stored and the call succeeds without checking it.
  if (!isOpen()) return true;
  int field = -1;
  bool descending = false;
  if (!bindOrder(fields_, field, descending, error)) {
    indexName_ = oldName;
    indexField_ = oldField;
    return false;
  }
  // A pending edit is settled before the rows change. The key range is dropped because it was
  // given in keys of the old sort field.
  finishEdit();
  sortField_ = field;
  sortDescending_ = descending;
  ranged_ = false;
  rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, cur_);
  emit layoutReset();
  emit currentChanged(cur_);
  return true;
}

QString Table::sortFieldName() const {
  return sortField_ >= 0 && isOpen() ? fields_[static_cast<std::size_t>(sortField_)].name : QString();
}

// A parse or bind failure returns before anything is stored, so the old filter and text stay. The
// text is bound only when the table is open.
bool Table::setFilter(const QString& text, QString* error) {
  auto parsed = TableFilter::parse(text, error);
  if (!parsed) return false;
  if (isOpen() && !parsed->bind(fields_, error)) return false;
  filterText_ = text;
  filter_ = std::make_unique<TableFilter>(std::move(*parsed));
  // While filtering is off the new filter is only stored, and the view is left as it is until
  // setFiltered(true).
  if (isOpen() && filtered_) {
    finishEdit();
    rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, 0);
    emit layoutReset();
    emit currentChanged(cur_);
  }
  return true;
}

bool Table::setFiltered(bool on) {
  // Setting the same state again does nothing and succeeds.
  if (filtered_ == on) return true;
  filtered_ = on;
  if (isOpen()) {
    finishEdit();
    rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, 0);
    emit layoutReset();
    emit currentChanged(cur_);
  }
  return true;
}

// Converts a key to the sort field's type. It fails when no table is open or no order is set.
bool Table::keyOf(const QVariant& key, QVariant& out) const {
  if (!isOpen() || sortField_ < 0) return false;
  return toFieldValue(fields_[static_cast<std::size_t>(sortField_)], key, out);
}

// Scans in view order for the first row whose key is at or after k. When every key is smaller, the
// cursor goes to the last row and the call returns false. An empty view also returns false, but
// only after the pending edit is finished.
bool Table::findNearest(const QVariant& key) {
  QVariant k;
  if (!keyOf(key, k)) return false;
  finishEdit();
  if (view_.empty()) return false;
  const std::size_t f = static_cast<std::size_t>(sortField_);
  for (std::size_t row = 0; row < view_.size(); ++row) {
    if (compareKeys(view_[row]->values[f], k) >= 0) {
      setCursor(static_cast<int>(row));
      bof_ = eof_ = false;
      return true;
    }
  }
  setCursor(recordCount() - 1);
  bof_ = eof_ = false;
  return false;
}

// Lands on the first row whose key equals k; when none does, the cursor stays where it was and the
// call returns false.
bool Table::findKey(const QVariant& key) {
  QVariant k;
  if (!keyOf(key, k)) return false;
  finishEdit();
  const std::size_t f = static_cast<std::size_t>(sortField_);
  for (std::size_t row = 0; row < view_.size(); ++row) {
    if (compareKeys(view_[row]->values[f], k) == 0) {
      setCursor(static_cast<int>(row));
      bof_ = eof_ = false;
      return true;
    }
  }
  return false;
}

bool Table::setRange(const QVariant& start, const QVariant& end, QString* error) {
  if (!isOpen() || sortField_ < 0) {
    setError(error, QStringLiteral("%1: a key range needs an open table with an order").arg(name_));
    return false;
  }
  QVariant s, e;
  const FieldDef& def = fields_[static_cast<std::size_t>(sortField_)];
  // An invalid start or end is not converted and is stored as an invalid value. A conversion
  // failure leaves the old range untouched.
  if ((start.isValid() && !toFieldValue(def, start, s, error)) || (end.isValid() && !toFieldValue(def, end, e, error))) {
    return false;
  }
  finishEdit();
  rangeStart_ = s;
  rangeEnd_ = e;
  ranged_ = true;
  rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, 0);
  // After a range is set, bof_ is raised whenever the view has rows.
  if (!view_.empty()) bof_ = true;
  emit layoutReset();
  emit currentChanged(cur_);
  return true;
}

void Table::cancelRange() {
  // Without a range, nothing is rebuilt and no signal is sent.
  if (!ranged_) return;
  ranged_ = false;
  rangeStart_ = rangeEnd_ = QVariant();
  if (isOpen()) {
    finishEdit();
    rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, 0);
    emit layoutReset();
    emit currentChanged(cur_);
  }
}

}  // namespace numira::table
