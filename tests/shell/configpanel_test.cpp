// The configuration panel and the help viewer in the running program.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "platform/autostart.h"
#include "qtenvironment.h"
#include "shell/application.h"
#include "shell/configpanel.h"
#include "shell/form1.h"
#include "support/fakeservices.h"
#include "widgets/updown.h"

namespace numira::shell {
namespace {

// Set during static initialisation, so the application's widgets can be built in each fixture.
const bool kQt = testing::useQApplication();

// numira over a scratch program folder, with its autostart folder in a
// scratch configuration folder.
class ConfigPanelTest : public ::testing::Test {
protected:
  // Points XDG_CONFIG_HOME at the scratch folder before the start, so the autostart entry lands
  // there. The raw pointer to the fake is taken before ownership moves into the application.
  // Notices raised by the start are cleared, so each test sees only its own.
  ConfigPanelTest() {
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    auto fake = std::make_unique<testing::FakeServices>();
    services = fake.get();
    app = std::make_unique<NumiraApplication>(folder.path() + u'/', folder.path(), std::move(fake));
    app->start();
    app->form().show();
    services->notices.clear();
  }
  // Runs before the members are destroyed, so the variable is gone before the scratch folders are
  // removed.
  ~ConfigPanelTest() override { qunsetenv("XDG_CONFIG_HOME"); }
  // Finds a child of the main window by object name. A missing child is recorded as a failure
  // naming it, and null is returned.
  template <class T>
  T* control(const char* name) {
    T* found = app->form().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void trigger(const char* entry) { control<QAction>(entry)->trigger(); }
  // Clicking salirconfig closes the panel and takes its choices.
  void accept() { control<QPushButton>("salirconfig")->click(); }

  // folder serves as both program and data folder. Declared before app, both folders are destroyed
  // after it, so the application ends while its files still exist.
  QTemporaryDir folder, config;
  testing::FakeServices* services = nullptr;
  std::unique_ptr<NumiraApplication> app;
};

// The panel opens in the extended view and hides the page control and the help viewer. Accepting
// returns to the view it was opened from.
TEST_F(ConfigPanelTest, OpensInTheExtendedViewAndReturnsToTheViewItCameFrom) {
  app->form().setView(View::Standard);
  trigger("config1");
  EXPECT_EQ(app->form().checkedView(), View::Extended);
  EXPECT_TRUE(app->form().configPanelOpen());
  EXPECT_FALSE(control<QWidget>("PageControl1")->isVisible());
  EXPECT_FALSE(control<QTextBrowser>("WebBrowser1")->isVisible());
  accept();
  EXPECT_FALSE(app->form().configPanelOpen());
  EXPECT_EQ(app->form().checkedView(), View::Standard);

  // From the extended view, accepting without a change keeps it; a view
  // chosen in the panel is taken at once.
  app->form().setView(View::Extended);
  trigger("config1");
  EXPECT_TRUE(control<QRadioButton>("Radiovista1")->isChecked());
  accept();
  EXPECT_EQ(app->form().checkedView(), View::Extended);
  trigger("config1");
  // Radiovista2 maps to View::Compact, stored as vista 3.
  control<QRadioButton>("Radiovista2")->setChecked(true);
  accept();
  EXPECT_EQ(app->form().checkedView(), View::Compact);
  EXPECT_EQ(app->startup().settings.vista, 3);
}

// Index 4 of Combodecimales stands for four decimals. Checking Iniciawin writes an autostart entry
// whose Exec holds the quoted program path; unchecking it later removes the file.
TEST_F(ConfigPanelTest, AcceptingWritesTheSettingsAndTheAutostartEntry) {
  trigger("config1");
  control<QRadioButton>("RadioRegional1")->setChecked(true);
  control<QComboBox>("Combodecimales")->setCurrentIndex(4);
  control<QCheckBox>("Iniciawin")->setChecked(true);
  accept();
  EXPECT_EQ(app->startup().settings.regional, QStringLiteral("A"));
  EXPECT_EQ(app->startup().settings.decimales, 4);
  EXPECT_TRUE(app->startup().settings.iniciar);
  QFile entry(platform::autostartFile());
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  EXPECT_TRUE(entry.readAll().contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\""));
  entry.close();
  // The settings file holds them too.
  QFile ini(folder.filePath(QStringLiteral("Numira.ini")));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("regional=A"));

  // Reopening the panel shows the stored autostart choice.
  trigger("config1");
  EXPECT_TRUE(control<QCheckBox>("Iniciawin")->isChecked());
  control<QCheckBox>("Iniciawin")->setChecked(false);
  accept();
  EXPECT_FALSE(QFile::exists(platform::autostartFile()));
}

// The position arrows move the window at once; "La actual" takes its place.
TEST_F(ConfigPanelTest, PositionArrowsAndTheCurrentPlace) {
  // Starting at 40, 30 leaves room for the arrow to move the window.
  app->form().move(40, 30);
  trigger("config1");
  auto* left = control<widgets::UpDown>("izquierdaf");
  EXPECT_GT(left->maximum(), 0);
  const int before = app->form().x();
  left->stepBy(+1);  // the window moves with the arrow (kept within the work area)
  EXPECT_NE(app->form().x(), before);
  // ventanaactual copies the window's present x into the Izquierda field, which accept then
  // stores.
  control<QPushButton>("ventanaactual")->click();
  EXPECT_EQ(control<QLineEdit>("Izquierda")->text(), QString::number(app->form().x()));
  accept();
  EXPECT_EQ(app->startup().settings.Izquierda, app->form().x());
}

// The file makes creating the autostart folder fail, and the expected notice starts with the fixed
// prefix followed by the reason.
TEST_F(ConfigPanelTest, AnAutostartEntryThatCannotBeWrittenIsReported) {
  // A file where the autostart folder should be.
  QFile blocker(config.filePath(QStringLiteral("autostart")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  trigger("config1");
  control<QCheckBox>("Iniciawin")->setChecked(true);
  accept();
  ASSERT_FALSE(services->notices.empty());
  EXPECT_EQ(services->notices[0].rfind("No se pudo cambiar el inicio automático: ", 0), 0u) << services->notices[0];
}

TEST_F(ConfigPanelTest, HelpEntriesShowTheirPagesAndChangeNoSetting) {
  struct Case {
    const char* entry;
    const char* language;
    const char* page;
    const char* anchor;
  };
  // Each help entry follows settings.idioma: espa uses help/es and engl uses help/en. Inforfiguras
  // also adds the formulario anchor.
  const Case cases[] = {{"instrucciones1", "espa", "help/es/instrucciones.htm", ""},
                        {"Funciones1", "engl", "help/en/funciones.htm", ""},
                        {"Inforfiguras", "espa", "help/es/funciones.htm", "formulario"}};
  // The English page must exist for the English set to be chosen.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("help/en")));
  QFile english(folder.filePath(QStringLiteral("help/en/funciones.htm")));
  ASSERT_TRUE(english.open(QIODevice::WriteOnly));
  english.write("<html><body><a name=\"10\"></a>Functions</body></html>");
  english.close();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    app->startup().settings.idioma = QString::fromLatin1(c.language);
    // Snapshot taken to show that opening and closing help changes no setting.
    const Settings before = app->startup().settings;
    trigger(c.entry);
    auto* viewer = control<QTextBrowser>("WebBrowser1");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->source().toLocalFile().endsWith(QString::fromLatin1(c.page)));
    EXPECT_EQ(viewer->source().fragment(), QString::fromLatin1(c.anchor));
    accept();
    EXPECT_EQ(app->startup().settings.regional, before.regional);
    EXPECT_EQ(app->startup().settings.decimales, before.decimales);
  }
}

// A key's information entry opens the help at that key.
TEST_F(ConfigPanelTest, AKeysInformationEntryOpensItsHelp) {
  auto* key = control<QAbstractButton>("nume7");
  // Emitting the context-menu signal opens PopupInfor for nume7; its information entry uses the
  // key's object name as the anchor.
  emit key->customContextMenuRequested(QPoint(2, 2));
  auto* entry = control<QAction>("popupayuda");
  EXPECT_EQ(entry->text(), QString::fromUtf8("¿Información?"));
  entry->trigger();
  auto* viewer = control<QTextBrowser>("WebBrowser1");
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->source().toLocalFile().endsWith(QStringLiteral("help/es/funciones.htm")));
  EXPECT_EQ(viewer->source().fragment(), QStringLiteral("nume7"));
  control<QMenu>("PopupInfor")->close();
}

// The path containing a space is quoted whole. In the written entry the dollar sign gets two
// backslashes and the quote three: each is escaped once inside the quoted argument and the
// backslash is doubled once more for the entry's string value.
TEST(Autostart, TheEntryQuotesTheProgramsPath) {
  EXPECT_EQ(platform::autostartEntry(QStringLiteral("/opt/my apps/numira")),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Numira\nExec=\"/opt/my apps/numira\"\n"
                           "X-GNOME-Autostart-enabled=true\n"));
  EXPECT_TRUE(platform::autostartEntry(QStringLiteral("/a$b\"c")).contains(QStringLiteral("Exec=\"/a\\\\$b\\\\\"c\"")));
}

}  // namespace
}  // namespace numira::shell
