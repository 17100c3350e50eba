#pragma once

#include <QString>

namespace numira::shell {

// numira's style sheets, compiled into the program as resources
// (src/shell/resources). A missing resource gives an empty text: the
// controls keep the plain look.

// The window's controls: keypad, displays, history and decimals boxes,
// title and tool strips, pages and tab bars.
QString numiraStyleSheet();

// The currency mode keys (Panelconver).
QString currencyKeysStyleSheet();

// The mode indicator over the displays (indicador).
QString currencyIndicatorStyleSheet();

}  // namespace numira::shell
