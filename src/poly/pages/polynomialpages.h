#pragma once

#include <QObject>
#include <array>

#include "modframe/pagefactory.h"
#include "poly/polynomial.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::poly {

// Adds the builders of its pages to polinomio's factory.
void addPolynomialPages(modframe::PageFactory& pages);

// The page "Valor del polinomio y Ruffini" (`TabSheet7`): the cubic with its
// value, root search, derivative and integral; Ruffini's division; the
// degree-12 grid. It renders the texts of the polynomial model and forwards
// the fields' events to it.
class RuffiniPage : public QObject {
  Q_OBJECT

public:
  RuffiniPage(QWidget* sheet, modframe::ModuleWindow& window);

  // `Factor` is the only sender that searches a root.
  enum class Sender { Field, Factor };
  void calcupolyClick(Sender sender);
  void EditruffiniChange();
  // `Calculapx` shows the polynomial; every other sender the derivative.
  void CalculapxClick(bool polynomialView);
  void polixChange();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build(QWidget* panel);
  QWidget* buildCubic(QWidget* parent);
  QWidget* buildRuffini(QWidget* parent);
  QWidget* buildGrid(QWidget* parent);
  void shownFirst();
  Cubic cubic() const;
  NumberStyle style() const;

  modframe::ModuleWindow& window_;
  PolyWords words_;
  QWidget* sheet_ = nullptr;
  bool hinted_ = false;
  widgets::NumericEdit *Editc1_ = nullptr, *Editc2_ = nullptr, *Editc3_ = nullptr, *editc4_ = nullptr;
  widgets::NumericEdit *Editx_ = nullptr, *x1_ = nullptr, *Editruffini_ = nullptr;
  QToolButton* Factor_ = nullptr;
  QLabel *LabelPol_ = nullptr, *Labelcoef_ = nullptr, *labelc1_ = nullptr, *Labelc1bis_ = nullptr;
  QLabel *LabelC2_ = nullptr, *LabelC3_ = nullptr, *Labelfactor_ = nullptr;
  QLabel *derivasol_ = nullptr, *IntegraSol_ = nullptr;
  QLabel *LabelRufi_ = nullptr, *Labelrufi2_ = nullptr, *cociente_ = nullptr, *Resto_ = nullptr, *Tresto_ = nullptr;
  std::array<QLabel*, 11> r_{};
  QTableWidget* poligrid_ = nullptr;
  widgets::NumericEdit *polix_ = nullptr, *poli2_ = nullptr;
  QLineEdit* poli1_ = nullptr;
  QToolButton *Calculapx_ = nullptr, *SpeedButton5_ = nullptr;
  QLabel *labelpoli_ = nullptr, *Labelpoly_ = nullptr;
};

// The page "Binomios y notables" (`TabSheet8`): the notable products of
// (ax ± b) and the binomial power (a+b)^m with Tartaglia's table.
class BinomialPage : public QObject {
  Q_OBJECT

public:
  BinomialPage(QWidget* sheet, modframe::ModuleWindow& window);

  void Editcuad1Change();
  void gradoChange();

private:
  modframe::ModuleWindow& window_;
  widgets::NumericEdit *Editcuad1_ = nullptr, *Editcuad2_ = nullptr, *grado_ = nullptr;
  QLabel *Labelcuadrado_ = nullptr, *Labelconju1_ = nullptr, *labelcubo_ = nullptr, *Labelcomun_ = nullptr;
  QPlainTextEdit* coef_ = nullptr;
  QLabel *coef2_ = nullptr, *coef3_ = nullptr, *Coef4_ = nullptr, *variaciones_ = nullptr;
  QTableWidget* tartaglia_ = nullptr;
};

}  // namespace numira::poly
