#pragma once

#include <QObject>

class QGroupBox;
class QScrollArea;
class QWidget;

namespace numira::geom {

// What sets the formula pages apart.
struct GroupPageDef {
  const char* page;
  const char* hint;     // the page's own hint, nullptr: none
  const char* group;    // the group of formulas, nullptr: the page only holds sub-pages
  const char* caption;
};

// A formula page: its hint and the group box of its formulas, which the
// print view paints white.
class GroupPage : public QObject {
  Q_OBJECT

public:
  GroupPage(QWidget* sheet, const GroupPageDef& def);

  QGroupBox* group() const { return group_; }

private:
  QGroupBox* group_ = nullptr;
};

// The page "Figuras": the scroll box `ScrollBox1` of the figures.
class FiguresPage : public QObject {
  Q_OBJECT

public:
  explicit FiguresPage(QWidget* sheet);

  QScrollArea* scrollBox() const { return ScrollBox1_; }

private:
  QScrollArea* ScrollBox1_ = nullptr;
};

}  // namespace numira::geom
