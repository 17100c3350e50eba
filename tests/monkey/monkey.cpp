/*
 * Drives a Qt program with random clicks, typing, key presses and menu actions drawn from a seeded
 * generator, so a failing run can be repeated with the same seed. run shows the session's window
 * and loops over step, which picks a popup, a modal dialog or a visible top-level window and
 * passes it to actOn or popupAction. poke re-arms itself on a 40 ms single-shot timer, so it also
 * runs inside nested event loops and closes modal dialogs and popups after a few events. note
 * keeps the last 50 actions, which report prints when the watchdog thread sees no heartbeat, a
 * sanitizer stops the process, or an exception was signalled.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Defined only when the sanitizer interface header exists, so the death callback is registered
// only where it can compile.
#define NUMIRA_HAS_SANITIZER_CALLBACK 1
#endif
#endif

namespace numira::monkey {

namespace {

// Size of the recent-action record printed by report.
constexpr int kKept = 50;
constexpr int kWatchdogMs = 10000;

// The run being driven, for the watchdog and the sanitizers' last words.
std::mutex gMutex;
// Read under gMutex by report, which may run on the watchdog thread or in the sanitizer callback.
// Cleared by the destructor only while it still points at that Monkey.
Monkey* gCurrent = nullptr;
// Steady-clock milliseconds of the last beat; 0 means no run is in progress, and the watchdog then
// ignores it.
std::atomic<long long> gHeartbeat{0};
std::atomic<bool> gEscaped{false};
QString gEscapedWhat;

long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void beat() { gHeartbeat = nowMs(); }

// Takes the same mutex as note, so the record cannot change while it is printed. Prints nothing
// when no Monkey is current.
void report(const char* why) {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gCurrent == nullptr) return;
  std::fprintf(stderr, "monkey: %s with seed %u: %s\nmonkey: the last events, oldest first:\n",
               gCurrent->program().toLocal8Bit().constData(), gCurrent->seed(), why);
  for (const QString& e : gCurrent->lastEvents()) std::fprintf(stderr, "  %s\n", e.toLocal8Bit().constData());
  std::fflush(stderr);
}

#ifdef NUMIRA_HAS_SANITIZER_CALLBACK
void sanitizerDeath() { report("a sanitizer stopped the run"); }
#endif

// Fails the run when the event loop has not come back for 10 s.
void watchdog() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long long last = gHeartbeat;
    if (last != 0 && nowMs() - last > kWatchdogMs) {
      report("the event loop did not return for 10 s");
      std::_Exit(3);
    }
  }
}

// Hidden, disabled, or one-pixel-thin widgets are never acted on.
bool interesting(const QWidget* w) {
  return w->isVisible() && w->isEnabled() && w->width() > 1 && w->height() > 1;
}

// The window() check keeps only widgets drawn in this top-level window, leaving out child widgets
// that are windows of their own.
QList<QWidget*> controlsOf(QWidget* top) {
  QList<QWidget*> found;
  for (QWidget* w : top->findChildren<QWidget*>())
    if (interesting(w) && w->window() == top) found << w;
  return found;
}

// Spin boxes count whatever their read-only state; the three text widgets count only when
// writable.
bool editable(QWidget* w) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) return !l->isReadOnly();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
  return qobject_cast<QAbstractSpinBox*>(w) != nullptr;
}

// An unnamed widget is shown under its parent's name plus "/?", e.g. "QLabel parentname/?".
QString describe(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty() && w->parentWidget() != nullptr) name = w->parentWidget()->objectName() + QStringLiteral("/?");
  return QString::fromLatin1(w->metaObject()->className()) + u' ' + name;
}

}  // namespace

// call_once starts the watchdog and registers the sanitizer callback once per process, shared by
// every later Monkey; the detached thread runs until exit. random_ is seeded with seed, so the
// same seed replays the same draws.
Monkey::Monkey(QString program, unsigned seed) : program_(std::move(program)), seed_(seed), random_(seed) {
  static std::once_flag started;
  std::call_once(started, [] {
    std::thread(watchdog).detach();
#ifdef NUMIRA_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(sanitizerDeath);
#endif
  });
  std::lock_guard<std::mutex> lock(gMutex);
  gCurrent = this;
}

// stopped_ stops schedulePoke from arming more timers, and heartbeat 0 idles the watchdog.
Monkey::~Monkey() {
  stopped_ = true;
  gHeartbeat = 0;
  std::lock_guard<std::mutex> lock(gMutex);
  if (gCurrent == this) gCurrent = nullptr;
}

void Monkey::exceptionEscaped(const QString& what) {
  gEscapedWhat = what;
  gEscaped = true;
}

QStringList Monkey::lastEvents() const { return QStringList(last_.begin(), last_.end()); }

// After the 51st entry the oldest is dropped, keeping kKept. The lock keeps report on another
// thread from reading a half-changed record.
void Monkey::note(const QString& what) {
  std::lock_guard<std::mutex> lock(gMutex);
  last_.push_back(what);
  if (last_.size() > kKept) last_.pop_front();
}

// Uniform in [0, n−1]. For n of 0 or 1 it returns 0 without drawing, so no random number is
// consumed.
int Monkey::below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

// Runs up to events steps and stops early once an exception has been signalled. A destroyed window
// (null QPointer) is replaced by a new session from the same generator, and a hidden window is
// shown again. Returns false only when an exception escaped.
bool Monkey::run(const SessionFactory& make, const QString& folder, int events) {
  std::fprintf(stderr, "monkey: %s, seed %u, %d events\n", program_.toLocal8Bit().constData(), seed_, events);
  beat();
  std::unique_ptr<Session> session = make(random_, folder);
  QPointer<QWidget> root = session->window();
  root->show();
  // Starts the poke timer chain before the first step, so dialogs opened by it are handled.
  schedulePoke();
  for (int k = 0; k < events && !gEscaped; ++k) {
    beat();
    if (root.isNull()) {
      note(QStringLiteral("the window was destroyed: the program starts again"));
      session.reset();
      session = make(random_, folder);
      root = session->window();
    }
    if (!root->isVisible()) {
      note(QStringLiteral("the window was closed: it is shown again"));
      root->show();
    }
    step(root);
    // Lets the poke timer and events queued by the step run before the next step.
    QCoreApplication::processEvents();
  }
  beat();
  const bool escaped = gEscaped;
  if (escaped) report(("an exception reached Qt: " + gEscapedWhat).toLocal8Bit().constData());
  // Set before teardown, so a poke still firing while the session closes does not arm another.
  stopped_ = true;
  // Whatever is still open closes as the user would leave it.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  session.reset();
  QCoreApplication::processEvents();
  gHeartbeat = 0;
  return !escaped;
}

// this is the timer's context object, so a pending shot is dropped if the Monkey is destroyed
// first.
void Monkey::schedulePoke() {
  if (stopped_) return;
  QTimer::singleShot(40, this, [this] { poke(); });
}

// Runs inside every event loop, nested ones too (a fresh single-shot timer
// each time): a modal dialog or a popup that a click opened gets a few
// events, then it is closed, so the click that opened it returns.
void Monkey::poke() {
  // Re-arms first, so the chain continues even when an action below enters a nested loop that does
  // not return.
  schedulePoke();
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* popup = QApplication::activePopupWidget();
  if (modal == nullptr && popup == nullptr) return;
  // A poke may open another dialog whose own loop pokes it in turn; deep
  // down the chain the newest dialog is closed at once.
  ++pokeDepth_;
  beat();
  if (popup != nullptr) {
    popupAction(popup);
  } else {
    // Counted per dialog, so a dialog that keeps opening another one is
    // still closed after its share of events.
    if (++modalPokes_[modal] > 6 || pokeDepth_ > 4) {
      note(QStringLiteral("close modal ") + describe(modal));
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    } else {
      actOn(modal, true);
    }
  }
  --pokeDepth_;
}

void Monkey::step(QWidget* root) {
  // Counts are cleared once no modal widget is active, so a later dialog at a reused address
  // starts from zero.
  if (QApplication::activeModalWidget() == nullptr) modalPokes_.clear();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popupAction(popup);
    return;
  }
  QWidget* top = QApplication::activeModalWidget();
  if (top == nullptr) {
    // Any visible window of the program: the main one, a preview, a notice.
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !qobject_cast<QMenu*>(w)) windows << w;
    // below(4) is drawn only when some window is visible. Three times in four root is chosen;
    // otherwise a random visible window, which may also be root.
    top = windows.isEmpty() || below(4) != 0 ? root : windows[below(static_cast<int>(windows.size()))];
  }
  actOn(top, false);
}

void Monkey::actOn(QWidget* top, bool modal) {
  const QList<QWidget*> controls = controlsOf(top);
  if (controls.isEmpty()) {
    pressKey(top);
    return;
  }
  // 0–44 click (45%), 45–71 type (27%), 72–91 key (20%), and 92–99 a window action (8%), which
  // inside a modal dialog becomes a click instead.
  const int roll = below(100);
  if (roll < 45) {
    click(controls);
  } else if (roll < 72) {
    typeText(controls);
  } else if (roll < 92) {
    pressKey(top);
  } else if (!modal) {
    triggerAction(top);
  } else {
    click(controls);
  }
}

void Monkey::click(const QList<QWidget*>& widgets) {
  // Controls a user clicks most come first in the draw.
  QList<QWidget*> preferred;
  for (QWidget* w : widgets)
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QComboBox*>(w) ||
        (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget())))
      preferred << w;
  // When any preferred control exists, it is drawn from four times in five.
  const QList<QWidget*>& pool = !preferred.isEmpty() && below(5) != 0 ? preferred : widgets;
  QWidget* target = pool[below(static_cast<int>(pool.size()))];
  // A random point by default. Tab bars use a random tab's centre, item-view viewports use a
  // random cell's centre when it lies inside the viewport, and buttons use their centre.
  QPoint at(below(target->width()), below(target->height()));
  if (auto* tabs = qobject_cast<QTabBar*>(target); tabs && tabs->count() > 0) {
    at = tabs->tabRect(below(tabs->count())).center();
  } else if (auto* view = qobject_cast<QAbstractItemView*>(target->parentWidget()); view && view->model()) {
    const int rows = view->model()->rowCount(view->rootIndex());
    const int columns = view->model()->columnCount(view->rootIndex());
    if (rows > 0 && columns > 0) {
      const QRect cell = view->visualRect(view->model()->index(below(rows), below(columns), view->rootIndex()));
      if (cell.isValid() && target->rect().contains(cell.center())) at = cell.center();
    }
  } else if (qobject_cast<QAbstractButton*>(target)) {
    at = target->rect().center();
  }
  const bool right = below(12) == 0;
  const bool twice = !right && below(8) == 0;
  note(QStringLiteral("%1 %2 at %3,%4")
           .arg(right ? QStringLiteral("right-click") : twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                describe(target))
           .arg(at.x())
           .arg(at.y()));
  QPointer<QWidget> guard = target;
  if (right) {
    QTest::mouseClick(target, Qt::RightButton, {}, at);
  } else if (twice) {
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
  } else {
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }
  (void)guard;
}

// A focused editable widget keeps the text two times in three; otherwise a random editable control
// is focused, and half of the time a line edit's text is selected so the input replaces it. With
// no editable control, a random control gets the keys.
void Monkey::typeText(const QList<QWidget*>& widgets) {
  static const QStringList kTexts = {
      QStringLiteral("1"),      QStringLiteral("25"),    QStringLiteral("3,5"),   QStringLiteral("-7"),
      QStringLiteral("0"),      QStringLiteral("1E308"), QStringLiteral("9999999999999"),
      QStringLiteral("."),      QStringLiteral("abc"),   QStringLiteral("ñá€"),  QStringLiteral("2+3*4="),
      QStringLiteral("(("),     QStringLiteral("-"),     QStringLiteral("1/0"),   QStringLiteral(" "),
      QStringLiteral("0,0001"), QStringLiteral("360"),   QStringLiteral("-1E-300")};
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || !editable(target) || below(3) == 0) {
    QList<QWidget*> fields;
    for (QWidget* w : widgets)
      if (editable(w)) fields << w;
    if (!fields.isEmpty()) {
      target = fields[below(static_cast<int>(fields.size()))];
      target->setFocus(Qt::MouseFocusReason);
      if (auto* line = qobject_cast<QLineEdit*>(target); line && below(2) == 0) line->selectAll();
    }
  }
  if (target == nullptr) target = widgets[below(static_cast<int>(widgets.size()))];
  const QString text = kTexts[below(static_cast<int>(kTexts.size()))];
  note(QStringLiteral("type \"%1\" into %2").arg(text, describe(target)));
  QPointer<QWidget> guard = target;
  // Checked before every character, because a key may close or destroy the target.
  for (const QChar ch : text) {
    if (guard.isNull()) break;
    if (ch.unicode() < 128) {
      QTest::keyClick(guard, static_cast<char>(ch.unicode()));
    } else {
      // Letters beyond ASCII arrive as text, as a keyboard layout gives them.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(guard, &press);
      if (!guard.isNull()) QApplication::sendEvent(guard, &release);
    }
  }
}

void Monkey::pressKey(QWidget* top) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  static const Key kKeys[] = {
      {Qt::Key_Return, {}},  {Qt::Key_Enter, {}},   {Qt::Key_Escape, {}},   {Qt::Key_Tab, {}},
      {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Up, {}},      {Qt::Key_Down, {}},
      {Qt::Key_Left, {}},    {Qt::Key_Right, {}},   {Qt::Key_PageUp, {}},   {Qt::Key_PageDown, {}},
      {Qt::Key_Home, {}},    {Qt::Key_End, {}},     {Qt::Key_F1, {}},       {Qt::Key_F2, {}},
      {Qt::Key_F3, {}},      {Qt::Key_F4, {}},      {Qt::Key_F5, {}},       {Qt::Key_F6, {}},
      {Qt::Key_F7, {}},      {Qt::Key_F8, {}},      {Qt::Key_F9, {}},       {Qt::Key_F10, {}},
      {Qt::Key_F11, {}},     {Qt::Key_F12, {}},     {Qt::Key_C, Qt::ControlModifier},
      {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_P, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_Plus, {}},
      {Qt::Key_Minus, {}},   {Qt::Key_Asterisk, {}}, {Qt::Key_Slash, {}},   {Qt::Key_Equal, {}},
      {Qt::Key_Period, {}},  {Qt::Key_Comma, {}},   {Qt::Key_5, {}},        {Qt::Key_Space, {}},
      {Qt::Key_Tab, Qt::ShiftModifier},
  };
  const Key& k = kKeys[below(static_cast<int>(std::size(kKeys)))];
  // Focus in another window would send the key there, so top is used instead.
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || target->window() != top) target = top;
  note(QStringLiteral("key %1%2 on %3")
           .arg(k.modifiers & Qt::ControlModifier ? QStringLiteral("Ctrl+")
                : k.modifiers & Qt::ShiftModifier ? QStringLiteral("Shift+")
                                                   : QString())
           .arg(QKeySequence(k.key).toString(), describe(target)));
  QTest::keyClick(target, k.key, k.modifiers);
}

// Only actions that are QObject children of top are found; disabled ones and separators are
// skipped.
void Monkey::triggerAction(QWidget* top) {
  QList<QAction*> actions;
  for (QAction* a : top->findChildren<QAction*>())
    if (a->isEnabled() && !a->isSeparator()) actions << a;
  if (actions.isEmpty()) {
    pressKey(top);
    return;
  }
  QAction* a = actions[below(static_cast<int>(actions.size()))];
  note(QStringLiteral("menu entry %1 \"%2\"").arg(a->objectName(), a->text()));
  a->trigger();
}

// Popups that are not menus, menus with no usable entries, and one in six draws get Escape,
// followed by close() if Escape did not dismiss them. Otherwise a random enabled, visible entry is
// clicked at its centre.
void Monkey::popupAction(QWidget* popup) {
  auto* menu = qobject_cast<QMenu*>(popup);
  QList<QAction*> actions;
  if (menu != nullptr)
    for (QAction* a : menu->actions())
      if (a->isEnabled() && a->isVisible() && !a->isSeparator()) actions << a;
  if (actions.isEmpty() || below(6) == 0) {
    note(QStringLiteral("Escape on popup ") + describe(popup));
    QTest::keyClick(popup, Qt::Key_Escape);
    if (QApplication::activePopupWidget() == popup) popup->close();
    return;
  }
  QAction* a = actions[below(static_cast<int>(actions.size()))];
  note(QStringLiteral("popup entry %1 \"%2\"").arg(a->objectName(), a->text()));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

}  // namespace numira::monkey
