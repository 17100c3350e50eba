#pragma once

#include <QPoint>
#include <QRect>

namespace numira::frame {

// Moving a window by dragging one of its surfaces: the window follows the
// pointer by the distance it travelled since the press.
class WindowDrag {
public:
  void begin(QPoint pointer, QPoint windowPos) {
    active_ = true;
    pointer_ = pointer;
    window_ = windowPos;
  }
  void end() { active_ = false; }
  bool active() const { return active_; }
  // Where the window goes for the pointer at `pointer` (global coordinates).
  QPoint windowPosFor(QPoint pointer) const { return window_ + (pointer - pointer_); }
  QPoint pressedAt() const { return pointer_; }

private:
  bool active_ = false;
  QPoint pointer_;
  QPoint window_;
};

// The top-left corner of a window moved to `window`, pulled onto the edges
// of `screen` it comes within `distance` pixels of.
QPoint snapToEdges(const QRect& window, const QRect& screen, int distance = 10);

// The width a width grip gives while dragging: nothing changes while the
// window is narrower than `minimum`; otherwise it grows by `offset` (one
// step may take it below `minimum`, where the grip's release rule decides),
// never below 1 pixel.
int draggedWidth(int width, int offset, int minimum);

}  // namespace numira::frame
