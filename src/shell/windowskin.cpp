/*
 * Applies skins, button pictures and window opacity to the painted surfaces, and keeps the Fondo
 * and Transparencia check marks in step. Pictures are read from the program folder.
 * setProgramFolder redoes the button pictures and reapplies the current skin, so its picture is
 * looked up in the new folder. Fondo1Click turns a menu entry into a skin name, asking for a file
 * for the Archivo entry. It reports the name through onSkinChosen and hands it to FondoClick,
 * which resets the surfaces before dressing them.
 */
#include "windowskin.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QToolButton>

#include "frame/skinsurface.h"
#include "shell/skins.h"
#include "shell/toolstrip.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {
// The keypad panel's plain colour. Each FondoClick restores it before a Ninguno skin may replace
// it with transparency.
const QColor kPanel1Colour(219, 220, 227);
}

WindowSkin::WindowSkin(QWidget* window, SkinSurfaces surfaces, ToolStrip& menus)
    : window_(window), surfaces_(surfaces), menus_(menus) {}

void WindowSkin::setProgramFolder(const QString& folder) {
  programFolder_ = folder;
  applyButtonPictures();
  FondoClick(skinName_);
}

void WindowSkin::setButtons(QList<QToolButton*> buttons) {
  buttons_ = std::move(buttons);
  applyButtonPictures();
}

QPixmap WindowSkin::programPicture(const QString& relative) const {
  QPixmap picture;
  // A missing or unreadable file leaves a null pixmap, and that pixmap is passed on to the
  // surfaces as it is.
  picture.load(QDir(programFolder_).filePath(relative));
  return picture;
}

// The title strip and the small buttons wear the shipped pictures; a
// missing picture leaves the plain look.
void WindowSkin::applyButtonPictures() {
  surfaces_.title->setPicture(programPicture(QStringLiteral("estado_a.bmp")), true);
  surfaces_.displays->setShadow(surfaces_.displayPanel, programPicture(QStringLiteral("sombra.bmp")));
  const QString shortButton = QDir(programFolder_).filePath(QStringLiteral("boton_ac.bmp"));
  const QString longButton = QDir(programFolder_).filePath(QStringLiteral("boton_al.bmp"));
  // When boton_ac.bmp is absent, the style stays empty, which clears any earlier button style.
  // When boton_al.bmp is absent, the pressed look reuses the short picture.
  QString style;
  if (QFileInfo::exists(shortButton)) {
    style = QStringLiteral(
                "QToolButton { border: 1px solid transparent; border-radius: 3px; background: transparent; }"
                "QToolButton:hover, QToolButton:checked { border-image: url(\"%1\") 3 3 3 3 stretch; border-width: 3px; }"
                "QToolButton:pressed { border-image: url(\"%2\") 3 3 3 3 stretch; border-width: 3px; }")
                .arg(shortButton, QFileInfo::exists(longButton) ? longButton : shortButton);
  }
  for (QToolButton* button : buttons_) button->setStyleSheet(style);
}

void WindowSkin::Fondo1Click(QAction* entry) {
  // An entry that is not in skinEntries counts as Grises.
  const auto which = static_cast<SkinEntry>(menus_.skinEntries.value(entry, static_cast<int>(SkinEntry::Grises)));
  QString name = skinNameOf(which);
  if (which == SkinEntry::Archivo) {
    const QDir folder(programFolder_);
    const QString start = folder.filePath(folder.exists(QStringLiteral("Skins")) ? QStringLiteral("Skins")
                                                                                 : QStringLiteral("skins"));
    // Only the file dialog fills the name, so a missing chooseFile also counts as cancelled.
    name.clear();
    // A dialog that fails counts as cancelled.
    widgets::guarded("Cargar fondo", [&] {
      if (chooseFile) name = chooseFile(QStringLiteral("Cargar fondo"), start, QStringLiteral("Mapa de bits|*.bmp"));
    });
    if (name.isEmpty()) {
      // Cancelled: the skin in use stays, and so does its check mark.
      FondoClick(skinName_);
      return;
    }
  }
  if (onSkinChosen) onSkinChosen(name);
  FondoClick(name);
}

void WindowSkin::FondoClick(const QString& name) {
  skinName_ = name;
  // Every call first resets to the plain look, so a previous Ninguno hole or hidden picture does
  // not carry over.
  surfaces_.keypadPicture->show();
  surfaces_.keypad->setColour(kPanel1Colour);
  surfaces_.window->setHole(surfaces_.keypad, false);

  const SkinEntry entry = skinEntryOf(name);
  QPixmap picture;
  if (entry == SkinEntry::Ninguno) {
    // The keypad area becomes see-through; the keys float on the desktop.
    surfaces_.keypadPicture->hide();
    surfaces_.keypad->setColour(Qt::transparent);
    surfaces_.window->setHole(surfaces_.keypad, true);
  } else {
    const QString path = skinPicturePath(name, programFolder_);
    if (!path.isEmpty()) picture.load(path);  // an unreadable picture leaves the plain colours
  }

  for (QAction* item : menus_.skinGroup->actions()) {
    // An empty name clears every check mark. Otherwise, each entry mapped to the name's SkinEntry
    // is checked.
    item->setChecked(!name.isEmpty() && menus_.skinEntries.value(item) == static_cast<int>(entry));
  }
  surfaces_.keypadPicture->setPicture(picture);
  surfaces_.displays->setPicture(picture);
  surfaces_.header->setPicture(picture);
  surfaces_.title->setTint(picture, 0.25);
}

void WindowSkin::Transparente1Click(int index) {
  // Indexes outside 0-2 fall back to 0 (opaque), which keeps the at() call below within the
  // group's first three actions.
  transparency_ = index >= 0 && index <= 2 ? index : 0;
  window_->setWindowOpacity(opacityForTransparency(transparency_));
  menus_.transparencyGroup->actions().at(transparency_)->setChecked(true);
}

}  // namespace numira::shell
