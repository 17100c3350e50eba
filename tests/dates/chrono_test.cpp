/*
 * Tests the stopwatch, countdown alarm and interval calculator logic without a window, driving a
 * Chronometer through a scripted clock. FakeClock moves its monotonic count and its wall clock
 * together, and run() advances it one second before each tick(), collecting each tick's Effects.
 * Tests read the per-tick outputs (alarm rings, notices, power-off) and the state and view fields
 * that follow. The calls keep the window's order: countChanged before toggleArm, start before
 * pause or stop, setTexts before reading the captions. The free text helpers are checked directly
 * against worked intervals in both notations.
 */
#include "dates/chrono.h"

#include <gtest/gtest.h>

namespace numira::dates {
namespace {

using State = Chronometer::State;

// A scripted clock: the monotonic count and the wall clock move together
// only when a test moves them.
class FakeClock : public TimerClock {
public:
  // The wall clock starts at the given moment; the monotonic count starts at 5000 ms rather than
  // zero.
  explicit FakeClock(QDateTime wall) : wall_(std::move(wall)) {}
  qint64 monotonicMs() const override { return mono_; }
  QDateTime now() const override { return wall_; }
  // Both clocks move by the same amount, so elapsed wall time always equals elapsed monotonic
  // time. For example, advance(1000) takes the count from 5000 to 6000 and the wall clock one
  // second later.
  void advance(qint64 ms) {
    mono_ += ms;
    wall_ = wall_.addMSecs(ms);
  }

private:
  qint64 mono_ = 5000;
  QDateTime wall_;
};

// Every test's wall clock falls on the same day; only the time of day is chosen.
QDateTime at(int h, int m, int s = 0) { return QDateTime(QDate(2026, 3, 14), QTime(h, m, s)); }

// Ticks once a second for `seconds` seconds; the effects of every tick.
std::vector<Chronometer::Effects> run(Chronometer& chrono, FakeClock& clock, int seconds) {
  std::vector<Chronometer::Effects> all;
  for (int k = 0; k < seconds; ++k) {
    // The clock moves before the tick, so the first tick already sees one second gone. Entry k
    // therefore belongs to second k+1, which is why the alarm test expects index 119 for the 120th
    // second.
    clock.advance(1000);
    all.push_back(chrono.tick());
  }
  return all;
}

TEST(TimeTexts, IntervalCalculator) {
  struct Case {
    QTime start, end;
    base::Notation notation;
    const char *trans, *minutes, *hours, *seconds;
  };
  // 10:00 to 11:30:30 is 5430 s. That is 90.5 minutes and 5430/3600 = 1.50833 hours, shown to
  // three decimals as 1.508. The separators swap with the notation, and the trans text has no zero
  // padding.
  const Case cases[] = {
      {QTime(10, 0), QTime(11, 30, 30), base::Notation::european(), "1:30:30", "90,5", "1,508", "5.430"},
      {QTime(10, 0), QTime(11, 30, 30), base::Notation::american(), "1:30:30", "90.5", "1.508", "5,430"},
      // An end before the start is on the next day.
      {QTime(23, 0), QTime(1, 0), base::Notation::european(), "2:0:0", "120", "2", "7.200"},
      {QTime(8, 15, 5), QTime(8, 15, 5), base::Notation::european(), "0:0:0", "0", "0", "0"},
      {QTime(0, 0, 1), QTime(0, 0), base::Notation::american(), "23:59:59", "1,439.983", "24", "86,399"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.start.toString() + QStringLiteral(" -> ") + c.end.toString()).toStdString());
    const IntervalTexts t = intervalTexts(intervalSeconds(c.start, c.end), c.notation);
    EXPECT_EQ(t.tiempotrans, QString::fromUtf8(c.trans));
    EXPECT_EQ(t.resminutos, QString::fromUtf8(c.minutes));
    EXPECT_EQ(t.reshoras, QString::fromUtf8(c.hours));
    EXPECT_EQ(t.ressegundos, QString::fromUtf8(c.seconds));
  }
}

TEST(TimeTexts, LengthsAreNotWrappedAtADay) {
  // durationText pads minutes and seconds but never the hours. 25*3600+61 = 90061 s stays 25:01:01
  // rather than wrapping at a day.
  EXPECT_EQ(durationText(10), QStringLiteral("0:00:10"));
  EXPECT_EQ(durationText(25 * 3600 + 61), QStringLiteral("25:01:01"));
  // elapsedText puts hours, minutes and seconds into the pattern's three numbers in order,
  // whatever the language.
  EXPECT_EQ(elapsedText(90061, QStringLiteral("0 horas, 0 minutos, 0 segundos")),
            QStringLiteral("25 horas, 1 minutos, 1 segundos"));
  EXPECT_EQ(elapsedText(3725, QStringLiteral("0 hours, 0 minutes, 0 seconds")), QStringLiteral("1 hours, 2 minutes, 5 seconds"));
  // A translation that lost its numbers still shows the length.
  EXPECT_EQ(elapsedText(3725, QStringLiteral("Transcurrido")), QStringLiteral("1:02:05"));
  // The time of day keeps an unpadded hour but pads minutes and seconds.
  EXPECT_EQ(timeOfDayText(QTime(9, 5, 9)), QStringLiteral("9:05:09"));
}

TEST(TimeTexts, CountdownLengthAndItsLimits) {
  struct Case {
    qint64 count;
    CountUnit unit;
    std::optional<qint64> seconds;
    const char* refusal;
  };
  // Minutes are accepted up to 179 and hours up to 23; 179 minutes is 10740 s. The refusal text
  // carries the unit label passed in ("m" or "h"), and a negative count gets its own refusal.
  const Case cases[] = {
      {59, CountUnit::Minutes, 59 * 60, ""},
      {60, CountUnit::Minutes, 3600, ""},
      {179, CountUnit::Minutes, 2 * 3600 + 59 * 60, ""},
      {180, CountUnit::Minutes, std::nullopt, "Num. max. 180 m"},
      {23, CountUnit::Hours, 23 * 3600, ""},
      {24, CountUnit::Hours, std::nullopt, "Num. max. 24 h"},
      {-1, CountUnit::Hours, std::nullopt, "Reduzca numero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const CountdownLength length = countdownLength(c.count, c.unit, c.unit == CountUnit::Minutes ? "m" : "h");
    EXPECT_EQ(length.seconds, c.seconds);
    EXPECT_EQ(length.refusal, QString::fromUtf8(c.refusal));
  }
}

TEST(Chronometer, StartTickRestart) {
  FakeClock clock(at(14, 5, 9));
  Chronometer chrono(clock);
  auto effects = chrono.start();
  EXPECT_EQ(chrono.state(), State::Running);
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Crono iniciado a las 14:05:09"));
  EXPECT_EQ(effects.status, chrono.view().ahoratext);
  EXPECT_EQ(chrono.view().staticText1, QStringLiteral("14:05:09"));
  EXPECT_EQ(chrono.tiempoini(), QTime(14, 5, 9));
  EXPECT_TRUE(chrono.view().inicioDown);
  EXPECT_TRUE(chrono.view().timerOn);

  // 3725 ticks are 1 h 2 min 5 s. The gauges hold the same three numbers, and paroText2 shows the
  // wall clock, 14:05:09 plus that length.
  run(chrono, clock, 3725);
  EXPECT_EQ(chrono.view().staticText4, QStringLiteral("1 horas, 2 minutos, 5 segundos"));
  EXPECT_EQ((std::array{chrono.view().h, chrono.view().m, chrono.view().s}),
            (std::array{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
  EXPECT_EQ(chrono.view().gauges, (std::array{1, 2, 5}));
  EXPECT_EQ(chrono.view().paroText2, QStringLiteral("15:07:14"));

  // Starting again while running flashes the start button and counts from zero again, so two more
  // ticks read "2" seconds.
  effects = chrono.start();
  EXPECT_TRUE(effects.flashInicio);
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Crono reiniciado a las 15:07:14"));
  run(chrono, clock, 2);
  EXPECT_EQ(chrono.view().s, QStringLiteral("2"));
}

TEST(Chronometer, PausesAreLeftOutAndReportedAtTheStop) {
  FakeClock clock(at(10, 0));
  Chronometer chrono(clock);
  chrono.start();
  // The run is 20 s, then a 10 s pause, then 30 s: the elapsed reading is 50000 ms. The 10 paused
  // seconds are reported only at the stop.
  run(chrono, clock, 20);
  chrono.pause();
  EXPECT_EQ(chrono.state(), State::Paused);
  EXPECT_EQ(chrono.view().pausaCaption, QString::fromUtf8("Continúa"));
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral(" Pausa a las 10:00:20"));
  EXPECT_FALSE(chrono.view().timerOn);
  clock.advance(10000);
  // The tick returns no notices even though the clock moved 10 s while paused.
  EXPECT_TRUE(chrono.tick().notices.empty());  // a stray tick while paused changes nothing
  chrono.pause();
  EXPECT_EQ(chrono.view().ahoratext, QString::fromUtf8(" Continúa a las 10:00:30"));
  EXPECT_EQ(chrono.view().pausaCaption, QStringLiteral("Pausa - Pause"));
  run(chrono, clock, 30);
  EXPECT_EQ(chrono.elapsedMs(), 50000);

  const auto effects = chrono.stop();
  EXPECT_EQ(chrono.state(), State::Stopped);
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Paro. Tiempo en pausa: 0:00:10"));
  EXPECT_EQ(chrono.view().paroText2, QStringLiteral("Paro - Stop a 10:01:00"));
  EXPECT_EQ(chrono.tiempofin(), QTime(10, 1));
  ASSERT_TRUE(effects.interval);
  EXPECT_EQ(effects.interval->tiempotrans, QStringLiteral("0:0:50"));
  EXPECT_TRUE(effects.flashParo);
  EXPECT_FALSE(chrono.view().inicioDown);
  // A stopped stopwatch keeps its reading.
  clock.advance(5000);
  EXPECT_EQ(chrono.elapsedMs(), 50000);

  // reset returns every text to its idle form, including the zeroed time fields.
  chrono.reset();
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Parado"));
  EXPECT_EQ(chrono.view().staticText4, QStringLiteral("0 horas, 0 minutos, 0 segundos"));
  EXPECT_EQ(chrono.view().staticText1, QStringLiteral("00:00:00"));
  EXPECT_EQ(chrono.view().paroText2, QStringLiteral("00:00:00"));
  EXPECT_EQ(chrono.view().h, QStringLiteral("0"));
}

TEST(Chronometer, StopDuringAPauseCountsThePause) {
  FakeClock clock(at(10, 0));
  Chronometer chrono(clock);
  chrono.start();
  run(chrono, clock, 5);
  chrono.pause();
  // The 7 s pause is still open at the stop. It is reported as pause time, the elapsed reading
  // stays at the 5 s run, and the pause button comes up.
  clock.advance(7000);
  chrono.stop();
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Paro. Tiempo en pausa: 0:00:07"));
  EXPECT_EQ(chrono.elapsedMs(), 5000);
  EXPECT_FALSE(chrono.view().pausaDown);
}

TEST(Chronometer, PauseWithNothingRunningOnlyFlashes) {
  FakeClock clock(at(10, 0));
  Chronometer chrono(clock);
  // Pause with nothing running only asks for a flash and leaves the state Stopped.
  EXPECT_TRUE(chrono.pause().flashPausa);
  EXPECT_EQ(chrono.state(), State::Stopped);
  EXPECT_FALSE(chrono.view().pausaDown);
}

TEST(Chronometer, StopwatchRunsPastMidnightAndADay) {
  FakeClock clock(at(23, 59, 30));
  Chronometer chrono(clock);
  chrono.start();
  // 25*3600+1 ticks from 23:59:30 read 25 h 0 min 1 s; the hour count is not wrapped. The wall
  // clock has crossed midnight twice and reads 0:59:31.
  run(chrono, clock, 25 * 3600 + 1);
  EXPECT_EQ(chrono.view().staticText4, QStringLiteral("25 horas, 0 minutos, 1 segundos"));
  EXPECT_EQ(chrono.view().h, QStringLiteral("25"));
  EXPECT_EQ(chrono.view().paroText2, QStringLiteral("0:59:31"));
}

TEST(Chronometer, CountField) {
  FakeClock clock(at(10, 0));
  Chronometer chrono(clock);
  // Arming stays disabled until the count field is first edited.
  EXPECT_FALSE(chrono.view().activarEnabled);  // until the count is edited
  struct Case {
    const char* text;
    bool enabled;
    bool notice;
  };
  // A positive whole count enables arming, while zero or an empty field disables it. Unreadable
  // text such as "5,5" or "abc" yields one notice and still leaves the button enabled.
  const Case cases[] = {{"5", true, false}, {"0", false, false}, {"12", true, false}, {"", false, false},
                        {"3", true, false}, {"5,5", true, true},  {"abc", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto effects = chrono.countChanged(QString::fromUtf8(c.text));
    EXPECT_EQ(chrono.view().activarEnabled, c.enabled);
    EXPECT_EQ(effects.notices.size(), c.notice ? 1u : 0u);
  }
}

TEST(Chronometer, AlarmFiresOnceWhenTheCountIsUp) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  chrono.countChanged(QStringLiteral("2"));
  auto effects = chrono.toggleArm();
  EXPECT_TRUE(effects.notices.empty());
  EXPECT_EQ(chrono.state(), State::Armed);
  EXPECT_TRUE(chrono.view().indicators);
  EXPECT_FALSE(chrono.view().controlsEnabled);
  EXPECT_EQ(chrono.view().activarCaption, QStringLiteral("Desactivar alarma"));
  EXPECT_EQ(chrono.view().indicatorHint, QStringLiteral("Activar ahora"));
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Al - temp - aviso  2 Minutos"));
  // Start, stop and reset are out of reach while armed.
  chrono.start();
  chrono.reset();
  EXPECT_EQ(chrono.state(), State::Armed);

  // A 2-minute count is 120 s. Of the 130 ticks, only index 119 rings (5 rings with one notice),
  // and the countdown then returns to Stopped with the controls back.
  const auto ticks = run(chrono, clock, 130);
  int ends = 0;
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    if (ticks[k].alarmRings == 0) continue;
    ++ends;
    EXPECT_EQ(k, 119u);  // the 120th second
    EXPECT_EQ(ticks[k].alarmRings, 5);
    EXPECT_EQ(ticks[k].notices, std::vector<QString>{QStringLiteral("Es la hora, ya han pasado 2 Minutos")});
    EXPECT_FALSE(ticks[k].powerOff);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(chrono.state(), State::Stopped);
  EXPECT_FALSE(chrono.view().indicators);
  EXPECT_TRUE(chrono.view().controlsEnabled);
  EXPECT_EQ(chrono.view().activarCaption, QStringLiteral("Activar ahora"));
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Al - temp - aviso  Paro - Stop"));
}

TEST(Chronometer, CountdownRemainingAndPause) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  chrono.countChanged(QStringLiteral("1"));
  chrono.toggleArm();
  // A 1-minute countdown shows remaining seconds: 60 - 20 = 40.
  run(chrono, clock, 20);
  EXPECT_EQ(chrono.view().s, QStringLiteral("40"));
  chrono.pause();
  EXPECT_EQ(chrono.state(), State::ArmedPaused);
  // The 30 s spent paused push the end back, so the ring comes on the 40th tick after resuming
  // (index 39), not on index 38.
  clock.advance(30000);
  chrono.pause();
  // The pause moved the end: 40 seconds still remain.
  const auto ticks = run(chrono, clock, 40);
  EXPECT_EQ(ticks.back().alarmRings, 5);
  EXPECT_EQ(ticks[38].alarmRings, 0);
}

TEST(Chronometer, CountdownArmedBeforeMidnightEndsAfterIt) {
  FakeClock clock(at(23, 30));
  Chronometer chrono(clock);
  chrono.setUnit(CountUnit::Hours);
  chrono.countChanged(QStringLiteral("1"));
  chrono.toggleArm();
  // Armed at 23:30 for one hour, the countdown rings after 3600 ticks with the wall clock at 0:30.
  // The end is counted in elapsed seconds, not by time of day.
  const auto ticks = run(chrono, clock, 3600);
  EXPECT_EQ(ticks.back().alarmRings, 5);
  EXPECT_EQ(ticks.back().notices, std::vector<QString>{QStringLiteral("Es la hora, ya han pasado 1 Horas")});
  EXPECT_EQ(clock.now().time(), QTime(0, 30));
}

TEST(Chronometer, CountOverTheLimitHaltsUntilDisarmed) {
  struct Case {
    CountUnit unit;
    const char* count;
    const char* notice;
  };
  // A count at the limit is accepted by the field but stops the countdown at its first tick. That
  // tick gives one notice with the unit's full name, and later ticks give none.
  const Case cases[] = {{CountUnit::Minutes, "180", "Num. max. 180 Minutos"}, {CountUnit::Hours, "24", "Num. max. 24 Horas"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FakeClock clock(at(9, 0));
    Chronometer chrono(clock);
    chrono.setUnit(c.unit);
    chrono.countChanged(QString::fromUtf8(c.count));
    chrono.toggleArm();
    const auto ticks = run(chrono, clock, 3);
    EXPECT_EQ(ticks[0].notices, std::vector<QString>{QString::fromUtf8(c.notice)});
    EXPECT_TRUE(ticks[1].notices.empty());
    EXPECT_EQ(chrono.state(), State::ArmedHalted);
    EXPECT_FALSE(chrono.view().timerOn);
    // While halted, Pausa only flashes; toggleArm ends the halt without a disarm notice.
    EXPECT_TRUE(chrono.pause().flashPausa);  // Pausa does not wake it
    const auto effects = chrono.toggleArm();
    EXPECT_TRUE(effects.notices.empty());  // halted: no disarm notice
    EXPECT_EQ(chrono.state(), State::Stopped);
  }
}

TEST(Chronometer, ArmingWhileTheStopwatchRunsIsRefused) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  chrono.countChanged(QStringLiteral("5"));
  chrono.start();
  // With the stopwatch running, arming is refused with an "Inicio" info message and the arm button
  // stays up.
  const auto effects = chrono.toggleArm();
  EXPECT_EQ(effects.info, QStringLiteral("Inicio"));
  EXPECT_EQ(chrono.state(), State::Running);
  EXPECT_FALSE(chrono.view().activarDown);
}

TEST(Chronometer, DisarmingARunningCountdown) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  chrono.countChanged(QStringLiteral("5"));
  chrono.toggleArm();
  EXPECT_EQ(chrono.disarmQuestion(), QString::fromUtf8("¿Desactivar alarma Al - temp - aviso ?"));
  run(chrono, clock, 65);
  // Disarming after 65 s records 9:01:05 as the end time, asks for the extended view and gives one
  // notice. Later ticks never ring.
  const auto effects = chrono.disarm();
  EXPECT_TRUE(effects.extendedView);
  EXPECT_EQ(effects.notices, std::vector<QString>{QStringLiteral("Desactivar alarma Al - temp - aviso ")});
  EXPECT_EQ(chrono.tiempofin(), QTime(9, 1, 5));
  EXPECT_EQ(chrono.state(), State::Stopped);
  EXPECT_TRUE(chrono.view().controlsEnabled);
  EXPECT_EQ(chrono.view().activarCaption, QStringLiteral("Activar ahora"));
  // Nothing more happens on later ticks.
  EXPECT_EQ(run(chrono, clock, 300).back().alarmRings, 0);
}

TEST(Chronometer, PowerOffEnding) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  chrono.setEnding(Chronometer::Ending::PowerOff);
  chrono.countChanged(QStringLiteral("1"));
  // With the power-off ending, arming warns at once. At the end, the last tick sets powerOff
  // instead of ringing or giving a notice.
  const auto armed = chrono.toggleArm();
  EXPECT_EQ(armed.notices, std::vector<QString>{Chronometer::powerOffWarning()});
  const auto ticks = run(chrono, clock, 60);
  EXPECT_TRUE(ticks.back().powerOff);
  EXPECT_EQ(ticks.back().alarmRings, 0);
  EXPECT_TRUE(ticks.back().notices.empty());
  EXPECT_EQ(chrono.state(), State::Stopped);
}

TEST(Chronometer, TranslatedCaptions) {
  FakeClock clock(at(9, 0));
  Chronometer chrono(clock);
  Chronometer::Texts texts;
  texts.elapsedPattern = QStringLiteral("0 hours, 0 minutes, 0 seconds");
  texts.parado = QStringLiteral("Stopped");
  texts.activar = QStringLiteral("Arm now");
  texts.alarmHint = QStringLiteral("Disarm");
  texts.units = {QStringLiteral("m"), QStringLiteral("h")};
  // The translated texts take effect at once on the idle view. Once armed, the arm button shows
  // the alarm hint and the indicator shows the arm caption. The ending notice uses the short unit
  // "m" from texts.units.
  chrono.setTexts(texts);
  EXPECT_EQ(chrono.view().staticText4, QStringLiteral("0 hours, 0 minutes, 0 seconds"));
  EXPECT_EQ(chrono.view().ahoratext, QStringLiteral("Stopped"));
  chrono.countChanged(QStringLiteral("3"));
  chrono.toggleArm();
  EXPECT_EQ(chrono.view().activarCaption, QStringLiteral("Disarm"));
  EXPECT_EQ(chrono.view().indicatorHint, QStringLiteral("Arm now"));
  const auto ticks = run(chrono, clock, 180);
  EXPECT_EQ(ticks.back().notices, std::vector<QString>{QStringLiteral("Es la hora, ya han pasado 3 m")});
  EXPECT_EQ(chrono.view().activarCaption, QStringLiteral("Arm now"));
}

TEST(Chronometer, IntervalCalculatorFields) {
  FakeClock clock(at(18, 20, 7));
  // European notation here makes calculate() write 90.5 minutes as "90,5".
  Chronometer chrono(clock, base::Notation::european());
  // setBothToNow fills both fields with the clock's current time of day before they are
  // overwritten.
  chrono.setBothToNow();
  EXPECT_EQ(chrono.tiempoini(), QTime(18, 20, 7));
  EXPECT_EQ(chrono.tiempofin(), QTime(18, 20, 7));
  chrono.setTiempoini(QTime(10, 0));
  chrono.setTiempofin(QTime(11, 30, 30));
  EXPECT_EQ(chrono.calculate().resminutos, QStringLiteral("90,5"));
}

}  // namespace
}  // namespace numira::dates
