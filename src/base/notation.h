#pragma once

namespace numira::base {

// The two number notations of the suite. Chosen once at start-up from the
// settings and fixed for the run; every text the programs write or read
// uses these two characters.
struct Notation {
  char decimal;
  char grouping;

  static constexpr Notation european() { return {',', '.'}; }
  static constexpr Notation american() { return {'.', ','}; }

  // The notation in force for this run (European until set).
  static Notation current();
  static void setCurrent(Notation notation);

  friend constexpr bool operator==(Notation, Notation) = default;
};

}  // namespace numira::base
