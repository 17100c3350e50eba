#include "page.h"

#include <QEvent>

#include "widgets/guard.h"

namespace numira::shell {

Page::Page(const char* name, const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  setObjectName(QString::fromLatin1(name));
  setProperty("tag", 0);
}

void Page::ensureBuilt() {
  if (built_) return;
  built_ = true;
  widgets::guarded("page build", [this] { build(); });
  // Built while being shown: the new controls are shown with the page (its
  // menus and other windows of its own only when they are asked for).
  if (isVisible()) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
  }
  if (onBuilt) widgets::guarded("page built", [this] { onBuilt(this); });
}

bool Page::outOfSight() const {
  const QWidget* top = window();
  if (top == this) return false;
  return !top->rect().intersects(QRect(mapTo(top, QPoint(0, 0)), size()));
}

void Page::buildWhenInSight() {
  if (built_ || !isVisible()) return;
  if (!outOfSight()) {
    if (watching_) window()->removeEventFilter(this);
    watching_ = false;
    ensureBuilt();
  } else if (!watching_) {
    // The window growing (a wider view, a drag of its edge) may bring the
    // page into sight without the page itself moving.
    watching_ = true;
    window()->installEventFilter(this);
  }
}

void Page::showEvent(QShowEvent* event) {
  buildWhenInSight();
  QWidget::showEvent(event);
}

void Page::moveEvent(QMoveEvent* event) {
  buildWhenInSight();
  QWidget::moveEvent(event);
}

void Page::resizeEvent(QResizeEvent* event) {
  buildWhenInSight();
  QWidget::resizeEvent(event);
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    buildWhenInSight();
  return QWidget::eventFilter(watched, event);
}

}  // namespace numira::shell
