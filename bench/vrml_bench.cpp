// Speed of the scene writer: a full world with a large coordinate system and
// many bodies, as the construction kit builds it at every model update.
#include <benchmark/benchmark.h>

#include "vrml/vrml.h"

namespace {

void WeltMitKoerpern(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    orvalo::VrmlZustand z;
    std::string welt = orvalo::VrmlKopf(z, 1);
    welt += orvalo::Koordinatensystem(z, {200, 200, 255}, 0.7, 30, 1, 1, 1, 1, 1, 1, 1, 8, 1);
    for (int i = 0; i < anzahl; ++i) {
      const double t = i * 0.01;
      welt += orvalo::Zylinder({t, 1, 2}, {2, t, 1}, 1, {255, 0, 0}, 0.1, 1, 1, 0.2, "");
      welt += orvalo::Kugel({t, t, t}, 1, {0, 0, 255}, 0.2, 1, 0, "K");
      welt += orvalo::Vektorpfeil(z, {1, t, 2}, {0, 0, 0}, 1, {0, 255, 0}, 0, 0.02, 1 + i % 20, 0,
                                  1, 0, 0.1, 2, "v");
    }
    welt += orvalo::VrmlEnde(z, 1);
    bytes = welt.size();
    benchmark::DoNotOptimize(welt);
  }
  state.counters["Objekte/s"] =
      benchmark::Counter(3.0 * anzahl, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WeltMitKoerpern)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
