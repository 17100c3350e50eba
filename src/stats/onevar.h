#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// The statistics of one list of values: measures of position, of dispersion
// and the moments, with each value's share and deviation. No widgets: the
// list page, the command line and the tests share it.
namespace numira::stats {

// Rounds to `decimals` places, exact halves to the even neighbour (the
// value is scaled, rounded to a whole number and scaled back). A value whose
// scaling would overflow, or that is not finite, is returned unchanged.
double roundTo(double value, int decimals);

// What one calculation gives. A result that does not fit a double (the
// sum of squares of values near 1e200) is not finite; views show it empty.
// A result that is undefined for the data is
// empty: the relative range and the coefficient of variation when the mean
// is 0, skewness and kurtosis when the second moment is 0 (one value, or all
// equal), a value's share when the sum is 0.
struct OneVarResult {
  int numero = 0;
  double suma = 0;
  double sumacuad = 0;
  double media = 0;
  double mg = 0;  // geometric mean of the absolute values: |Πx|^(1/N)
  double max = 0;
  double min = 0;
  double mediana = 0;
  // The rows the median was taken from, counted from 1 in increasing
  // order: one row (low == high) for an odd count, two for an even one.
  int medianLow = 0;
  int medianHigh = 0;
  double recorrido = 0;
  std::optional<double> recorridoR;
  double desvia11 = 0;    // largest − mean
  double desviasuma = 0;  // Σ|d| over the stored (rounded) deviations
  double desvia13 = 0;    // Σ|d| / N
  double varianza = 0;    // Σd² / N over the stored deviations
  double tipica = 0;
  std::optional<double> pearson;
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0;
  std::optional<double> sim;
  std::optional<double> kurto;
  double l2 = 0;
  // One entry per value, in the values' order: the share in percent
  // rounded to 2 decimals, and the deviation from the mean rounded to the
  // chosen precision, as the list stores them.
  std::vector<std::optional<double>> porciento;
  std::vector<double> desviacion;
  // The running share up to each value, in percent rounded to 2 decimals
  // (the last is 100); empty when the sum is 0.
  std::vector<std::optional<double>> porcientoacum;
};

// The message when there is nothing to calculate.
inline constexpr const char* kNoValues = "Introduzca valores en la tabla para calcular";

// Whether the list can be calculated: it needs at least two rows, or one
// whose value is not 0.
bool canCalculate(std::span<const double> values);

// The calculation of the list; `decimals` is the precision the deviations
// are rounded to. All working values are doubles; sums are kept in
// extended precision. With `rows`, `values` must be in increasing order
// (the list keeps its rows ordered by value) and each row's share, running
// share and deviation are given; without, the values may come in any order,
// the per-row columns are left empty and the median is found by selection,
// which is what a summary of a long list needs. Call only when
// canCalculate holds.
OneVarResult calculateOneVar(std::span<const double> values, int decimals, bool rows = true);

// The explanation under the median, from the two row numbers, in the texts
// given (Spanish by default): "%1" and "%2" stand for the row numbers.
struct MedianTexts {
  std::string odd = "Valor del %1º en órden creciente";
  std::string even = "Valor medio entre el %1º y el %2º en órden creciente";
};
std::string medianText(const OneVarResult& result, const MedianTexts& texts = {});

// The calculated columns of a row from its stored share: the decile and
// the quartile.
inline double decilOf(double porciento) { return porciento / 10; }
inline double cuartilOf(double porciento) { return porciento / 25; }

}  // namespace numira::stats
