/*
 * Exercises a frameless window through a small subclass that stacks a title strip, a body holding
 * a button, and a label used as a width grip, driving it with mouse and enter/leave events sent
 * straight to the child widgets. The subclass records every status hint, and the tests compare
 * that list, the window position and the width against values worked out from the event
 * coordinates. Windows are built only after kQt has created the application, and each drag or
 * resize is sent as press, move, release in that order, because the press is what starts it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/framelesswindow.h"
#include "frame/titlestrip.h"
#include "shell/qtenvironment.h"

namespace numira::frame {
namespace {

// Evaluated during static initialisation, so the application object exists before any test builds
// a widget; the first test asserts on it.
const bool kQt = testing::useQApplication();

// A window on the shared frame with a title strip, a hinted button and a
// grip; the status line records what the frame reports.
class Window : public FramelessWindow {
public:
  explicit Window(const FrameBehaviour& behaviour) : FramelessWindow(behaviour) {
    auto* layout = new QVBoxLayout(this);
    title = new TitleStrip(QStringLiteral("Paneltitulo"), TitleStripLook{}, this);
    layout->addWidget(title);
    auto* body = new QWidget(this);
    // The body, not the button, carries a tooltip, so a hint taken from parents reads "Cuerpo"
    // while the button alone gives an empty one.
    body->setToolTip(QStringLiteral("Cuerpo"));
    layout->addWidget(body);
    button = new QPushButton(QStringLiteral("OK"), body);
    // A layout built with body as its parent installs itself on body, which is why body->layout()
    // on the next line is not null.
    new QVBoxLayout(body);
    body->layout()->addWidget(button);
    grip = new QLabel(this);
    layout->addWidget(grip);
    // Only this label is registered as a drag surface; the drag test presses on it.
    addDragSurface(title->status());
    resize(700, 300);
  }
  // Records hints instead of showing them; empty strings are recorded too, as when a control
  // without a tooltip is entered or the hint is cleared on leave.
  void showStatusHint(const QString& hint) override { hints.push_back(hint); }

  TitleStrip* title = nullptr;
  QPushButton* button = nullptr;
  QLabel* grip = nullptr;
  std::vector<QString> hints;
};

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) {
  // Press and release report the left button as the one that changed, moves report none; buttons
  // says what is held, left by default, so a plain move counts as a drag.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, {});
  QCoreApplication::sendEvent(w, &event);
}

TEST(FramelessWindow, DraggingTheStatusLabelMovesTheWindow) {
  ASSERT_TRUE(kQt);
  Window window(FrameBehaviour{});
  window.show();
  window.move(100, 100);
  const QPoint start = window.pos();
  QLabel* estado = window.title->status();
  send(estado, QEvent::MouseButtonPress, {5, 5});
  EXPECT_TRUE(window.dragging());
  send(estado, QEvent::MouseMove, {25, 15});
  // Pressing at (5, 5) and moving to (25, 15) shifts the window by the pointer offset (20, 10).
  EXPECT_EQ(window.pos(), start + QPoint(20, 10));
  send(estado, QEvent::MouseButtonRelease, {25, 15}, Qt::NoButton);
  EXPECT_FALSE(window.dragging());
  // A move after the release leaves the window where it is.
  send(estado, QEvent::MouseMove, {60, 60});
  EXPECT_EQ(window.pos(), start + QPoint(20, 10));
}

TEST(FramelessWindow, HintsComeFromTheControlOrItsParents) {
  struct Case {
    bool fromParents;
    bool clearOnLeave;
    std::vector<QString> want;
  };
  const Case cases[] = {
      {false, true, {QString(), QString()}},
      {true, false, {QStringLiteral("Cuerpo")}},
  };
  // Without parents the button yields an empty hint on enter and another empty one when leave
  // clears it; with parents and no clearing only the body's tooltip arrives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromParents);
    FrameBehaviour behaviour;
    behaviour.hintFromParents = c.fromParents;
    behaviour.clearHintOnLeave = c.clearOnLeave;
    Window window(behaviour);
    window.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window.button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.button, &leave);
    EXPECT_EQ(window.hints, c.want);
  }
}

TEST(FramelessWindow, WidthGripFollowsThePressPointOrThePointer) {
  struct Case {
    bool fromPressPoint;
    int minimum;
    int moveTo;
    int want;
  };
  // First case: pressed at x 5 and moved to 45, the width grows by 40, from 700 to 740; the second
  // case follows the pointer instead and ends at 745, the press offset of 5 not taken off.
  const Case cases[] = {{true, 620, 45, 740}, {false, 1, 45, 745}, {true, 620, -300, 395}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moveTo);
    Window window(FrameBehaviour{});
    window.show();
    // Resized again after show so every case starts from a width of 700.
    window.resize(700, 300);
    int released = 0;
    WidthGrip grip;
    grip.fromPressPoint = c.fromPressPoint;
    grip.minimumWidth = c.minimum;
    grip.released = [&released] { ++released; };
    window.setWidthGrip(window.grip, grip);
    send(window.grip, QEvent::MouseButtonPress, {5, 3});
    send(window.grip, QEvent::MouseMove, {c.moveTo, 3});
    EXPECT_EQ(window.width(), c.want);
    send(window.grip, QEvent::MouseButtonRelease, {c.moveTo, 3}, Qt::NoButton);
    // The release callback runs exactly once per press-release pair.
    EXPECT_EQ(released, 1);
  }
}

TEST(FramelessWindow, BringToFrontRestoresAMinimisedWindow) {
  Window window(FrameBehaviour{});
  window.showMinimized();
  // No drag or event is needed: bringToFront alone must undo the minimised state and leave the
  // window visible.
  window.bringToFront();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace numira::frame
