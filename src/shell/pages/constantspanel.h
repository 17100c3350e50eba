#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTableView;

namespace numira::table {
class Table;
class TableModel;
}  // namespace numira::table

namespace numira::shell {

// The sheet `Tab1` of the scientific page's extra panel: the title
// `LabelCte`, the read-only grid `JvDBGrid1` over the constants table and
// the keys `insertacte` (the current row's value to the display),
// `inforcte` (the information notice) and `cierracte` (close the list).
// The table is opened the first time the list is shown and stays open.
class ConstantsPanel : public QWidget {
  Q_OBJECT

public:
  explicit ConstantsPanel(QWidget* parent = nullptr);

  // The constants table (the data module's `Tablectes`); it must outlive
  // the panel.
  void setTable(table::Table& constants);
  // Opens the table unless it is open; false (and `onOpenFailed`) when it
  // could not be read.
  bool openTable();

  // The title takes the panel's own hint, which follows the language.
  void restoreTitle();

  // The current row's VALOR and REP texts, unchanged.
  std::function<void(const std::string& valor, const std::string& rep)> onInsert;
  std::function<void()> onClose;
  std::function<void()> onInformation;
  std::function<void(const QString& error)> onOpenFailed;

  void insertacteClick();

private:
  void followTableRow(int row);

  QLabel* LabelCte = nullptr;
  QTableView* JvDBGrid1 = nullptr;
  QPushButton* insertacte = nullptr;
  QPushButton* inforcte = nullptr;
  QPushButton* cierracte = nullptr;
  table::Table* table_ = nullptr;
  table::TableModel* model_ = nullptr;
};

}  // namespace numira::shell
