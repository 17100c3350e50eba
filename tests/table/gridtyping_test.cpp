#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "base/notation.h"
#include "shell/qtenvironment.h"
#include "table/table.h"
#include "table/tablemodel.h"

namespace numira::table {
namespace {

const bool qtReady = testing::useQApplication();

// What a user does in a grid: F2 on a price, the number typed key by key in
// the run's notation, Enter. The system's locale is another one on purpose.
TEST(GridTyping, APriceTypedIntoAGridIsReadInTheRunsNotation) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const base::Notation notation = base::Notation::current();
  base::Notation::setCurrent(base::Notation::european());

  Table table;
  FieldDef precio;
  precio.name = QStringLiteral("PRECIO");
  precio.type = FieldType::Float;
  table.addField(precio);
  ASSERT_TRUE(table.createEmpty());
  ASSERT_TRUE(table.append());
  ASSERT_TRUE(table.setValue(0, 1.5));
  ASSERT_TRUE(table.post());
  TableModel model(table);
  QTableView grid;
  grid.setModel(&model);
  grid.show();
  grid.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  grid.setCurrentIndex(model.index(0, 0));
  grid.setFocus();

  QTest::keyClick(&grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);  // a line in the run's notation, not a locale's spin box
  EXPECT_EQ(editor->text(), QStringLiteral("1,5"));
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("1.234,5"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid commits the editor's text after the key
  model.submit();
  EXPECT_EQ(table.value(0).toDouble(), 1234.5);
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1234,5"));

  base::Notation::setCurrent(notation);
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace numira::table
