#pragma once

#include <string>

namespace numira::organizer {

// The filter text of the sizes table `TableTallas` for a position of the
// sex list (0 "HOMBRE", 1 "MUJER", 2 "NINO", 3 "BEBE"; any other position
// names no sex) and a kind (shoes or clothing). The words are the table's
// own and do not follow the translated list items.
std::string tallasFilter(int sexPosition, bool shoes);

}  // namespace numira::organizer
