#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"

namespace numira::testing {

// Gives the calculator a display mask the way the user does, through the
// decimals list and the "Requeridos" box ("up to n decimals" preferred).
inline void useMask(calc::Calculator& calc, const std::string& mask) {
  for (bool requeridos : {false, true}) {
    for (int index = 0; index < static_cast<int>(calc::Calculator::decimalesItems().size()); ++index) {
      calc.setDecimales(index, requeridos);
      if (calc.state().mascara == mask) return;
    }
  }
  ADD_FAILURE() << "no decimals choice gives the mask " << mask;
}

}  // namespace numira::testing
