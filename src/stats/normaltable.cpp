/*
 * Builds the N(0,1) table's titles, row texts and cells from the error function, and turns titles
 * and row texts back into column and row indexes. Column indexes 0 … 8 stand for -4 … 4; a row
 * index gives the hundredths added to |c|.
 */
#include "stats/normaltable.h"

#include <QRegularExpression>

#include <cmath>

namespace numira::stats {

// Φ(z) = ½·erfc(−z/√2).
double normalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

QStringList normalColumnTitles() {
  QStringList titles;
  for (int c = -4; c <= 4; ++c) titles << QString::number(c);
  return titles;
}

QString normalRowText(int row) { return QStringLiteral(".%1").arg(row, 2, 10, QLatin1Char('0')); }

double normalCell(int column, int row) {
  const int c = column - 4;  // columns 0 … 8 stand for -4 … 4
  // Column 5, row 96: c = 1, magnitude 1.96, cell Φ(1.96) ≈ 0.97500. For column 4 (c = 0) the
  // argument stays positive.
  const double magnitude = std::abs(c) + row / 100.0;
  return normalCdf(c < 0 ? -magnitude : magnitude);
}

QString normalCellText(int column, int row, QChar decimal) {
  QString text = QString::number(normalCell(column, row), 'f', 5);
  text.replace(u'.', decimal);
  return text;
}

int normalColumnOf(const QString& title) {
  bool ok = false;
  const int c = title.trimmed().toInt(&ok);
  // A title that is not a number, or lies outside -4 … 4, gives -1.
  return ok && c >= -4 && c <= 4 ? c + 4 : -1;
}

int normalRowOf(const QString& text) {
  // Takes an optional "0", then "." or ",", then one or two digits.
  static const QRegularExpression form(QStringLiteral("^(?:0?[.,])?(\\d{1,2})$"));
  const QRegularExpressionMatch match = form.match(text.trimmed());
  if (!match.hasMatch()) return -1;
  QString digits = match.captured(1);
  // ".9" is the row .90; "9" without a point is the row .09.
  if (text.contains(u'.') || text.contains(u',')) {
    // ".9" becomes "90", row 90; "9" without a point stays row 9.
    if (digits.size() == 1) digits += u'0';
  }
  const int row = digits.toInt();
  return row >= 0 && row < kNormalRows ? row : -1;
}

}  // namespace numira::stats
