#include "keypreview.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QScopedValueRollback>
#include <QWidget>

#include "widgets/guard.h"

namespace numira::shell {

KeyPreview::KeyPreview(QWidget* window, calc::Calculator& calc) : QObject(window), window_(window), calc_(calc) {}

KeyPreview::~KeyPreview() {
  // The window's own numeric boxes die after this filter; their
  // destruction must not reach the emptied box list.
  for (QWidget* box : numericBoxes_.keys()) disconnect(box, &QObject::destroyed, this, nullptr);
}

void KeyPreview::registerNumericBox(QWidget* box, bool keepsDot) {
  numericBoxes_.insert(box, keepsDot);
  connect(box, &QObject::destroyed, this, [this, box] { numericBoxes_.remove(box); });
}

bool KeyPreview::takesText(const QWidget* target) {
  if (const auto* line = qobject_cast<const QLineEdit*>(target)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(target)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(target)) return !plain->isReadOnly();
  return qobject_cast<const QAbstractSpinBox*>(target) != nullptr;
}

// A grid whose current cell takes typing (or whose cell editor has the
// keys): the keys are the grid's, as they are a text field's.
bool KeyPreview::editsInGrid(const QWidget* target) {
  for (const QWidget* widget = target; widget != nullptr; widget = widget->parentWidget()) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view == nullptr) continue;
    if (widget != target) return true;  // the editor of a cell
    const QModelIndex current = view->currentIndex();
    return current.isValid() && (current.flags() & Qt::ItemIsEditable) &&
           (view->editTriggers() & QAbstractItemView::AnyKeyPressed);
  }
  return false;
}

std::optional<bool> KeyPreview::numericBoxOf(QWidget* widget) const {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const auto found = numericBoxes_.constFind(widget);
    if (found != numericBoxes_.cend()) return *found;
  }
  return std::nullopt;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  return keyPress(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
}

bool KeyPreview::keyPress(QWidget* target, QKeyEvent& event) {
  if (forwarding_) return false;
  const std::optional<bool> keepsDot = numericBoxOf(target);
  if (!keepsDot && target->window() != window_) return false;

  if (!keepsDot) {
    // A grid that ignores a key it passed to its cell editor sends it on to
    // its parents: the same event, still the grid's.
    if (&event == gridKey_ && gridOfKey_ != nullptr && target->isAncestorOf(gridOfKey_)) return false;
    if (editsInGrid(target)) {
      gridKey_ = &event;
      gridOfKey_ = target;
      return false;
    }
    gridKey_ = nullptr;
    const KeyBinding* binding = actionForKey(event.key(), event.text(), event.modifiers());
    if (binding == nullptr) return false;
    if (binding->scope == KeyScope::Keypad && !(keypadShown && keypadShown())) return false;
    bool used = false;
    widgets::guarded("numeKeyPress", [&] { used = run && run(binding->command); }, onFault);
    // The calculator sees every key first; a field one types into still
    // receives it.
    return used && !takesText(target);
  }

  // A numeric box: the box is told apart before the calculator reacts; the
  // calculator only resets its entry and names the character the box gets.
  // The key goes to the box here rather than on its way, so a key the box
  // ignores is not seen again by its parents.
  const char c = typedCharacter(event.key(), event.text());
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char delivered = c;
  if (c != 0) widgets::guarded("nonumeros", [&] { delivered = calc_.nonumeros(c, *keepsDot); }, onFault);
  int key = event.key();
  QString text = event.text();
  if (delivered != c) {
    // Qt's key codes for printable ASCII are the upper-case characters.
    const QChar replacement = QLatin1Char(delivered);
    key = replacement.toUpper().unicode();
    text = QString(replacement);
  }
  QKeyEvent copy(event.type(), key, event.modifiers(), text, event.isAutoRepeat(),
                 static_cast<quint16>(event.count()));
  const QScopedValueRollback<bool> forwarding(forwarding_, true);
  QCoreApplication::sendEvent(target, &copy);
  return true;
}

}  // namespace numira::shell
