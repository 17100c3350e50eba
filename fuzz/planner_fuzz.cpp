// libFuzzer target: any bytes as a planner year's file. It reads or is
// refused; a year that reads writes a file that reads the same again.
#include <cstddef>
#include <cstdint>

#include "dates/yearplan.h"
#include "fuzzfile.h"

using numira::dates::YearPlan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  YearPlan plan(2024);
  if (!plan.readFileText(numira::fuzz::bytesOf(data, size))) return 0;
  const QByteArray written = plan.toFileText();
  YearPlan again(2024);
  numira::fuzz::check(again.readFileText(written));
  numira::fuzz::check(again.toFileText() == written);
  return 0;
}
