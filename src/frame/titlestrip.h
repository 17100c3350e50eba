#pragma once

#include <QIcon>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace numira::frame {

class SkinSurface;

// How a program dresses its title strip.
struct TitleStripLook {
  int height = 26;
  QString surfaceName;  // the painted background (a name the print view and the skins find it by)
  QString buttonsName;  // the box of title buttons; empty: unnamed
  QMargins margins;     // around the status label and the buttons
  int spacing = 1;        // between the status label and the buttons
  int buttonSpacing = 1;  // between the buttons
};

// The title strip of a frameless window: a painted background, the status
// label `Estado` on the left and the program's title buttons on the right.
// The strip and its label are drag surfaces of the window.
class TitleStrip : public QWidget {
  Q_OBJECT

public:
  TitleStrip(const QString& name, const TitleStripLook& look, QWidget* parent);

  SkinSurface* surface() const { return surface_; }
  QLabel* status() const { return status_; }
  QWidget* buttons() const { return buttons_; }

  // A flat title button with a drawn glyph; it never takes the focus.
  QToolButton* addButton(const QString& name, const QString& hint, const QIcon& icon, QSize size,
                         QSize iconSize = {});
  // Another control in the button row (a selector, a spacing).
  void addWidget(QWidget* widget);
  void addSpacing(int pixels);

private:
  SkinSurface* surface_ = nullptr;
  QLabel* status_ = nullptr;
  QWidget* buttons_ = nullptr;
  QHBoxLayout* buttonRow_ = nullptr;
};

}  // namespace numira::frame
