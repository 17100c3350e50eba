#pragma once

#include <QWidget>
#include <array>

#include "convert/imperial.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace numira::base {
class Services;
}
namespace numira::calc {
class Calculator;
}
namespace numira::widgets {
class CollapsibleGroupBox;
}

namespace numira::shell {

// The column of the imperial-unit converters of the page "C. Ang.": the
// fold-away groups "Longitud", "Peso" and "Temperatura" over a
// `convert::ImperialConverter`. A button press hands the fields' texts to
// the model and shows what it wrote back; only one group need be open, so
// unfolding one folds the other two and the last open one stays open.
class ImperialPanel : public QWidget {
  Q_OBJECT

public:
  ImperialPanel(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);

  // The sixteen value fields, numeric boxes of the page, in the model's order.
  const std::array<QLineEdit*, convert::kImperialFieldCount>& fields() const { return fields_; }

  // A conversion button: the model converts the fields as they read now.
  void press(convert::ImperialButton button);
  // Leaving a length field clears both calculator displays.
  void centiExit();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void groupFolded(widgets::CollapsibleGroupBox* box, bool collapsed);

  calc::Calculator& calc_;
  base::Services& services_;
  convert::ImperialConverter model_;
  std::array<QLineEdit*, convert::kImperialFieldCount> fields_{};
  std::array<widgets::CollapsibleGroupBox*, 3> groups_{};
  QComboBox* ComboBoxcover2 = nullptr;
};

}  // namespace numira::shell
