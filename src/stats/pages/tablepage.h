#pragma once

#include <QObject>

class QFrame;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::stats {

// What sets the table pages apart.
struct TablePageDef {
  const char* page;
  const char* tablePanel;
  const char* recordBar;  // nullptr: the page has none
  const char* topic;      // the "?" button of the page, nullptr: none
  const char* topicHint;
  bool topicOnTable;      // the button sits on the table panel, not the page
};

// A page that works on a table: the table panel (the print view paints it
// white), the record bar under it (hidden by the print view), and above
// the sub-pages the page may hold.
class TablePage : public QObject {
  Q_OBJECT

public:
  TablePage(QWidget* sheet, modframe::ModuleWindow& window, const TablePageDef& def);

  QFrame* tablePanel() const { return table_; }
  QFrame* recordBar() const { return recordBar_; }

private:
  QFrame* table_ = nullptr;
  QFrame* recordBar_ = nullptr;
};

// A page of results with no table; some carry a topic button.
struct ResultPageDef {
  const char* page;
  const char* topic;
  const char* topicHint;
};

class ResultPage : public QObject {
  Q_OBJECT

public:
  ResultPage(QWidget* sheet, modframe::ModuleWindow& window, const ResultPageDef& def);
};

}  // namespace numira::stats
