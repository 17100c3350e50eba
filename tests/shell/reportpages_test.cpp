// The report pages as data: what lands on which page, measured on an image
// of A4 at 150 dots per inch.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qtenvironment.h"
#include "shell/print/reportpages.h"

using namespace numira::shell;
using numira::organizer::Report;
using numira::organizer::ReportCell;
using numira::organizer::ReportLayout;

namespace {

const bool kApp = numira::testing::useQApplication();

// A4 at 150 dpi with a margin of a third of an inch all round.
QImage a4() {
  QImage image(1240, 1754, QImage::Format_RGB32);
  image.setDotsPerMeterX(5906);
  image.setDotsPerMeterY(5906);
  return image;
}
const QRectF kArea(50, 50, 1140, 1654);

QFont reportFont() {
  QFont font;
  font.setPointSizeF(10);
  return font;
}

ReportCell text(const QString& t) { return {ReportCell::Kind::Text, t, 0, {}}; }
ReportCell number(double n) { return {ReportCell::Kind::Number, QString::number(n, 'f', 2), n, {}}; }

std::vector<ReportPage> layout(const Report& report) {
  QImage image = a4();
  return layoutReport(report, kArea, reportFont(), &image);
}

bool onPage(const ReportPage& page, const QString& text) {
  for (const ReportItem& item : page.items) {
    if (item.kind == ReportItem::Kind::Text && item.text == text) return true;
  }
  return false;
}

const ReportItem* find(const ReportPage& page, const QString& text) {
  for (const ReportItem& item : page.items) {
    if (item.kind == ReportItem::Kind::Text && item.text == text) return &item;
  }
  return nullptr;
}

// Every item inside the printable area, no two texts over each other, and
// each text fits its box in its own font.
void expectTidy(const std::vector<ReportPage>& pages) {
  QImage image = a4();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const auto& items = pages[p].items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ReportItem& a = items[i];
      // By edges: a rule's box has no height, which QRectF::contains refuses.
      const bool inside = a.rect.left() >= kArea.left() - 0.01 && a.rect.right() <= kArea.right() + 0.01 &&
                          a.rect.top() >= kArea.top() - 0.01 && a.rect.bottom() <= kArea.bottom() + 0.01;
      EXPECT_TRUE(inside) << a.text.toStdString();
      if (a.kind != ReportItem::Kind::Text) continue;
      QFont font = pages[p].font;
      font.setBold(a.bold);
      font.setPointSizeF(font.pointSizeF() * a.scale);
      EXPECT_LE(QFontMetricsF(font, &image).horizontalAdvance(a.text), a.rect.width() + 0.5) << a.text.toStdString();
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const ReportItem& b = items[j];
        if (b.kind != ReportItem::Kind::Text) continue;
        const QRectF overlap = a.rect.intersected(b.rect);
        EXPECT_TRUE(overlap.isEmpty()) << a.text.toStdString() << " / " << b.text.toStdString();
      }
    }
  }
}

Report listReport(int rows) {
  Report r;
  r.layout = ReportLayout::List;
  r.title = QStringLiteral("Direcciones");
  r.headers = {QStringLiteral("Nombre"), QStringLiteral("Teléfono"), QStringLiteral("Dirección")};
  for (int i = 0; i < rows; ++i) {
    r.rows.push_back({text(QStringLiteral("Nombre %1").arg(i)), text(QStringLiteral("600 %1").arg(i)),
                      text(QStringLiteral("Calle %1").arg(i))});
  }
  return r;
}

Report cashReport(int rows) {
  Report r;
  r.layout = ReportLayout::Cash;
  r.title = QStringLiteral("Caja");
  r.headers = {QStringLiteral("Código"), QStringLiteral("Concepto"), QStringLiteral("Cant."), QStringLiteral("Precio"),
               QStringLiteral("Importe")};
  for (int i = 0; i < rows; ++i) {
    r.rows.push_back({text(QStringLiteral("C%1").arg(i)), text(QStringLiteral("Concepto %1").arg(i)), number(i),
                      number(1.5), number(i * 1.5)});
  }
  r.totalCaption = QStringLiteral("Total:");
  r.totalText = QStringLiteral("1.234,50");
  return r;
}

// The plain (not bold) texts of all pages in order: the rows as printed.
QStringList rowTexts(const std::vector<ReportPage>& pages) {
  QStringList out;
  for (const ReportPage& page : pages) {
    for (const ReportItem& item : page.items) {
      if (item.kind == ReportItem::Kind::Text && !item.bold) out << item.text;
    }
  }
  return out;
}

}  // namespace

TEST(ReportPages, ListRunsOverPagesWithHeadingsOnEveryPageAndTitleOnTheFirst) {
  const Report report = listReport(120);
  const auto pages = layout(report);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_TRUE(onPage(pages[0], report.title));
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p + 1);
    if (p > 0) {
      EXPECT_FALSE(onPage(pages[p], report.title));
    }
    for (const QString& heading : report.headers) {
      const ReportItem* item = find(pages[p], heading);
      ASSERT_NE(item, nullptr) << heading.toStdString();
      EXPECT_TRUE(item->bold);
    }
    // The rule under the headings.
    EXPECT_TRUE(std::any_of(pages[p].items.begin(), pages[p].items.end(),
                            [](const ReportItem& i) { return i.kind == ReportItem::Kind::Rule; }));
  }
  // Every row once, in order, across the page breaks.
  QStringList expected;
  for (const auto& row : report.rows) {
    for (const ReportCell& cell : row) expected << cell.text;
  }
  EXPECT_EQ(rowTexts(pages), expected);
  expectTidy(pages);
}

TEST(ReportPages, ListCutsLongTextsToTheirColumns) {
  Report report = listReport(0);
  report.rows.push_back({text(QString(200, u'W')), text(QStringLiteral("corto")), text(QString(400, u'x'))});
  const auto pages = layout(report);
  ASSERT_EQ(pages.size(), 1u);
  const QStringList texts = rowTexts(pages);
  ASSERT_EQ(texts.size(), 3);
  EXPECT_TRUE(texts[0].endsWith(QChar(0x2026)));
  EXPECT_EQ(texts[1], QStringLiteral("corto"));
  EXPECT_TRUE(texts[2].endsWith(QChar(0x2026)));
  expectTidy(pages);
}

// Around each page break: with one row fewer or more, the total may fall
// under the last row or onto a page of its own; either way only the last
// page has it.
TEST(ReportPages, CashTotalOnlyOnTheLastPage) {
  bool sawTotalAlone = false;
  for (int rows = 1; rows <= 140; ++rows) {
    SCOPED_TRACE("rows " + std::to_string(rows));
    const Report report = cashReport(rows);
    const auto pages = layout(report);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const bool last = p + 1 == pages.size();
      EXPECT_EQ(onPage(pages[p], report.totalText), last);
      EXPECT_EQ(onPage(pages[p], report.totalCaption), last);
      EXPECT_EQ(onPage(pages[p], report.title), p == 0);
      for (const QString& heading : report.headers) EXPECT_TRUE(onPage(pages[p], heading));
    }
    if (!onPage(pages.back(), QStringLiteral("C%1").arg(rows - 1))) sawTotalAlone = true;
    EXPECT_EQ(rowTexts(pages).size(), rows * 5);
    if (rows % 20 == 0) {
      expectTidy(pages);
    }
  }
  EXPECT_TRUE(sawTotalAlone) << "no row count put the total on a page of its own";
}

TEST(ReportPages, CashAmountsAndTheirHeadingsAreRightAligned) {
  const Report report = cashReport(3);
  const auto pages = layout(report);
  ASSERT_EQ(pages.size(), 1u);
  struct Case {
    QString text;
    bool right;
  };
  const Case cases[] = {{QStringLiteral("Código"), false}, {QStringLiteral("Concepto 2"), false},
                        {QStringLiteral("Cant."), true},   {QStringLiteral("Precio"), true},
                        {QStringLiteral("3.00"), true},    {QStringLiteral("1.234,50"), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const ReportItem* item = find(pages[0], c.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(bool(item->alignment & Qt::AlignRight), c.right);
  }
  expectTidy(pages);
}

TEST(ReportPages, LongNoteFlowsOntoTheNextPage) {
  Report report;
  report.layout = ReportLayout::Note;
  report.title = QStringLiteral("Compras");
  QStringList words;
  for (int i = 0; i < 1500; ++i) words << QStringLiteral("palabra%1").arg(i);
  report.text = words.mid(0, 700).join(u' ') + QStringLiteral("\n\n") + words.mid(700).join(u' ');
  const auto pages = layout(report);
  ASSERT_GE(pages.size(), 2u);
  const ReportItem* label = find(pages[0], QStringLiteral("Compras  "));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->bold);
  EXPECT_FALSE(onPage(pages[1], QStringLiteral("Compras  ")));
  // The lines give back every word in order, and the empty line between
  // the paragraphs stays.
  const QStringList lines = rowTexts(pages);
  EXPECT_TRUE(lines.contains(QString()));
  EXPECT_EQ(lines.join(u' ').split(u' ', Qt::SkipEmptyParts), words);
  expectTidy(pages);
}

TEST(ReportPages, EmptyReportGivesOnePageWithItsTitleAndHeadings) {
  Report list = listReport(0);
  Report cash = cashReport(0);
  cash.totalText.clear();
  Report note;
  note.layout = ReportLayout::Note;
  note.title = QStringLiteral("Nota");
  struct Case {
    const char* name;
    const Report& report;
    QStringList texts;
  };
  const Case cases[] = {
      {"list", list, QStringList{list.title} + list.headers},
      {"cash", cash, QStringList{cash.title, cash.totalCaption} + cash.headers},
      {"note", note, {QStringLiteral("Nota  ")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pages = layout(c.report);
    ASSERT_EQ(pages.size(), 1u);
    for (const QString& t : c.texts) EXPECT_TRUE(onPage(pages[0], t)) << t.toStdString();
  }
}

TEST(ReportPages, PaintingDrawsOnTheDevice) {
  QImage image = a4();
  image.fill(Qt::white);
  const auto pages = layoutReport(cashReport(5), kArea, reportFont(), &image);
  QPainter painter(&image);
  paintReportPage(painter, pages[0]);
  painter.end();
  bool inked = false;
  for (int y = 0; y < image.height() && !inked; y += 2) {
    for (int x = 0; x < image.width() && !inked; x += 2) inked = image.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_TRUE(inked);
}
