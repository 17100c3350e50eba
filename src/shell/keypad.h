#pragma once

#include <functional>

#include "frame/skinsurface.h"
#include "shell/keymap.h"

class QAbstractButton;
class QGroupBox;
class QPushButton;

namespace numira::shell {

// The keypad panel `Panel1`: its picture `Imagef0` under the keys, the
// row `Panelparentesis` (brackets, π, e) above the keypad `teclado`, and beside them a
// side column the window fills (mode keys, history, rounding). The keys
// come from the key map; a click reports the key's command.
class Keypad : public frame::SkinSurface {
  Q_OBJECT

public:
  explicit Keypad(QWidget* parent);

  frame::SkinSurface* picture() const { return Imagef0; }
  QPushButton* key(const char* name) const;
  // Places the side column beside the keys.
  void setSideColumn(QWidget* column);
  // The decimal key's caption follows the notation.
  void setDecimalSeparator(const QString& separator);

  // A key was clicked.
  std::function<void(KeyCommand)> onCommand;
  // A key whose press takes the focus back to the active display
  // (`nume7MouseDown`) was pressed.
  std::function<void()> onKeyDown;

  static constexpr int kWidth = 340;  // the standard view is this wide + 1

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void fill(QWidget* pad, Pad which, int keyHeight);

  frame::SkinSurface* Imagef0 = nullptr;
  QGroupBox* trigono = nullptr;
  QWidget* teclado = nullptr;
  QPushButton* numecoma = nullptr;
};

}  // namespace numira::shell
