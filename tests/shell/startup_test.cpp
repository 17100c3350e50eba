#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QAbstractButton>

#include "base/inifile.h"
#include "calc/calculator.h"
#include "shell/form1.h"
#include "shell/pages/planingpage.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"

using numira::base::IniFile;
using numira::shell::Startup;
using numira::shell::TForm1;

namespace {

// numira's start-up in a program folder of the test's own.
struct Started {
  explicit Started(const QByteArray& ini = {}) {
    folder = dir.path() + u'/';
    if (!ini.isEmpty()) {
      QFile f(folder + "Numira.ini");
      f.open(QIODevice::WriteOnly);
      f.write(ini);
    }
    startup = std::make_unique<Startup>(folder);
    startup->cargainis("carga");
    calc = std::make_unique<numira::calc::Calculator>(startup->settings.notation(), services);
    form = std::make_unique<TForm1>(*calc, services);
    startup->attach(*form, *calc, services);
    startup->FormCreate();
  }

  QTemporaryDir dir;
  QString folder;
  numira::testing::FakeServices services;
  std::unique_ptr<Startup> startup;
  std::unique_ptr<numira::calc::Calculator> calc;
  std::unique_ptr<TForm1> form;
};

}  // namespace

TEST(Startup, SettingsShapeTheWindowAndTheCalculator) {
  Started s("[inicio]\nsuperior=300\ndecimales=3\nredondeo=0\nregional=A\nvista=3\nmodo=Conversor\n");
  EXPECT_EQ(s.form->pos().y(), 300);
  EXPECT_EQ(s.form->pos().x(), 22);
  EXPECT_EQ(s.calc->state().mascara, "#,##0.##");
  EXPECT_EQ(s.calc->notation(), numira::base::Notation::american());
  EXPECT_EQ(s.form->vistaactual(), 3);
  // The start-up "=" press: 0 shown, "0" and "0" in the history.
  EXPECT_EQ(s.calc->state().Memo1, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(s.calc->state().Pantae, "0");
}

TEST(Startup, DecimalsOutsideTheListTakeTheDefault) {
  struct Case {
    const char* ini;
    int index;
    const char* mask;
  };
  const Case cases[] = {
      {"[Inicio]\nmodo=Conversor\ndecimales=12\n", 2, "#,##0.0"},
      {"[Inicio]\nmodo=Conversor\ndecimales=-1\nredondeo=0\n", 2, "#,##0.#"},
      {"[Inicio]\nmodo=Conversor\ndecimales=9\n", 9, "#,##0.00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Started s(c.ini);
    EXPECT_EQ(s.calc->state().mascara, c.mask);
    // The list shows the decimals that are applied.
    const auto* list = s.form->findChild<QComboBox*>("Decimales");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentIndex(), c.index);
  }
}

TEST(Startup, DefaultsWithoutAFileAndSavingAtClose) {
  Started s;
  // The default mode is the calculator, whose mask shows up to 12 decimals.
  EXPECT_EQ(s.calc->mode(), numira::calc::DisplayMode::Calculator);
  EXPECT_EQ(s.calc->state().mascara, "#,##0.############");
  EXPECT_EQ(s.form->vistaactual(), 1);
  s.form->close();  // the window's closing runs the shut-down
  IniFile saved;
  ASSERT_EQ(IniFile::load(s.folder + "Numira.ini", saved), IniFile::LoadResult::Loaded);
  EXPECT_EQ(saved.value("Inicio", "vista"), "1");
  EXPECT_EQ(saved.value("Inicio", "modoauto"), "Calculadora");
  EXPECT_EQ(saved.value("Inicio", "Fondo"), "Plata");
  EXPECT_TRUE(s.services.notices.empty());
}

// The planner's legend comes from the settings and goes back to them; its
// year is written beside the tables when the window closes.
TEST(Startup, PlannerLegendAndYearAreKeptAtClose) {
  Started s("[Inicio]\nplaning5=Excursión\n");
  s.form->buildAllPages();
  auto* planing = s.form->findChild<numira::shell::PlaningPage*>();
  ASSERT_NE(planing, nullptr);
  EXPECT_EQ(planing->legendLabels()[4], QStringLiteral("Excursión"));
  auto* first = s.form->findChild<QLineEdit*>("EditP1");
  ASSERT_NE(first, nullptr);
  first->setText(QStringLiteral("Parcial"));
  emit first->editingFinished();
  const int year = planing->planner().year();
  planing->setColour(QDate(year, 1, 7), numira::dates::PlanColour{255, 0, 128});

  s.form->close();
  IniFile saved;
  ASSERT_EQ(IniFile::load(s.folder + "Numira.ini", saved), IniFile::LoadResult::Loaded);
  EXPECT_EQ(saved.value("Inicio", "planing1"), "Parcial");
  EXPECT_EQ(saved.value("Inicio", "planing5"), "Excursión");
  EXPECT_TRUE(QFile::exists(s.folder + QStringLiteral("planing%1.txt").arg(year)));
}

TEST(Startup, ModesAtStartAndClose) {
  struct Case {
    const char* ini;
    numira::calc::DisplayMode mode;
    const char* modoauto;  // written at close
  };
  using numira::calc::DisplayMode;
  const Case cases[] = {
      {"[Inicio]\nmodo=Conversor\n", DisplayMode::Euro, "Conversor"},
      {"[Inicio]\nmodo=Auto\nmodoauto=Calculadora\n", DisplayMode::Calculator, "Calculadora"},
      {"[Inicio]\nmodo=Auto\nmodoauto=Conversor\n", DisplayMode::Euro, "Conversor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Started s(c.ini);
    EXPECT_EQ(s.calc->mode(), c.mode);
    s.form->close();
    IniFile saved;
    IniFile::load(s.folder + "Numira.ini", saved);
    EXPECT_EQ(saved.value("Inicio", "modoauto").toStdString(), c.modoauto);
  }
}

TEST(Startup, ASaveThatFailsIsReportedEvenForANewFile) {
  Started s;
  QDir(s.dir.path()).mkdir("Numira.ini");  // the file's place is taken
  s.startup->cargainis("guardar");
  EXPECT_EQ(s.services.notices, std::vector<std::string>{"Para actualizar necesita privilegios de administrador"});
}

TEST(Startup, AChosenSkinIsWrittenAtOnce) {
  Started s("[Inicio]\nidioma=fran\n");
  s.form->onSkinChosen("Grises");
  IniFile saved;
  IniFile::load(s.folder + "Numira.ini", saved);
  EXPECT_EQ(saved.value("Inicio", "Fondo"), "Grises");
  EXPECT_EQ(saved.value("Inicio", "idioma"), "fran");
  EXPECT_EQ(s.startup->settings.Fondo, "Grises");
}

// Web and mail addresses go to the desktop as they are, names of files and
// programs are taken from the program folder; anything else is refused with
// the message, and nothing reaches a shell.
TEST(Startup, Ejecutaarchivo) {
  struct Case {
    const char* name;
    const char* file;     // what reached openFile; empty: nothing
    const char* address;  // what reached openUrl; empty: nothing
    bool succeeds;        // the services' answer
  };
  const Case cases[] = {
      {"geometria", "/opt/numira/geometria", "", true},
      {"../tessaro/tessaro", "/opt/tessaro/tessaro", "", true},
      {"/usr/share/doc/numira.htm", "/usr/share/doc/numira.htm", "", true},
      {"https://www.ecb.europa.eu/stats/", "", "https://www.ecb.europa.eu/stats/", true},
      {"HTTP://example.org", "", "HTTP://example.org", true},
      {"mailto:info@example.org", "", "mailto:info@example.org", true},
      {"nada", "/opt/numira/nada", "", false},
      {"javascript:alert(1)", "", "", false},
      {"file:///etc/passwd", "", "", false},
      {"", "", "", false},
  };
  auto one = [](const char* text) { return *text ? std::vector<std::string>{text} : std::vector<std::string>{}; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    numira::testing::FakeServices services;
    services.openSucceeds = c.succeeds;
    numira::shell::ejecutaarchivo(services, c.name, "/opt/numira/");
    EXPECT_EQ(services.opened, one(c.file));
    EXPECT_EQ(services.addresses, one(c.address));
    EXPECT_EQ(services.messages, one(c.succeeds ? "" : "Error en la configuración del programa"));
  }
}

TEST(Startup, ChoosingLanguages) {
  Started s;
  QDir(s.dir.path()).mkpath("langs");
  auto write = [&](const char* name, const QByteArray& text) {
    QFile f(s.folder + "langs/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(text);
  };
  write("engl.lng", "[CAPTIONS]\nVista1=View\nSalirmenu=Quit\n[Infor]\nInfor21=Template ready\n");
  write("cata.lng", "[CAPTIONS]\nVista1=Vista\nSalirmenu=Sortir\n");
  auto caption = [&](const char* name) {
    for (const auto& c : numira::shell::controlRegistry(s.form.get())) {
      if (c.name == name) return numira::shell::captionOf(c);
    }
    return QString();
  };

  s.startup->CatClick("engl");
  EXPECT_EQ(caption("Vista1"), "View");
  IniFile saved;
  IniFile::load(s.folder + "Numira.ini", saved);
  EXPECT_EQ(saved.value("Inicio", "idioma"), "engl");

  // "Cargar otro...": the first four letters of a ".lng" file; anything else is refused.
  s.startup->languageFileChosen(s.folder + "langs/ENGL.LNG");
  EXPECT_EQ(s.services.notices.back(), "No es un archivo de módulo de idioma");
  EXPECT_EQ(s.startup->settings.idioma, "engl");
  s.startup->languageFileChosen(s.folder + "langs/valenuevo.lng");
  EXPECT_EQ(s.startup->settings.idioma, "vale");
  EXPECT_EQ(caption("Vista1"), "Vista");
  EXPECT_EQ(caption("Salirmenu"), "Eixir");  // whatever the Catalan file says

  // Exporting fills the history with the template, twice the same.
  s.startup->CatClick("engl");
  QStringList saves;
  s.startup->chooseSaveFile = [&](const QString&, const QString&, const QString&, const QString& proposed) {
    saves << proposed;
    return QString();
  };
  s.startup->CopialenguajeClick();
  const auto first = s.calc->state().Memo1;
  s.startup->CopialenguajeClick();
  EXPECT_EQ(s.calc->state().Memo1, first);
  EXPECT_EQ(first.at(1), "[CAPTIONS]");
  EXPECT_NE(std::find(first.begin(), first.end(), "Vista1=View"), first.end());
  EXPECT_EQ(s.services.notices.back(), "Template ready");
  EXPECT_EQ(saves, (QStringList{"Lista1.txt", "Lista1.txt"}));
}

// Pages are built when first shown: one built after the language was chosen
// still speaks it, and the template names the controls of pages never shown.
TEST(Startup, PagesBuiltLaterTakeTheLanguageInUse) {
  Started s;
  QDir(s.dir.path()).mkpath("langs");
  QFile f(s.folder + "langs/engl.lng");
  f.open(QIODevice::WriteOnly);
  // The calendar's tab is named after its facts group.
  f.write("[CAPTIONS]\nTabSheet1=Calendar\nGroupBox9=Calendar\nTabPlaning=Planner\n");
  f.close();
  s.startup->CatClick("engl");
  EXPECT_EQ(s.form->findChild<QWidget*>("Pagecontrol2"), nullptr);

  s.form->show();
  s.form->setView(numira::shell::View::Extended);
  s.form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(6);  // "Fechas"
  auto* dates = s.form->findChild<QTabWidget*>("Pagecontrol2");
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->tabText(0), "Calendar");
  EXPECT_EQ(dates->tabText(1), "Planner");

  s.startup->chooseSaveFile = [](const QString&, const QString&, const QString&, const QString&) { return QString(); };
  s.startup->CopialenguajeClick();
  const auto& lines = s.calc->state().Memo1;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Tabtelef=Correo"), lines.end());  // the page "Direcciones"
}

TEST(Startup, ASecondStartBringsTheWindowBack) {
  Started s;
  s.form->show();
  s.form->showMinimized();
  s.form->bringToFront();
  EXPECT_FALSE(s.form->isMinimized());
  EXPECT_TRUE(s.form->isVisible());
}

// The saved memories come back at start (written in expression notation by
// either kind of run); "Salva" hands new ones to the settings written at
// close; the history list opens at start when the settings say so.
TEST(Startup, MemoriesAndTheHistoryListFollowTheSettings) {
  Started s("[Inicio]\nregional=E\nlista=1\nm1=12.5\nm3=2,25\nm12=x\n");
  EXPECT_EQ(s.calc->state().Memoria, "12,5");
  EXPECT_EQ(s.calc->state().VLE[1], "2,25");
  EXPECT_EQ(s.calc->state().VLE[10], "0");
  EXPECT_TRUE(s.form->historyListOpen());

  s.calc->setMemoryRow(0, "7,5");
  auto* save = s.form->findChild<QAbstractButton*>("guardamem");
  ASSERT_NE(save, nullptr);
  save->click();
  s.form->close();
  IniFile saved;
  ASSERT_EQ(IniFile::load(s.folder + "Numira.ini", saved), IniFile::LoadResult::Loaded);
  EXPECT_EQ(saved.value("Inicio", "m1"), "12.5");
  EXPECT_EQ(saved.value("Inicio", "m2"), "7.5");
  EXPECT_EQ(saved.value("Inicio", "m3"), "2.25");
  EXPECT_EQ(saved.value("Inicio", "lista"), "1");
}
