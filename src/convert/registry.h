#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/notation.h"

// The unit registry: physical quantities ("families") and their units, each
// with a rule to and from its family's base unit. Filled once before any
// window exists and only read afterwards.
namespace numira::convert {

using FamilyId = std::uint16_t;
using UnitId = std::uint16_t;

// A registration defect or a conversion between units of two families.
class ConversionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Registry {
public:
  using Rule = std::function<long double(long double)>;

  // A new family; a name already registered (case-insensitive) throws.
  FamilyId RegisterFamily(const std::string& name);
  // A unit holding `factor` base units (never 0), or one converted by two
  // rules; a description already in the family (case-insensitive) throws.
  UnitId RegisterUnit(FamilyId family, const std::string& description, double factor);
  UnitId RegisterUnit(FamilyId family, const std::string& description, Rule toBase, Rule fromBase);

  std::vector<FamilyId> FamilyList() const;        // registration order
  std::vector<UnitId> UnitList(FamilyId family) const;  // registration order
  const std::string& FamilyName(FamilyId family) const;
  const std::string& UnitDescription(UnitId unit) const;
  FamilyId FamilyOf(UnitId unit) const;

  // To the base unit and back in extended precision, rounded to double
  // once. Units of two families throw ConversionError; a result
  // beyond the double range raises the overflow fault (base::MathFault).
  double ConvertValue(double value, UnitId from, UnitId to) const;

private:
  struct Family {
    std::string name;
    std::vector<UnitId> units;
  };
  struct Unit {
    FamilyId family;
    std::string description;
    Rule toBase, fromBase;
  };
  std::vector<Family> families_;
  std::vector<Unit> units_;
};

// The registry of the fifteen families, filled at its first use.
const Registry& units();

// The families in the order of the converter's tabs: their registered names
// in case-insensitive alphabetical order.
std::vector<FamilyId> familiesInTabOrder(const Registry& registry);

// A unit's key for the command line: the description in lower case with
// accents folded (á→a, ñ→n, ç→c, µ→u, ²→2, ³→3, …) and every run of other
// non-alphanumeric characters turned into one "_", none at either end.
std::string unitKey(const std::string& description);

// The number of a result line in the converter's formats, by the item of
// its list: "0", "1", "2", "3", "4" (that many decimals with grouping), "6"
// (5 decimals), "8" (6 decimals), "E" (general form, at most 8 significant
// digits). Separators are those of `notation`.
std::string formatResult(double value, const std::string& item, base::Notation notation);

}  // namespace numira::convert
