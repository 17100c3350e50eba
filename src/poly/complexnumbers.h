#pragma once

// complex numbers of polinomio, without widgets.
namespace numira::poly {}
