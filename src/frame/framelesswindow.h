#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "frame/dragrules.h"

class QMouseEvent;

namespace numira::frame {

// What sets the programs' frames apart; everything else is shared.
struct FrameBehaviour {
  // The window is see-through where nothing paints (skins without a
  // keypad picture); otherwise it fills its background with its palette.
  bool translucent = false;
  // A drag starts once the pointer travelled the platform's drag distance
  // and is then handed to the window system where it moves windows itself.
  // Otherwise the window follows the pointer from the press on.
  bool systemMove = false;
  // Pulls the window onto the screen edges it comes within this many
  // pixels of while dragging (0: no snapping).
  int snapDistance = 0;
  // Where the status line takes a hint from: the control under the mouse
  // only, or the nearest of its parents that has one.
  bool hintFromParents = false;
  // Leaving any control clears its hint from the status line (otherwise
  // only leaving the window does).
  bool clearHintOnLeave = true;
};

// The width grip at the window's right edge.
struct WidthGrip {
  // The width follows the pointer's travel since the press; otherwise each
  // move adds the pointer's position within the grip.
  bool fromPressPoint = true;
  // Narrower windows do not follow the grip, and the grip never makes the
  // window narrower than this.
  int minimumWidth = 1;
  std::function<void()> released;
  std::function<void()> doubleClicked;
};

// The borderless window of all four programs: drag by its surfaces, edge
// snapping, the width grip, the hint of the control under the mouse into
// the status line (one application-wide filter), and coming to the front
// when a second start of the program asks.
class FramelessWindow : public QWidget {
  Q_OBJECT

public:
  explicit FramelessWindow(const FrameBehaviour& behaviour, QWidget* parent = nullptr);
  ~FramelessWindow() override;

  // A surface a left press drags the window by.
  void addDragSurface(QWidget* surface);
  bool isDragSurface(const QObject* object) const;
  bool dragging() const { return drag_.active(); }
  // Ends a drag in progress (a key press, a click on the status label).
  void endDrag();

  void setWidthGrip(QWidget* grip, WidthGrip rule);

  // Restores a minimised or hidden window and brings it to the front.
  void bringToFront();

protected:
  // The hint of the control under the mouse (empty when it has none, or
  // the pointer left it); each program writes its own status text.
  virtual void showStatusHint(const QString& hint) = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class HintFilter;
  void hintEvent(QWidget* widget, QEvent* event);
  bool dragEvent(QEvent* event);
  bool gripEvent(QEvent* event);

  FrameBehaviour behaviour_;
  WindowDrag drag_;
  bool dragPending_ = false;  // pressed on a drag surface, not moved yet
  QPointer<QWidget> grip_;
  WidthGrip gripRule_;
  bool gripping_ = false;
  int gripPressX_ = 0;
  HintFilter* hintFilter_ = nullptr;
};

}  // namespace numira::frame
