// The shipped language files against the window they translate.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include "calc/calculator.h"
#include "shell/form1.h"
#include "shell/aviso.h"
#include "shell/currency.h"
#include "shell/language.h"
#include "shell/shellservices.h"
#include "widgets/valuedialog.h"
#include "shell/qtenvironment.h"
#include "support/captionfit.h"
#include "support/fakeservices.h"

using namespace numira::shell;

namespace {

// The folder of shipped language files inside the source tree. It ends with '/' so that file names
// can be appended directly.
const QString kLangs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
// Every code names both a "<code>.lng" and a "<code>_mod.lng" file in kLangs, as the first test
// checks.
const char* const kCodes[] = {"cata", "espa", "gale", "vasc", "vale", "engl", "fran", "port", "ital", "germ"};

// Returns an empty list only when the file cannot be opened. A file that opens but is empty still
// splits into one empty string, so ASSERT_FALSE(isEmpty) in the caller catches only a file that is
// absent or unreadable.
QStringList lines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Which section must hold a key for a control, by the passes' rules.
bool needsCaption(const Control& c) {
  // Speed buttons and menu items need a CAPTIONS key only when their tag is 0. Controls of any
  // other listed kind need one whenever they show a caption, and a control with no caption never
  // needs one.
  if (captionOf(c).isEmpty()) return false;
  switch (c.kind) {
    case ControlKind::SpeedButton:
    case ControlKind::MenuItem: return c.tag == 0;
    case ControlKind::Label: case ControlKind::StaticText: case ControlKind::GroupBox:
    case ControlKind::CollapsibleGroupBox: case ControlKind::TabSheet: case ControlKind::RadioButton:
    case ControlKind::ToolButton: case ControlKind::DataCheckBox: case ControlKind::CheckBox:
    case ControlKind::Action: return true;
    default: return false;
  }
}

// The section buttons take the titles of their sections as hints.
bool borrowsItsHint(const Control& c) {
  // needsHint leaves these names out because their hints come from section titles, not from HINTS.
  return QStringList{"bcu", "bunidades", "bagenda", "bnotas", "bcrono", "bfechas"}.contains(c.name);
}

bool needsHint(const Control& c) {
  switch (c.kind) {
    // Buttons with tag 2 keep the hint they were built with, so only tags 0 and 1 need a HINTS
    // key.
    case ControlKind::SpeedButton: return c.tag < 2 && !hintOf(c).isEmpty();
    case ControlKind::ToolButton: return c.tag < 2 && !hintOf(c).isEmpty() && !borrowsItsHint(c);
    case ControlKind::TextField: {
      // A read-only field names what it shows.
      auto* edit = qobject_cast<QLineEdit*>(c.object);
      return edit != nullptr && edit->isReadOnly() && !hintOf(c).isEmpty();
    }
    case ControlKind::RadioButton: case ControlKind::Panel: case ControlKind::ListBox: case ControlKind::Grid:
    case ControlKind::List: return !hintOf(c).isEmpty();
    // A collapsible group box needs a HINTS key exactly when it has no caption to stand in for
    // one.
    case ControlKind::CollapsibleGroupBox: return captionOf(c).isEmpty();
    default: return false;
  }
}

}  // namespace

TEST(LanguageFiles, EveryFileIsWellFormedAndReadsOnlyKnownSections) {
  // There must be at least one character before the '=' that is neither '=' nor '['. For example
  // "nume7 = Seven" matches, while "=x" and "[a]=b" do not.
  const QRegularExpression keyLine(QStringLiteral("^[^=\\[]+=.*$"));
  for (const char* code : kCodes) {
    for (const QString& suffix : {QStringLiteral(".lng"), QStringLiteral("_mod.lng")}) {
      const QString name = QString::fromLatin1(code) + suffix;
      SCOPED_TRACE(name.toStdString());
      const QStringList text = lines(kLangs + name);
      ASSERT_FALSE(text.isEmpty()) << "missing";
      // The main file and the _mod file each have their own list of allowed sections.
      const QStringList known = suffix == ".lng"
          ? QStringList{"CAPTIONS", "HINTS", "EXTRAS", "MAGNITUDES", "FIELDS", "INFOR"}
          : QStringList{"ESTADISTICA", "ESTADISTICA.CAPTIONS", "ESTADISTICA.HINTS", "ESTADISTICA.TEXTS",
                        "POLINOMIOS", "POLINOMIOS.CAPTIONS", "POLINOMIOS.HINTS", "POLINOMIOS.TEXTS",
                        "GEOMETRIA", "GEOMETRIA.CAPTIONS", "GEOMETRIA.HINTS", "GEOMETRIA.TEXTS",
                        "FISICA", "INFOR"};
      for (const QString& raw : text) {
        const QString line = raw.trimmed();
        // Separator lines must be skipped here, because they start with '=' and would fail
        // keyLine.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(QStringLiteral("=========="))) continue;
        if (line.startsWith(u'[')) {
          EXPECT_TRUE(line.endsWith(u']')) << line.toStdString();
          // Strips the brackets and compares the name in upper case, so headers such as "[Hints]"
          // and "[Infor]" are accepted.
          EXPECT_TRUE(known.contains(line.mid(1, line.size() - 2).toUpper())) << line.toStdString();
          continue;
        }
        EXPECT_TRUE(keyLine.match(line).hasMatch()) << "malformed: " << line.toStdString();
      }
    }
  }
}

TEST(LanguageFiles, EveryTranslatableControlHasItsKeys) {
  numira::testing::FakeServices services;
  numira::calc::Calculator calc(numira::base::Notation::european(), services);
  TForm1 form(calc, services);
  // Every page is built first, so the registry holds the controls of all sections and not just the
  // first page.
  form.buildAllPages();
  const std::vector<Control> controls = controlRegistry(&form);
  for (const char* code : kCodes) {
    if (QString::fromLatin1(code) == "vale") continue;  // Valencian reads the Catalan texts
    SCOPED_TRACE(code);
    const numira::base::IniFile file = readLanguageFile(kLangs + code + ".lng");
    for (const Control& c : controls) {
      if (needsCaption(c)) {
        EXPECT_TRUE(file.contains("CAPTIONS", c.name)) << "caption " << c.name.toStdString();
      }
      if (needsHint(c)) {
        EXPECT_TRUE(file.contains("HINTS", c.name)) << "hint " << c.name.toStdString();
      }
    }
    // These EXTRAS keys belong to no control in the registry, so they are checked by name.
    for (const char* key : {"entradato", "entradatonum", "escogelista", "simbolo_base", "simbolo", "cambio", "moneda",
                            "modo", "modocalc", "Decimales0"}) {
      EXPECT_TRUE(file.contains("EXTRAS", key)) << key;
    }
    for (const char* key : {"Infor1", "Infor2", "Infor21"}) EXPECT_TRUE(file.contains("Infor", key)) << key;
    // Section titles and the notice window's button, read before their
    // controls are built.
    for (const char* key : {"titulocon", "TituloSMI", "titulocrono", "titulofechas", "salirconfig"}) {
      EXPECT_TRUE(file.contains("CAPTIONS", key)) << key;
    }
  }
}

TEST(LanguageFiles, SwitchingBackAndForthOnTheWindow) {
  numira::testing::FakeServices services;
  numira::calc::Calculator calc(numira::base::Notation::european(), services);
  TForm1 form(calc, services);
  form.buildAllPages();
  const QString folder = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");
  // Languages are switched in a row without a fresh window. Each switch must overwrite every
  // caption the previous one set.
  for (const char* code : {"engl", "germ", "cata", "espa", "fran"}) {
    SCOPED_TRACE(code);
    // Idiomaclick returns the file it applied, so each caption is compared with exactly what was
    // read.
    const numira::base::IniFile file = Idiomaclick(&form, folder, code, form.languageHooks());
    calc.numeClick(numira::calc::EntryKey::D1);  // the window renders the model again
    int checked = 0;
    for (const Control& c : controlRegistry(&form)) {
      // Only captions that have a key are compared. The count check below keeps the test from
      // passing when almost nothing matched.
      if (!needsCaption(c) || !file.contains("CAPTIONS", c.name)) continue;
      EXPECT_EQ(captionOf(c), file.value("CAPTIONS", c.name)) << c.name.toStdString();
      ++checked;
    }
    EXPECT_GT(checked, 50);
  }
}

TEST(LanguageFiles, EveryCaptionFitsItsControlInEveryLanguageAndView) {
  numira::testing::FakeServices services;
  numira::calc::Calculator calc(numira::base::Notation::european(), services);
  TForm1 form(calc, services);
  // The form is shown so that layouts have real sizes. cutCaptions then lists every caption that
  // does not fit, once per language and view.
  form.show();
  const QString folder = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    Idiomaclick(&form, folder, code, form.languageHooks());
    for (View view : {View::Standard, View::Extended, View::Compact}) {
      SCOPED_TRACE(static_cast<int>(view));
      form.setView(view);
      const QStringList cut = numira::testing::cutCaptions(&form);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
  }
}

// What follows the language beyond captions and hints: the mark in the
// language menu, the notice window and the value dialog, the texts the
// calculator writes, Qt's own dialogs.
TEST(LanguageFiles, MenuMarkNoticeWindowModelTextsAndQtDialogsFollowTheLanguage) {
  // Uses the real services rather than fakes, so that the notice window and the value dialog
  // actually exist and can be inspected.
  NumiraServices services;
  numira::calc::Calculator calc(numira::base::Notation::european(), services);
  TForm1 form(calc, services);
  const QString folder = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");
  struct Case {
    const char* code;
    bool qtTranslated;  // Qt's message boxes leave English
  };
  // English expects Qt's own strings to stay untranslated. Every other case, Valencian included,
  // expects a Qt translation to be installed.
  const Case cases[] = {{"engl", false}, {"espa", true}, {"germ", true}, {"vasc", true}, {"vale", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const numira::base::IniFile file = Idiomaclick(&form, folder, c.code, form.languageHooks());
    for (const char* code : kCodes) {
      // If several actions carry the same code, the last one found is kept.
      QAction* entry = nullptr;  // the menu entry that carries the code
      for (QAction* a : form.findChildren<QAction*>()) {
        if (a->data().toString() == code) entry = a;
      }
      ASSERT_NE(entry, nullptr) << code;
      // Exactly one entry, the one for the chosen code, is checked.
      EXPECT_EQ(entry->isChecked(), QString::fromLatin1(code) == c.code) << code;
    }
    EXPECT_EQ(services.aviso().windowTitle(), file.value("HINTS", "Infor2"));
    EXPECT_EQ(services.aviso().findChild<QPushButton*>("Aceptar")->text(), file.value("CAPTIONS", "salirconfig"));
    EXPECT_EQ(services.valueDialog().windowTitle(), file.value("HINTS", "Buscadir"));
    EXPECT_EQ(services.valueDialog().findChild<QPushButton*>("Aceptar")->text(), file.value("CAPTIONS", "salirconfig"));
    EXPECT_EQ(form.findChild<QComboBox*>("Decimales")->itemText(0), file.value("EXTRAS", "Decimales0"));
    form.currency().calClick();
    // The calculator's state text is the file's modocalc value followed by one space.
    EXPECT_EQ(QString::fromStdString(calc.state().Estado), file.value("EXTRAS", "modocalc") + " ");
    // The "&Yes" string changes only while a Qt translator for the language is loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes") != "&Yes", c.qtTranslated);
  }
}

// The SI rows' unit names are built from each language's unit words, on a
// page built before or after the language was chosen.
TEST(LanguageFiles, SiRowsNameTheirUnitsInTheLanguage) {
  numira::testing::FakeServices services;
  numira::calc::Calculator calc(numira::base::Notation::european(), services);
  TForm1 form(calc, services);
  const QString folder = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");
  // The language is chosen before any page exists, so the SI page must take it when it is built.
  Idiomaclick(&form, folder, "engl", form.languageHooks());
  form.buildAllPages();
  auto* names = form.findChild<QComboBox*>(QStringLiteral("magni1"));
  ASSERT_NE(names, nullptr);
  // Item 3 of the "magni1" list is the kilo multiple of the metre.
  EXPECT_EQ(names->itemText(3), QStringLiteral("kilo-metre"));
  Idiomaclick(&form, folder, "espa", form.languageHooks());
  // The same combo box is updated in place by the second switch, without the page being rebuilt.
  EXPECT_EQ(names->itemText(3), QStringLiteral("kilo-metro"));
}
