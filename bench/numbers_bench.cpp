// The evaluator against muParser and the fraction operations against raw GMP
// rationals, on the same expressions and values. After the table the
// ratios ours / peer (CPU time) are printed.
#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "numbers/bruch.h"
#include "numbers/term.h"

namespace {

// The same expression in both syntaxes; chosen so that the fixed operator
// order gives the usual value.
struct Ausdruck {
  const char *unser, *muparser;
};
const Ausdruck kAusdruecke[] = {
    {"2*x^2+3*x-1", "2*x^2+3*x-1"},
    {"sin(x)*cos(x)+sqr(x)", "sin(x)*cos(x)+sqrt(x)"},
    {"exp(x/3)+ln(x+1)*abs(x-2)", "exp(x/3)+ln(x+1)*abs(x-2)"},
    {"(x+1)*(x-1)/(x*x+3)-2.5*(x-4)", "(x+1)*(x-1)/(x*x+3)-2.5*(x-4)"},
};

void TermModus2(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  orvalo::Termrechner rechner;
  double summe = 0;
  for (auto _ : state) {
    std::string text = a.unser;
    double x = 1.5;
    summe += rechner.TermBerechnen(text, x, 2);
  }
  benchmark::DoNotOptimize(summe);
}

void MuParserCompileEval(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  double summe = 0, x = 1.5;
  mu::Parser p;  // built once, like the one Termrechner of a window
  p.DefineVar("x", &x);
  for (auto _ : state) {
    p.SetExpr(a.muparser);
    summe += p.Eval();
  }
  benchmark::DoNotOptimize(summe);
}

void TermModus1(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  orvalo::Termrechner rechner;
  std::string text = a.unser;
  double x = 1;
  rechner.TermBerechnen(text, x, 0);
  double summe = 0, xi = 0.5;
  for (auto _ : state) {
    double xx = xi;
    summe += rechner.TermBerechnen(text, xx, 1);
    xi += 1e-6;
  }
  benchmark::DoNotOptimize(summe);
}

void MuParserEval(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  mu::Parser p;
  double x = 0.5;
  p.DefineVar("x", &x);
  p.SetExpr(a.muparser);
  double summe = p.Eval();
  for (auto _ : state) {
    summe += p.Eval();
    x += 1e-6;
  }
  benchmark::DoNotOptimize(summe);
}

// Fraction operands of school size and of 20 digits.
const std::vector<std::pair<std::string, std::string>> kBrueche = {
    {"123/457", "-89/1001"},
    {"98765432109876543211/12345678901234567891", "-31415926535897932384/2718281828459045235"},
};

void BruchAdd(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  for (auto _ : state) {
    std::string a = a0, b = b0;
    benchmark::DoNotOptimize(orvalo::BruchAddition(a, b));
  }
}

void BruchMul(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  for (auto _ : state) {
    std::string a = a0, b = b0;
    benchmark::DoNotOptimize(orvalo::BruchMultiplikation(a, b));
  }
}

void MpqAdd(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  mpq_class a(a0), b(b0);
  a.canonicalize();
  b.canonicalize();
  for (auto _ : state) {
    mpq_class c = a + b;
    benchmark::DoNotOptimize(c.get_mpq_t());
  }
}

void MpqMul(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  mpq_class a(a0), b(b0);
  a.canonicalize();
  b.canonicalize();
  for (auto _ : state) {
    mpq_class c = a * b;
    benchmark::DoNotOptimize(c.get_mpq_t());
  }
}

// The same with text in and out, the fair comparison for a text interface.
void MpqTextAdd(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  for (auto _ : state) {
    mpq_class a(a0), b(b0);
    a.canonicalize();
    b.canonicalize();
    mpq_class c = a + b;
    benchmark::DoNotOptimize(c.get_str());
  }
}

BENCHMARK(TermModus2)->DenseRange(0, 3);
BENCHMARK(MuParserCompileEval)->DenseRange(0, 3);
BENCHMARK(TermModus1)->DenseRange(0, 3);
BENCHMARK(MuParserEval)->DenseRange(0, 3);
BENCHMARK(BruchAdd)->DenseRange(0, 1);
BENCHMARK(MpqAdd)->DenseRange(0, 1);
BENCHMARK(MpqTextAdd)->DenseRange(0, 1);
BENCHMARK(BruchMul)->DenseRange(0, 1);
BENCHMARK(MpqMul)->DenseRange(0, 1);

// Keeps every run's time per iteration so that the ratios can be printed.
class VerhaeltnisReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) zeiten_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Verhaeltnisse() const {
    struct Paar {
      const char *unser, *peer;
      int anzahl;
    };
    const Paar paare[] = {{"TermModus2", "MuParserCompileEval", 4},
                          {"TermModus1", "MuParserEval", 4},
                          {"BruchAdd", "MpqAdd", 2},
                          {"BruchAdd", "MpqTextAdd", 2},
                          {"BruchMul", "MpqMul", 2}};
    std::printf("\nRatios (ours / peer):\n");
    for (const Paar& p : paare)
      for (int i = 0; i < p.anzahl; ++i) {
        std::string a = std::string(p.unser) + "/" + std::to_string(i);
        std::string b = std::string(p.peer) + "/" + std::to_string(i);
        auto ia = zeiten_.find(a), ib = zeiten_.find(b);
        if (ia != zeiten_.end() && ib != zeiten_.end() && ib->second > 0)
          std::printf("  %-14s / %-22s %6.2f\n", a.c_str(), b.c_str(), ia->second / ib->second);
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
  reporter.Verhaeltnisse();
  benchmark::Shutdown();
  return 0;
}
