/*
 * Exercises CurrencyDisplay, the dual display that shows a calculator value in euros and in a
 * local currency, against a real calculator and a copy of the shipped exchange table. The fixture
 * builds a small host window holding the two display edits, attaches them, binds a Settings object
 * and builds the key panel, exchange box and menu actions before showing everything. Tests drive
 * the display through run, which triggers actions, types digits or clicks keys by object name, and
 * through pick and typeInto, which mimic a user choosing a row or typing into a field. They then
 * check the calculator's state, control texts, checked states and colours, and what the fakes
 * recorded.
 */
#include "shell/currency.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "qtenvironment.h"
#include "support/fakeservices.h"
#include "support/usemask.h"

namespace numira::shell {
namespace {

using calc::DisplayMode;

// Evaluated during static initialization; ModeSwitches also asserts it.
const bool kQt = testing::useQApplication();
// Descriptions of two shipped table rows, used both to pick rows and to check them.
const QString kPesetas = QStringLiteral("€ -> España - Pesetas");
const QString kMarcos = QStringLiteral("€ -> Alemania - Marcos");

// The dual display over a calculator started as numira starts it ("="
// pressed once, mask "#,##0.##") and a copy of the shipped exchange table,
// in a small window of its own holding the two displays.
class CurrencyTest : public ::testing::Test {
protected:
  // The calculator first gets zero decimals, one press of = and the mask. Then the two display
  // edits are attached and the settings bound before build, and the indicator, converter panel and
  // exchange box it creates are placed in the host's layouts.
  CurrencyTest() {
    EXPECT_TRUE(copied);
    calc.setDecimales(0, false);
    calc.operarClick('=');
    testing::useMask(calc, "#,##0.##");

    auto* layout = new QVBoxLayout(&host);
    displays = new QWidget(&host);
    Pantae = new QLineEdit(displays);
    Pantae->setObjectName(QStringLiteral("Pantae"));
    Pantap = new QLineEdit(displays);
    Pantap->setObjectName(QStringLiteral("Pantap"));
    auto* displayLayout = new QVBoxLayout(displays);
    displayLayout->addWidget(Pantae);
    displayLayout->addWidget(Pantap);
    currency.attachDisplays(displays, Pantae, Pantap);
    currency.bindSettings(settings);
    currency.build(&host, displays, &host);
    displayLayout->addWidget(currency.indicador);
    layout->addWidget(displays);
    layout->addWidget(currency.Panelconver);
    layout->addWidget(currency.Cajacambio);
    // Both callbacks only record, so the info and web keys can be checked without dialogs or a
    // browser.
    currency.showInfo = [this](const QString& caller) { infoCallers.push_back(caller); };
    currency.openUrl = [this](const QString& url) { opened.push_back(url); };
    host.show();
  }

  template <class T>
  T* control(const char* name) {
    auto* found = host.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) ADD_FAILURE() << "no control " << name;
    return found;
  }
  QAction* action(const char* name) { return currency.findChild<QAction*>(QString::fromLatin1(name)); }

  // Clicks keys by name, triggers menu entries by name, and types numbers
  // into the calculator ("=" for the equals key).
  void run(std::initializer_list<const char*> steps) {
    // Checks run in this order: a menu action with the step's name wins, then a step starting with
    // a digit is typed, then =, then a key; a step matching none adds a failure and is skipped.
    for (const char* step : steps) {
      if (QAction* entry = action(step)) {
        entry->trigger();
      } else if (step[0] >= '0' && step[0] <= '9') {
        // Each character becomes an entry key by subtracting '0', so "10" presses 1 then 0.
        for (const char* c = step; *c != 0; ++c) calc.numeClick(static_cast<calc::EntryKey>(*c - '0'));
      } else if (std::string(step) == "=") {
        calc.operarClick('=');
      } else if (auto* key = control<QPushButton>(step)) {
        QTest::mouseClick(key, Qt::LeftButton);
      }
    }
  }

  QString text(const char* name) { return control<QLineEdit>(name)->text(); }

  // Makes a row current through the description list, as the user picks it.
  void pick(const QString& description) {
    auto* list = control<QComboBox>("DBLookupComboBox2");
    // A description missing from the lookup list fails the test here.
    const int row = list->findText(description);
    ASSERT_GE(row, 0) << description.toStdString();
    list->setCurrentIndex(row);
    // Setting the index alone is not a user pick, so the activation signal is emitted by hand.
    emit list->activated(row);
  }

  void typeInto(const char* name, const QString& value) {
    auto* edit = control<QLineEdit>(name);
    edit->setText(value);
    edit->setModified(true);  // as typed by the user
    emit edit->editingFinished();  // leaving the field stores it
  }

  QTemporaryDir folder;
  // The shipped table is copied before the dual display opens it, so the
  // tests never write the shipped file.
  const bool copied =
      QFile::copy(QStringLiteral(NUMIRA_CAMBIOS_XML), folder.filePath(QStringLiteral("Cambios.xml")));
  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  // Built over the folder after copied has run, since members start in declaration order.
  organizer::DataModule1 data{folder.path()};
  Settings settings;
  QWidget host;
  QWidget* displays = nullptr;
  QLineEdit* Pantae = nullptr;
  QLineEdit* Pantap = nullptr;
  // Takes the exchange table of data, which is declared earlier and so is already built.
  CurrencyDisplay currency{calc, services, &data.cambios};
  std::vector<QString> infoCallers;
  std::vector<QString> opened;
};

TEST_F(CurrencyTest, ModeSwitches) {
  ASSERT_TRUE(kQt);
  struct Case {
    const char* name;
    std::initializer_list<const char*> steps;
    const char* pantae;
    const char* pantap;  // empty: not checked (hidden)
    DisplayMode mode;
    const char* estado;
  };
  // The peseta factor 166,386 turns 10 € into 1.663,86 and 1000 Pts into 6,01 €. The same factor
  // gives 4 × 166,386 = 665,544, and 7 × 166,386 = 1164,702 shows as 1.164,7.
  const Case cases[] = {
      {"euro mode, 10 =", {"10", "="}, "10", "1.663,86", DisplayMode::Euro, nullptr},
      {"type 10, then Pts", {"10", "pesetas"}, "10", "1.663,86", DisplayMode::Local, "Modo Pts "},
      {"local mode, 1000, then the euro key", {"pesetas", "1000", "euros"}, "6,01", "1000", DisplayMode::Euro,
       "Mode €"},
      {"local mode, then Calc", {"pesetas", "25", "cal"}, "25", "", DisplayMode::Calculator, "Modo Calc. "},
      {"calculator mode, then the euro key", {"cal", "4", "euros"}, "4", "665,544", DisplayMode::Euro, "Mode €"},
      {"the local indicator", {"7", "Indip"}, "7", "1.164,7", DisplayMode::Local, "Modo Pts "},
      {"the euro indicator after local mode", {"Indip", "Indie"}, "0", "0", DisplayMode::Euro, "Mode €"},
      {"the calculator indicator", {"indic"}, "0", "", DisplayMode::Calculator, "Modo Calc. "},
      {"edit menu: local currency", {"Pesetas2"}, "0", "0", DisplayMode::Local, "Modo Pts "},
      {"edit menu: calculator", {"Pesetas2", "Calculadora1"}, "0", "", DisplayMode::Calculator, "Modo Calc. "},
      {"edit menu: euros", {"cal", "Euros2"}, "0", "0", DisplayMode::Euro, "Mode €"},
      {"pop-up: local currency, then euros", {"Pesetas1", "Euros1"}, "0", "0", DisplayMode::Euro, "Mode €"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from euro mode with the same mask, so only its own steps differ.
    calc.inicia();
    run({"euros"});
    testing::useMask(calc, "#,##0.##");
    services.messages.clear();
    run(c.steps);
    EXPECT_EQ(calc.state().Pantae, c.pantae);
    // In calculator mode the second display is hidden, so its text is not checked.
    if (*c.pantap != 0) {
      EXPECT_EQ(calc.state().Pantap, c.pantap);
    }
    EXPECT_EQ(calc.mode(), c.mode);
    EXPECT_EQ(calc.state().pantapVisible(), c.mode != DisplayMode::Calculator);
    if (c.estado != nullptr) {
      EXPECT_EQ(calc.state().Estado, c.estado);
    }
    // No step in any case may raise a message.
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(CurrencyTest, ExactlyOneKeyDownAndOneEntryChecked) {
  struct Case {
    const char* step;
    const char* key;
    const char* mark;
    const char* entry;
    const char* popup;
  };
  // In calculator mode no pop-up entry is checked, because the pop-up marks only currencies.
  const Case cases[] = {
      {"pesetas", "pesetas", "Indip", "Pesetas2", "Pesetas1"},
      {"cal", "cal", "indic", "Calculadora1", ""},  // the pop-up marks no currency
      {"euros", "euros", "Indie", "Euros2", "Euros1"},
      {"Pesetas1", "pesetas", "Indip", "Pesetas2", "Pesetas1"},
      {"Calculadora1", "cal", "indic", "Calculadora1", ""},
      {"Indie", "euros", "Indie", "Euros2", "Euros1"},
      {"indic", "cal", "indic", "Calculadora1", ""},
      {"Pesetas2", "pesetas", "Indip", "Pesetas2", "Pesetas1"},
      {"Euros1", "euros", "Indie", "Euros2", "Euros1"},
  };
  const QColor maroon(0x80, 0, 0);
  // Unchecked indicators use the palette's normal window text colour; checked ones use maroon.
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    run({c.step});
    for (const char* group : {"euros pesetas cal", "Indie Indip indic"}) {
      std::istringstream names(group);
      std::string name;
      int down = 0;
      while (names >> name) {
        auto* key = control<QPushButton>(name.c_str());
        const bool expected = name == c.key || name == c.mark;
        EXPECT_EQ(key->isChecked(), expected) << name;
        down += key->isChecked() ? 1 : 0;
        // Indie and Indip start with I; indic is named separately because it is lowercase.
        if (name.front() == 'I' || name == "indic") {
          EXPECT_EQ(key->palette().color(QPalette::ButtonText), expected ? maroon : windowText) << name;
        }
      }
      // Within each group of three, exactly one key is down.
      EXPECT_EQ(down, 1);
    }
    for (const char* name : {"Pesetas2", "Euros2", "Calculadora1", "Pesetas1", "Euros1"}) {
      const bool expected = std::string(name) == c.entry || std::string(name) == c.popup;
      EXPECT_EQ(action(name)->isChecked(), expected) << name;
    }
  }
  // F2, F3 and F4 select local, euro and calculator modes from the edit menu.
  EXPECT_EQ(action("Pesetas2")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(action("Euros2")->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(action("Calculadora1")->shortcut(), QKeySequence(Qt::Key_F4));
}

TEST_F(CurrencyTest, AplicacambioTakesTheNearestRowAtOrAfterTheSetting) {
  struct Case {
    QString setting;
    QString monedap;
    const char* simbolop;
    const char* cambiop;
  };
  // A setting that only begins a description, such as € -> Alemania, resolves to the first row at
  // or after it, here the Marcos row.
  const Case cases[] = {
      {kMarcos, kMarcos, "DM", "1,956"},
      {QStringLiteral("€ -> Alemania"), kMarcos, "DM", "1,956"},
      {kPesetas, kPesetas, "Pts", "166,386"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting.toStdString());
    settings.cambio = c.setting;
    currency.aplicacambio();
    EXPECT_EQ(text("monedap"), c.monedap);
    EXPECT_EQ(text("simbolop"), c.simbolop);
    EXPECT_EQ(text("simbolo_basep"), "€");
    EXPECT_EQ(text("cambiop"), c.cambiop);
    EXPECT_EQ(control<QPushButton>("pesetas")->text(), c.simbolop);
    EXPECT_EQ(control<QPushButton>("Indip")->text(), c.simbolop);
    EXPECT_EQ(control<QPushButton>("euros")->text(), "€");
    // The keys, menu entries and display hints all take the row's symbol.
    EXPECT_EQ(control<QPushButton>("pesetas")->toolTip(), QStringLiteral("Modo %1 - Re pág").arg(c.simbolop));
    EXPECT_EQ(control<QPushButton>("Indie")->toolTip(), "Modo € - Av pág");
    EXPECT_EQ(action("Pesetas2")->text(), QStringLiteral("Modo %1 - Re pág").arg(c.simbolop));
    EXPECT_EQ(action("Pesetas1")->text(), action("Pesetas2")->text());
    EXPECT_EQ(action("Euros2")->text(), "Modo €");
    EXPECT_EQ(action("Euros1")->text(), "Modo €");
    EXPECT_EQ(Pantap->toolTip(), QStringLiteral("Display %1").arg(c.simbolop));
    EXPECT_EQ(Pantae->toolTip(), "Display €");
  }
  // Applying from settings raises no notice, unlike the apply key.
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(CurrencyTest, AplicarAppliesTheCurrentRowAndSaysSo) {
  struct Case {
    QString idioma;
    std::string lead;
  };
  const Case cases[] = {
      {QStringLiteral("espa"), "Cambiado conversión display a: "},
      {QStringLiteral("engl"), "Changed display converter to: "},
  };
  // The colour the local indicator gets right after an apply, kept until the next mode change.
  const QColor applied(255, 0, 128);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idioma.toStdString());
    // The lead of the apply notice follows the language setting.
    settings.idioma = c.idioma;
    settings.cambio = kMarcos;
    currency.aplicacambio();
    ASSERT_EQ(control<QPushButton>("pesetas")->text(), "DM");
    services.notices.clear();

    // Picking a row fills only the edit fields; the applied setting and the shown factor still
    // belong to the Marcos row.
    pick(kPesetas);
    EXPECT_EQ(text("moneda"), kPesetas);
    EXPECT_EQ(text("cambio"), "166,386");
    EXPECT_EQ(text("monedap"), kMarcos);  // moving through the table applies nothing
    // The apply key stores the description in settings, relabels the keys with Pts, shows its
    // factor and reports the change by notice.
    run({"cambiomoneda"});
    EXPECT_EQ(settings.cambio, kPesetas);
    EXPECT_EQ(control<QPushButton>("pesetas")->text(), "Pts");
    EXPECT_EQ(control<QPushButton>("euros")->text(), "€");
    EXPECT_EQ(text("cambiop"), "166,386");
    EXPECT_EQ(calc.state().Labelinf, "Cambio Dual Display ");
    EXPECT_EQ(services.notices, std::vector<std::string>{c.lead + kPesetas.toStdString()});
    EXPECT_EQ(control<QPushButton>("Indip")->palette().color(QPalette::ButtonText), applied);
    EXPECT_TRUE(infoCallers.empty());
  }
  // The next mode change gives the indicator its usual colour.
  run({"pesetas"});
  // Maroon is the usual colour of a checked indicator.
  EXPECT_EQ(control<QPushButton>("Indip")->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
}

TEST_F(CurrencyTest, AplicarWithoutFactorOrSymbolShowsTheInformationNoticeOnly) {
  struct Case {
    const char* name;
    QString valor, simbolo;
  };
  // Each case adds a blank row, names it, then leaves the factor or the symbol empty or not a
  // number.
  const Case cases[] = {
      {"empty factor", QString(), QStringLiteral("XX")},
      {"empty local symbol", QStringLiteral("2,5"), QString()},
      {"a factor that is no number", QStringLiteral("abc"), QStringLiteral("XX")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    infoCallers.clear();
    // Answers yes to the add question, so a new row is made.
    services.answers = {true};
    run({"Nuevamoneda"});
    EXPECT_EQ(control<QLineEdit>("moneda")->text(), "");
    typeInto("moneda", QStringLiteral("Nueva moneda"));
    control<QLineEdit>("cambio")->setText(c.valor);
    control<QLineEdit>("simbolo")->setText(c.simbolo);
    run({"cambiomoneda"});
    // Instead of applying, the apply key passes its own name to showInfo, and the setting, factor
    // and status line stay as they were.
    EXPECT_EQ(infoCallers, std::vector<QString>{QStringLiteral("cambiomoneda")});
    EXPECT_TRUE(services.notices.empty());
    EXPECT_EQ(settings.cambio, kPesetas);
    EXPECT_EQ(text("cambiop"), "166,386");
    EXPECT_EQ(calc.state().Labelinf, "0");
  }
}

TEST_F(CurrencyTest, TheDefaultInformationNoticeNamesTheMissingLanguageModule) {
  // A second display without showInfo set, built without attached displays or bound settings.
  CurrencyDisplay plain(calc, services, &data.cambios);
  plain.build(&host, &host, &host);
  plain.Cajacambio->cambio->clear();
  QTest::mouseClick(plain.Cajacambio->cambiomoneda, Qt::LeftButton);
  QTest::mouseClick(plain.Cajacambio->Infor2, Qt::LeftButton);
  // The failed apply and the information key both fall back to the same notice, so it appears
  // twice.
  EXPECT_EQ(services.notices, std::vector<std::string>(2, "No se encuentra módulo de ayuda de idioma - Language module not found"));
}

TEST_F(CurrencyTest, ANewRowTypedInIsAppliedWithItsFactor) {
  services.answers = {true};
  run({"Nuevamoneda"});
  EXPECT_EQ(services.questions, std::vector<std::string>{"¿Añadir nueva entrada?"});
  typeInto("moneda", QStringLiteral("€ -> Prueba"));
  typeInto("simbolo_base", QStringLiteral("€"));
  typeInto("cambio", QStringLiteral("2,5"));
  typeInto("simbolo", QStringLiteral("Pr"));
  run({"cambiomoneda"});
  EXPECT_EQ(settings.cambio, "€ -> Prueba");
  // A factor of 2,5 shows with three decimals; 4 € then reads as 4 × 2,5 = 10 in the local
  // display.
  EXPECT_EQ(text("cambiop"), "2,500");
  EXPECT_EQ(control<QPushButton>("Indip")->text(), "Pr");
  calc.inicia();
  run({"4", "="});
  EXPECT_EQ(calc.state().Pantap, "10");
  // The new row is in the description list.
  EXPECT_GE(control<QComboBox>("DBLookupComboBox2")->findText(QStringLiteral("€ -> Prueba")), 0);
}

TEST_F(CurrencyTest, NewAndDeleteAskFirst) {
  struct Case {
    const char* name;
    QString current;
    const char* key;
    bool answer;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    int rowsAdded;
  };
  const std::string eliminar = "¿Eliminar " + kMarcos.toStdString() + " ?";
  // Cases run in order on the same table, so only the last one deletes the Marcos row the others
  // kept. The placeholder entry, with its leading space, is not deleted and only gives a message.
  const Case cases[] = {
      {"delete the placeholder", QStringLiteral(" Escoja valor"), "Borrarmoneda", true, {}, {"Escoja antes cambio a borrar"}, 0},
      {"decline deleting", kMarcos, "Borrarmoneda", false, {eliminar}, {}, 0},
      {"decline adding", kMarcos, "Nuevamoneda", false, {"¿Añadir nueva entrada?"}, {}, 0},
      {"delete", kMarcos, "Borrarmoneda", true, {eliminar}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.questions.clear();
    services.messages.clear();
    pick(c.current);
    // The row count before the key, to check that delete removes exactly one row and the others
    // remove none.
    const int before = data.cambios.recordCount();
    services.answers = {c.answer};
    run({c.key});
    EXPECT_EQ(services.questions, c.questions);
    EXPECT_EQ(services.messages, c.messages);
    EXPECT_EQ(data.cambios.recordCount(), before + c.rowsAdded);
    // When no row is removed, the edit field still shows the picked description.
    if (c.rowsAdded == 0) {
      EXPECT_EQ(text("moneda"), c.current);
    }
  }
  // After the delete, the Marcos row is gone from the lookup list.
  EXPECT_EQ(control<QComboBox>("DBLookupComboBox2")->findText(kMarcos), -1);
}

TEST_F(CurrencyTest, AnAutomaticSwitchShowsTheCalculatorKeyPressedForAMoment) {
  run({"pesetas"});
  auto* cal = control<QPushButton>("cal");
  // On an automatic switch the calculator indicator's hint becomes the status text and the last
  // memo line.
  control<QPushButton>("indic")->setToolTip(QStringLiteral("Cambio automático"));
  currency.pasaacalculadora();
  EXPECT_EQ(calc.mode(), DisplayMode::Calculator);
  EXPECT_EQ(calc.state().Estado, "Cambio automático");
  EXPECT_EQ(calc.state().Memo1.back(), "Cambio automático");
  // The calculator key is checked and held visibly down, then released after kPressedMs.
  EXPECT_TRUE(cal->isDown());
  EXPECT_TRUE(cal->isChecked());
  // Halfway through that time it is still down.
  QTest::qWait(CurrencyDisplay::kPressedMs / 2);
  EXPECT_TRUE(cal->isDown());
  // Waits up to four times the hold time so a slow event loop does not fail the test; the key
  // stays checked after release.
  EXPECT_TRUE(QTest::qWaitFor([cal] { return !cal->isDown(); }, CurrencyDisplay::kPressedMs * 4));
  EXPECT_TRUE(cal->isChecked());
}

TEST_F(CurrencyTest, TheFactorFieldTakesATypedNumber) {
  struct Case {
    QString typed;
    double factor;
    const char* shown;
  };
  // Cases build on each other: after "abc" the field keeps 1936,27 from the previous case, while 0
  // is accepted.
  const Case cases[] = {
      {QStringLiteral("2,5"), 2.5, "2,500"},
      {QStringLiteral("1.936,27"), 1936.27, "1.936,270"},
      {QStringLiteral("abc"), 1936.27, "1.936,270"},  // refused: the factor stays
      {QStringLiteral("0"), 0, "0,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // The typed text is stored as the calculator's factor and shown again with grouping and three
    // decimals.
    typeInto("cambiop", c.typed);
    EXPECT_DOUBLE_EQ(calc.state().cambio, c.factor);
    EXPECT_EQ(text("cambiop"), c.shown);
  }
  // A factor of 0 derives nothing: the other display shows 0.
  run({"5", "="});
  EXPECT_EQ(calc.state().Pantap, "0");
}

TEST_F(CurrencyTest, TheWebKeyOpensTheConfiguredPage) {
  // The key passes the configured address to openUrl, which here only records it.
  settings.webconsul = QStringLiteral("https://example.org/rates");
  run({"consulweb"});
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://example.org/rates")});
}

TEST_F(CurrencyTest, IndicatorsSetTheDisplaysHintsAndPointers) {
  run({"Indip"});
  EXPECT_EQ(Pantap->toolTip(), "Display local - Pts");
  // In local mode the euro display gets the pointing-hand cursor and the local display an arrow;
  // euro mode swaps them.
  EXPECT_EQ(Pantae->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Pantap->cursor().shape(), Qt::ArrowCursor);
  run({"Indie"});
  EXPECT_EQ(Pantae->toolTip(), "Display ");
  EXPECT_EQ(Pantae->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Pantap->cursor().shape(), Qt::PointingHandCursor);
  // In calculator mode the euro display and its container both get the plain hint.
  run({"cal"});
  EXPECT_EQ(Pantae->toolTip(), "Display");
  EXPECT_EQ(displays->toolTip(), "Display");
}

}  // namespace
}  // namespace numira::shell
