#pragma once

#include <QString>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// How geometria's calculations report what they write: each handler of a
// page is a function from the fields it reads to the list of controls it
// writes, so the page, the tests and numira-cli share one implementation.
namespace numira::geom {

struct Write {
  enum class Kind {
    Text,     // a label's or a text field's whole text
    Number,   // a numeric field's value (the field shows it with its decimals)
    Visible,  // a control shown (flag) or hidden
    Enabled,  // a control enabled (flag) or disabled
  };
  std::string control;  // the control's objectName
  Kind kind = Kind::Text;
  std::string text;
  double number = 0;
  bool flag = false;
};
using Writes = std::vector<Write>;

inline Write textWrite(std::string control, std::string text) {
  return {std::move(control), Write::Kind::Text, std::move(text), 0, false};
}
inline Write numberWrite(std::string control, double number) {
  return {std::move(control), Write::Kind::Number, {}, number, false};
}
inline Write visibleWrite(std::string control, bool visible) {
  return {std::move(control), Write::Kind::Visible, {}, 0, visible};
}
inline Write enabledWrite(std::string control, bool enabled) {
  return {std::move(control), Write::Kind::Enabled, {}, 0, enabled};
}

// What a handler ends with: the writes done, and the message box it shows
// instead of (or after) them. A failed operation (a division by zero, a
// negative root) keeps the writes made before the failure and names the
// fault in `error`.
struct Outcome {
  Writes writes;
  std::string message;  // an information or error box, empty: none
  std::string error;    // the arithmetic fault that stopped the handler, empty: none
};

// The translated text of a key of the module's page texts, the built-in
// Spanish text when there is none. "%1", "%2" stand for the numbers.
using TextLookup = std::function<std::string(const std::string& key, const std::string& builtIn)>;

inline std::string lookupText(const TextLookup& texts, const std::string& key, const std::string& builtIn) {
  return texts ? texts(key, builtIn) : builtIn;
}

// The text a numeric field of plain display shows for a value: at most
// `decimals` decimals, trailing zeros dropped, no sign on a zero, with
// `decimal` as the separator. The handlers that write a field's "shown"
// text into an equation use it, so the window and numira-cli agree.
inline std::string shownText(double value, int decimals, char decimal = '.') {
  QString text = QString::number(value, 'f', std::clamp(decimals, 0, 15));
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
  if (decimal != '.') text.replace(u'.', QChar::fromLatin1(decimal));
  return text.toStdString();
}

}  // namespace numira::geom
