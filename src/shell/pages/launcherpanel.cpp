/*
 * Builds the group "Aplicaciones": four launcher keys, each with its label, in a two-column grid,
 * plus a picture for support. Each key reports its LaunchTarget through onStart. eventFilter
 * watches the labels and the picture: a hovered label is underlined and takes its tooltip from
 * hintOf, and a release on the picture calls onSupport.
 */
#include "launcherpanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "shell/pages/page.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

struct Row {
  const char* button;
  const char* label;
  const char* caption;
  LaunchTarget target;
  widgets::Glyph glyph;
};
// The row order sets each key's place and the index k that eventFilter uses, so k from 0 to 3 asks
// hintOf for 1 to 4.
const Row kRows[] = {
    {"geometriaejecuta", "Labelapli1", "Geometría - Trigonometria", LaunchTarget::Geometria, widgets::Glyph::Units},
    {"polinomios", "Labelapli2", "Ecuaciones - Polinomios", LaunchTarget::Polinomio, widgets::Glyph::Calculator},
    {"botonfisica", "Labelapli3", "Física - Química", LaunchTarget::Fisica, widgets::Glyph::Constants},
    {"Estadistica", "Labelapli4", "Estadística - Financiera", LaunchTarget::Estadistica, widgets::Glyph::Notes},
};

}  // namespace

LauncherPanel::LauncherPanel(QWidget* parent) : QGroupBox(QString::fromUtf8("Aplicaciones"), parent) {
  named(this, "Grupoaplicaciones");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  int k = 0;
  for (const Row& row : kRows) {
    auto* key = named(new QToolButton(this), row.button, row.caption);
    key->setIcon(widgets::glyphIcon(row.glyph, QColor(0x22, 0x3a, 0x5e)));
    key->setAutoRaise(true);
    key->setFocusPolicy(Qt::NoFocus);
    // The target is copied out of the row so that each lambda keeps its own row's value.
    const LaunchTarget target = row.target;
    connect(key, &QToolButton::clicked, this, [this, target] {
      // All four keys report faults under this one handler name.
      widgets::guarded("geometriaejecutaClick", [this, target] {
        if (onStart) onStart(target);
      });
    });
    labels_[k] = named(new QLabel(QString::fromUtf8(row.caption), this), row.label);
    labels_[k]->installEventFilter(this);
    // Example: k = 3 lands in grid row 1, key in column 2 and label in column 3, while the picture
    // spans column 4 across both rows.
    grid->addWidget(key, k / 2, (k % 2) * 2);
    grid->addWidget(labels_[k], k / 2, (k % 2) * 2 + 1);
    ++k;
  }
  // The suite's picture: a click opens the support page.
  Image1 = named(new QLabel(this), "Image1", "Soporte web...");
  Image1->setPixmap(widgets::drawGlyph(widgets::Glyph::Calculator, QColor(0x27, 0x37, 0x4d), QSize(22, 22),
                                       devicePixelRatioF()));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->installEventFilter(this);
  grid->addWidget(Image1, 0, 4, 2, 1, Qt::AlignCenter);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

// The label under the pointer is underlined and says what its program does.
bool LauncherPanel::eventFilter(QObject* watched, QEvent* event) {
  // The release is acted on but is still passed to the base filter.
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    widgets::guarded("Soporteweb1Click", [this] {
      if (onSupport) onSupport();
    });
  }
  for (int k = 0; k < 4; ++k) {
    if (watched != labels_[k]) continue;
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
      QFont font = labels_[k]->font();
      font.setUnderline(event->type() == QEvent::Enter);
      labels_[k]->setFont(font);
      // An empty hint leaves the label's previous tooltip in place.
      if (event->type() == QEvent::Enter && hintOf) {
        const QString hint = hintOf(k + 1);
        if (!hint.isEmpty()) labels_[k]->setToolTip(hint);
      }
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace numira::shell
