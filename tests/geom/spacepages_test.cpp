// Pages of geometria in the window: "3D-I" (vectors) and "3D-II" (the line
// and the plane through points).
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>

#include "base/languagefiles.h"
#include "geom/geomwindow.h"
#include "geom/pages/geommodule.h"
#include "support/modulekeys.h"

namespace {

using numira::modframe::Module;

// Fixture helpers over GeomWindowTest's find, reading texts and visibility by object name.
struct SpacePagesTest : numira::testing::GeomWindowTest {
  QString line(const char* name) { return find<QLineEdit>(name)->text(); }
  // Cells that were never filled have no QTableWidgetItem, so an empty QString lets the
  // expectations compare them as "" instead of dereferencing a null item.
  QString cell(const char* grid, int row, int column) {
    QTableWidgetItem* item = find<QTableWidget>(grid)->item(row, column);
    return item == nullptr ? QString() : item->text();
  }
  // isHidden reads the widget's own flag, unlike isVisible, so a page that is not on screen still
  // reports which panels it has hidden.
  bool shown(const char* name) { return !find(name)->isHidden(); }
};

TEST_F(SpacePagesTest, VectorsRecomputeAsTheUserTypes) {
  show("TabSheet11");
  // With u at zero and |v| = 1.7321 (√3), the dot product is 0 and no cosine can be formed, so the
  // cosine line ends in "- ".
  EXPECT_EQ(text("escalar"), "(u) · (v) = 0 + 0 + 0 = 0");
  EXPECT_EQ(text("Escalar2"), "|u| · |v| = 0 · 1.7321 = 0");
  EXPECT_EQ(text("Escalar3"), "cos (u^v) = - ");

  type("ux", "1");
  type("vz", "0");
  EXPECT_EQ(line("ucarte"), "1i+0j+0k");
  EXPECT_EQ(text("umod"), "1");
  // After ux = 1 and vz = 0, |u| = 1 and |v| = √2 = 1.4142, so the product of moduli is 1.41 and
  // cos (u^v) = 1/1.4142 ≈ 0.7071, about 45°; the expected text pins the digits exactly as the
  // page shows them.
  EXPECT_EQ(text("Escalar2"), "|u| · |v| = 1 · 1.4142 = 1.41");
  EXPECT_EQ(text("Escalar4"), "Ángulo u^v = 0.786 rad.  ó  45.009º");

  // Back to a zero vector: no angle of the earlier vectors stays.
  type("ux", "0");
  EXPECT_EQ(text("Escalar3"), "cos (u^v) = - ");
  EXPECT_EQ(text("Escalar4"), "Ángulo u^v = - ");

  // A typed text that is not a number reads 0; the field shows what was typed.
  type("uy", "2x");
  // The Cartesian text is built from the raw field texts while the modulus uses the parsed values,
  // so "2x" appears as typed but counts as 0.
  EXPECT_EQ(line("ucarte"), "0i+2xj+0k");
  EXPECT_EQ(text("umod"), "0");
}

TEST_F(SpacePagesTest, TheChoicesSwitchTheProductLayouts) {
  show("TabSheet11");
  auto* pages = find<QStackedWidget>("Page1");
  EXPECT_EQ(pages->currentIndex(), 0);
  // In the scalar layout the cover "tapa" sits over w and w's fields are disabled; the mixed
  // product below enables them.
  EXPECT_TRUE(shown("tapa"));
  EXPECT_FALSE(find("wcarte")->isEnabled());
  type("ux", "1");
  type("uy", "2");
  type("uz", "3");
  type("vx", "4");
  type("vy", "5");
  type("vz", "6");

  click("Radiovectorial");
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_FALSE(shown("panelmixto"));
  // Row 2 of the determinant holds v, so its column 1 is vy = 5; row 1 of detj, the minor for j,
  // holds vx = 4 and vz = 6.
  EXPECT_EQ(cell("det", 0, 2), "k");
  EXPECT_EQ(cell("det", 2, 1), "5");
  EXPECT_EQ(cell("detj", 1, 0), "4");
  EXPECT_EQ(cell("detj", 1, 1), "6");
  // u × v for (1,2,3) and (4,5,6) is (2·6−3·5, 3·4−1·6, 1·5−2·4) = (−3, 6, −3), and its modulus is
  // √54 = 7.3485; a negative component keeps the "+ " before it.
  EXPECT_EQ(line("resulvecto"), "-3i + 6j + -3k");
  EXPECT_EQ(text("modvectorial"), "7.3485");

  click("Radiomixto");
  EXPECT_TRUE(shown("panelmixto"));
  EXPECT_FALSE(shown("tapa"));
  EXPECT_TRUE(find("wcarte")->isEnabled());
  EXPECT_TRUE(find("wmod")->isEnabled());
  // The mixed product is w · (u × v): with w at its starting (1,1,1) it is −3 + 6 − 3 = 0, and wz
  // = 2 makes it −3 + 6 − 6 = −3.
  EXPECT_EQ(text("Labelmixto"), "(1i+1j+1k) · (-3i + 6j + -3k) =0");
  type("wz", "2");
  EXPECT_EQ(text("Labelmixto"), "(1i+1j+2k) · (-3i + 6j + -3k) =-3");

  // The scalar product covers w again; its results stay enabled.
  click("Radioescalar");
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_TRUE(shown("tapa"));
  EXPECT_TRUE(find("wcarte")->isEnabled());
  EXPECT_TRUE(find("wmod")->isEnabled());
  // u · v = 1·4 + 2·5 + 3·6 = 32, recomputed from the values typed before the layouts were
  // switched.
  EXPECT_EQ(text("escalar"), "(u) · (v) = 4 + 10 + 18 = 32");
}

TEST_F(SpacePagesTest, ThePlaneAndTheLineThroughThePoints) {
  show("TabSheet12");
  // The start points B = C: no plane.
  EXPECT_EQ(text("detepla3"), "sin solución");
  // Plane mode is the starting choice, so the caption names the plane, Panelc3 shows and PanelC is
  // hidden.
  EXPECT_EQ(text("Labelecua"), "Ecuación vectorial del plano:");
  EXPECT_FALSE(shown("PanelC"));
  EXPECT_TRUE(shown("Panelc3"));

  type("y1", "0");
  type("z1", "0");
  type("x2", "0");
  type("y2", "0");
  EXPECT_EQ(text("detepla3"), "0x -1y +0z +0=0");
  // Column 0 of DETP holds the symbolic differences, one row per coordinate, such as "y - 0" in
  // row 1.
  EXPECT_EQ(cell("DETP", 1, 0), "y - 0");
  EXPECT_EQ(cell("DETP", 2, 2), "1");
  EXPECT_EQ(line("Vectorab"), "1 , 0 , 0");
  EXPECT_EQ(text("distanciaac"), "1");

  click("Radiorecta");
  EXPECT_EQ(text("Labelecua"), "Ecuación vectorial de la recta:");
  EXPECT_TRUE(shown("PanelC"));
  EXPECT_FALSE(shown("Panelc2"));
  EXPECT_FALSE(shown("Panelc3"));
  EXPECT_FALSE(shown("Labelplano1"));
  // The line needs only two points, so the third point's fields are disabled in this mode.
  EXPECT_FALSE(find("x2")->isEnabled());
  type("x0", "2.5");
  // The direction is the other point minus (2.5, 0, 0); its x of −1.5 means that point's x is 1.
  EXPECT_EQ(text("vecto3D"), "(x , y , z) = (2.5 , 0 , 0) + k ( -1.5 , 0 , 0 )");
  EXPECT_EQ(text("Extra"), "(x -2.5) / -1.5= (y-0) / 0= (z-0) / 0");

  click("RadioPlano");
  EXPECT_TRUE(find("x2")->isEnabled());
  EXPECT_TRUE(shown("Panelc3"));
  // Back in plane mode, the second direction also starts from x0 = 2.5: its x of −2.5 is the typed
  // x2 = 0 minus 2.5.
  EXPECT_EQ(text("para3d1"), "x = 2.5 +  -1.5·k +  -2.5·t");
}

TEST_F(SpacePagesTest, TheDecimalsSelectorChangesTheShownTexts) {
  show("TabSheet12");
  type("x0", "1.23456");
  numira::geom::GeomModule::of(*window).setDecimals(numira::geom::Selector::Areas, 4);
  // Setting 4 decimals for the Areas selector rewrites the typed field as well: 1.23456 rounds to
  // 1.2346.
  EXPECT_EQ(text("x0"), "1.2346");
  EXPECT_EQ(text("para3d1").left(12), "x = 1.2346 +");
}

TEST_F(SpacePagesTest, BothPagesFitTheWindowWidth) {
  for (const char* page : {"TabSheet11", "TabSheet12"}) {
    SCOPED_TRACE(page);
    QWidget* sheet = show(page);
    auto* scroll = sheet->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The page content's minimum width must fit in 800 pixels, so that width needs no horizontal
    // scroll bar.
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), 800);
  }
}

TEST_F(SpacePagesTest, EveryCaptionAndHintHasItsKeyInEveryLanguageFile) {
  // requiredModuleKeys collects the keys the two shown pages need; requiring more than 20 keeps an
  // empty or near-empty list from passing trivially.
  const QStringList keys = numira::testing::requiredModuleKeys(Module::Geometria, {show("TabSheet11"), show("TabSheet12")});
  ASSERT_GT(keys.size(), 20);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    // Six further keys must be present in GEOMETRIA.TEXTS of every file, among them the angle,
    // no-solution and equation captions checked elsewhere in this file.
    for (const char* text :
         {"spa_angulo", "spa_angulonulo", "spa_desborde", "spa_vectorialplano", "spa_vectorialrecta", "spa_sinsolucion"})
      if (!file.contains(QStringLiteral("GEOMETRIA.TEXTS"), QString::fromLatin1(text))) missing << text;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST_F(SpacePagesTest, AnEnglishWindowWritesItsTextsInEnglish) {
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  // The temporary folder holds only the English module file and a settings file naming engl, so a
  // Spanish text below would mean that file was not applied.
  QTemporaryDir english;
  const QString folder = english.path() + u'/';
  QDir().mkpath(folder + "langs");
  QFile::copy(langs + "engl_mod.lng", folder + "langs/engl_mod.lng");
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  // Built directly rather than through the fixture, reusing the fixture's services and printer
  // with the new folder.
  numira::modframe::ModuleWindow englishWindow(Module::Geometria, numira::geom::pageFactory(), folder, services,
                                               printer);
  englishWindow.showPage(QStringLiteral("TabSheet12"));
  EXPECT_EQ(englishWindow.findChild<QLabel*>(QStringLiteral("detepla3"))->text(), "no solution");
  EXPECT_EQ(englishWindow.findChild<QLabel*>(QStringLiteral("Labelecua"))->text(), "Vector equation of the plane:");
  englishWindow.findChild<QRadioButton*>(QStringLiteral("Radiorecta"))->click();
  EXPECT_EQ(englishWindow.findChild<QLabel*>(QStringLiteral("Labelecua"))->text(), "Vector equation of the line:");
  englishWindow.showPage(QStringLiteral("TabSheet11"));
  // The zero-vector angle text is translated too and keeps its trailing "- ".
  EXPECT_EQ(englishWindow.findChild<QLabel*>(QStringLiteral("Escalar4"))->text(), "Angle u^v = - ");
}

}  // namespace
