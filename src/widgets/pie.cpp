/*
 * Draws a pie slice or a whole ellipse in a widget, with the slice bounded by two integer ray
 * angles. pieShape turns those screen angles into the ellipse's parametric angles, so the edges
 * follow the rays even when the widget is not square. TAngles holds the two angles and signals
 * each real change, and TPie repaints on that signal. TPie also reports clicks and double clicks.
 */
#include "pie.h"

#include "widgets/guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <exception>
#include <numbers>

namespace numira::widgets {

namespace {

// The pixel offset of the point 100 pixels along a ray (screen y downwards).
QPoint rayPoint(int degrees) {
  // Offsets are rounded to whole pixels. For example, 90° gives (0, -100).
  const double radians = degrees * std::numbers::pi / 180.0;
  return {static_cast<int>(std::lround(100.0 * std::cos(radians))),
          static_cast<int>(std::lround(-100.0 * std::sin(radians)))};
}

// The parametric angle, in degrees in [0, 360), at which a ray of the given
// screen direction meets an ellipse with half-axes a and b.
double ellipseAngle(QPoint direction, double a, double b) {
  const double up = -direction.y();
  // Scaling by the half-axes turns a screen direction into the ellipse's parametric angle. For
  // example, a 45° ray (100, -100) with a = 100 and b = 50 gives atan2(2, 1), about 63.4°.
  double degrees = std::atan2(a * up, b * direction.x()) * 180.0 / std::numbers::pi;
  if (degrees < 0) degrees += 360.0;
  return degrees;
}

}  // namespace

PieShape pieShape(int width, int height, int startAngle, int endAngle, double inset) {
  PieShape shape;
  // The inset keeps the pen inside the widget. A widget smaller than twice the inset gets an empty
  // ellipse.
  shape.ellipse = QRectF(inset, inset, std::max(0.0, width - 2 * inset), std::max(0.0, height - 2 * inset));
  const QPoint p = rayPoint(startAngle);
  const QPoint q = rayPoint(endAngle);
  // The tiny floor keeps both atan2 arguments from being zero for a flat ellipse.
  const double a = std::max(shape.ellipse.width() / 2, 1e-9);
  const double b = std::max(shape.ellipse.height() / 2, 1e-9);
  shape.startDegrees = ellipseAngle(p, a, b);
  const double end = ellipseAngle(q, a, b);
  double span = end - shape.startDegrees;
  if (span < 0) span += 360.0;
  // Rays that round to the same point (for example 0° and 360°) or a zero span draw the whole
  // ellipse.
  shape.whole = p == q || span < 1e-9;
  shape.spanDegrees = shape.whole ? 360.0 : span;
  return shape;
}

void TAngles::setStartAngle(int angle) {
  if (angle == start_) return;
  start_ = angle;
  emit changed();
}

void TAngles::setEndAngle(int angle) {
  if (angle == end_) return;
  end_ = angle;
  emit changed();
}

void TAngles::assign(const TAngles& other) {
  if (other.start_ == start_ && other.end_ == end_) return;
  start_ = other.start_;
  end_ = other.end_;
  emit changed();
}

TPie::TPie(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  setProperty("tag", 0);
  // Each real change of either angle repaints the pie.
  connect(&angles_, &TAngles::changed, this, qOverload<>(&QWidget::update));
}

void TPie::setPen(const QPen& pen) {
  if (pen == pen_) return;
  pen_ = pen;
  update();
}

void TPie::setBrush(const QBrush& brush) {
  if (brush == brush_) return;
  brush_ = brush;
  update();
}

void TPie::paintEvent(QPaintEvent*) {
  guarded("TPie paint", [this] {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    // Half the pen width, at least 0.5, so the stroke stays inside the widget.
    const double inset = pen_.style() == Qt::NoPen ? 0.0 : std::max(1.0, pen_.widthF()) / 2.0;
    const PieShape shape = pieShape(width(), height(), angles_.StartAngle(), angles_.EndAngle(), inset);
    if (shape.whole) {
      painter.drawEllipse(shape.ellipse);
      return;
    }
    QPainterPath path;
    path.moveTo(shape.ellipse.center());
    path.arcTo(shape.ellipse, shape.startDegrees, shape.spanDegrees);
    path.closeSubpath();
    painter.drawPath(path);
  });
}

void TPie::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts only for the left button released inside the widget.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

void TPie::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace numira::widgets
