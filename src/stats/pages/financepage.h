#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::stats {

// The page "Financiera" (`TabSheet5`): five calculators, each a group with
// its inputs, results, a "->" key, the choice of what is computed and its
// formulas: simple and compound interest, the capitalisation annuity, the
// amortisation annuity (French system) and the price index. Enter in an
// input calculates; nothing is stored.
class FinancePage : public QObject {
  Q_OBJECT

public:
  FinancePage(QWidget* sheet, modframe::ModuleWindow& window);

  // Handlers, named as the form's events.
  void cal_cfClick();
  void cal_cf2Click();
  void cal_a8Click();
  void cal_a9Click();
  void calcuindiceClick();
  void CalculaisClick();
  void calcula_icClick();
  void calcula_acClick();
  void calcula_aaClick();
  void t9Change();
  void feedback();

private:
  QWidget* buildSimple(QWidget* parent);
  QWidget* buildCompound(QWidget* parent);
  QWidget* buildCapitalisation(QWidget* parent);
  QWidget* buildLoan(QWidget* parent);
  QWidget* buildIndex(QWidget* parent);
  QString text(const char* key, const char* builtIn) const;

  modframe::ModuleWindow& window_;
  // Simple interest.
  widgets::NumericEdit *CIS_ = nullptr, *TIS_ = nullptr, *TIIS_ = nullptr, *I_ = nullptr, *CFIS_ = nullptr;
  QComboBox* mesanois_ = nullptr;
  QRadioButton* isInitial_ = nullptr;
  QLabel *Labelcis_ = nullptr, *LabelFis_ = nullptr, *TIS2_ = nullptr, *TIIS2_ = nullptr;
  // Compound interest.
  widgets::NumericEdit *CIC_ = nullptr, *TIC_ = nullptr, *TIIC_ = nullptr, *IC_ = nullptr, *CFIC_ = nullptr;
  QComboBox* mesanoic_ = nullptr;
  QRadioButton* icInitial_ = nullptr;
  QLabel *Labelcic_ = nullptr, *Labelfic_ = nullptr, *Tis22_ = nullptr, *Tiic2_ = nullptr;
  // Capitalisation annuity.
  widgets::NumericEdit *a8_ = nullptr, *r8_ = nullptr, *t8_ = nullptr, *c8_ = nullptr;
  QRadioButton* acAnnuity_ = nullptr;
  QLabel *Labela8_ = nullptr, *Labelc8_ = nullptr, *L8_ = nullptr;
  // Amortisation annuity.
  widgets::NumericEdit *a9_ = nullptr, *r9_ = nullptr, *t9_ = nullptr, *d9_ = nullptr;
  QComboBox* liquida_ = nullptr;
  QRadioButton* aaPrincipal_ = nullptr;
  QLabel *Labela9_ = nullptr, *Labelc9_ = nullptr, *L9_ = nullptr, *Labelr_ = nullptr, *Labelt_ = nullptr,
         *Labelmes_ = nullptr;
  // Price index.
  widgets::NumericEdit *precioi_ = nullptr, *preciof_ = nullptr, *anoi_ = nullptr, *anof_ = nullptr,
                       *indice_ = nullptr, *indiceP_ = nullptr, *Variacion_ = nullptr, *Periodo_ = nullptr,
                       *TVM_ = nullptr;
};

}  // namespace numira::stats
