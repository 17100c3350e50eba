#pragma once

#include <QGroupBox>
#include <functional>

#include "shell/launcher.h"

class QLabel;
class QToolButton;

namespace numira::shell {

// The launcher of the scientific page: four keys and their labels, each row
// starting one program. A label under the pointer is underlined and its hint
// says what the program does.
class LauncherPanel : public QGroupBox {
  Q_OBJECT

public:
  explicit LauncherPanel(QWidget* parent = nullptr);

  std::function<void(LaunchTarget)> onStart;
  // The hint of row 1 to 4, asked when the pointer enters its label.
  std::function<QString(int row)> hintOf;
  // The picture `Image1`: a click opens the support page.
  std::function<void()> onSupport;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLabel* labels_[4] = {};
  QLabel* Image1 = nullptr;
};

}  // namespace numira::shell
