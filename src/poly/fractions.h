#pragma once

// fractions, divisibility and decimals of polinomio, without widgets.
namespace numira::poly {}
