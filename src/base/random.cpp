/*
 * Keeps one global state that every draw advances.
 */
#include "random.h"

namespace numira::base {

namespace {
std::uint32_t g_state = 0;
}

double randomDraw() noexcept {
  // Unsigned arithmetic wraps, which gives the modulo 2^32 step.
  g_state = g_state * 134775813u + 1u;
  return static_cast<double>(g_state) / 4294967296.0;
}

std::uint32_t randomState() noexcept { return g_state; }
void setRandomState(std::uint32_t state) noexcept { g_state = state; }

}  // namespace numira::base
