#pragma once

#include <QWidget>
#include <functional>

#include "calc/calculator.h"
#include "frame/skinsurface.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;

namespace numira::shell {

class CurrencyDisplay;
class ToolStrip;

// The display strip `Imagef4`: the display panel `displays` with the euro
// display `Pantae` (the side displays of calculator mode along its top),
// the local-currency display `Pantap`, the mode indicator over their corner,
// and the expression line `Labelinf`. It renders the calculator and turns
// presses on the displays into mode changes.
class DisplayPanel : public frame::SkinSurface {
  Q_OBJECT

public:
  DisplayPanel(calc::Calculator& calc, CurrencyDisplay& currency, QWidget* parent);

  QFrame* displays() const { return displays_; }
  QLineEdit* pantae() const { return Pantae; }
  QLineEdit* pantap() const { return Pantap; }
  QLineEdit* labelinf() const { return Labelinf; }
  // The display keys and typing go to: Pantap in local-currency input.
  QLineEdit* activeDisplay() const;

  // The display menu `PopupMenu1`, opened by a double click on a display:
  // the four views and the two currency entries.
  QMenu* buildDisplayMenu(ToolStrip& menus, CurrencyDisplay& currency);

  void render();

  // A click on the answer label `Ans`, on the angle-mode label `modeg`.
  std::function<void()> onAns;
  std::function<void()> onModeg;

  // The pixel sizes the views are computed from.
  static constexpr int kPantaeHeight = 46;
  static constexpr int kPantapHeight = 36;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void buildDisplays();
  void PantaeClick();
  void showDisplayMenu();
  void LabelinfMouseMove();
  void PantaeMouseMove();
  void PantapMouseMove();

  calc::Calculator& calc_;
  CurrencyDisplay& currency_;
  QFrame* displays_ = nullptr;
  QLineEdit* Pantae = nullptr;
  QLineEdit* Pantap = nullptr;
  QLineEdit* cienti = nullptr;
  QLineEdit* hexa = nullptr;
  QLineEdit* otronum = nullptr;
  QLineEdit* Labelinf = nullptr;
  QLabel* Modem = nullptr;  // the memory indicator
  QLabel* Ans = nullptr;
  QLabel* modeg = nullptr;  // the angle mode, calculator mode only
  QMenu* menu_ = nullptr;
};

}  // namespace numira::shell
