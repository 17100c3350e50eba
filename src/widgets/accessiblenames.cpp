/*
 * Gives each widget under a root an accessible name from its tooltip when it shows no caption, and
 * reads back the name the accessibility layer reports. A dynamic property records the name this
 * code set. A later pass can then replace or clear its own name and leave one set elsewhere.
 */
#include "accessiblenames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace numira::widgets {

namespace {

// The name this code gave a control, to tell it from one given by hand.
const char* const kNameFromHint = "accessibleNameFromHint";

QString captionOf(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return {};
}

void nameOne(QWidget* widget) {
  const QString given = widget->property(kNameFromHint).toString();
  // A name counts as set by this code only while it still equals the one recorded in the property.
  const bool ours = !given.isEmpty() && widget->accessibleName() == given;
  if (!widget->accessibleName().isEmpty() && !ours) return;  // named by hand
  const QString hint = widget->toolTip();
  // A control with a caption gets an empty name here, which clears a name an earlier pass gave it
  // from its hint.
  const QString name = captionOf(widget).trimmed().isEmpty() ? hint : QString();
  widget->setAccessibleName(name);
  widget->setProperty(kNameFromHint, name.isEmpty() ? QVariant() : QVariant(name));
}

}  // namespace

void nameForScreenReaders(QWidget* root) {
  if (root == nullptr) return;
  nameOne(root);
  // findChildren searches recursively, so every descendant is named, not just direct children.
  for (QWidget* widget : root->findChildren<QWidget*>()) nameOne(widget);
}

QString announcedName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
}

}  // namespace numira::widgets
