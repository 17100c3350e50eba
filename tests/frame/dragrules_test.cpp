#include <gtest/gtest.h>

#include "frame/dragrules.h"

namespace numira::frame {
namespace {

TEST(DragRules, WindowDragFollowsThePointer) {
  WindowDrag drag;
  EXPECT_FALSE(drag.active());
  drag.begin({500, 300}, {100, 50});
  EXPECT_TRUE(drag.active());
  EXPECT_EQ(drag.windowPosFor({530, 280}), QPoint(130, 30));
  drag.end();
  EXPECT_FALSE(drag.active());
}

TEST(DragRules, WindowSnapsToNearScreenEdges) {
  const QRect screen(0, 0, 1000, 800);
  EXPECT_EQ(snapToEdges(QRect(6, 300, 200, 100), screen), QPoint(0, 300));
  EXPECT_EQ(snapToEdges(QRect(795, 705, 200, 100), screen), QPoint(800, 700));
  EXPECT_EQ(snapToEdges(QRect(400, 300, 200, 100), screen), QPoint(400, 300));
}

TEST(DragRules, WidthGripKeepsItsMinimum) {
  struct Case {
    int width, offset, minimum, want;
  };
  const Case cases[] = {
      {700, 40, 620, 740},   // grows with the pointer
      {700, -200, 620, 500}, // one step may go below the minimum
      {600, 50, 620, 600},   // a narrower window does not follow
      {810, -760, 1, 50},
      {810, -900, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width * 1000 + c.offset);
    EXPECT_EQ(draggedWidth(c.width, c.offset, c.minimum), c.want);
  }
}

}  // namespace
}  // namespace numira::frame
