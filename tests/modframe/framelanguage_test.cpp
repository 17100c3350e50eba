// The frame's own texts, Qt's dialogs and the screen-reader names of a
// module window follow the suite's language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "base/languagefiles.h"
#include "geom/pages/geompages.h"
#include "modframe/language.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "poly/pages/polypages.h"
#include "shell/qtenvironment.h"
#include "stats/pages/statspages.h"
#include "support/fakeservices.h"
#include "support/screenreader.h"

namespace {

using namespace numira::modframe;
using numira::base::readLanguageFile;

// Initialized at namespace scope so the QApplication exists before any test runs; each test
// asserts it.
const bool kQt = numira::testing::useQApplication();

// Refuses every print, so no test reaches a real printer.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

// The return after the switch covers a value outside the three cases and gives an empty factory.
PageFactory pagesOf(Module module) {
  switch (module) {
    case Module::Estadistica: return numira::stats::pageFactory();
    case Module::Polinomio: return numira::poly::pageFactory();
    case Module::Geometria: return numira::geom::pageFactory();
  }
  return {};
}

// A program folder with the shipped module language files and a settings
// file naming the language.
QString shippedFolder(const QTemporaryDir& dir, const char* code) {
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  const QDir shipped(QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs"));
  // Copies every shipped *_mod.lng so that the window finds its module's file under langs.
  for (const QString& name : shipped.entryList({"*_mod.lng"})) QFile::copy(shipped.filePath(name), folder + "langs/" + name);
  QFile ini(folder + "Numira.ini");
  ini.open(QIODevice::WriteOnly);
  // The settings file names the language under [Inicio] as idioma.
  ini.write(QByteArray("[Inicio]\nidioma=") + code + "\n");
  return folder;
}

struct ModuleCase {
  Module module;
  const char* print;  // the print button of its title bar
};
// Estadistica and Polinomio share the print button name; Geometria's differs.
const ModuleCase kModules[] = {
    {Module::Estadistica, "impri1"}, {Module::Polinomio, "impri1"}, {Module::Geometria, "SpeedButton8"}};

TEST(ModuleFrameLanguage, TitleBarStatusLinePrintQuestionAndQtDialogsFollowTheLanguage) {
  ASSERT_TRUE(kQt);
  for (const ModuleCase& m : kModules) {
    SCOPED_TRACE(moduleInfo(m.module).program.toStdString());
    QTemporaryDir dir;
    numira::testing::FakeServices services;
    NoPrinter printer;
    ModuleWindow window(m.module, pagesOf(m.module), shippedFolder(dir, "engl"), services, printer);
    const numira::base::IniFile english = readLanguageFile(QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/engl_mod.lng"));

    // The status line joins the module title and the English INFOR/aviso text with " - ".
    EXPECT_EQ(window.findChild<QLabel*>("Estado")->text(),
              window.moduleTitle() + " - " + english.value("INFOR", "aviso"));
    EXPECT_EQ(window.windowTitle(), window.moduleTitle());
    auto* exit = window.findChild<QToolButton*>("salir2");
    EXPECT_EQ(exit->toolTip(), "Exit");
    // The tooltip and the screen-reader name of the exit button both read "Exit".
    EXPECT_EQ(numira::widgets::announcedName(exit), "Exit");

    QTest::mouseClick(window.findChild<QToolButton*>(m.print), Qt::LeftButton);
    // Clicking print asks exactly one question through FakeServices.
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0], "Print this view?");
    // Qt's message boxes have English buttons in an English interface.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
  }
  // A Spanish interface gives Qt's dialogs Spanish buttons.
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  ModuleWindow window(Module::Polinomio, pagesOf(Module::Polinomio), shippedFolder(dir, "espa"), services, printer);
  // Checked while this Spanish window exists, after the English windows of the loop are gone.
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

TEST(ModuleFrameLanguage, EveryVisibleControlHasANameForScreenReaders) {
  ASSERT_TRUE(kQt);
  // Both languages with every module, each with a fresh folder and window.
  for (const char* code : {"espa", "engl"}) {
    for (const ModuleCase& m : kModules) {
      SCOPED_TRACE(std::string(code) + " " + moduleInfo(m.module).program.toStdString());
      QTemporaryDir dir;
      numira::testing::FakeServices services;
      NoPrinter printer;
      ModuleWindow window(m.module, pagesOf(m.module), shippedFolder(dir, code), services, printer);
      window.show();
      // The window is shown first so that visibility is real; the walk counts the visible controls
      // and lists those without a name.
      const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(&window);
      EXPECT_GE(walk.visible, 3);  // at least the title-bar buttons
      EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
    }
  }
}

}  // namespace
