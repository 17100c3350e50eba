/*
 * Checks three widget helpers: a group box that folds when its title strip is pressed and keeps
 * its caption apart from its glyph, an up-down control whose steps are clamped to its range and
 * can be vetoed by a hook, and message helpers that pass their text to a services object, here a
 * fake that records it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "shell/qtenvironment.h"
#include "support/fakeservices.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/messages.h"
#include "widgets/updown.h"

namespace {

using numira::widgets::CollapsibleGroupBox;
using numira::widgets::UpDown;

// Evaluated during static initialisation, so the call runs before any test in this file builds a
// widget.
const bool kQt = numira::testing::useQApplication();

// Only a press is sent, synchronously through sendEvent, so the widget's state can be checked as
// soon as the call returns.
void clickAt(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(w, &press);
}

TEST(WidgetControls, GroupBoxFoldsOnItsTitleAndKeepsItsCaption) {
  CollapsibleGroupBox box(QStringLiteral("Datos"));
  auto* layout = new QVBoxLayout(&box);
  auto* inside = new QLabel(QStringLiteral("contenido"), &box);
  layout->addWidget(inside);
  box.resize(200, 120);
  box.show();

  clickAt(&box, {20, 5});
  EXPECT_TRUE(box.isCollapsed());
  EXPECT_TRUE(inside->isHidden());
  EXPECT_EQ(box.caption(), QStringLiteral("Datos"));
  EXPECT_TRUE(box.title().startsWith(box.collapsedGlyph()));
  EXPECT_LE(box.maximumHeight(), box.titleHeight());

  clickAt(&box, {20, 60});  // below the title: nothing
  EXPECT_TRUE(box.isCollapsed());
  clickAt(&box, {20, 5});
  EXPECT_FALSE(box.isCollapsed());
  EXPECT_FALSE(inside->isHidden());
  EXPECT_TRUE(box.title().startsWith(box.expandedGlyph()));

  // The box is expanded here, and an empty glyph for that state leaves the bare caption with no
  // separating space.
  box.setGlyphs(QString(), QStringLiteral("+"));
  EXPECT_EQ(box.title(), QStringLiteral("Datos"));
}

TEST(WidgetControls, UpDownMovesWithinItsRangeUnlessTheHookRefuses) {
  UpDown arrows;
  arrows.setRange(3, 5);
  arrows.setPosition(4);
  arrows.stepBy(+1);
  // From 5 this step would reach 6, so the position stays at the top of the range 3..5.
  arrows.stepBy(+1);
  EXPECT_EQ(arrows.position(), 5);
  // The hook gets the current position and the signed step and returns false to refuse: 5 + -1 =
  // 4, so this move is dropped.
  arrows.changing = [](int position, int step) { return position + step != 4; };
  arrows.stepBy(-1);
  EXPECT_EQ(arrows.position(), 5);
  arrows.changing = nullptr;
  // The increment scales each step: from 5, stepBy(-1) moves by 2 to 3, the bottom of the range.
  arrows.setIncrement(2);
  arrows.stepBy(-1);
  EXPECT_EQ(arrows.position(), 3);
}

TEST(WidgetControls, MessageHelpersGoThroughTheServices) {
  numira::testing::FakeServices services;
  services.answers = {true};
  EXPECT_TRUE(numira::widgets::askYesNo(services, QStringLiteral("¿Seguir?")));
  numira::widgets::showMessage(services, QStringLiteral("Hecho"));
  ASSERT_EQ(services.questions.size(), 1u);
  EXPECT_EQ(services.questions[0], "¿Seguir?");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Hecho");
}

}  // namespace
