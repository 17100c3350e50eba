/*
 * Implements the two time subcommands, which timeCommand dispatches on the word after time. diff
 * takes an optional --notation and two clock times read by readTime, then prints the texts that
 * intervalTexts makes from intervalSeconds. countdown takes no options, checks the unit word and
 * then the count, refuses 0, and prints the length in seconds that countdownLength gives, or its
 * refusal text. Usage problems go to err with status 2, and bad values go to out as an error line
 * with status 1.
 */
#include "timecommand.h"

#include <QRegularExpression>
#include <QString>
#include <QTime>

#include <optional>
#include <ostream>

#include "base/notation.h"
#include "cli/options.h"
#include "dates/timetexts.h"

namespace numira::cli {

const char* const kTimeUsage =
    "  time diff [--notation E|A] START END\n"
    "      The interval from START to END (an END before START is on the next\n"
    "      day), as the interval calculator shows it: tiempotrans (H:M:S)\n"
    "      and the length in minutes, hours and seconds. Times are written\n"
    "      H:MM or H:MM:SS, hours 0-23.\n"
    "  time countdown N m|h\n"
    "      The countdown length in seconds of N minutes (m, up to 179) or N\n"
    "      hours (h, up to 23); a count the timer refuses is an error.\n";

namespace {

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kTimeUsage;
  return 2;
}

// Value errors are written to out, not err, and give status 1, unlike usage errors.
int failure(std::ostream& out, const std::string& message) {
  out << "error: " << message << "\n";
  return 1;
}

// "H:MM" or "H:MM:SS" with hours 0-23; nothing otherwise.
std::optional<QTime> readTime(const std::string& text) {
  // The pattern checks only the shape: "25:00" and "7:60" pass it and are rejected by
  // QTime::isValid below. The static expression is compiled once, on the first call.
  static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const QRegularExpressionMatch match = form.match(QString::fromStdString(text));
  if (!match.hasMatch()) return std::nullopt;
  // A missing third group captures an empty text, which is read as 0 seconds, so "7:05" becomes
  // 07:05:00.
  const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
  const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), seconds);
  if (!time.isValid()) return std::nullopt;
  return time;
}

int diff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The notation is American unless --notation sets another.
  base::Notation notation = base::Notation::american();
  std::vector<std::string> operands;
  const auto use = [](const std::string& name) {
    return name == "--notation" ? OptionUse::Value : OptionUse::Unknown;
  };
  const auto take = [&notation](const std::string&, const std::string& value) {
    return takeNotation(value, notation);
  };
  // The first two words, time and diff, are skipped. Only --notation takes a value, and any other
  // option is unknown.
  if (const std::string problem = scanOptions(args, 2, use, take, operands); !problem.empty())
    return usage(err, problem);
  if (operands.size() != 2) return usage(err, "time diff takes two times");
  std::optional<QTime> times[2];
  for (int k = 0; k < 2; ++k) {
    times[k] = readTime(operands[k]);
    // The first time that does not read is reported, and any later one is not tried.
    if (!times[k]) return failure(out, "not a time (HH:MM[:SS]): " + operands[k]);
  }
  const dates::IntervalTexts texts = dates::intervalTexts(dates::intervalSeconds(*times[0], *times[1]), notation);
  out << "tiempotrans\t" << texts.tiempotrans.toStdString() << '\n'
      << "resminutos\t" << texts.resminutos.toStdString() << '\n'
      << "reshoras\t" << texts.reshoras.toStdString() << '\n'
      << "ressegundos\t" << texts.ressegundos.toStdString() << '\n';
  return 0;
}

// A whole number, signed; nothing otherwise.
std::optional<qint64> readWhole(const std::string& text) {
  // At most twelve digits keep the value far inside qint64, so toLongLong cannot overflow. A sign
  // is allowed, and a negative count is left for countdownLength to accept or refuse.
  static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,12}$"));
  const QString written = QString::fromStdString(text);
  if (!whole.match(written).hasMatch()) return std::nullopt;
  return written.toLongLong();
}

int countdown(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> operands;
  // use marks every option as unknown, so countdown accepts none.
  const auto use = [](const std::string&) { return OptionUse::Unknown; };
  const auto take = [](const std::string&, const std::string&) { return std::string(); };
  if (const std::string problem = scanOptions(args, 2, use, take, operands); !problem.empty())
    return usage(err, problem);
  if (operands.size() != 2) return usage(err, "time countdown takes a count and a unit");
  const std::string& unitWord = operands[1];
  // The unit is checked before the count, so a wrong unit is a usage error even when the count is
  // also bad.
  if (unitWord != "m" && unitWord != "h") return usage(err, "the unit is m (minutes) or h (hours): " + unitWord);
  const auto count = readWhole(operands[0]);
  if (!count) return failure(out, "not a whole number: " + operands[0]);
  // The timer's arm key stays disabled for 0: nothing is armed.
  if (*count == 0) return failure(out, "the count must be above 0");
  const bool minutes = unitWord == "m";
  const dates::CountdownLength length =
      dates::countdownLength(*count, minutes ? dates::CountUnit::Minutes : dates::CountUnit::Hours,
                             minutes ? QStringLiteral("Minutos") : QStringLiteral("Horas"));
  // An empty seconds means countdownLength refused the count, for example 180 minutes under the
  // limits the usage names; refusal holds the message printed.
  if (!length.seconds) return failure(out, length.refusal.toStdString());
  out << "length\t" << *length.seconds << '\n';
  return 0;
}

}  // namespace

int timeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[0] is the word time, so a call with nothing after it is a usage error.
  if (args.size() < 2) return usage(err, "time needs diff or countdown");
  const std::string& what = args[1];
  if (what == "diff") return diff(args, out, err);
  if (what == "countdown") return countdown(args, out, err);
  return usage(err, "unknown time command " + what);
}

}  // namespace numira::cli
