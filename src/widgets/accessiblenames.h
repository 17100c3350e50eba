#pragma once

#include <QString>

class QWidget;

namespace numira::widgets {

// Screen readers name a control by its caption. A control without one (a
// title-bar button, a picture key, a display field) is named by its hint
// instead, so it is never announced as a bare "button" or "edit". Run after
// every language pass: the names then follow the language in use. A name a
// control was given by hand is kept.
void nameForScreenReaders(QWidget* root);

// The name a screen reader announces for a widget (its accessible name,
// caption, or the text of its buddy label); empty when it has none.
QString announcedName(QWidget* widget);

}  // namespace numira::widgets
