/*
 * Formats doubles to text and reads them back in each display format, and builds the numeric line
 * edit on those two functions. The edit keeps its value and free-text state, renders them with
 * formatNumber, and reads typed text with readNumber. Two flags keep code writes and re-entrant
 * handlers from firing `changed` twice.
 */
#include "numericedit.h"

#include "widgets/guard.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "base/notation.h"

namespace numira::widgets {

namespace {

// Just below 2^63 (about 9.22e18), so llround of any smaller magnitude fits in a long long.
constexpr double kLargestWhole = 9.2e18;  // inside the range of a 64-bit integer

QString withSeparator(QString text, char decimal) {
  if (decimal != '.') text.replace(u'.', QChar::fromLatin1(decimal));
  return text;
}

QString inBase(double value, int base) {
  // The magnitude is negated in unsigned arithmetic so that no signed overflow occurs. For
  // example, -255 in base 16 gives "-FF".
  const long long whole = std::llround(value);
  const unsigned long long magnitude =
      whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
  const QString digits = QString::number(magnitude, base).toUpper();
  return whole < 0 ? u'-' + digits : digits;
}

}  // namespace

QString formatNumber(double value, DisplayFormat format, int decimals, char decimal) {
  // Decimals beyond 0..15 are clamped rather than rejected.
  decimals = std::clamp(decimals, 0, 15);
  const bool whole = format == DisplayFormat::Integer || format == DisplayFormat::Hexadecimal ||
                     format == DisplayFormat::Binary || format == DisplayFormat::Octal;
  if (!std::isfinite(value) || (whole && std::fabs(value) >= kLargestWhole)) format = DisplayFormat::Scientific;

  QString text;
  switch (format) {
    case DisplayFormat::Plain:
      text = QString::number(value, 'f', decimals);
      // QString::number always uses '.', so trailing zeros and then a bare point are cut. For
      // example, 2.50 becomes "2.5" and 3.00 becomes "3".
      if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
      }
      // For example, -0.001 with 2 decimals gives "-0.00", then "-0", then "0".
      if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
      return withSeparator(text, decimal);
    case DisplayFormat::Fixed:
      text = QString::number(value, 'f', decimals);
      // A negative value that rounds to zero shows no sign.
      if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
      return withSeparator(text, decimal);
    case DisplayFormat::Scientific:
      return withSeparator(QString::number(value, 'E', decimals), decimal);
    case DisplayFormat::Integer:
      // Whole-number formats never contain a separator, so they skip withSeparator.
      return QString::number(std::llround(value));
    case DisplayFormat::Hexadecimal:
      return inBase(value, 16);
    case DisplayFormat::Binary:
      return inBase(value, 2);
    case DisplayFormat::Octal:
      return inBase(value, 8);
  }
  return text;
}

std::optional<double> readNumber(const QString& input, DisplayFormat format, char decimal) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return 0.0;
  int base = 0;
  if (format == DisplayFormat::Hexadecimal) base = 16;
  if (format == DisplayFormat::Binary) base = 2;
  if (format == DisplayFormat::Octal) base = 8;
  bool ok = false;
  // Base formats accept only an integer in that base, so a fraction or a stray digit gives
  // nothing.
  if (base != 0) {
    const long long whole = text.toLongLong(&ok, base);
    if (ok) return static_cast<double>(whole);
    return std::nullopt;
  }
  QString plain = text;
  if (decimal != '.') {
    // For example, with ',' as the separator, "3,5" reads 3.5 and "3.5" reads nothing.
    if (plain.contains(u'.')) return std::nullopt;  // only the notation's separator is a separator
    plain.replace(QChar::fromLatin1(decimal), u'.');
  }
  const double value = plain.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTag(0);
  render();
  // Connected after the first render, so the initial text fires nothing. writing_ lets only typed
  // text reach userEdited.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!writing_) userEdited();
  });
}

char NumericEdit::decimalSeparator() const { return base::Notation::current().decimal; }

void NumericEdit::setValue(double value) {
  value_ = value;
  freeText_ = false;
  render();
}

void NumericEdit::setFreeText(const QString& text) {
  value_ = 0;
  freeText_ = true;
  // The value and the free-text flag change even when the text already matches, but `changed` then
  // stays silent.
  if (text == this->text()) return;
  writing_ = true;
  setText(text);
  writing_ = false;
  emitChanged();
}

void NumericEdit::setDisplayFormat(DisplayFormat format) {
  format_ = format;
  // While free text is shown, a new format, decimals or unit is only stored. The next setValue
  // renders it.
  if (!freeText_) render();
}

void NumericEdit::setDecimals(int decimals) {
  decimals_ = std::clamp(decimals, 0, 15);
  if (!freeText_) render();
}

void NumericEdit::setUnit(const QString& unit) {
  unit_ = unit;
  if (!freeText_) render();
}

int NumericEdit::tag() const { return property("tag").toInt(); }
void NumericEdit::setTag(int tag) { setProperty("tag", tag); }

void NumericEdit::render() {
  QString shown = formatNumber(value_, format_, decimals_, decimalSeparator());
  if (!unit_.isEmpty()) shown += u' ' + unit_;
  if (shown == text()) return;
  writing_ = true;
  setText(shown);
  writing_ = false;
  emitChanged();
}

// A typed text: the number it holds (the unit text may stay behind it), or
// a free text that reads 0.
void NumericEdit::userEdited() {
  QString typed = text().trimmed();
  // For example, "12.5 kg" with unit "kg" leaves "12.5 ", which readNumber trims. Text that is not
  // a number becomes free text with value 0.
  if (!unit_.isEmpty() && typed.endsWith(unit_)) typed = typed.left(typed.size() - unit_.size());
  const std::optional<double> read = readNumber(typed, format_, decimalSeparator());
  value_ = read.value_or(0.0);
  freeText_ = !read.has_value();
  emitChanged();
}

void NumericEdit::emitChanged() {
  // A nested call made by a `changed` handler returns here, so handlers never loop.
  if (emitting_) return;
  emitting_ = true;
  // A handler's fault must not leave the field unable to report again.
  guarded("NumericEdit changed", [this] { emit changed(); });
  // Reached even when a handler throws, because guarded catches the throw.
  emitting_ = false;
}

}  // namespace numira::widgets
