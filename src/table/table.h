#pragma once

#include <QCollator>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace numira::table {

class TableFilter;

// The value types a table field can hold. A value is a QVariant holding a
// QString (Text), an int (Integer, SmallInt), a double (Float) or a QDate
// (Date); an invalid QVariant is an empty field.
enum class FieldType { Text, Integer, SmallInt, Float, Date };

struct FieldDef {
  QString name;
  FieldType type = FieldType::Text;
  // Declared length of a text field. Kept as a description for views and
  // files; longer texts are stored whole, never cut.
  int size = 0;
  // Computed for every record by the table's calculated-field handler and
  // never stored in the file.
  bool calculated = false;
  QString label;          // title for views; the field name when empty
  QString displayFormat;  // number pattern for views ("#,##0.#;-#,##0.#")
  int significantDigits = 0;  // views show the number with this many digits (0: no rule)
};

// A named ordering on one field, ascending unless descending is set.
struct TableIndex {
  QString name;
  QString field;
  bool descending = false;
};

// Converts a value given by a caller (a number, a date, or a text such as a
// grid editor gives) to the field's type. Texts are read with "." first and
// then in the run's notation; dates as yyyy-MM-dd or dd/MM/yyyy. An empty
// text is an empty field. False with a message when the value does not fit.
bool toFieldValue(const FieldDef& field, const QVariant& in, QVariant& out, QString* error = nullptr);

// What a calculated-field handler sees: one record, every field readable and
// the calculated fields writable.
class CalcRecord {
public:
  QVariant value(const QString& field) const;
  bool isNull(const QString& field) const { return !value(field).isValid(); }
  double number(const QString& field) const;  // an empty or non-numeric field reads 0
  // Sets a calculated field; false for an unknown or stored field.
  bool setValue(const QString& field, const QVariant& value);

private:
  friend class Table;
  CalcRecord(const std::vector<FieldDef>& fields, std::vector<QVariant>& values)
      : fields_(fields), values_(values) {}
  int indexOf(const QString& field) const;

  const std::vector<FieldDef>& fields_;
  std::vector<QVariant>& values_;
};

// An in-memory record set backed by one table file: field definitions, the
// records, a cursor, editing with post and cancel, one active ordering, a
// switchable filter, a key range and calculated fields.
//
// The program may declare the stored fields; when it does, the file's fields
// must agree in type and fields the file lacks start empty. When it declares
// none, the file supplies them. Calculated fields are always the program's.
//
// Moving the cursor, changing the order, the filter or the range, saving or
// closing first finishes an edit in progress: it is posted when something was
// changed and cancelled otherwise, so a new row that was never typed into
// disappears when left.
class Table : public QObject {
  Q_OBJECT

public:
  enum class State { Inactive, Browse, Edit, Insert };
  using CalcFieldsHandler = std::function<void(CalcRecord&)>;
  using RecordHandler = std::function<void(Table&)>;

  explicit Table(const QString& name = {}, QObject* parent = nullptr);
  ~Table() override;

  QString name() const { return name_; }

  // Definition; fields and indexes are declared while the table is closed.
  void addField(const FieldDef& field);
  void addIndex(const TableIndex& index);
  const std::vector<TableIndex>& indexes() const { return indexes_; }
  void setFileName(const QString& path) { fileName_ = path; }
  QString fileName() const { return fileName_; }
  void setCalcFields(CalcFieldsHandler handler) { calcFields_ = std::move(handler); }
  void setAfterInsert(RecordHandler handler) { afterInsert_ = std::move(handler); }
  // Text fields order by this locale's collation: unless set, the default
  // locale's, or the Unicode default order when that is the C locale.
  void setCollationLocale(const QLocale& locale);

  // The fields in use: while open, the stored fields and then the calculated
  // ones; while closed, those the program declared.
  const std::vector<FieldDef>& fields() const { return fields_; }
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  int fieldIndex(const QString& name) const;  // -1 when unknown; names compare without regard to case

  // Opening reads the file (an open table stays as it is). A missing file
  // fails with "Missing data provider or data packet"; a file that exists but
  // cannot be read or understood fails with the reason and is remembered, so
  // that this table never writes over it.
  bool open(QString* error = nullptr);
  // Opens with no records and the declared fields, without reading the file.
  bool createEmpty(QString* error = nullptr);
  // Writes the posted records to the file atomically (after finishing an edit
  // in progress). Refused for a file that failed to load.
  bool save(QString* error = nullptr);
  // Finishes an edit in progress, writes the file if anything changed and
  // closes. When the write fails the table stays open with its records.
  bool close(QString* error = nullptr);
  // Finishes an edit in progress and writes the file if anything changed;
  // the table stays open. A closed or unchanged table has nothing to write.
  bool writeBack(QString* error = nullptr);
  bool isOpen() const { return state_ != State::Inactive; }
  State state() const { return state_; }
  bool isChanged() const { return changed_; }  // posted changes not yet written
  bool loadFailed() const { return loadFailed_; }

  // Cursor over the visible records (filter and range applied, in order).
  int recordCount() const { return static_cast<int>(view_.size()); }
  bool isEmpty() const { return view_.empty(); }
  int recNo() const { return cur_ + 1; }  // 1-based; 0 when empty
  int currentRow() const { return cur_; }  // 0-based; -1 when empty
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }
  void first();
  void prior();
  void next();
  void last();
  bool moveTo(int row);
  // Records keep an id for their life in the table, so a view can find a
  // record again after the order changed.
  quint64 recordIdAt(int row) const;
  int rowOfRecord(quint64 id) const;  // -1 when not visible
  bool moveToRecord(quint64 id);

  // Values of the current record and of any visible row.
  QVariant value(int field) const;
  QVariant value(const QString& field) const;
  QVariant valueAt(int row, int field) const;
  // Sets a stored field of the current record, starting an edit when none is
  // in progress (an insert on an empty table).
  bool setValue(int field, const QVariant& value, QString* error = nullptr);
  bool setValue(const QString& field, const QVariant& value, QString* error = nullptr);

  // Editing. insert() adds an empty record before the current one, append()
  // after the last; both run the after-insert handler. post() keeps the
  // record (and sorts it into place), cancel() reverts it, remove() deletes
  // the current record.
  bool edit();
  bool insert();
  bool append();
  bool post();
  void cancel();
  bool remove();
  // Writes one stored field of every visible row at once, in view order
  // (`values` holds one value per visible row), after finishing an edit in
  // progress: what a calculation that fills a column does, without posting
  // row by row. False, changing nothing, when a value does not fit the field
  // or the count differs.
  bool writeColumn(const QString& field, const std::vector<QVariant>& values, QString* error = nullptr);
  // Computes the calculated fields of every record again: what they read
  // besides their own record changed (the figures of a calculation, the
  // precision). Nothing is posted or marked changed.
  void recalculate();
  bool isModified() const { return modified_; }  // the edit in progress changed a value

  // Ordering: a declared index by name (case-insensitive; empty: file order),
  // or any field ascending. Changing the order cancels the key range.
  bool setIndexName(const QString& name, QString* error = nullptr);
  QString indexName() const { return indexName_; }
  bool setIndexFieldName(const QString& field, QString* error = nullptr);
  QString sortFieldName() const;  // field the order follows; empty for file order
  bool sortDescending() const { return sortDescending_; }

  // Filter texts: conditions "FIELD op value" joined by AND, where op is one
  // of = <> < <= > >= and value a 'quoted text' or a number. A text that
  // cannot be read, or names an unknown field, is refused with a message and
  // the previous filter stays. The filter applies while filtered is on.
  bool setFilter(const QString& text, QString* error = nullptr);
  QString filter() const { return filterText_; }
  bool setFiltered(bool on);
  bool filtered() const { return filtered_; }

  // Key operations on the active order. findNearest makes current the first
  // record at or after the key in that order; when there is none it goes to
  // the last record and answers false. setRange restricts the visible
  // records to those from start to end in index order, both inclusive; an
  // invalid QVariant leaves that side open.
  bool findNearest(const QVariant& key);
  bool findKey(const QVariant& key);
  bool setRange(const QVariant& start, const QVariant& end, QString* error = nullptr);
  void cancelRange();
  bool hasRange() const { return ranged_; }

signals:
  void layoutReset();          // rows added, removed or reordered; opened or closed
  void rowChanged(int row);    // values of one visible row changed
  void currentChanged(int row);
  // Posted records changed: a post that kept a changed or new record, a
  // deletion, a written column. What a view that saves at once listens to.
  void posted();

private:
  struct Record {
    quint64 id = 0;
    std::vector<QVariant> values;  // one per field in use, calculated ones included
  };

  void finishEdit();  // posts when modified, cancels otherwise
  void rebuildView(const Record* keep, int fallbackRow);
  bool bindOrder(const std::vector<FieldDef>& fields, int& field, bool& descending, QString* error) const;
  bool applyOrder(const QString& oldName, const QString& oldField, QString* error);
  void beginBrowse();
  void enterInsert();
  bool visible(const Record& record) const;
  int compareKeys(const QVariant& a, const QVariant& b) const;  // in the active order
  bool keyOf(const QVariant& key, QVariant& out) const;
  void computeCalc(Record& record);
  std::unique_ptr<Record> newRecord();
  void resetToClosed();
  void setCursor(int row);

  QString name_;
  QString fileName_;
  std::vector<FieldDef> declared_;
  std::vector<FieldDef> fields_;
  std::vector<TableIndex> indexes_;
  QString indexName_;
  QString indexField_;
  int sortField_ = -1;
  bool sortDescending_ = false;

  std::vector<std::unique_ptr<Record>> records_;  // file order
  std::vector<Record*> view_;                     // visible, in the active order
  int cur_ = -1;
  bool bof_ = true;
  bool eof_ = true;
  State state_ = State::Inactive;
  std::vector<QVariant> backup_;
  bool modified_ = false;
  bool changed_ = false;
  bool loadFailed_ = false;
  quint64 nextId_ = 1;

  QString filterText_;
  std::unique_ptr<TableFilter> filter_;
  bool filtered_ = false;
  QVariant rangeStart_;
  QVariant rangeEnd_;
  bool ranged_ = false;

  CalcFieldsHandler calcFields_;
  RecordHandler afterInsert_;
  QCollator collator_;
};

// Orders two values of a field: empty first, texts by the collator, numbers
// and dates by value.
int compareFieldValues(FieldType type, const QVariant& a, const QVariant& b, const QCollator& collator);

}  // namespace numira::table
