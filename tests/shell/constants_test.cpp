// The constants list of the scientific page over the shipped constants file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "organizer/organizertables.h"
#include "shell/pages/cientificapage.h"
#include "shell/qtenvironment.h"

using numira::shell::CientificaPage;

namespace {

// Evaluated during static initialization, so it runs before any test in this file builds a widget.
const bool kQt = numira::testing::useQApplication();

class ConstantsListTest : public ::testing::Test {
protected:
  // The data folder holds a copy of `source` as its constants file.
  void useConstantsFile(const QString& source) {
    // QFile::copy does not overwrite an existing file, so each test writes the constants file at
    // most once.
    ASSERT_TRUE(QFile::copy(source, folder.filePath(QStringLiteral("Constante.xml"))));
  }
  // Builds the data module over the test folder and wires the page to it. Every test writes the
  // constants file before calling this. The table stays closed until the list is shown.
  void start() {
    data = std::make_unique<numira::organizer::DataModule1>(folder.path());
    page.setConstantsTable(data->Tablectes);
    // Each insert is recorded as value, a bar, then representation, so a test can compare both
    // fields with one string.
    page.onInsertConstant = [this](const std::string& valor, const std::string& rep) {
      inserted.push_back(valor + "|" + rep);
    };
    page.onCloseConstants = [this] { ++closed; };
    page.showInfo = [this](const QString& caller) { infoCallers << caller; };
    page.resize(420, 500);
  }
  template <typename T>
  T* control(const char* name) {
    // A missing child fails the test but still returns null to the caller.
    T* found = page.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }

  // Declared first, so it is destroyed last and outlives the data module and the page that use its
  // files.
  QTemporaryDir folder;
  std::unique_ptr<numira::organizer::DataModule1> data;
  CientificaPage page{nullptr, nullptr, nullptr};
  std::vector<std::string> inserted;
  int closed = 0;
  QStringList infoCallers;
};

TEST_F(ConstantsListTest, PageOneListsTheShippedConstantsAndInsertsTheCurrentRow) {
  useConstantsFile(QStringLiteral(NUMIRA_SOURCE_DIR "/data/Constante.xml"));
  start();
  page.show();
  EXPECT_EQ(page.extraPage(), 0);
  EXPECT_FALSE(data->Tablectes.isOpen());  // opened when the list is first shown

  page.showExtraPage(1);
  EXPECT_EQ(control<QStackedWidget>("Pageextra")->currentWidget()->objectName(), QStringLiteral("Tab1"));
  ASSERT_TRUE(data->Tablectes.isOpen());
  auto* grid = control<QTableView>("JvDBGrid1");
  // More than two rows shows the shipped file was read rather than an empty one.
  ASSERT_GT(data->Tablectes.recordCount(), 2);
  EXPECT_EQ(grid->model()->rowCount(), data->Tablectes.recordCount());
  const QStringList titles{"Identificador", "Repres.", "Valor", "Unidades", "Nombre internac."};
  ASSERT_EQ(grid->model()->columnCount(), titles.size());
  for (int column = 0; column < titles.size(); ++column) {
    EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
  }
  auto text = [grid](int row, int column) { return grid->model()->index(row, column).data().toString().toStdString(); };
  int planck = -1;  // the row of Planck's constant, wherever the table's order puts it
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    if (text(row, 1) == "h") planck = row;
  }
  ASSERT_GE(planck, 0);

  click("insertacte");  // the first row is current once the list opens
  // Selecting another column of Planck's row (column 3) still inserts that row's value and
  // representation.
  grid->setCurrentIndex(grid->model()->index(planck, 3));
  click("insertacte");
  // The first entry is read back from the grid, so the test does not depend on which constant the
  // table puts first.
  const std::vector<std::string> expected{text(0, 2) + "|" + text(0, 1), "6,62607015E-34|h"};
  EXPECT_EQ(inserted, expected);  // the value text as the file holds it, not reformatted

  // The information key reports its own object name through showInfo.
  click("inforcte");
  EXPECT_EQ(infoCallers, QStringList{"inforcte"});
}

TEST_F(ConstantsListTest, CloseKeyGoesBackToPageZeroAndTheTitleFollowsThePanelsHint) {
  useConstantsFile(QStringLiteral(NUMIRA_SOURCE_DIR "/data/Constante.xml"));
  start();
  page.showExtraPage(1);  // before the page exists: kept until it is built
  EXPECT_EQ(page.extraPage(), 1);
  page.show();
  // Showing the page builds it and applies the kept page 1, which opens the table just as a first
  // showing of the list does.
  EXPECT_TRUE(data->Tablectes.isOpen());
  EXPECT_EQ(control<QStackedWidget>("Pageextra")->currentIndex(), 1);

  // A language pass translates the panel's hint; the title takes it when
  // the list is left.
  control<QWidget>("Tab1")->setToolTip(QStringLiteral("List of constants"));
  // Changing the panel's hint alone leaves the title as it was.
  EXPECT_EQ(control<QLabel>("LabelCte")->text(), QStringLiteral("Lista de Constantes"));
  // Closing returns to page 0, calls onCloseConstants once and copies the panel's hint into the
  // title.
  click("cierracte");
  EXPECT_EQ(page.extraPage(), 0);
  EXPECT_EQ(control<QStackedWidget>("Pageextra")->currentIndex(), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(control<QLabel>("LabelCte")->text(), QStringLiteral("List of constants"));

  // A later page can be chosen directly after closing.
  page.showExtraPage(2);
  EXPECT_EQ(control<QStackedWidget>("Pageextra")->currentWidget()->objectName(), QStringLiteral("Tab2"));
  EXPECT_TRUE(data->Tablectes.isOpen());  // stays open
}

TEST_F(ConstantsListTest, InsertWithoutARowDoesNothing) {
  QFile empty(folder.filePath(QStringLiteral("Constante.xml")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  // The table has all five fields but no rows, so the list opens empty and there is no current row
  // to insert.
  empty.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<table version="1"><fields><field name="IDENTIFICA" type="text" size="50"/><field name="REP" type="text" size="50"/>
<field name="VALOR" type="text" size="50"/><field name="UNIDADES" type="text" size="50"/>
<field name="NOMBRE_INT" type="text" size="50"/></fields><rows/></table>)");
  empty.close();
  start();
  page.show();
  page.showExtraPage(1);
  ASSERT_TRUE(data->Tablectes.isOpen());
  click("insertacte");
  EXPECT_TRUE(inserted.empty());
}

}  // namespace
