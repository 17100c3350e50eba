/*
 * Draws a YearPlan in a table with a header row, one row per month, a name column and the day
 * columns, with no headers, no editing and one selectable cell. showPlan must run first: it stores
 * the plan's year in year_, and until then year_ is 0, every date lookup is invalid and no signal
 * fires. Cell changes, double clicks and right clicks turn the cell into a date through
 * YearPlan::dateIn and emit dateChosen, noteRequested or menuRequested only when that date is
 * valid.
 */
#include "yeargrid.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace numira::shell {

namespace {

// Small enough that a year fits the page without scrolling.
constexpr int kDayWidth = 11;
constexpr int kRowHeight = 14;
constexpr int kFontPixels = 8;

QColor colourOf(const dates::PlanColour& c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

YearGrid::YearGrid(QWidget* parent) : QTableWidget(dates::YearPlan::kRows, dates::YearPlan::kColumns, parent) {
  setObjectName(QStringLiteral("JvYearGrid1"));
  setProperty("tag", 0);
  setToolTip(QStringLiteral("Click en secundario del mouse"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  QFont small = font();
  small.setPixelSize(kFontPixels);
  setFont(small);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  horizontalHeader()->setMinimumSectionSize(kDayWidth);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  // The name column fits the longest month name in bold.
  QFont bold = small;
  bold.setBold(true);
  int nameWidth = 0;
  for (const QString& month : dates::PlanNames::spanish().months)
    nameWidth = std::max(nameWidth, QFontMetrics(bold).horizontalAdvance(month));
  // Six pixels of room beyond the widest bold month name.
  setColumnWidth(0, nameWidth + 6);
  for (int column = 1; column < dates::YearPlan::kColumns; ++column) setColumnWidth(column, kDayWidth);
  for (int row = 0; row < dates::YearPlan::kRows; ++row) setRowHeight(row, kRowHeight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    // Row 0 holds the headings and column 0 the month names, so neither ever maps to a day.
    const QDate date = row >= 1 && column >= 1 && year_ > 0 ? dates::YearPlan::dateIn(year_, row, column) : QDate();
    if (date.isValid()) emit dateChosen(date);
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (currentDate().isValid()) emit noteRequested(currentDate());
  });
}

QColor YearGrid::todayMark() { return QColor(255, 255, 0); }
QColor YearGrid::noteMark() { return QColor(0, 160, 255); }

void YearGrid::showPlan(const dates::YearPlan& plan, const QDate& today) {
  year_ = plan.year();
  for (int row = 0; row < dates::YearPlan::kRows; ++row) {
    for (int column = 0; column < dates::YearPlan::kColumns; ++column) {
      const dates::PlanCell& cell = plan.cell(row, column);
      QTableWidgetItem* shown = item(row, column);
      // Items are made on the first draw and reused by later plans, keeping their alignment.
      if (!shown) {
        shown = new QTableWidgetItem;
        shown->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        setItem(row, column, shown);
      }
      shown->setText(cell.text);
      shown->setToolTip(cell.note);
      QColor background = colourOf(cell.effective());
      const QDate date = plan.dateAt(row, column);
      // Today's mark replaces the plan's colour only on a valid day of this plan that equals
      // today, so a plan of another year shows no mark.
      if (date.isValid() && date == today) background = todayMark();
      shown->setBackground(background);
      // A day with a note shows it in its text colour and bold.
      QFont font = this->font();
      // Headings and month names are bold as well; the note colour goes only to noted cells that
      // are days.
      font.setBold(!cell.note.isEmpty() || row == 0 || column == 0);
      shown->setFont(font);
      shown->setForeground(!cell.note.isEmpty() && date.isValid() ? noteMark() : QColor(Qt::black));
      Qt::ItemFlags flags = Qt::ItemIsEnabled;
      // Only day cells can be selected; header, name and empty cells stay enabled but cannot be
      // selected.
      if (date.isValid()) flags |= Qt::ItemIsSelectable;
      shown->setFlags(flags);
    }
  }
}

QDate YearGrid::currentDate() const {
  if (year_ <= 0) return {};
  return dates::YearPlan::dateIn(year_, currentRow(), currentColumn());
}

void YearGrid::selectDate(const QDate& date) {
  // A date of another year leaves the current cell unchanged; the row is the month number because
  // row 0 is the header.
  if (date.year() != year_) return;
  setCurrentCell(date.month(), dates::YearPlan::columnOf(date));
}

void YearGrid::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex index = indexAt(event->pos());
  // A right click outside any cell does nothing; otherwise the clicked cell becomes current before
  // its date is read.
  if (!index.isValid()) return;
  setCurrentCell(index.row(), index.column());
  const QDate date = currentDate();
  if (date.isValid()) emit menuRequested(date, event->globalPos());
}

}  // namespace numira::shell
