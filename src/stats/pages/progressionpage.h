#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::stats {

// The page "Progresiones" (`TabSheet15`): the arithmetic and the geometric
// progression and Laplace's rule, each recomputed as its inputs change (or
// on Enter); every input has arrows that step it by 1.
class ProgressionPage : public QObject {
  Q_OBJECT

public:
  ProgressionPage(QWidget* sheet, modframe::ModuleWindow& window);

  void Pa_aChange();
  void Pg_aChange();
  void Suc_FChange();

private:
  modframe::ModuleWindow& window_;
  widgets::NumericEdit *Pa_a_ = nullptr, *Pa_d_ = nullptr, *Pa_n_ = nullptr;
  widgets::NumericEdit *pa_t1_ = nullptr, *PA_T2_ = nullptr, *Pa_t3_ = nullptr, *Pa_tn_ = nullptr, *Pa_Sn_ = nullptr;
  widgets::NumericEdit *Pg_a_ = nullptr, *Pg_r_ = nullptr, *pg_n_ = nullptr;
  widgets::NumericEdit *pg_t1_ = nullptr, *pg_t2_ = nullptr, *pg_t3_ = nullptr, *pg_tn_ = nullptr, *pg_sn_ = nullptr,
                       *pg_pn_ = nullptr;
  widgets::NumericEdit *Suc_F_ = nullptr, *Suc_P_ = nullptr, *Proba_ = nullptr, *Proba100_ = nullptr,
                       *Probaneg_ = nullptr;
  QLabel *Staticsuma_ = nullptr, *Staticsuma2_ = nullptr, *Staticproducto_ = nullptr;
};

}  // namespace numira::stats
