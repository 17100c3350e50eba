#include "titlestrip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "frame/skinsurface.h"

namespace numira::frame {

TitleStrip::TitleStrip(const QString& name, const TitleStripLook& look, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setProperty("tag", 0);
  setFixedHeight(look.height);

  surface_ = new SkinSurface(this);
  surface_->setObjectName(look.surfaceName);
  surface_->setProperty("tag", 0);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("Estado"));
  status_->setProperty("tag", 0);
  status_->setProperty("kind", "other");  // shows status texts, never a translated caption
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);
  // A long hint is cut at the buttons rather than widening the window.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  buttons_ = new QWidget(this);
  buttons_->setObjectName(look.buttonsName);
  buttons_->setProperty("tag", 0);
  // Flat buttons that light up a little under the mouse: the title glyphs
  // are drawn white, so the hover fill stays translucent over the dark
  // strip instead of the style's light raised panel that would hide them.
  buttons_->setStyleSheet(QStringLiteral(
      "QToolButton { background: transparent; border: 1px solid transparent; border-radius: 3px; }"
      "QToolButton:hover { background: rgba(255, 255, 255, 40); border-color: rgba(255, 255, 255, 70); }"
      "QToolButton:pressed, QToolButton:checked { background: rgba(255, 255, 255, 70);"
      " border-color: rgba(255, 255, 255, 110); }"
      "#salir2:hover { background: #c8423a; }"));
  buttonRow_ = new QHBoxLayout(buttons_);
  buttonRow_->setContentsMargins(0, 0, 0, 0);
  buttonRow_->setSpacing(look.buttonSpacing);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(look.margins);
  row->setSpacing(look.spacing);
  row->addWidget(status_, 1);
  row->addWidget(buttons_);

  // The picture lies under the label and the buttons.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(surface_, 0, 0);
  grid->addLayout(row, 0, 0);
}

QToolButton* TitleStrip::addButton(const QString& name, const QString& hint, const QIcon& icon, QSize size,
                                   QSize iconSize) {
  auto* button = new QToolButton(buttons_);
  button->setObjectName(name);
  button->setProperty("tag", 0);
  button->setToolTip(hint);
  button->setIcon(icon);
  if (iconSize.isValid()) button->setIconSize(iconSize);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(size);
  buttonRow_->addWidget(button);
  return button;
}

void TitleStrip::addWidget(QWidget* widget) {
  widget->setParent(buttons_);
  buttonRow_->addWidget(widget);
}

void TitleStrip::addSpacing(int pixels) { buttonRow_->addSpacing(pixels); }

}  // namespace numira::frame
