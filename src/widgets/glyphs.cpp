/*
 * Paints each glyph with QPainter strokes on a transparent pixmap. familyOf picks a glyph's family
 * from its place in the enum, glyphSize gives that family's design box, and drawGlyph scales the
 * painter from that box to the requested size before handing off to the family's routine. Each
 * routine sets its own pen and draws in the coordinates of its box, so one fresh painter per
 * pixmap keeps pen and brush from carrying over between glyphs. glyphIcon wraps the pixmap in an
 * icon at the application's pixel ratio, and operatorGlyph maps a keypad character to its glyph.
 */
#include "glyphs.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace numira::widgets {

namespace {

// Each family has its own design box and pen: 16×16 for the strips, 18×18 for the title bar and
// 24×24 for the operator keys.
enum class Family { Strip, Title, Operator };

// The family depends only on enum order. Every glyph from Plus onwards is an operator, every glyph
// from TitleClose up to Plus is a title glyph, and every glyph before TitleClose is a strip glyph.
// For example, Calculator is at or after TitleClose but before Plus, so it is Title. A new glyph
// must therefore sit inside its family's block, or it is sized and drawn by the wrong routine.
Family familyOf(Glyph glyph) {
  if (glyph >= Glyph::Plus) return Family::Operator;
  if (glyph >= Glyph::TitleClose) return Family::Title;
  return Family::Strip;
}

// The operator keys show drawn glyphs rather than text, so the minus and
// the times sign look alike in every font.
void drawOperator(QPainter& painter, Glyph glyph, const QColor& colour) {
  // All operator strokes use one 2.4-wide pen with round caps, in the 24×24 box, centred on (12,
  // 12).
  painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
  switch (glyph) {
    case Glyph::Plus:
      painter.drawLine(QPointF(5, 12), QPointF(19, 12));
      painter.drawLine(QPointF(12, 5), QPointF(12, 19));
      break;
    case Glyph::Minus: painter.drawLine(QPointF(5, 12), QPointF(19, 12)); break;
    case Glyph::Times:
      painter.drawLine(QPointF(7, 7), QPointF(17, 17));
      painter.drawLine(QPointF(17, 7), QPointF(7, 17));
      break;
    case Glyph::Divide:
      painter.drawLine(QPointF(5, 12), QPointF(19, 12));
      // The two dots are filled circles, so the pen is switched off and the brush takes the
      // colour.
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(QPointF(12, 6.5), 1.9, 1.9);
      painter.drawEllipse(QPointF(12, 17.5), 1.9, 1.9);
      break;
    // Only Equals reaches here among operator glyphs, drawn as two bars at y 9 and 15.
    default:
      painter.drawLine(QPointF(5, 9), QPointF(19, 9));
      painter.drawLine(QPointF(5, 15), QPointF(19, 15));
      break;
  }
}

// numira's title strip, tool strip and fold panel.
void drawStrip(QPainter& p, Glyph glyph, const QColor& colour) {
  // One 1.4-wide pen serves most strip glyphs. Close swaps in a heavier pen, and some cases add a
  // brush for filled shapes.
  p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The same colour at alpha 70 of 255, used for the translucent side panel of Extended.
  const QColor fill(colour.red(), colour.green(), colour.blue(), 70);
  switch (glyph) {
    case Glyph::Standard:
      p.drawRect(QRectF(4.5, 2.5, 7, 11));
      p.fillRect(QRectF(4.5, 2.5, 7, 3), colour);
      break;
    case Glyph::Extended:
      p.drawRect(QRectF(1.5, 3.5, 13, 9));
      p.fillRect(QRectF(1.5, 3.5, 5, 9), fill);
      p.drawLine(QPointF(6.5, 3.5), QPointF(6.5, 12.5));
      break;
    case Glyph::Compact:
      p.drawRect(QRectF(3.5, 5.5, 9, 5));
      p.fillRect(QRectF(3.5, 5.5, 9, 2), colour);
      break;
    case Glyph::Iconized: p.drawLine(QPointF(4, 12), QPointF(12, 12)); p.drawRect(QRectF(5.5, 4.5, 5, 4)); break;
    case Glyph::Minimize: p.drawLine(QPointF(4, 11), QPointF(12, 11)); break;
    case Glyph::Close:
      p.setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
      p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
      break;
    case Glyph::Convert:
      p.drawLine(QPointF(3, 5.5), QPointF(13, 5.5));
      p.drawLine(QPointF(10, 2.5), QPointF(13, 5.5));
      p.drawLine(QPointF(3, 10.5), QPointF(13, 10.5));
      p.drawLine(QPointF(3, 10.5), QPointF(6, 13.5));
      break;
    case Glyph::Units:
      p.drawRect(QRectF(1.5, 5.5, 13, 5));
      // Ticks at x = 4, 6, 8, 10 and 12. The ones at multiples of 4 (4, 8, 12) reach y 8.5, the
      // others stop at 7.5, so every second tick is longer.
      for (int x = 4; x <= 12; x += 2) p.drawLine(QPointF(x, 5.5), QPointF(x, x % 4 == 0 ? 8.5 : 7.5));
      break;
    case Glyph::Clock:
      p.drawEllipse(QPointF(8, 8.5), 5.5, 5.5);
      p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
      p.drawLine(QPointF(8, 8.5), QPointF(10.5, 9.5));
      p.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
      break;
    case Glyph::Alarm: {
      QPainterPath bell;
      bell.moveTo(3.5, 12);
      bell.cubicTo(5, 10, 4, 3.5, 8, 3.5);
      bell.cubicTo(12, 3.5, 11, 10, 12.5, 12);
      bell.closeSubpath();
      // The brush fills the bell. It stays set for the clapper circle below, which is filled too.
      p.setBrush(colour);
      p.drawPath(bell);
      p.drawEllipse(QPointF(8, 13.5), 1.2, 1.2);
      p.drawLine(QPointF(8, 2), QPointF(8, 3.5));
      break;
    }
    case Glyph::Calendar:
      p.drawRect(QRectF(2.5, 3.5, 11, 10));
      p.fillRect(QRectF(2.5, 3.5, 11, 3), colour);
      // A 2×3 grid of small day squares: columns at x 4.5, 7.2 and 9.9, rows at y 8 and 10.5.
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) p.fillRect(QRectF(4.5 + x * 2.7, 8 + y * 2.5, 1.6, 1.5), colour);
      break;
    case Glyph::Addresses:
      p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
      p.drawEllipse(QPointF(5.5, 7), 1.6, 1.6);
      p.drawLine(QPointF(3.5, 11), QPointF(7.5, 11));
      p.drawLine(QPointF(9.5, 6.5), QPointF(12.5, 6.5));
      p.drawLine(QPointF(9.5, 9), QPointF(12.5, 9));
      break;
    case Glyph::Notes:
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      break;
    case Glyph::Fold:
      p.drawLine(QPointF(10, 3), QPointF(5, 8));
      p.drawLine(QPointF(5, 8), QPointF(10, 13));
      break;
    case Glyph::History:
      for (int y = 4; y <= 12; y += 4) p.drawLine(QPointF(3, y), QPointF(13, y));
      break;
    case Glyph::Constants: {
      // One bold 13-pixel serif character centred in the 16×16 box, unlike the other strip glyphs,
      // which are all strokes and fills.
      QFont font(QStringLiteral("DejaVu Serif"));
      font.setPixelSize(13);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(0x03C0)));
      break;
    }
    case Glyph::ToDisplay:
      p.drawLine(QPointF(3, 2.5), QPointF(13, 2.5));
      p.drawLine(QPointF(8, 14), QPointF(8, 5.5));
      p.drawLine(QPointF(4.5, 9), QPointF(8, 5.5));
      p.drawLine(QPointF(11.5, 9), QPointF(8, 5.5));
      break;
    case Glyph::ClearList:
      for (int y = 4; y <= 12; y += 4) p.drawLine(QPointF(2, y), QPointF(9, y));
      p.drawLine(QPointF(10, 6), QPointF(14, 12));
      p.drawLine(QPointF(14, 6), QPointF(10, 12));
      break;
    case Glyph::Save:
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1, 1);
      p.drawRect(QRectF(5.5, 2.5, 5, 4));
      p.drawRect(QRectF(4.5, 9.5, 7, 4));
      break;
    case Glyph::FirstRecord:
    case Glyph::PriorRecord:
    case Glyph::NextRecord:
    case Glyph::LastRecord: {
      // The four record glyphs share one filled triangle. First and Prior point left (tip at x
      // 4.5, base at 11.5), Next and Last point right. First and Last add an end bar at x 2.5 or
      // 13.5.
      const bool back = glyph == Glyph::FirstRecord || glyph == Glyph::PriorRecord;
      const double tip = back ? 4.5 : 11.5, base = back ? 11.5 : 4.5;
      p.setBrush(colour);
      p.drawPolygon(QPolygonF({QPointF(base, 3.5), QPointF(tip, 8), QPointF(base, 12.5)}));
      if (glyph == Glyph::FirstRecord) p.drawLine(QPointF(2.5, 3.5), QPointF(2.5, 12.5));
      if (glyph == Glyph::LastRecord) p.drawLine(QPointF(13.5, 3.5), QPointF(13.5, 12.5));
      break;
    }
    case Glyph::InsertRecord:
      p.drawLine(QPointF(8, 3), QPointF(8, 13));
      p.drawLine(QPointF(3, 8), QPointF(13, 8));
      break;
    case Glyph::DeleteRecord:
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case Glyph::Web:
      p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      p.drawEllipse(QPointF(8, 8), 2.5, 5.5);
      p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
      break;
    case Glyph::Mail:
      p.drawRect(QRectF(2.5, 4.5, 11, 8));
      p.drawPolyline(QPolygonF({QPointF(2.5, 4.5), QPointF(8, 9), QPointF(13.5, 4.5)}));
      break;
    case Glyph::Export:
    case Glyph::Import: {
      p.drawPolyline(QPolygonF({QPointF(2.5, 9.5), QPointF(2.5, 13.5), QPointF(13.5, 13.5), QPointF(13.5, 9.5)}));
      p.drawLine(QPointF(8, 2.5), QPointF(8, 10.5));
      // The tray and shaft are shared. Export's arrowhead sits at the top (tip y 2.5, wings at
      // 5.5) and points out of the tray. Import's sits at the bottom (tip y 10.5, wings at 7.5)
      // and points into it.
      const double head = glyph == Glyph::Export ? 2.5 : 10.5, back = glyph == Glyph::Export ? 5.5 : 7.5;
      p.drawPolyline(QPolygonF({QPointF(5, back), QPointF(8, head), QPointF(11, back)}));
      break;
    }
    case Glyph::PrintPage:
      p.drawRect(QRectF(4.5, 2.5, 7, 4));
      p.drawRoundedRect(QRectF(2.5, 6.5, 11, 5), 1, 1);
      p.drawRect(QRectF(4.5, 10.5, 7, 3));
      break;
    default: break;
  }
}

// The modules' title-bar buttons.
void drawTitle(QPainter& p, Glyph glyph, const QColor& colour) {
  // Title glyphs draw in the 18×18 box with a 1.6-wide pen.
  p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (glyph) {
    case Glyph::TitleClose:
      p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
      p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
      break;
    case Glyph::Maximize:
      p.drawRect(QRectF(4, 4, 10, 10));
      p.drawLine(QPointF(4, 5.5), QPointF(14, 5.5));
      break;
    case Glyph::Restore:
      p.drawRect(QRectF(3.5, 6.5, 8, 8));
      // The back window of the restore mark: only its edges that are not hidden by the front
      // square at (3.5, 6.5).
      p.drawPolyline(QPolygonF({QPointF(6.5, 6.5), QPointF(6.5, 3.5), QPointF(14.5, 3.5), QPointF(14.5, 11.5),
                                QPointF(11.5, 11.5)}));
      break;
    case Glyph::TitleMinimize: p.drawLine(QPointF(4, 13), QPointF(14, 13)); break;
    case Glyph::Print:
      p.drawRect(QRectF(5.5, 2.5, 7, 4));
      p.drawRoundedRect(QRectF(2.5, 6.5, 13, 6), 1.5, 1.5);
      p.drawRect(QRectF(5.5, 10.5, 7, 5));
      break;
    case Glyph::Calculator:
      p.drawRoundedRect(QRectF(4, 2.5, 10, 13), 1.5, 1.5);
      p.drawRect(QRectF(6, 4.5, 6, 3));
      // Keys as a 2×3 grid of pen dots at x 6.3, 9.0 and 11.7 and y 10 and 13.
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) p.drawPoint(QPointF(6.3 + c * 2.7, 10 + r * 3));
      break;
    default: break;
  }
}

}  // namespace

QSize glyphSize(Glyph glyph) {
  switch (familyOf(glyph)) {
    case Family::Strip: return {16, 16};
    case Family::Title: return {18, 18};
    case Family::Operator: return {24, 24};
  }
  // Reached only by a value outside the three families, so every path returns a size.
  return {16, 16};
}

Glyph operatorGlyph(char op) {
  switch (op) {
    case '+': return Glyph::Plus;
    case '-': return Glyph::Minus;
    case '*': return Glyph::Times;
    case '/': return Glyph::Divide;
    default: return Glyph::Equals;
  }
}

QPixmap drawGlyph(Glyph glyph, const QColor& colour, QSize size, qreal devicePixelRatio) {
  const QSize own = glyphSize(glyph);
  // An empty size means the glyph's own design box, which then needs no scaling.
  if (size.isEmpty()) size = own;
  // A ratio of zero or below would give an empty pixmap, so it falls back to 1.
  if (devicePixelRatio <= 0) devicePixelRatio = 1.0;
  // The pixmap holds physical pixels. For example, 16×16 at ratio 2 is 32×32 physical, while
  // setDevicePixelRatio lets the painter keep working in the 16×16 logical box.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The drawing is scaled from the design box to the target on each axis. For example, a strip
  // glyph asked at 24×24 scales by 1.5 on both axes, and a size with another aspect ratio
  // stretches it.
  if (size != own) painter.scale(qreal(size.width()) / own.width(), qreal(size.height()) / own.height());
  switch (familyOf(glyph)) {
    case Family::Strip: drawStrip(painter, glyph, colour); break;
    case Family::Title: drawTitle(painter, glyph, colour); break;
    case Family::Operator: drawOperator(painter, glyph, colour); break;
  }
  // Painting is finished before the pixmap is returned, so it is not still an active paint device.
  painter.end();
  return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor& colour, QSize size) {
  // With no application object (qGuiApp null), the icon is drawn at ratio 1.
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  return QIcon(drawGlyph(glyph, colour, size, ratio));
}

}  // namespace numira::widgets
