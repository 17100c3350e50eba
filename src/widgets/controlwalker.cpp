/*
 * Walks a QObject tree and lists its translatable controls, each with its name, kind, "tag"
 * property and object. It also reads and writes their captions and hints. A control's kind comes
 * from its "kind" property when that is set, else from its class, and controls of kind Other are
 * left out. Menus are listed through their menu action. Captions and hints are read and written
 * class by class, and a tab page's caption lives in both its tab text and its window title.
 */
#include "controlwalker.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "widgets/collapsiblegroupbox.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::widgets {

namespace {

struct KindName {
  ControlKind kind;
  const char* name;
};
// The names used in the "kind" property and by kindName, matched exactly and with case.
// "editlabel" stands for LabeledEdit. Two entries map to Other, and kindName returns the first
// one, "other".
constexpr KindName kKindNames[] = {
    {ControlKind::SpeedButton, "speedbutton"}, {ControlKind::MenuItem, "menuitem"},
    {ControlKind::Action, "action"},           {ControlKind::Label, "label"},
    {ControlKind::StaticText, "statictext"},   {ControlKind::GroupBox, "groupbox"},
    {ControlKind::CollapsibleGroupBox, "collapsiblegroupbox"},
    {ControlKind::TabSheet, "tabsheet"},       {ControlKind::RadioButton, "radiobutton"},
    {ControlKind::ToolButton, "toolbutton"},   {ControlKind::CheckBox, "checkbox"},
    {ControlKind::DataCheckBox, "datacheckbox"}, {ControlKind::TextField, "textfield"},
    {ControlKind::NumberField, "numberfield"}, {ControlKind::LabeledEdit, "editlabel"},
    {ControlKind::NumericEdit, "numericedit"}, {ControlKind::List, "list"},
    {ControlKind::ListBox, "listbox"},         {ControlKind::Panel, "panel"},
    {ControlKind::Grid, "grid"},               {ControlKind::Splitter, "splitter"},
    {ControlKind::UpDown, "updown"},           {ControlKind::Other, "other"},
    {ControlKind::Other, "image"},  // a picture shown by a label
};

// qobject_cast also succeeds for base classes, so derived classes are tested first. A
// QRadioButton, QCheckBox or QToolButton would otherwise fall to the QAbstractButton case.
ControlKind kindOfClass(const QObject* object) {
  if (auto* action = qobject_cast<const QAction*>(object)) {
    // A separator becomes Other and so is never listed.
    return action->isSeparator() ? ControlKind::Other : ControlKind::MenuItem;
  }
  if (qobject_cast<const QMenu*>(object)) return ControlKind::Other;
  // The shared controls before the Qt classes they derive from.
  if (qobject_cast<const NumericEdit*>(object)) return ControlKind::NumericEdit;
  if (qobject_cast<const UpDown*>(object)) return ControlKind::UpDown;
  if (qobject_cast<const CollapsibleGroupBox*>(object)) return ControlKind::CollapsibleGroupBox;
  if (qobject_cast<const QRadioButton*>(object)) return ControlKind::RadioButton;
  if (qobject_cast<const QCheckBox*>(object)) return ControlKind::CheckBox;
  if (qobject_cast<const QToolButton*>(object)) return ControlKind::ToolButton;
  if (qobject_cast<const QAbstractButton*>(object)) return ControlKind::SpeedButton;
  if (qobject_cast<const QLabel*>(object)) return ControlKind::Label;
  if (qobject_cast<const QGroupBox*>(object)) return ControlKind::GroupBox;
  if (qobject_cast<const QLineEdit*>(object)) return ControlKind::TextField;
  if (qobject_cast<const QComboBox*>(object)) return ControlKind::List;
  if (qobject_cast<const QListWidget*>(object)) return ControlKind::ListBox;
  if (qobject_cast<const QTableView*>(object)) return ControlKind::Grid;
  if (qobject_cast<const QSplitter*>(object)) return ControlKind::Splitter;
  if (qobject_cast<const QSpinBox*>(object)) return ControlKind::UpDown;
  // Any other widget whose parent is a QStackedWidget counts as a tab page, whether or not a tab
  // widget holds the stack.
  if (auto* widget = qobject_cast<const QWidget*>(object)) {
    if (qobject_cast<QStackedWidget*>(widget->parentWidget())) return ControlKind::TabSheet;
  }
  return ControlKind::Other;
}

void add(QObject* object, Unnamed unnamed, std::vector<Control>& out) {
  // With Unnamed::Skip, objects without an object name are dropped before their kind is looked at.
  if (unnamed == Unnamed::Skip && object->objectName().isEmpty()) return;
  const ControlKind kind = kindOf(object);
  if (kind != ControlKind::Other) out.push_back({object->objectName(), kind, object->property("tag").toInt(), object});
}

void visit(QObject* object, Unnamed unnamed, std::vector<Control>& out) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    // A menu is translated through its own action, which carries its title.
    QAction* action = menu->menuAction();
    // The action takes the menu's name only when it has none, so a name given to the action itself
    // is kept.
    if (!menu->objectName().isEmpty() && action->objectName().isEmpty()) action->setObjectName(menu->objectName());
    add(action, unnamed, out);
  } else if (auto* action = qobject_cast<QAction*>(object); action && action->menu()) {
    // A menu's own action was taken with its menu.
  } else if (!object->objectName().startsWith(QLatin1String("qt_"))) {
    // Qt's own inner parts (the stack of a tab widget) are not controls.
    add(object, unnamed, out);
  }
  // The parts of Qt's composite controls (a calendar's month button, a date
  // field's text line) are Qt's own, translated by Qt.
  if (qobject_cast<QCalendarWidget*>(object) || qobject_cast<QAbstractSpinBox*>(object)) return;
  // Children are visited after their parent, so the list is in tree order with parents first.
  // Objects named "qt_" reach this line too, so controls inside them are still listed.
  for (QObject* child : object->children()) visit(child, unnamed, out);
}

// The tab widget that shows a page as one of its tabs, and the tab's index.
QTabWidget* tabWidgetOf(QWidget* page, int* index) {
  // The chain runs page, then stack, then the stack's parent tab widget. Any other chain returns
  // null and leaves *index unchanged.
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs) *index = tabs->indexOf(page);
  return tabs;
}

// An action keeps its hint in this dynamic property, which hintOf reads back.
const char* const kActionHint = "hint";

}  // namespace

QString kindName(ControlKind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return QString::fromLatin1(k.name);
  }
  // A kind with no entry in the table is named "other".
  return QStringLiteral("other");
}

ControlKind kindOf(const QObject* object) {
  const QString declared = object->property("kind").toString();
  // A declared kind that matches no entry gives Other, so the control is not listed, and its class
  // is not consulted.
  if (declared.isEmpty()) return kindOfClass(object);
  for (const KindName& k : kKindNames) {
    if (declared == QLatin1String(k.name)) return k.kind;
  }
  return ControlKind::Other;
}

std::vector<Control> collectControls(QObject* root, Unnamed unnamed) {
  std::vector<Control> out;
  if (root != nullptr) visit(root, unnamed, out);
  return out;
}

QString captionOf(const Control& c) {
  QObject* o = c.object;
  if (auto* action = qobject_cast<QAction*>(o)) return action->text();
  if (auto* button = qobject_cast<QAbstractButton*>(o)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(o)) return label->text();
  // CollapsibleGroupBox is tested before QGroupBox, so its caption is read without the glyph that
  // its title carries.
  if (auto* box = qobject_cast<CollapsibleGroupBox*>(o)) return box->caption();
  if (auto* group = qobject_cast<QGroupBox*>(o)) return group->title();
  // Only controls of kind TabSheet are read as pages. The tab's text is preferred, and the window
  // title is used when no tab widget holds the page.
  if (auto* page = qobject_cast<QWidget*>(o); page && c.kind == ControlKind::TabSheet) {
    int index = -1;
    if (QTabWidget* tabs = tabWidgetOf(page, &index)) return tabs->tabText(index);
    return page->windowTitle();
  }
  return {};
}

void setCaption(const Control& c, const QString& caption) {
  QObject* o = c.object;
  if (auto* action = qobject_cast<QAction*>(o)) {
    action->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
    button->setText(caption);
  } else if (auto* label = qobject_cast<QLabel*>(o)) {
    label->setText(caption);
  } else if (auto* box = qobject_cast<CollapsibleGroupBox*>(o)) {
    box->setCaption(caption);
  } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
    group->setTitle(caption);
  } else if (auto* page = qobject_cast<QWidget*>(o); page && c.kind == ControlKind::TabSheet) {
    int index = -1;
    if (QTabWidget* tabs = tabWidgetOf(page, &index)) tabs->setTabText(index, caption);
    // The window title is set in every case, so captionOf reads the caption back even for a page
    // that no tab widget holds.
    page->setWindowTitle(caption);
  }
}

QString hintOf(const Control& c) {
  if (auto* action = qobject_cast<QAction*>(c.object)) return action->property(kActionHint).toString();
  if (auto* widget = qobject_cast<QWidget*>(c.object)) return widget->toolTip();
  return {};
}

void setHint(const Control& c, const QString& hint) {
  // An action's hint goes to three places: the property that hintOf reads, the tooltip and the
  // status tip.
  if (auto* action = qobject_cast<QAction*>(c.object)) {
    action->setProperty(kActionHint, hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
  } else if (auto* widget = qobject_cast<QWidget*>(c.object)) {
    widget->setToolTip(hint);
  }
}

}  // namespace numira::widgets
