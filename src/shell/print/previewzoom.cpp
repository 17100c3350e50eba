/*
 * Clamps the preview zoom to its range and formats the zoom, page and building-progress texts
 * shown in the status bar.
 */
#include "previewzoom.h"

#include <algorithm>

namespace numira::shell {

void PreviewZoom::setPercent(int percent) { percent_ = std::clamp(percent, kMinimum, kMaximum); }

QString PreviewZoom::zoomText(int percent) { return QString::number(percent) + QStringLiteral("% "); }

QString PreviewZoom::pageText(int page, int count) {
  return QStringLiteral("Pag. ") + QString::number(page) + QStringLiteral(" / ") + QString::number(count);
}

QString PreviewZoom::progressText(int percent) {
  // Integer division rounds down to a multiple of five: 47 gives 45, and 4 gives 0, which shows no
  // text.
  const int step = percent / 5 * 5;
  if (step <= 0 || percent >= 100) return {};
  return QString::number(step) + u'%';
}

}  // namespace numira::shell
