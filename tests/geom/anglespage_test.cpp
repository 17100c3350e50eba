// The pages "Ángulos" and "Trigonometría" in a window: keys, buttons and
// arrows reach the handlers, outcomes and boxes show, every caption has its
// language keys.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "base/languagefiles.h"
#include "geomwindow.h"
#include "support/modulekeys.h"
#include "widgets/pie.h"
#include "widgets/updown.h"

namespace {

using numira::testing::GeomWindowTest;

// Each test starts on page "TabSheet3"; enter presses Return in a named edit, status reads the
// "Estado" label and step moves a named pair of arrows one position up or down.
struct AnglesPageTest : GeomWindowTest {
  void SetUp() override {
    GeomWindowTest::SetUp();
    show("TabSheet3");
  }
  void enter(const char* name) { QTest::keyClick(edit(name), Qt::Key_Return); }
  QString status() { return text("Estado"); }
  void step(const char* arrows, int direction = 1) { find<numira::widgets::UpDown>(arrows)->stepBy(direction); }
};

TEST_F(AnglesPageTest, EnterConvertsFromTheFieldsUnitAndOtherKeysAskForIt) {
  type("gradossex", "90");
  // Typing alone only asks for Enter; Enter then converts from the unit of the field it was
  // pressed in.
  EXPECT_TRUE(status().contains("Pulse [Enter] para convertir")) << status().toStdString();
  enter("gradossex");
  EXPECT_TRUE(status().contains("Geometría - Calculado")) << status().toStdString();
  EXPECT_EQ(text("gradoscen"), "100");
  EXPECT_EQ(text("radianes"), "1.57");
  EXPECT_EQ(text("revoluciones"), "0.25");
  EXPECT_EQ(text("gradosrad"), "1/2");
  EXPECT_EQ(text("pirads"), "0.5");
  EXPECT_EQ(text("obtuso"), QString::fromUtf8("90º. Ángulo recto (90º)"));
  EXPECT_EQ(text("comple"), QString::fromUtf8("0 º"));
  EXPECT_EQ(text("Labelseno2"), "1");
  EXPECT_EQ(find<numira::widgets::TPie>("Pie3")->Angles()->EndAngle(), 90);

  // 200 grads convert to 180°, which names no fraction of π and gets the straight-angle text.
  type("gradoscen", "200");
  enter("gradoscen");
  EXPECT_EQ(text("gradossex"), "180");
  EXPECT_EQ(text("obtuso"), QString::fromUtf8("180º. Ángulo llano (180º)"));
  EXPECT_EQ(text("gradosrad"), "");

  type("grad", "10");
  type("minu", "30");
  type("segu", "36");
  // Enter in the seconds field combines degrees, minutes and seconds: 10 + 30/60 + 36/3600 =
  // 10.51.
  enter("segu");
  EXPECT_EQ(text("gradossex"), "10.51");
  EXPECT_EQ(text("gradossex2"), "10 grados  30 minutos  36 segundos");
}

TEST_F(AnglesPageTest, TypingAFieldDescribesTheDegreesWithoutConverting) {
  type("gradossex", "1");
  EXPECT_EQ(text("comple"), QString::fromUtf8("89 º"));
  EXPECT_EQ(text("gradoscen"), "0");  // no conversion before Enter
  type("radianes", "4.712389");
  // 4.712389 is about 3π/2, named "3/2" with factor 1.5.
  EXPECT_EQ(text("gradosrad"), "3/2");
  EXPECT_EQ(text("pirads"), "1.5");
}

TEST_F(AnglesPageTest, ArrowsPutTheirPositionAndConvert) {
  step("flechasgrados");
  // One step puts position 1 as 0.1 degree, converted to 0.111 grads, shown "0.11".
  EXPECT_EQ(text("gradossex"), "0.1");
  EXPECT_EQ(text("gradoscen"), "0.11");
  step("flechasgrados2");  // moves the first arrows to 10, no conversion
  EXPECT_EQ(find<numira::widgets::UpDown>("flechasgrados")->position(), 10);
  EXPECT_EQ(text("gradossex"), "0.1");
  step("flechasgrados");
  // From position 10 one more step reaches 11, which reads as 1.1 degrees.
  EXPECT_EQ(text("gradossex"), "1.1");
  step("flechaspirad", -1);
  // One step down on the π-radian arrows gives -0.1π, that is -18°.
  EXPECT_EQ(text("gradossex"), "-18");
  step("flechasgms2");  // minutes := 1, then "Calcular" from -18° 1′
  // -18 + 1/60 = -17.983333.
  EXPECT_EQ(text("gradossex"), "-17.983333");
}

TEST_F(AnglesPageTest, RadiusGivesTheArc) {
  type("gradossex", "180");
  type("radio", "2");
  // The radius alone updates the arc without Enter: 180° is π, times 2 gives 6.28.
  EXPECT_EQ(text("arco"), "6.28");
}

TEST_F(AnglesPageTest, DmsOperationsFollowTheOperandsAndTheChoice) {
  const char* first[] = {"gr1", "mi1", "se1"};
  const char* second[] = {"gr2", "mi2", "se2"};
  const char* a[] = {"10", "10", "10"};
  const char* b[] = {"5", "20", "30"};
  for (int i = 0; i < 3; ++i) {
    type(first[i], a[i]);
    type(second[i], b[i]);
  }
  // The sum updates while typing: 10°10′10″ + 5°20′30″ = 15°30′40″.
  EXPECT_EQ(text("gr3"), "15");
  EXPECT_EQ(text("mi3"), "30");
  EXPECT_EQ(text("se3"), "40");
  click("Radioresta");
  EXPECT_EQ(text("Signo"), "-");
  // Subtracting: 10 - 30 seconds borrows to give 40, 10 - 20 - 1 minutes borrows to give 49, and
  // 10 - 5 - 1 leaves 4 degrees.
  EXPECT_EQ(text("gr3"), "4");
  EXPECT_EQ(text("mi3"), "49");
  EXPECT_EQ(text("se3"), "40");
  EXPECT_EQ(text("acas"), "-1");
  EXPECT_EQ(text("acam"), "-1");
}

struct TrigPageTest : GeomWindowTest {
  void SetUp() override {
    GeomWindowTest::SetUp();
    show("TabSheet4");
  }
};

TEST_F(TrigPageTest, LegsSolveTheTriangle) {
  type("cata", "3");
  type("catb", "4");
  // Legs 3 and 4 give hypotenuse 5, sine 4/5 = 0.8, tangent 4/3 and angle asin 0.8 = 53.13°, so
  // the other angle is 36.87°; the slopes are 100·4/3 and 100·3/4.
  EXPECT_EQ(text("hip"), "5");
  EXPECT_EQ(text("senc"), "0.8");
  EXPECT_EQ(text("tanc"), "1.33333");
  EXPECT_EQ(text("arcsenc"), "53.13");
  EXPECT_EQ(text("angb1"), "36.87");
  EXPECT_EQ(text("Pendiente"), "Pendiente:133.3 %");
  EXPECT_EQ(text("Pendiente2"), "Pendiente:75 %");
  EXPECT_EQ(find<numira::widgets::TPie>("Pie1")->Angles()->EndAngle(), 53);
  // The first pie ends at 53 and the second starts there.
  EXPECT_EQ(find<numira::widgets::TPie>("Pie2")->Angles()->StartAngle(), 53);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(TrigPageTest, BoxesAndFaultsKeepTheFields) {
  type("cata", "0");
  type("catb", "0");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "El cateto no puede ser mayor que la hipotenusa");
  EXPECT_EQ(text("senc"), "1");  // from the legs 0 and 1 before

  type("senc", "1.5");
  click("cal_arcsen");
  EXPECT_EQ(services.messages.back(), "El valor debe estar entre -1 y +1");

  type("cata", "1");
  type("catb", "6");
  edit("hip")->setValue(5);
  click("calcata");
  EXPECT_EQ(services.messages.back(), "La hipotenusa h siempre debe ser mayor que los catetos (a ó b)");
  click("calcatb");  // h = 5 >= a = 1
  // Only b is solved against h: sqrt(5² - 1²) = sqrt 24 ≈ 4.899.
  EXPECT_EQ(text("catb"), "4.899");

  type("arctanc", "45");
  type("arcotanc", "0");
  const std::size_t before = services.messages.size();
  click("SpeedButton13");
  EXPECT_EQ(services.messages.size(), before + 1);
  EXPECT_EQ(text("tanc"), "1");  // the tangent went before the fault
}

TEST_F(TrigPageTest, GeneralTriangleByTheLawsOfCosines) {
  click("Tcosb");
  EXPECT_EQ(text("Tc"), "1");
  EXPECT_EQ(text("AA"), "60");
  EXPECT_EQ(text("Tcos"), " = 2-1=1");
  type("Ta", "3");
  type("Tb", "1");
  type("AC", "30");
  click("Tcosb");
  // With a = 3, b = 1 and C = 30°, c² = 9 + 1 - 6·cos 30° ≈ 4.804; then cos A = (1 + 4.804 - 9) /
  // (2·1·2.192) ≈ -0.729, so A ≈ 136.81°.
  EXPECT_EQ(text("AA"), "136.8132");
}

TEST_F(GeomWindowTest, EveryCaptionOfTheAnglePagesHasItsLanguageKeys) {
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QWidget* angles = show("TabSheet3");
  QWidget* trig = show("TabSheet4");
  // Keys come from the captions of both pages; the polygon group's own keys are taken out below.
  QStringList keys = numira::testing::requiredModuleKeys(numira::modframe::Module::Geometria, {angles, trig});
  // The polygon group is placed here but named and translated by its own page.
  auto* polygons = find<QGroupBox>("GroupPoligonos");
  for (const QString& k : numira::testing::requiredModuleKeys(numira::modframe::Module::Geometria, {polygons}))
    keys.removeAll(k);
  // Requiring more than 40 keys stops the check from passing on a near-empty list.
  ASSERT_GT(keys.size(), 40);
  const char* texts[] = {"ang_agudo", "ang_recto", "ang_llano", "ang_obtuso", "ang_gms", "ang_pendiente",
                         "ang_rango", "ang_cateto", "ang_hipotenusa", "ang_nonumero", "ang_divcero", "ang_invalida",
                         "ang_desborde", "ang_ladocero", "ang_calculado", "ang_pulse"};
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    for (const char* key : texts)
      if (!file.contains(QStringLiteral("GEOMETRIA.TEXTS"), QString::fromLatin1(key))) missing << key;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST(AnglePagesLanguage, AnEnglishWindowDescribesAndWarnsInEnglish) {
  ASSERT_TRUE(numira::testing::kGeomQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  QFile::copy(langs + "engl_mod.lng", folder + "langs/engl_mod.lng");
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // The folder holds only the English file and an ini choosing "engl", so the window loads its
  // captions and texts from that file.
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  // The American notation makes the degrees and messages independent of the notation left by other
  // tests; the European one is set back at the end.
  numira::base::Notation::setCurrent(numira::base::Notation::american());
  numira::modframe::ModuleWindow window(numira::modframe::Module::Geometria, numira::geom::pageFactory(), folder,
                                        services, printer);
  window.showPage(QStringLiteral("TabSheet3"));
  auto* degrees = window.findChild<numira::widgets::NumericEdit*>(QStringLiteral("gradossex"));
  degrees->setValue(90);
  QTest::keyClick(degrees, Qt::Key_Return);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("obtuso"))->text(), QString::fromUtf8("90º. Right angle (90º)"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lcuadrante"))->text(), "Quadrant:");
  window.showPage(QStringLiteral("TabSheet4"));
  window.findChild<numira::widgets::NumericEdit*>(QStringLiteral("senc"))->setValue(2);
  window.findChild<QAbstractButton*>(QStringLiteral("cal_arcsen"))->click();
  ASSERT_FALSE(services.messages.empty());
  // A sine of 2 lies outside -1 to +1, so the range message arrives, in English.
  EXPECT_EQ(services.messages.back(), "The value must lie between -1 and +1");
  numira::base::Notation::setCurrent(numira::base::Notation::european());
}

}  // namespace
