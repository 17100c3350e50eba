#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace numira::testing {

// A caption as it is painted: without the '&' of its shortcut.
inline QString paintedText(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  return text;
}

// The visible buttons, groups, tabs, menu titles and tool-strip items of a
// window whose caption is cut, each as "objectName: caption (needs n, has m)".
inline QStringList cutCaptions(QWidget* window) {
  QStringList cut;
  auto report = [&cut](const QWidget* w, const QString& text, int needs, int has) {
    if (needs > has)
      cut << QStringLiteral("%1: %2 (needs %3, has %4)").arg(w->objectName(), text).arg(needs).arg(has);
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Shown, and not lying in a part of the window that is folded away.
    if (!w->isVisible() || w->visibleRegion().isEmpty()) continue;
    const QFontMetrics fm(w->font());
    // A picture key pushed past the edge of the row that holds it.
    if (auto* key = qobject_cast<QToolButton*>(w);
        key && key->parentWidget() && (key->x() < 0 || key->geometry().right() >= key->parentWidget()->width())) {
      cut << key->objectName() + QStringLiteral(": lies outside its row");
    }
    if (auto* box = qobject_cast<QCheckBox*>(w); box && !box->text().isEmpty()) {
      report(w, box->text(), box->sizeHint().width(), box->width());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->text().isEmpty()) {
      report(w, radio->text(), radio->sizeHint().width(), radio->width());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
      // The caption and any picture beside it inside the button's frame.
      const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      report(w, button->text(), fm.horizontalAdvance(paintedText(button->text())) + picture + 4, button->width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
      QFont titleFont = group->font();
      const QFontMetrics tfm(titleFont);
      report(w, group->title(), tfm.horizontalAdvance(paintedText(group->title())) + 12, group->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        // A tab narrower than its caption shows it elided; tabs beyond the
        // bar are reached with its scroll buttons.
        report(w, tabs->tabText(i), fm.horizontalAdvance(paintedText(tabs->tabText(i))) + 8, tabs->tabRect(i).width());
      }
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        const QRect r = bar->actionGeometry(a);
        report(w, a->text(), r.right() + 1, bar->width());
        report(w, a->text(), fm.horizontalAdvance(paintedText(a->text())), r.width());
      }
    } else if (auto* strip = qobject_cast<QToolBar*>(w)) {
      // Items that do not fit go to the strip's extension menu.
      if (auto* more = strip->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")); more && more->isVisible())
        cut << strip->objectName() + QStringLiteral(": items hidden behind the extension button");
    }
  }
  return cut;
}

}  // namespace numira::testing
