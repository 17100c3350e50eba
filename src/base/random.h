#pragma once

#include <cstdint>

// The program-wide pseudo-random generator: a 32-bit linear congruential
// state that starts at 0 and is never seeded from the clock, so every run
// draws the same sequence.
namespace numira::base {

// Advances the state (state * 134775813 + 1 modulo 2^32) and returns
// state / 2^32, in [0, 1).
double randomDraw() noexcept;

std::uint32_t randomState() noexcept;
void setRandomState(std::uint32_t state) noexcept;

}  // namespace numira::base
