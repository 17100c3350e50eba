#pragma once

#include <QHash>
#include <QToolBar>

#include "shell/launcher.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolButton;

namespace numira::shell {

class CurrencyDisplay;

// The menu and tool strip `ToolBar1`: the menus Edición, Vista (views,
// stay on top, languages, exit), Fuente, Fondo (skins, transparency) and
// the section buttons that open the extended view at their page. The
// window connects the entries; window-wide keys are added to `window` so
// they work wherever the focus is.
class ToolStrip : public QToolBar {
  Q_OBJECT

public:
  ToolStrip(QWidget* window, CurrencyDisplay& currency, QWidget* parent);

  // View actions (F9-F12) and their menu entries, by view number - 1.
  QAction* estandard1 = nullptr;
  QAction* extendida1 = nullptr;
  QAction* compacta1 = nullptr;
  QAction* minimizada1 = nullptr;
  QAction* Saliraction = nullptr;
  // The main memory through the clipboard: Ctrl+C stores, Ctrl+V recalls
  // (a text field with the focus keeps its own copy and paste).
  QAction* Copiaraction = nullptr;
  QAction* Pegaraction = nullptr;
  QAction* Imprimir1 = nullptr;
  // The launcher's menu entries and the program each starts.
  QHash<QAction*, LaunchTarget> launchActions;
  QAction* Soporteweb1 = nullptr;
  // The configuration panel in its settings mode, and the help entries that
  // open it in help mode.
  QAction* config1 = nullptr;
  QAction* instrucciones1 = nullptr;
  QAction* Controles1 = nullptr;
  QAction* Funciones1 = nullptr;
  QAction* Inforfiguras = nullptr;
  QAction* Acercade1 = nullptr;
  QAction* viewMenu[4] = {};
  QAction* Siemprevisible2 = nullptr;
  QAction* Fuentegrande1 = nullptr;
  QAction* Fuentemediana1 = nullptr;
  QAction* Fuentepequea1 = nullptr;
  QActionGroup* skinGroup = nullptr;
  QHash<QAction*, int> skinEntries;  // Fondo1 ... Fondo5 -> SkinEntry
  QActionGroup* transparencyGroup = nullptr;
  QMenu* Idioma1 = nullptr;
  QList<QAction*> languageEntries;  // each carries its code as data
  QAction* Otro1 = nullptr;
  QAction* Copialenguaje = nullptr;
  QHash<QAbstractButton*, int> sectionTabs;  // section button -> page of TabBar1
  QList<QToolButton*> buttons;               // dressed with the button pictures

  // Menu titles change length with the language and the strip its width
  // with the view: the menu bar takes its width anew, with a smaller font
  // when its titles would otherwise push the section buttons out of sight.
  void fitMenuBar();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildLanguageMenu(QMenu* parent);
  QMenuBar* bar_ = nullptr;
  QHash<QString, int> stepWidths_;  // the bar's width per titles and style step
  QWidget* row_ = nullptr;  // the menu bar and the section buttons
};

}  // namespace numira::shell
