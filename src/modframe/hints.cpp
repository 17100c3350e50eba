/*
 * Installs the frame's hint behaviour on the application. A proxy style makes hints appear after
 * kHintDelayMs, and the tooltip palette gets its own base and text colours.
 */
#include "hints.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

namespace numira::modframe {

namespace {

class HintDelayStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void installModuleHints(QApplication& app) {
  // The dynamic_cast check stops a second call from wrapping the style again.
  if (dynamic_cast<HintDelayStyle*>(app.style()) == nullptr) app.setStyle(new HintDelayStyle);
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, QColor(239, 244, 250));
  palette.setColor(QPalette::ToolTipText, QColor(0x1f, 0x29, 0x35));
  QToolTip::setPalette(palette);
}

}  // namespace numira::modframe
