#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLibrary>
#include <QMediaDevices>
#include <QTest>

#include <memory>

#include "platform/alarmsound.h"

namespace {

using numira::platform::AlarmSound;

TEST(AlarmSound, BeepsEachRingWhenTheSoundFileIsMissing) {
  struct Case {
    int times;
    int gapMs;
    int beeps;
  };
  const Case cases[] = {{5, 300, 5}, {1, 50, 1}, {3, 0, 3}, {0, 50, 0}, {-2, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.times << " x " << c.gapMs << " ms");
    int beeps = 0;
    AlarmSound alarm(QStringLiteral("/nonexistent/sounds/alarma.wav"), [&beeps] { ++beeps; });
    QElapsedTimer clock;
    clock.start();
    alarm.ring(c.times, c.gapMs);
    // The first ring sounds at once and ring() returns before the rest.
    EXPECT_EQ(beeps, c.beeps > 0 ? 1 : 0);
    (void)QTest::qWaitFor([&] { return beeps >= c.beeps; }, 5000);
    EXPECT_EQ(beeps, c.beeps);
    if (c.beeps > 1) {
      EXPECT_GE(clock.elapsed(), (c.beeps - 1) * c.gapMs - 20);
    }
    QTest::qWait(c.gapMs + 50);  // nothing rings after the last one
    EXPECT_EQ(beeps, c.beeps);
  }
}

TEST(AlarmSound, ANewRingReplacesTheRingsStillDue) {
  int beeps = 0;
  AlarmSound alarm(QStringLiteral("/nonexistent/alarma.wav"), [&beeps] { ++beeps; });
  alarm.ring(5, 200);
  alarm.ring(2, 20);
  QTest::qWait(400);
  EXPECT_EQ(beeps, 3);
}

// Without an audio output the shipped sound cannot play, and each ring beeps.
TEST(AlarmSound, BeepsWithoutAnAudioOutput) {
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an audio output";
  int beeps = 0;
  AlarmSound alarm(QStringLiteral(NUMIRA_DATA_DIR "/sounds/alarma.wav"), [&beeps] { ++beeps; });
  alarm.ring(2, 10);
  (void)QTest::qWaitFor([&] { return beeps >= 2; }, 2000);
  EXPECT_EQ(beeps, 2);
}

// numira loads the sound from its module on the first alarm: the module
// exports its maker, and the player it makes rings like the sound itself.
TEST(AlarmSound, TheModuleLoadedOnTheFirstAlarmRings) {
  QLibrary module(QStringLiteral(NUMIRA_ALARM_MODULE));
  auto create =
      reinterpret_cast<numira::platform::CreateAlarmPlayer>(module.resolve(numira::platform::kCreateAlarmPlayer));
  ASSERT_NE(create, nullptr) << module.errorString().toStdString();
  int beeps = 0;
  std::unique_ptr<numira::platform::AlarmPlayer> player(
      create(QStringLiteral("/nonexistent/sounds/alarma.wav"), [&beeps] { ++beeps; }));
  player->ring(2, 10);
  (void)QTest::qWaitFor([&] { return beeps >= 2; }, 2000);
  EXPECT_EQ(beeps, 2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
