// The formula converter in linear time: random markup of 1 MB and of 10 MB
// (letters, digits, every construct keyword, entities real and false,
// parentheses, "/", "^", "_", umlauts), and a realistic formula repeated to
// the same sizes. Printed after the table: time of 10 MB / (10 × time of
// 1 MB); about 1 means linear, 10 would mean quadratic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "formula/mathml.h"

namespace {

std::string Zufallsformel(std::size_t bytes) {
  static const char* const stuecke[] = {
      "x", "2", "3,5", " ", "+", "*", "=", "<=", "(", ")", "/", "^", "_", "|", ";", "#", "&",
      "&alpha;", "&#960;", "&foo;", "&a&b;", "vec(", "mat(", "sqrt(", "sqr(", "vek(", "over(",
      "#/#(", "/#(", "#/(", ")#(", ")/(", "pi", "H\xC3\xB6he", "%", "\xC2\xA7", "?"};
  // The fixed seed makes the input the same on every run, so the 1 MB text is exactly the first
  // part of the 10 MB one.
  std::mt19937 zufall(20);
  std::string s;
  // Pieces are appended until the size reaches `bytes`, so the text can overshoot by up to one
  // piece; no piece is longer than 7 bytes, so the 16 extra reserved bytes avoid a final
  // reallocation.
  s.reserve(bytes + 16);
  while (s.size() < bytes) s += stuecke[zufall() % std::size(stuecke)];
  return s;
}

std::string Wiederholt(std::size_t bytes) {
  const std::string stueck =
      "cos &alpha; = ( vek(a ) * vek(b ) )/( | vek(a ) | * | vek(b ) | ) + sqr(2)^2 + x_1^2 + "
      "(1)/(2)^2 + vec(1|2|3) + mat(a;b|c;d) + #/#(&sum;)(i=1)(n) i + Fl\xC3\xA4" "che ";
  // The whole formula is appended each time, so the result overshoots `bytes` by less than one
  // formula length.
  std::string s;
  while (s.size() < bytes) s += stueck;
  return s;
}

void Zufall(benchmark::State& state) {
  // range(0) counts megabytes, so the shift gives 1,048,576 or 10,485,760 bytes.
  const std::string formel = Zufallsformel(std::size_t(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::MathMLUmwandeln(formel, ""));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(formel.size()));
}
// Each size runs once, so the ratio rests on single timings.
BENCHMARK(Zufall)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

void Schulformel(benchmark::State& state) {
  const std::string formel = Wiederholt(std::size_t(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::MathMLUmwandeln(formel, ""));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(formel.size()));
}
BENCHMARK(Schulformel)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

class VerhaeltnisReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Both sizes of a formula report in milliseconds, so the later ratio has no unit.
    for (const Run& r : runs) zeiten_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Ausgeben() const {
    for (const char* name : {"Zufall", "Schulformel"}) {
      // With Iterations(1) in effect, the reported names carry that suffix, as in
      // "Zufall/10/iterations:1".
      auto eins = zeiten_.find(std::string(name) + "/1/iterations:1");
      auto zehn = zeiten_.find(std::string(name) + "/10/iterations:1");
      // A formula is skipped when a size did not run (for example, when a filter excludes it) or
      // the 1 MB time is zero, which keeps the division defined.
      if (eins == zeiten_.end() || zehn == zeiten_.end() || eins->second <= 0) continue;
      // For example, 12 ms for 1 MB and 130 ms for 10 MB give 130 / 120 ≈ 1.08.
      std::printf("%s: Zeit 10 MB / (10 x Zeit 1 MB) = %.2f\n", name,
                  zehn->second / (10 * eins->second));
    }
  }

 private:
  std::map<std::string, double> zeiten_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  VerhaeltnisReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ausgeben();
  benchmark::Shutdown();
  return 0;
}
