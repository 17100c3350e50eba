// Compile-and-evaluate of the evaluator, side by side with muparser on texts
// that both accept: one reused parser each, the text written, the value read.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "expr/parser.h"

namespace {

const std::vector<std::string>& cases() {
  static const std::vector<std::string> texts = {
      // the evaluator's table of cases that muparser accepts as well
      "2+3*4",
      "(2+3)*4",
      "((7))",
      "-8-3",
      "(2^3)^2",
      "2^(3^2)",
      "2^-1",
      "2*-3",
      "10/4",
      "max(2,3)",
      "min(2,3)",
      "sin(3.141592653589793/2)",
      "1e3",
      "2e+3",
      "sqrt(16)+abs(-3)",
      "exp(1)-ln(2)",
      // chains of 40 to 47 characters
      "1-2+3-4+5-6+7-8+9-1+2-3+4-5+6-7+8-9+1-2+3-4",
      "2*3/4*5/6*7/8*9/2*3/4*5/6*7/8*9/2*3/4*5",
      "(1+2)*(3+4)-(5+6)/(7+8)+(9-1)*(2-3)/(4+5)",
      "12.5*3.75-8.125/2.5+6.25*1.5-9.75/3.25+0.5",
      "sqrt(2)*sin(0.5)+cos(0.25)*exp(0.1)-ln(3)",
  };
  return texts;
}

void BM_TParser(benchmark::State& state) {
  const std::string& text = cases()[static_cast<std::size_t>(state.range(0))];
  numira::expr::TParser parser;
  for (auto _ : state) {
    parser.setExpression(text);
    benchmark::DoNotOptimize(parser.Value());
  }
  state.SetLabel(text);
}

void BM_MuParser(benchmark::State& state) {
  const std::string& text = cases()[static_cast<std::size_t>(state.range(0))];
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(text);
    benchmark::DoNotOptimize(parser.Eval());
  }
  state.SetLabel(text);
}

// The whole table in one loop, for the per-expression average.
void BM_TParserAll(benchmark::State& state) {
  numira::expr::TParser parser;
  for (auto _ : state) {
    for (const std::string& text : cases()) {
      parser.setExpression(text);
      benchmark::DoNotOptimize(parser.Value());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases().size()));
}

void BM_MuParserAll(benchmark::State& state) {
  mu::Parser parser;
  for (auto _ : state) {
    for (const std::string& text : cases()) {
      parser.SetExpr(text);
      benchmark::DoNotOptimize(parser.Eval());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases().size()));
}

// Both parsers must agree on every text, or the comparison means nothing.
bool checkAgreement() {
  numira::expr::TParser ours;
  mu::Parser theirs;
  bool agree = true;
  for (const std::string& text : cases()) {
    ours.setExpression(text);
    theirs.SetExpr(text);
    const double a = static_cast<double>(ours.Value());
    const double b = theirs.Eval();
    if (std::fabs(a - b) > 1e-12 * (1 + std::fabs(b))) {
      std::fprintf(stderr, "disagreement on %s: %.17g vs %.17g\n", text.c_str(), a, b);
      agree = false;
    }
  }
  return agree;
}

void registerCases() {
  for (std::size_t k = 0; k < cases().size(); ++k) {
    benchmark::RegisterBenchmark("TParser", BM_TParser)->Arg(static_cast<std::int64_t>(k));
    benchmark::RegisterBenchmark("muparser", BM_MuParser)->Arg(static_cast<std::int64_t>(k));
  }
  benchmark::RegisterBenchmark("TParser/all", BM_TParserAll);
  benchmark::RegisterBenchmark("muparser/all", BM_MuParserAll);
}

}  // namespace

int main(int argc, char** argv) {
  if (!checkAgreement()) return 1;
  registerCases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
