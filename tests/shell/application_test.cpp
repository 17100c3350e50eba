#include "shell/application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "platform/singleinstance.h"
#include "shell/form1.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"

using numira::shell::NumiraApplication;

namespace {

const bool qtReady = numira::testing::useQApplication();

// Services owned by the application that write what the user is told into a
// log the test keeps, so the log outlives them; a hook runs while a message
// is open, as a modal box would let other events in.
class LoggingServices : public numira::testing::FakeServices {
public:
  explicit LoggingServices(std::vector<std::string>& log) : log_(log) {}
  void message(const std::string& text) override {
    log_.push_back(text);
    if (whileOpen) whileOpen();
  }
  void notice(const std::string& text) override { log_.push_back(text); }
  std::function<void()> whileOpen;

private:
  std::vector<std::string>& log_;
};

int countStartingWith(const std::vector<std::string>& log, const std::string& start) {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; }));
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

// The tables are written back as the application ends; the window and the
// services must not be gone by then, or a failed write would be reported
// through a destroyed object.
TEST(NumiraApplication, ATableWriteThatFailsAtTheEndIsReportedThroughLiveServices) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QString data = dir.path() + QStringLiteral("/datos");
  ASSERT_TRUE(QDir().mkpath(data));
  std::vector<std::string> log;
  {
    NumiraApplication app(folder, data, std::make_unique<LoggingServices>(log));
    app.start();
    numira::table::Table& notas = app.data().Notas;
    ASSERT_TRUE(notas.createEmpty());
    ASSERT_TRUE(notas.append());
    ASSERT_TRUE(notas.setValue(QStringLiteral("TITULO"), QStringLiteral("Compra")));
    ASSERT_TRUE(notas.post());
    ASSERT_TRUE(QDir(data).removeRecursively());  // the table's folder is gone
  }
  EXPECT_EQ(countStartingWith(log, "No se pudo guardar Notas"), 1);
}

// A second start while a start-up message is still open (here: the exchange
// table is missing) brings the window forward instead of being lost.
TEST(NumiraApplication, ASecondStartDuringAStartUpMessageBringsTheWindowForward) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  numira::platform::SingleInstance instance(QStringLiteral("numira-test"), folder + QStringLiteral("numira"));
  std::vector<std::string> log;
  auto services = std::make_unique<LoggingServices>(log);
  services->whileOpen = [&instance] { emit instance.activationRequested(); };
  NumiraApplication app(folder, folder, std::move(services));
  EXPECT_FALSE(app.form().isVisible());
  app.start(&instance);
  ASSERT_EQ(countStartingWith(log, "Error al cargar datos"), 1);
  EXPECT_TRUE(app.form().isVisible());
}

// A step of the start that does not take effect, though nothing throws,
// leaves the plain calculator in the standard view and says so.
TEST(NumiraApplication, AStartStepThatFailsRunsTheFallback) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  writeFile(folder + QStringLiteral("Numira.ini"), "[Inicio]\nvista=3\nmodo=Conversor\nidioma=engl\n");
  // The language file exists but cannot be read.
  ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("langs/engl.lng")));
  std::vector<std::string> log;
  NumiraApplication app(folder, folder, std::make_unique<LoggingServices>(log));
  app.start();
  EXPECT_EQ(countStartingWith(log, "Es posible que la aplicación ya esté en uso"), 1);
  EXPECT_EQ(app.calculator().mode(), numira::calc::DisplayMode::Calculator);
  EXPECT_EQ(app.form().vistaactual(), 1);
}
