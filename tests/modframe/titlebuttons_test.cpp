#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include "geom/pages/geompages.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "poly/pages/polypages.h"
#include "shell/qtenvironment.h"
#include "stats/pages/statspages.h"
#include "support/fakeservices.h"

namespace {

using namespace numira::modframe;

const bool kQt = numira::testing::useQApplication();

class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return true; }
};

// Share of the button's pixels that are nearly white: the title glyphs are
// drawn white, so with no such pixels the glyph has vanished into its
// background.
double whiteShare(const QImage& image) {
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++white;
    }
  return double(white) / (image.width() * image.height());
}

// A title button under the mouse keeps its white glyph on a background that
// stays darker than the glyph, in each module.
TEST(ModuleTitleButtons, GlyphStaysVisibleUnderTheMouse) {
  const std::pair<Module, PageFactory> modules[] = {
      {Module::Estadistica, numira::stats::pageFactory()},
      {Module::Polinomio, numira::poly::pageFactory()},
      {Module::Geometria, numira::geom::pageFactory()},
  };
  for (const auto& [module, pages] : modules) {
    QTemporaryDir folder;
    numira::testing::FakeServices services;
    NoPrinter printer;
    ModuleWindow window(module, pages, folder.path(), services, printer);
    window.show();
    auto* strip = window.findChild<QWidget*>(QStringLiteral("Paneltitulo"));
    const auto buttons = strip->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* button : buttons) {
      // Grabbed from the strip, so the button is seen over its real background.
      const QRect area(button->mapTo(strip, QPoint()), button->size());
      const double resting = whiteShare(strip->grab(area).toImage());
      button->setAttribute(Qt::WA_UnderMouse, true);
      const double hovered = whiteShare(strip->grab(area).toImage());
      button->setAttribute(Qt::WA_UnderMouse, false);
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_GT(resting, 0.005);
      // The glyph is still there, and the background did not turn white.
      EXPECT_GT(hovered, 0.005);
      EXPECT_LT(hovered, 0.5);
    }
  }
}

}  // namespace
