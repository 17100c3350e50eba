#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "calc/calculator.h"
#include "shell/keymap.h"

class QKeyEvent;
class QWidget;

namespace numira::shell {

// The calculator's key preview for the whole window: an application-wide
// filter, so the calculator sees every key of the window before the
// control with the focus; a field one types into still receives it. A key typed into a registered numeric box of
// another page goes to the box: the calculator only resets its entry
// (`nonumeros`) and hands back the character the box receives.
class KeyPreview : public QObject {
public:
  KeyPreview(QWidget* window, calc::Calculator& calc);
  ~KeyPreview() override;

  // A numeric box of another page ("." becomes the decimal separator unless
  // `keepsDot`).
  void registerNumericBox(QWidget* box, bool keepsDot);

  // Runs a key's command; false when the window has no use for it now.
  std::function<bool(KeyCommand)> run;
  // Whether the keypad is shown (keys of keypad scope work only then).
  std::function<bool()> keypadShown;
  // A fault in a key's work (the window re-renders and reports).
  std::function<void()> onFault;

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool keyPress(QWidget* target, QKeyEvent& event);
  std::optional<bool> numericBoxOf(QWidget* widget) const;
  // A control one types text into (an editable field, text box or spin box).
  static bool takesText(const QWidget* target);
  static bool editsInGrid(const QWidget* target);
  const QEvent* gridKey_ = nullptr;  // the key a grid took, seen again by its parents
  QPointer<QWidget> gridOfKey_;

  QWidget* window_;
  calc::Calculator& calc_;
  QHash<QWidget*, bool> numericBoxes_;  // box -> keeps "."
  bool forwarding_ = false;
};

}  // namespace numira::shell
