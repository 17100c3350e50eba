/*
 * Builds the fold panel as a narrow vertical column: three checkable glyph keys made from one
 * table, then a small bold SI key, with a stretch that keeps them all at the top. Each key comes
 * from foldKey, which gives it its object name, a zero tag and a hint, turns off its focus so a
 * press leaves focus on the displays, and makes it auto-raised.
 */
#include "foldpanel.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/glyphs.h"

namespace numira::shell {

namespace {

QToolButton* foldKey(QWidget* parent, const char* name, const char* hint) {
  auto* key = new QToolButton(parent);
  key->setObjectName(QString::fromLatin1(name));
  key->setProperty("tag", 0);
  key->setToolTip(QString::fromUtf8(hint));
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoRaise(true);
  return key;
}

}  // namespace

FoldPanel::FoldPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Paneldespliega"));
  setProperty("tag", 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 8, 2, 8);
  layout->setSpacing(4);
  struct Key {
    const char* name;
    const char* hint;
    widgets::Glyph glyph;
    QToolButton** key;
  };
  const Key keys[] = {
      {"Despliega1", "Extender", widgets::Glyph::Fold, &Despliega1},
      {"Despliega2", "Historial", widgets::Glyph::History, &Despliega2},
      {"Despliega3", "Constantes", widgets::Glyph::Constants, &Despliega3},
  };
  for (const Key& def : keys) {
    QToolButton* key = foldKey(this, def.name, def.hint);
    key->setIcon(widgets::glyphIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    key->setCheckable(true);
    // 24 pixels wide plus the layout's 2-pixel side margins gives the panel's kWidth of 28.
    key->setFixedSize(24, 40);
    *def.key = key;
    layout->addWidget(key);
  }
  SpeedButtonSI = foldKey(this, "SpeedButtonSI", "Sistema internacional");
  SpeedButtonSI->setText(QStringLiteral("SI"));
  SpeedButtonSI->setFixedSize(24, 24);
  QFont small = SpeedButtonSI->font();
  small.setPointSize(7);
  small.setBold(true);
  SpeedButtonSI->setFont(small);
  layout->addWidget(SpeedButtonSI);
  layout->addStretch();
}

}  // namespace numira::shell
