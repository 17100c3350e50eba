#pragma once

// the equation solvers of polinomio, without widgets.
namespace numira::poly {}
