/*
 * Draws a round gauge: a disc in the palette's base colour with a one-pixel mid-colour outline,
 * then a sector in the fill colour that runs clockwise from twelve o'clock in proportion to value
 * over maximum, and, if enabled, the value written on a small central disc. The setters keep the
 * value within 0 … maximum and call update(), and paintEvent reads that state afresh on every
 * repaint.
 */
#include "piegauge.h"

#include <QPainter>

#include <algorithm>

namespace numira::widgets {

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); }

void PieGauge::setValue(int value) {
  // Clamping comes before the comparison, so an out-of-range value that lands on the value already
  // shown causes no repaint.
  value = std::clamp(value, 0, maximum_);
  if (value == value_) return;
  value_ = value;
  update();
}

void PieGauge::setMaximum(int maximum) {
  // A maximum of at least 1 keeps the division in paintEvent defined, and the value is lowered to
  // fit a smaller maximum.
  maximum_ = std::max(1, maximum);
  value_ = std::min(value_, maximum_);
  update();
}

void PieGauge::setFillColour(const QColor& colour) {
  fill_ = colour;
  update();
}

void PieGauge::setShowsValue(bool shows) {
  showsValue_ = shows;
  update();
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Two pixels less than the shorter side keep the outline inside the widget, and the disc is
  // centred; for example 56 × 40 gives side 38 at (9, 1).
  const int side = std::min(width(), height()) - 2;
  const QRectF disc((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(palette().color(QPalette::Base));
  p.drawEllipse(disc);
  if (value_ > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock.
    const int span = -static_cast<int>(360.0 * 16 * value_ / maximum_);
    // A full gauge is painted as the whole disc instead of as a 360-degree pie.
    if (value_ >= maximum_)
      p.drawEllipse(disc);
    else
      p.drawPie(disc, 90 * 16, span);
  }
  if (!showsValue_) return;
  // The value on a small disc so it reads over any fill.
  const double inner = side * 0.42;
  const QRectF middle(disc.center().x() - inner / 2, disc.center().y() - inner / 2, inner, inner);
  p.setPen(Qt::NoPen);
  p.setBrush(palette().color(QPalette::Base));
  p.drawEllipse(middle);
  QFont f = font();
  f.setPixelSize(std::max(8, static_cast<int>(inner * 0.55)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(middle, Qt::AlignCenter, QString::number(value_));
}

}  // namespace numira::widgets
