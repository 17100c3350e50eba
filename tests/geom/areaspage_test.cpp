// The pages "Áreas", "Volúmenes" and "Figuras" and the regular-polygon
// group in a geometria window.
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/languagefiles.h"
#include "geom/geomwindow.h"
#include "geom/pages/geommodule.h"
#include "geom/pages/polygongroup.h"
#include "support/modulekeys.h"

namespace {

using numira::testing::GeomWindowTest;
using numira::widgets::DisplayFormat;
using numira::widgets::NumericEdit;

using AreasPage = GeomWindowTest;

// The square row on page TabSheet1: side "ca" = 3 forward gives area 3² = 9 in "s0" and perimeter
// 4·3 = 12 in "p0". Typing area 16 and pressing the reverse button "acc" gives side √16 = 4 and
// perimeter 16. Each unit begins with a space, so the shown text starts with the number and then a
// space.
TEST_F(AreasPage, ForwardAndReverseButtonsFillTheRow) {
  show("TabSheet1");
  type("ca", "3");
  click("cc");
  EXPECT_EQ(edit("s0")->value(), 9);
  EXPECT_EQ(edit("p0")->value(), 12);
  EXPECT_TRUE(text("s0").startsWith("9 ")) << text("s0").toStdString();
  EXPECT_EQ(edit("s0")->unit(), " m²");
  EXPECT_EQ(edit("p0")->unit(), " m ");

  type("s0", "16");
  click("acc");
  EXPECT_EQ(edit("ca")->value(), 4);
  EXPECT_EQ(edit("p0")->value(), 16);

  // The sector's arc at two decimals.
  type("ecr", "1");
  // Radius 1 and angle 90: the area π·1²·90/360 ≈ 0.785 shows as 0.79, and "p2" holds only the
  // arc, 2π·1·90/360 ≈ 1.571, which shows as 1.57.
  type("cn", "90");
  click("ccr");
  EXPECT_TRUE(text("s2").startsWith("0.79 ")) << text("s2").toStdString();
  EXPECT_TRUE(text("p2").startsWith("1.57 ")) << text("p2").toStdString();
  // A computation that succeeds sends no message through the scripted services.
  EXPECT_TRUE(services.messages.empty());
}

// Reversing area -16 would need √-16. One message beginning "Operación no válida" is reported and
// no field is rewritten: the side stays 3, the area keeps the typed -16 and the perimeter stays
// 12.
TEST_F(AreasPage, AReverseWithoutSolutionReportsAndKeepsTheFields) {
  show("TabSheet1");
  type("ca", "3");
  click("cc");
  type("s0", "-16");
  click("acc");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].rfind("Operación no válida", 0), 0u) << services.messages[0];
  EXPECT_EQ(edit("ca")->value(), 3);
  EXPECT_EQ(edit("s0")->value(), -16);
  EXPECT_EQ(edit("p0")->value(), 12);

  // On the solids page, reversing the cap volume "v7" = 5 with "ca2" = 0 divides by zero. A second
  // message follows, and "ca1" still reads 1 because nothing was written.
  show("TabSheet2");
  type("ca2", "0");
  type("v7", "5");
  click("SpeedButton22");
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(edit("ca1")->value(), 1);
}

TEST_F(AreasPage, UnitsChangeTheTextsNotTheValues) {
  show("TabSheet1");
  type("ca", "3");
  click("cc");
  // The unit selector changes only the suffixes of the side, area and perimeter texts. Index 0
  // drops the unit, so the text becomes the bare "9", while value() stays 9 throughout.
  auto* unis = find<QComboBox>("unis1");
  unis->setCurrentText("cm");
  EXPECT_TRUE(text("s0").endsWith(" cm²")) << text("s0").toStdString();
  EXPECT_TRUE(text("p0").endsWith(" cm ")) << text("p0").toStdString();
  EXPECT_TRUE(text("ca").endsWith(" cm ")) << text("ca").toStdString();
  unis->setCurrentIndex(0);  // "(no)"
  EXPECT_EQ(text("s0"), "9");
  EXPECT_EQ(edit("s0")->value(), 9);
  // The solids keep their own unit.
  show("TabSheet2");
  EXPECT_EQ(edit("v0")->unit(), " m³");
}

TEST_F(AreasPage, DecimalsReachTheAnalyticFieldsButNotTheSolids) {
  show("TabSheet1");
  // One change of "deci1" reaches the input "ra" and both results "s1" and "p1" of the rectangle
  // row.
  find<QComboBox>("deci1")->setCurrentText("8");
  EXPECT_EQ(edit("ra")->decimals(), 8);
  EXPECT_EQ(edit("s1")->decimals(), 8);
  EXPECT_EQ(edit("p1")->decimals(), 8);
  // Pages built afterwards take the selector too: a tag-5 field of an
  // analytic page, and the solids, which answer to their own selector.
  QWidget later(window.get());
  auto* field = new NumericEdit(&later);
  field->setTag(5);
  auto* solidField = new NumericEdit(&later);
  solidField->setTag(6);
  // adopt gives the fields under "later" the module's current selectors by tag: 8 decimals for tag
  // 5 and 2 for tag 6, matching "Cu1" and "v0" on the solids page.
  numira::geom::GeomModule::of(*window).adopt(&later);
  EXPECT_EQ(field->decimals(), 8);
  EXPECT_EQ(solidField->decimals(), 2);
  show("TabSheet2");
  EXPECT_EQ(edit("Cu1")->decimals(), 2);
  EXPECT_EQ(edit("v0")->decimals(), 2);
}

// Edge 2000 gives volume 8·10⁹, which the field shows in scientific format. Edge 2 gives 8 and
// brings the same field back to plain format, so each computation chooses the format again.
TEST_F(AreasPage, LargeResultsShowScientificAndBack) {
  show("TabSheet2");
  type("Cu1", "2000");
  click("Calcubo");
  EXPECT_EQ(edit("v0")->displayFormat(), DisplayFormat::Scientific);
  type("Cu1", "2");
  click("Calcubo");
  EXPECT_EQ(edit("v0")->displayFormat(), DisplayFormat::Plain);
  EXPECT_TRUE(text("v0").startsWith("8 ")) << text("v0").toStdString();
}

TEST_F(AreasPage, ATypedPointIsTheEuropeanComma) {
  // The notation is set before the page is shown. A typed point then appears as a comma ("2,5")
  // while the value stays 2.5, so 2.5 × 2 gives area 5.
  numira::base::Notation::setCurrent(numira::base::Notation::european());
  show("TabSheet1");
  type("ra", "2.5");
  EXPECT_EQ(text("ra"), "2,5");
  type("rb", "2");
  click("cr");
  EXPECT_EQ(edit("s1")->value(), 5);
}

TEST_F(AreasPage, PolygonGroupFollowsTheNumberOfSides) {
  QWidget host(window.get());
  auto* layout = new QVBoxLayout(&host);
  // The group is parented under the window, so the window's findChild lookups in edit() and text()
  // reach its controls.
  layout->addWidget(numira::geom::addPolygonGroup(&host, *window));
  // At start: six sides.
  EXPECT_EQ(edit("Poliangulos")->value(), 60);
  EXPECT_EQ(edit("Poliangulos")->unit(), "º");
  EXPECT_EQ(text("tipo"), "Hexágono");
  // Five sides: central angle 360/5 = 72, interior 180 − 72 = 108, diagonals 5·(5−3)/2 = 5, angle
  // sum (5−2)·180 = 540.
  type("Polilados", "5");
  EXPECT_EQ(edit("Poliangulos")->value(), 72);
  EXPECT_EQ(edit("Poliangulos2")->value(), 108);
  EXPECT_EQ(edit("Diagonales2")->value(), 5);
  EXPECT_EQ(edit("Suma_angulos")->value(), 540);
  EXPECT_EQ(text("tipo"), "Pentágono");
  // Sixteen sides has no name, so "tipo" is emptied and does not keep "Pentágono".
  type("Polilados", "16");
  EXPECT_EQ(text("tipo"), "");
}

TEST_F(AreasPage, FormulaSheetsShowTheirPictureOrSayItIsMissing) {
  // The window's program folder is the test's own: only the second sheet is there.
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::white);
  // Only formulario2.png is written, so the first and third choices find no file.
  ASSERT_TRUE(picture.save(dir.path() + "/formulario2.png"));
  show("TabSheet8");
  auto* browser = find<QLabel>("WebBrowser1");
  // Radio1 starts checked and its label shows the missing-file text. Radio2 loads a pixmap, and
  // Radio3 clears it back to the text. None of these choices sends a message.
  EXPECT_TRUE(find<QRadioButton>("Radio1")->isChecked());
  EXPECT_EQ(browser->text(), "No se encuntra el archivo");
  find<QRadioButton>("Radio2")->click();
  EXPECT_FALSE(browser->pixmap().isNull());
  find<QRadioButton>("Radio3")->click();
  EXPECT_TRUE(browser->pixmap().isNull());
  EXPECT_EQ(browser->text(), "No se encuntra el archivo");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(AreasPage, EveryCaptionAndTextHasItsKeyInEveryLanguageFile) {
  QWidget host(window.get());
  auto* layout = new QVBoxLayout(&host);
  layout->addWidget(numira::geom::addPolygonGroup(&host, *window));
  // Keys come from the captions of three pages and the polygon group, each written "section/name".
  // For "A/B/C", section(u'/', 0, 0) gives "A" and section(u'/', 1) gives "B/C".
  const QStringList keys = numira::testing::requiredModuleKeys(
      numira::modframe::Module::Geometria, {show("TabSheet1"), show("TabSheet2"), show("TabSheet8"), &host});
  // Requiring more than 40 keys keeps a nearly empty collection from passing the loop trivially.
  ASSERT_GT(keys.size(), 40);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    // These six keys are message texts the figures model asks for at run time, so no caption lists
    // them.
    for (const char* text : {"fig_raiznegativa", "fig_divcero", "fig_desborde", "fig_sinarchivo", "fig_poli3",
                             "fig_poli20"})
      if (!file.contains(QStringLiteral("GEOMETRIA.TEXTS"), QString::fromLatin1(text))) missing << text;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

}  // namespace
