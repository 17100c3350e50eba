#pragma once

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QRectF>
#include <QWidget>

namespace numira::widgets {

// Where an elliptic sector lies, in the terms of QPainterPath::arcTo: the
// ellipse's rectangle, the start and the counter-clockwise span in degrees
// of the ellipse's own (parametric) angle, or the whole ellipse.
struct PieShape {
  QRectF ellipse;
  double startDegrees = 0;
  double spanDegrees = 0;
  bool whole = false;
};

// The sector of the ellipse that fills (0, 0, width, height), from the ray
// of `startAngle` to the ray of `endAngle`, counter-clockwise, angles in
// whole degrees from the positive x axis with y upwards. Each ray goes from
// the centre (width / 2, height / 2, whole-number halves) through the point
// 100 pixels along it, rounded to a whole pixel, so only the directions
// count (-90 and 270 are one ray). Rays of the same direction give the whole
// ellipse. `inset` shrinks the ellipse so a pen of that width stays inside.
PieShape pieShape(int width, int height, int startAngle, int endAngle, double inset = 0.5);

// The two angles of a pie. `changed` fires when either is set to a value
// other than the one it has.
class TAngles : public QObject {
  Q_OBJECT

public:
  explicit TAngles(QObject* parent = nullptr) : QObject(parent) {}

  int StartAngle() const { return start_; }
  int EndAngle() const { return end_; }
  void setStartAngle(int angle);
  void setEndAngle(int angle);
  // Copies both angles (one notification at most).
  void assign(const TAngles& other);

signals:
  void changed();

private:
  int start_ = 180;
  int end_ = 90;
};

// Paints an elliptic sector with its pen (outline) and brush (fill). A new
// pie is 100 × 100 pixels, starts at 180 and ends at 90 degrees. It
// repaints when an angle, the pen or the brush changes, and only then.
class TPie : public QWidget {
  Q_OBJECT

public:
  explicit TPie(QWidget* parent = nullptr);

  TAngles* Angles() { return &angles_; }
  const TAngles* Angles() const { return &angles_; }
  void setAngles(const TAngles& angles) { angles_.assign(angles); }

  QPen Pen() const { return pen_; }
  void setPen(const QPen& pen);
  QBrush Brush() const { return brush_; }
  void setBrush(const QBrush& brush);

  QSize sizeHint() const override { return {100, 100}; }

signals:
  void clicked();
  void doubleClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  TAngles angles_;
  QPen pen_{Qt::black};
  QBrush brush_{Qt::white};
};

}  // namespace numira::widgets
