#pragma once

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QPixmap;
class QToolButton;
class QWidget;

namespace numira::frame {
class SkinSurface;
}

namespace numira::shell {

class ToolStrip;

// The painted surfaces of numira's window a skin dresses.
struct SkinSurfaces {
  frame::SkinSurface* window = nullptr;  // the window background
  frame::SkinSurface* title = nullptr;   // the title strip's picture
  frame::SkinSurface* keypad = nullptr;  // Panel1
  frame::SkinSurface* keypadPicture = nullptr;  // Imagef0
  frame::SkinSurface* displays = nullptr;       // Imagef4
  QWidget* displayPanel = nullptr;              // the panel the shadow falls around
  frame::SkinSurface* header = nullptr;         // Imagecabecera
};

// Skins, button pictures and transparency of numira's window: the menu
// entries of "Fondo" and "Transparencia", the pictures looked up in the
// program folder.
class WindowSkin {
public:
  WindowSkin(QWidget* window, SkinSurfaces surfaces, ToolStrip& menus);

  void setProgramFolder(const QString& folder);
  QString programFolder() const { return programFolder_; }
  // Dresses the strip buttons and the title with the shipped pictures.
  void setButtons(QList<QToolButton*> buttons);

  // A skin chosen from the menu (`Fondo1Click`) and a stored one applied (`FondoClick`).
  void Fondo1Click(QAction* entry);
  void FondoClick(const QString& name);
  QString skinName() const { return skinName_; }

  // 0 opaque, 1 opacity 220 of 255, 2 opacity 120 of 255.
  void Transparente1Click(int index);
  int transparency() const { return transparency_; }

  std::function<void(const QString&)> onSkinChosen;
  std::function<QString(const QString& title, const QString& folder, const QString& filter)> chooseFile;

private:
  QPixmap programPicture(const QString& relative) const;
  void applyButtonPictures();

  QWidget* window_;
  SkinSurfaces surfaces_;
  ToolStrip& menus_;
  QList<QToolButton*> buttons_;
  QString programFolder_;
  QString skinName_;
  int transparency_ = 0;
};

}  // namespace numira::shell
