// The evaluator against muParser, the fraction operations against GMP
// rationals (raw, and with the same text in and out), number formatting
// against std::to_chars and the replace-all against a plain find loop, on the
// same inputs. After the table the ratios ours / peer (CPU time; with
// --benchmark_repetitions the medians) are printed, and the goals.
#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <muParser.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "numbers/bruch.h"
#include "numbers/term.h"
#include "numbers/zahltext.h"

namespace {

// The same expression in both syntaxes; chosen so that the fixed operator
// order gives the usual value. 0–3 are the re-evaluation set, 4–8 the
// 18–20-character expressions of the compile goal.
struct Ausdruck {
  // unser is the text handed to Termrechner and muparser the same formula for mu::Parser; the two
  // differ only where the function names differ, as sqr against sqrt in the second and sixth
  // entries.
  const char *unser, *muparser;
};
const Ausdruck kAusdruecke[] = {
    {"2*x^2+3*x-1", "2*x^2+3*x-1"},
    {"sin(x)*cos(x)+sqr(x)", "sin(x)*cos(x)+sqrt(x)"},
    {"exp(x/3)+ln(x+1)*abs(x-2)", "exp(x/3)+ln(x+1)*abs(x-2)"},
    {"(x+1)*(x-1)/(x*x+3)-2.5*(x-4)", "(x+1)*(x-1)/(x*x+3)-2.5*(x-4)"},
    {"2*x^2+3*x-1+sin(x)", "2*x^2+3*x-1+sin(x)"},
    {"sqr(x^2+1)/(x+2)*3", "sqrt(x^2+1)/(x+2)*3"},
    {"3*sin(x)+4*cos(x)-x", "3*sin(x)+4*cos(x)-x"},
    {"abs(x-3)*ln(x+2)+5", "abs(x-3)*ln(x+2)+5"},
    {"(x+1)^3-2*(x-1)^2+7", "(x+1)^3-2*(x-1)^2+7"},
};
// Derived from the array, so a new entry is picked up by the DenseRange of both compile benchmarks
// and by the 1000 ns check, which covers every index from 4 up.
constexpr int kAusdruckAnzahl = sizeof kAusdruecke / sizeof kAusdruecke[0];

// Mode 2 on every pass: the text and x are set afresh inside the loop, so each pass starts from
// the same input whatever the call leaves in them.
void TermModus2(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  orvalo::Termrechner rechner;
  double summe = 0;
  for (auto _ : state) {
    std::string text = a.unser;
    double x = 1.5;
    // Summing the results keeps the calls from being dropped as unused.
    summe += rechner.TermBerechnen(text, x, 2);
  }
  benchmark::DoNotOptimize(summe);
}

// SetExpr inside the loop makes muParser take the expression anew on every pass, the counterpart
// of mode 2.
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

// The call with mode 0 runs once before the timed loop, so only the mode 1 calls are measured;
// this pairs with MuParserEval, which also prepares outside its loop.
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
    // x moves by 1e-6 per pass so no two calls get the same input; xx is a copy because x is
    // passed as a variable the call may change.
    xi += 1e-6;
  }
  benchmark::DoNotOptimize(summe);
}

void MuParserEval(benchmark::State& state) {
  const Ausdruck& a = kAusdruecke[state.range(0)];
  mu::Parser p;
  double x = 0.5;
  p.DefineVar("x", &x);
  // DefineVar binds x by address, so the x += 1e-6 below changes the input of the next Eval
  // without another SetExpr.
  p.SetExpr(a.muparser);
  double summe = p.Eval();
  for (auto _ : state) {
    summe += p.Eval();
    x += 1e-6;
  }
  benchmark::DoNotOptimize(summe);
}

// Fraction operands: school size, 20 digits, 20 digits with 3/4, 100 digits.
const std::vector<std::pair<std::string, std::string>> kBrueche = {
    {"123/457", "-89/1001"},
    {"98765432109876543211/12345678901234567891", "-31415926535897932384/2718281828459045235"},
    {"98765432109876543211/12345678901234567891", "3/4"},
    {"3141592653589793238462643383279502884197169399375105820974944592307816406286208998628034"
     "8253421171/2718281828459045235360287471352662497757247093699959574966967627724076630353547"
     "5945713821785251",
     "-161803398874989484820458683436563811772030917980576286213544862270526046281890244970720"
     "7204189391/1414213562373095048801688724209698078569671875376948073176679737990732478462107"
     "0388503875343277"},
};
// Must equal kBrueche.size(): state.range indexes kBrueche unchecked, and the ratio table assumes
// cases 1 to 3 exist.
constexpr int kBruchAnzahl = 4;

// Operation takes two non-const string references, so a and b are copies of the const table made
// once before the loop.
template <std::string (*Operation)(std::string&, std::string&)>
void Bruch(benchmark::State& state) {
  auto [a, b] = kBrueche[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(Operation(a, b));
}

// GMP arithmetic requires canonical rationals, and a rational read from a string is not reduced by
// itself; canonicalize() removes common factors and moves the sign to the numerator.
mpq_class Kanonisch(const std::string& t) {
  mpq_class q(t);
  q.canonicalize();
  return q;
}

// Raw GMP on rationals parsed beforehand: the lower bound.
template <bool Addieren>
void Mpq(benchmark::State& state) {
  // Parsing happens outside the loop, so only the one addition or multiplication is timed.
  const auto& [a0, b0] = kBrueche[state.range(0)];
  mpq_class a = Kanonisch(a0), b = Kanonisch(b0);
  for (auto _ : state) {
    // The explicit mpq_class turns GMP's expression template into a value, which also gives both
    // branches of the ?: one type.
    mpq_class c = Addieren ? mpq_class(a + b) : mpq_class(a * b);
    benchmark::DoNotOptimize(c.get_mpq_t());
  }
}

// The same work as the text interface done with GMP: parse, reduce, operate,
// print.
template <bool Addieren>
void MpqText(benchmark::State& state) {
  const auto& [a0, b0] = kBrueche[state.range(0)];
  for (auto _ : state) {
    // Parsing, reducing and get_str inside the loop give the same text-in, text-out work as
    // BruchAddition and BruchMultiplikation.
    mpq_class a = Kanonisch(a0), b = Kanonisch(b0);
    mpq_class c = Addieren ? mpq_class(a + b) : mpq_class(a * b);
    benchmark::DoNotOptimize(c.get_str());
  }
}

// Plain wrappers give each template instance a name that BENCHMARK can register and that the ratio
// table looks up as "BruchAdd/0" and so on.
void BruchAdd(benchmark::State& s) { Bruch<orvalo::BruchAddition>(s); }
void BruchMul(benchmark::State& s) { Bruch<orvalo::BruchMultiplikation>(s); }
void MpqAdd(benchmark::State& s) { Mpq<true>(s); }
void MpqMul(benchmark::State& s) { Mpq<false>(s); }
void MpqTextAdd(benchmark::State& s) { MpqText<true>(s); }
void MpqTextMul(benchmark::State& s) { MpqText<false>(s); }

// Number formatting: values of the kind written into worlds.
std::vector<double> Werte() {
  std::vector<double> w;
  double v = 0.123456789;
  for (int i = 0; i < 64; ++i) {
    w.push_back(i % 2 ? -v : v);
    v = v * 1.7 + 0.37;
    if (v > 1000) v /= 997;
  }
  return w;
}

void Punktformat(benchmark::State& state) {
  const std::vector<double> w = Werte();
  std::size_t i = 0;
  // i++ % w.size() cycles through the 64 values, so the timing does not rest on one number.
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::PunktFormat(w[i++ % w.size()], "#0.00"));
}

// Peer: the shortest comparable work, two fixed decimals into a string.
void ToCharsFormat(benchmark::State& state) {
  const std::vector<double> w = Werte();
  std::size_t i = 0;
  for (auto _ : state) {
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w[i++ % w.size()],
                                        std::chars_format::fixed, 2);
    (void)fehler;
    benchmark::DoNotOptimize(std::string(puffer, ende));
  }
}

void Strzahl(benchmark::State& state) {
  const std::vector<double> w = Werte();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::StrZahl(w[i++ % w.size()]));
}

// General format with 15 significant digits, the peer of StrZahl.
void ToChars15(benchmark::State& state) {
  const std::vector<double> w = Werte();
  std::size_t i = 0;
  for (auto _ : state) {
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w[i++ % w.size()],
                                        std::chars_format::general, 15);
    (void)fehler;
    benchmark::DoNotOptimize(std::string(puffer, ende));
  }
}

// Replace-all on a script comment block: CR LF → "$" (0) and "," → "." (1).
const std::pair<const char*, const char*> kErsetzungen[] = {{"\r\n", "$"}, {",", "."}};

// 60 lines, each with one CR LF and three commas, so case 0 makes 60 replacements and case 1 makes
// 180.
std::string Skripttext() {
  std::string t;
  for (int i = 0; i < 60; ++i) t += "Punkt P" + std::to_string(i) + " = (1,5; 2,25; -3,125)\r\n";
  return t;
}

void ErsetzenBench(benchmark::State& state) {
  const auto [finde, ersatz] = kErsetzungen[state.range(0)];
  const std::string vorlage = Skripttext();
  for (auto _ : state) {
    std::string t = vorlage;
    orvalo::Ersetzen(finde, ersatz, t);
    benchmark::DoNotOptimize(t);
  }
}

// Peer: one left-to-right find loop into a new string.
void FindeSchleife(benchmark::State& state) {
  const auto [finde, ersatz] = kErsetzungen[state.range(0)];
  const std::string_view f(finde), e(ersatz);
  const std::string vorlage = Skripttext();
  for (auto _ : state) {
    std::string t = vorlage, aus;
    aus.reserve(t.size());
    std::size_t i = 0;
    // i marks the start of the text not yet copied; each match appends the gap and the
    // replacement, and the search resumes after the match, so matches never overlap.
    for (std::size_t p; (p = t.find(f, i)) != std::string::npos; i = p + f.size())
      aus.append(t, i, p - i).append(e);
    // The tail after the last match, or the whole text when nothing matched.
    aus.append(t, i);
    t = std::move(aus);
    benchmark::DoNotOptimize(t);
  }
}

BENCHMARK(TermModus2)->DenseRange(0, kAusdruckAnzahl - 1);
BENCHMARK(MuParserCompileEval)->DenseRange(0, kAusdruckAnzahl - 1);
// Only 0 to 3, the re-evaluation set; 4 to 8 are measured just with compiling.
BENCHMARK(TermModus1)->DenseRange(0, 3);
BENCHMARK(MuParserEval)->DenseRange(0, 3);
BENCHMARK(BruchAdd)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(MpqAdd)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(MpqTextAdd)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(BruchMul)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(MpqMul)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(MpqTextMul)->DenseRange(0, kBruchAnzahl - 1);
BENCHMARK(Punktformat);
BENCHMARK(ToCharsFormat);
BENCHMARK(Strzahl);
BENCHMARK(ToChars15);
BENCHMARK(ErsetzenBench)->DenseRange(0, 1);
BENCHMARK(FindeSchleife)->DenseRange(0, 1);

// Keeps each benchmark's CPU time per iteration (the median when there are
// repetitions) so that the ratios can be printed.
class VerhaeltnisReporter : public benchmark::ConsoleReporter {
 public:
  // No Unit is set, so the times are in nanoseconds, which the 1000 ns goal relies on.
  // run_name.str() has no aggregate suffix, so a median, reported after its repetitions,
  // overwrites their entry under the same key.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Iteration || median)
        zeiten_[r.run_name.str()] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Verhaeltnisse() const {
    struct Paar {
      const char *unser, *peer;
      int von, bis;
      double ziel;  // the goal for the ratio
    };
    // von and bis -1 mean a benchmark without an argument, so no "/i" is appended; ziel 0 prints
    // the ratio without a goal. The fraction pairs compare case 0 with raw GMP and cases 1 to 3
    // with GMP doing the text work.
    const Paar paare[] = {{"TermModus2", "MuParserCompileEval", 0, kAusdruckAnzahl - 1, 0},
                          {"TermModus1", "MuParserEval", 0, 3, 1.5},
                          {"BruchAdd", "MpqAdd", 0, 0, 2},
                          {"BruchAdd", "MpqTextAdd", 1, 3, 1.5},
                          {"BruchMul", "MpqMul", 0, 0, 2},
                          {"BruchMul", "MpqTextMul", 1, 3, 1.5},
                          {"Punktformat", "ToCharsFormat", -1, -1, 0},
                          {"Strzahl", "ToChars15", -1, -1, 0},
                          {"ErsetzenBench", "FindeSchleife", 0, 1, 0}};
    std::printf("\nRatios (ours / peer):\n");
    for (const Paar& p : paare)
      for (int i = p.von; i <= p.bis; ++i) {
        std::string n = i < 0 ? "" : "/" + std::to_string(i);
        std::string a = p.unser + n, b = p.peer + n;
        auto ia = zeiten_.find(a), ib = zeiten_.find(b);
        // Pairs missing a side, as after --benchmark_filter, are skipped, as is a peer time of
        // zero that would divide by zero.
        if (ia == zeiten_.end() || ib == zeiten_.end() || ib->second <= 0) continue;
        // For example 300 ns against 200 ns gives 1.50, which meets a goal of 1.5 because the test
        // is <=.
        double v = ia->second / ib->second;
        std::printf("  %-16s / %-24s %7.2f", a.c_str(), b.c_str(), v);
        if (p.ziel > 0) std::printf("   goal <= %.1f %s", p.ziel, v <= p.ziel ? "met" : "MISSED");
        std::printf("\n");
      }
    std::printf("\nCompile + evaluate (goal <= 1000 ns):\n");
    for (int i = 4; i < kAusdruckAnzahl; ++i) {
      auto it = zeiten_.find("TermModus2/" + std::to_string(i));
      if (it != zeiten_.end())
        std::printf("  %-24s %7.0f ns %s\n", kAusdruecke[i].unser, it->second,
                    it->second <= 1000 ? "met" : "MISSED");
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
  // Must come after RunSpecifiedBenchmarks, since zeiten_ is filled only while the reporter
  // receives the runs.
  reporter.Verhaeltnisse();
  benchmark::Shutdown();
  return 0;
}
