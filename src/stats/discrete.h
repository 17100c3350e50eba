#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "base/notation.h"
#include "stats/recordkeys.h"
#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

// The discrete frequency table: each row a value and its absolute
// frequency. The table's definition, the pure calculation the page, the
// command line and the tests share, and the calculation over the table.
namespace numira::stats {

// The discrete frequency table `Table1`: its stored and calculated fields,
// ordered by value; the calculated columns read `context`, which must
// outlive the table.
void defineDiscreteTable(table::Table& table, const FreqContext& context);

// The stored columns of one row as the calculated columns read them; an
// empty field is empty here.
struct DiscreteStored {
  std::optional<double> valor;
  std::optional<double> frecAbsol;
  std::optional<double> frecRelat;
  std::optional<double> frecAcum;
  std::optional<double> desviacion;
  std::optional<double> qi;
};

// The calculated columns of one row. x·f and x²·f read an empty value or
// frequency as 0; the deviation columns are empty while the row has no
// stored deviation, the cumulative relative ones until N is known (and
// above 0), Pi − Qi while either is empty.
struct DiscreteColumns {
  std::optional<double> porciento;  // Fr × 100
  std::optional<double> xf;
  std::optional<double> x2f;
  std::optional<double> df;
  std::optional<double> d2;
  std::optional<double> d2f;
  std::optional<double> d3f;
  std::optional<double> d4f;
  std::optional<double> frecAcum1;      // Pi = Fa / N
  std::optional<double> frecRelatAcum;  // Fa × 100 / N
  std::optional<double> decil;
  std::optional<double> cuartil;
  std::optional<double> piQi;
};

// One row's calculated columns, each rounded to the context's precision.
DiscreteColumns discreteColumns(const DiscreteStored& row, const FreqContext& context);

// One row of the table: a value and its absolute frequency.
struct DiscreteRow {
  double valor = 0;
  double frec = 0;
};

// What the calculation writes back into a row, and the row's calculated
// columns from those values.
struct DiscreteRowResult {
  double frecRelat = 0;
  double frecAcum = 0;
  double desviacion = 0;
  std::optional<double> z;   // empty when σ is 0
  std::optional<double> qi;  // empty when Σx·f is 0
  DiscreteColumns columns;
};

// The results of one calculation. All working values are doubles. A result
// the data leave undefined is empty, never a stale or made-up figure.
struct DiscreteResult {
  double numero = 0;  // N = Σf
  double suma = 0;    // Σx·f
  double media = 0;
  double max = 0;     // largest value, from the first row on
  double min = 0;     // smallest value, rounded to 4 decimals
  double frec = 0;    // largest frequency
  double moda = 0;    // the largest of the modal values
  int modas = 0;      // how many values share the largest frequency
  double p1 = 0, p2 = 0, p3 = 0;  // the quartiles' positions: N/4, N/2, 3N/4
  double q1 = 0, q2 = 0, q3 = 0;
  double mediana = 0;
  double interQ = 0;
  std::optional<double> semiinterq;  // empty when Q3 + Q1 is 0
  double recorrido = 0;
  std::optional<double> recorridoR;  // empty when the mean is 0
  std::optional<double> apertura;    // empty when the smallest value is 0
  double desvia21 = 0;               // largest − mean
  double desvisuma = 0;              // Σ|d|·f over the stored deviations
  double sumax2f = 0;               // Σ of the rounded x²·f column
  double desvia22 = 0;
  double varianza = 0;
  std::optional<double> cuasivarianza;  // empty when N ≤ 1
  double tipica = 0;
  std::optional<double> pearson;    // σ / mean, empty when the mean is 0
  std::optional<double> pearson22;  // the same in percent
  std::optional<double> simetria;   // Fisher, empty when σ is 0
  double simetriap1 = 0;            // mean − mode
  double simetriap2 = 0;            // σ
  std::optional<double> simetriap;  // Pearson, empty when σ is 0
  std::optional<double> curtosis;   // empty when σ is 0
  // Gini: |Σ(Qi − Pi)|, ΣPi − 1 and the index; empty when Σx·f is 0.
  std::optional<double> sumapiqi;
  std::optional<double> sumapi;
  std::optional<double> ig;
  std::vector<DiscreteRowResult> rows;  // one per row, in the rows' order
};

// The message when a frequency is negative: such a table has no meaning.
inline constexpr const char* kNegativeFrequency = "Las frecuencias no pueden ser negativas";

// Why the rows cannot be calculated: kNoValues when there are none or
// their frequencies add up to 0, kNegativeFrequency; nullptr when they can.
const char* discreteRefusal(std::span<const DiscreteRow> rows);

// The calculation of rows in increasing order of value, `decimals` the
// precision the stored and calculated columns are rounded to. Empty when
// discreteRefusal refuses the rows.
std::optional<DiscreteResult> calculateDiscrete(std::span<const DiscreteRow> rows, int decimals);

// The captions that follow the data: the mode's and the four positions',
// each position written with the mask "###.##" in `notation`.
struct DiscreteCaptions {
  QString moda;     // Staticmoda2
  QString mediana;  // Labelmediana2
  QString q1;       // LabelQ1_2
  QString q2;       // LabelQ2_2
  QString q3;       // LabelQ3_2
};
DiscreteCaptions discreteCaptions(const DiscreteResult& result, base::Notation notation,
                                  const TextLookup& texts = {});

// The label of the matching normal distribution: "N(σ,mean)".
QString normalText(const DiscreteResult& result, base::Notation notation);

// What the calculation over the table left: the results, or the message
// when there was nothing to calculate; whether it had to switch the mode
// filter off first.
struct DiscreteCalculation {
  std::optional<DiscreteResult> result;
  QString message;
  QString messageKey;  // the message's key in the module's texts
  bool filterCleared = false;
};

// The calculation of the table (`CalcularClick` without its window):
// finishes the row being edited; refuses with kNoValues when the table has
// fewer than two rows and the current value is 0, and as discreteRefusal
// does; switches the mode filter off first; computes over all rows, sets
// the context's N and precision, writes each row's stored columns back
// column by column and returns to the row that was current (the first when
// it is gone).
DiscreteCalculation calculateDiscreteTable(table::Table& table, FreqContext& context, int decimals);

// The mode filter: only the rows whose frequency equals `frec`, compared
// as numbers.
bool setModeFilter(table::Table& table, double frec);

}  // namespace numira::stats
