// The unit registry at work: one value from the first unit of each family
// into every unit of that family (296 conversions per round), and the same
// round with each result written in the plain form, as `numira-cli convert`
// prints it. Counters give the time per conversion.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/numberform.h"
#include "convert/registry.h"

namespace {

using numira::convert::FamilyId;
using numira::convert::UnitId;
using numira::convert::units;

struct Round {
  UnitId from;
  std::vector<UnitId> to;
};

std::vector<Round> rounds() {
  std::vector<Round> all;
  for (FamilyId family : units().FamilyList()) {
    const std::vector<UnitId> list = units().UnitList(family);
    all.push_back({list.front(), list});
  }
  return all;
}

std::size_t conversions(const std::vector<Round>& all) {
  std::size_t count = 0;
  for (const Round& round : all) count += round.to.size();
  return count;
}

void perConversion(benchmark::State& state, std::size_t count) {
  state.counters["conversions"] = static_cast<double>(count);
  state.counters["per_conversion"] = benchmark::Counter(static_cast<double>(count),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_ConvertEveryUnit(benchmark::State& state) {
  const std::vector<Round> all = rounds();
  const double value = 1.2345;
  for (auto _ : state) {
    for (const Round& round : all) {
      for (UnitId to : round.to) benchmark::DoNotOptimize(units().ConvertValue(value, round.from, to));
    }
  }
  perConversion(state, conversions(all));
}
BENCHMARK(BM_ConvertEveryUnit);

void BM_ConvertAndWriteEveryUnit(benchmark::State& state) {
  const std::vector<Round> all = rounds();
  const double value = 1.2345;
  const auto notation = numira::base::Notation::american();
  for (auto _ : state) {
    for (const Round& round : all) {
      for (UnitId to : round.to) {
        std::string text = numira::base::plainForm(units().ConvertValue(value, round.from, to), notation);
        benchmark::DoNotOptimize(text);
      }
    }
  }
  perConversion(state, conversions(all));
}
BENCHMARK(BM_ConvertAndWriteEveryUnit);

}  // namespace

BENCHMARK_MAIN();
