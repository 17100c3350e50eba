// The organizer's reports: builders over the views, the cash total, the four
// export writers and the atomic export.
#include "organizer/report.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include "base/notation.h"
#include "organizer/organizertables.h"
#include "organizer/reportwriters.h"

namespace numira::organizer {
namespace {

using Kind = ReportCell::Kind;

// The cell helpers fill the field that matches the kind. A Text cell carries 0 and a null date, a
// Number cell a null date, and a Date cell 0.
ReportCell textCell(const QString& text) { return {Kind::Text, text, 0, {}}; }
ReportCell numberCell(double number, const QString& text) { return {Kind::Number, text, number, {}}; }
ReportCell dateCell(const QDate& date, const QString& text) { return {Kind::Date, text, 0, date}; }

// Two tasks with a non-ASCII character, a comma, quotes and a line break.
Report taskList() {
  Report r;
  r.layout = ReportLayout::List;
  r.title = QStringLiteral("Tareas {ñ}");
  r.headers = {QStringLiteral("Fecha"), QStringLiteral("Horario"), QStringLiteral("Tarea")};
  r.rows.push_back({dateCell(QDate(2026, 3, 5), QStringLiteral("05/03/2026")), textCell(QStringLiteral("mañana")),
                    textCell(QStringLiteral("Comprar pan, leche"))});
  r.rows.push_back({dateCell(QDate(2026, 3, 6), QStringLiteral("06/03/2026")), textCell({}),
                    textCell(QStringLiteral("Dijo \"sí\"\nLlamar"))});
  return r;
}

// Each amount is quantity times price: 2 × 1.5 = 3 and 1 × −0.5 = −0.5, so the total is 3 − 0.5 =
// 2.5.
Report cashBook() {
  Report r;
  r.layout = ReportLayout::Cash;
  r.headers = {QStringLiteral("Código"), QStringLiteral("Concepto"), QStringLiteral("Cant."), QStringLiteral("Precio"),
               QStringLiteral("Importe")};
  r.rows.push_back({textCell(QStringLiteral("A1")), textCell(QStringLiteral("Café")),
                    numberCell(2, QStringLiteral("2")), numberCell(1.5, QStringLiteral("1.5")),
                    numberCell(3, QStringLiteral("3"))});
  r.rows.push_back({textCell(QStringLiteral("B2")), textCell(QStringLiteral("Pan, grande")),
                    numberCell(1, QStringLiteral("1")), numberCell(-0.5, QStringLiteral("-0.5")),
                    numberCell(-0.5, QStringLiteral("-0.5"))});
  r.total = 2.5;
  r.totalText = QStringLiteral("2.5");
  return r;
}

// The note's body has braces and a backslash, which the RTF writer must escape, and a comma, which
// the CSV writer must quote.
Report note() { return noteReport(QStringLiteral("Nota"), QStringLiteral("Línea 1\nLínea {2}, \\fin")); }

TEST(ExportFilter, FourTypesInDialogOrder) {
  // The filter is a "|"-separated list of description and pattern pairs. ExportType values start
  // at 1, so a type with value k has its description at 2(k−1) and its pattern right after it. For
  // k = 2 those are positions 2 and 3.
  const QStringList parts = exportFilter().split(QLatin1Char('|'));
  ASSERT_EQ(parts.size(), 8);
  EXPECT_EQ(parts[2 * (int(ExportType::RichText) - 1) + 1], QStringLiteral("*.rtf"));
  EXPECT_EQ(parts[2 * (int(ExportType::PlainText) - 1) + 1], QStringLiteral("*.txt"));
  EXPECT_EQ(parts[2 * (int(ExportType::Spreadsheet) - 1)], QStringLiteral("Excel (*.xlsx)"));
  EXPECT_EQ(parts[2 * (int(ExportType::Csv) - 1) + 1], QStringLiteral("*.csv"));
}

// Each column except the last is as wide as its widest cell plus two spaces. Fecha is 10 + 2 = 12
// characters wide, and Horario is max(7, 6) + 2 = 9, so "mañana" is followed by three spaces. A
// line break inside a cell becomes a space.
TEST(ReportWriters, PlainTextPadsByCharacters) {
  // "mañana" is one byte longer than it is wide: padded by bytes, the task
  // column would shift.
  EXPECT_EQ(textBytes(taskList()).toStdString(),
            "Tareas {ñ}\n"
            "\n"
            "Fecha       Horario  Tarea\n"
            "05/03/2026  mañana   Comprar pan, leche\n"
            "06/03/2026           Dijo \"sí\" Llamar\n");
  // Number columns are right-aligned. The footer puts "Total:" in the second column and the total
  // under the last.
  EXPECT_EQ(textBytes(cashBook()).toStdString(),
            "Código  Concepto     Cant.  Precio  Importe\n"
            "A1      Café             2     1.5        3\n"
            "B2      Pan, grande      1    -0.5     -0.5\n"
            "        Total:                          2.5\n");
  // A note is written as its title, a blank line, then the body lines unchanged.
  EXPECT_EQ(textBytes(note()).toStdString(), "Nota\n\nLínea 1\nLínea {2}, \\fin\n");
}

TEST(ReportWriters, CsvQuotesWhatWouldSplitAField) {
  // Records end with CR LF. A field holding a comma, a quote or a line break is quoted with its
  // quotes doubled, and an inner line break stays a bare LF. An empty cell is written as nothing
  // between commas.
  EXPECT_EQ(csvBytes(taskList()).toStdString(),
            "Fecha,Horario,Tarea\r\n"
            "05/03/2026,mañana,\"Comprar pan, leche\"\r\n"
            "06/03/2026,,\"Dijo \"\"sí\"\"\nLlamar\"\r\n");
  EXPECT_EQ(csvBytes(cashBook()).toStdString(),
            "Código,Concepto,Cant.,Precio,Importe\r\n"
            "A1,Café,2,1.5,3\r\n"
            "B2,\"Pan, grande\",1,-0.5,-0.5\r\n"
            ",Total:,,,2.5\r\n");
  // A note is a single record: the title, then the quoted body.
  EXPECT_EQ(csvBytes(note()).toStdString(), "Nota,\"Línea 1\nLínea {2}, \\fin\"\r\n");
}

TEST(ReportWriters, RtfEscapesAndTableRows) {
  const std::string head =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
  // The cellx values are the right edges in twips. 9638 = 11906 − 2 × 1134 is the full text width,
  // 4819 is half of it, and 2410 is a quarter rounded up.
  const std::string row = "\\trowd\\trgaph70\\cellx2410\\cellx4819\\cellx9638\n";
  EXPECT_EQ(rtfBytes(taskList()).toStdString(),
            head +
                "\\pard\\plain\\f0\\fs28\\b Tareas \\{\\u241?\\}\\par\n"
                "\\pard\\plain\\f0\\fs20\\par\n" +
                row +
                "\\pard\\plain\\intbl\\f0\\fs20\\b Fecha\\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20\\b Horario\\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20\\b Tarea\\cell\n"
                "\\row\n" +
                row +
                "\\pard\\plain\\intbl\\f0\\fs20 05/03/2026\\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20 ma\\u241?ana\\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20 Comprar pan, leche\\cell\n"
                "\\row\n" +
                row +
                "\\pard\\plain\\intbl\\f0\\fs20 06/03/2026\\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20 \\cell\n"
                "\\pard\\plain\\intbl\\f0\\fs20 Dijo \"s\\u237?\"\\line Llamar\\cell\n"
                "\\row\n"
                "\\pard\\par\n}\n");
  // The note's body lines each end with \par. There is no table, and the document ends without the
  // list's closing "\pard\par".
  EXPECT_EQ(rtfBytes(note()).toStdString(), head +
                                                "\\pard\\plain\\f0\\fs28\\b Nota\\par\n"
                                                "\\pard\\plain\\f0\\fs20\\par\n"
                                                "\\pard\\plain\\f0\\fs20 L\\u237?nea 1\\par\n"
                                                "L\\u237?nea \\{2\\}, \\\\fin\\par\n"
                                                "}\n");
  // Beyond the basic plane: two units, each signed 16-bit.
  const QByteArray clef = rtfBytes(noteReport(QStringLiteral("\U0001D11E"), {}));
  EXPECT_TRUE(clef.contains("\\u-10188?\\u-8930?")) << clef.toStdString();
}

TEST(ReportWriters, CashRtfAlignsNumbersAndBoldsTheFooter) {
  const std::string rtf = rtfBytes(cashBook()).toStdString();
  // \qr right-aligns the number cells. The footer's label is bold, and its total is both
  // right-aligned and bold.
  EXPECT_NE(rtf.find("\\pard\\plain\\intbl\\f0\\fs20\\qr -0.5\\cell\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\intbl\\f0\\fs20\\b Total:\\cell\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\intbl\\f0\\fs20\\qr\\b 2.5\\cell\n\\row\n"), std::string::npos);
}

// One member of an .xlsx, read with unzip.
QString unzipped(const QString& archive, const QString& member) {
  // Runs the unzip program found on the PATH. A run past 10 seconds or a non-zero exit gives an
  // empty string, which the callers' checks then turn into a failure.
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, member});
  if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0) return {};
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The XML of one cell, "<c r="B3" ...>...</c>", empty when absent.
QString cellXml(const QString& sheet, const QString& ref) {
  const qsizetype at = sheet.indexOf(QStringLiteral("<c r=\"%1\"").arg(ref));
  if (at < 0) return {};
  // The length runs from the opening tag to the first "</c>" after it, plus 4 to include that
  // closing tag.
  return sheet.mid(at, sheet.indexOf(QStringLiteral("</c>"), at) + 4 - at);
}

TEST(ReportWriters, SpreadsheetHoldsNumbersDatesAndStrings) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    Report report;
    const char* numberCell;  // a number written as a number
    double number;
    const char* textCell;  // a text written as a shared string
    const char* text;
  };
  // The data start at row 3 in both layouts, so the cash rows sit in rows 3 and 4 and the total in
  // row 5. Dates are stored as day counts since 1899-12-30, the same reckoning the expected
  // numbers use.
  const Case cases[] = {
      {"cash", cashBook(), "E4", -0.5, "B3", "Café"},
      {"cash total", cashBook(), "E5", 2.5, "B5", "Total:"},
      {"list", taskList(), "A3", double(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 5))), "C3", "Comprar pan, leche"},
      {"title", taskList(), "A4", double(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 6))), "A1", "Tareas {ñ}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xlsx"));
    QString error;
    ASSERT_TRUE(exportReport(c.report, ExportType::Spreadsheet, path, &error)) << error.toStdString();
    const QString sheet = unzipped(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString strings = unzipped(path, QStringLiteral("xl/sharedStrings.xml"));
    ASSERT_FALSE(sheet.isEmpty());

    const QString number = cellXml(sheet, QString::fromLatin1(c.numberCell));
    // A number cell has no t= attribute, while a text cell's t="s" points into the shared strings.
    EXPECT_FALSE(number.contains(QStringLiteral("t=\""))) << number.toStdString();
    EXPECT_TRUE(number.contains(QStringLiteral("<v>%1</v>").arg(c.number))) << number.toStdString();

    const QString text = cellXml(sheet, QString::fromLatin1(c.textCell));
    EXPECT_TRUE(text.contains(QStringLiteral("t=\"s\""))) << text.toStdString();
    EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(QString::fromUtf8(c.text)))) << strings.toStdString();
  }
}

TEST(ExportReport, EveryTypeWritesItsBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Report report = taskList();
  struct Case {
    ExportType type;
    QByteArray bytes;
  };
  const Case cases[] = {
      {ExportType::RichText, rtfBytes(report)},
      {ExportType::PlainText, textBytes(report)},
      {ExportType::Csv, csvBytes(report)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // Every case writes to the same path, so each export must replace the previous file's bytes.
    const QString path = dir.filePath(QStringLiteral("out"));
    QString error;
    // Each type's file must hold exactly the bytes its own writer returns for the same report.
    ASSERT_TRUE(exportReport(report, c.type, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.bytes);
  }
}

TEST(ExportReport, FailedWriteLeavesNothingAndSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath(QStringLiteral("missing"));
  for (ExportType type : {ExportType::RichText, ExportType::PlainText, ExportType::Spreadsheet, ExportType::Csv}) {
    SCOPED_TRACE(int(type));
    const QString path = QDir(missing).filePath(QStringLiteral("report"));
    QString error;
    // The parent folder is never created, so every writer must fail. Its error names the target
    // path, and no file is left at that path.
    EXPECT_FALSE(exportReport(cashBook(), type, path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
  }
  // The scratch folder is still empty afterwards, so a failed export leaves no partial or
  // temporary file behind.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The data module over a scratch folder, its tables created empty.
class Views : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(dm_.caja.createEmpty());
    ASSERT_TRUE(dm_.Tareas.createEmpty());
  }
  // Restores the notation saved when the fixture was built, because a test may switch it to
  // European.
  void TearDown() override { base::Notation::setCurrent(saved_); }

  void addCash(const char* code, QVariant quantity, QVariant price) {
    ASSERT_TRUE(dm_.caja.append());
    dm_.caja.setValue(QStringLiteral("CODIGO"), QString::fromUtf8(code));
    dm_.caja.setValue(QStringLiteral("CANTIDAD"), quantity);
    dm_.caja.setValue(QStringLiteral("PRECIO"), price);
    ASSERT_TRUE(dm_.caja.post());
  }
  void addTask(const QDate& date, const char* done, const char* task) {
    ASSERT_TRUE(dm_.Tareas.append());
    dm_.Tareas.setValue(QStringLiteral("FECHA"), date);
    dm_.Tareas.setValue(QStringLiteral("HECHO"), QString::fromUtf8(done));
    dm_.Tareas.setValue(QStringLiteral("TAREA"), QString::fromUtf8(task));
    ASSERT_TRUE(dm_.Tareas.post());
  }

  QTemporaryDir dir_;
  DataModule1 dm_{dir_.path()};
  base::Notation saved_ = base::Notation::current();
};

TEST_F(Views, CashTotalHasNoDrift) {
  // Ten rows of 1 × 0.1 must total exactly 1.0, which a plain running sum of doubles
  // (0.9999999999999999) would miss.
  for (int k = 0; k < 10; ++k) addCash("A", 1, 0.1);
  EXPECT_EQ(cashTotal(dm_.caja), 1.0);
  addCash("A", 3, 0.1);         // 0.30000000000000004 as a double
  addCash("A", QVariant(), 5);  // no quantity: no amount, counts 0
  EXPECT_EQ(cashTotal(dm_.caja), 1.3);
  addCash("B", 1, 1000);
  EXPECT_EQ(cashTotal(dm_.caja), 1001.3);
  // Only the visible rows count.
  ASSERT_TRUE(dm_.caja.setFilter(QStringLiteral("CODIGO='B'")));
  // The return value of setFiltered is not checked here.
  dm_.caja.setFiltered(true);
  EXPECT_EQ(cashTotal(dm_.caja), 1000.0);
  // A filter that matches no row totals 0.
  ASSERT_TRUE(dm_.caja.setFilter(QStringLiteral("CODIGO='C'")));
  EXPECT_EQ(cashTotal(dm_.caja), 0.0);
}

TEST_F(Views, CashReportShowsTheGridsNumbers) {
  // Switching to the European notation makes the grid's texts use a dot to group thousands and a
  // comma as the decimal sign.
  base::Notation::setCurrent(base::Notation::european());
  addCash("A", 1234.5, 2);
  addCash("B", 1, QVariant());
  const Report report = cashReport(
      dm_.caja, QString(),
      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")},
      [](double total) { return QString::number(total); });
  EXPECT_EQ(report.layout, ReportLayout::Cash);
  ASSERT_EQ(report.rows.size(), 2u);
  const std::vector<ReportCell>& first = report.rows[0];
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0].kind, Kind::Text);
  EXPECT_EQ(first[2].kind, Kind::Number);
  EXPECT_EQ(first[2].number, 1234.5);
  EXPECT_EQ(first[2].text, QStringLiteral("1.234,5"));  // the field's display format, European
  // 1234.5 × 2 = 2469, shown as "2.469" with grouping.
  EXPECT_EQ(first[4].text, QStringLiteral("2.469"));
  // An empty amount is an empty text cell, as the grid leaves it.
  EXPECT_EQ(report.rows[1][4].kind, Kind::Text);
  EXPECT_EQ(report.rows[1][4].text, QString());
  EXPECT_EQ(report.total, 2469.0);
  // The total's text comes from the formatter passed in, QString::number, not from the notation,
  // so it has no grouping.
  EXPECT_EQ(report.totalText, QStringLiteral("2469"));
}

TEST_F(Views, ListFollowsTheViewAndKeepsTheCursor) {
  addTask(QDate(2026, 1, 10), "No", "primera");
  addTask(QDate(2026, 1, 20), "Si", "hecha");
  addTask(QDate(2026, 1, 30), "No", "tercera");
  // Turns on the table's own starting filter, which hides the task marked "Si".
  dm_.Tareas.setFiltered(true);  // Hecho='No', as the task view switches it on
  ASSERT_EQ(dm_.Tareas.recordCount(), 2);
  dm_.Tareas.last();
  // Stores the record id under the cursor, so the test can check that listReport returns the
  // cursor to that record after walking the rows.
  const quint64 current = dm_.Tareas.recordIdAt(dm_.Tareas.currentRow());

  const Report report = listReport(dm_.Tareas, QStringLiteral("T"),
                                   {QStringLiteral("FECHA"), QStringLiteral("HORARIO"), QStringLiteral("TAREA")},
                                   {QStringLiteral("Fecha"), QStringLiteral("Horario"), QStringLiteral("Tarea")});
  ASSERT_EQ(report.rows.size(), 2u);
  // The view's order: newest first.
  EXPECT_EQ(report.rows[0][2].text, QStringLiteral("tercera"));
  EXPECT_EQ(report.rows[1][2].text, QStringLiteral("primera"));
  const ReportCell& date = report.rows[0][0];
  EXPECT_EQ(date.kind, Kind::Date);
  EXPECT_EQ(date.date, QDate(2026, 1, 30));
  EXPECT_EQ(date.text, QStringLiteral("30/01/2026"));  // as the grid shows it, day/month/year
  EXPECT_EQ(report.rows[0][1].kind, Kind::Text);
  // The cursor is back on the same record as before the report, not left at the end of the rows.
  EXPECT_EQ(dm_.Tareas.recordIdAt(dm_.Tareas.currentRow()), current);
}

}  // namespace
}  // namespace numira::organizer
