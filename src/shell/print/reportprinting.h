#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "organizer/report.h"

namespace numira::shell {

// Printing the organizer's reports as the views ask for it: the print
// preview, from which the user prints. Tests replace it by a fake that
// records the reports (tests/support/fakeprinting.h).
class ReportPrinting {
public:
  virtual ~ReportPrinting() = default;
  virtual void preview(const organizer::Report& report) = 0;
};

// Opens the preview window modally over `parent`.
class QtReportPrinting : public ReportPrinting {
public:
  explicit QtReportPrinting(QWidget* parent = nullptr) : parent_(parent) {}

  void preview(const organizer::Report& report) override;

  // Runs on the window before it is shown: the program translates its
  // controls by name from the language file in use.
  std::function<void(QWidget*)> translate;

private:
  QPointer<QWidget> parent_;
};

}  // namespace numira::shell
