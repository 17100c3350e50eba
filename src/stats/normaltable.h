#pragma once

#include <QString>
#include <QStringList>

// The table of the normal distribution N(0,1) that estadistica shows: nine
// columns "-4" … "4" by a hundred rows ".00" … ".99"; the cell of column c
// and row .dd holds Φ(±(|c| + 0.dd)), the sign of c, to five decimals. It is
// computed from the error function, not read from a file.
namespace numira::stats {

// Φ(z), the distribution function of N(0,1).
double normalCdf(double z);

inline constexpr int kNormalColumns = 9;
inline constexpr int kNormalRows = 100;

// The column titles "-4" … "4" and the row texts ".00" … ".99".
QStringList normalColumnTitles();
QString normalRowText(int row);
// The cell's value and its text with five decimals and `decimal` as the
// separator ("0.97500" for column 1, row 96).
double normalCell(int column, int row);
QString normalCellText(int column, int row, QChar decimal = u'.');
// The column of a title ("-4" … "4") and the row of a row text (".96",
// "0.96", "96"); -1 when there is none.
int normalColumnOf(const QString& title);
int normalRowOf(const QString& text);

}  // namespace numira::stats
