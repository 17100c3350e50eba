/*
 * Checks every glyph drawGlyph can paint: that it reports and draws at its own size, leaves the
 * corner transparent, differs from each other glyph of the same size, paints more pixels at a
 * device pixel ratio of 2, can be drawn at an explicit size, and uses the colour it is given.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "shell/qtenvironment.h"
#include "widgets/glyphs.h"

namespace {

using numira::widgets::drawGlyph;
using numira::widgets::Glyph;
using numira::widgets::glyphSize;

// Evaluated during static initialisation, so the call runs before any pixmap is drawn.
const bool kQt = numira::testing::useQApplication();

// Counts the pixels with non-zero alpha, which are the painted ones on a transparent background.
int paintedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) != 0;
  return count;
}

struct Case {
  Glyph glyph;
  QSize size;
};
// Each glyph with the size glyphSize must report: 16 by 16 for most, 18 by 18 for one group and 24
// by 24 for the arithmetic signs.
const Case kGlyphs[] = {
    {Glyph::Standard, {16, 16}},   {Glyph::Extended, {16, 16}},    {Glyph::Compact, {16, 16}},
    {Glyph::Iconized, {16, 16}},   {Glyph::Minimize, {16, 16}},    {Glyph::Close, {16, 16}},
    {Glyph::Convert, {16, 16}},    {Glyph::Units, {16, 16}},       {Glyph::Clock, {16, 16}},
    {Glyph::Calendar, {16, 16}},   {Glyph::Addresses, {16, 16}},   {Glyph::Notes, {16, 16}},
    {Glyph::Fold, {16, 16}},       {Glyph::History, {16, 16}},     {Glyph::Constants, {16, 16}},
    {Glyph::ToDisplay, {16, 16}},  {Glyph::ClearList, {16, 16}},   {Glyph::Save, {16, 16}},
    {Glyph::Alarm, {16, 16}},      {Glyph::FirstRecord, {16, 16}}, {Glyph::PriorRecord, {16, 16}},
    {Glyph::NextRecord, {16, 16}}, {Glyph::LastRecord, {16, 16}},  {Glyph::InsertRecord, {16, 16}},
    {Glyph::DeleteRecord, {16, 16}}, {Glyph::Web, {16, 16}},       {Glyph::Mail, {16, 16}},
    {Glyph::Export, {16, 16}},     {Glyph::Import, {16, 16}},      {Glyph::PrintPage, {16, 16}},
    {Glyph::TitleClose, {18, 18}}, {Glyph::TitleMinimize, {18, 18}}, {Glyph::Maximize, {18, 18}},
    {Glyph::Restore, {18, 18}},    {Glyph::Print, {18, 18}},       {Glyph::Calculator, {18, 18}},
    {Glyph::Plus, {24, 24}},       {Glyph::Minus, {24, 24}},       {Glyph::Times, {24, 24}},
    {Glyph::Divide, {24, 24}},     {Glyph::Equals, {24, 24}},
};

TEST(Glyphs, EachDrawsAtItsSizeAndRatio) {
  // The key holds the width, so only glyphs of equal size are compared; emplace returns false in
  // second when an identical drawing is already in the set.
  std::set<std::pair<int, QByteArray>> drawings;  // (size, pixels): no two glyphs alike
  for (const Case& c : kGlyphs) {
    SCOPED_TRACE(static_cast<int>(c.glyph));
    EXPECT_EQ(glyphSize(c.glyph), c.size);

    const QImage plain = drawGlyph(c.glyph, Qt::white).toImage();
    ASSERT_EQ(plain.size(), c.size);
    EXPECT_GT(paintedPixels(plain), 0);
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);  // the background stays transparent
    // Converting to ARGB32 gives every image the same byte layout, so equal drawings give equal
    // bytes.
    const QImage bits = plain.convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(drawings.emplace(c.size.width(), QByteArray(reinterpret_cast<const char*>(bits.constBits()),
                                                            bits.sizeInBytes()))
                    .second);

    // An empty size keeps the glyph's own size; at ratio 2 a 16 by 16 glyph gives a 32 by 32
    // pixmap that is still 16 by 16 in logical units.
    const QPixmap sharp = drawGlyph(c.glyph, Qt::white, {}, 2.0);
    EXPECT_EQ(sharp.size(), c.size * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), c.size);
    EXPECT_GT(paintedPixels(sharp.toImage()), paintedPixels(plain));

    // An explicit size replaces the glyph's own size, here 32 by 32 for every glyph.
    const QPixmap large = drawGlyph(c.glyph, Qt::white, {32, 32});
    EXPECT_EQ(large.size(), QSize(32, 32));
    EXPECT_GT(paintedPixels(large.toImage()), 0);
  }
}

TEST(Glyphs, DrawnInTheColourAsked) {
  const QImage image = drawGlyph(Glyph::Standard, QColor(0x22, 0x3a, 0x5e)).toImage();
  // The filled band at the top of the Standard glyph is solid colour.
  EXPECT_EQ(QColor(image.pixel(8, 4)), QColor(0x22, 0x3a, 0x5e));
}

}  // namespace
