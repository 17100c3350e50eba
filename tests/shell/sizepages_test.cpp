// The paper sizes of "C. Ofi." and the clothing and shoe sizes of "C. Ang."
// over the shipped tables.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "shell/language.h"
#include "shell/pages/conversorpage.h"
#include "shell/pages/ofimaticapage.h"
#include "shell/pages/paperpanel.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"

using numira::shell::ConversorPage;
using numira::shell::OfimaticaPage;

namespace {

const bool kQt = numira::testing::useQApplication();
const QString kSource = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");

class SizePagesTest : public ::testing::Test {
protected:
  // The data folder holds a copy of the shipped file, or `text` in its place.
  void useFile(const QString& name, const QByteArray& text = {}) {
    if (text.isNull()) {
      ASSERT_TRUE(QFile::copy(kSource + name, folder.filePath(name)));
      return;
    }
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  numira::organizer::DataModule1& data() {
    if (!data_) data_ = std::make_unique<numira::organizer::DataModule1>(folder.path());
    return *data_;
  }
  template <typename T>
  static T* control(QWidget* page, const char* name) {
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QStringList column(QTableView* grid, int col) {
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row) texts << grid->model()->index(row, col).data().toString();
    return texts;
  }
  static QStringList titles(QTableView* grid) {
    QStringList texts;
    for (int col = 0; col < grid->model()->columnCount(); ++col) {
      texts << grid->model()->headerData(col, Qt::Horizontal).toString();
    }
    return texts;
  }
  static void applyLanguage(QWidget* page, const char* code) {
    const QString file = numira::shell::interfaceLanguageFile(kSource, QString::fromLatin1(code));
    numira::shell::applyLanguageTo(page, numira::shell::readLanguageFile(file), QString::fromLatin1(code));
  }

  QTemporaryDir folder;
  std::unique_ptr<numira::organizer::DataModule1> data_;
  numira::testing::FakeServices services;
  numira::calc::Calculator calc{numira::base::Notation::european(), services};
};

TEST_F(SizePagesTest, OfimaticaListsThePaperSizesOnceShownAndItsTitlesFollowTheLanguage) {
  useFile(QStringLiteral("Papel.xml"));
  OfimaticaPage page(calc, services);
  page.setPaperTable(data().papel);
  QStringList failures;
  page.onPaperFailed = [&failures](const QString& error) { failures << error; };
  page.resize(900, 500);
  EXPECT_FALSE(data().papel.isOpen());
  page.show();
  ASSERT_TRUE(data().papel.isOpen());
  auto* grid = control<QTableView>(&page, "DBGrid5");
  EXPECT_EQ(titles(grid), (QStringList{"Norma", "Medida", "Ancho (cm)", "Alto (cm)", "Ancho (mm)", "Alto (mm)",
                                       "Superf.(m2)", "Ancho (pulgadas)", "Alto (pulgadas)"}));
  ASSERT_EQ(grid->model()->rowCount(), data().papel.recordCount());
  const int a4 = static_cast<int>(column(grid, 1).indexOf(QStringLiteral("A4")));
  ASSERT_GE(a4, 0);
  // Millimetres as the file holds them; centimetres and area calculated.
  EXPECT_EQ(column(grid, 0)[a4], QStringLiteral("DIN A"));
  EXPECT_EQ(column(grid, 2)[a4], QStringLiteral("21"));
  EXPECT_EQ(column(grid, 3)[a4], QStringLiteral("29,7"));
  EXPECT_EQ(column(grid, 4)[a4], QStringLiteral("210"));
  EXPECT_EQ(column(grid, 6)[a4], QStringLiteral("0,062"));
  EXPECT_TRUE(failures.isEmpty());

  auto* panel = page.paper();
  EXPECT_EQ(panel->statusText(0), QString::fromUtf8("Medidas ofimática"));
  // A language file titles the columns by field; the status bar repeats the
  // panel's title and the area column's title.
  applyLanguage(&page, "engl");
  EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Width in cm"));
  EXPECT_EQ(panel->statusText(0), QStringLiteral("Paper"));
  EXPECT_EQ(panel->statusText(1), QString::fromUtf8("* A0 = 1 Area in m²"));
}

TEST_F(SizePagesTest, AnUnreadablePaperFileIsReportedOnce) {
  useFile(QStringLiteral("Papel.xml"), "not a table");
  OfimaticaPage page(calc, services);
  page.setPaperTable(data().papel);
  int failures = 0;
  page.onPaperFailed = [&failures](const QString&) { ++failures; };
  page.show();
  EXPECT_FALSE(data().papel.isOpen());
  EXPECT_EQ(control<QTableView>(&page, "DBGrid5")->model()->rowCount(), 0);
  EXPECT_EQ(failures, 1);
}

TEST_F(SizePagesTest, ConversorFiltersTheSizesBySexAndKind) {
  useFile(QStringLiteral("tallas.xml"));
  ConversorPage page{calc, services};
  page.setSizesTable(data().TableTallas);
  QStringList infoCallers;
  page.showInfo = [&infoCallers](const QString& caller) { infoCallers << caller; };
  page.resize(700, 500);
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='HOMBRE'"));
  page.show();
  ASSERT_TRUE(data().TableTallas.isOpen());
  auto* grid = control<QTableView>(&page, "FactuGrid");
  EXPECT_EQ(titles(grid), (QStringList{"EUR", "USA", "UK", "Cm"}));
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='HOMBRE' AND TIPO='ZAPATOS'"));
  EXPECT_EQ(column(grid, 0).first(), QStringLiteral("39"));
  EXPECT_EQ(grid->model()->rowCount(), 9);

  auto* sexes = control<QComboBox>(&page, "ComboTallas");
  sexes->setCurrentIndex(1);
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='MUJER' AND TIPO='ZAPATOS'"));
  QTest::mouseClick(control<QRadioButton>(&page, "RadioTextil"), Qt::LeftButton);
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='MUJER' AND TIPO='TEXTIL'"));
  EXPECT_EQ(column(grid, 0), (QStringList{"34", "36", "38", "40", "42", "44", "46", "48"}));
  EXPECT_EQ(column(grid, 3).first(), QStringLiteral("80"));

  // Translated items keep the table's words; a language goes back to the
  // first item.
  applyLanguage(&page, "engl");
  EXPECT_EQ(sexes->itemText(1), QStringLiteral("Women"));
  EXPECT_EQ(sexes->currentIndex(), 0);
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='HOMBRE' AND TIPO='TEXTIL'"));

  QTest::mouseClick(control<QAbstractButton>(&page, "infor11"), Qt::LeftButton);
  EXPECT_EQ(infoCallers, QStringList{"infor11"});
}

TEST_F(SizePagesTest, AMissingSizesFileLeavesTheGridEmptySilently) {
  ConversorPage page{calc, services};
  page.setSizesTable(data().TableTallas);
  page.show();
  EXPECT_FALSE(data().TableTallas.isOpen());
  EXPECT_EQ(control<QTableView>(&page, "FactuGrid")->model()->rowCount(), 0);
  control<QComboBox>(&page, "ComboTallas")->setCurrentIndex(2);  // nothing to filter
  EXPECT_EQ(data().TableTallas.filter(), QStringLiteral("SEXO='HOMBRE'"));
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
