#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "stats/recordkeys.h"

class QAbstractAxis;
class QChart;
class QBoxLayout;
class QChartView;
class QLineSeries;
class QPieSeries;
class QScatterSeries;
class QStackedBarSeries;
class QToolButton;
class QValueAxis;

namespace numira::base {
class Services;
}
namespace numira::modframe {
class PrintService;
}
namespace numira::widgets {
class UpDown;
}

namespace numira::stats {

// What a chart shows: bars and sectors of frequencies (charts 1 to 3), or
// points and a line of pairs (chart 4).
enum class ChartKind { Frequencies, Scatter };

// One point of a chart's data, read from its table: the label of a bar or
// sector (a name, a value, a class mark), and x and y. Frequency charts
// use `label` and `y`; the scatter chart uses `x` and `y`.
struct ChartPoint {
  QString label;
  double x = 0;
  double y = 0;
};

// The names and texts of one chart and its buttons, as the form gives them.
// A name of nullptr means the chart has no such control.
struct ChartDef {
  const char* chart;       // "DBChart1": the chart view
  ChartKind kind;
  const char* title;       // chart title, "Representación gráfica de valores"
  const char* axisTitle;   // left axis title, "Valor (x)"
  const char* hint;        // the chart view's hint
  const char* firstSeries;   // "SpeedButton2": "Barras" (or "Puntos"), down at start
  const char* secondSeries;  // "Sectores2": "Sectores" (or "Líneas")
  const char* titleButton;   // "botontitulo2"
  const char* legendButton;  // "Leyenda2"
  const char* view3dButton;  // "B3d1"
  const char* axesButton;    // "ejes1"
  const char* refreshButton;   // "Actualiza2"
  const char* chartOnlyButton; // "solografica", up at start
  const char* zoom;            // "zoom1": up-down 0–200 step 2 at 100; nullptr for chart 4
  const char* printButton;     // "imprimeg1"
  const char* exportImageButton;  // "expo1"
  const char* exportGridButton;   // "Excel1"
  bool secondReloads;          // chart 1: choosing the second series reloads and repaints
};

// A chart of estadistica with its row of buttons: the chart view (Qt
// Charts) fills the panel under a strip of tool buttons named as `def`
// names them. Both series are built from the points the source gives; the
// first is shown at start. The title, legend, 3D look and axes toggles
// start down. Every handler runs guarded; dialogs and notices go through
// the services, printing through the print service.
class ChartPanel : public QWidget {
  Q_OBJECT

public:
  ChartPanel(const ChartDef& def, base::Services& services, modframe::PrintService& printer,
             QWidget* parent = nullptr);

  const ChartDef& def() const { return def_; }

  // The chart's texts in the window's language: its title and left axis
  // title, and the picture export's messages (keys "exportarimagen",
  // "imgincompatible", "exportado", "experror").
  void setTitles(const QString& title, const QString& axisTitle);
  void setTexts(TextLookup texts) { texts_ = std::move(texts); }

  // Where the points come from; called on every reload.
  void setSource(std::function<std::vector<ChartPoint>()> source);
  // Reloads the series from the source and repaints (the "Actualizar" key,
  // and after a row of the chart's table was posted).
  void reload();

  // The strip of chart buttons (a child of the panel, laid out above the
  // chart).
  QWidget* buttonStrip() const { return strip_; }
  QChartView* chartView() const { return view_; }

  // What the chart shows now, for tests and the page.
  bool secondSeriesShown() const;
  bool titleShown() const;
  bool legendShown() const;
  bool view3d() const;
  bool axesShown() const;
  // The chart's zoom: 1 at start, multiplied by each zoom step.
  double zoomFactor() const { return zoom_; }
  // The points the series hold now.
  const std::vector<ChartPoint>& points() const { return points_; }

  // The chart drawn at the view's size; on white when `whiteBackground`.
  QImage picture(bool whiteBackground) const;

  // The button "Sólo gráfica" changed: the page hides (true) or shows its
  // other panels so that the chart fills the tab.
  std::function<void(bool chartOnly)> onChartOnly;
  // The button "Exportar listado": the page exports its grid.
  std::function<void()> onExportGrid;

  // Handlers, named as the form's events.
  void zoomClick(int position);  // zooms by position percent, then the up-down shows 100 again
  void imprimegClick();          // print dialog, then the chart printed
  void expoClick();              // "Exportar imágen": the chart to a picture file

private:
  QToolButton* addButton(const char* name, const QString& caption, const QString& hint, bool checkable,
                         bool down);
  void buildChart();
  void fillFrequencies();
  void fillPie();
  void fillScatter();
  void showSecond(bool second);
  void showTitle(bool shown);
  void showLegend(bool shown);
  void showAxes(bool shown);
  void show3d(bool shown);
  // The series, the axes and the legend as the toggles ask; after each
  // change and each reload.
  void applyLook();

  const ChartDef& def_;
  QString title_text_;
  QString axisTitle_;
  TextLookup texts_;
  base::Services& services_;
  modframe::PrintService& printer_;
  std::function<std::vector<ChartPoint>()> source_;
  std::vector<ChartPoint> points_;
  QWidget* strip_ = nullptr;
  QBoxLayout* row_ = nullptr;  // the row of keys being filled
  QChartView* view_ = nullptr;
  double zoom_ = 1.0;
  QChart* chart_ = nullptr;
  QAbstractAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  QStackedBarSeries* bars_ = nullptr;
  QPieSeries* pie_ = nullptr;
  QScatterSeries* dots_ = nullptr;
  QLineSeries* line_ = nullptr;
  widgets::UpDown* zoomUpDown_ = nullptr;
  // What the toggles ask for; the chart is made to show it on every change
  // and reload, and the getters read the chart itself.
  bool second_ = false;
  bool title_ = true;
  bool legend_ = true;
  bool axes_ = true;
  bool depth_ = true;
};

}  // namespace numira::stats
