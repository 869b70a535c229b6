// Numeric work on the window thread of a program that has Qt WebEngine
// loaded: sin() and a model update of 1,000 script lines (kit/modell.h).
//  1. As the process starts: loading the web engine's library leaves the
//     upper halves of the AVX registers in use (XINUSE bit 2, 0xa6 instead
//     of 0xa2), so a command-line job or work before the first window runs
//     with them. Timed without and with clearing them first
//     (common/avxzustand.h), as trivox's main() now does first thing.
//  2. After a QWebEngineView has loaded a page, and from a timer event with
//     the application's event filter (gui/avxfilter.h) in place.
//  3. What the filter costs per event.
// Prints XINUSE at each step and the ratios of the CPU times.
//   xvfb-run -a build-h/bench/avx_webengine_bench   (or QT_QPA_PLATFORM=offscreen)
#include <benchmark/benchmark.h>
#include <cpuid.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "common/avxzustand.h"
#include "gui/avxfilter.h"
#include "gui/webumgebung.h"
#include "kit/modell.h"

namespace {

// XINUSE (XGETBV with ECX = 1): the register states not in their initial
// state; 0 where the processor cannot tell.
unsigned XInUse() {
  unsigned a, b, c, d;
  if (!orvalo::AvxVorhanden() || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & 4)) return 0;
  unsigned lo, hi;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return lo;
}

void Warten(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

enum class Art { Ungeleert, Geleert, ImEreignis };

// Runs the timed loop `arbeit` directly (cleared first or not) or from a
// timer event.
template <typename Arbeit>
void Lauf(benchmark::State& state, Art art, Arbeit arbeit) {
  if (art == Art::Geleert) orvalo::AvxOberhaelftenLeeren();
  auto messen = [&] {
    state.counters["XINUSE"] = XInUse();
    arbeit();
  };
  if (art != Art::ImEreignis) return messen();
  QEventLoop schleife;
  QTimer::singleShot(0, [&] {
    messen();
    schleife.quit();
  });
  schleife.exec();
}

void Sinus(benchmark::State& state, Art art) {
  Lauf(state, art, [&] {
    double x = 0.5, summe = 0;
    for (auto _ : state) {
      summe += std::sin(x);
      x += 1e-7;
      benchmark::DoNotOptimize(summe);
    }
  });
}

std::string Skript(int zeilen) {
  static const char* const kZeilen[] = {
      "Kugel (1,2,3),rgb(255,0,0),0.5,1,0.2,\"k\"",
      "Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,\"kegel\"",
      "Vektor (1,1,1),(1,1,-2),rgb(0,0,0),1,1,0.05,1,1,1,1,0.01,2,\"t\"",
      "Punkt (0,0,1),0.2,1,0,rgb(0,0,0)",
      "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1,0.05,0",
      "g: Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,1,1),Farbe=rgb(0,0,200),tmin=-5,tmax=5,"
      "Stütze=1,Stützfläche=1,Zylinderradius=0.025,Transparenz=0.00",
      "Ebene (1,1,1,-2),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1",
      "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1",
  };
  std::string s = "KS rgb(0,0,0),0.8,6,1,0,0,1,0,0,8,0\r\n";
  for (int i = 1; i < zeilen; ++i) s += std::string(kZeilen[i % std::size(kZeilen)]) + "\r\n";
  return s;
}

void Modell(benchmark::State& state, Art art) {
  const std::string skript = Skript(1000);
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  Lauf(state, art, [&] {
    for (auto _ : state) benchmark::DoNotOptimize(orvalo::SkriptUebersetzen(skript, true, vrml, kit));
  });
}

// Phase 1 (names with "Start"), phase 2 ("Seite", "Ereignis"), phase 3.
void BM_Sin_Start(benchmark::State& s) { Sinus(s, Art::Ungeleert); }
void BM_Modell_Start(benchmark::State& s) { Modell(s, Art::Ungeleert); }
void BM_Sin_StartGeleert(benchmark::State& s) { Sinus(s, Art::Geleert); }
void BM_Modell_StartGeleert(benchmark::State& s) { Modell(s, Art::Geleert); }
void BM_Sin_Seite(benchmark::State& s) { Sinus(s, Art::Ungeleert); }
void BM_Modell_Seite(benchmark::State& s) { Modell(s, Art::Ungeleert); }
void BM_Sin_EreignisMitFilter(benchmark::State& s) { Sinus(s, Art::ImEreignis); }
void BM_Modell_EreignisMitFilter(benchmark::State& s) { Modell(s, Art::ImEreignis); }
BENCHMARK(BM_Sin_Start);
BENCHMARK(BM_Modell_Start)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sin_StartGeleert);
BENCHMARK(BM_Modell_StartGeleert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sin_Seite);
BENCHMARK(BM_Modell_Seite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sin_EreignisMitFilter);
BENCHMARK(BM_Modell_EreignisMitFilter)->Unit(benchmark::kMillisecond);

// One event sent to an object of the window thread (the filter sees it).
void Ereignisse(benchmark::State& state) {
  QObject ziel;
  for (auto _ : state) {
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&ziel, &e);
  }
}
void BM_EreignisOhneFilter(benchmark::State& s) { Ereignisse(s); }
void BM_EreignisKostetMitFilter(benchmark::State& s) { Ereignisse(s); }
BENCHMARK(BM_EreignisOhneFilter);
BENCHMARK(BM_EreignisKostetMitFilter);

// Keeps each benchmark's CPU time per iteration for the ratios (the machine
// may be shared, so wall time says less).
class Merker : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> zeiten;
  void ReportRuns(const std::vector<Run>& laeufe) override {
    for (const Run& l : laeufe) zeiten[l.benchmark_name()] = l.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(laeufe);
  }
};

constexpr char kSeite[] = R"(<html><body><canvas id="c" width="400" height="300"></canvas><script>
const g = document.getElementById('c').getContext('2d');
for (let i = 0; i < 200; ++i) {
  g.fillStyle = 'hsl(' + (i * 7 % 360) + ',80%,50%)';
  g.fillRect(Math.random() * 380, Math.random() * 280, 20, 20);
}
</script></body></html>)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned amAnfang = XInUse();
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::printf("AVX: %s; XINUSE am Anfang von main 0x%x, nach QApplication 0x%x\n",
              orvalo::AvxVorhanden() ? "ja" : "nein", amAnfang, XInUse());
  Merker merker;
  benchmark::RunSpecifiedBenchmarks(&merker, "Start$");
  benchmark::RunSpecifiedBenchmarks(&merker, "StartGeleert");

  QWebEngineView ansicht;
  std::printf("nach QWebEngineView: 0x%x\n", XInUse());
  ansicht.resize(400, 300);
  bool geladen = false;
  QObject::connect(&ansicht, &QWebEngineView::loadFinished, [&](bool) { geladen = true; });
  ansicht.setHtml(QString::fromUtf8(kSeite));
  ansicht.show();
  while (!geladen) Warten(10);
  Warten(300);
  std::printf("Seite geladen: 0x%x\n", XInUse());
  benchmark::RunSpecifiedBenchmarks(&merker, "Seite");
  benchmark::RunSpecifiedBenchmarks(&merker, "EreignisOhneFilter");
  orvalo::AvxFilterEinrichten(app);
  benchmark::RunSpecifiedBenchmarks(&merker, "MitFilter");

  for (const char* was : {"Sin", "Modell"}) {
    auto zeit = [&](const char* fall) { return merker.zeiten[std::string("BM_") + was + "_" + fall]; };
    std::printf("%-6s Start ungeleert / geleert: %.2f; nach der Seite / Start geleert: %.2f; "
                "im Ereignis mit Filter / Start geleert: %.2f\n",
                was, zeit("Start") / zeit("StartGeleert"), zeit("Seite") / zeit("StartGeleert"),
                zeit("EreignisMitFilter") / zeit("StartGeleert"));
  }
  std::printf("Filter: %.1f ns mehr je Ereignis\n",
              merker.zeiten["BM_EreignisKostetMitFilter"] - merker.zeiten["BM_EreignisOhneFilter"]);
  benchmark::Shutdown();
  return 0;
}
