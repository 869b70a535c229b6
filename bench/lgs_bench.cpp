// The equation-system page against SymPy's LUsolve on the same
// 10 × 10 system with fractions, measured in the same run: our whole page
// (Gauss with every stage, back substitution, check, Cramer with all
// determinants and its check), with and without the MathML conversion of
// gls.htm, against SymPy's bare exact solve (bench/lgs_sympy.py through
// python3; $ORVALO_PYTHON3 or /usr/bin/python3). After the table the ratios
// SymPy / ours (CPU time) are printed, and whether both solutions agree.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <map>
#include <vector>

#include <unistd.h>

#include "formula/mathml.h"
#include "linalg/cramer.h"
#include "linalg/gauss.h"
#include "linalg/gls_seite.h"

namespace {

// A school-sized 10 × 10 system: numerators −9 … 9, denominators 1 … 9,
// fixed seed (the determinant is not 0).
orvalo::GlsEingabe Zehnersystem() {
  orvalo::GlsEingabe e;
  e.n = 10;
  std::mt19937 z(1);
  for (int r = 1; r <= 10; ++r)
    for (int k = 1; k <= 11; ++k) {
      int p = static_cast<int>(z() % 19) - 9, q = static_cast<int>(z() % 9) + 1;
      e.Feld(r, k) = q == 1 || z() % 2 ? std::to_string(p) : std::to_string(p) + "/" + std::to_string(q);
    }
  return e;
}

orvalo::GlsFenster Fenster() {
  orvalo::GlsFenster f;
  f.eingabe = Zehnersystem();
  f.optionen.cramer = true;  // Gauss, check and integer factors are on by default
  return f;
}

// gls.htx: the page with the formula markup, as "Berechnen" writes it.
void LgsSeite(benchmark::State& state) {
  orvalo::GlsFenster f = Fenster();
  for (auto _ : state) {
    f.koerper.clear();
    orvalo::Berechnen(f);
    benchmark::DoNotOptimize(orvalo::GlsQuelltext(f.koerper));
  }
}

// gls.htm as well: every formula converted to MathML (formula/).
void LgsSeiteMitMathML(benchmark::State& state) {
  orvalo::GlsFenster f = Fenster();
  for (auto _ : state) {
    f.koerper.clear();
    orvalo::Berechnen(f);
    benchmark::DoNotOptimize(orvalo::GlsQuelltext(f.koerper));
    benchmark::DoNotOptimize(orvalo::GlsAnzeigeseite(f.koerper));
  }
}

void LgsGauss(benchmark::State& state) {
  const orvalo::GlsEingabe e = Zehnersystem();
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::GaussLoesung(e, orvalo::GlsOptionen{}));
}

void LgsCramer(benchmark::State& state) {
  const orvalo::GlsEingabe e = Zehnersystem();
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::CramerLoesung(e, orvalo::GlsOptionen{}));
}

BENCHMARK(LgsSeite)->Unit(benchmark::kMicrosecond);
BENCHMARK(LgsSeiteMitMathML)->Unit(benchmark::kMicrosecond);
BENCHMARK(LgsGauss)->Unit(benchmark::kMicrosecond);
BENCHMARK(LgsCramer)->Unit(benchmark::kMicrosecond);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      sekunden_[r.benchmark_name()] = r.GetAdjustedCPUTime() * 1e-6;  // reported in µs
    ConsoleReporter::ReportRuns(runs);
  }
  double Sekunden(const std::string& name) const {
    auto it = sekunden_.find(name);
    return it == sekunden_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> sekunden_;
};

// bench/lgs_sympy.py: under $ORVALO_SOURCE_DIR, else beside this source file,
// else in the source tree above the build folder (<src>/<build>/bench/…).
std::filesystem::path SymPySkript() {
  namespace fs = std::filesystem;
  std::vector<fs::path> orte;
  if (const char* quelle = std::getenv("ORVALO_SOURCE_DIR")) orte.push_back(fs::path(quelle) / "bench");
  orte.push_back(fs::path(__FILE__).parent_path());
  std::error_code ec;
  fs::path programm = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) orte.push_back(programm.parent_path().parent_path().parent_path() / "bench");
  for (const fs::path& ort : orte)
    if (fs::exists(ort / "lgs_sympy.py", ec)) return ort / "lgs_sympy.py";
  return "lgs_sympy.py";
}

// Runs the SymPy script on the system; its CPU seconds per solve and its
// solution, or 0 when python3 with SymPy is missing.
double SymPyMessen(std::vector<std::string>& loesung) {
  const std::filesystem::path skript = SymPySkript();
  const char* python = std::getenv("ORVALO_PYTHON3");
  const std::filesystem::path ein =
      std::filesystem::temp_directory_path() / ("lgs_bench_" + std::to_string(::getpid()) + ".txt");
  {
    const orvalo::GlsEingabe e = Zehnersystem();
    std::ofstream aus(ein);
    aus << e.n << "\n";
    for (int r = 1; r <= e.n; ++r) {
      for (int k = 1; k <= e.n + 1; ++k) aus << e.Feld(r, k) << " ";
      aus << "\n";
    }
  }
  const std::string befehl = std::string(python ? python : "/usr/bin/python3") + " " +
                             skript.string() + " < " + ein.string() + " 2>/dev/null";
  double sekunden = 0;
  if (FILE* rohr = popen(befehl.c_str(), "r")) {
    char zeile[4096];
    if (std::fgets(zeile, sizeof zeile, rohr)) sekunden = std::atof(zeile);
    while (std::fgets(zeile, sizeof zeile, rohr)) {
      std::string t = zeile;
      while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
      loesung.push_back(t);
    }
    pclose(rohr);
  }
  std::filesystem::remove(ein);
  return sekunden;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::string> sympyLoesung;
  const double sympy = SymPyMessen(sympyLoesung);
  if (sympy <= 0) {
    std::printf("\nSymPy nicht gemessen (python3 mit SymPy fehlt).\n");
  } else {
    const orvalo::GlsLoesung unsere = orvalo::GaussLoesung(Zehnersystem(), orvalo::GlsOptionen{});
    const bool gleich = std::equal(sympyLoesung.begin(), sympyLoesung.end(), unsere.x.begin()) &&
                        sympyLoesung.size() == 10;
    std::printf("\nSymPy LUsolve (same system): %.1f us CPU per solve; solutions %s\n",
                sympy * 1e6, gleich ? "agree" : "DIFFER");
    std::printf("Ratios (SymPy LUsolve / ours, CPU time):\n");
    for (const char* name : {"LgsSeite", "LgsSeiteMitMathML", "LgsGauss", "LgsCramer"})
      if (double ours = reporter.Sekunden(name); ours > 0)
        std::printf("  %-18s %8.1f us   x%.1f\n", name, ours * 1e6, sympy / ours);
  }
  benchmark::Shutdown();
  return 0;
}
