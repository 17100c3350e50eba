#pragma once

#include <QString>

namespace numira::shell {

// The preview window's zoom and status texts, kept apart from the window so
// their rules are tested without one. The zoom is a percentage of the
// page's real size, stepped by the zoom keys and clamped to its range.
class PreviewZoom {
public:
  static constexpr int kMinimum = 10;
  static constexpr int kMaximum = 500;
  static constexpr int kStep = 10;
  static constexpr int kStart = 100;

  int percent() const { return percent_; }
  void setPercent(int percent);
  void zoomIn() { setPercent(percent_ + kStep); }
  void zoomOut() { setPercent(percent_ - kStep); }

  // The zoom in the status bar: "100% " (the space keeps it off the next panel).
  static QString zoomText(int percent);
  // The page in the status bar: "Pag. 1 / 3".
  static QString pageText(int page, int count);
  // The building progress in steps of five ("45%"); empty before anything
  // is done and once everything is.
  static QString progressText(int percent);

private:
  int percent_ = kStart;
};

}  // namespace numira::shell
