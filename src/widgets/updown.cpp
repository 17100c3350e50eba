/*
 * Builds a column of two auto-repeating arrow buttons that step an integer position held by the
 * widget itself. An arrow click goes to stepBy, which asks the optional changing hook, moves
 * through setPosition and then emits clicked. setPosition clamps to the range and signals only
 * real changes, and setRange reuses it to pull the current position into new bounds.
 */
#include "updown.h"

#include "widgets/guard.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <exception>

namespace numira::widgets {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setTag(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { stepBy(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

bool UpDown::event(QEvent* event) {
  if (event->type() == QEvent::ToolTipChange) {
    for (QToolButton* button : {up_, down_}) button->setToolTip(toolTip());
  }
  return QWidget::event(event);
}

int UpDown::tag() const { return property("tag").toInt(); }
void UpDown::setTag(int tag) { setProperty("tag", tag); }

void UpDown::setRange(int minimum, int maximum) {
  // Reversed bounds are accepted: setRange(10, 2) stores the range 2..10.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  setPosition(position_);
}

void UpDown::setPosition(int position) {
  position = std::clamp(position, minimum_, maximum_);
  if (position == position_) return;
  position_ = position;
  emit positionChanged(position_);
}

void UpDown::stepBy(int direction) {
  // A refused or failed step leaves the position as it was.
  guarded("UpDown step", [&] {
    // Only the sign of direction counts, so 0 steps up.
    const int step = direction >= 0 ? increment_ : -increment_;
    // A refusal skips both the move and the clicked signal.
    if (changing && !changing(position_, step)) return;
    setPosition(position_ + step);
    emit clicked(direction >= 0);
  });
}

}  // namespace numira::widgets
