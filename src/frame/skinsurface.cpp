/*
 * Paints a layered background. Each setter stores its layer and schedules a repaint. paintEvent
 * draws, bottom to top, the gradient or colour, the picture, the tint, the shade and the shadow,
 * all clipped around the hole.
 */
#include "skinsurface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

namespace numira::frame {

SkinSurface::SkinSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground, false); }

void SkinSurface::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void SkinSurface::setGradient(const QColor& left, const QColor& right) {
  gradientLeft_ = left;
  gradientRight_ = right;
  update();
}

void SkinSurface::setPicture(const QPixmap& picture, bool stretched) {
  picture_ = picture;
  stretched_ = stretched;
  update();
}

void SkinSurface::setTint(const QPixmap& picture, qreal opacity) {
  tint_ = picture;
  tintOpacity_ = opacity;
  update();
}

void SkinSurface::setShade(const QColor& top, const QColor& bottom) {
  shadeTop_ = top;
  shadeBottom_ = bottom;
  update();
}

void SkinSurface::setShadow(QWidget* target, const QPixmap& shadow) {
  shadowTarget_ = target;
  shadow_ = shadow;
  update();
}

void SkinSurface::setHole(QWidget* child, bool on) {
  hole_ = child;
  holeOn_ = on;
  update();
}

void SkinSurface::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The hole is cut only while it is on and its child is alive and visible; the clip applies to
  // every layer.
  if (holeOn_ && hole_ != nullptr && hole_->isVisible()) {
    QRect area(hole_->mapTo(this, QPoint(0, 0)), hole_->size());
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(area)));
  }
  // The gradient, when both its colours are valid, replaces the plain colour.
  if (gradientLeft_.isValid() && gradientRight_.isValid()) {
    QLinearGradient across(0, 0, width(), 0);
    across.setColorAt(0, gradientLeft_);
    across.setColorAt(1, gradientRight_);
    painter.fillRect(rect(), across);
  } else if (colour_.isValid() && colour_.alpha() > 0) {
    painter.fillRect(rect(), colour_);
  }
  if (!picture_.isNull()) {
    if (stretched_) {
      painter.drawPixmap(rect(), picture_);
    } else {
      painter.drawTiledPixmap(rect(), picture_);
    }
  }
  if (!tint_.isNull() && tintOpacity_ > 0) {
    painter.setOpacity(tintOpacity_);
    painter.drawTiledPixmap(rect(), tint_);
    // Opacity goes back to 1 so the shade and the shadow are drawn in full.
    painter.setOpacity(1.0);
  }
  if (shadeTop_.isValid() && shadeBottom_.isValid()) {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, shadeTop_);
    gradient.setColorAt(1, shadeBottom_);
    painter.fillRect(rect(), gradient);
  }
  if (shadowTarget_ != nullptr && shadowTarget_->isVisible() && !shadow_.isNull()) {
    // The target's geometry is already in this surface's coordinates. The box grows more to the
    // right and down: a 100x50 target at (10, 20) gives a 110x60 box at (6, 18).
    const QRect target = shadowTarget_->geometry().adjusted(-4, -2, 6, 8);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawPixmap(target, shadow_);
  }
}

}  // namespace numira::frame
