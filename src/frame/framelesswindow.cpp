/*
 * Implements the shared frameless window. An application-wide HintFilter forwards Enter and Leave
 * of this window's controls to hintEvent, which picks the tooltip passed to showStatusHint. Drag
 * surfaces are marked and the width grip is remembered, and eventFilter routes their mouse events
 * to dragEvent or gripEvent. A drag runs press, moves and release through drag_ and dragPending_;
 * a grip drag runs through gripping_ and gripPressX_.
 */
#include "framelesswindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "widgets/guard.h"
#include "widgets/hintstyle.h"

namespace numira::frame {

// The status line follows the hint of the control under the mouse. One
// application-wide filter sees the enter and leave events of every control
// of the window, including those of pages built later.
class FramelessWindow::HintFilter : public QObject {
public:
  explicit HintFilter(FramelessWindow* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::ToolTip:
        break;
      default: return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    if (event->type() == QEvent::ToolTip) {
      // Tooltips are only shown, not routed to the status line; showHint's answer decides whether
      // the event is consumed.
      return widgets::showHint(widget, static_cast<QHelpEvent*>(event)->globalPos());
    }
    widgets::guarded("status hint", [&] { window_->hintEvent(widget, event); });
    return false;
  }

private:
  FramelessWindow* window_;
};

FramelessWindow::FramelessWindow(const FrameBehaviour& behaviour, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), behaviour_(behaviour) {
  if (behaviour_.translucent) setAttribute(Qt::WA_TranslucentBackground);
  else setAutoFillBackground(true);
  widgets::installHintStyle(*qApp);
  hintFilter_ = new HintFilter(this);
  qApp->installEventFilter(hintFilter_);
}

// The filter is removed here, while the window still exists; the HintFilter child is deleted only
// later, by QObject's destructor.
FramelessWindow::~FramelessWindow() { qApp->removeEventFilter(hintFilter_); }

void FramelessWindow::hintEvent(QWidget* widget, QEvent* event) {
  if (event->type() == QEvent::Leave) {
    // Leaving the window itself always clears the hint.
    if (behaviour_.clearHintOnLeave || widget == this) showStatusHint(QString());
    return;
  }
  QWidget* source = widget;
  if (behaviour_.hintFromParents) {
    while (source != nullptr && source != this && source->toolTip().isEmpty()) source = source->parentWidget();
    if (source == this) source = nullptr;
  }
  showStatusHint(source != nullptr ? source->toolTip() : QString());
}

// A surface carries a mark rather than sitting in a list, so it may die
// before or after the window without leaving anything behind.
constexpr char kDragSurface[] = "numiraDragSurface";

void FramelessWindow::addDragSurface(QWidget* surface) {
  surface->setProperty(kDragSurface, true);
  surface->installEventFilter(this);
}

bool FramelessWindow::isDragSurface(const QObject* object) const {
  return object != nullptr && object->property(kDragSurface).toBool();
}

void FramelessWindow::endDrag() {
  drag_.end();
  dragPending_ = false;
}

void FramelessWindow::setWidthGrip(QWidget* grip, WidthGrip rule) {
  // grip_ is a QPointer, so a destroyed grip reads as null and is no longer matched.
  grip_ = grip;
  gripRule_ = std::move(rule);
  grip->installEventFilter(this);
}

void FramelessWindow::bringToFront() {
  if (isMinimized() || isHidden()) showNormal();
  raise();
  activateWindow();
}

bool FramelessWindow::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  widgets::guarded("window frame", [&] {
    // The grip is checked first, so a grip that is also a drag surface behaves as a grip.
    if (grip_ != nullptr && watched == grip_) consumed = gripEvent(event);
    else if (isDragSurface(watched)) consumed = dragEvent(event);
  });
  return consumed || QWidget::eventFilter(watched, event);
}

bool FramelessWindow::dragEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      drag_.begin(mouse->globalPosition().toPoint(), pos());
      // The press is not consumed, so the surface still sees it; the pending state applies only
      // with systemMove.
      dragPending_ = behaviour_.systemMove;
      return false;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Moves without a press on a surface, or with the left button released, are ignored.
      if (!drag_.active() || !(mouse->buttons() & Qt::LeftButton)) return false;
      const QPoint pointer = mouse->globalPosition().toPoint();
      if (dragPending_) {
        // A press alone is a click; the window moves once the pointer does.
        if ((pointer - drag_.pressedAt()).manhattanLength() < QApplication::startDragDistance()) return false;
        dragPending_ = false;
        // Where the window system moves windows itself, it is asked to.
        if (QWindow* handle = windowHandle(); handle != nullptr && handle->startSystemMove()) {
          // The window system moves the window from here on, so the local drag ends. Without a
          // handle, or when the request is refused, the window follows the pointer below.
          drag_.end();
          return true;
        }
      }
      QPoint target = drag_.windowPosFor(pointer);
      if (behaviour_.snapDistance > 0) {
        if (const QScreen* s = screen()) {
          // Snapping uses the frame's size and the screen's available geometry, which leaves out
          // areas the desktop reserves.
          target = snapToEdges(QRect(target, frameGeometry().size()), s->availableGeometry(), behaviour_.snapDistance);
        }
      }
      move(target);
      // While the window travels the surfaces select no text.
      return true;
    }
    case QEvent::MouseButtonRelease:
      endDrag();
      return false;
    default: return false;
  }
}

bool FramelessWindow::gripEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Every mouse event on the grip is consumed, a right press too, so the grip's own handling
      // never sees them.
      if (mouse->button() != Qt::LeftButton) return true;
      gripping_ = true;
      gripPressX_ = qRound(mouse->position().x());
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!gripping_ || !(mouse->buttons() & Qt::LeftButton)) return true;
      const int x = qRound(mouse->position().x());
      // With fromPressPoint, a press at 3 and the pointer at 13 give offset 10, so a 300-wide
      // window becomes 310.
      const int offset = gripRule_.fromPressPoint ? x - gripPressX_ : x;
      const int wanted = draggedWidth(width(), offset, gripRule_.minimumWidth);
      if (wanted != width()) resize(wanted, height());
      return true;
    }
    case QEvent::MouseButtonRelease:
      gripping_ = false;
      if (gripRule_.released) gripRule_.released();
      return true;
    case QEvent::MouseButtonDblClick:
      if (gripRule_.doubleClicked) gripRule_.doubleClicked();
      return true;
    default: return false;
  }
}

}  // namespace numira::frame
