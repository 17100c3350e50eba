#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "convert/universal.h"
#include "shell/pages/page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

namespace numira::calc {
class Calculator;
}
namespace numira::widgets {
class TabBar;
class UpDown;
}

namespace numira::shell {

// The page "C. Univ.": one value converted into every unit of a family. The
// family tabs `TabBar4` (over the hidden page control `ConvFamilies`), the
// unit list `ConvTypes` under the value `ConvValue`, the results
// `ConvResults` in the format of `ComboBoxcover1`, the result box
// `Panelresult` and the transfers with the calculator display. The state and
// its rules are `convert::UniversalConverter`'s; the page renders it.
class TabcuPage : public Page {
  Q_OBJECT

public:
  // The registry must outlive the page.
  explicit TabcuPage(calc::Calculator& calc, const convert::Registry& registry = convert::units(),
                     QWidget* parent = nullptr);
  ~TabcuPage() override;

  const convert::UniversalConverter& converter() const { return *model_; }

  // The families' captions and descriptions and the heading's "Valor" in
  // the language in use; kept until the page is built.
  void setTexts(const convert::UniversalConverter::Texts& texts);

  // `inforcon`: the information notice of the caller.
  std::function<void(const QString& caller)> showInfo;
  // The title's SI key opens the SI page.
  std::function<void()> onSpeedButtonSI;

protected:
  void build() override;
  // Showing the page keeps the family and selects its first unit again.
  void showEvent(QShowEvent* event) override;

private:
  void render();
  void renderFamilies();
  void ConvFamiliesChange(int position);

  calc::Calculator& calc_;
  std::unique_ptr<convert::UniversalConverter> model_;
  QLabel* titulocon = nullptr;
  QToolButton* SpeedButtonSI2 = nullptr;
  QToolButton* inforcon = nullptr;
  QTabWidget* ConvFamilies = nullptr;
  widgets::TabBar* TabBar4 = nullptr;
  QLabel* Labelunis = nullptr;
  QToolButton* ordenar = nullptr;
  QToolButton* botonpasa2 = nullptr;
  QLineEdit* ConvValue = nullptr;
  widgets::UpDown* flechas1 = nullptr;
  QListWidget* ConvTypes = nullptr;
  QLabel* Labelprecision = nullptr;
  QComboBox* ComboBoxcover1 = nullptr;
  QLabel* Labelvalor3 = nullptr;
  QLineEdit* Panelresult = nullptr;
  QToolButton* botonpasa = nullptr;
  QListWidget* ConvResults = nullptr;
  QLabel* StatusConver = nullptr;
};

}  // namespace numira::shell
