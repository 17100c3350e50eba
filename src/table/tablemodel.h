#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>

#include "table.h"

namespace numira::table {

// A table as rows and columns for a grid. Columns are fields (all fields in
// order unless chosen); rows are the table's visible records in its order.
// Numbers are shown in the run's notation through their field's display
// format or significant digits, and typed numbers are read in that notation.
//
// Edits are made on the table's current record the way grids post them:
// editing a cell makes its row current (posting an edit in progress on
// another row) and changes the record without posting it. The edit is posted
// when the grid moves to another row (setCurrentRow), on Enter and when the
// editor is left (submit); revert cancels it.
class TableModel : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit TableModel(Table& table, QObject* parent = nullptr);

  // Chooses the columns by field name; an empty list shows every field.
  void setColumns(const QStringList& fields);
  int fieldOfColumn(int column) const;
  // The field names of the columns, chosen or not, known before the table
  // is opened when they were chosen.
  QStringList columnFields() const;
  // A column's own title, kept by field name so it survives the table's
  // opening; without one a column is titled with its field's label.
  void setTitle(const QString& field, const QString& title);
  QString title(const QString& field) const;
  Table& table() const { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The text a grid cell shows: a number as data() gives it, a date as
  // day/month/year, a text as is; empty for an empty field. Reports and
  // exports take their cells from here.
  QString displayText(int row, int column) const;

  int currentRow() const { return table_.currentRow(); }
  // Moves the table to a row, posting an edit in progress on the row left.
  bool setCurrentRow(int row);
  bool submit() override;  // posts the edit in progress
  void revert() override;  // cancels it

  QString lastError() const { return lastError_; }

signals:
  void currentRowChanged(int row);

private:
  void resolveColumns();

  Table& table_;
  QStringList chosen_;
  QHash<QString, QString> titles_;
  std::vector<int> columns_;
  QString lastError_;
};

}  // namespace numira::table
