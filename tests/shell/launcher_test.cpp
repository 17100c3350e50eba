/*
 * Tests how the shell starts the calculator's modules and sibling programs, and how the window
 * passes its menu entries and keys to that code. startProgram is driven against FakeServices,
 * which returns scripted answers and records every notice, question, opened program and opened
 * address for comparison. aboutText is checked for its layout. The last test replaces the form's
 * onLaunch, onAbout and onSupport hooks with counters so that only the window's wiring is
 * observed.
 */
#include "shell/launcher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/pages/cientificapage.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

// Runs during static initialisation, so a QApplication exists before any widget is created.
const bool kQt = testing::useQApplication();

// Supplies the download addresses for the two sibling programs, a support address, and the credit
// and thanks lines used by aboutText.
LauncherTexts texts() {
  return {QStringLiteral("https://example.org/tessaro"), QStringLiteral("https://example.org/brevant"),
          QStringLiteral("https://example.org/soporte"), QStringLiteral("Créditos."), QStringLiteral("Gracias.")};
}

TEST(Launcher, MissingPresentAndSiblingPrograms) {
  QTemporaryDir root;
  // Only the "estadistica" module file is created, so every other target is missing. Sibling
  // programs are looked for one level up, in "../".
  const QString folder = root.filePath(QStringLiteral("numira")) + u'/';
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile present(folder + QStringLiteral("estadistica"));
  ASSERT_TRUE(present.open(QIODevice::WriteOnly));
  present.close();

  struct Case {
    LaunchTarget target;
    std::deque<bool> answers;
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::vector<std::string> opened, addresses;
  };
  const std::string f = folder.toStdString();
  const std::string missing = "Esta función no está instalada o no se encuentra en la ruta: ";
  const Case cases[] = {
      // A module that is not there: where it was looked for, then where to put it; no question.
      {LaunchTarget::Geometria, {}, {missing + f + "geometria", "Instálelo en \n" + f + "geometria"}, {}, {}, {}},
      {LaunchTarget::Fisica, {}, {missing + f + "fisica", "Instálelo en \n" + f + "fisica"}, {}, {}, {}},
      // A present one is started, and nothing is said.
      {LaunchTarget::Estadistica, {}, {}, {}, {(folder + QStringLiteral("estadistica")).toStdString()}, {}},
      // A sibling offers its download before the install notice.
      {LaunchTarget::Tessaro,
       {true},
       {missing + f + "../tessaro", "Instálelo en \n" + f + "../tessaro"},
       {"¿Descargar Tessaro de la web?"},
       {},
       {"https://example.org/tessaro"}},
      {LaunchTarget::Brevant,
       {false},
       {missing + f + "../brevant", "Instálelo en \n" + f + "../brevant"},
       {"¿Descargar Brevant de la web?"},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(launchEntry(c.target).file);
    testing::FakeServices services;
    // The scripted answers are used up by questions. True accepts the download offer, so only that
    // case records an opened address.
    services.answers = c.answers;
    startProgram(services, folder, c.target, texts());
    EXPECT_EQ(services.notices, c.notices);
    EXPECT_EQ(services.questions, c.questions);
    EXPECT_EQ(services.opened, c.opened);
    EXPECT_EQ(services.addresses, c.addresses);
  }
}

TEST(Launcher, AboutNamesTheVersion) {
  // The program title and the version are followed by the credit line, then a newline and the
  // thanks line.
  EXPECT_EQ(aboutText(QStringLiteral("0.1.0"), texts()), QString::fromUtf8("NUMIRA 10 0.1.0 Créditos.\nGracias."));
}

// The menu entries and the scientific page's keys reach the launcher.
TEST(Launcher, MenuEntriesAndKeysStartTheirPrograms) {
  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
  std::vector<LaunchTarget> started;
  // The hook records each target instead of starting anything, so the test sees only which target
  // each control requests.
  form.onLaunch = [&started](LaunchTarget target) { started.push_back(target); };
  int abouts = 0;
  form.onAbout = [&abouts] { ++abouts; };
  form.show();
  form.findChild<QAction*>(QStringLiteral("Ecuacionesaction"))->trigger();
  form.findChild<QAction*>(QStringLiteral("Brevant1"))->trigger();
  form.findChild<QAction*>(QStringLiteral("Acercade1"))->trigger();
  form.setView(View::Extended);
  // The scientific page's geometriaejecuta key exists only after ensureBuilt has run, in the
  // extended view.
  form.cientifica().ensureBuilt();
  form.findChild<QToolButton*>(QStringLiteral("geometriaejecuta"))->click();
  EXPECT_EQ(started, (std::vector<LaunchTarget>{LaunchTarget::Polinomio, LaunchTarget::Brevant, LaunchTarget::Geometria}));
  EXPECT_EQ(abouts, 1);
  // The launcher's picture opens the support page.
  int supports = 0;
  form.onSupport = [&supports] { ++supports; };
  // A left click on the Image1 label must reach onSupport exactly once.
  QTest::mouseClick(form.findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
  EXPECT_EQ(supports, 1);
}

}  // namespace
}  // namespace numira::shell
