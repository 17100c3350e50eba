/*
 * Shows a report in a modal preview window, running the translate hook on it first.
 */
#include "reportprinting.h"

#include "shell/print/previewwindow.h"

namespace numira::shell {

void QtReportPrinting::preview(const organizer::Report& report) {
  PreviewWindow window(report, parent_);
  if (translate) translate(&window);
  window.exec();
}

}  // namespace numira::shell
