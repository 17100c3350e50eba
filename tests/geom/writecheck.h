#pragma once

// Reading what a handler wrote: the last write to a control, as a number or
// a text (a missing write fails the test that asked for it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geom/writes.h"

namespace numira::testing {

inline const geom::Write* written(const geom::Writes& writes, const std::string& control) {
  const geom::Write* last = nullptr;
  for (const geom::Write& w : writes)
    if (w.control == control) last = &w;
  return last;
}

inline double number(const geom::Writes& writes, const std::string& control) {
  const geom::Write* w = written(writes, control);
  EXPECT_NE(w, nullptr) << control;
  return w != nullptr ? w->number : NAN;
}

inline std::string text(const geom::Writes& writes, const std::string& control) {
  const geom::Write* w = written(writes, control);
  EXPECT_NE(w, nullptr) << control;
  return w != nullptr ? w->text : "<none>";
}

}  // namespace numira::testing
