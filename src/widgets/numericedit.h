#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

namespace numira::widgets {

// How a numeric edit shows its value.
enum class DisplayFormat {
  Plain,        // the given decimals at most, trailing zeros dropped
  Fixed,        // exactly the given decimals
  Scientific,   // mantissa with the given decimals and a signed exponent
  Integer,      // rounded to a whole number
  Hexadecimal,  // the whole number in base 16 (upper-case digits)
  Binary,
  Octal,
};

// The text of a value in a format, with `decimal` as the decimal separator.
// Values that no whole-number format can hold (NaN, infinities, beyond 64
// bits) fall back to the scientific form.
QString formatNumber(double value, DisplayFormat format, int decimals, char decimal = '.');

// The value a text stands for in a format; an empty text reads 0, a text
// that is not a number reads nothing.
std::optional<double> readNumber(const QString& text, DisplayFormat format, char decimal = '.');

// A one-line field that holds a double and shows it in one of the formats
// above, followed by an optional unit text. An empty field reads 0. The
// field may instead hold a free text ("sin solución"), which reads 0.
//
// `changed` fires whenever the text changes, typed or written in code
// (setValue, a new format, decimals or unit). A write that leaves the text
// as it was fires nothing, and a handler of `changed` that writes the field
// again does not fire it a second time, so handlers never loop.
class NumericEdit : public QLineEdit {
  Q_OBJECT

public:
  explicit NumericEdit(QWidget* parent = nullptr);

  double value() const { return value_; }
  void setValue(double value);
  // Shows a text that is not a number; value() then reads 0.
  void setFreeText(const QString& text);
  bool holdsFreeText() const { return freeText_; }

  DisplayFormat displayFormat() const { return format_; }
  void setDisplayFormat(DisplayFormat format);
  int decimals() const { return decimals_; }
  void setDecimals(int decimals);
  QString unit() const { return unit_; }
  void setUnit(const QString& unit);

  // The integer tag the frame and the pages read (dynamic property "tag").
  int tag() const;
  void setTag(int tag);

signals:
  void changed();

private:
  void render();
  void userEdited();
  void emitChanged();
  char decimalSeparator() const;

  double value_ = 0;
  bool freeText_ = false;
  DisplayFormat format_ = DisplayFormat::Fixed;
  int decimals_ = 2;
  QString unit_;
  bool writing_ = false;   // our own setText is running
  bool emitting_ = false;  // `changed` handlers are running
};

}  // namespace numira::widgets
