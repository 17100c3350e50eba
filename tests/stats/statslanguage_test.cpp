// estadistica's own texts in the language files: every caption and hint of
// its pages has its key in every shipped file, the files agree on their
// keys, and a window in another language shows its texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "base/languagefiles.h"
#include "modframe/language.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "stats/pages/statspages.h"
#include "support/fakeservices.h"
#include "support/modulekeys.h"
#include "widgets/controlwalker.h"

namespace {

using namespace numira::modframe;
using numira::widgets::ControlKind;

// Set when the program loads; each test that builds a window asserts it first.
const bool kQt = numira::testing::useQApplication();
// Each code names one file, kLangs + code + "_mod.lng", and both key tests read every listed file.
const char* const kCodes[] = {"espa", "cata", "vale", "gale", "vasc", "engl", "fran", "port", "ital", "germ"};
// The language folder in the source tree, read directly by the key tests and copied by folderFor
// for the window tests.
const QString kLangs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");

// The pages whose contents the module builds.
const char* const kPages[] = {"TabSheet2", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet5", "TabSheet15", "TabSheet16",
                              "TabSheet3", "TabSheet10", "TabSheet11", "Mforma",
                              "bidimensional", "TabSheet17", "TabSheet18",
                              "TabSheet1", "TabSheet9", "TabSheet12", "TabSheet13"};

// Answers every print request with false.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

// Copies every *_mod.lng file into langs/ and writes a Numira.ini whose [Inicio] idioma entry is
// the code; "engl" gives "idioma=engl". The ini file closes as the function returns, so it is
// complete before the window is built from the returned path, which ends in '/'.
QString folderFor(const QTemporaryDir& dir, const char* code) {
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  for (const QString& name : QDir(kLangs).entryList({"*_mod.lng"})) QFile::copy(kLangs + name, folder + "langs/" + name);
  QFile ini(folder + "Numira.ini");
  ini.open(QIODevice::WriteOnly);
  ini.write(QByteArray("[Inicio]\nidioma=") + code + "\n");
  return folder;
}

// Called only after every page of kPages has been shown, so each page's controls exist when they
// are walked.
QStringList requiredKeys(ModuleWindow& window) {
  QList<QWidget*> pages;
  for (const char* page : kPages) pages << window.page(QString::fromLatin1(page));
  return numira::testing::requiredModuleKeys(Module::Estadistica, pages);
}

TEST(StatsLanguage, EveryCaptionAndHintOfThePagesHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  ModuleWindow window(Module::Estadistica, numira::stats::pageFactory(), folderFor(dir, "espa"), services, printer);
  // Every page must be built before the keys are collected.
  for (const char* page : kPages) ASSERT_NE(window.showPage(QString::fromLatin1(page)), nullptr);
  const QStringList keys = requiredKeys(window);
  // Keeps the test from passing on an empty walk, where an empty missing list would prove nothing.
  ASSERT_GT(keys.size(), 40);
  for (const char* code : kCodes) {
    const numira::base::IniFile file = numira::base::readLanguageFile(kLangs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys) {
      // section(0, 0) takes the text before the first '/', and section(1) the rest: "A/b/c" gives
      // section "A" and key "b/c".
      const QString section = key.section(u'/', 0, 0);
      if (!file.contains(section, key.section(u'/', 1))) missing << key;
    }
    // Lists all of a file's missing keys in one failure, then goes on to the next code.
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST(StatsLanguage, TheFilesAgreeOnThePagesKeys) {
  const numira::base::IniFile spanish = numira::base::readLanguageFile(kLangs + "espa_mod.lng");
  for (const QString& section : {captionsSection(Module::Estadistica), hintsSection(Module::Estadistica),
                                 textsSection(Module::Estadistica)}) {
    // The espa file is the reference; an empty section in it would leave the loop below with
    // nothing to check.
    ASSERT_FALSE(spanish.keys(section).isEmpty()) << section.toStdString();
    for (const char* code : kCodes) {
      const numira::base::IniFile file = numira::base::readLanguageFile(kLangs + code + "_mod.lng");
      for (const QString& key : spanish.keys(section)) {
        EXPECT_TRUE(file.contains(section, key)) << code << " " << section.toStdString() << "/" << key.toStdString();
        // A text with a place for a number keeps it.
        if (spanish.value(section, key).contains("%1"))
          EXPECT_TRUE(file.value(section, key).contains("%1")) << code << " " << key.toStdString();
      }
    }
  }
}

TEST(StatsLanguage, AnEnglishWindowSpeaksEnglish) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  ModuleWindow window(Module::Estadistica, numira::stats::pageFactory(), folderFor(dir, "engl"), services, printer);
  // Only TabSheet2 is built; the expected texts are those of the engl file.
  window.showPage(QStringLiteral("TabSheet2"));
  auto* calcula2 = window.findChild<QToolButton*>(QStringLiteral("calcula2"));
  EXPECT_EQ(calcula2->text(), "Calculate");
  EXPECT_EQ(calcula2->toolTip(), "Calculate the results");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_numero1"))->text(), "Number of values:");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("StatusBar2"))->text(), "Total records: 0");
  // Clicking Calculate on an empty table shows its warning through services.message, and that text
  // must be in English too.
  calcula2->click();
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Enter values in the table to calculate");
}

}  // namespace
