#include "stats/onevar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/rounding.h"

namespace numira::stats {

namespace {

// 10^k for the precisions in use, without a pow per value.
double powerOfTen(int k) {
  static const auto table = [] {
    std::array<double, 23> t{};
    double p = 1;
    for (double& entry : t) {
      entry = p;
      p *= 10;
    }
    return t;
  }();
  return k >= 0 && k < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(k)] : std::pow(10.0, k);
}

}  // namespace

double roundTo(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = powerOfTen(decimals);
  const double scaled = value * scale;
  // Above about 1e302 (for 6 decimals) the scaled value no longer fits, and
  // a value that large has no decimals to round anyway.
  if (!std::isfinite(scaled)) return value;
  const double rounded = base::roundHalfEven(scaled) / scale;
  return std::isfinite(rounded) ? rounded : value;
}

bool canCalculate(std::span<const double> values) {
  return values.size() >= 2 || (values.size() == 1 && values[0] != 0);
}

OneVarResult calculateOneVar(std::span<const double> values, int decimals, bool rows) {
  OneVarResult r;
  const std::size_t n = values.size();
  r.numero = static_cast<int>(n);
  if (n == 0) return r;
  const long double count = static_cast<long double>(n);

  // First pass: extremes from the first row, the sum, the sum of squares
  // and the logarithm of the product's absolute value (a product of many
  // values would overflow long before its root does).
  long double sum = 0;
  long double squares = 0;
  long double logProduct = 0;
  bool zero = false;
  r.max = values[0];
  r.min = values[0];
  for (const double x : values) {
    if (x > r.max) r.max = x;
    if (x < r.min) r.min = x;
    sum += x;
    squares += static_cast<long double>(x) * x;
    if (x == 0)
      zero = true;
    else
      logProduct += std::log(std::fabs(x));
  }
  r.suma = static_cast<double>(sum);
  r.sumacuad = static_cast<double>(squares);
  r.l2 = static_cast<double>(std::sqrt(squares));
  const long double mean = sum / count;
  r.media = static_cast<double>(mean);
  r.mg = zero ? 0.0 : static_cast<double>(std::exp(logProduct / count));
  r.recorrido = r.max - r.min;
  if (r.media != 0) r.recorridoR = r.recorrido / r.media;
  r.desvia11 = r.max - r.media;

  // The central moments about the mean; equal values have none, whatever
  // the rounding of their mean.
  r.m1 = r.media;
  if (r.max != r.min) {
    long double m2 = 0, m3 = 0, m4 = 0;
    for (const double x : values) {
      const long double d = x - mean;
      const long double d2 = d * d;
      m2 += d2;
      m3 += d2 * d;
      m4 += d2 * d2;
    }
    r.m2 = static_cast<double>(m2 / count);
    r.m3 = static_cast<double>(m3 / count);
    r.m4 = static_cast<double>(m4 / count);
    if (r.m2 > 0 && std::isfinite(r.m2)) {
      r.sim = r.m3 / std::pow(r.m2, 1.5);
      r.kurto = r.m4 / (r.m2 * r.m2);
      if (!std::isfinite(*r.sim)) r.sim.reset();
      if (!std::isfinite(*r.kurto)) r.kurto.reset();
    }
  }

  // Each row's share and deviation as the list stores them; the dispersion
  // is summed over the stored (rounded) deviations.
  if (rows) {
    r.porciento.reserve(n);
    r.porcientoacum.reserve(n);
    r.desviacion.reserve(n);
  }
  long double absSum = 0;
  long double squareSum = 0;
  long double running = 0;
  for (const double x : values) {
    const double d = roundTo(x - r.media, decimals);
    absSum += std::fabs(d);
    squareSum += static_cast<long double>(d) * d;
    if (!rows) continue;
    running += x;
    if (r.suma != 0) {
      r.porciento.push_back(roundTo(x / r.suma * 100, 2));
      r.porcientoacum.push_back(roundTo(static_cast<double>(running / sum * 100), 2));
    } else {
      r.porciento.emplace_back();
      r.porcientoacum.emplace_back();
    }
    r.desviacion.push_back(d);
  }
  r.desviasuma = static_cast<double>(absSum);
  r.desvia13 = static_cast<double>(absSum / count);
  r.varianza = static_cast<double>(squareSum / count);
  r.tipica = std::sqrt(r.varianza);
  if (r.media != 0) r.pearson = r.tipica / r.media;

  // The median of the ordered rows: the rows themselves, or the values
  // selected at their places from a copy.
  double high = 0;
  double low = 0;
  if (rows) {
    high = values[n / 2];
    low = n % 2 == 1 ? high : values[n / 2 - 1];
  } else {
    std::vector<double> copy(values.begin(), values.end());
    const auto middle = copy.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(copy.begin(), middle, copy.end());
    high = *middle;
    low = n % 2 == 1 ? high : *std::max_element(copy.begin(), middle);
  }
  if (n % 2 == 1) {
    r.medianLow = r.medianHigh = static_cast<int>(n / 2 + 1);
    r.mediana = high;
  } else {
    r.medianLow = static_cast<int>(n / 2);
    r.medianHigh = r.medianLow + 1;
    r.mediana = static_cast<double>((static_cast<long double>(low) + high) / 2);
  }
  return r;
}

std::string medianText(const OneVarResult& result, const MedianTexts& texts) {
  const auto fill = [](std::string text, const char* mark, int number) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
  };
  if (result.numero == 0) return {};
  if (result.medianLow == result.medianHigh) return fill(texts.odd, "%1", result.medianLow);
  return fill(fill(texts.even, "%1", result.medianLow), "%2", result.medianHigh);
}

}  // namespace numira::stats
