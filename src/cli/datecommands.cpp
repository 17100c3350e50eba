/*
 * Runs the date and planner commands. dateCommand takes the sub-command from args[1] and parses
 * options from args[2] with the names that sub-command allows. Then info, diff, period or roman
 * checks its operands and prints key<TAB>value lines. plannerCommand reads one date, with an
 * optional colour and note, and prints where the day sits in its year's planner and its label.
 * They share DateOptions, readDate for the YYYY-MM-DD form and range, and readWhole for bounded
 * integers. Shape problems go to err with status 2, while a bad value is an error line on out with
 * status 1.
 */
#include "datecommands.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <ostream>

#include "base/notation.h"
#include "base/roman.h"
#include "cli/options.h"
#include "dates/datefacts.h"
#include "dates/yearplan.h"

namespace numira::cli {

const char* const kDateUsage =
    "  date info [--notation E|A] YYYY-MM-DD\n"
    "      The year facts, zodiac sign, season and ISO week of a date.\n"
    "  date diff [--notation E|A] START END\n"
    "      The interval between two dates in the fifteen units, days to\n"
    "      millennia (a month counts 31 days, a year 365).\n"
    "  date period [--notation E|A] [--end] INDEX DATE [N]\n"
    "      Lays period INDEX (0-18, the items of the period list) from DATE,\n"
    "      or back from it with --end, and prints its length, both dates and\n"
    "      the interval. N (whole, 0-32000) is the count for the free\n"
    "      periods 16 (days), 17 (weeks) and 18 (years); it defaults to 0.\n"
    "  date roman N\n"
    "      N in Roman numerals (1-9999; empty for anything else).\n"
    "  planner day [--color R,G,B] [--note TEXT] YYYY-MM-DD\n"
    "      Where the day sits in its year's planner grid, whether it is a\n"
    "      weekend day, and the label the planner shows when it is chosen\n"
    "      with that colour and note.\n"
    "  Dates are written YYYY-MM-DD, from 1601-01-01 to 9999-12-31.\n";

namespace {

// fromEnd is set by --end, and color and note only by the planner. Each sub-command reads just the
// fields it uses.
struct DateOptions {
  base::Notation notation = base::Notation::american();
  bool fromEnd = false;
  std::optional<std::string> color;
  std::optional<std::string> note;
  std::vector<std::string> operands;
};

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kDateUsage;
  return 2;
}

// Unlike usage, this writes to out, so the error line stands where the results would have been.
int failure(std::ostream& out, const std::string& message) {
  out << "error: " << message << "\n";
  return 1;
}

// Options from args[first]; the names the command takes are listed.
std::string parse(const std::vector<std::string>& args, std::size_t first, const std::vector<std::string>& allowed,
                  DateOptions& options) {
  // A name outside allowed is Unknown. Of the allowed names only --end is a flag; the others take
  // a value.
  const auto use = [&allowed](const std::string& name) {
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) return OptionUse::Unknown;
    return name == "--end" ? OptionUse::Flag : OptionUse::Value;
  };
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--end") {
      options.fromEnd = true;
    } else if (name == "--notation") {
      if (std::string problem = takeNotation(value, options.notation); !problem.empty()) return problem;
    } else if (name == "--color") {
      options.color = value;
    } else if (name == "--note") {
      options.note = value;
    }
    return {};
  };
  return scanOptions(args, first, use, take, options.operands);
}

// A date argument; the reason it was refused otherwise.
std::optional<QDate> readDate(const std::string& text, std::string& problem) {
  const QDate date = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd"));
  // The length check demands the full ten-character form, such as 2024-03-05. A text of any other
  // length is refused even when Qt reads a valid date from it.
  if (!date.isValid() || text.size() != 10) {
    problem = "not a date (YYYY-MM-DD): " + text;
    return std::nullopt;
  }
  if (!dates::inRange(date)) {
    problem = "date outside 1601-01-01 ... 9999-12-31: " + text;
    return std::nullopt;
  }
  return date;
}

// A whole number from min to max; nothing otherwise.
std::optional<long long> readWhole(const std::string& text, long long min, long long max) {
  // A limit of 18 characters keeps std::stoll in range: 999999999999999999 is below the long long
  // maximum of about 9.22e18.
  if (text.empty() || text.size() > 18) return std::nullopt;
  // One leading sign is allowed, but a sign alone is refused. For example, '+7' reads as 7, while
  // '1e3', ' 7' and '7.0' fail the digit check.
  std::size_t k = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (k == text.size()) return std::nullopt;
  for (std::size_t j = k; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
  }
  const long long value = std::stoll(text);
  // Both bounds are inclusive.
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::string iso(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")).toStdString(); }

std::string lower(const char* name) {
  std::string text = name;
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Prints one line per interval unit: the unit's field name in lower case, then its value from
// dates::intervalValues for the day count.
void printInterval(long long days, base::Notation notation, std::ostream& out) {
  const auto values = dates::intervalValues(days);
  for (int k = 0; k < dates::kUnitCount; ++k)
    out << lower(dates::intervalUnits()[k].field) << '\t' << dates::unitText(values[k], notation) << '\n';
}

int info(const DateOptions& options, std::ostream& out, std::ostream& err) {
  if (options.operands.size() != 1) return usage(err, "date info takes one date");
  std::string problem;
  const auto date = readDate(options.operands[0], problem);
  if (!date) return failure(out, problem);
  const dates::YearFacts facts = dates::yearFacts(date->year(), options.notation);
  // zodiacSign is 1-based, hence sign - 1 to index the zodiac items, while seasonOf takes the sign
  // as it is.
  const int sign = dates::zodiacSign(date->month(), date->day());
  out << "labelano\t" << facts.ano << '\n'
      << "labelbisiesto\t" << facts.bisiesto << '\n'
      << "labelromano\t" << facts.romano << '\n'
      << "labelsiglo\t" << facts.siglo << '\n'
      << "labelmusulman\t" << facts.musulman << '\n'
      << "labellustro\t" << facts.lustro << '\n'
      << "combobox1\t" << dates::zodiacItems()[sign - 1].toStdString() << '\n'
      << "estacion\t" << dates::seasonItems()[dates::seasonOf(sign)].toStdString() << '\n'
      << "semana\t" << date->weekNumber() << '\n';
  return 0;
}

int diff(const DateOptions& options, std::ostream& out, std::ostream& err) {
  if (options.operands.size() != 2) return usage(err, "date diff takes two dates");
  std::string problem;
  const auto start = readDate(options.operands[0], problem);
  if (!start) return failure(out, problem);
  const auto end = readDate(options.operands[1], problem);
  if (!end) return failure(out, problem);
  printInterval(dates::dayCount(*start, *end), options.notation, out);
  return 0;
}

int period(const DateOptions& options, std::ostream& out, std::ostream& err) {
  if (options.operands.size() < 2 || options.operands.size() > 3)
    return usage(err, "date period takes INDEX DATE [N]");
  // INDEX is checked first, so a bad index is reported before any problem with the date or N.
  const auto index = readWhole(options.operands[0], 0, dates::kPeriodCount - 1);
  if (!index) return failure(out, "period index must be a whole number from 0 to 18: " + options.operands[0]);
  // Only the free periods take N. Giving N for a fixed period is a usage error, not a failure.
  const bool free = *index >= dates::kFirstFreePeriod;
  if (options.operands.size() == 3 && !free) return usage(err, "N is given only for the periods 16 to 18");
  std::string problem;
  const auto date = readDate(options.operands[1], problem);
  if (!date) return failure(out, problem);
  // A fixed period's count comes from its item in periodItems. A free period counts 0 unless N is
  // given; for example, '17 2024-01-01 3' counts 3 for period 17.
  long long count = free ? 0 : dates::periodItems()[*index].days;
  if (options.operands.size() == 3) {
    const auto n = readWhole(options.operands[2], 0, 32000);
    if (!n) return failure(out, "N must be a whole number from 0 to 32000: " + options.operands[2]);
    count = *n;
  }
  const long long days = dates::periodDays(static_cast<int>(*index), count);
  // The date is passed as both start and end, and fromEnd tells layPeriod which way to lay the
  // span. A span that leaves the supported range comes back empty.
  const auto span = dates::layPeriod(*date, *date, days, options.fromEnd);
  if (!span) return failure(out, "the period runs past 1601-01-01 ... 9999-12-31");
  // intervalo1 prints the count, not the day total that periodDays made from it.
  out << "intervalo1\t" << count << '\n' << "fecha2\t" << iso(span->start) << '\n' << "fecha3\t" << iso(span->end) << '\n';
  printInterval(dates::dayCount(span->start, span->end), options.notation, out);
  return 0;
}

int roman(const DateOptions& options, std::ostream& out, std::ostream& err) {
  if (options.operands.size() != 1) return usage(err, "date roman takes one number");
  // These bounds only cap the input at 12 digits. Which numbers get a Roman form is left to
  // base::romanNumeral.
  const auto n = readWhole(options.operands[0], -999999999999LL, 999999999999LL);
  if (!n) return failure(out, "not a whole number: " + options.operands[0]);
  out << "romano\t" << base::romanNumeral(*n) << '\n';
  return 0;
}

// "R,G,B" with each part 0 to 255.
std::optional<dates::PlanColour> readRgb(const std::string& text) {
  // parts starts with one empty part, and each comma opens a new one. So '1,2,3' gives three
  // parts, '1,2,3,' four, and '' one. Empty parts fail readWhole.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  if (parts.size() != 3) return std::nullopt;
  int rgb[3];
  for (int k = 0; k < 3; ++k) {
    const auto value = readWhole(parts[k], 0, 255);
    if (!value) return std::nullopt;
    rgb[k] = static_cast<int>(*value);
  }
  return dates::PlanColour{rgb[0], rgb[1], rgb[2]};
}

}  // namespace

int dateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return usage(err, "date needs info, diff, period or roman");
  const std::string& what = args[1];
  DateOptions options;
  // --end is allowed only for period. --notation is accepted by every date sub-command, roman
  // included, although roman prints nothing that depends on it.
  std::vector<std::string> allowed{"--notation"};
  if (what == "period") allowed.push_back("--end");
  // Options are parsed before the sub-command word is checked, so an option problem is reported
  // even when the word itself is unknown.
  if (const std::string problem = parse(args, 2, allowed, options); !problem.empty()) return usage(err, problem);
  if (what == "info") return info(options, out, err);
  if (what == "diff") return diff(options, out, err);
  if (what == "period") return period(options, out, err);
  if (what == "roman") return roman(options, out, err);
  return usage(err, "unknown date command " + what);
}

int plannerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2 || args[1] != "day") return usage(err, "planner needs day");
  DateOptions options;
  // The planner allows --color and --note, both taking values, and no --notation.
  if (const std::string problem = parse(args, 2, {"--color", "--note"}, options); !problem.empty())
    return usage(err, problem);
  if (options.operands.size() != 1) return usage(err, "planner day takes one date");
  std::string problem;
  const auto date = readDate(options.operands[0], problem);
  if (!date) return failure(out, problem);
  // Without --color the day is labelled as if chosen with white.
  dates::PlanColour colour{255, 255, 255};
  if (options.color) {
    const auto rgb = readRgb(*options.color);
    if (!rgb) return failure(out, "colour must be R,G,B with each part from 0 to 255: " + *options.color);
    colour = *rgb;
  }
  std::array<QString, 5> labels;
  // The first five legend labels are copied into the array that dayLabel takes.
  for (std::size_t k = 0; k < labels.size(); ++k) labels[k] = QString::fromUtf8(dates::legend()[k].label);
  const QString note = QString::fromStdString(options.note.value_or(std::string()));
  // Names of the weekday and month in Spanish: the terminal's language
  // never changes what the command prints.
  const QString label = dates::dayLabel(dates::longDate(*date, QLocale(QLocale::Spanish, QLocale::Spain)), colour,
                                        note, labels);
  out << "row\t" << date->month() << '\n'
      << "col\t" << dates::YearPlan::columnOf(*date) << '\n'
      << "weekend\t" << (dates::YearPlan::isWeekend(*date) ? "true" : "false") << '\n'
      << "labelplaning\t" << label.toStdString() << '\n';
  return 0;
}

}  // namespace numira::cli
