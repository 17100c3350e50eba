#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace numira::widgets {

// The drawn icons of all four programs. Each glyph belongs to one family,
// drawn for one size with its own pen:
// - numira's title strip, tool strip and fold panel: 16×16;
// - the modules' title bar: 18×18 (TitleClose and TitleMinimize are that
//   bar's own close and minimise marks, larger than numira's);
// - the operator keys of numira's keypad: 24×24.
enum class Glyph {
  // numira's strips (16×16)
  Standard, Extended, Compact, Iconized, Minimize, Close, Convert, Units, Clock, Calendar, Addresses, Notes, Fold,
  History, Constants,
  Alarm,  // a bell: a countdown is armed
  ToDisplay,  // an arrow up into a bar: a value goes to the display
  ClearList,  // lines struck out
  Save,       // a disk
  // the organizer's record strips
  FirstRecord, PriorRecord, NextRecord, LastRecord,  // triangles, with a bar at the ends
  InsertRecord, DeleteRecord,                        // plus, cross
  Web, Mail, Export, Import, PrintPage,              // globe, envelope, arrow out of or into a tray, a page
  // the modules' title bar (18×18)
  TitleClose, TitleMinimize, Maximize, Restore, Print, Calculator,
  // the operator keys (24×24)
  Plus, Minus, Times, Divide, Equals,
};

// The size a glyph is drawn for.
QSize glyphSize(Glyph glyph);

// The glyph of an operator key: '+', '-', '*', '/'; anything else is "=".
Glyph operatorGlyph(char op);

// Draws `glyph` in `colour` on a transparent pixmap of `size` logical
// pixels (an empty size means the glyph's own) at `devicePixelRatio`.
// At its own size a glyph is drawn unscaled; at another size the drawing
// is scaled to fit.
QPixmap drawGlyph(Glyph glyph, const QColor& colour, QSize size = {}, qreal devicePixelRatio = 1.0);

// The glyph as an icon, drawn at the application's device pixel ratio.
QIcon glyphIcon(Glyph glyph, const QColor& colour, QSize size = {});

}  // namespace numira::widgets
