#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "modframe/pagefactory.h"
#include "poly/matrices.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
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
void addMatrixPages(modframe::PageFactory& pages);

// The page "Determinantes" (`TabSheet4`): a determinant of order 1 to 4,
// recomputed on every cell edit, with its expansion in `labeldet`.
class DeterminantPage : public QObject {
  Q_OBJECT

public:
  DeterminantPage(QWidget* sheet, modframe::ModuleWindow& window);

  void detSetEditText();
  void Orden_detChange();
  void SpeedButton1Click();
  // What the inverse and the rank leave here: A at the matrices' order.
  void load(const Cells& cells, int order);
  int order() const { return order_; }

private:
  void run(const char* handler, const std::function<void()>& work);
  Cells cells() const;
  void resize(int order);

  modframe::ModuleWindow& window_;
  int order_ = kMaxOrder;
  widgets::NumericEdit* Orden_det_ = nullptr;
  QTableWidget* det_ = nullptr;
  QLineEdit* labeldet_ = nullptr;
  QToolButton* SpeedButton1_ = nullptr;
};

// The page "Matrices" (`TabSheet11`): A and B of the same order, their
// fillings, and the six operations with the result grid.
class MatricesPage : public QObject {
  Q_OBJECT

public:
  MatricesPage(QWidget* sheet, modframe::ModuleWindow& window);

  void orden_matChange();
  void RadioAClick();
  void RadiobClick();
  void mat1SetEditText();
  void mat2SetEditText();
  void suma_matClick(Operation op);
  int order() const { return order_; }

private:
  void run(const char* handler, const std::function<void()>& work);
  QWidget* buildGrids(QWidget* parent);
  QWidget* buildRadios(QWidget* parent);
  QWidget* buildButtons(QWidget* parent);
  MatrixWords words() const;

  modframe::ModuleWindow& window_;
  int order_ = kMaxOrder;
  widgets::NumericEdit* orden_mat_ = nullptr;
  QTableWidget *mat1_ = nullptr, *mat2_ = nullptr, *mat3_ = nullptr;
  QButtonGroup *RadioA_ = nullptr, *Radiob_ = nullptr;
  QLabel *Resultado_ = nullptr, *Flecha_resultado_ = nullptr;
  std::array<QToolButton*, 6> operations_{};
};

}  // namespace numira::poly
