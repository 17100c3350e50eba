#pragma once

#include <QDialog>
#include <optional>

#include "calc/calculator.h"

class QLabel;

namespace numira::modframe {

// The calculator dialog of `estadistica` (`JvCalculator1`): a keypad and a
// display over the suite's calculator model. Keys and typed characters go
// to the model; the display shows its input display and expression line.
// It works as a plain calculator (calculator mode, every decimal shown).
// OK closes it with the shown value.
class CalculatorDialog : public QDialog {
  Q_OBJECT

public:
  CalculatorDialog(base::Services& services, QWidget* parent = nullptr);

  calc::Calculator& calculator() { return calculator_; }
  // The value the display shows, if it shows a number.
  std::optional<double> value() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void press(const QString& key);
  void render();

  calc::Calculator calculator_;
  QLabel* expression_;
  QLabel* display_;
};

}  // namespace numira::modframe
