/*
 * Stores the run's notation in one global, European until setCurrent replaces it.
 */
#include "notation.h"

namespace numira::base {

namespace {
Notation g_current = Notation::european();
}

Notation Notation::current() { return g_current; }

void Notation::setCurrent(Notation notation) { g_current = notation; }

}  // namespace numira::base
