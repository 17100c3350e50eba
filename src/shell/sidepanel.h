#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QVBoxLayout;

namespace numira::shell {

// The column beside the keys: the currency mode keys, the history box
// `memobox` with `Memo1`, and the rounding group `GroupDecimales` with the
// list `Decimales` and the box `redondeorequerido`. The history box can
// leave the column to cover the page area (`Despliega2`) and come back.
class SidePanel : public QWidget {
  Q_OBJECT

public:
  SidePanel(calc::Calculator& calc, QWidget* modeKeys, QWidget* parent = nullptr);

  QGroupBox* memobox() const { return memobox_; }
  QGroupBox* groupDecimales() const { return GroupDecimales; }
  // Puts the history box back at the top of the column.
  void takeBackHistory();

  void render();
  // The first item of `Decimales` ("Complet.") in the language in use.
  void setCompleteItem(const QString& text);

  // The rounding choice changed (`redondeo4Click`).
  std::function<void(int decimales, bool requeridos)> onRounding;

  static constexpr int kWidth = 340 - 2 * 8 - 4 * 46 - 3 * 5 - 8;

private:
  calc::Calculator& calc_;
  QVBoxLayout* column_ = nullptr;
  QGroupBox* memobox_ = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QGroupBox* GroupDecimales = nullptr;
  QComboBox* Decimales = nullptr;
  QCheckBox* redondeorequerido = nullptr;
  std::vector<std::string> shownMemo_;  // history lines Memo1 already holds
};

}  // namespace numira::shell
