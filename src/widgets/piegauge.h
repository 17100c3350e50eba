#pragma once

#include <QWidget>

namespace numira::widgets {

// A round gauge that shows a value of 0 to its maximum as a filled sector,
// clockwise from twelve o'clock, with the value written in its middle.
class PieGauge : public QWidget {
  Q_OBJECT

public:
  explicit PieGauge(QWidget* parent = nullptr);

  int value() const { return value_; }
  // Values outside 0 … maximum are shown at the nearer end.
  void setValue(int value);
  int maximum() const { return maximum_; }
  void setMaximum(int maximum);
  void setFillColour(const QColor& colour);
  // Whether the value is written in the middle (it is by default).
  void setShowsValue(bool shows);

  QSize sizeHint() const override { return {56, 56}; }
  QSize minimumSizeHint() const override { return {28, 28}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int value_ = 0;
  int maximum_ = 60;
  QColor fill_{0x3b, 0x6e, 0xa8};
  bool showsValue_ = true;
};

}  // namespace numira::widgets
