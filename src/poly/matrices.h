#pragma once

// matrices and determinants of polinomio, without widgets.
namespace numira::poly {}
