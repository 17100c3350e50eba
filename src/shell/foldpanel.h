#pragma once

#include <QWidget>

class QToolButton;

namespace numira::shell {

// The fold panel `Paneldespliega` of the extended view: `Despliega1` folds
// the keypad away, `Despliega2` lays the history over the pages,
// `Despliega3` opens the constants panel, `SpeedButtonSI` opens the SI page.
class FoldPanel : public QWidget {
  Q_OBJECT

public:
  explicit FoldPanel(QWidget* parent);

  QToolButton* Despliega1 = nullptr;
  QToolButton* Despliega2 = nullptr;
  QToolButton* Despliega3 = nullptr;
  QToolButton* SpeedButtonSI = nullptr;

  static constexpr int kWidth = 28;
};

}  // namespace numira::shell
