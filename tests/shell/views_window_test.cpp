/*
 * Drives the real main window with Qt Test events to check views, skins, transparency,
 * stay-on-top, tab pages, fold keys, hints, dragging, fonts and closing. The fixture gives the
 * window an empty temporary program folder, records every name reported through onSkinChosen, then
 * shows and activates the window and keeps whether activation succeeded. Expected view sizes are
 * computed from the live widgets' measured sizes with the same 4.6 and 2.85 factors used for the
 * view geometry, so they follow the panels' actual layout. The skin table test at the top needs no
 * window.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/skins.h"
#include "frame/skinsurface.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

// Ensures a QApplication exists before the fixture builds widgets.
const bool kQt = testing::useQApplication();

// Known names map to their entry and to a picture in the given folder's skins subfolder, and
// Ninguno has no picture. Any other text, even a built-in name in a different case, counts as a
// file path and is used unchanged. Transparency indexes 1 and 2 give the two reduced opacities,
// and any other index, 0 or 7 here, gives full opacity.
TEST(Skins, NamesPicturesAndOpacities) {
  struct Case {
    const char* name;
    SkinEntry entry;
    const char* picture;
  };
  const Case cases[] = {
      {"Grises", SkinEntry::Grises, "/p/skins/fondoa.bmp"},
      {"Mármol", SkinEntry::Marmol, "/p/skins/fondob.bmp"},
      {"Plata", SkinEntry::Plata, "/p/skins/plata.bmp"},
      {"Ninguno", SkinEntry::Ninguno, ""},
      {"grises", SkinEntry::Archivo, "grises"},  // names compare with case
      {"/home/ana/fondo.bmp", SkinEntry::Archivo, "/home/ana/fondo.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(skinEntryOf(name), c.entry);
    EXPECT_EQ(skinPicturePath(name, QStringLiteral("/p/")), QString::fromUtf8(c.picture));
  }
  EXPECT_EQ(skinNameOf(SkinEntry::Ninguno), "Ninguno");
  EXPECT_DOUBLE_EQ(opacityForTransparency(0), 1.0);
  EXPECT_DOUBLE_EQ(opacityForTransparency(1), 220.0 / 255.0);
  EXPECT_DOUBLE_EQ(opacityForTransparency(2), 120.0 / 255.0);
  EXPECT_DOUBLE_EQ(opacityForTransparency(7), 1.0);
}

// The main window shown and active, with the pictures looked up in an
// empty folder unless a test fills it.
class ViewsWindowTest : public ::testing::Test {
protected:
  // The program folder and the skin hook are in place before show. The activation result is kept
  // in active, and some tests assert it before sending keys.
  ViewsWindowTest() {
    form.setProgramFolder(folder.path());
    form.onSkinChosen = [this](const QString& name) { chosen.push_back(name); };
    form.show();
    form.activateWindow();
    active = QTest::qWaitForWindowActive(&form);
  }

  template <class T>
  T* control(const char* name) {
    // A missing control records a non-fatal failure naming it and returns nullptr.
    auto* found = form.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) ADD_FAILURE() << "no control " << name;
    return found;
  }
  // Actions are found the same way, as QObject children of the window.
  QAction* action(const char* name) { return control<QAction>(name); }
  QString estado() { return control<QLabel>("Estado")->text(); }
  int height(const char* name) { return control<QWidget>(name)->height(); }
  // Standard view: keypad panel width plus one, by the display panel height times 4.6 rounded to
  // nearest. For example, a 105-high display gives 483.
  QSize standardSize() {
    return {control<QWidget>("Panel1")->width() + 1,
            static_cast<int>(std::nearbyint(height("displays") * 4.6))};
  }
  // Extended view: display width times 2.85, rounded, at the standard height. For example, 301
  // gives 857.85, which rounds to 858.
  QSize extendedSize() {
    return {static_cast<int>(std::nearbyint(control<QWidget>("displays")->width() * 2.85)),
            standardSize().height()};
  }
  // Compact view: keypad width plus one, by the heights of the title image, the tool strip and
  // Imagef4 plus 11 pixels.
  QSize compactSize() {
    return {control<QWidget>("Panel1")->width() + 1,
            height("Imagetitulo2") + height("ToolBar1") + height("Imagef4") + 11};
  }
  // The menu entry, pop-up entry and button of the view that carry the mark.
  std::vector<std::string> checkedViewControls() {
    // Menu entries are listed before buttons, in a fixed order, so a test can compare against an
    // exact two-name vector.
    std::vector<std::string> names;
    for (const char* name : {"Estandardmenu", "Extendidamenu", "Compactamenu", "Minimizadamenu"}) {
      if (action(name)->isChecked()) names.emplace_back(name);
    }
    for (const char* name : {"bestd", "bextd", "bcomp", "Bmini"}) {
      if (control<QAbstractButton>(name)->isChecked()) names.emplace_back(name);
    }
    return names;
  }

  // Removed with the fixture, so a skin picture written by one test never reaches another.
  QTemporaryDir folder;
  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
  // Every name passed to onSkinChosen, in order. Tests clear it to look at one choice at a time.
  std::vector<QString> chosen;
  bool active = false;
};

// F11, F10 and F9 select the compact, extended and standard views. Each case checks the stored
// view number, the mark on one menu entry and one button, the size, and which side panels show.
// The fold panel shows only in the extended view, and the extension panel in every view but
// compact.
TEST_F(ViewsWindowTest, FunctionKeysSelectTheViews) {
  ASSERT_TRUE(kQt && active);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  struct Case {
    Qt::Key key;
    int vista;
    QSize size;
    std::vector<std::string> marks;
    bool foldPanel;
  };
  // The expected sizes are computed once, before any key is pressed. The last case repeats F10 to
  // check a view that is reached a second time.
  const Case cases[] = {
      {Qt::Key_F11, 3, compactSize(), {"Compactamenu", "bcomp"}, false},
      {Qt::Key_F10, 2, extendedSize(), {"Extendidamenu", "bextd"}, true},
      {Qt::Key_F9, 1, standardSize(), {"Estandardmenu", "bestd"}, false},
      {Qt::Key_F10, 2, extendedSize(), {"Extendidamenu", "bextd"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vista);
    QTest::keyClick(control<QWidget>("Pantae"), c.key);
    EXPECT_EQ(form.vistaactual(), c.vista);
    EXPECT_EQ(form.checkedView(), viewFromNumber(c.vista));
    EXPECT_EQ(form.size(), c.size);
    EXPECT_EQ(checkedViewControls(), c.marks);
    EXPECT_EQ(control<QWidget>("Paneldespliega")->isVisible(), c.foldPanel);
    EXPECT_EQ(control<QWidget>("Panelext")->isVisible(), c.vista != 3);
    // The display panel sits below the status label and the tool strip.
    EXPECT_EQ(control<QWidget>("displays")->mapTo(&form, QPoint(0, 0)).y(),
              height("Estado") + height("ToolBar1") + 8);
  }
  // Compact view again: the status label then shows the numeric keypad hint.
  QTest::keyClick(control<QWidget>("Pantae"), Qt::Key_F11);
  EXPECT_EQ(estado(), "Use el Bloque Numérico");
  EXPECT_EQ(form.size(), compactSize());
  // compactSize adds Imagetitulo2's height, so this holds only while the status label is exactly
  // as tall as that title image.
  EXPECT_EQ(compactSize().height(), height("Estado") + height("ToolBar1") + height("Imagef4") + 11);
}

// The same views are selected from the buttons, the pop-up entries and the main menu, in an order
// where every step changes the view: 2, 3, 1, 3, 2, 1.
TEST_F(ViewsWindowTest, MenuPopupAndButtonsSelectTheViews) {
  struct Case {
    const char* control;
    bool isAction;
    int vista;
  };
  const Case cases[] = {
      {"bextd", false, 2}, {"Compacta2", true, 3}, {"Estandardmenu", true, 1},
      {"bcomp", false, 3}, {"Extendida2", true, 2}, {"bestd", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Menu and pop-up entries are QActions and are triggered directly; buttons get a real left
    // click.
    if (c.isAction) {
      action(c.control)->trigger();
    } else {
      QTest::mouseClick(control<QAbstractButton>(c.control), Qt::LeftButton);
    }
    EXPECT_EQ(form.vistaactual(), c.vista);
  }
  // Iconizing keeps the view number; the iconized entry takes the mark.
  QTest::mouseClick(control<QAbstractButton>("minimizabutton"), Qt::LeftButton);
  // Iconizing minimizes the window but keeps the stored view number 1. Only checkedView reports
  // Iconized, and the Iconized menu entry and button carry the mark. Choosing a view again
  // restores the window.
  EXPECT_TRUE(form.isMinimized());
  EXPECT_EQ(form.vistaactual(), 1);
  EXPECT_EQ(form.checkedView(), View::Iconized);
  EXPECT_EQ(checkedViewControls(), std::vector<std::string>({"Minimizadamenu", "Bmini"}));
  form.setView(View::Extended);
  EXPECT_FALSE(form.isMinimized());
  EXPECT_EQ(form.vistaactual(), 2);
}

// Each skin entry reports its name once through the hook, becomes the current skin and gets the
// check mark. With Ninguno the keypad panel colour is fully transparent and Imagef0 is hidden.
// With a picture skin the panel is the opaque grey 219, 220, 227 and Imagef0 is shown.
TEST_F(ViewsWindowTest, ChosenSkinsAreReportedStoredAndApplied) {
  struct Case {
    const char* entry;
    const char* name;
    bool keypadSeeThrough;
  };
  const Case cases[] = {
      {"Fondo5", "Ninguno", true},
      {"Fondo1", "Grises", false},
      {"Fondo2", "Mármol", false},
      {"Fondo3", "Plata", false},
  };
  auto* panel1 = control<frame::SkinSurface>("Panel1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    chosen.clear();
    action(c.entry)->trigger();
    EXPECT_EQ(chosen, std::vector<QString>({QString::fromUtf8(c.name)}));
    EXPECT_EQ(form.skinName(), QString::fromUtf8(c.name));
    EXPECT_TRUE(action(c.entry)->isChecked());
    EXPECT_EQ(panel1->colour().alpha(), c.keypadSeeThrough ? 0 : 255);
    EXPECT_EQ(control<QWidget>("Imagef0")->isVisible(), !c.keypadSeeThrough);
    if (!c.keypadSeeThrough) {
      EXPECT_EQ(panel1->colour(), QColor(219, 220, 227));
    }
  }
  // Checked once, after all four entries have been tried, on the window as Plata left it.
  EXPECT_TRUE(form.testAttribute(Qt::WA_TranslucentBackground));
  // No picture in the folder: skipped without a word.
  EXPECT_FALSE(control<frame::SkinSurface>("Imagef0")->hasPicture());
  // None of the four entries raised a notice or a message.
  EXPECT_TRUE(services.notices.empty());
  EXPECT_TRUE(services.messages.empty());
}

// A picture written to skins/plata.bmp reaches all three surfaces. Switching to Grises, whose
// fondoa.bmp is absent, clears the picture but still makes Grises current and checks its entry
// Fondo1.
TEST_F(ViewsWindowTest, SkinPicturesComeFromTheProgramFolder) {
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("skins")));
  // An 8 by 8 image; QImage::save picks the BMP format from the file suffix.
  QImage picture(8, 8, QImage::Format_RGB888);
  picture.fill(QColor(200, 200, 205));
  ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("skins/plata.bmp"))));
  form.applySkin(QStringLiteral("Plata"));
  for (const char* surface : {"Imagef0", "Imagef4", "Imagecabecera"}) {
    EXPECT_TRUE(control<frame::SkinSurface>(surface)->hasPicture()) << surface;
  }
  form.applySkin(QStringLiteral("Grises"));  // its file is missing
  EXPECT_FALSE(control<frame::SkinSurface>("Imagef0")->hasPicture());
  EXPECT_EQ(form.skinName(), "Grises");
  EXPECT_TRUE(action("Fondo1")->isChecked());
}

// Fondo4 asks for a file through the chooseFile hook, starting in the program folder's skins
// subfolder with the filter "Mapa de bits|*.bmp". An empty answer counts as a cancel.
TEST_F(ViewsWindowTest, LoadingASkinGoesThroughTheFileDialog) {
  struct Asked {
    QString title, folder, filter;
  };
  std::vector<Asked> asked;
  QString answer;
  form.chooseFile = [&](const QString& title, const QString& start, const QString& filter) {
    asked.push_back({title, start, filter});
    return answer;
  };
  // Cancelled: nothing is reported and the name stays empty.
  action("Fondo4")->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].folder, QDir(folder.path()).filePath(QStringLiteral("skins")));
  EXPECT_EQ(asked[0].filter, "Mapa de bits|*.bmp");
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(form.skinName(), "");
  EXPECT_FALSE(action("Fondo4")->isChecked());

  answer = QStringLiteral("/home/ana/fondos/madera.bmp");  // cannot be loaded: ignored
  action("Fondo4")->trigger();
  // A non-empty answer is reported and stored as the skin name even though the file does not
  // exist, and no notice is raised.
  EXPECT_EQ(chosen, std::vector<QString>({answer}));
  EXPECT_EQ(form.skinName(), answer);
  EXPECT_TRUE(action("Fondo4")->isChecked());
  EXPECT_TRUE(services.notices.empty());

  // A later cancel keeps the file chosen before.
  answer.clear();
  action("Fondo4")->trigger();
  EXPECT_EQ(form.skinName(), "/home/ana/fondos/madera.bmp");
  // The cancel reported nothing, so chosen still holds only the earlier name.
  EXPECT_EQ(chosen.size(), 1u);
}

// The Image3 handle widens the extended window. A release while narrower than 620 restores the
// extended size. A drag adds its horizontal distance to the width, here 40 pixels from x 2 to x
// 42. A double click returns to the extended view's size.
TEST_F(ViewsWindowTest, WidthHandle) {
  form.setView(View::Extended);
  const QSize extended = form.size();
  auto* handle = control<QWidget>("Image3");
  EXPECT_EQ(handle->toolTip(), "Ampliar ancho");

  // Released narrower than 620: back to the extended size.
  form.resize(600, extended.height());
  // A release alone, with no press before it, is enough to snap back.
  QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(2, 20));
  EXPECT_EQ(form.size(), extended);

  // Dragged wider from 620 on.
  QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 20));
  QTest::mouseMove(handle, QPoint(42, 20));
  EXPECT_EQ(form.width(), extended.width() + 40);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(2, 20));

  // A double click selects the extended view.
  QTest::mouseDClick(handle, Qt::LeftButton);
  EXPECT_EQ(form.size(), extended);
}

// A view change lifts a window that hangs below the work area until its bottom meets the work
// area's bottom, keeping x. Only the extended view also moves the window left so its right edge
// meets the work area's right edge.
TEST_F(ViewsWindowTest, AViewChangeBringsTheWindowBackIntoTheWorkArea) {
  const QRect work = form.screen()->availableGeometry();
  form.setView(View::Standard);
  // Placed 40 pixels below the bottom, so the compact view must lift it to top + height - window
  // height.
  form.move(work.left() + 20, work.bottom() + 40);
  form.setView(View::Compact);
  EXPECT_EQ(form.y(), work.top() + work.height() - form.height());
  EXPECT_EQ(form.x(), work.left() + 20);

  // The extended view also fixes the left edge.
  form.move(work.right() - 10, work.top() + 10);
  form.setView(View::Extended);
  EXPECT_EQ(form.x(), work.left() + work.width() - form.width());
  EXPECT_EQ(form.y(), work.top() + 10);
}

// N40 and N70 set indexes 1 and 2, with opacities 220/255 and 120/255, and No1 restores full
// opacity. Setting index 0 and back through setTransparency checks that the entry's mark follows
// that call as well as the menu.
TEST_F(ViewsWindowTest, TransparencyEntriesSetTheOpacity) {
  struct Case {
    const char* entry;
    int index;
    double opacity;
  };
  const Case cases[] = {{"N40", 1, 220.0 / 255.0}, {"N70", 2, 120.0 / 255.0}, {"No1", 0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    action(c.entry)->trigger();
    EXPECT_EQ(form.transparency(), c.index);
    EXPECT_NEAR(form.windowOpacity(), c.opacity, 1e-9);
    EXPECT_TRUE(action(c.entry)->isChecked());
    form.setTransparency(0);
    form.setTransparency(c.index);
    EXPECT_TRUE(action(c.entry)->isChecked());
  }
}

// F8 flips stay-on-top in step with the Siemprevisible2 mark. In Qt, changing window flags hides a
// widget until it is shown again, so each press checks that the window is visible and activates it
// again.
TEST_F(ViewsWindowTest, F8TogglesStayOnTop) {
  ASSERT_TRUE(active);
  for (bool expected : {true, false, true}) {
    QTest::keyClick(control<QWidget>("Pantae"), Qt::Key_F8);
    EXPECT_EQ(form.stayOnTop(), expected);
    EXPECT_EQ(action("Siemprevisible2")->isChecked(), expected);
    EXPECT_TRUE(form.isVisible());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  EXPECT_TRUE(services.notices.empty());

  // When stayOnTopAllowed answers false, the entry leaves stay-on-top off, unchecks itself and
  // raises exactly one notice.
  form.setStayOnTop(false);
  form.stayOnTopAllowed = [] { return false; };
  action("Siemprevisible2")->trigger();
  EXPECT_FALSE(form.stayOnTop());
  EXPECT_FALSE(action("Siemprevisible2")->isChecked());
  EXPECT_EQ(services.notices, std::vector<std::string>({"Su sistema no permite esta función (unsuported)"}));
}

// From the standard view, each section button switches to the extended view at its size and
// selects the same index in TabBar1 and PageControl1. bunidades and SpeedButtonSI both open index
// 2.
TEST_F(ViewsWindowTest, SectionButtonsOpenTheirPageInTheExtendedView) {
  struct Case {
    const char* button;
    int tab;
  };
  const Case cases[] = {{"bcu", 1},    {"bunidades", 2}, {"bcrono", 5},        {"bfechas", 6},
                        {"bagenda", 7}, {"bnotas", 8},    {"SpeedButtonSI", 2}};
  auto* tabs = control<QTabBar>("TabBar1");
  auto* pages = control<QTabWidget>("PageControl1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Reset to standard every time, so each click has to change the view.
    form.setView(View::Standard);
    QTest::mouseClick(control<QAbstractButton>(c.button), Qt::LeftButton);
    EXPECT_EQ(form.vistaactual(), 2);
    EXPECT_EQ(form.size(), extendedSize());
    EXPECT_EQ(tabs->currentIndex(), c.tab);
    EXPECT_EQ(pages->currentIndex(), c.tab);
  }
}

// PageControl1 and the separate TabBar1 carry the same eleven captions in the same order. TabBar1
// is 21 pixels high and starts on the first page.
TEST_F(ViewsWindowTest, PagesAndTabBars) {
  auto* pages = control<QTabWidget>("PageControl1");
  auto* tabs = control<QTabBar>("TabBar1");
  const QStringList captions = {"Científica", "C. Univ.", "C. SI",  "C. Ang.", "C. Ofi.", "Crono-alarma",
                                "Fechas",     "Direcciones", "Notas", "Tareas",  "Caja"};
  ASSERT_EQ(pages->count(), captions.size());
  ASSERT_EQ(tabs->count(), captions.size());
  for (int i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(pages->tabText(i), captions[i]);
    EXPECT_EQ(tabs->tabText(i), captions[i]);
  }
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->height(), 21);

  struct Case {
    int page;
    const char* bar;
    const char* pageControl;
    QStringList captions;
  };
  const Case cases[] = {
      {6, "TabBar2", "Pagecontrol2", {"Calendario", "Planing"}},
      {7, "TabBar3", "Pagecontrol3", {"Correo", "Web"}},
  };
  // The extended view shows the page area. The dates page (6) and the addresses page (7) each hold
  // a second, 25-pixel tab bar paired with its own page control.
  form.setView(View::Extended);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    // A page's controls are built the first time it is shown.
    EXPECT_EQ(form.findChild<QTabBar*>(QString::fromLatin1(c.bar)), nullptr);
    tabs->setCurrentIndex(c.page);
    auto* bar = control<QTabBar>(c.bar);
    auto* sub = control<QTabWidget>(c.pageControl);
    EXPECT_EQ(bar->height(), 25);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(0), c.captions[0]);
    EXPECT_EQ(bar->tabText(1), c.captions[1]);
    EXPECT_EQ(bar->currentIndex(), 0);
    // Choosing the second sub-tab selects the second sub-page.
    bar->setCurrentIndex(1);
    EXPECT_EQ(sub->currentIndex(), 1);
  }
  // Selecting a tab shows the page of the same index, and back.
  tabs->setCurrentIndex(9);
  EXPECT_EQ(pages->currentIndex(), 9);
  // The link works both ways: page 3 chosen on PageControl1 moves TabBar1 to 3.
  pages->setCurrentIndex(3);
  EXPECT_EQ(tabs->currentIndex(), 3);
}

TEST_F(ViewsWindowTest, FoldKeys) {
  form.setView(View::Extended);
  // Despliega1 hides the keypad column and the first tab on both the bar and the pages, which
  // moves the pages off index 0. A second click brings both back.
  auto* fold = control<QAbstractButton>("Despliega1");
  auto* tabs = control<QTabBar>("TabBar1");
  auto* pages = control<QTabWidget>("PageControl1");
  EXPECT_EQ(fold->toolTip(), "Extender");

  QTest::mouseClick(fold, Qt::LeftButton);
  EXPECT_FALSE(control<QWidget>("Panel1")->isVisible());
  EXPECT_FALSE(tabs->isTabVisible(0));
  EXPECT_FALSE(pages->isTabVisible(0));
  EXPECT_NE(pages->currentIndex(), 0);
  QTest::mouseClick(fold, Qt::LeftButton);
  EXPECT_TRUE(control<QWidget>("Panel1")->isVisible());
  EXPECT_TRUE(tabs->isTabVisible(0));

  // The history key lends the history box to the page area and takes it back.
  auto* memobox = control<QWidget>("memobox");
  form.setView(View::Standard);
  // From the standard view, Despliega2 switches to the extended view and moves memobox into
  // Panelext.
  QTest::mouseClick(control<QAbstractButton>("Despliega2"), Qt::LeftButton);
  EXPECT_EQ(form.vistaactual(), 2);
  EXPECT_EQ(memobox->parentWidget(), control<QWidget>("Panelext"));
  EXPECT_TRUE(memobox->isVisible());
  QTest::mouseClick(control<QAbstractButton>("bnotas"), Qt::LeftButton);  // closes the history box
  // The section button unchecks the history key and returns memobox to Panel1.
  EXPECT_FALSE(control<QAbstractButton>("Despliega2")->isChecked());
  EXPECT_TRUE(control<QWidget>("Panel1")->isAncestorOf(memobox));
  // Back in the column, shown only while the history key is down: then it
  // sits below the mode keys in place of the standard keys and the rounding.
  EXPECT_FALSE(memobox->isVisible());
  EXPECT_TRUE(control<QWidget>("Panelestandar")->isVisible());
  // An open history list shows memobox in place of Panelestandar and GroupDecimales, below
  // Panelconver.
  form.setHistoryListOpen(true);
  EXPECT_TRUE(memobox->isVisible());
  EXPECT_FALSE(control<QWidget>("Panelestandar")->isVisible());
  EXPECT_FALSE(control<QWidget>("GroupDecimales")->isVisible());
  EXPECT_LT(control<QWidget>("Panelconver")->geometry().bottom(), memobox->geometry().top());
  // A section button closes the list.
  QTest::mouseClick(control<QAbstractButton>("bnotas"), Qt::LeftButton);
  EXPECT_FALSE(form.historyListOpen());
  EXPECT_FALSE(memobox->isVisible());

  auto* constants = control<QWidget>("Panelctes");
  // Despliega3 toggles the constants panel between 380 and 123 pixels high.
  QTest::mouseClick(control<QAbstractButton>("Despliega3"), Qt::LeftButton);
  EXPECT_EQ(constants->height(), 380);
  QTest::mouseClick(control<QAbstractButton>("Despliega3"), Qt::LeftButton);
  EXPECT_EQ(constants->height(), 123);
}

// Function keys, the view keys among them, act only while the keypad is
// shown; each is bound once, so closing a menu with Esc leaves them working.
TEST_F(ViewsWindowTest, FunctionKeysActWhileTheKeypadIsShown) {
  QWidget* labelinf = control<QWidget>("Labelinf");
  form.setView(View::Extended);
  // With the keypad folded, F11 leaves the extended view (2) alone. Once it is unfolded, F11 gives
  // the compact view (3).
  QTest::mouseClick(control<QAbstractButton>("Despliega1"), Qt::LeftButton);  // folds the keypad away
  QTest::keyClick(labelinf, Qt::Key_F11);
  EXPECT_EQ(form.vistaactual(), 2);
  QTest::mouseClick(control<QAbstractButton>("Despliega1"), Qt::LeftButton);
  QTest::keyClick(labelinf, Qt::Key_F11);
  EXPECT_EQ(form.vistaactual(), 3);

  // After the Vista1 menu is opened and closed with Escape, the next three presses must each still
  // switch the view once.
  auto* vista = control<QMenu>("Vista1");
  vista->popup(form.mapToGlobal(QPoint(40, 60)));
  QTest::keyClick(vista, Qt::Key_Escape);
  for (auto [key, view] : {std::pair{Qt::Key_F10, 2}, std::pair{Qt::Key_F9, 1}, std::pair{Qt::Key_F10, 2}}) {
    SCOPED_TRACE(view);
    QTest::keyClick(labelinf, key);
    EXPECT_EQ(form.vistaactual(), view);
  }
}

// Released narrower than 620 after a drag of the handle: the extended view.
TEST_F(ViewsWindowTest, DraggingTheWidthHandleNarrowGivesTheExtendedView) {
  form.setView(View::Extended);
  const QSize extended = form.size();
  auto* handle = control<QWidget>("Image3");
  QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 20));
  // Moves left by the extended width minus 500, so the window shrinks to exactly 500 pixels during
  // the drag.
  QTest::mouseMove(handle, QPoint(2 - (extended.width() - 500), 20));
  EXPECT_EQ(form.width(), 500);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(2 - (extended.width() - 500), 20));
  // 500 is below 620, so the release snaps back to the extended size.
  EXPECT_EQ(form.size(), extended);
}

// Hovering a control shows its hint in the Estado label after "Numira - ". A keypad key with no
// hint shows plain "Numira", which also proves the previous hint is cleared.
TEST_F(ViewsWindowTest, StatusLineShowsTheHintUnderTheMouse) {
  form.setView(View::Standard);
  QTest::mouseMove(control<QWidget>("bcu"));
  EXPECT_EQ(estado(), "Numira - Conversor universal");
  QTest::mouseMove(control<QWidget>("nume5"));
  EXPECT_EQ(estado(), "Numira");
  QTest::mouseMove(control<QWidget>("salir2"));
  EXPECT_EQ(estado(), "Numira - Salir");
  QTest::mouseMove(control<QWidget>("nume5"));
  EXPECT_EQ(estado(), "Numira");
}

// The display tooltips follow the mode. In the euro converter each display names its currency,
// with Pantap at 1996,632, that is 12 times 166,386. In calculator mode Pantae shows a plain
// "Display".
TEST_F(ViewsWindowTest, DisplayHintsFollowThePointer) {
  struct Case {
    bool calculatorMode;
    const char* display;
    const char* hint;
  };
  const Case cases[] = {
      {false, "Pantae", "Display €: 12"},
      {false, "Pantap", "Display Pts: 1996,632"},
      {true, "Pantae", "Display: 12"},
  };
  // With setDecimales(0, false) applied, keying 1, 2 and = puts 12 on the displays.
  calc.setDecimales(0, false);
  calc.numeClick(calc::EntryKey::D1);
  calc.numeClick(calc::EntryKey::D2);
  calc.operarClick('=');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    if (c.calculatorMode) {
      calc.calClick();
    } else {
      calc.eurosClick();
    }
    form.render();
    auto* display = control<QLineEdit>(c.display);
    QTest::mouseMove(display, QPoint(5, 5));
    QTest::mouseMove(display, QPoint(9, 7));
    EXPECT_EQ(display->toolTip(), c.hint);
  }
}

// Pressing on the Estado label and moving drags the frameless window by the same offset: 50 by 30,
// from 10,10 to 60,40. A press and release on a keypad key ends the drag, so a later move over
// Estado with no new press leaves the window in place.
TEST_F(ViewsWindowTest, DraggingASurfaceMovesTheWindow) {
  form.setView(View::Standard);
  form.move(200, 100);
  const QPoint start = form.pos();
  auto* estadoLabel = control<QWidget>("Estado");
  QTest::mousePress(estadoLabel, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(estadoLabel, QPoint(60, 40));
  EXPECT_EQ(form.pos(), start + QPoint(50, 30));
  // A keypad key ends the drag; the window stays.
  QTest::mousePress(control<QWidget>("nume7"), Qt::LeftButton);
  QTest::mouseRelease(control<QWidget>("nume7"), Qt::LeftButton);
  QTest::mouseMove(estadoLabel, QPoint(90, 40));
  EXPECT_EQ(form.pos(), start + QPoint(50, 30));
}

// Each font entry sets the calculator's display font and Pantap's point size (14, 18, 24) and
// takes the mark. The large entry is checked at start.
TEST_F(ViewsWindowTest, FontEntriesAndClosing) {
  struct Case {
    const char* entry;
    calc::DisplayFont font;
    int points;
  };
  const Case cases[] = {{"Fuentepequea1", calc::DisplayFont::Small, 14},
                        {"Fuentemediana1", calc::DisplayFont::Medium, 18},
                        {"Fuentegrande1", calc::DisplayFont::Large, 24}};
  EXPECT_TRUE(action("Fuentegrande1")->isChecked());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    action(c.entry)->trigger();
    EXPECT_EQ(calc.state().font, c.font);
    EXPECT_EQ(control<QWidget>("Pantap")->font().pointSize(), c.points);
    EXPECT_TRUE(action(c.entry)->isChecked());
  }
  // Pantap is 36 pixels high once the large font is applied.
  EXPECT_EQ(height("Pantap"), 36);
  QTest::keyClick(control<QWidget>("Pantae"), Qt::Key_F7);  // the window's key handling
  // After the large font, F7 moves the mark to the small entry.
  EXPECT_TRUE(action("Fuentepequea1")->isChecked());

  // salir2 closes the window: closing is emitted exactly once and the window is hidden.
  QSignalSpy closing(&form, &TForm1::closing);
  QTest::mouseClick(control<QAbstractButton>("salir2"), Qt::LeftButton);
  EXPECT_EQ(closing.count(), 1);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace numira::shell
