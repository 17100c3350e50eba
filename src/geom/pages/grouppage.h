#pragma once

#include <QObject>

class QGroupBox;
class QWidget;

namespace numira::geom {

// What sets the formula pages apart.
struct GroupPageDef {
  const char* page;
  const char* hint;     // the page's own hint, nullptr: none
  const char* group;    // the group of formulas, nullptr: the page only holds sub-pages
  const char* caption;
};

// A page's frame: its hint and the group box of its contents, which the
// print view paints white. The group has a vertical layout for the page's
// contents.
class GroupPage : public QObject {
  Q_OBJECT

public:
  GroupPage(QWidget* sheet, const GroupPageDef& def);

  QGroupBox* group() const { return group_; }

private:
  QGroupBox* group_ = nullptr;
};

}  // namespace numira::geom
