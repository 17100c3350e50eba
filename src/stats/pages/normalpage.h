#pragma once

#include <QObject>

class QLabel;
class QTableWidget;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::stats {

// The page "Tabla distribución" (`TabSheet16`): the standardisation of a
// value of N(μ, σ), recomputed as its inputs change, and the table of the
// normal distribution `JvDBGrid2`, computed by the program, from which a
// click picks a probability.
class NormalPage : public QObject {
  Q_OBJECT

public:
  NormalPage(QWidget* sheet, modframe::ModuleWindow& window);

  void xChange();
  void JvDBGrid2CellClick(int row, int column);

  QTableWidget* table() const { return JvDBGrid2_; }

private:
  modframe::ModuleWindow& window_;
  widgets::NumericEdit *x_ = nullptr, *mu_ = nullptr, *sigma_ = nullptr, *z_ = nullptr;
  QTableWidget* JvDBGrid2_ = nullptr;
  QLabel *proba0_ = nullptr, *proba1_ = nullptr, *proba2_ = nullptr;
};

}  // namespace numira::stats
