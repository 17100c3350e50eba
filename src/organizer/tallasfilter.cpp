/*
 * Builds the SEXO and TIPO filter text; a position outside 0 to 3 leaves the quotes after SEXO
 * empty.
 */
#include "tallasfilter.h"

namespace numira::organizer {

std::string tallasFilter(int sexPosition, bool shoes) {
  static const char* const kSexes[] = {"HOMBRE", "MUJER", "NINO", "BEBE"};
  const std::string sex = sexPosition >= 0 && sexPosition < 4 ? kSexes[sexPosition] : "";
  return "SEXO='" + sex + "' AND TIPO='" + (shoes ? "ZAPATOS" : "TEXTIL") + "'";
}

}  // namespace numira::organizer
