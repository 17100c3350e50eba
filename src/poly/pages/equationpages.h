#pragma once

#include <QObject>
#include <functional>
#include <QString>

#include "modframe/pagefactory.h"
#include "poly/solvers.h"

class QLabel;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace numira::widgets {
class NumericEdit;
class UpDown;
}  // namespace numira::widgets

namespace numira::poly {

class DrawingPage;
class GraphWidget;

// Adds the builders of its pages to polinomio's factory.
void addEquationPages(modframe::PageFactory& pages);

// What the three pages share: the solvers' context from the window, the
// writes shown on the page's controls, the guard that turns a fault into a
// message.
class EquationPage : public QObject {
  Q_OBJECT

public:
  // The drawing panel takes panelShare fifths of the page's width.
  EquationPage(QWidget* sheet, modframe::ModuleWindow& window, const QString& panelName, int panelShare = 2);

  // The page's drawing panel (the line and the parabola are drawn there).
  DrawingPage* drawing() const { return drawing_; }

protected:
  // Writes the page's results again, in the mask the precision selector
  // has just chosen.
  virtual void precisionChanged() = 0;
  // Called by each page once its controls exist.
  void followPrecision();
  SolverContext context() const;
  // Shows the writes on the controls of the page. Input fields are written
  // without reporting a change: the handler runs whatever follows itself.
  void show(const Writes& writes);
  // Runs a handler under the guard; a fault shows "Resultado fuera de rango".
  void run(const char* handler, const std::function<void()>& work);

  modframe::ModuleWindow& window_;
  QWidget* sheet_;
  QWidget* form_ = nullptr;  // the left column, where the controls live
  DrawingPage* drawing_ = nullptr;
};

// `recta`: the first-degree equation and the straight line in its
// explicit and implicit forms.
class LinePage : public EquationPage {
  Q_OBJECT

public:
  LinePage(QWidget* sheet, modframe::ModuleWindow& window);

  void calcular1Click();
  void EditaChange();
  void UpDownpendienteClick(widgets::UpDown* sender);
  void arChange();
  void explicitaClick();
  void resetClick();
  void Infor2Click();

private:
  void precisionChanged() override { calcular1Click(); }
  void drawLine();

  widgets::NumericEdit *Edita_, *Editb_, *Pendiente_, *Desfase_, *ar_, *br_, *cr_;
  widgets::UpDown *UpDownpendiente_, *subea_;
  QRadioButton *explicita_, *implicita_;
  QLabel *Labelexplicita_, *Labelimplicita_;
  GraphWidget* PaintBox1_ = nullptr;
  QTableWidget* ValueListEditor1_ = nullptr;
  widgets::NumericEdit* ejey_ = nullptr;
};

// `grado2`: the complete quadratic, the two incomplete ones and the
// biquadratic.
class QuadraticPage : public EquationPage {
  Q_OBJECT

public:
  QuadraticPage(QWidget* sheet, modframe::ModuleWindow& window);

  void calcugrado2Click();
  void flechaaChanging();
  void editia1Change();
  void Editi4Change();
  void bicua_aChange();

private:
  void precisionChanged() override;
  void drawParabola(bool empty);
  // Moves the shared graph panel here, with the frame at 0.
  void grado2Show(QWidget* host);

  widgets::NumericEdit *Editc21_, *Editc22_, *Editc23_, *editia1_, *Editib1_, *Editi4_, *Editi5_;
  widgets::NumericEdit *bicua_a_, *bicua_b_, *bicua_c_;
  widgets::UpDown *flechaa_, *flechab_, *flechac_;
};

// `sistemas`: systems of two equations by substitution formulas and of
// three by Cramer's rule.
class SystemsPage : public EquationPage {
  Q_OBJECT

public:
  SystemsPage(QWidget* sheet, modframe::ModuleWindow& window);

  void a1Change();
  void a21Change();

private:
  void precisionChanged() override {
    a1Change();
    a21Change();
  }

  widgets::NumericEdit* two_[6];
  widgets::NumericEdit* three_[12];
};

}  // namespace numira::poly
