#include "stats/pages/chartpanel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QRubberBand>
#include <QBuffer>

#include "base/savefile.h"
#include <QScatterSeries>
#include <QSet>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "base/services.h"
#include "modframe/printview.h"
#include "widgets/guard.h"
#include "widgets/updown.h"

namespace numira::stats {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The colours of the bars, sectors and points, one for each point in turn.
const QColor kColours[] = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
    QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f),
    QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf), QColor(0xff, 0xd7, 0x00), QColor(0x00, 0x80, 0x80),
};
constexpr qsizetype kColourCount = qsizetype(std::size(kColours));

QColor colourOf(qsizetype index) { return kColours[index % kColourCount]; }

// A bar in relief: lit on its left side, in shadow on its right, with a
// dark outline; the flat look is the plain colour.
QBrush barBrush(const QColor& colour, bool depth) {
  if (!depth) return QBrush(colour);
  QLinearGradient gradient(0, 0, 1, 0);
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  gradient.setColorAt(0, colour.lighter(140));
  gradient.setColorAt(0.45, colour);
  gradient.setColorAt(1, colour.darker(180));
  return QBrush(gradient);
}

QString number(double value) { return QString::number(value, 'g', 10); }

// The axis range that holds `low`..`high` with a little room around and
// round numbers at its ends, or 0..1 when there is nothing to hold. Bars
// stand on zero: for them an end at zero gets no room.
void setRange(QValueAxis* axis, double low, double high, bool bars) {
  if (!(low <= high)) {
    axis->setRange(0, 1);
    return;
  }
  const double room = high > low ? (high - low) * 0.05 : std::max(std::abs(high) * 0.1, 1.0);
  axis->setRange(bars && low == 0 && high > 0 ? 0 : low - room, bars && high == 0 && low < 0 ? 0 : high + room);
  axis->applyNiceNumbers();
}

// The chart view with the mouse the hint describes: the right button
// drags a rectangle to zoom into, the left button drags the chart along.
class PanZoomView : public QChartView {
public:
  PanZoomView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

protected:
  void mousePressEvent(QMouseEvent* event) override {
    widgets::guarded("chart mouse press", [&] {
      const QPoint at = event->position().toPoint();
      if (event->button() == Qt::RightButton) {
        if (band_ == nullptr) band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
        origin_ = at;
        band_->setGeometry(QRect(origin_, QSize()));
        band_->show();
      } else if (event->button() == Qt::LeftButton) {
        panning_ = true;
        last_ = at;
        viewport()->setCursor(Qt::ClosedHandCursor);
      }
    });
    event->accept();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    widgets::guarded("chart mouse move", [&] {
      const QPoint at = event->position().toPoint();
      if (band_ != nullptr && band_->isVisible()) {
        band_->setGeometry(QRect(origin_, at).normalized());
      } else if (panning_) {
        const QPoint step = at - last_;
        last_ = at;
        chart()->scroll(-step.x(), step.y());
      }
    });
    event->accept();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    widgets::guarded("chart mouse release", [&] {
      if (event->button() == Qt::RightButton && band_ != nullptr && band_->isVisible()) {
        const QRect area = band_->geometry();
        band_->hide();
        // A click without a drag zooms nothing.
        if (area.width() > 3 && area.height() > 3)
          chart()->zoomIn(chart()->mapFromScene(mapToScene(area)).boundingRect());
      } else if (event->button() == Qt::LeftButton) {
        panning_ = false;
        viewport()->unsetCursor();
      }
    });
    event->accept();
  }

private:
  QRubberBand* band_ = nullptr;
  QPoint origin_;
  QPoint last_;
  bool panning_ = false;
};

}  // namespace

ChartPanel::ChartPanel(const ChartDef& def, base::Services& services, modframe::PrintService& printer,
                       QWidget* parent)
    : QWidget(parent), def_(def), services_(services), printer_(printer) {
  // Two rows of keys: what the chart shows, then what is done with it, so
  // that a narrow chart never cuts their captions.
  strip_ = new QWidget(this);
  auto* rows = new QVBoxLayout(strip_);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  auto* firstRow = new QHBoxLayout;
  firstRow->setSpacing(2);
  auto* stripLayout = new QHBoxLayout;
  stripLayout->setSpacing(2);
  rows->addLayout(firstRow);
  rows->addLayout(stripLayout);
  row_ = firstRow;

  const bool scatter = def_.kind == ChartKind::Scatter;
  QToolButton* first = addButton(def_.firstSeries, text(scatter ? "Puntos" : "Barras"),
                                 text(scatter ? "Gráfico de puntos" : "Gráfico de barras"), true, true);
  QToolButton* second = addButton(def_.secondSeries, text(scatter ? "Líneas" : "Sectores"),
                                  text(scatter ? "Gráfico de líneas" : "Gráfico de sectores"), true, false);
  auto* pair = new QButtonGroup(this);
  pair->setExclusive(true);
  if (first != nullptr) pair->addButton(first);
  if (second != nullptr) {
    pair->addButton(second);
    connect(second, &QToolButton::toggled, this, [this](bool down) {
      widgets::guarded(def_.secondSeries, [&] {
        showSecond(down);
        if (down && def_.secondReloads) reload();
      });
    });
  }

  struct Toggle {
    const char* name;
    const char* caption;
    const char* hint;
    void (ChartPanel::*apply)(bool);
  };
  const Toggle toggles[] = {
      {def_.titleButton, "Título", "Ver/ocultar título", &ChartPanel::showTitle},
      {def_.legendButton, "Leyenda", "Ver/ocultar leyenda en gráfica", &ChartPanel::showLegend},
      {def_.view3dButton, "3D", "Ver/ocultar 3D en gráfica", &ChartPanel::show3d},
      {def_.axesButton, "Ejes", "Ver/ocultar ejes", &ChartPanel::showAxes},
  };
  for (const Toggle& toggle : toggles) {
    QToolButton* button = addButton(toggle.name, text(toggle.caption), text(toggle.hint), true, true);
    if (button == nullptr) continue;
    const char* handler = toggle.name;
    const auto apply = toggle.apply;
    connect(button, &QToolButton::toggled, this,
            [this, handler, apply](bool down) { widgets::guarded(handler, [&] { (this->*apply)(down); }); });
  }

  firstRow->addStretch(1);
  row_ = stripLayout;
  if (QToolButton* refresh = addButton(def_.refreshButton, text("Actualizar"), text("Actualizar gráfica"), false, false))
    connect(refresh, &QToolButton::clicked, this, [this] { widgets::guarded(def_.refreshButton, [&] { reload(); }); });

  if (QToolButton* only = addButton(def_.chartOnlyButton, text("Sólo gráfica"), text("Ver gráfica completa"), true,
                                    false)) {
    connect(only, &QToolButton::toggled, this, [this](bool down) {
      widgets::guarded(def_.chartOnlyButton, [&] {
        if (onChartOnly) onChartOnly(down);
      });
    });
  }

  if (def_.zoom != nullptr) {
    zoomUpDown_ = new widgets::UpDown(strip_);
    zoomUpDown_->setObjectName(QString::fromLatin1(def_.zoom));
    zoomUpDown_->setToolTip(text("x zoom"));
    zoomUpDown_->setRange(0, 200);
    zoomUpDown_->setIncrement(2);
    zoomUpDown_->setPosition(100);
    stripLayout->addWidget(zoomUpDown_);
    // Only the arrows zoom: putting the position back to 100 does not.
    connect(zoomUpDown_, &widgets::UpDown::clicked, this,
            [this] { widgets::guarded("zoomClick", [&] { zoomClick(zoomUpDown_->position()); }); });
  }

  if (QToolButton* print = addButton(def_.printButton, text("Imprime gráfica"), text("Imprime gráfica"), false, false))
    connect(print, &QToolButton::clicked, this, [this] { widgets::guarded("imprimegClick", [&] { imprimegClick(); }); });
  if (QToolButton* expo = addButton(def_.exportImageButton, text("Exportar imágen"), text("Exportar imágen"), false,
                                    false))
    connect(expo, &QToolButton::clicked, this, [this] {
      widgets::guarded("expoClick", [&] { expoClick(); }, [&] { services_.message(lookup(texts_, QStringLiteral("experror"), QStringLiteral("Error de exportación")).toStdString()); });
    });
  if (QToolButton* grid = addButton(def_.exportGridButton, text("Exportar listado"), text("Exportar listado"), false,
                                    false)) {
    connect(grid, &QToolButton::clicked, this, [this] {
      widgets::guarded(def_.exportGridButton, [&] {
        if (onExportGrid) onExportGrid();
      });
    });
  }
  stripLayout->addStretch(1);

  buildChart();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(strip_);
  layout->addWidget(view_, 1);
  // The panel never gets narrower than its keys, so no caption is cut.
  setMinimumWidth(strip_->sizeHint().width());
}

QToolButton* ChartPanel::addButton(const char* name, const QString& caption, const QString& hint, bool checkable,
                                   bool down) {
  if (name == nullptr) return nullptr;
  auto* button = new QToolButton(strip_);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  button->setChecked(down);
  row_->addWidget(button);
  return button;
}

void ChartPanel::buildChart() {
  chart_ = new QChart();
  title_text_ = text(def_.title);
  axisTitle_ = text(def_.axisTitle);
  chart_->setTitle(title_text_);
  chart_->setAnimationOptions(QChart::SeriesAnimations);
  chart_->legend()->setAlignment(Qt::AlignRight);

  auto* axisY = new QValueAxis(chart_);
  axisY->setTitleText(text(def_.axisTitle));
  axisY_ = axisY;
  chart_->addAxis(axisY_, Qt::AlignLeft);

  if (def_.kind == ChartKind::Scatter) {
    axisX_ = new QValueAxis(chart_);
    dots_ = new QScatterSeries(chart_);
    dots_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    dots_->setMarkerSize(10);
    dots_->setName(text(def_.axisTitle));
    line_ = new QLineSeries(chart_);
    line_->setName(text(def_.axisTitle));
    line_->setPointsVisible(true);
    line_->setPointLabelsVisible(true);
    line_->setPointLabelsFormat(QStringLiteral("@yPoint"));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    for (QXYSeries* series : {static_cast<QXYSeries*>(dots_), static_cast<QXYSeries*>(line_)}) {
      chart_->addSeries(series);
      series->attachAxis(axisX_);
      series->attachAxis(axisY_);
    }
  } else {
    axisX_ = new QBarCategoryAxis(chart_);
    bars_ = new QStackedBarSeries(chart_);
    bars_->setLabelsVisible(false);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addSeries(bars_);
    bars_->attachAxis(axisX_);
    bars_->attachAxis(axisY_);
    fillPie();
  }

  view_ = new PanZoomView(chart_, this);
  view_->setObjectName(QString::fromLatin1(def_.chart));
  view_->setToolTip(text(def_.hint));
  view_->setRenderHint(QPainter::Antialiasing);
  applyLook();
}

void ChartPanel::setSource(std::function<std::vector<ChartPoint>()> source) { source_ = std::move(source); }

void ChartPanel::reload() {
  std::vector<ChartPoint> points = source_ ? source_() : std::vector<ChartPoint>{};
  // A value that is not a number has no place on an axis.
  std::erase_if(points, [](const ChartPoint& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  points_ = std::move(points);
  if (def_.kind == ChartKind::Scatter)
    fillScatter();
  else
    fillFrequencies();
  applyLook();
  view_->viewport()->update();
}

void ChartPanel::fillFrequencies() {
  bars_->clear();
  auto* categories = static_cast<QBarCategoryAxis*>(axisX_);
  categories->clear();

  // Bars of one colour make one bar set, which holds their values at their
  // categories and zero elsewhere: stacked, each bar stands at its own
  // category in its colour. Up to one set per colour, each point has a set
  // of its own and the legend names it.
  const qsizetype count = qsizetype(points_.size());
  const bool named = count <= kColourCount;
  QList<QBarSet*> sets;
  for (qsizetype k = 0; k < std::min(count, kColourCount); ++k) {
    sets << new QBarSet(named ? points_[size_t(k)].label : QString());
    sets.back()->setColor(colourOf(k));
  }
  QStringList names;
  QSet<QString> taken;
  double low = 0;
  double high = 0;
  for (qsizetype i = 0; i < count; ++i) {
    const ChartPoint& point = points_[size_t(i)];
    // The category axis holds each name once; a repeated label gets an
    // invisible mark so that its bar keeps a category of its own.
    QString name = point.label;
    while (taken.contains(name)) name += QChar(0x200B);
    taken.insert(name);
    names << name;

    QBarSet* set = sets[i % kColourCount];
    while (set->count() < i) set->append(0);
    set->append(point.y);
    low = std::min(low, point.y);
    high = std::max(high, point.y);
  }
  bars_->append(sets);
  categories->append(names);
  setRange(axisY_, low, points_.empty() ? low - 1 : high, true);
  fillPie();
}

void ChartPanel::fillPie() {
  // The sectors go in a new series: the pie's animation knows only the
  // sectors it saw arrive, so a series whose animation was replaced (see
  // picture()) must not lose its sectors one by one.
  if (pie_ != nullptr) {
    chart_->removeSeries(pie_);
    delete pie_;
  }
  pie_ = new QPieSeries(chart_);
  pie_->setPieSize(0.7);
  for (size_t i = 0; i < points_.size(); ++i) {
    const ChartPoint& point = points_[i];
    // A sector needs a positive share of the whole.
    if (!(point.y > 0)) continue;
    QPieSlice* slice = pie_->append(number(point.y), point.y);
    slice->setColor(colourOf(qsizetype(i)));
    slice->setLabelVisible(true);
    slice->setProperty("name", point.label);
  }
  chart_->addSeries(pie_);
  // The sectors show their values; the legend names them.
  for (QLegendMarker* marker : chart_->legend()->markers(pie_)) {
    if (auto* sliceMarker = qobject_cast<QPieLegendMarker*>(marker))
      marker->setLabel(sliceMarker->slice()->property("name").toString());
  }
}

void ChartPanel::fillScatter() {
  dots_->clear();
  dots_->clearPointsConfiguration();
  line_->clear();
  double lowX = 0, highX = -1, lowY = 0, highY = -1;
  for (size_t i = 0; i < points_.size(); ++i) {
    const ChartPoint& point = points_[i];
    dots_->append(point.x, point.y);
    dots_->setPointConfiguration(int(i), QXYSeries::PointConfiguration::Color, colourOf(qsizetype(i)));
    line_->append(point.x, point.y);
    if (i == 0) {
      lowX = highX = point.x;
      lowY = highY = point.y;
    }
    lowX = std::min(lowX, point.x);
    highX = std::max(highX, point.x);
    lowY = std::min(lowY, point.y);
    highY = std::max(highY, point.y);
  }
  setRange(static_cast<QValueAxis*>(axisX_), lowX, highX, false);
  setRange(axisY_, lowY, highY, false);
}

void ChartPanel::showSecond(bool second) {
  second_ = second;
  applyLook();
}
void ChartPanel::showTitle(bool shown) {
  title_ = shown;
  applyLook();
}
void ChartPanel::showLegend(bool shown) {
  legend_ = shown;
  applyLook();
}
void ChartPanel::showAxes(bool shown) {
  axes_ = shown;
  applyLook();
}
void ChartPanel::show3d(bool shown) {
  depth_ = shown;
  applyLook();
}

void ChartPanel::applyLook() {
  chart_->setTitle(title_ ? title_text_ : QString());
  chart_->legend()->setVisible(legend_);
  chart_->setDropShadowEnabled(depth_);

  QAbstractSeries* first = def_.kind == ChartKind::Scatter ? static_cast<QAbstractSeries*>(dots_) : bars_;
  QAbstractSeries* second = def_.kind == ChartKind::Scatter ? static_cast<QAbstractSeries*>(line_) : pie_;
  first->setVisible(!second_);
  second->setVisible(second_);
  // A hidden series leaves the legend too, and so do bar sets that stand
  // for a colour rather than for one point.
  const bool barsNamed = def_.kind == ChartKind::Scatter || qsizetype(points_.size()) <= kColourCount;
  for (QAbstractSeries* series : {first, second}) {
    const bool listed = series->isVisible() && (series != bars_ || barsNamed);
    for (QLegendMarker* marker : chart_->legend()->markers(series)) marker->setVisible(listed);
  }
  // Sectors stand on no axes.
  const bool axes = axes_ && !(def_.kind == ChartKind::Frequencies && second_);
  axisX_->setVisible(axes);
  axisY_->setVisible(axes);

  if (def_.kind == ChartKind::Frequencies) {
    const QList<QBarSet*> sets = bars_->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i) {
      const QColor colour = colourOf(i);
      sets[i]->setBrush(barBrush(colour, depth_));
      sets[i]->setBorderColor(depth_ ? colour.darker(200) : colour.darker(130));
    }
    // Sectors in relief stand a little apart, with a dark rim.
    for (QPieSlice* slice : pie_->slices()) {
      slice->setExploded(depth_);
      slice->setExplodeDistanceFactor(0.04);
      slice->setBorderColor(depth_ ? slice->color().darker(170) : QColor(Qt::white));
      slice->setBorderWidth(depth_ ? 2 : 1);
    }
  } else {
    QPen pen = line_->pen();
    pen.setWidth(depth_ ? 3 : 2);
    line_->setPen(pen);
    dots_->setBorderColor(depth_ ? QColor(Qt::black) : QColor(Qt::darkGray));
  }
}

bool ChartPanel::secondSeriesShown() const {
  return def_.kind == ChartKind::Scatter ? line_->isVisible() : pie_->isVisible();
}
bool ChartPanel::titleShown() const { return !chart_->title().isEmpty(); }
bool ChartPanel::legendShown() const { return chart_->legend()->isVisible(); }
bool ChartPanel::view3d() const { return chart_->isDropShadowEnabled(); }
bool ChartPanel::axesShown() const { return axisY_->isVisible(); }

void ChartPanel::zoomClick(int position) {
  const double factor = position / 100.0;
  if (factor > 0 && factor != 1.0) {
    chart_->zoom(factor);
    zoom_ *= factor;
  }
  if (zoomUpDown_ != nullptr) zoomUpDown_->setPosition(100);
}

QImage ChartPanel::picture(bool whiteBackground) const {
  // A view never shown has no size of its own yet.
  QSize size = view_->size();
  if (!view_->isVisible()) size = size.expandedTo(QSize(400, 300));

  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(whiteBackground ? QColor(Qt::white) : view_->palette().color(QPalette::Window));

  const QBrush background = chart_->backgroundBrush();
  if (whiteBackground) chart_->setBackgroundBrush(Qt::white);
  const QSizeF chartSize = chart_->size();
  // A chart of another size is laid out at the picture's size at once,
  // without animation (which would still show the old layout), and given
  // back its size afterwards.
  const bool relayout = chartSize.toSize() != size;
  const QChart::AnimationOptions animations = chart_->animationOptions();
  if (relayout) {
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->resize(size);
    if (chart_->layout() != nullptr) chart_->layout()->activate();
  }
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view_->scene()->render(&painter, QRectF(QPointF(0, 0), size), chart_->sceneBoundingRect());
  }
  chart_->setBackgroundBrush(background);
  if (relayout) {
    chart_->resize(chartSize);
    if (chart_->layout() != nullptr) chart_->layout()->activate();
    chart_->setAnimationOptions(animations);
    // The pie's new animation does not know the sectors it holds: they are
    // put in a new series so that later changes animate safely. The chart
    // shows the same as before, so the picture stays a reading.
    if (def_.kind == ChartKind::Frequencies) {
      auto* self = const_cast<ChartPanel*>(this);
      self->fillPie();
      self->applyLook();
    }
  }
  return image;
}

void ChartPanel::setTitles(const QString& title, const QString& axisTitle) {
  title_text_ = title;
  axisTitle_ = axisTitle;
  if (titleShown()) chart_->setTitle(title_text_);
  axisY_->setTitleText(axisTitle_);
  if (dots_ != nullptr) dots_->setName(axisTitle_);
  if (line_ != nullptr) line_->setName(axisTitle_);
}

void ChartPanel::imprimegClick() { printer_.printImage(window(), picture(true)); }

void ChartPanel::expoClick() {
  const std::optional<std::string> chosen = services_.askSaveFile(
      lookup(texts_, QStringLiteral("exportarimagen"), QStringLiteral("Exportar imágen")).toStdString(), "", "Gráfica1",
      "Imágen PNG (png)|*.png|Imágen BMP (bmp)|*.bmp|Hoja de cálculo Excel (xlsx)|*.xlsx|"
      "Documento de Word (rtf)|*.rtf|Texto con tabuladores (txt)|*.txt");
  if (!chosen) return;
  const QString path = QString::fromStdString(*chosen);
  const char* format = nullptr;
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
    format = "PNG";
  else if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
    format = "BMP";
  if (format == nullptr) {
    // The other kinds are lists: the grid exports them.
    services_.message(lookup(texts_, QStringLiteral("imgincompatible"),
                             QStringLiteral("Formato incompatible. Escoja exportar listado"))
                          .toStdString());
    return;
  }
  const QImage image = picture(true);
  // Encoded first, then written whole: a failed save leaves nothing behind.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const bool saved = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format) &&
                     base::writeFileAtomically(path, bytes);
  if (saved)
    services_.message(
        lookup(texts_, QStringLiteral("exportado"), QStringLiteral("Exportado a archivo: %1")).arg(path).toStdString());
  else
    services_.message(lookup(texts_, QStringLiteral("experror"), QStringLiteral("Error de exportación")).toStdString());
}

}  // namespace numira::stats
