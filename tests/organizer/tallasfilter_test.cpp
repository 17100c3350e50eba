// The sizes table's filter by the sex list and the kind.
#include <gtest/gtest.h>

#include "organizer/tallasfilter.h"

using numira::organizer::tallasFilter;

TEST(TallasFilter, SexByListPositionAndKindByTheRadioButtons) {
  struct Case {
    int position;
    bool shoes;
    const char* filter;
  };
  const Case cases[] = {
      {0, true, "SEXO='HOMBRE' AND TIPO='ZAPATOS'"}, {1, false, "SEXO='MUJER' AND TIPO='TEXTIL'"},
      {2, true, "SEXO='NINO' AND TIPO='ZAPATOS'"},   {3, false, "SEXO='BEBE' AND TIPO='TEXTIL'"},
      // No position chosen (or one past the list): no sex matches.
      {-1, true, "SEXO='' AND TIPO='ZAPATOS'"},      {4, false, "SEXO='' AND TIPO='TEXTIL'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(tallasFilter(c.position, c.shoes), c.filter);
  }
}
