/*
 * Folds a group box to its title strip by hiding its shown direct children and capping its height.
 * Unfolding shows those same children again and restores the cap. The title text is rebuilt from
 * the current state's glyph and the caption whenever either changes. A left press inside the title
 * strip toggles the state; other presses go to QGroupBox.
 */
#include "collapsiblegroupbox.h"

#include "widgets/guard.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QVariant>
#include <exception>

namespace numira::widgets {

CollapsibleGroupBox::CollapsibleGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(parent), caption_(caption) {
  setTag(0);
  updateTitle();
}

void CollapsibleGroupBox::setCaption(const QString& caption) {
  caption_ = caption;
  updateTitle();
}

void CollapsibleGroupBox::setGlyphs(const QString& expanded, const QString& collapsed) {
  expandedGlyph_ = expanded;
  collapsedGlyph_ = collapsed;
  updateTitle();
}

int CollapsibleGroupBox::tag() const { return property("tag").toInt(); }
void CollapsibleGroupBox::setTag(int tag) { setProperty("tag", tag); }

// The title strip's height is the font height plus 8 pixels; e.g. a 16-pixel font gives 24.
int CollapsibleGroupBox::titleHeight() const { return fontMetrics().height() + 8; }

void CollapsibleGroupBox::updateTitle() {
  const QString& glyph = collapsed_ ? collapsedGlyph_ : expandedGlyph_;
  // An empty glyph leaves the caption alone, without a leading blank.
  setTitle(glyph.isEmpty() ? caption_ : glyph + u' ' + caption_);
}

void CollapsibleGroupBox::setCollapsed(bool collapsed) {
  if (collapsed == collapsed_) return;
  collapsed_ = collapsed;
  if (collapsed) {
    // The cap in force before folding is kept, so unfolding restores it rather than the default.
    openMaximumHeight_ = maximumHeight();
    hiddenChildren_.clear();
    // Only children shown at fold time are remembered, so children hidden beforehand stay hidden
    // after unfolding.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isHidden()) continue;
      hiddenChildren_.append(child);
      child->hide();
    }
    setMaximumHeight(titleHeight());
  } else {
    for (const QPointer<QWidget>& child : std::as_const(hiddenChildren_)) {
      // QPointer turns null for a child deleted while folded, so that child is skipped.
      if (child) child->show();
    }
    hiddenChildren_.clear();
    setMaximumHeight(openMaximumHeight_);
  }
  updateTitle();
  emit collapsedChanged(collapsed_);
}

void CollapsibleGroupBox::mousePressEvent(QMouseEvent* event) {
  bool folded = false;
  guarded("CollapsibleGroupBox press", [&] {
    if (event->button() == Qt::LeftButton && event->position().y() < titleHeight()) {
      setCollapsed(!collapsed_);
      event->accept();
      folded = true;
    }
  });
  // The base handler gets the press only when it did not toggle the box.
  if (!folded) QGroupBox::mousePressEvent(event);
}

}  // namespace numira::widgets
