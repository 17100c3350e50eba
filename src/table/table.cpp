/*
 * An in-memory table of typed records backed by an .xml file. The fields declared before opening,
 * plus any the file adds, describe each record. records_ owns every row, and view_ lists the
 * visible ones (after the filter and key range) in the order of the chosen index, with cur_ as the
 * cursor into view_. Editing runs through the Browse, Edit and Insert states: setValue starts an
 * edit, post keeps the row and rebuilds the view, and cancel restores the backup or drops the new
 * row. Calculated fields are recomputed after each change and never saved. Kept changes set
 * changed_ and emit posted.
 */
#include "table.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/notation.h"
#include "base/numread.h"
#include "tablefile.h"
#include "tablefilter.h"

namespace numira::table {

namespace {

// The error text is optional; a null pointer drops the message.
void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// The program's own form ("." as decimal point) first, then the run's
// notation; never the system's locale.
std::optional<double> readNumber(const QString& text) {
  // The C locale rejects a decimal comma and group separators, so "1,5" falls through to the
  // display notation. A text the C locale does read but whose value is not finite gives no number,
  // and the notation is not tried.
  QLocale plain = QLocale::c();
  plain.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = plain.toDouble(text, &ok);
  if (ok) return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
  return base::readDisplay(text.toStdString(), base::Notation::current());
}

}  // namespace

// Converts a value into the stored form for the field, in `out`. An invalid or null value, an
// empty string, or a blank string for a non-text field becomes the empty value and succeeds. So "
// " stays "  " in a Text field but is empty in a Float field.
bool toFieldValue(const FieldDef& field, const QVariant& in, QVariant& out, QString* error) {
  const bool isText = in.typeId() == QMetaType::QString;
  const QString text = isText ? in.toString() : QString();
  if (!in.isValid() || in.isNull() || (isText && text.trimmed().isEmpty() && field.type != FieldType::Text) ||
      (isText && text.isEmpty())) {
    out = QVariant();
    return true;
  }
  // On failure `out` is left as it was and the error names the value and the field.
  auto fail = [&] {
    setError(error, QStringLiteral("\"%1\" does not fit the field %2").arg(in.toString(), field.name));
    return false;
  };
  switch (field.type) {
    case FieldType::Text:
      out = in.toString();
      return true;
    case FieldType::Integer:
    case FieldType::SmallInt: {
      std::optional<double> v;
      if (isText) {
        v = readNumber(text.trimmed());
      } else if (in.canConvert<double>()) {
        bool ok = false;
        const double d = in.toDouble(&ok);
        if (ok) v = d;
      }
      const double lo = field.type == FieldType::SmallInt ? std::numeric_limits<qint16>::min()
                                                           : std::numeric_limits<qint32>::min();
      const double hi = field.type == FieldType::SmallInt ? std::numeric_limits<qint16>::max()
                                                           : std::numeric_limits<qint32>::max();
      // The value must be whole and inside the 16- or 32-bit range. "3.0" gives 3, while "3.5"
      // fails, and 40000 fails in a SmallInt.
      if (!v || *v != std::trunc(*v) || *v < lo || *v > hi) return fail();
      out = static_cast<int>(*v);
      return true;
    }
    case FieldType::Float: {
      std::optional<double> v;
      if (isText) {
        v = readNumber(text.trimmed());
      } else {
        bool ok = false;
        const double d = in.toDouble(&ok);
        // A non-text value that does not convert, or is not finite, fails.
        if (ok && std::isfinite(d)) v = d;
      }
      if (!v) return fail();
      out = *v;
      return true;
    }
    case FieldType::Date: {
      QDate date;
      if (in.typeId() == QMetaType::QDate) {
        date = in.toDate();
      } else if (in.typeId() == QMetaType::QDateTime) {
        date = in.toDateTime().date();
      } else if (isText) {
        // The ISO form is tried first, then day/month/year with and without leading zeros. The
        // first that gives a valid date wins.
        for (const QString& form : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
          date = QDate::fromString(text.trimmed(), form);
          if (date.isValid()) break;
        }
      }
      if (!date.isValid()) return fail();
      out = date;
      return true;
    }
  }
  return fail();
}

// Returns -1, 0 or 1. Empty values sort before every value and equal each other. Text uses the
// collator, dates compare as dates, and the number types compare as doubles.
int compareFieldValues(FieldType type, const QVariant& a, const QVariant& b, const QCollator& collator) {
  const bool na = !a.isValid(), nb = !b.isValid();
  if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
  switch (type) {
    case FieldType::Text: {
      const int c = collator.compare(a.toString(), b.toString());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Date: {
      const QDate x = a.toDate(), y = b.toDate();
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::Float: {
      const double x = a.toDouble(), y = b.toDouble();
      return x < y ? -1 : (x > y ? 1 : 0);
    }
  }
  return 0;
}

// ---------------------------------------------------------------- CalcRecord

int CalcRecord::indexOf(const QString& field) const {
  // Field names match case-insensitively and the first match wins, the same rule as
  // Table::fieldIndex.
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (fields_[k].name.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
  }
  return -1;
}

QVariant CalcRecord::value(const QString& field) const {
  const int k = indexOf(field);
  // An unknown field reads as the empty value.
  return k < 0 ? QVariant() : values_[static_cast<std::size_t>(k)];
}

// An empty or non-numeric value reads as 0.0, so a caller that must tell empty from 0 checks
// isNull first.
double CalcRecord::number(const QString& field) const {
  const QVariant v = value(field);
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0.0;
}

bool CalcRecord::setValue(const QString& field, const QVariant& value) {
  const int k = indexOf(field);
  // Only calculated fields can be set here. The value is converted like any input, so the text
  // "1.5" becomes 1.5 in a Float field.
  if (k < 0 || !fields_[static_cast<std::size_t>(k)].calculated) return false;
  QVariant converted;
  if (!toFieldValue(fields_[static_cast<std::size_t>(k)], value, converted)) return false;
  values_[static_cast<std::size_t>(k)] = converted;
  return true;
}

// ---------------------------------------------------------------- Table

Table::Table(const QString& name, QObject* parent) : QObject(parent), name_(name) {
  setObjectName(name);
  // The C locale has no collation of its own and would order by code point
  // (every capital before "a", "Á" after "z"); it gets the Unicode default.
  const QLocale locale;
  collator_.setLocale(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
}

Table::~Table() = default;

void Table::addField(const FieldDef& field) {
  // Fields are declared only on a closed table. Until open adds the file's own fields, fields_
  // mirrors declared_.
  Q_ASSERT(state_ == State::Inactive);
  declared_.push_back(field);
  fields_ = declared_;
}

// Indexes are only looked up by bindOrder, when the table opens or is created.
void Table::addIndex(const TableIndex& index) { indexes_.push_back(index); }

void Table::setCollationLocale(const QLocale& locale) {
  collator_.setLocale(locale);
  if (isOpen()) {
    // Changing the collation can reorder text keys. A pending edit is finished first, and the
    // rebuilt view keeps the current record current.
    finishEdit();
    rebuildView(cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr, cur_);
    emit layoutReset();
  }
}

int Table::fieldIndex(const QString& name) const {
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (fields_[k].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
  }
  return -1;
}

// ---------------------------------------------------------------- lifecycle

bool Table::open(QString* error) {
  // The file name and the .xml suffix are checked before anything is read.
  if (isOpen()) return true;
  if (fileName_.isEmpty()) {
    setError(error, QStringLiteral("%1: no file name").arg(name_));
    return false;
  }
  if (QFileInfo(fileName_).suffix().compare(u"xml", Qt::CaseInsensitive) != 0) {
    setError(error, QStringLiteral("%1: only .xml table files can be read").arg(fileName_));
    return false;
  }
  TableFileData data;
  QString why;
  switch (readTableFile(fileName_, data, &why)) {
    case TableFileResult::Loaded: break;
    // A missing file does not set loadFailed_, so it can be created later. An unreadable or
    // invalid file sets it, and save then refuses to write over that file.
    case TableFileResult::Missing: setError(error, why); return false;
    case TableFileResult::Unreadable:
    case TableFileResult::Invalid:
      loadFailed_ = true;
      setError(error, why);
      return false;
  }

  // The declared stored fields first, then those only the file has, then the
  // calculated fields. A column of the file goes to the field of its name.
  std::vector<FieldDef> fields;
  for (const FieldDef& f : declared_) {
    if (!f.calculated) fields.push_back(f);
  }
  std::vector<int> columnOf(data.fields.size(), -1);
  for (std::size_t c = 0; c < data.fields.size(); ++c) {
    const FieldDef& fileField = data.fields[c];
    auto same = [&](const FieldDef& f) { return f.name.compare(fileField.name, Qt::CaseInsensitive) == 0; };
    // A file that stores a column under a calculated field's name is refused and marked as failed
    // to load.
    if (std::any_of(declared_.begin(), declared_.end(), [&](const FieldDef& f) { return f.calculated && same(f); })) {
      loadFailed_ = true;
      setError(error, QStringLiteral("%1: the file stores %2, which is a calculated field").arg(fileName_, fileField.name));
      return false;
    }
    const auto it = std::find_if(fields.begin(), fields.end(), same);
    if (it == fields.end()) {
      // A column no declared field has becomes an extra stored field. It is kept in the rows and
      // written back by save.
      columnOf[c] = static_cast<int>(fields.size());
      fields.push_back(fileField);
    } else {
      // A declared field whose type differs from the file's column fails the open. The file's
      // label is used only where the declared label is empty.
      if (it->type != fileField.type) {
        loadFailed_ = true;
        setError(error, QStringLiteral("%1: the field %2 is %3 in the file, %4 expected")
                            .arg(fileName_, fileField.name, fieldTypeName(fileField.type), fieldTypeName(it->type)));
        return false;
      }
      if (it->label.isEmpty()) it->label = fileField.label;
      columnOf[c] = static_cast<int>(it - fields.begin());
    }
  }
  for (const FieldDef& f : declared_) {
    if (f.calculated) fields.push_back(f);
  }

  // Order and filter are bound to the new field list before any member changes. A failure here
  // leaves the table closed with its previous fields.
  int sortField = -1;
  bool descending = false;
  if (!bindOrder(fields, sortField, descending, &why)) {
    setError(error, QStringLiteral("%1: %2").arg(name_, why));
    return false;
  }
  if (filter_ && !filter_->bind(fields, &why)) {
    setError(error, QStringLiteral("%1: %2").arg(name_, why));
    return false;
  }

  fields_ = std::move(fields);
  sortField_ = sortField;
  sortDescending_ = descending;
  records_.clear();
  for (auto& row : data.rows) {
    auto record = newRecord();
    // columnOf maps each file column to its field position; fields the file lacks stay empty in
    // every row.
    for (std::size_t c = 0; c < row.size(); ++c) record->values[static_cast<std::size_t>(columnOf[c])] = row[c];
    computeCalc(*record);
    records_.push_back(std::move(record));
  }
  // A later successful open clears the mark left by an earlier failed one.
  loadFailed_ = false;
  beginBrowse();
  return true;
}

// Uses the same layout as open without file columns. No file is touched until the first save.
bool Table::createEmpty(QString* error) {
  if (isOpen()) return true;
  QString why;
  int sortField = -1;
  bool descending = false;
  std::vector<FieldDef> fields;
  for (const FieldDef& f : declared_) {
    if (!f.calculated) fields.push_back(f);
  }
  for (const FieldDef& f : declared_) {
    if (f.calculated) fields.push_back(f);
  }
  if (!bindOrder(fields, sortField, descending, &why) || (filter_ && !filter_->bind(fields, &why))) {
    setError(error, QStringLiteral("%1: %2").arg(name_, why));
    return false;
  }
  fields_ = std::move(fields);
  sortField_ = sortField;
  sortDescending_ = descending;
  records_.clear();
  beginBrowse();
  return true;
}

// A freshly opened table: nothing changed, browsing from the first record.
void Table::beginBrowse() {
  // Nothing has changed yet, so the first write happens only after a kept post or a removal.
  changed_ = false;
  modified_ = false;
  state_ = State::Browse;
  rebuildView(nullptr, 0);
  emit layoutReset();
  first();
}

// Refuses a table whose file failed to load, so that file is never overwritten. A pending edit is
// posted first so it is included.
bool Table::save(QString* error) {
  if (!isOpen()) {
    setError(error, QStringLiteral("%1: the table is not open").arg(name_));
    return false;
  }
  if (loadFailed_) {
    setError(error, QStringLiteral("%1 could not be read when opened and is left as it is").arg(fileName_));
    return false;
  }
  if (fileName_.isEmpty()) {
    setError(error, QStringLiteral("%1: no file name").arg(name_));
    return false;
  }
  finishEdit();
  TableFileData data;
  std::vector<std::size_t> stored;
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (!fields_[k].calculated) {
      stored.push_back(k);
      data.fields.push_back(fields_[k]);
    }
  }
  data.rows.reserve(records_.size());
  // Rows are written in records_ order, which is entry order. Rows hidden by the filter or range
  // are saved too, and only stored fields are written.
  for (const auto& record : records_) {
    std::vector<QVariant> row;
    row.reserve(stored.size());
    for (std::size_t k : stored) row.push_back(record->values[k]);
    data.rows.push_back(std::move(row));
  }
  if (!writeTableFile(fileName_, data, error)) return false;
  // Cleared only after a successful write, so a failed save leaves the changes to be written
  // again.
  changed_ = false;
  return true;
}

bool Table::writeBack(QString* error) {
  // A closed table has nothing to write and counts as success.
  if (!isOpen()) return true;
  finishEdit();
  return !changed_ || save(error);
}

bool Table::close(QString* error) {
  if (!isOpen()) return true;
  finishEdit();
  // If the save fails, the table stays open with its rows and close returns false.
  if (changed_ && !save(error)) return false;
  resetToClosed();
  emit layoutReset();
  return true;
}

void Table::resetToClosed() {
  records_.clear();
  view_.clear();
  // The file's extra fields are dropped, so fields_ returns to the declared ones.
  fields_ = declared_;
  cur_ = -1;
  bof_ = eof_ = true;
  state_ = State::Inactive;
  backup_.clear();
  modified_ = false;
  changed_ = false;
  sortField_ = -1;
  ranged_ = false;
  rangeStart_ = rangeEnd_ = QVariant();
}

std::unique_ptr<Table::Record> Table::newRecord() {
  auto record = std::make_unique<Record>();
  // Ids rise by one for each new record and are not reused within this table. Cursor moves by id
  // survive reordering.
  record->id = nextId_++;
  record->values.resize(fields_.size());
  return record;
}

// Without a calculation function, calculated values are left as they are. Otherwise they are
// emptied before the call, so a column the function does not set stays empty.
void Table::computeCalc(Record& record) {
  if (!calcFields_) return;
  bool any = false;
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (fields_[k].calculated) {
      record.values[k] = QVariant();
      any = true;
    }
  }
  if (!any) return;
  CalcRecord access(fields_, record.values);
  calcFields_(access);
}

// ---------------------------------------------------------------- view and cursor

bool Table::bindOrder(const std::vector<FieldDef>& fields, int& field, bool& descending, QString* error) const {
  // An index field name takes precedence over an index name. With neither, the table is unsorted
  // (field -1) and binding succeeds. Index and field names match case-insensitively.
  field = -1;
  descending = false;
  QString fieldName;
  if (!indexField_.isEmpty()) {
    fieldName = indexField_;
  } else if (!indexName_.isEmpty()) {
    const auto it = std::find_if(indexes_.begin(), indexes_.end(), [&](const TableIndex& index) {
      return index.name.compare(indexName_, Qt::CaseInsensitive) == 0;
    });
    if (it == indexes_.end()) {
      setError(error, QStringLiteral("unknown index \"%1\"").arg(indexName_));
      return false;
    }
    fieldName = it->field;
    descending = it->descending;
  } else {
    return true;
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (fields[k].name.compare(fieldName, Qt::CaseInsensitive) == 0) {
      field = static_cast<int>(k);
      return true;
    }
  }
  setError(error, QStringLiteral("the order names the unknown field \"%1\"").arg(fieldName));
  return false;
}

bool Table::visible(const Record& record) const {
  // The filter applies only when filtered_ is set and a filter exists. The key range applies only
  // with a sort field. Bounds are in view order, so with a descending index rangeStart_ is the
  // larger key.
  if (filtered_ && filter_ && !filter_->matches(record.values, collator_)) return false;
  if (ranged_ && sortField_ >= 0) {
    const QVariant& key = record.values[static_cast<std::size_t>(sortField_)];
    if (rangeStart_.isValid() && compareKeys(key, rangeStart_) < 0) return false;
    if (rangeEnd_.isValid() && compareKeys(key, rangeEnd_) > 0) return false;
  }
  return true;
}

int Table::compareKeys(const QVariant& a, const QVariant& b) const {
  // Called only while sortField_ is at least 0, and it negates the result for a descending index.
  const int c = compareFieldValues(fields_[static_cast<std::size_t>(sortField_)].type, a, b, collator_);
  return sortDescending_ ? -c : c;
}

// The stable sort keeps entry order among equal keys. The `keep` record stays current if it is
// still visible. Otherwise the cursor takes fallbackRow clamped to the view: with 5 rows, a
// fallback of 7 gives row 4.
void Table::rebuildView(const Record* keep, int fallbackRow) {
  view_.clear();
  for (const auto& record : records_) {
    if (visible(*record)) view_.push_back(record.get());
  }
  if (sortField_ >= 0) {
    const std::size_t f = static_cast<std::size_t>(sortField_);
    std::stable_sort(view_.begin(), view_.end(),
                     [&](const Record* a, const Record* b) { return compareKeys(a->values[f], b->values[f]) < 0; });
  }
  cur_ = -1;
  if (keep) {
    const auto it = std::find(view_.begin(), view_.end(), keep);
    if (it != view_.end()) cur_ = static_cast<int>(it - view_.begin());
  }
  if (cur_ < 0 && !view_.empty()) cur_ = std::clamp(fallbackRow, 0, recordCount() - 1);
  bof_ = eof_ = view_.empty();
}

void Table::finishEdit() {
  // An edit or insertion with no set value is cancelled rather than posted, so a new row nobody
  // filled is dropped.
  if (state_ != State::Edit && state_ != State::Insert) return;
  if (modified_) {
    post();
  } else {
    cancel();
  }
}

void Table::setCursor(int row) {
  // currentChanged is emitted even when the row does not change.
  cur_ = row;
  emit currentChanged(cur_);
}

void Table::first() {
  if (!isOpen()) return;
  finishEdit();
  // On an empty view the cursor is -1 and both bof_ and eof_ are set.
  setCursor(view_.empty() ? -1 : 0);
  bof_ = true;
  eof_ = view_.empty();
}

void Table::last() {
  if (!isOpen()) return;
  finishEdit();
  // On an empty view recordCount() - 1 gives -1, the same as first.
  setCursor(recordCount() - 1);
  eof_ = true;
  bof_ = view_.empty();
}

void Table::next() {
  if (!isOpen()) return;
  finishEdit();
  // At the last row only eof_ is set and the cursor stays where it is.
  if (cur_ >= 0 && cur_ < recordCount() - 1) {
    setCursor(cur_ + 1);
    bof_ = eof_ = false;
  } else {
    eof_ = true;
  }
}

void Table::prior() {
  if (!isOpen()) return;
  finishEdit();
  if (cur_ > 0) {
    setCursor(cur_ - 1);
    bof_ = eof_ = false;
  } else {
    bof_ = true;
  }
}

bool Table::moveTo(int row) {
  // A row outside the view fails. Moving to the current row succeeds without finishing a pending
  // edit.
  if (!isOpen() || row < 0 || row >= recordCount()) return false;
  if (row == cur_) return true;
  const quint64 id = recordIdAt(row);
  return moveToRecord(id);
}

quint64 Table::recordIdAt(int row) const {
  // 0 stands for a row outside the view.
  return row >= 0 && row < recordCount() ? view_[static_cast<std::size_t>(row)]->id : 0;
}

int Table::rowOfRecord(quint64 id) const {
  for (std::size_t k = 0; k < view_.size(); ++k) {
    if (view_[k]->id == id) return static_cast<int>(k);
  }
  return -1;
}

bool Table::moveToRecord(quint64 id) {
  if (!isOpen()) return false;
  // Asking for the current record leaves an open edit running.
  if (cur_ >= 0 && view_[static_cast<std::size_t>(cur_)]->id == id) return true;
  finishEdit();  // may reorder the rows
  // The row is looked up by id after finishEdit, because a post may have re-sorted the view.
  const int row = rowOfRecord(id);
  if (row < 0) return false;
  setCursor(row);
  bof_ = eof_ = false;
  return true;
}

// ---------------------------------------------------------------- values

QVariant Table::value(int field) const { return valueAt(cur_, field); }

QVariant Table::value(const QString& field) const { return value(fieldIndex(field)); }

QVariant Table::valueAt(int row, int field) const {
  // A row or field out of range gives the empty value.
  if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount()) return {};
  return view_[static_cast<std::size_t>(row)]->values[static_cast<std::size_t>(field)];
}

bool Table::setValue(const QString& field, const QVariant& value, QString* error) {
  const int k = fieldIndex(field);
  if (k < 0) {
    setError(error, QStringLiteral("%1: unknown field \"%2\"").arg(name_, field));
    return false;
  }
  return setValue(k, value, error);
}

bool Table::setValue(int field, const QVariant& value, QString* error) {
  if (!isOpen()) {
    setError(error, QStringLiteral("%1: the table is not open").arg(name_));
    return false;
  }
  if (field < 0 || field >= fieldCount()) {
    setError(error, QStringLiteral("%1: no field %2").arg(name_).arg(field));
    return false;
  }
  const FieldDef& def = fields_[static_cast<std::size_t>(field)];
  if (def.calculated) {
    setError(error, QStringLiteral("%1 is calculated and cannot be set").arg(def.name));
    return false;
  }
  QVariant converted;
  if (!toFieldValue(def, value, converted, error)) return false;
  // The first set in Browse starts an edit and saves a backup. On an empty table it inserts a new
  // row instead.
  if (state_ == State::Browse && !edit()) return false;
  Record& record = *view_[static_cast<std::size_t>(cur_)];
  record.values[static_cast<std::size_t>(field)] = converted;
  // modified_ makes finishEdit post the row rather than cancel it. The calculated fields are
  // refreshed after every set.
  modified_ = true;
  computeCalc(record);
  emit rowChanged(cur_);
  return true;
}

// ---------------------------------------------------------------- editing

bool Table::edit() {
  if (!isOpen()) return false;
  // A repeated edit keeps the backup taken by the first one.
  if (state_ == State::Edit || state_ == State::Insert) return true;
  if (view_.empty()) return insert();
  // The backup serves cancel and post's test for a real change.
  backup_ = view_[static_cast<std::size_t>(cur_)]->values;
  state_ = State::Edit;
  modified_ = false;
  return true;
}

bool Table::insert() {
  if (!isOpen()) return false;
  // The new row goes before the current one in both records_ and view_. Its sorted place is
  // settled when it is posted.
  finishEdit();
  auto record = newRecord();
  Record* raw = record.get();
  computeCalc(*raw);
  // With no current row the view is empty, so the new row becomes row 0.
  if (cur_ < 0) {
    records_.push_back(std::move(record));
    view_.push_back(raw);
    cur_ = 0;
  } else {
    Record* at = view_[static_cast<std::size_t>(cur_)];
    const auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == at; });
    records_.insert(it, std::move(record));
    view_.insert(view_.begin() + cur_, raw);
  }
  enterInsert();
  return true;
}

bool Table::append() {
  if (!isOpen()) return false;
  finishEdit();
  auto record = newRecord();
  Record* raw = record.get();
  computeCalc(*raw);
  records_.push_back(std::move(record));
  view_.push_back(raw);
  // append always places the new row last in entry order and view, and makes it current.
  cur_ = recordCount() - 1;
  enterInsert();
  return true;
}

// The new current record is being inserted; the after-insert rule runs on it
// before any view hears of it, so a view that reacts (moving the cursor, say)
// never sees the record half made.
void Table::enterInsert() {
  state_ = State::Insert;
  backup_.clear();
  bof_ = eof_ = false;
  if (afterInsert_) afterInsert_(*this);
  modified_ = false;  // values set by the after-insert rule do not make the row worth keeping
  // layoutReset comes before currentChanged, so views rebuild their rows before following the
  // cursor.
  emit layoutReset();
  emit currentChanged(cur_);
}

bool Table::post() {
  // Outside Edit and Insert nothing happens, and the result says only whether the table is open.
  if (state_ != State::Edit && state_ != State::Insert) return isOpen();
  Record* record = view_[static_cast<std::size_t>(cur_)];
  // An inserted row is always kept, even if untouched. An edited row is kept only if some value
  // differs from the backup, so setting a value back to what it was posts nothing.
  const bool kept = state_ == State::Insert || record->values != backup_;
  if (kept) changed_ = true;
  state_ = State::Browse;
  backup_.clear();
  modified_ = false;
  // The posted record stays current at its sorted place. If the filter or range now hides it, the
  // cursor falls back to the same row number.
  rebuildView(record, cur_);
  emit layoutReset();
  emit currentChanged(cur_);
  if (kept) emit posted();
  return true;
}

void Table::cancel() {
  if (state_ == State::Edit) {
    // The backup holds every value, calculated ones included, so nothing needs recomputing.
    view_[static_cast<std::size_t>(cur_)]->values = backup_;
    state_ = State::Browse;
    backup_.clear();
    modified_ = false;
    emit rowChanged(cur_);
  } else if (state_ == State::Insert) {
    Record* record = view_[static_cast<std::size_t>(cur_)];
    view_.erase(view_.begin() + cur_);
    records_.erase(std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == record; }));
    state_ = State::Browse;
    modified_ = false;
    // The cursor keeps its row number, or moves to the new last row, or to -1 when the view is
    // empty.
    cur_ = view_.empty() ? -1 : std::min(cur_, recordCount() - 1);
    bof_ = eof_ = view_.empty();
    emit layoutReset();
    emit currentChanged(cur_);
  }
}

bool Table::remove() {
  if (!isOpen() || view_.empty()) return false;
  // Removing a row being inserted only cancels it: changed_ is not set and posted is not emitted.
  if (state_ == State::Insert) {
    cancel();
    return true;
  }
  // An edit in progress is discarded together with the row.
  if (state_ == State::Edit) {
    state_ = State::Browse;
    backup_.clear();
    modified_ = false;
  }
  Record* record = view_[static_cast<std::size_t>(cur_)];
  view_.erase(view_.begin() + cur_);
  records_.erase(std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == record; }));
  changed_ = true;
  cur_ = view_.empty() ? -1 : std::min(cur_, recordCount() - 1);
  bof_ = eof_ = view_.empty();
  emit layoutReset();
  emit currentChanged(cur_);
  // Every removal counts as a change and emits posted.
  emit posted();
  return true;
}

void Table::recalculate() {
  if (!isOpen()) return;
  // Recomputes every record, hidden ones included, for when something outside the rows that the
  // calculation reads has changed.
  for (auto& record : records_) computeCalc(*record);
  emit layoutReset();
  emit currentChanged(cur_);
}

bool Table::writeColumn(const QString& field, const std::vector<QVariant>& values, QString* error) {
  if (!isOpen()) {
    setError(error, QStringLiteral("%1: the table is not open").arg(name_));
    return false;
  }
  const int index = fieldIndex(field);
  // Only stored fields can be written as a column.
  if (index < 0 || fields_[static_cast<std::size_t>(index)].calculated) {
    setError(error, QStringLiteral("%1: no stored field %2").arg(name_, field));
    return false;
  }
  finishEdit();
  // One value per visible row, in view order; for 3 visible rows, 3 values. Hidden rows are left
  // untouched.
  if (values.size() != view_.size()) {
    setError(error, QStringLiteral("%1: %2 values for %3 rows").arg(name_).arg(values.size()).arg(view_.size()));
    return false;
  }
  const FieldDef& def = fields_[static_cast<std::size_t>(index)];
  std::vector<QVariant> converted(values.size());
  // All values are converted before any is written, so one bad value leaves the column unchanged.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!toFieldValue(def, values[i], converted[i], error)) return false;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    view_[i]->values[static_cast<std::size_t>(index)] = converted[i];
    computeCalc(*view_[i]);
  }
  // The whole column counts as one change with a single posted signal, even if no value differs.
  changed_ = true;
  // The view is re-sorted only when the sort column itself was written, and the current record
  // stays current.
  if (index == sortField_ && cur_ >= 0) rebuildView(view_[static_cast<std::size_t>(cur_)], cur_);
  emit layoutReset();
  emit currentChanged(cur_);
  emit posted();
  return true;
}

}  // namespace numira::table
