#pragma once

#include <QString>
#include <functional>

#include "shell/pages/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class QToolButton;

namespace numira::base {
class Services;
}
namespace numira::calc {
class Calculator;
}
namespace numira::table {
class Table;
class TableModel;
}  // namespace numira::table

namespace numira::shell {

class ImperialPanel;

// The page "Conversor" ("C. Ang."): the title strip with `infor11`; the
// column of the imperial-unit converters at the left; at the right the
// title `Titulotallas` and the group `Grouptalla` with the clothing and shoe
// sizes of the data module's `TableTallas`, filtered by the sex list and the
// kind chosen.
class ConversorPage : public Page {
  Q_OBJECT

public:
  ConversorPage(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);

  // The sizes table; it must outlive the page.
  void setSizesTable(table::Table& tallas);

  // Showing the page opens the sizes table (a failure leaves the grid
  // empty) and filters it.
  void ConversorShow();
  // The filter follows the sex list and the kind.
  void ComboTallasChange();

  // The information notice of the calling key.
  std::function<void(const QString& caller)> showInfo;

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  void fitColumns();

  QLabel* tituloanglo = nullptr;
  QToolButton* infor11 = nullptr;
  calc::Calculator& calc_;
  base::Services& services_;
  ImperialPanel* Panelconversores = nullptr;
  QLabel* Titulotallas = nullptr;
  QGroupBox* Grouptalla = nullptr;
  QRadioButton* RadioZapatos = nullptr;
  QRadioButton* RadioTextil = nullptr;
  QComboBox* ComboTallas = nullptr;
  QTableView* FactuGrid = nullptr;
  table::Table* tallas_ = nullptr;
  table::TableModel* model_ = nullptr;
};

}  // namespace numira::shell
