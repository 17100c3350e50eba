/*
 * Renders TPie into images and samples pixels to check which sector is filled. Angles are degrees
 * counted counter-clockwise from the 3 o'clock ray and taken modulo 360. Equal start and end
 * angles fill the whole ellipse, which is stretched to the control's size. Further tests cover the
 * defaults, copying in setAngles, and TAngles emitting changed only on a real change.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "shell/qtenvironment.h"
#include "widgets/pie.h"

namespace {

using numira::widgets::TAngles;
using numira::widgets::TPie;

const bool kQt = numira::testing::useQApplication();

// Draws a red pie on a white background and grabs it, so each sampled pixel is either the fill
// colour or not.
QImage paint(int width, int height, int start, int end) {
  TPie pie;
  pie.resize(width, height);
  pie.setAutoFillBackground(true);
  QPalette palette = pie.palette();
  palette.setColor(QPalette::Window, Qt::white);
  pie.setPalette(palette);
  pie.setPen(QPen(Qt::red));
  pie.setBrush(QBrush(Qt::red));
  pie.Angles()->setStartAngle(start);
  pie.Angles()->setEndAngle(end);
  return pie.grab().toImage();
}

// The colour must match exactly, so sample points lie well inside or outside the sector, where
// edge blending cannot affect the result.
bool filled(const QImage& image, QPoint p) { return image.pixelColor(p) == QColor(Qt::red); }

TEST(Pie, FillsTheCounterClockwiseSectorBetweenTheRays) {
  struct Case {
    const char* what;
    int width, height, start, end;
    std::vector<QPoint> inside;
    std::vector<QPoint> outside;
  };
  // Image y grows downward, so (75,25) lies in the upper-right quarter of a 100 by 100 control.
  const Case cases[] = {
      {"0 to 90: upper-right quarter", 100, 100, 0, 90, {{75, 25}}, {{25, 25}, {25, 75}, {75, 75}}},
      {"equal angles: whole ellipse", 100, 100, 0, 0, {{30, 30}, {70, 30}, {30, 70}, {70, 70}}, {{3, 3}, {96, 96}}},
      {"90 to 0: three quarters", 100, 100, 90, 0, {{25, 25}, {25, 75}, {75, 75}}, {{75, 25}}},
      {"-90 and 270 are one ray", 100, 100, -90, 270, {{30, 30}, {70, 30}, {30, 70}, {70, 70}}, {}},
      {"450 is 90", 100, 100, 450, 180, {{25, 25}}, {{75, 25}, {25, 75}, {75, 75}}},
      {"new pie: 180 to 90", 100, 100, 180, 90, {{75, 25}, {25, 75}, {75, 75}}, {{25, 25}}},
      {"ellipse in a wide control", 200, 100, 0, 90, {{150, 25}, {190, 45}}, {{50, 25}, {150, 75}, {195, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage image = paint(c.width, c.height, c.start, c.end);
    for (QPoint p : c.inside) EXPECT_TRUE(filled(image, p)) << p.x() << "," << p.y();
    for (QPoint p : c.outside) EXPECT_FALSE(filled(image, p)) << p.x() << "," << p.y();
  }
}

TEST(Pie, NewPieAndAssignments) {
  TPie pie;
  EXPECT_EQ(pie.size(), QSize(100, 100));
  EXPECT_EQ(pie.Angles()->StartAngle(), 180);
  EXPECT_EQ(pie.Angles()->EndAngle(), 90);

  TAngles other;
  other.setStartAngle(45);
  other.setEndAngle(90);
  pie.setAngles(other);
  EXPECT_EQ(pie.Angles()->StartAngle(), 45);
  EXPECT_NE(pie.Angles(), &other);  // copied, not shared
}

TEST(Pie, OnlyARealChangeAsksForARepaint) {
  TPie pie;
  QSignalSpy spy(pie.Angles(), &TAngles::changed);
  pie.Angles()->setEndAngle(90);  // the value it has
  pie.Angles()->setStartAngle(180);
  EXPECT_EQ(spy.count(), 0);
  pie.Angles()->setEndAngle(45);
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
