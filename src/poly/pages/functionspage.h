#pragma once

#include <QObject>
#include <QString>

#include "modframe/pagefactory.h"
#include "poly/graphs.h"

class QFrame;
class QRadioButton;
class QTextBrowser;
class QWidget;

namespace numira::widgets {
class NumericEdit;
}

namespace numira::poly {

// `funciones`: the four basic functions of two coefficients drawn on the
// shared graph panel, their formulas, and the formula sheets.
class FunctionsPage : public QObject {
  Q_OBJECT

public:
  FunctionsPage(QWidget* sheet, modframe::ModuleWindow& window);

  void Representar1Click();
  void fun1Change();
  void funcionesShow();
  void Radio1Click();
  FunctionKind chosenKind() const;

  // The picture file a formula sheet shows.
  static QString sheetFile(const QString& dataFolder, bool derivatives);

private:
  void drawChosen(bool notify);

  modframe::ModuleWindow& window_;
  QWidget* sheet_;
  QFrame* Panel12_;
  QRadioButton* op_[4];
  widgets::NumericEdit *fun1_, *fun2_;
  QRadioButton *Radio1_, *Radio2_;
  QTextBrowser* WebBrowser1_;
};

void addFunctionsPage(modframe::PageFactory& pages);

}  // namespace numira::poly
