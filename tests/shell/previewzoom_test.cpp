// The preview window's zoom steps and status texts, without a window.
#include <gtest/gtest.h>

#include <string>

#include "shell/print/previewzoom.h"

using numira::shell::PreviewZoom;

TEST(PreviewZoom, StepsStayWithinTheRange) {
  struct Case {
    const char* name;
    int start;
    int ins;
    int outs;
    int expected;
  };
  const Case cases[] = {
      {"starts at 100", 100, 0, 0, 100},
      {"one step in", 100, 1, 0, 110},
      {"one step out", 100, 0, 1, 90},
      {"in stops at 500", 100, 50, 0, 500},
      {"out stops at 10", 100, 0, 50, 10},
      {"in from the top", 500, 1, 0, 500},
      {"out from the bottom", 10, 0, 1, 10},
      {"out from near the bottom", 15, 0, 1, 10},
      {"in from near the top", 495, 1, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewZoom zoom;
    zoom.setPercent(c.start);
    for (int i = 0; i < c.ins; ++i) zoom.zoomIn();
    for (int i = 0; i < c.outs; ++i) zoom.zoomOut();
    EXPECT_EQ(zoom.percent(), c.expected);
  }
}

TEST(PreviewZoom, SetPercentClamps) {
  const std::pair<int, int> cases[] = {{0, 10}, {-40, 10}, {9, 10}, {10, 10}, {137, 137}, {500, 500}, {501, 500}};
  for (const auto& [set, expected] : cases) {
    SCOPED_TRACE(set);
    PreviewZoom zoom;
    zoom.setPercent(set);
    EXPECT_EQ(zoom.percent(), expected);
  }
}

TEST(PreviewZoom, StatusTexts) {
  EXPECT_EQ(PreviewZoom::zoomText(100), QStringLiteral("100% "));
  EXPECT_EQ(PreviewZoom::zoomText(10), QStringLiteral("10% "));
  EXPECT_EQ(PreviewZoom::pageText(1, 3), QStringLiteral("Pag. 1 / 3"));
  EXPECT_EQ(PreviewZoom::pageText(12, 120), QStringLiteral("Pag. 12 / 120"));

  const std::pair<int, const char*> progress[] = {{0, ""},    {3, ""},    {5, "5%"},  {45, "45%"}, {47, "45%"},
                                                  {99, "95%"}, {100, ""}, {150, ""}, {-5, ""}};
  for (const auto& [percent, expected] : progress) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(PreviewZoom::progressText(percent), QString::fromUtf8(expected));
  }
}
