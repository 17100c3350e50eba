#include "page.h"

#include "widgets/guard.h"

namespace numira::shell {

Page::Page(const char* name, const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  setObjectName(QString::fromLatin1(name));
  setProperty("tag", 0);
}

void Page::ensureBuilt() {
  if (built_) return;
  built_ = true;
  widgets::guarded("page build", [this] { build(); });
  // Built while being shown: the new controls are shown with the page (its
  // menus and other windows of its own only when they are asked for).
  if (isVisible()) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
  }
  if (onBuilt) widgets::guarded("page built", [this] { onBuilt(this); });
}

void Page::showEvent(QShowEvent* event) {
  ensureBuilt();
  QWidget::showEvent(event);
}

}  // namespace numira::shell
