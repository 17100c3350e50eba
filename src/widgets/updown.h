#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace numira::widgets {

// A pair of up and down arrows with a position of their own (not tied to a
// field). Each click moves the position by the increment within
// [minimum, maximum]; the `changing` hook, when set, sees the position and
// the step first and may refuse the move by returning false.
class UpDown : public QWidget {
  Q_OBJECT

public:
  explicit UpDown(QWidget* parent = nullptr);

  int position() const { return position_; }
  void setPosition(int position);
  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setIncrement(int increment) { increment_ = increment; }
  int increment() const { return increment_; }

  int tag() const;
  void setTag(int tag);

  std::function<bool(int position, int step)> changing;

  // What a click on an arrow does (also for keyboard users and tests).
  void stepBy(int direction);

signals:
  void clicked(bool up);
  void positionChanged(int position);

protected:
  // The arrows take the control's hint, so each is announced and hinted
  // like the control they belong to.
  bool event(QEvent* event) override;

private:
  QToolButton* up_;
  QToolButton* down_;
  int position_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
};

}  // namespace numira::widgets
