// Pages of geometria in the window: "2D-I", "2D-II" and "Cónicas".
#include "geom/geomwindow.h"

#include "base/languagefiles.h"
#include "geom/pages/geommodule.h"
#include "support/modulekeys.h"

namespace {

using numira::testing::GeomWindowTest;

struct PlanePagesTest : GeomWindowTest {
  // isHidden reports the widget's own hidden flag, so the check works even though the window is
  // offscreen.
  bool hidden(const char* name) { return find(name)->isHidden(); }
};

// A(0, 0), B(1, 1): distance √2 shows as 1.4142 and the midpoint as (0.5, 0.5). Each typed change
// recomputes with no button. B(0, 1) makes the line vertical, so the slope field shows 1.0000E+17
// and the explicit form becomes "x = 0". Then B(4, 1) gives slope 1/4, and A(0, 3) gives (1 − 3)/4
// = −0.5, printed after "+ " as is.
TEST_F(PlanePagesTest, TwoPointsRecomputeOnEveryChangeAndAVerticalLineKeepsNothingStale) {
  show("TabSheet9");
  // The start values A(0, 0), B(1, 1), computed when the page is built.
  EXPECT_EQ(text("distancia"), "1.4142");
  EXPECT_EQ(text("medio"), "0.5  ,  0.5");
  EXPECT_EQ(text("Interpola"), "y = 0 + 1(x - 0)");
  EXPECT_EQ(text("Explicita"), "-> y = 1x  +0");
  EXPECT_EQ(text("General"), "1x - y +0 = 0");

  type("db1", "0");  // B(0, 1): the line x = 0
  EXPECT_EQ(text("pendi2"), "Pendiente vertical");
  EXPECT_EQ(text("pendiente1"), "1.0000E+17");
  EXPECT_EQ(text("ordenada1"), "-");
  EXPECT_EQ(text("Explicita"), "-> x = 0");
  EXPECT_EQ(text("Explicita1"), "-> x = 0");
  EXPECT_EQ(text("General"), "x - 0 = 0");

  type("db1", "4");  // B(4, 1)
  EXPECT_EQ(text("pendiente1"), "0.25");
  EXPECT_EQ(text("pendi2"), "Pendiente creciente");
  EXPECT_EQ(text("Explicita"), "-> y = 0.25x  +0");
  type("da2", "3");  // A(0, 3): the equations write A as shown
  EXPECT_EQ(text("Interpola"), "y = 3 + -0.5(x - 0)");
  EXPECT_EQ(text("afin"), "Función afín");
}

TEST_F(PlanePagesTest, TheInformationButtonShowsItsBox) {
  show("TabSheet9");
  // "Infor2" computes nothing and only sends one fixed message through the services.
  click("Infor2");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages.back(),
            "En el módulo \"Polinomios\" dispone de la ecuación de la recta y su representación.");
}

// Results appear only when a button is pressed. The distance shows as 3/1.41 = 2.12 (3/1.4142 ≈
// 2.1213). After "pb" reads 0 from "abc", pressing the button again gives 4/1 = 4.
TEST_F(PlanePagesTest, TheButtonsOfTwoDTwoReadTheFieldsAsShown) {
  show("TabSheet10");
  // Nothing until a button is pressed.
  EXPECT_EQ(text("Distanciapr"), "");
  click("calculapr");
  EXPECT_EQ(text("Distanciapr1"), "d = 3 / 1.41");
  EXPECT_EQ(text("Distanciapr"), "2.12");

  type("pb", "abc");  // not a number: reads 0
  type("pc", "-5");
  type("ppp2", "0");
  EXPECT_EQ(text("Distanciapr"), "2.12") << "fields alone do not recompute";
  click("calculapr");
  EXPECT_EQ(text("Distanciapr1"), "d = 4 / 1");
  EXPECT_EQ(text("Distanciapr"), "4");

  // With the starting lines parallel, the cosine is 1, the angle 0° and there is no intersection.
  // After the edits the lines meet at (1, 1) at 90°.
  click("calcuinter");
  EXPECT_EQ(text("cosenofi"), "1");
  EXPECT_EQ(text("fi"), "0°");
  EXPECT_EQ(text("interseccion"), "sin solución");
  type("ic1", "-2");
  type("ib2", "-1");
  type("ic2", "0");
  click("calcuinter");
  EXPECT_EQ(text("v"), "= (1,1)");
  EXPECT_EQ(text("fi"), "90°");
  EXPECT_EQ(text("interseccion"), "1  ,  1");
  EXPECT_EQ(text("pp1"), "x = P1 = 1");
}

// Circle x² + y² − 2 = 0 has radius √2 ≈ 1.4142. The ellipse a = 3, b = 5 has c = √(25 − 9) = 4
// and eccentricity 4/5 = 0.8. Both axes 0 clear both eccentricity texts.
TEST_F(PlanePagesTest, ConicsRecomputeAndShowTheCircleHints) {
  show("TabSheet7");
  EXPECT_EQ(text("radioc"), "1.4142");
  EXPECT_EQ(text("ecuac"), "x²+y²+0x+0y-2=0");
  EXPECT_FALSE(hidden("kk"));
  EXPECT_TRUE(hidden("la"));
  EXPECT_TRUE(hidden("lb"));
  type("cca", "1");
  EXPECT_TRUE(hidden("kk"));
  EXPECT_FALSE(hidden("la"));
  EXPECT_EQ(text("la"), "=-2");

  type("elia", "3");
  type("elib", "5");
  EXPECT_EQ(text("c1"), "4");
  EXPECT_EQ(text("ex1"), "0.8");
  type("elia", "0");
  type("elib", "0");
  EXPECT_EQ(text("ex1"), "");
  EXPECT_EQ(text("ex2"), "");

  // With the vertex at the origin, the equation (y)² = 1·x gives 2p = 1, so p = 0.5 and the focus
  // is at (p/2, 0) = (0.25, 0).
  EXPECT_EQ(text("paraecu"), "(y+0)² = 1(x+0)");
  type("paravx", "1");  // V(1, 0) under P(1, 1)
  EXPECT_EQ(text("parap"), "sin solución");
  EXPECT_EQ(text("paraF"), "sin solución");
  type("paravx", "0");
  EXPECT_EQ(text("parap"), "0.5");
  EXPECT_EQ(text("paraF"), "0.25 , 0");
}

TEST_F(PlanePagesTest, TheInputsFollowTheDecimalsSelector) {
  show("TabSheet9");
  // The parametric text uses the input as typed: direction 1 − 0.125 = 0.875.
  type("da1", "0.125");
  EXPECT_EQ(text("para1"), "x = 0.125 + 0.875·t") << "as typed";
  // The Areas selector sets the inputs to 6 decimals, while result fields such as "distancia" stay
  // at 4.
  numira::geom::GeomModule::of(*window).setDecimals(numira::geom::Selector::Areas, 6);
  EXPECT_EQ(edit("da1")->decimals(), 6);
  EXPECT_EQ(edit("distancia")->decimals(), 4) << "results keep their four decimals";
}

TEST_F(PlanePagesTest, EveryCaptionAndHintHasItsKeyInEveryLanguageFile) {
  // The same key check as on the figures pages, here with four fixed "pla_" message keys.
  const QList<QWidget*> pages{show("TabSheet9"), show("TabSheet10"), show("TabSheet7")};
  const QStringList keys = numira::testing::requiredModuleKeys(numira::modframe::Module::Geometria, pages);
  ASSERT_GT(keys.size(), 30);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    for (const char* text : {"pla_sinsolucion", "pla_vertical", "pla_nofuncion", "pla_infor"})
      if (!file.contains(QStringLiteral("GEOMETRIA.TEXTS"), QString::fromLatin1(text))) missing << text;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

}  // namespace
