/*
 * Replaces the tooltip timing of the application's style and recolours the tooltip palette.
 * showHint then shows a widget's own tooltip at a given point for the same shown time.
 */
#include "hintstyle.h"

#include <QApplication>
#include <QPalette>
#include <QPoint>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace numira::widgets {

namespace {

// A proxy over the base style that answers only the two tooltip delays and passes every other hint
// through.
class HintStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    if (hint == SH_ToolTip_FallAsleepDelay) return kHintShownMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void installHintStyle(QApplication& app) {
  // The type check stops a second call from wrapping a proxy in another proxy. setStyle takes
  // ownership of the new style.
  if (dynamic_cast<HintStyle*>(app.style()) == nullptr) app.setStyle(new HintStyle);
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, QColor(239, 244, 250));
  palette.setColor(QPalette::ToolTipText, QColor(0x1f, 0x29, 0x35));
  QToolTip::setPalette(palette);
}

bool showHint(QWidget* widget, const QPoint& globalPos) {
  if (widget == nullptr || widget->toolTip().isEmpty()) return false;
  // The empty rect means the hint is not tied to a region, and it closes after kHintShownMs.
  QToolTip::showText(globalPos, widget->toolTip(), widget, QRect(), kHintShownMs);
  return true;
}

}  // namespace numira::widgets
