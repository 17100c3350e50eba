#pragma once

#include <optional>
#include <string>

// The progressions, Laplace's rule and the standardisation of estadistica
// without widgets. A result the inputs leave undefined, or beyond the
// double range, is empty.
namespace numira::stats {

struct Arithmetic {
  double t1 = 0, t2 = 0, t3 = 0;
  std::optional<double> tn;  // a + (n − 1)·d
  std::optional<double> sn;  // (a + an)·n / 2
};
Arithmetic arithmetic(double a, double d, double n);

struct Geometric {
  std::optional<double> t1, t2, t3;
  std::optional<double> tn;  // a·r^(n − 1)
  std::optional<double> sn;  // (an·r − a) / (r − 1); n·a when r = 1
  std::optional<double> pn;  // |a·an|^(n/2), the positive root of the product of the n terms
};
Geometric geometric(double a, double r, double n);

// Laplace's rule for F favourable of P possible cases; undefined when
// P = 0. `tooMany` when F > P: the results are given and the notice shown.
struct Laplace {
  std::optional<double> proba, proba100, probaneg;
  bool tooMany = false;
};
Laplace laplace(double favourable, double possible);
inline constexpr const char* kTooManyFavourable =
    "Sucesos favorables no pueden superar a los posibles. Cambie antes estos";

// z = (x − μ) / σ rounded to `decimals`; undefined when σ = 0.
std::optional<double> standardise(double x, double mu, double sigma, int decimals);

}  // namespace numira::stats
