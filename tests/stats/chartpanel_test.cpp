// The chart panel of estadistica: its buttons change what the chart shows,
// the series follow the source, and the chart is printed and exported as a
// picture.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>
#include <limits>

#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "stats/pages/chartpanel.h"
#include "support/fakeservices.h"
#include "widgets/updown.h"

namespace {

using numira::stats::ChartDef;
using numira::stats::ChartKind;
using numira::stats::ChartPanel;
using numira::stats::ChartPoint;

// Evaluated once before any test; the panels below need it to be true.
const bool kQt = numira::testing::useQApplication();

// Keeps every image it is given and reports success, so the print test can inspect what the panel
// sent.
class RecordingPrinter : public numira::modframe::PrintService {
public:
  bool printImage(QWidget*, const QImage& image) override {
    images.push_back(image);
    return true;
  }
  std::vector<QImage> images;
};

// Frequency chart: names of its view and buttons, title, axis caption and hint, with zoom1 as the
// name of its zoom up-down.
const ChartDef kBars{"DBChart1", ChartKind::Frequencies, "Representación gráfica de valores", "Valor (x)",
                     "Gráfica. Arrastre botón derecho para zoom y botón izquierdo para encuadre", "SpeedButton2",
                     "Sectores2", "botontitulo2", "Leyenda2", "B3d1", "ejes1", "Actualiza2", "solografica", "zoom1",
                     "imprimeg1", "expo1", "Excel1", true};

// Scatter chart; the null in the place of zoom1 leaves it without a zoom up-down, as the first
// test checks.
const ChartDef kPairs{"DBChart4", ChartKind::Scatter, "Pares", "y", "Gráfica", "puntos4", "lineas4", "titulo4",
                      "leyenda4", "B3d4", "ejes4", "Actualiza4", "solografica4", nullptr, "imprimeg4", "expo4",
                      "Excel4", false};

// Non-finite values fed to the source to check which points are dropped.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each test builds its panels from kBars or kPairs with these fake services and the recording
// printer; nothing is shown unless a test calls show().
class ChartPanelTest : public ::testing::Test {
protected:
  // Looks a button up by object name and reports a missing one by that name.
  QToolButton* button(ChartPanel& panel, const char* name) {
    auto* found = panel.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Returns the chart's first series of the given type, or null when it has none.
  template <class Series>
  Series* seriesOf(ChartPanel& panel) {
    for (QAbstractSeries* series : panel.chartView()->chart()->series())
      if (auto* found = qobject_cast<Series*>(series)) return found;
    return nullptr;
  }
  // Compares exactly with white, so any antialiased or coloured pixel counts as not white.
  bool whiteAt(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::white); }
  // Samples every second pixel in both directions, so the count is about a quarter of the
  // non-white pixels; the tests only compare it with 500.
  int nonWhite(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (image.pixelColor(x, y) != QColor(Qt::white)) ++count;
    return count;
  }

  numira::testing::FakeServices services;
  RecordingPrinter printer;
  // Three points with a label, an x and a y; tests replace them before or after feed.
  std::vector<ChartPoint> data{{"a", 1, 4}, {"b", 2, 2}, {"c", 3, 6}};
  // Counts calls of the source, so tests can see which buttons reload.
  int loads = 0;

  // The lambda captures the fixture and returns data by value, so each reload gets a copy of data
  // as it is then, not as it was at feed.
  void feed(ChartPanel& panel) {
    panel.setSource([this] {
      ++loads;
      return data;
    });
  }
};

TEST_F(ChartPanelTest, ButtonsAreNamedCaptionedAndHinted) {
  struct Case {
    const ChartDef* def;
    const char* name;
    const char* caption;
    const char* hint;
  };
  // Each object name comes from the definition; caption and tooltip are set by the panel itself.
  const Case cases[] = {
      {&kBars, "SpeedButton2", "Barras", "Gráfico de barras"},
      {&kBars, "Sectores2", "Sectores", "Gráfico de sectores"},
      {&kPairs, "puntos4", "Puntos", "Gráfico de puntos"},
      {&kPairs, "lineas4", "Líneas", "Gráfico de líneas"},
      {&kBars, "botontitulo2", "Título", "Ver/ocultar título"},
      {&kBars, "Leyenda2", "Leyenda", "Ver/ocultar leyenda en gráfica"},
      {&kBars, "B3d1", "3D", "Ver/ocultar 3D en gráfica"},
      {&kBars, "ejes1", "Ejes", "Ver/ocultar ejes"},
      {&kBars, "Actualiza2", "Actualizar", "Actualizar gráfica"},
      {&kBars, "solografica", "Sólo gráfica", "Ver gráfica completa"},
      {&kBars, "imprimeg1", "Imprime gráfica", "Imprime gráfica"},
      {&kBars, "expo1", "Exportar imágen", "Exportar imágen"},
      {&kBars, "Excel1", "Exportar listado", "Exportar listado"},
  };
  ChartPanel bars(kBars, services, printer);
  ChartPanel pairs(kPairs, services, printer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QToolButton* found = button(c.def == &kBars ? bars : pairs, c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(found->toolTip(), QString::fromUtf8(c.hint));
  }
  EXPECT_EQ(bars.chartView()->objectName(), "DBChart1");
  EXPECT_EQ(bars.chartView()->toolTip(), QString::fromUtf8(kBars.hint));
  EXPECT_EQ(bars.chartView()->chart()->title(), QString::fromUtf8(kBars.title));

  // Up-down of kBars: 0 to 200 in steps of 2, resting at 100, a factor of 1.
  auto* zoom = bars.findChild<numira::widgets::UpDown*>("zoom1");
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->toolTip(), "x zoom");
  EXPECT_EQ(zoom->minimum(), 0);
  EXPECT_EQ(zoom->maximum(), 200);
  EXPECT_EQ(zoom->increment(), 2);
  EXPECT_EQ(zoom->position(), 100);
  // The scatter chart has no up-down.
  EXPECT_EQ(pairs.findChild<numira::widgets::UpDown*>(), nullptr);
}

TEST_F(ChartPanelTest, TogglesChangeWhatTheChartShows) {
  struct Case {
    const char* button;
    bool (ChartPanel::*shown)() const;
  };
  // Each toggle is paired with the getter that reports the state it controls.
  const Case cases[] = {
      {"botontitulo2", &ChartPanel::titleShown},
      {"Leyenda2", &ChartPanel::legendShown},
      {"B3d1", &ChartPanel::view3d},
      {"ejes1", &ChartPanel::axesShown},
  };
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QToolButton* toggle = button(panel, c.button);
    ASSERT_NE(toggle, nullptr);
    // Every toggle starts checked and its state shown.
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE((panel.*c.shown)());
    toggle->click();
    EXPECT_FALSE((panel.*c.shown)());
    // A reload keeps what the toggles ask for.
    panel.reload();
    EXPECT_FALSE((panel.*c.shown)());
    toggle->click();
    EXPECT_TRUE((panel.*c.shown)());
  }
}

// With 3D on, the first bar set has a gradient brush and the first slice is exploded; turning it
// off gives a solid brush and no explosion on the same series objects.
TEST_F(ChartPanelTest, ReliefShadesTheBarsAndSectors) {
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  auto* bars = seriesOf<QStackedBarSeries>(panel);
  auto* pie = seriesOf<QPieSeries>(panel);
  ASSERT_TRUE(bars && pie);
  EXPECT_EQ(bars->barSets()[0]->brush().style(), Qt::LinearGradientPattern);
  EXPECT_TRUE(pie->slices()[0]->isExploded());
  button(panel, "B3d1")->click();
  EXPECT_EQ(bars->barSets()[0]->brush().style(), Qt::SolidPattern);
  EXPECT_FALSE(pie->slices()[0]->isExploded());
}

TEST_F(ChartPanelTest, SeriesPairIsExclusiveAndTheSecondMayReload) {
  struct Case {
    const ChartDef* def;
    const char* first;
    const char* second;
    int reloadsOnSecond;
  };
  // The bar chart calls its source once when sectors are chosen; the scatter chart switches to
  // lines without calling it.
  const Case cases[] = {{&kBars, "SpeedButton2", "Sectores2", 1}, {&kPairs, "puntos4", "lineas4", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    ChartPanel panel(*c.def, services, printer);
    feed(panel);
    panel.reload();
    // Only calls after the first reload are counted.
    loads = 0;
    QToolButton* first = button(panel, c.first);
    QToolButton* second = button(panel, c.second);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(panel.secondSeriesShown());

    second->click();
    EXPECT_TRUE(panel.secondSeriesShown());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(loads, c.reloadsOnSecond);
    // The second pressed again stays down.
    second->click();
    EXPECT_TRUE(second->isChecked());

    // Going back to the first series makes no further call of the source.
    first->click();
    EXPECT_FALSE(panel.secondSeriesShown());
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(loads, c.reloadsOnSecond);
  }
}

// No data is loaded: choosing sectors alone turns the axes off, and bars turn them back on.
TEST_F(ChartPanelTest, SectorsStandOnNoAxes) {
  ChartPanel panel(kBars, services, printer);
  button(panel, "Sectores2")->click();
  EXPECT_FALSE(panel.axesShown());
  button(panel, "SpeedButton2")->click();
  EXPECT_TRUE(panel.axesShown());
}

TEST_F(ChartPanelTest, ZoomArrowsZoomByTheirStepAndComeBackTo100) {
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  auto* zoom = panel.findChild<numira::widgets::UpDown*>("zoom1");
  ASSERT_NE(zoom, nullptr);
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
  // The up-down's two arrows are told apart by arrow type; any arrow that is not up is taken as
  // down.
  for (QToolButton* arrow : zoom->findChildren<QToolButton*>())
    (arrow->arrowType() == Qt::UpArrow ? up : down) = arrow;
  ASSERT_TRUE(up && down);
  // Each arrow click scales by its new position over 100, here 102/100 = 1.02, then the position
  // returns to 100; the down arrow gives 98/100, so the factor becomes 1.02 · 0.98.
  up->click();
  EXPECT_DOUBLE_EQ(panel.zoomFactor(), 1.02);
  EXPECT_EQ(zoom->position(), 100);
  down->click();
  EXPECT_DOUBLE_EQ(panel.zoomFactor(), 1.02 * 0.98);
  EXPECT_EQ(zoom->position(), 100);
  // A position of 0 cannot scale the chart.
  panel.zoomClick(0);
  EXPECT_DOUBLE_EQ(panel.zoomFactor(), 1.02 * 0.98);
}

TEST_F(ChartPanelTest, ZoomingShowsLessOfTheAxis) {
  ChartPanel panel(kPairs, services, printer);
  feed(panel);
  panel.reload();
  // The panel is shown at a fixed size so the chart has a real plot area to scale.
  panel.resize(500, 400);
  panel.show();
  auto* axis = qobject_cast<QValueAxis*>(panel.chartView()->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  const double span = axis->max() - axis->min();
  // A position of 200 scales by 200/100 = 2, so the horizontal axis spans half as much.
  panel.zoomClick(200);
  EXPECT_NEAR(axis->max() - axis->min(), span / 2, span * 0.01);
  EXPECT_DOUBLE_EQ(panel.zoomFactor(), 2.0);
}

TEST_F(ChartPanelTest, MouseDragsZoomWithTheRightButtonAndPanWithTheLeft) {
  // Two points from 0 to 10 give a known horizontal axis for the drags.
  data = {{"", 0, 0}, {"", 10, 10}};
  ChartPanel panel(kPairs, services, printer);
  feed(panel);
  panel.reload();
  panel.resize(600, 500);
  panel.show();
  QChart* chart = panel.chartView()->chart();
  auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  QWidget* surface = panel.chartView()->viewport();
  const QRect plot = chart->plotArea().toRect();
  const double span = axis->max() - axis->min();

  // A rectangle over the middle half of the plot's width.
  const QPoint from(plot.left() + plot.width() / 4, plot.top() + 10);
  const QPoint to(plot.left() + 3 * plot.width() / 4, plot.bottom() - 10);
  // Press, move and release go to the viewport, which receives the view's mouse events.
  QTest::mousePress(surface, Qt::RightButton, {}, from);
  QTest::mouseMove(surface, to);
  QTest::mouseRelease(surface, Qt::RightButton, {}, to);
  // The rectangle covers half the plot's width, so the span shrinks to about half, within 5 %.
  EXPECT_NEAR(axis->max() - axis->min(), span / 2, span * 0.05);

  // Dragging the chart to the right shows what lies left of it.
  const double left = axis->min();
  const double zoomed = axis->max() - axis->min();
  const QPoint middle = plot.center();
  QTest::mousePress(surface, Qt::LeftButton, {}, middle);
  QTest::mouseMove(surface, middle + QPoint(plot.width() / 4, 0));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, middle + QPoint(plot.width() / 4, 0));
  // Moving right by a quarter width lowers the axis minimum while the span stays within 1 %.
  EXPECT_LT(axis->min(), left);
  EXPECT_NEAR(axis->max() - axis->min(), zoomed, zoomed * 0.01);
}

TEST_F(ChartPanelTest, FrequencySeriesFollowTheSource) {
  struct Case {
    const char* name;
    std::vector<ChartPoint> given;
    std::vector<double> kept;     // the values the bars hold, in order
    std::vector<double> sectors;  // the values of the sectors
  };
  // A point with a non-finite x or y is dropped from both series; zero and negative values keep
  // their bars but get no sector, so all-zero data has none; equal labels stay separate points.
  const Case cases[] = {
      {"empty", {}, {}, {}},
      {"three", {{"a", 0, 4}, {"b", 0, 2}, {"c", 0, 6}}, {4, 2, 6}, {4, 2, 6}},
      {"not numbers", {{"a", 0, kNaN}, {"b", 0, 3}, {"c", 0, kInf}, {"d", kNaN, 1}}, {3}, {3}},
      {"zero and negative", {{"a", 0, 0}, {"b", 0, -2}, {"c", 0, 5}}, {0, -2, 5}, {5}},
      {"all zero", {{"a", 0, 0}, {"b", 0, 0}}, {0, 0}, {}},
      {"same label twice", {{"1", 0, 2}, {"1", 0, 3}}, {2, 3}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = c.given;
    ChartPanel panel(kBars, services, printer);
    feed(panel);
    panel.reload();
    ASSERT_EQ(panel.points().size(), c.kept.size());

    auto* bars = seriesOf<QStackedBarSeries>(panel);
    ASSERT_NE(bars, nullptr);
    const QList<QBarSet*> sets = bars->barSets();
    ASSERT_EQ(sets.size(), qsizetype(c.kept.size()));
    // Set i holds its value at category i and sums to it, so it has nothing at other categories.
    for (qsizetype i = 0; i < sets.size(); ++i) {
      // Each bar stands at its own category in its own colour.
      EXPECT_EQ(sets[i]->at(i), c.kept[size_t(i)]);
      EXPECT_DOUBLE_EQ(sets[i]->sum(), c.kept[size_t(i)]);
      EXPECT_EQ(sets[i]->label(), panel.points()[size_t(i)].label);
      if (i > 0) {
        EXPECT_NE(sets[i]->brush(), sets[i - 1]->brush());
      }
    }
    // Bar values carry no labels, while each slice shows its label.
    EXPECT_FALSE(bars->isLabelsVisible());

    auto* pie = seriesOf<QPieSeries>(panel);
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), qsizetype(c.sectors.size()));
    for (qsizetype i = 0; i < pie->count(); ++i) {
      EXPECT_EQ(pie->slices()[i]->value(), c.sectors[size_t(i)]);
      EXPECT_TRUE(pie->slices()[i]->isLabelVisible());
    }
    // The sectors are drawn and printed without a fault.
    button(panel, "Sectores2")->click();
    // The sectors must give a picture even in the empty case.
    EXPECT_FALSE(panel.picture(true).isNull());
  }
}

TEST_F(ChartPanelTest, ManyBarsShareTheColoursInTurn) {
  data.clear();
  // Values 1 to 14, each under its own label.
  for (int i = 0; i < 14; ++i) data.push_back({QString::number(i), 0, double(i + 1)});
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  auto* bars = seriesOf<QStackedBarSeries>(panel);
  ASSERT_NE(bars, nullptr);
  // With 14 points and 12 sets, bar i goes to set i mod 12 at category i: set 0 holds 1 at
  // category 0 and 13 at category 12, summing to 14, and bar 13 lands in set 1 with 14.
  ASSERT_EQ(bars->count(), 12);
  // Bars 0 and 12 share the first colour; each stands at its category.
  const QBarSet* first = bars->barSets()[0];
  EXPECT_EQ(first->count(), 13);
  EXPECT_EQ(first->at(0), 1);
  EXPECT_EQ(first->at(12), 13);
  EXPECT_DOUBLE_EQ(first->sum(), 14);
  EXPECT_EQ(bars->barSets()[1]->at(13), 14);
  // A colour names no bar: the legend leaves the sets out.
  for (QLegendMarker* marker : panel.chartView()->chart()->legend()->markers(bars)) EXPECT_FALSE(marker->isVisible());
}

TEST_F(ChartPanelTest, ReloadReplacesTheSeries) {
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  data = {{"x", 0, 1}};
  button(panel, "Actualiza2")->click();
  // Actualiza2 calls the source again, the second load, and the single new point replaces both
  // series.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(seriesOf<QStackedBarSeries>(panel)->count(), 1);
  EXPECT_EQ(seriesOf<QPieSeries>(panel)->count(), 1);
  // Without a source the chart is empty.
  ChartPanel bare(kBars, services, printer);
  // A panel with no source reloads to no points.
  bare.reload();
  EXPECT_TRUE(bare.points().empty());
}

TEST_F(ChartPanelTest, ScatterPointsKeepTheirOrder) {
  // The infinite x drops the third point; the others keep their given order, not sorted by x.
  data = {{"", 3, 1}, {"", 1, 5}, {"", kInf, 2}, {"", 2, 2}};
  ChartPanel panel(kPairs, services, printer);
  feed(panel);
  panel.reload();
  auto* dots = seriesOf<QScatterSeries>(panel);
  QLineSeries* line = nullptr;
  for (QAbstractSeries* series : panel.chartView()->chart()->series())
    if (series->type() == QAbstractSeries::SeriesTypeLine) line = static_cast<QLineSeries*>(series);
  ASSERT_TRUE(dots && line);
  const QList<QPointF> expected{{3, 1}, {1, 5}, {2, 2}};
  EXPECT_EQ(dots->points(), expected);
  EXPECT_EQ(line->points(), expected);
  // Dots are drawn as squares and the line labels its points.
  EXPECT_EQ(dots->markerShape(), QScatterSeries::MarkerShapeRectangle);
  EXPECT_TRUE(line->pointLabelsVisible());
  // Every point its own colour.
  EXPECT_NE(dots->pointConfiguration(0).value(QXYSeries::PointConfiguration::Color),
            dots->pointConfiguration(1).value(QXYSeries::PointConfiguration::Color));
  // puntos4 starts checked, so the dots show and the line is hidden.
  EXPECT_TRUE(dots->isVisible());
  EXPECT_FALSE(line->isVisible());
}

TEST_F(ChartPanelTest, ChartOnlyAndGridExportReachThePage) {
  ChartPanel panel(kBars, services, printer);
  std::vector<bool> chartOnly;
  int gridExports = 0;
  // Hooks a page would set; onChartOnly receives the new checked state on each click.
  panel.onChartOnly = [&](bool only) { chartOnly.push_back(only); };
  panel.onExportGrid = [&] { ++gridExports; };
  QToolButton* only = button(panel, "solografica");
  EXPECT_FALSE(only->isChecked());
  only->click();
  only->click();
  // Two clicks check and then uncheck solografica, so the hook gets true and then false.
  EXPECT_EQ(chartOnly, (std::vector<bool>{true, false}));
  button(panel, "Excel1")->click();
  EXPECT_EQ(gridExports, 1);
  // Without the page's hooks the buttons do nothing.
  ChartPanel bare(kBars, services, printer);
  // Without hooks these clicks only have to return.
  button(bare, "solografica")->click();
  button(bare, "Excel1")->click();
}

TEST_F(ChartPanelTest, PrintHandsTheChartOnWhiteToThePrinter) {
  ChartPanel panel(kBars, services, printer);
  feed(panel);
  panel.reload();
  // The print button renders the chart and hands the image to the print service, here recorded.
  button(panel, "imprimeg1")->click();
  ASSERT_EQ(printer.images.size(), 1u);
  const QImage& image = printer.images.front();
  EXPECT_GE(image.width(), 400);
  EXPECT_GE(image.height(), 300);
  // Opposite corners are white background; the sampled count over 500 shows the chart itself was
  // drawn.
  EXPECT_TRUE(whiteAt(image, 0, 0));
  EXPECT_TRUE(whiteAt(image, image.width() - 1, image.height() - 1));
  // The bars, axes and texts are on it.
  EXPECT_GT(nonWhite(image), 500);
  // The chart goes on changing after it was drawn for the printer.
  data.pop_back();
  // After printing, the chart still reloads and its toggles work: two points remain, so two
  // sectors.
  panel.reload();
  button(panel, "B3d1")->click();
  button(panel, "Sectores2")->click();
  EXPECT_EQ(seriesOf<QPieSeries>(panel)->count(), 2);
}

TEST_F(ChartPanelTest, PictureHasTheViewSizeOnceShown) {
  ChartPanel panel(kBars, services, printer);
  panel.resize(700, 500);
  panel.show();
  // Once shown, the picture takes the size of the view.
  const QImage image = panel.picture(true);
  EXPECT_EQ(image.size(), panel.chartView()->size());
  // The view keeps its chart at its own size afterwards.
  EXPECT_EQ(panel.chartView()->chart()->size().toSize(), panel.chartView()->size());
}

// Each case queues one answer for the save dialog and expects exactly one question and at most one
// notice.
TEST_F(ChartPanelTest, ImageExportWritesPicturesOnly) {
  struct Case {
    const char* name;      // the file chosen in the folder; nullptr cancels
    const char* message;   // the notice, "" for none; a path is appended to "Exportado…"
    bool written;
  };
  const Case cases[] = {
      {"Gráfica1.png", "Exportado a archivo: ", true},
      {"chart.PNG", "Exportado a archivo: ", true},
      {"chart.bmp", "Exportado a archivo: ", true},
      {"chart.xlsx", "Formato incompatible. Escoja exportar listado", false},
      {"chart.txt", "Formato incompatible. Escoja exportar listado", false},
      {"missing/chart.png", "Error de exportación", false},
      {nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "cancelled");
    // A fresh folder per case, so the file count at the end belongs to that case alone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Fresh fake services per case, so questions and messages start empty.
    numira::testing::FakeServices fake;
    ChartPanel panel(kBars, fake, printer);
    feed(panel);
    panel.reload();
    // Empty for the cancelled case; the path only enters the expectations when a file is written.
    const std::string path = c.name ? (folder.path() + u'/' + QString::fromUtf8(c.name)).toStdString() : "";
    // The dialog's answer is the chosen path, or no value to cancel.
    if (c.name != nullptr)
      fake.saveAnswers.push_back(path);
    else
      fake.saveAnswers.push_back(std::nullopt);

    button(panel, "expo1")->click();

    ASSERT_EQ(fake.saveQuestions.size(), 1u);
    // Title, an empty field, the default name Gráfica1, then each filter's caption and pattern,
    // all joined with '|'.
    EXPECT_EQ(fake.saveQuestions[0],
              "Exportar imágen||Gráfica1|Imágen PNG (png)|*.png|Imágen BMP (bmp)|*.bmp|Hoja de cálculo Excel "
              "(xlsx)|*.xlsx|Documento de Word (rtf)|*.rtf|Texto con tabuladores (txt)|*.txt");
    // An empty expected message means no notice at all.
    if (*c.message == '\0') {
      EXPECT_TRUE(fake.messages.empty());
    } else {
      // Only a successful export appends the written path to its notice.
      const std::string expected = std::string(c.message) + (c.written ? path : "");
      EXPECT_EQ(fake.messages, std::vector<std::string>{expected});
    }
    // The written file loads back as an image at least 400 wide on white, for PNG and BMP alike
    // and whatever the case of the extension, as chart.PNG shows.
    if (c.written) {
      const QImage image(QString::fromStdString(path));
      ASSERT_FALSE(image.isNull());
      EXPECT_GE(image.width(), 400);
      EXPECT_TRUE(whiteAt(image, 0, 0));
      EXPECT_GT(nonWhite(image), 500);
    }
    // Nothing else is left in the folder: no other file, no temporary one.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), c.written ? 1 : 0) << left.join(", ").toStdString();
  }
}

}  // namespace
