#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "modframe/pagefactory.h"
#include "poly/fractions.h"

class QRadioButton;
class QWidget;

namespace numira::widgets {
class NumericEdit;
class UpDown;
}  // namespace numira::widgets

namespace numira::poly {

class DrawingPage;

// Adds the builders of its pages to polinomio's factory.
void addFractionPages(modframe::PageFactory& pages);

// What the two pages share: the form beside the drawing panel, the
// writes of the model shown on the controls, the guard.
class FractionSheet : public QObject {
  Q_OBJECT

public:
  FractionSheet(QWidget* sheet, modframe::ModuleWindow& window, const QString& panelName);

protected:
  SolverContext context() const;
  // Shows the writes; input fields are written without reporting a change
  // (the model already ran what follows), boxes go to the services.
  void show(const FracWrites& writes);
  // Runs a handler under the guard; a fault shows "No Aplicable".
  void run(const char* handler, const std::function<void()>& work);
  QString text(const char* key, const char* builtIn) const;

  modframe::ModuleWindow& window_;
  QWidget* sheet_;
  QWidget* form_ = nullptr;
  DrawingPage* drawing_ = nullptr;
};

// "Fracciones": the four operations, the division of the result, the
// factorisations with their divisor and multiple, primes and multiples.
class FractionsPage : public FractionSheet {
  Q_OBJECT

public:
  FractionsPage(QWidget* sheet, modframe::ModuleWindow& window);

  void Fraccion1();
  void Nume5Change();
  void SIMPLIClick();
  void descomponer1Click();
  void primosClick();
  void multi2Click();

private:
  widgets::NumericEdit *nume1_, *Deno1_, *Nume2_, *Deno2_, *Nume3_, *Deno3_, *Nume5_, *Deno5_;
  widgets::NumericEdit *comun1_, *comun2_, *Multiplo_;
  QRadioButton* radios_[4];
};

// "Decimales": exact, pure periodic and mixed periodic decimals to their
// fractions and back.
class DecimalsPage : public FractionSheet {
  Q_OBJECT

public:
  DecimalsPage(QWidget* sheet, modframe::ModuleWindow& window);

  void numedecChange(widgets::NumericEdit* sender);
  void AfraccionClick(int group);
  void AdecimalClick();
  void SimplifyClick(Simplified which);
  void Flechafra1Click();

private:
  widgets::NumericEdit *numedec_, *Resul5_, *Resul6_, *Puro1_, *Puro2_, *PuroNume_, *PuroDeno_;
  widgets::NumericEdit *Mixto1_, *Mixto2_, *Mixto3_, *MixtoNume_, *MixtoDeno_;
  widgets::UpDown* Flechafra1_ = nullptr;
};

}  // namespace numira::poly
