/*
 * Runs the unit-converter command. With --list it prints the families or one family's units.
 * Otherwise it finds FAMILY by case-insensitive name and UNIT by its folded key within that
 * family, reads VALUE, and converts it into every unit of the family. Units always come through
 * unitsInOrder, so --sorted reorders both the unit listing and the conversion lines. Argument
 * errors go to err with status 2; an unknown family or unit, or a failed conversion, is an error
 * line on out with status 1.
 */
#include "convertcommand.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "base/faults.h"
#include "base/notation.h"
#include "base/numberform.h"
#include "base/numread.h"
#include "cli/options.h"
#include "convert/registry.h"

namespace numira::cli {

const char* const kConvertUsage =
    "  convert [--notation E|A] [--sorted] [--format 0|1|2|3|4|6|8|E] FAMILY VALUE UNIT\n"
    "      Converts VALUE (read as the converter's field reads it: the\n"
    "      notation's decimal separator, no grouping, unreadable as 0) from\n"
    "      UNIT into every unit of FAMILY and prints unitkey<TAB>value lines\n"
    "      in the family's order (alphabetical by key with --sorted). The\n"
    "      value is in the plain form, or with --format the converter's\n"
    "      result line: the number in that format, a blank and the unit.\n"
    "  convert [--sorted] --list [FAMILY]\n"
    "      Lists the families (familykey<TAB>name, in tab order) or the units\n"
    "      of FAMILY (unitkey<TAB>description).\n"
    "      FAMILY is a family's name in any case (area, distance, ...,\n"
    "      zzzdensidad); a unit key is its description in lower case with\n"
    "      accents folded and every other run of signs turned into '_'.\n";

namespace {

using convert::FamilyId;
using convert::Registry;
using convert::UnitId;

struct Options {
  base::Notation notation = base::Notation::american();
  bool sorted = false;
  bool list = false;
  std::optional<std::string> format;
  std::vector<std::string> operands;
};

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kConvertUsage;
  return 2;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The accepted --format items. Any other text is refused, lower-case 'e' included.
bool isFormatItem(const std::string& item) {
  static const char* const kItems[] = {"0", "1", "2", "3", "4", "6", "8", "E"};
  return std::find(std::begin(kItems), std::end(kItems), item) != std::end(kItems);
}

// --notation and --format take a value, while --sorted and --list are flags. Scanning starts after
// the command word.
std::string parseOptions(const std::vector<std::string>& args, Options& options) {
  const auto use = [](const std::string& name) {
    if (name == "--notation" || name == "--format") return OptionUse::Value;
    if (name == "--sorted" || name == "--list") return OptionUse::Flag;
    return OptionUse::Unknown;
  };
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") return takeNotation(value, options.notation);
    if (name == "--format") {
      if (!isFormatItem(value)) return "format must be 0, 1, 2, 3, 4, 6, 8 or E";
      options.format = value;
    } else if (name == "--sorted") {
      options.sorted = true;
    } else {
      options.list = true;
    }
    return {};
  };
  return scanOptions(args, 1, use, take, options.operands);
}

// Compares lower-cased names, so 'AREA' and 'area' find the same family. The first match in
// FamilyList order wins.
std::optional<FamilyId> findFamily(const Registry& registry, const std::string& name) {
  const std::string wanted = lower(name);
  for (FamilyId id : registry.FamilyList()) {
    if (lower(registry.FamilyName(id)) == wanted) return id;
  }
  return std::nullopt;
}

// A unit and its key, in the order the lines are written.
struct KeyedUnit {
  UnitId id;
  std::string key;
};

// Each unit's key is built once here from its description. The same keys are used to match UNIT
// and as the printed keys.
std::vector<KeyedUnit> unitsInOrder(const Registry& registry, FamilyId family, bool sorted) {
  std::vector<KeyedUnit> list;
  for (UnitId id : registry.UnitList(family)) list.push_back({id, convert::unitKey(registry.UnitDescription(id))});
  // The folded key is lower case without accents, so ordering by it is the
  // case-insensitive, accent-aware order of the descriptions.
  if (sorted) std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return list;
}

int listCommand(const Registry& registry, const Options& options, std::ostream& out, std::ostream& err) {
  // Without FAMILY the families come in tab order, whatever --sorted says; --sorted only reorders
  // a family's units.
  if (options.operands.size() > 1) return usage(err, "--list takes at most one FAMILY");
  if (options.operands.empty()) {
    for (FamilyId id : convert::familiesInTabOrder(registry)) {
      out << lower(registry.FamilyName(id)) << "\t" << registry.FamilyName(id) << "\n";
    }
    return 0;
  }
  const auto family = findFamily(registry, options.operands[0]);
  if (!family) {
    // An unknown family counts as a failed lookup, not a usage error, so the line goes to out with
    // status 1.
    out << "error: unknown family " << options.operands[0] << "\n";
    return 1;
  }
  for (const KeyedUnit& unit : unitsInOrder(registry, *family, options.sorted)) {
    out << unit.key << "\t" << registry.UnitDescription(unit.id) << "\n";
  }
  return 0;
}

}  // namespace

int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  if (const std::string problem = parseOptions(args, options); !problem.empty()) return usage(err, problem);
  const Registry& registry = convert::units();
  if (options.list) {
    // --format only shapes conversion lines, so it is refused with --list. --notation is accepted
    // there but changes nothing in a listing.
    if (options.format) return usage(err, "--list takes no --format");
    return listCommand(registry, options, out, err);
  }
  if (options.operands.size() != 3) return usage(err, "convert needs FAMILY VALUE UNIT");
  const std::string& familyName = options.operands[0];
  const std::string& unitName = options.operands[2];

  const auto family = findFamily(registry, familyName);
  if (!family) {
    out << "error: unknown family " << familyName << "\n";
    return 1;
  }
  const std::vector<KeyedUnit> list = unitsInOrder(registry, *family, options.sorted);
  // UNIT must equal a key exactly, unlike FAMILY. Keys are lower case, so a UNIT text with
  // upper-case letters never matches.
  const auto from = std::find_if(list.begin(), list.end(), [&](const KeyedUnit& u) { return u.key == unitName; });
  if (from == list.end()) {
    out << "error: unknown unit " << unitName << " in " << registry.FamilyName(*family) << "\n";
    return 1;
  }
  // As the converter's value field: an unreadable or empty text is 0.
  const double value = base::readPlain(options.operands[1], options.notation).value_or(0);

  // Lines are collected before writing. On a fault, the lines of the units already converted are
  // written first, followed by the error line.
  std::string lines;
  for (const KeyedUnit& unit : list) {
    double result = 0;
    try {
      result = registry.ConvertValue(value, from->id, unit.id);
    } catch (const base::MathFault&) {
      out << lines << "error: No se puede convertir\n";
      return 1;
    }
    lines += unit.key;
    lines += '\t';
    // With --format the value part is the converter's result line: the formatted number, a blank,
    // then the unit's description.
    if (options.format) {
      lines += convert::formatResult(result, *options.format, options.notation);
      lines += ' ';
      lines += registry.UnitDescription(unit.id);
    } else {
      lines += base::plainForm(result, options.notation);
    }
    lines += '\n';
  }
  out << lines;
  return 0;
}

}  // namespace numira::cli
