#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "calc/calculator.h"
#include "shell/keymap.h"
#include "shell/launcher.h"
#include "shell/pages/page.h"

class QAbstractButton;
class QFrame;
class QStackedWidget;

namespace numira::table {
class Table;
}

namespace numira::shell {

class ConstantsPanel;
class LauncherPanel;
class ScientificPad;

// The page "Científica": the panel `Panelctes` under the pad, which the
// fold key `Despliega3` makes tall or short, holding the stack `Pageextra`
// (page 0 `Tab0`, page 1 the constants list `Tab1`, page 2 `Tab2`), and the
// exchange group of the dual display.
class CientificaPage : public Page {
  Q_OBJECT

public:
  // `exchangeGroup` is the dual display's `Cajacambio`, laid out here.
  // `memoryGroup` is the memories group `GroupBox1`, laid out above it.
  // `memoryList` the memory list, laid out below the exchange group and shown
  // in its place.
  CientificaPage(QWidget* exchangeGroup, QWidget* memoryGroup, QWidget* memoryList, QWidget* parent = nullptr);

  // The panel open (tall) or closed; kept until the page exists.
  void setConstantsOpen(bool open);

  // The constants table the list shows (the data module's `Tablectes`); it
  // must outlive the page. Opened the first time the list is shown.
  void setConstantsTable(table::Table& constants);

  // Shows a page of `Pageextra`: 0 `Tab0`, 1 the constants list, 2 `Tab2`.
  // Leaving page 1 gives the list back its title. Kept until the page exists.
  void showExtraPage(int page);
  int extraPage() const { return extraPage_; }

  ConstantsPanel* constantsPanel() const { return Tab1; }

  // `insertacte`: the current constant's VALOR text and REP.
  std::function<void(const std::string& valor, const std::string& rep)> onInsertConstant;
  // `cierracte`, after the panel is back on page 0.
  std::function<void()> onCloseConstants;
  // A key of the pad or of the panel under it was clicked.
  std::function<void(KeyCommand)> onCommand;
  // An angle-mode radio button was checked, the Hyp box clicked.
  std::function<void(calc::AngleMode)> onAngleMode;
  std::function<void(bool checked)> onHiperbolica;
  // Shows the calculator's angle modes and the function keys' captions.
  void render(const calc::CalculatorState& state);
  // `inforcte`: the information notice of the calling key.
  std::function<void(const QString& caller)> showInfo;
  // The constants table could not be read.
  std::function<void(const QString& error)> onConstantsFailed;
  // The launcher's keys: start a program; the hint of a row (1 to 4).
  std::function<void(LaunchTarget)> onLaunch;
  std::function<QString(int row)> launcherHint;
  // The launcher's picture opens the support page.
  std::function<void()> onSupport;

protected:
  void build() override;

private:
  QPointer<QWidget> exchangeGroup_;
  QPointer<QWidget> memoryGroup_;
  QPointer<QWidget> memoryList_;
  ScientificPad* pad_ = nullptr;
  LauncherPanel* launcher_ = nullptr;
  QFrame* Panelctes = nullptr;
  QStackedWidget* Pageextra = nullptr;
  QWidget* Tab0 = nullptr;
  ConstantsPanel* Tab1 = nullptr;
  QWidget* Tab2 = nullptr;
  table::Table* constants_ = nullptr;
  bool constantsOpen_ = false;
  int extraPage_ = 0;
};

}  // namespace numira::shell
