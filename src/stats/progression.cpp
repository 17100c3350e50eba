#include "stats/progression.h"

#include <cmath>

#include "stats/onevar.h"

namespace numira::stats {

namespace {

std::optional<double> finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Arithmetic arithmetic(double a, double d, double n) {
  Arithmetic out;
  out.t1 = a;
  out.t2 = a + d;
  out.t3 = out.t2 + d;
  out.tn = finite(a + (n - 1) * d);
  if (out.tn) out.sn = finite((a + *out.tn) * n / 2);
  return out;
}

Geometric geometric(double a, double r, double n) {
  Geometric out;
  out.t1 = a;
  out.t2 = finite(a * r);
  if (out.t2) out.t3 = finite(*out.t2 * r);
  // A whole exponent raises a negative ratio too; a fractional one is
  // undefined for it.
  out.tn = finite(a * std::pow(r, n - 1));
  if (!out.tn) return out;
  if (r == 1) {
    out.sn = finite(n * a);
  } else {
    out.sn = finite((*out.tn * r - a) / (r - 1));
  }
  // The product of the terms is (a·an)^(n/2): through logarithms it is
  // found wherever its own value fits, though a·an raised to n would not.
  const double base = std::fabs(a * *out.tn);
  if (base == 0) {
    out.pn = n > 0 ? std::optional<double>(0.0) : std::nullopt;
  } else if (std::isfinite(base)) {
    out.pn = finite(std::exp(n / 2 * std::log(base)));
  } else {
    out.pn = finite(std::exp(n / 2 * (std::log(std::fabs(a)) + std::log(std::fabs(*out.tn)))));
  }
  return out;
}

Laplace laplace(double favourable, double possible) {
  Laplace out;
  if (possible == 0) return out;
  out.proba = finite(favourable / possible);
  if (out.proba) {
    out.proba100 = finite(*out.proba * 100);
    out.probaneg = 1 - *out.proba;
  }
  out.tooMany = favourable > possible;
  return out;
}

std::optional<double> standardise(double x, double mu, double sigma, int decimals) {
  if (sigma == 0) return std::nullopt;
  return finite(roundTo((x - mu) / sigma, decimals));
}

}  // namespace numira::stats
