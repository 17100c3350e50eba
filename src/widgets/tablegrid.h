#pragma once

#include <QHash>
#include <QStringList>
#include <QTableView>
#include <functional>

namespace numira::table {
class Table;
class TableModel;
}  // namespace numira::table

namespace numira::widgets {

// A grid over one table (the organizer's, the statistics tables): its rows are the table's visible
// records, the table's cursor follows the selected row and the selection the
// cursor. Cells are edited in place and posted when the grid moves to another
// row, or on Enter where the view asks for it; a click on a column title can
// order the table by that column's field. Fields with a fixed choice of
// values edit through a list.
class TableGrid : public QTableView {
  Q_OBJECT

public:
  explicit TableGrid(QWidget* parent = nullptr);

  // Shows `fields` of `table` (which must outlive the grid); the titles are
  // the columns' own, by field.
  void bind(table::Table& table, const QStringList& fields, const QHash<QString, QString>& titles);
  table::TableModel* tableModel() const { return model_; }
  // The title of the column of `field` as the grid shows it.
  QString columnTitle(const QString& field) const;
  QString columnTitle(int column) const;

  void setSortByTitle(bool on) { sortByTitle_ = on; }
  void setPostOnEnter(bool on) { postOnEnter_ = on; }
  void setChoices(const QString& field, const QStringList& values);
  // The values a column's field is chosen from; empty when it is typed.
  QStringList choicesFor(int column) const;
  // The widths of the columns in characters of the grid's font.
  void setColumnChars(const std::vector<int>& chars);

  // The current record changed (a click, the keys, a table operation).
  std::function<void()> onCurrentChanged;
  // The table was ordered by the field of a clicked title.
  std::function<void(const QString& field)> onSorted;

  // Shows the table's current record as the selected row.
  void followCursor();

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void titleClicked(int column);

  table::TableModel* model_ = nullptr;
  QHash<QString, QStringList> choices_;
  bool sortByTitle_ = false;
  bool postOnEnter_ = false;
  bool following_ = false;  // the grid is following the table's cursor
};

}  // namespace numira::widgets
