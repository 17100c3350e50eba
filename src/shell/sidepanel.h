#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "shell/keymap.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace numira::shell {

// The column beside the keys: the currency mode keys, the standard keys
// `Panelestandar` (one-operand keys, the main memory, Ans and the history
// key `lista`), the rounding group `GroupDecimales` with the list
// `Decimales` and the box `redondeorequerido`, and the history box
// `memobox` with `Memo1` and its keys. While `lista` is down the history
// box takes the place of the standard keys and the rounding group. The
// history box can leave the column to cover the page area (`Despliega2`)
// and come back.
class SidePanel : public QWidget {
  Q_OBJECT

public:
  SidePanel(calc::Calculator& calc, QWidget* modeKeys, QWidget* parent = nullptr);

  QGroupBox* memobox() const { return memobox_; }
  QGroupBox* groupDecimales() const { return GroupDecimales; }
  QWidget* standardKeys() const { return Panelestandar; }
  QPlainTextEdit* memo1() const { return Memo1; }
  QPushButton* lista() const { return lista_; }
  // Puts the history box back in the column.
  void takeBackHistory();
  // Shows what the column holds now: the history box while `lista` is
  // down and the box is in the column, otherwise the keys and rounding.
  void arrange();

  // listaClick: the history box shown or hidden as `lista` stands; the
  // status line names the key, and while the list is open the keyboard
  // goes to it.
  void listaClick();
  // CierralistaClick, and cierralista for the view keys: `lista` released
  // when it is down.
  void cierralista();
  // The history line the caret stands on.
  std::string caretLine() const;

  void render();
  // The first item of `Decimales` ("Complet.") in the language in use.
  void setCompleteItem(const QString& text);

  // The rounding choice changed (`redondeo4Click`).
  std::function<void(int decimales, bool requeridos)> onRounding;
  // A standard key was clicked, or pressed (`nume7MouseDown`).
  std::function<void(KeyCommand)> onCommand;
  std::function<void()> onKeyDown;
  // The status line shows a text.
  std::function<void(const QString&)> setStatus;
  // The history box's keys.
  std::function<void()> onBorrarlista, onGuardar, onBotonpasa4, onImprimemo;

  static constexpr int kWidth = 340 - 2 * 8 - 4 * 46 - 3 * 5 - 8;

private:
  void buildStandardKeys();
  void buildHistoryBox();

  calc::Calculator& calc_;
  QVBoxLayout* column_ = nullptr;
  QWidget* Panelestandar = nullptr;
  QPushButton* lista_ = nullptr;
  QGroupBox* memobox_ = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QGroupBox* GroupDecimales = nullptr;
  QComboBox* Decimales = nullptr;
  QCheckBox* redondeorequerido = nullptr;
  std::vector<std::string> shownMemo_;  // history lines Memo1 already holds
};

}  // namespace numira::shell
