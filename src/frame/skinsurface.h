#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace numira::frame {

// A painted background of a window: a base colour (none when
// transparent), an optional picture laid over it and an optional
// translucent shade over both. Pictures are tiled unless stretched.
class SkinSurface : public QWidget {
  Q_OBJECT

public:
  explicit SkinSurface(QWidget* parent = nullptr);

  void setColour(const QColor& colour);
  QColor colour() const { return colour_; }
  // A base that runs from `left` to `right` across the surface instead of
  // the plain colour.
  void setGradient(const QColor& left, const QColor& right);
  void setPicture(const QPixmap& picture, bool stretched = false);
  bool hasPicture() const { return !picture_.isNull(); }
  // A second picture drawn over the first at the given opacity (0 to 1).
  void setTint(const QPixmap& picture, qreal opacity);
  void setShade(const QColor& top, const QColor& bottom);
  // A soft shadow picture, multiplied onto the surface around `target`
  // (a child of this surface), so it darkens any background alike.
  void setShadow(QWidget* target, const QPixmap& shadow);
  // A child whose area is left unpainted while `on` (see-through keypad).
  void setHole(QWidget* child, bool on);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor colour_;
  QColor gradientLeft_, gradientRight_;
  QPixmap picture_;
  bool stretched_ = false;
  QPixmap tint_;
  qreal tintOpacity_ = 0;
  QColor shadeTop_, shadeBottom_;
  QPointer<QWidget> shadowTarget_;
  QPixmap shadow_;
  QPointer<QWidget> hole_;
  bool holeOn_ = false;
};

}  // namespace numira::frame
