#include "reportpages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <iterator>

namespace numira::shell {

namespace {

using organizer::Report;
using organizer::ReportCell;
using organizer::ReportLayout;

constexpr qreal kTitleScale = 1.4;

struct Column {
  qreal share;  // of the page's width
  bool numeric;
};

// The list's third column holds the longest texts (the note of an address,
// a task's description); the cash book's last three hold amounts.
const Column kListColumns[] = {{0.22, false}, {0.22, false}, {0.56, false}};
const Column kCashColumns[] = {{0.14, false}, {0.38, false}, {0.12, true}, {0.16, true}, {0.20, true}};

QFont scaled(const QFont& font, bool bold, qreal scale) {
  QFont f = font;
  f.setBold(bold);
  if (scale != 1.0) {
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * scale);
    else f.setPixelSize(qMax(1, qRound(f.pixelSize() * scale)));
  }
  return f;
}

// Fills pages from the top down; a band that does not fit below what is
// already on the page starts a new one, which first receives the bands
// every page repeats.
class PageWriter {
public:
  PageWriter(const QRectF& area, const QFont& font, QPaintDevice* device)
      : area_(area), font_(font), device_(device), line_(QFontMetricsF(font, device).lineSpacing()) {}

  qreal line() const { return line_; }
  qreal width() const { return area_.width(); }
  qreal left() const { return area_.left(); }
  qreal y() const { return y_; }

  QFontMetricsF metrics(bool bold, qreal scale = 1.0) const {
    return QFontMetricsF(scaled(font_, bold, scale), device_);
  }

  // Space for a band of `height`: on this page if it fits, else on a new
  // one. A band taller than a whole page still goes on a page of its own
  // rather than looping for ever.
  void reserve(qreal height) {
    if (pages_.empty()) {
      newPage();
    } else if (y_ + height > area_.bottom() && !fresh_) {
      newPage();
      if (pageHeader) pageHeader();
      fresh_ = true;
    }
  }

  // Opens the first page, before anything every page repeats.
  void startPage() {
    if (pages_.empty()) newPage();
  }

  void text(const QRectF& rect, const QString& text, bool bold, Qt::Alignment alignment, qreal scale = 1.0) {
    ReportItem item;
    item.rect = rect;
    item.text = text;
    item.bold = bold;
    item.scale = scale;
    item.alignment = alignment;
    pages_.back().items.push_back(item);
    fresh_ = false;
  }

  void rule(qreal y) {
    ReportItem item;
    item.kind = ReportItem::Kind::Rule;
    item.rect = QRectF(area_.left(), y, area_.width(), 0);
    pages_.back().items.push_back(item);
  }

  void advance(qreal height) { y_ += height; }

  // Bands every page begins with (the column headings).
  std::function<void()> pageHeader;

  std::vector<ReportPage> take() {
    if (pages_.empty()) newPage();
    return std::move(pages_);
  }

private:
  void newPage() {
    pages_.push_back(ReportPage{font_, {}});
    y_ = area_.top();
    fresh_ = true;
  }

  QRectF area_;
  QFont font_;
  QPaintDevice* device_;
  qreal line_;
  qreal y_ = 0;
  bool fresh_ = true;
  std::vector<ReportPage> pages_;
};

// The note's text cut into the lines it takes at `width`; an empty line of
// the text stays an empty line.
QStringList wrappedLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width) {
  QStringList out;
  for (const QString& paragraph : text.split(u'\n')) {
    QString line = paragraph;
    line.remove(u'\r');
    if (line.isEmpty()) {
      out.push_back(QString());
      continue;
    }
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      l.setLineWidth(width);
      // The spaces a line breaks at stay off the page; an indent stays.
      QString part = line.mid(l.textStart(), l.textLength());
      while (part.endsWith(u' ')) part.chop(1);
      out.push_back(part);
    }
    layout.endLayout();
  }
  return out;
}

std::vector<ReportPage> layoutNote(const Report& report, PageWriter& w, const QFont& font, QPaintDevice* device) {
  w.reserve(w.line() * 2);
  w.text(QRectF(w.left(), w.y(), w.width(), w.line()), report.title + QStringLiteral("  "), true,
         Qt::AlignLeft | Qt::AlignVCenter);
  w.advance(w.line() * 2);
  if (!report.text.isEmpty()) {
    for (const QString& line : wrappedLines(report.text, font, device, w.width())) {
      w.reserve(w.line());
      w.text(QRectF(w.left(), w.y(), w.width(), w.line()), line, false, Qt::AlignLeft | Qt::AlignVCenter);
      w.advance(w.line());
    }
  }
  return w.take();
}

// List and cash book: columns from a table of shares, the headings on
// every page, the rows elided to their columns so no text runs into the next.
std::vector<ReportPage> layoutColumns(const Report& report, PageWriter& w, const Column* columns, int count,
                                      bool withTotal) {
  const QFontMetricsF plain = w.metrics(false);
  const QFontMetricsF bold = w.metrics(true);
  const qreal gap = plain.averageCharWidth();
  std::vector<QRectF> cells;  // x and width of each column's text, half a gap in from its edges
  qreal x = w.left();
  for (int i = 0; i < count; ++i) {
    const qreal width = w.width() * columns[i].share;
    cells.emplace_back(x + gap / 2, 0, std::max<qreal>(0, width - gap), 0);
    x += width;
  }
  auto alignment = [&](int column, bool number) {
    return Qt::AlignVCenter | (columns[column].numeric || number ? Qt::AlignRight : Qt::AlignLeft);
  };
  auto cellRect = [&](int column, qreal y) { return QRectF(cells[column].x(), y, cells[column].width(), w.line()); };

  // The title band, on the first page only.
  w.startPage();
  if (!report.title.isEmpty()) {
    const QFontMetricsF titleMetrics = w.metrics(true, kTitleScale);
    const qreal height = titleMetrics.lineSpacing();
    w.text(QRectF(w.left(), w.y(), w.width(), height),
           titleMetrics.elidedText(report.title, Qt::ElideRight, w.width()), true, Qt::AlignLeft | Qt::AlignVCenter,
           kTitleScale);
    w.advance(height * 1.5);
  }

  // The headings with their rule, on every page.
  w.pageHeader = [&] {
    for (int i = 0; i < count; ++i) {
      const QString heading = i < report.headers.size() ? report.headers[i] : QString();
      w.text(cellRect(i, w.y()), bold.elidedText(heading, Qt::ElideRight, cells[i].width()), true,
             alignment(i, false));
    }
    w.rule(w.y() + w.line() * 1.1);
    w.advance(w.line() * 1.3);
  };
  w.pageHeader();

  for (const std::vector<ReportCell>& row : report.rows) {
    w.reserve(w.line());
    for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) {
      const ReportCell& cell = row[static_cast<std::size_t>(i)];
      w.text(cellRect(i, w.y()), plain.elidedText(cell.text, Qt::ElideRight, cells[i].width()), false,
             alignment(i, cell.kind == ReportCell::Kind::Number));
    }
    w.advance(w.line());
  }

  // The cash book's total, on the last page only: a page of its own (with
  // its headings) when it does not fit under the last row.
  if (withTotal) {
    w.reserve(w.line() * 1.5);
    const qreal y = w.y() + w.line() * 0.25;
    w.rule(y);
    const int last = count - 1;
    const QRectF captionRect(w.left() + gap / 2, y + w.line() * 0.25, cells[last].left() - w.left() - gap, w.line());
    w.text(captionRect, bold.elidedText(report.totalCaption, Qt::ElideRight, captionRect.width()), true,
           Qt::AlignRight | Qt::AlignVCenter);
    w.text(cellRect(last, y + w.line() * 0.25), bold.elidedText(report.totalText, Qt::ElideLeft, cells[last].width()),
           true, Qt::AlignRight | Qt::AlignVCenter);
    w.advance(w.line() * 1.5);
  }
  return w.take();
}

}  // namespace

std::vector<ReportPage> layoutReport(const organizer::Report& report, const QRectF& pageRect, const QFont& font,
                                     QPaintDevice* device) {
  PageWriter writer(pageRect, font, device);
  switch (report.layout) {
    case ReportLayout::Note: return layoutNote(report, writer, font, device);
    case ReportLayout::List:
      return layoutColumns(report, writer, kListColumns, static_cast<int>(std::size(kListColumns)), false);
    case ReportLayout::Cash:
      return layoutColumns(report, writer, kCashColumns, static_cast<int>(std::size(kCashColumns)), true);
  }
  return writer.take();
}

void paintReportPage(QPainter& painter, const ReportPage& page) {
  painter.save();
  QPen pen(Qt::black);
  pen.setWidthF(0);  // cosmetic: one device pixel on screen, the thinnest line on paper
  painter.setPen(pen);
  for (const ReportItem& item : page.items) {
    if (item.kind == ReportItem::Kind::Rule) {
      painter.drawLine(item.rect.topLeft(), item.rect.topRight());
      continue;
    }
    painter.setFont(scaled(page.font, item.bold, item.scale));
    painter.drawText(item.rect, static_cast<int>(item.alignment) | Qt::TextSingleLine, item.text);
  }
  painter.restore();
}

}  // namespace numira::shell
