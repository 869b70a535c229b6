// FormelnErsetzen on a result page of 1,000 formulas (a geometry report's
// mix: fractions, vectors, roots, determinants, sums, entities), reported in
// formulas per second; MathMLUmwandeln alone for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/mathml.h"

namespace {

const char* const kFormeln[] = {
    "cos &alpha; = ( vek(a ) * vek(b ) )/( | vek(a ) | * | vek(b ) | )",
    "vek(OP) = vec(1|0|2) + t * vec(3|-1|4)",
    "D = mat(a;b|c;d) = ad - bc",
    "d = (|2 * 1 - 3|)/(sqr(14))",
    "#/#(&sum;)(i=1)(n) i^2",
    "x_1 + x_2 = (-b)/(2a)",
    "(x)#(3) = 1/2x",
};

std::string Seite(int formeln) {
  std::string seite = "<HTML><BODY>\r\n";
  for (int i = 0; i < formeln; ++i) {
    // Every formula distinct (an index), as on a report with many tasks.
    seite += "<p>Aufgabe " + std::to_string(i) + ": $" + kFormeln[i % 7] + " + " +
             std::to_string(i) + "$</p>\r\n";
  }
  return seite + "</BODY></HTML>\r\n";
}

void FormelnErsetzenSeite(benchmark::State& state) {
  const int formeln = int(state.range(0));
  const std::string seite = Seite(formeln);
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::FormelnErsetzen(seite));
  state.counters["Formeln/s"] =
      benchmark::Counter(double(formeln), benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(seite.size()));
}
BENCHMARK(FormelnErsetzenSeite)->Arg(1000)->Unit(benchmark::kMillisecond);

void EineFormel(benchmark::State& state) {
  for (auto _ : state)
    for (const char* f : kFormeln) benchmark::DoNotOptimize(orvalo::MathMLUmwandeln(f, ""));
  state.counters["Formeln/s"] = benchmark::Counter(7.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EineFormel);

}  // namespace

BENCHMARK_MAIN();
