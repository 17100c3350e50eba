#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace numira::calc {
class Calculator;
}

namespace numira::shell {

// The number-base panel of the page "C. Ofi.": the decimal value `valor6`
// (typed, or brought from the active display with `Botonpasa3`) and what it
// is as a character, in hexadecimal, octal and binary, in Roman numerals,
// and whether it is prime. The results come from `calc::numberBases`; the
// panel only shows them.
class NumberBasePanel : public QWidget {
  Q_OBJECT

public:
  explicit NumberBasePanel(calc::Calculator& calc, QWidget* parent = nullptr);

  // The value field, a numeric box of the page.
  QLineEdit* valueField() const { return valor6; }

  // Every change of `valor6`, typed or written: the results follow.
  void valor6Change();
  // `valor6` takes the text of the calculator's active display.
  void Botonpasa3Click();

signals:
  // The results follow the new value; what else reads `valor6` may follow too.
  void valor6Changed();

private:
  calc::Calculator& calc_;
  QLineEdit* valor6 = nullptr;
  QToolButton* Botonpasa3 = nullptr;
  QLineEdit* Editascii = nullptr;
  QLineEdit* Edithex = nullptr;
  QLineEdit* Editoctal = nullptr;
  QLineEdit* Editbin = nullptr;
  QLineEdit* Editromano = nullptr;
  QLineEdit* numprimo = nullptr;
};

}  // namespace numira::shell
