// The geometry calculator's "Berechnen" on 100 task lines of every kind, all
// options on, page and worlds written (goal: under 0.5 s CPU in total), with
// the parts that make up that time: the exact computations and steps, the
// world compilation, the MathML conversion and the files. Beside it, the core
// of the exact arithmetic (feet of the common perpendicular of skew lines) on
// fraction texts against the same formulas on raw GMP rationals; the ratio
// ours / peer is printed after the table.
#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "geometry/berechnungen.h"
#include "geometry/geometrierechner.h"
#include "geometry/grafik.h"

namespace fs = std::filesystem;

namespace {

// 100 lines: the fifteen task forms with coefficients that change per line,
// so that no two formulas of the page are the same.
std::string Aufgaben() {
  const char* vorlagen[] = {
      "Lage(Punkt(%d,2,3);Punkt(4,-2,%d/3))",
      "Lage(Punkt(1,%d,3);Gerade(0,0,%d,1,2,0))",
      "Lage(Gerade(0,0,%d,1,0,0);Gerade(0,1,0,0,%d,1))",
      "Lage(Gerade(1,1,0,0,%d,0);Gerade(1,0,1,0,0,%d))",
      "Lage(Gerade(0,0,0,1,1,0);Gerade(%d,0,0,%d,%d,0))",
      "Lage(Punkt(1,2,%d);Ebene(2,3,-1,-%d))",
      "Lage(Gerade(0,0,%d,1,0,-1);Ebene(x+%dy-z=0))",
      "Lage(Ebene(0,0,1/2,2,0,%d,0,2,0);Ebene(x+y+%dz=1))",
      "Schnitt(Gerade(-1,4,2,3,%d,-2);Ebene(2x+1y+%dz=5))",
      "Schnitt(Ebene(0,%d,1,-1);Ebene(1,0,%d,-2))",
      "Abstand(Punkt(1,2,3);Punkt(%d,-1,%d))",
      "Abstand(Gerade(0,0,0,%d,0,1);Punkt(1,2,%d))",
      "Abstand(Gerade(0,0,0,1,0,%d);Gerade(0,1,0,0,%d,1))",
      "Abstand(Punkt(1,%d,3);Ebene(X=(0,0,1)+s(1,%d,0)+t(0,1,1)))",
      "Lage(Ebene(0,0,1,-%d);Ebene(0,0,2,%d))",
  };
  std::string text;
  char zeile[160];
  for (int i = 0; i < 100; ++i) {
    int a = i + 2, b = i % 7 + 1;
    std::snprintf(zeile, sizeof zeile, vorlagen[i % 15], a, b, b);
    text += zeile;
    text += "\r\n";
  }
  return text;
}

orvalo::GeometrieOptionen Optionen() {
  orvalo::GeometrieOptionen o;
  o.dezimalzeichen = ",";
  return o;
}

void SeiteUndWelten(benchmark::State& state) {
  std::string text = Aufgaben();
  fs::path ordner = fs::temp_directory_path() / ("geometrie_bench_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  for (auto _ : state) {
    auto e = orvalo::GeometrieBerechnen(text, Optionen(), {}, orvalo::VrmlZustand{});
    benchmark::DoNotOptimize(orvalo::GeometrieSchreiben(e, ordner));
  }
  fs::remove_all(ordner);
}

void NurRechnenUndWelten(benchmark::State& state) {
  std::string text = Aufgaben();
  for (auto _ : state)
    benchmark::DoNotOptimize(orvalo::GeometrieBerechnen(text, Optionen(), {}, orvalo::VrmlZustand{}));
}

void NurWelten(benchmark::State& state) {
  auto e = orvalo::GeometrieBerechnen(Aufgaben(), Optionen(), {}, orvalo::VrmlZustand{});
  for (auto _ : state)
    for (const auto& w : e.welten)
      benchmark::DoNotOptimize(orvalo::GrafikUebersetzen(w.skript, orvalo::VrmlZustand{}, 6));
}

void NurFormeln(benchmark::State& state) {
  auto e = orvalo::GeometrieBerechnen(Aufgaben(), Optionen(), {}, orvalo::VrmlZustand{});
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::MathMLSeite(e.seite));
}

// 100 pairs of skew lines with fractional coefficients.
struct Paar {
  orvalo::Vektor a, r, b, q;
};
std::vector<Paar> Paare() {
  std::vector<Paar> p;
  for (int i = 1; i <= 100; ++i) {
    std::string n = std::to_string(i), m = std::to_string(i % 9 + 2);
    p.push_back({{"1/" + m, "0", n}, {"1", "-1", "2/" + n}, {"0", n + "/" + m, "1"}, {"3", "1", "-1"}});
  }
  return p;
}

void LotfusspunkteBruchtext(benchmark::State& state) {
  auto paare = Paare();
  for (auto _ : state)
    for (const Paar& p : paare) benchmark::DoNotOptimize(orvalo::LotfusspunkteGG(p.a, p.r, p.b, p.q));
}

// The same system N(r)·s − (r·q)·t = −(d·r), (r·q)·s − N(q)·t = −(d·q) on
// mpq_class, reading and writing the same texts.
void LotfusspunkteMpq(benchmark::State& state) {
  auto paare = Paare();
  auto lesen = [](const orvalo::Vektor& v) {
    std::array<mpq_class, 3> w{mpq_class(v[0]), mpq_class(v[1]), mpq_class(v[2])};
    for (auto& x : w) x.canonicalize();
    return w;
  };
  auto dot = [](const auto& u, const auto& v) { return mpq_class(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]); };
  for (auto _ : state)
    for (const Paar& p : paare) {
      auto a = lesen(p.a), r = lesen(p.r), b = lesen(p.b), q = lesen(p.q);
      std::array<mpq_class, 3> d{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
      mpq_class rr = dot(r, r), rq = dot(r, q), qq = dot(q, q), dr = -dot(d, r), dq = -dot(d, q);
      mpq_class det = rr * -qq + rq * rq;
      mpq_class s = (dr * -qq + rq * dq) / det, t = (rr * dq - rq * dr) / det;
      std::string text;
      for (int i = 0; i < 3; ++i) text += mpq_class(a[i] + s * r[i]).get_str() + mpq_class(b[i] + t * q[i]).get_str();
      benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(SeiteUndWelten)->Unit(benchmark::kMillisecond);
BENCHMARK(NurRechnenUndWelten)->Unit(benchmark::kMillisecond);
BENCHMARK(NurWelten)->Unit(benchmark::kMillisecond);
BENCHMARK(NurFormeln)->Unit(benchmark::kMillisecond);
BENCHMARK(LotfusspunkteBruchtext)->Unit(benchmark::kMicrosecond);
BENCHMARK(LotfusspunkteMpq)->Unit(benchmark::kMicrosecond);

class VerhaeltnisReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) zeiten_[r.benchmark_name()] = r.GetAdjustedCPUTime() * Faktor(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  void Ausgeben() const {
    auto zeit = [&](const char* n) { auto it = zeiten_.find(n); return it == zeiten_.end() ? 0.0 : it->second; };
    double gesamt = zeit("SeiteUndWelten");
    std::printf("\n100 Aufgabenzeilen, Seite und Welten geschrieben: %.1f ms CPU (Ziel < 500 ms)\n", gesamt * 1e3);
    if (gesamt > 0)
      std::printf("  davon Welten %.0f %%, Formeln %.0f %%, Rechnen/Rechenwege %.0f %%, Dateien %.0f %%\n",
                  100 * zeit("NurWelten") / gesamt, 100 * zeit("NurFormeln") / gesamt,
                  100 * (zeit("NurRechnenUndWelten") - zeit("NurWelten")) / gesamt,
                  100 * (gesamt - zeit("NurRechnenUndWelten") - zeit("NurFormeln")) / gesamt);
    if (zeit("LotfusspunkteMpq") > 0)
      std::printf("Verhältnis Bruchtexte / GMP (Lotfußpunkte): %.2f\n",
                  zeit("LotfusspunkteBruchtext") / zeit("LotfusspunkteMpq"));
  }

 private:
  static double Faktor(benchmark::TimeUnit einheit) {
    switch (einheit) {
      case benchmark::kMillisecond: return 1e-3;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kNanosecond: return 1e-9;
      default: return 1;
    }
  }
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
