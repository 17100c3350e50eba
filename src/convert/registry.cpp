/*
 * Keeps families and their units in two vectors whose positions serve as their ids, each unit
 * holding its family's id and two rules to and from that family's base unit. Registration appends
 * and rejects case-insensitive duplicates. Conversion looks both units up, checks that they share
 * a family and passes the value through the source's toBase and then the target's fromBase.
 * familiesInTabOrder orders the family ids by lowered name.
 */
#include "registry.h"

#include <algorithm>
#include <cmath>

#include "base/checked.h"

namespace numira::convert {

namespace {

// Case-insensitive comparison of ASCII letters; other bytes compare as they are.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

FamilyId Registry::RegisterFamily(const std::string& name) {
  for (const Family& family : families_) {
    if (sameName(family.name, name)) throw ConversionError("Conversion family (" + name + ") already registered");
  }
  // The new family's id is its position in families_, which is why FamilyList can number the
  // families from 0.
  families_.push_back({name, {}});
  return static_cast<FamilyId>(families_.size() - 1);
}

UnitId Registry::RegisterUnit(FamilyId family, const std::string& description, Rule toBase, Rule fromBase) {
  // at throws std::out_of_range for a family id that RegisterFamily never returned. The duplicate
  // check below looks only inside this family, so two families may share a unit description.
  Family& owner = families_.at(family);
  for (UnitId unit : owner.units) {
    if (sameName(units_[unit].description, description)) {
      throw ConversionError("Conversion type (" + description + ") already registered in " + owner.name);
    }
  }
  units_.push_back({family, description, std::move(toBase), std::move(fromBase)});
  const auto id = static_cast<UnitId>(units_.size() - 1);
  owner.units.push_back(id);
  return id;
}

UnitId Registry::RegisterUnit(FamilyId family, const std::string& description, double factor) {
  // A zero factor is refused because fromBase would divide by it. With a factor of 1000, 2 units
  // become 2000 base units, and 2000 base units become 2 again.
  if (factor == 0) throw ConversionError(description + " has a factor of zero");
  const long double f = factor;
  return RegisterUnit(
      family, description, [f](long double v) { return v * f; }, [f](long double v) { return v / f; });
}

std::vector<FamilyId> Registry::FamilyList() const {
  std::vector<FamilyId> ids(families_.size());
  for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<FamilyId>(k);
  return ids;
}

std::vector<UnitId> Registry::UnitList(FamilyId family) const { return families_.at(family).units; }
const std::string& Registry::FamilyName(FamilyId family) const { return families_.at(family).name; }
const std::string& Registry::UnitDescription(UnitId unit) const { return units_.at(unit).description; }
FamilyId Registry::FamilyOf(UnitId unit) const { return units_.at(unit).family; }

double Registry::ConvertValue(double value, UnitId from, UnitId to) const {
  const Unit& a = units_.at(from);
  const Unit& b = units_.at(to);
  if (a.family != b.family) {
    throw ConversionError("Incompatible conversion types [" + a.description + ", " + b.description + "]");
  }
  // Both steps in extended precision, the result rounded to double once.
  const long double base = base::checkResult(a.toBase(value));
  return base::toDouble(base::checkResult(b.fromBase(base)));
}

std::vector<FamilyId> familiesInTabOrder(const Registry& registry) {
  std::vector<FamilyId> ids = registry.FamilyList();
  const auto lower = [&registry](FamilyId id) {
    std::string name = registry.FamilyName(id);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  };
  // stable_sort keeps registration order among names that are equal once lowered, and each
  // comparison lowers both names afresh.
  std::stable_sort(ids.begin(), ids.end(), [&](FamilyId a, FamilyId b) { return lower(a) < lower(b); });
  return ids;
}

}  // namespace numira::convert
