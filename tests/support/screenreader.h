#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include "widgets/accessiblenames.h"

namespace numira::testing {

// Whether a widget is one a user operates or reads values from: buttons,
// fields, lists, tab bars, text areas.
inline bool isControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The visible controls of a window, and among them those a screen reader
// has no name for, each as "objectName (class)".
struct ScreenReaderWalk {
  int visible = 0;
  QStringList unnamed;
};

inline ScreenReaderWalk walkForScreenReader(QWidget* window) {
  ScreenReaderWalk walk;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!isControl(w) || !w->isVisible()) continue;
    // The line edit inside a combo box is announced with its box.
    if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
    // A table's headers and corner button are announced as parts of the
    // table, through its own interface.
    if (qobject_cast<QAbstractItemView*>(w->parentWidget()) != nullptr) continue;
    ++walk.visible;
    if (widgets::announcedName(w).isEmpty())
      walk.unnamed << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')';
  }
  return walk;
}

}  // namespace numira::testing
