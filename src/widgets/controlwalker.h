#pragma once

#include <QString>
#include <vector>

#include "widgets/controlkind.h"

class QObject;

namespace numira::widgets {

// The one walk the translation passes of numira and of the modules run
// over: which controls a window (or one page of it) holds, in creation
// order, what kind each is, and how to read and write its caption and hint.
// The rules that decide what to write stay with each program.

// The value of the property "kind" that names a kind ("speedbutton",
// "menuitem", "statictext", "tabsheet", "editlabel", ...).
QString kindName(ControlKind kind);

// A control's kind: its dynamic property "kind" when set (an unknown name,
// "other" or "image" read Other), else its class. A menu is Other: its menu
// action stands for it. A widget that is a page of a stacked widget is a
// tab sheet.
ControlKind kindOf(const QObject* object);

struct Control {
  QString name;
  ControlKind kind;
  int tag;  // dynamic property "tag"
  QObject* object;
};

// Whether the walk keeps controls without an object name: numira's passes
// key their texts by name, the modules' rules by kind and tag.
enum class Unnamed { Skip, Keep };

// The controls (widgets and actions) of the subtree under `root`, in
// creation order: a depth-first walk that starts with `root` itself, so a
// whole window or one page built later can be walked alike. The walk follows
// Qt's order of children, which is creation order except that a page control
// stacks each page it adds under the earlier ones. Objects of kind Other are
// left out. A named menu is taken through its menu action, which is given the
// menu's name when it has none.
std::vector<Control> collectControls(QObject* root, Unnamed unnamed);

// The caption of a control: the text of actions, buttons and labels (static
// texts and labelled edits are labels), the caption of a collapsible group
// box without its fold glyph, the title of a group box; a tab sheet's is its
// tab text inside a tab widget, else its window title. Empty for the rest.
QString captionOf(const Control& control);
void setCaption(const Control& control, const QString& caption);

// The hint of a control: its tooltip; an action's is kept in its property
// "hint", as an action's own tooltip falls back to its text.
QString hintOf(const Control& control);
void setHint(const Control& control, const QString& hint);

}  // namespace numira::widgets
