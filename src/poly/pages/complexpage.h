#pragma once

#include <QObject>
#include <functional>

#include "modframe/pagefactory.h"
#include "poly/complexnumbers.h"

class QLabel;
class QRadioButton;
class QWidget;

namespace numira::widgets {
class NumericEdit;
class UpDown;
}  // namespace numira::widgets

namespace numira::poly {

class DrawingPage;

// Adds the builder of the page "Nº Complejos" (`TabSheet13`) to polinomio's
// factory.
void addComplexPage(modframe::PageFactory& pages);

// The page "Nº Complejos": two complex numbers, each typed in binomial or in
// polar form (the mode) with the other form derived, and one operation
// between them shown in both forms. The page renders the writes of the
// complex numbers model; everything is recomputed as the user types.
class ComplexPage : public QObject {
  Q_OBJECT

public:
  ComplexPage(QWidget* sheet, modframe::ModuleWindow& window);

  // The handlers, by their names in the page's description.
  void real1Change();
  void Real2Change();
  void binomicaClick();
  void OperacionesClick();
  // An arrow of the binomial (polar) pair switches to its mode first and
  // focuses its field.
  void UpDown37Changing(widgets::NumericEdit* edit);
  void UpDown40Changing(widgets::NumericEdit* edit);

  bool polarMode() const;
  ComplexOperation currentOperation() const;

private:
  // real1Change and Real2Change: number 1 or 2.
  void convert(int number);
  void show(const Writes& writes);
  void run(const char* handler, const std::function<void()>& work);
  // One field of a number with its up-down arrows, stepping by 1.
  widgets::NumericEdit* input(QWidget* parent, const char* name, const char* hint, double start,
                              const char* arrowsName, bool binomial);
  TextLookup texts() const;

  modframe::ModuleWindow& window_;
  QWidget* sheet_;
  DrawingPage* drawing_ = nullptr;
  widgets::NumericEdit* fields_[2][4] = {};  // per number: a, b, modulus, angle
  widgets::NumericEdit *rea_ = nullptr, *imag_ = nullptr, *modulo_ = nullptr, *angulo_ = nullptr;
  QRadioButton *binomica_ = nullptr, *polar_ = nullptr;
  QRadioButton* items_[kComplexOperationCount] = {};
  QLabel* formulas_[kComplexOperationCount] = {};
  QLabel* operacion_ = nullptr;
};

}  // namespace numira::poly
