#pragma once

// polynomials, Ruffini, the derivative and the integral of polinomio, without widgets.
namespace numira::poly {}
