/*
 * Builds a horizontal row of tool buttons inside the bar frame from a fixed table of eight key
 * looks, one per RecordKey value. A key whose name is nullptr gets no button, and its slot in
 * keys_ stays null. Each click runs through widgets::guarded, labelled with the button's object
 * name, and then calls onKey if one is set.
 */
#include "stats/pages/recordbar.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "modframe/pagestyle.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::stats {

namespace {

struct KeyLook {
  widgets::Glyph glyph;
  bool picture;  // a picture key; otherwise a word
  const char* caption;
  const char* hint;
};

// Entry k must describe RecordKey k, since the constructor casts the loop index to RecordKey.
// Picture keys leave the caption empty, and the two word keys carry a glyph that is never drawn.
const KeyLook kLooks[8] = {
    {widgets::Glyph::FirstRecord, true, "", "Primero"},
    {widgets::Glyph::PriorRecord, true, "", "Anterior"},
    {widgets::Glyph::NextRecord, true, "", "Siguiente"},
    {widgets::Glyph::LastRecord, true, "", "Último"},
    {widgets::Glyph::InsertRecord, true, "", "Nuevo"},
    {widgets::Glyph::DeleteRecord, true, "", "Borrar"},
    {widgets::Glyph::DeleteRecord, false, "Borrar todo", "Borrar todos los registros"},
    {widgets::Glyph::InsertRecord, false, "Relleno aleatorio", "Rellenar la tabla con valores aleatorios"},
};

}  // namespace

RecordBar::RecordBar(QFrame* bar, const RecordBarNames& names) : QObject(bar) {
  row_ = new QHBoxLayout(bar);
  row_->setContentsMargins(4, 1, 4, 1);
  row_->setSpacing(2);
  for (int k = 0; k < 8; ++k) {
    if (names.keys[k] == nullptr) continue;
    const KeyLook& look = kLooks[k];
    auto* key = new QToolButton(bar);
    key->setObjectName(QString::fromLatin1(names.keys[k]));
    key->setProperty("tag", 0);
    key->setAutoRaise(true);
    key->setCursor(modframe::kDedo);
    key->setToolTip(QString::fromUtf8(look.hint));
    if (look.picture) {
      key->setIcon(widgets::glyphIcon(look.glyph, QColor(0x1d, 0x3f, 0x6e)));
    } else {
      key->setText(QString::fromUtf8(look.caption));
    }
    row_->addWidget(key);
    keys_[k] = key;
    const auto which = static_cast<RecordKey>(k);
    connect(key, &QToolButton::clicked, this, [this, which, key] {
      widgets::guarded(key->objectName().toLatin1().constData(), [this, which] {
        // onKey is read when the click happens, so it may be assigned after construction; while it
        // is unset a click does nothing.
        if (onKey) onKey(which);
      });
    });
  }
  row_->addStretch(1);
}

}  // namespace numira::stats
