#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "shell/views.h"

class QAbstractButton;
class QButtonGroup;
class QWidget;

namespace numira::frame {
class TitleStrip;
}

namespace numira::shell {

class DisplayPanel;
class FoldPanel;
class Keypad;
class PageArea;
class SidePanel;
class ToolStrip;

// The parts of numira's window the views place.
struct WindowParts {
  QWidget* window = nullptr;
  QWidget* background = nullptr;  // the window's whole area
  frame::TitleStrip* title = nullptr;
  ToolStrip* menus = nullptr;
  QButtonGroup* viewButtons = nullptr;  // bestd ... Bmini, by view number
  QWidget* calcColumn = nullptr;        // display strip and keypad
  DisplayPanel* displays = nullptr;
  Keypad* keypad = nullptr;
  SidePanel* side = nullptr;
  FoldPanel* fold = nullptr;
  PageArea* pages = nullptr;
};

// The four views of numira's window and the folding of its parts: sizes,
// check marks, the place on the screen (the rules of views.h), the fold
// keys and the section buttons.
class WindowViews {
public:
  explicit WindowViews(WindowParts parts) : p_(parts) {}

  void setView(View view);
  // The view in use: 1 standard, 2 extended, 3 compact (iconizing keeps it).
  int vistaactual() const { return vistaactual_; }
  // The view closing the configuration panel returns to.
  void setVistaactual(int view) { vistaactual_ = view; }
  View checkedView() const;
  // Places every part for the window's current size.
  void layoutWindow();

  void Estandard1Click();
  void Extendida1Click();
  void Compacta1Click();
  void Minimizada1Click();
  void Despliega1Click();
  void Despliega2Click();
  void Despliega3Click();
  void botonesClick(QAbstractButton* button);
  void SpeedButtonSIClick();

  // Keeps the window above the others (`Siemprevisible2`); false, and
  // nothing changes, where the window system does not allow it.
  bool setStayOnTop(bool on);
  bool stayOnTop() const;
  std::function<bool()> stayOnTopAllowed;

  // The compact view writes its notice into the status line.
  std::function<void(const QString&)> setStatus;

private:
  void finishView(View view);
  void cierralista();
  ViewMetrics viewMetrics() const;

  WindowParts p_;
  int vistaactual_ = 1;
};

}  // namespace numira::shell
