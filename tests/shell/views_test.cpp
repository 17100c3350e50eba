/*
 * Checks the pure geometry helpers: the window size for each view from panel measurements, the
 * mapping from stored view numbers to views, and pushing a window back inside the screen's work
 * area.
 */
#include "shell/views.h"

#include <gtest/gtest.h>

using namespace numira::shell;

TEST(Views, SizesOfEachView) {
  const ViewMetrics m{300, 301, 105, 90};
  struct Case {
    View view;
    QSize size;
  };
  const Case cases[] = {
      {View::Standard, {301, 483}},   // 105 x 4.6 = 483
      {View::Extended, {858, 483}},   // 301 x 2.85 = 857.85
      {View::Compact, {301, 101}},
      {View::Iconized, {640, 480}},   // unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(viewSize(c.view, m, {640, 480}), c.size) << static_cast<int>(c.view);
}

TEST(Views, NumbersAndWorkArea) {
  // Numbers outside the known views, such as 0 and 7, fall back to the standard view.
  EXPECT_EQ(viewFromNumber(3), View::Compact);
  EXPECT_EQ(viewFromNumber(0), View::Standard);
  EXPECT_EQ(viewFromNumber(7), View::Standard);
  const QRect work(0, 0, 1024, 740);
  struct Case {
    QRect window;
    bool alsoLeft;
    QPoint expected;
  };
  // Worked case: a window at y 600 that is 400 tall, in a 740-high work area, ends at 740 - 400 =
  // 340. x 900 with width 300 becomes 1024 - 300 = 724 only when alsoLeft is set.
  const Case cases[] = {
      {{100, 100, 300, 400}, false, {100, 100}},
      {{100, 600, 300, 400}, false, {100, 340}},   // below the bottom: back to the edge
      {{100, 340, 300, 400}, false, {100, 340}},
      {{900, 600, 300, 400}, false, {900, 340}},   // only the extended view fixes the left
      {{900, 600, 300, 400}, true, {724, 340}},
  };
  for (const Case& c : cases) EXPECT_EQ(pushIntoWorkArea(c.window, work, c.alsoLeft), c.expected);
}
