#include "shell/application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "base/inifile.h"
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

// An installed copy: the settings and the tables the user changes are first
// copied from the program folder into the user's folders, which are made
// then; from there on they are read and written there only.
TEST(NumiraApplication, AnInstalledCopyKeepsTheUsersFilesInTheirOwnFolders) {
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/program/");
  const QString settings = dir.path() + QStringLiteral("/config/numira/");
  const QString data = dir.path() + QStringLiteral("/share/numira/");
  ASSERT_TRUE(QDir().mkpath(program));
  const QByteArray shippedIni = "[Inicio]\ndecimales=3\n";
  writeFile(program + QStringLiteral("Numira.ini"), shippedIni);
  ASSERT_TRUE(QFile::copy(QStringLiteral(NUMIRA_CAMBIOS_XML), program + QStringLiteral("cambios.XML")));
  std::vector<std::string> log;
  NumiraApplication app({program, settings, data, true}, std::make_unique<LoggingServices>(log));
  app.start();
  EXPECT_TRUE(log.empty()) << log.front();  // the exchange table was found in the user's copy
  EXPECT_EQ(app.startup().settings.decimales, 3);
  EXPECT_TRUE(QFile::exists(data + QStringLiteral("Cambios.xml")));
  EXPECT_EQ(app.form().dates().folder, data);

  app.startup().settings.decimales = 5;
  QString why;
  ASSERT_TRUE(app.startup().saveEverything(&why)) << why.toStdString();
  numira::base::IniFile saved;
  ASSERT_EQ(numira::base::IniFile::load(settings + QStringLiteral("Numira.ini"), saved),
            numira::base::IniFile::LoadResult::Loaded);
  EXPECT_EQ(saved.value(QStringLiteral("Inicio"), QStringLiteral("decimales")), QStringLiteral("5"));
  QFile shipped(program + QStringLiteral("Numira.ini"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  EXPECT_EQ(shipped.readAll(), shippedIni);
}

// A user's folder that cannot be made is said once the start begins, and the
// program still starts.
TEST(NumiraApplication, AUserFolderThatCannotBeMadeIsReported) {
  QTemporaryDir dir;
  const QString program = dir.path() + u'/';
  writeFile(dir.filePath(QStringLiteral("blocked")), "a file, not a folder");
  std::vector<std::string> log;
  NumiraApplication app({program, dir.filePath(QStringLiteral("blocked/config/")), program, true},
                        std::make_unique<LoggingServices>(log));
  EXPECT_TRUE(log.empty());  // nothing is shown before the start
  app.start();
  EXPECT_EQ(countStartingWith(log, "No se pudo crear la carpeta"), 1);
  EXPECT_EQ(app.startup().settings.decimales, numira::shell::Settings().decimales);
}

// What the user saves is proposed in the user's folder, not the program
// folder (read-only once installed): the history and the organizer's exports.
TEST(NumiraApplication, SavesAreProposedInTheUsersFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QString data = dir.path() + QStringLiteral("/datos");
  ASSERT_TRUE(QDir().mkpath(data));
  auto services = std::make_unique<numira::testing::FakeServices>();
  numira::testing::FakeServices& told = *services;
  NumiraApplication app(folder, data, std::move(services));
  app.start();
  auto* guardar = app.form().findChild<QAbstractButton*>(QStringLiteral("Guardar"));
  ASSERT_NE(guardar, nullptr);
  guardar->click();
  ASSERT_EQ(told.saveQuestions.size(), 1u);
  EXPECT_NE(told.saveQuestions[0].find("|" + data.toStdString() + "|"), std::string::npos) << told.saveQuestions[0];
  EXPECT_EQ(app.form().organizerBinding().folder, data);
}
