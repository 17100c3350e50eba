// The page "Crono-alarma" in the window, on a scripted clock: nothing here
// waits for real time.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "support/fakepower.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

const bool kQt = testing::useQApplication();

// Stands in for real time on the page: the monotonic count and the wall time move together, and
// only through advance.
class FakeClock : public dates::TimerClock {
public:
  qint64 monotonicMs() const override { return mono; }
  QDateTime now() const override { return wall; }
  void advance(qint64 ms) {
    mono += ms;
    wall = wall.addMSecs(ms);
  }
  qint64 mono = 1000;
  // Half an hour before midnight, so a count lasting an hour ends on the next day.
  QDateTime wall{QDate(2026, 12, 31), QTime(23, 30)};
};

template <class T>
T* control(QWidget* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Shows the page of the window's page control.
TabcronoPage& showCrono(TForm1& form) {
  auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  pages->setCurrentWidget(&form.crono());
  return form.crono();
}

// Ticks the page once a second for `seconds` seconds.
void run(TabcronoPage& page, FakeClock& clock, int seconds) {
  // The clock advances before each tick, so every call to Timer1Timer sees exactly one more
  // second; the page's own timer is never waited on.
  for (int k = 0; k < seconds; ++k) {
    clock.advance(1000);
    page.Timer1Timer();
  }
}

class CronoPageTest : public ::testing::Test {
protected:
  // The fake clock and the power-off counter are bound before the window is shown, so the page
  // ticks only through run and a power-off only increments powerOffs.
  CronoPageTest() {
    form.chronoBinding().clock = &clock;
    form.chronoBinding().powerOff = [this] { ++powerOffs; };
    form.show();
    form.setView(View::Extended);
    showCrono(form);
  }
  QWidget* page() { return &form.crono(); }
  QString text(const char* name) { return control<QLabel>(page(), name)->text(); }
  void click(const char* name) { control<QAbstractButton>(page(), name)->click(); }
  // Selects the old text first, so the typed count replaces it instead of being appended.
  void setCount(const char* count) {
    auto* field = control<QLineEdit>(page(), "tiempo");
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(count));
  }

  // Declared before form, which is built from calc and services, so both exist when the window is
  // constructed; members start in declaration order.
  FakeClock clock;
  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
  int powerOffs = 0;
};

TEST_F(CronoPageTest, StopwatchKeysAndTexts) {
  // Starting records the wall time 23:30:00 as the start and copies it into the start-time field.
  click("Inicio");
  EXPECT_TRUE(control<QPushButton>(page(), "Inicio")->isChecked());
  EXPECT_TRUE(control<QTimer>(page(), "Timer1")->isActive());
  EXPECT_EQ(text("StaticText1"), QStringLiteral("23:30:00"));
  EXPECT_EQ(text("ahoratext"), QStringLiteral("Crono iniciado a las 23:30:00"));
  EXPECT_EQ(control<QTimeEdit>(page(), "tiempoini")->time(), QTime(23, 30));

  // 65 ticks are 65 seconds of running time.
  run(form.crono(), clock, 65);
  EXPECT_EQ(text("M"), QStringLiteral("1"));
  EXPECT_EQ(text("S"), QStringLiteral("5"));
  click("Pausa");
  EXPECT_EQ(control<QPushButton>(page(), "Pausa")->text(), QString::fromUtf8("Continúa"));
  EXPECT_FALSE(control<QTimer>(page(), "Timer1")->isActive());
  // Ten seconds pass while paused; they count as pause time, not running time.
  clock.advance(10000);
  click("Pausa");
  run(form.crono(), clock, 5);
  // Running time is 65 + 5 = 70 seconds, shown as 0:1:10 and as 70 in the seconds field, while the
  // 10 paused seconds are reported separately in the status text.
  click("Paro");
  EXPECT_EQ(text("ahoratext"), QStringLiteral("Paro. Tiempo en pausa: 0:00:10"));
  EXPECT_EQ(control<QLineEdit>(page(), "tiempotrans")->text(), QStringLiteral("0:1:10"));
  EXPECT_EQ(control<QLineEdit>(page(), "ressegundos")->text(), QStringLiteral("70"));
  EXPECT_FALSE(control<QPushButton>(page(), "Inicio")->isChecked());

  // Reset puts the texts back in the stopped state.
  click("Reset");
  EXPECT_EQ(text("ahoratext"), QStringLiteral("Parado"));
  EXPECT_EQ(text("S"), QStringLiteral("0"));
}

TEST_F(CronoPageTest, CountdownRingsOnceAndTheIndicatorsFollowIt) {
  // The arm key stays disabled until a count is typed.
  auto* activar = control<QPushButton>(page(), "activar");
  EXPECT_FALSE(activar->isEnabled());
  setCount("1");
  EXPECT_TRUE(activar->isEnabled());
  // Arming shows an indicator on the window and one on the page, and locks the stopwatch start key
  // and the count field.
  click("activar");
  auto* indicator = form.findChild<QWidget*>(QStringLiteral("Indialarma"));
  ASSERT_NE(indicator, nullptr);
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_TRUE(control<QToolButton>(page(), "indialarma2")->isVisible());
  EXPECT_FALSE(control<QPushButton>(page(), "Inicio")->isEnabled());
  EXPECT_FALSE(control<QLineEdit>(page(), "tiempo")->isEnabled());

  // The notice reads a count of 1 as one minute, so 70 one-second ticks pass the end. It rings
  // exactly once, then the alarm is disarmed, the indicator hidden and the start key usable again.
  // No power-off happens because that ending was not chosen.
  run(form.crono(), clock, 70);
  ASSERT_EQ(services.alarms.size(), 1u);
  EXPECT_EQ(services.alarms[0], std::make_pair(5, 300));
  EXPECT_EQ(services.notices, std::vector<std::string>{"Es la hora, ya han pasado 1 Minutos"});
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_FALSE(activar->isChecked());
  EXPECT_TRUE(control<QPushButton>(page(), "Inicio")->isEnabled());
  EXPECT_EQ(powerOffs, 0);
}

TEST_F(CronoPageTest, TheTitleIndicatorAsksBeforeDisarming) {
  setCount("5");
  click("activar");
  // Three seconds into a count of 5, the alarm is still armed.
  run(form.crono(), clock, 3);
  auto* alarma1 = form.findChild<QToolButton*>(QStringLiteral("alarma1"));
  ASSERT_NE(alarma1, nullptr);
  // The first answer refuses, so the alarm stays armed. The second accepts, disarms it, confirms
  // by notice and hides the window's indicator.
  services.answers = {false};
  alarma1->click();
  EXPECT_EQ(services.questions, std::vector<std::string>{"¿Desactivar alarma Al - temp - aviso ?"});
  EXPECT_TRUE(control<QPushButton>(page(), "activar")->isChecked());
  services.answers = {true};
  alarma1->click();
  EXPECT_FALSE(control<QPushButton>(page(), "activar")->isChecked());
  EXPECT_EQ(services.notices, std::vector<std::string>{"Desactivar alarma Al - temp - aviso "});
  EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("Indialarma"))->isVisible());
}

TEST_F(CronoPageTest, PowerOffEndingWarnsWhenArmedAndAsksTheWindowAtTheEnd) {
  // Choosing the power-off ending gives a warning notice as soon as the alarm is armed.
  control<QRadioButton>(page(), "comboaviso2")->setChecked(true);
  // With this entry a count of 1 lasts 3600 seconds, as the two runs below show.
  control<QComboBox>(page(), "Combominutos")->setCurrentIndex(1);
  setCount("1");
  click("activar");
  ASSERT_EQ(services.notices.size(), 1u);
  EXPECT_EQ(services.notices[0].rfind("Aviso/Warning: Ha programado apagado", 0), 0u);
  // Armed before midnight for an hour: it ends after midnight.
  run(form.crono(), clock, 3599);
  EXPECT_EQ(powerOffs, 0);
  // The 3600th second ends the count: power-off is asked for once and no alarm is recorded.
  run(form.crono(), clock, 1);
  EXPECT_EQ(powerOffs, 1);
  EXPECT_TRUE(services.alarms.empty());
}

TEST_F(CronoPageTest, IntervalCalculatorReadsAnEarlierEndAsTheNextDay) {
  // An end earlier than the start is read as the next day: 23:00 to 1:00 is 2 hours, or 120
  // minutes.
  control<QTimeEdit>(page(), "tiempoini")->setTime(QTime(23, 0));
  control<QTimeEdit>(page(), "tiempofin")->setTime(QTime(1, 0));
  click("calcutiempo");
  EXPECT_EQ(control<QLineEdit>(page(), "tiempotrans")->text(), QStringLiteral("2:0:0"));
  EXPECT_EQ(control<QLineEdit>(page(), "resminutos")->text(), QStringLiteral("120"));
  // The now key takes the clock's 23:30 as the start, and the seconds result reads 0.
  click("ahora");
  EXPECT_EQ(control<QTimeEdit>(page(), "tiempoini")->time(), QTime(23, 30));
  EXPECT_EQ(control<QLineEdit>(page(), "ressegundos")->text(), QStringLiteral("0"));
}

// Power-off through the whole program: everything exit saves is saved first;
// a save that fails leaves the computer on and says why.
TEST(PowerOff, AFailedSaveSwitchesNothingOff) {
  struct Case {
    bool settingsWritable;
    bool accepts;
    int requests;
    const char* noticeStart;
  };
  // Three cases: everything is saved and the power service accepts; everything is saved but the
  // service refuses, so the notice starts with the lead followed by the refusal; the settings file
  // cannot be written, so power-off is never requested.
  const Case cases[] = {
      {true, true, 1, nullptr},
      {true, false, 1, "No se apaga el equipo: "},
      {false, true, 0, "No se apaga el equipo: no se pudo guardar Numira.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settingsWritable);
    // A fresh folder for each case, so no settings file carries over.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // A folder where the settings file should be cannot be written.
    if (!c.settingsWritable) ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Numira.ini")));
    // References are kept before the services are moved into the application, which owns them from
    // then on.
    auto power = std::make_unique<testing::FakePowerService>();
    testing::FakePowerService& fake = *power;
    fake.accepts = c.accepts;
    fake.refusal = QStringLiteral("Access denied");
    auto services = std::make_unique<testing::FakeServices>();
    testing::FakeServices& told = *services;
    NumiraApplication app(folder, dir.path(), std::move(services), std::move(power));
    app.start();
    // Notices from starting are dropped, so only those from the power-off are checked.
    told.notices.clear();
    // Calls the window's power-off binding as start() leaves it, not a test hook.
    app.form().chronoBinding().powerOff();
    EXPECT_EQ(fake.powerOffRequests, c.requests);
    // On success nothing is said and the settings file exists; on failure there is exactly one
    // notice, starting with the expected lead.
    if (c.noticeStart == nullptr) {
      EXPECT_TRUE(told.notices.empty());
      EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Numira.ini")));
    } else {
      ASSERT_EQ(told.notices.size(), 1u);
      EXPECT_EQ(told.notices[0].rfind(c.noticeStart, 0), 0u) << told.notices[0];
    }
  }
}

}  // namespace
}  // namespace numira::shell
