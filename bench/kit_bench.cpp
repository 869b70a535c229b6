// The model update is what users wait for after every click: scripts with
// every statement kind, from 1,000 to 100,000 lines, compiled into one world.
//
// Per case: CPU time per 1,000 lines (ms_je_1000), the growth with size
// (Linearitaet: time per line against the 1,000-line case, 1.0 is linear),
// the peak of heap memory while the case runs (Spitze_B/Zeile, from a
// counting allocator reset for each case, so nothing of earlier cases counts)
// and the world bytes per line. After the runs a table repeats the medians.
// Use --benchmark_repetitions=N --benchmark_report_aggregates_only=true.
//
// scripts/kit-vorher-nachher --zeit builds this benchmark once more against
// an earlier commit's kit and prints both side by side with their ratio.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/kit_skripte.h"
#include "kit/modell.h"

// Counting allocator: heap bytes in use and their peak since the last reset.
namespace {
struct Speicher {
  std::size_t belegt = 0;
  std::size_t spitze = 0;
};
Speicher speicher;

void* Holen(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  speicher.belegt += malloc_usable_size(p);
  speicher.spitze = std::max(speicher.spitze, speicher.belegt);
  return p;
}

void Freigeben(void* p) noexcept {
  if (p == nullptr) return;
  speicher.belegt -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return Holen(n); }
void* operator new[](std::size_t n) { return Holen(n); }
void operator delete(void* p) noexcept { Freigeben(p); }
void operator delete[](void* p) noexcept { Freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { Freigeben(p); }
void operator delete[](void* p, std::size_t) noexcept { Freigeben(p); }

namespace {

double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Per case (lines): the measured ms per 1,000 lines of each repetition, the
// peak bytes per line and the world bytes per line.
struct Fall {
  std::vector<double> msJe1000;
  double spitzeJeZeile = 0, weltJeZeile = 0;
};
std::map<int, Fall> faelle;

double Median(std::vector<double> w) {
  std::sort(w.begin(), w.end());
  return w.empty() ? 0 : w[w.size() / 2];
}

void BM_Modellaktualisierung(benchmark::State& state) {
  const int zeilen = static_cast<int>(state.range(0));
  const std::string skript = orvalo::kitskripte::Skript(zeilen);
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  std::size_t weltBytes = 0;
  const std::size_t grundlage = speicher.belegt;  // the script and the states
  speicher.spitze = grundlage;
  const double anfang = CpuSekunden();
  for (auto _ : state) {
    std::string welt = orvalo::SkriptUebersetzen(skript, true, vrml, kit);
    weltBytes = welt.size();
    benchmark::DoNotOptimize(welt);
  }
  const double msJe1000 =
      (CpuSekunden() - anfang) * 1e3 / static_cast<double>(state.iterations()) * 1000 / zeilen;
  Fall& fall = faelle[zeilen];
  fall.msJe1000.push_back(msJe1000);
  fall.spitzeJeZeile = static_cast<double>(speicher.spitze - grundlage) / zeilen;
  fall.weltJeZeile = static_cast<double>(weltBytes) / zeilen;

  state.SetComplexityN(zeilen);
  state.counters["ms_je_1000"] = msJe1000;
  if (auto basis = faelle.find(1000); basis != faelle.end() && !basis->second.msJe1000.empty())
    state.counters["Linearitaet"] = msJe1000 / Median(basis->second.msJe1000);
  state.counters["Spitze_B/Zeile"] = fall.spitzeJeZeile;
  state.counters["Weltbytes/Zeile"] = fall.weltJeZeile;
}
BENCHMARK(BM_Modellaktualisierung)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same script with thousands of defined points: every line is searched
// for "(name)" of every point, so this shows that the lookup stays linear.
void BM_VieleDefiniertePunkte(benchmark::State& state) {
  const int punkte = static_cast<int>(state.range(0));
  std::string skript = "Definition Punkte ";
  for (int i = 0; i < punkte; ++i) skript += "P" + std::to_string(i) + "(" + std::to_string(i) + "|1|2) # ";
  skript += "\r\n";
  for (int i = 0; i < 1000; ++i)
    skript += "Kugel (P" + std::to_string(i % punkte) + "),rgb(255,0,0),0.2,0,0\r\n";
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  for (auto _ : state) benchmark::DoNotOptimize(orvalo::SkriptUebersetzen(skript, true, vrml, kit));
  state.SetComplexityN(punkte);
}
BENCHMARK(BM_VieleDefiniertePunkte)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The medians of the model update, one line per case.
void TabelleDrucken() {
  if (faelle.empty()) return;
  const double basis = faelle.contains(1000) ? Median(faelle[1000].msJe1000) : 0;
  std::printf("\nModellaktualisierung (CPU, Median über die Läufe jedes Falls)\n");
  std::printf("%8s %12s %12s %16s %16s\n", "Zeilen", "ms/1000 Z.", "Linearität",
              "Spitze B/Zeile", "Welt B/Zeile");
  for (const auto& [zeilen, fall] : faelle) {
    const double ms = Median(fall.msJe1000);
    std::printf("%8d %12.2f %12.2f %16.0f %16.0f\n", zeilen, ms, basis > 0 ? ms / basis : 0.0,
                fall.spitzeJeZeile, fall.weltJeZeile);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TabelleDrucken();
  return 0;
}
