#pragma once

#include <vector>

#include "shell/print/reportprinting.h"

namespace numira::testing {

// Records every report the views ask to preview; shows nothing.
class FakeReportPrinting : public shell::ReportPrinting {
public:
  void preview(const organizer::Report& report) override { previewed.push_back(report); }

  std::vector<organizer::Report> previewed;
};

}  // namespace numira::testing
