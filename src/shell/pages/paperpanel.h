#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QTableView;

namespace numira::table {
class Table;
class TableModel;
}  // namespace numira::table

namespace numira::shell {

// The paper panel of the page "C. Ofi.": the title `titulopapel`, the label
// over the read-only grid `DBGrid5` of the paper sizes (the data module's
// `papel`, with its calculated centimetres and area) and the status bar
// `Statuspapel`. The table is opened the first time the page is shown and
// stays open.
class PaperPanel : public QWidget {
  Q_OBJECT

public:
  explicit PaperPanel(QWidget* parent = nullptr);

  // The paper table; it must outlive the panel.
  void setTable(table::Table& papel);
  // Opens the table unless it is open; false (and `onOpenFailed`) when it
  // could not be read.
  bool openTable();

  std::function<void(const QString& error)> onOpenFailed;

  // The two texts of the status bar.
  QString statusText(int panel) const;

private:
  // The status bar repeats the title and the area column's title, so it
  // follows them when the language gives the columns their titles.
  void followTitles();
  void fitColumns();

  QLabel* titulopapel = nullptr;
  QLabel* Labelpapel = nullptr;
  QTableView* DBGrid5 = nullptr;
  QWidget* Statuspapel = nullptr;
  QLabel* status_[2] = {nullptr, nullptr};
  table::Table* table_ = nullptr;
  table::TableModel* model_ = nullptr;
};

}  // namespace numira::shell
