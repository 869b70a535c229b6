// The model update is what users wait for after every click: scripts with
// every statement kind, from 1,000 to 10,000 lines, compiled into one world.
// Reports lines per second, the growth with size (must be linear: see the
// BigO line), and memory (world text bytes per script line, peak RSS).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "kit/modell.h"

namespace {

// One line of each statement kind that a scene repeats; controls in pairs.
const std::vector<std::string> kZeilen = {
    "Text Position=(1,2,3),Farbe=rgb(0,0,0),Größe=12,DreiD=0,Textnummer=1,Text=\"Hallo\"",
    "Kugel Mittelpunkt=(A),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 1,Transparenz=0.00,Name=\"k1\"",
    "Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,\"kegel\"",
    "Zylinder (1,0,0),(1,0,3),rgb(0,0,255),0.5,1,1,0,\"#Z1\"",
    "NEck 4,rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,(0,0,0),(1,0,0),(1,1,1),(0,1,0),(0,0,0),(0,0,0),"
    "(0,0,0),(0,0,0),(0,0,0),(0,0,0),\"F1\"",
    "Vektor (1,1,1),(1,1,-2),rgb(0,0,0),1,1,0.05,1,1,1,1,0.01,2,\"t\"",
    "3DLayerAnfang 1", "Punkt (0,0,1),0.2,1,0,rgb(0,0,0)", "3DLayerEnde 1",
    "SchiebereglerTransparenz 1,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,3,1,\"k1\"",
    "SchiebereglerVerschiebung 2,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,-3,1,\"1;1,0,0\"",
    "g: Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,1,1),Farbe=rgb(0,0,200),tmin=-5,tmax=5,"
    "Stütze=1,Stützfläche=1,Zylinderradius=0.025,Transparenz=0.00",
    "TasterTransparenzAnfang1 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"", "Kugel (-3,-3,0),rgb(255,0,0),0.2,0,0",
    "TasterTransparenzAnfang2 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"", "TasterTransparenzEnde 1",
    "TasterVektorAnfang1 Nummer=1\"\"", "TasterVektorAnfang2 Nummer=1\"\"", "TasterVektorEnde 1",
    "TasterTranslationAnfang1 3 , 1 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"",
    "TasterTranslationAnfang2 3 ,  , 10, 0 , 1 , 1 \"\"", "TasterTranslationEnde 3",
    "DefiniertePunkteZeichnen (0.1,0.1,0.1),0.2,1,1 , rgb(0,0,0), rgb(0,0,0), 6",
    "gruppeanfang 1", "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1,0.05,0", "gruppeende 1",
    "SchalterAnfang 1", "SchalterEnde 1", "SchalterEinAnfang 2", "SchalterEinEnde 2",
    "SchalterAusAnfang 2", "SchalterAusEnde 2,1",
    "TasterRotationAnfang 1,Drehvektor=(0,0,1),Drehwinkel=45,DrehwinkelMax=0,Art=1,Objekte=1",
    "TasterRotationEnde 1",
    "KS Farbe=rgb(0,0,255),Transparenz=0.80,KSGröße=4,xyEbene=1,xzEbene=0,yzEbene=0,"
    "xyRaster=1,xzRaster=0,yzRaster=0,Schriftgröße=8,DreiD=0",
    "Spat (0,0,0),(1,0,0),(0,1,0),(0,0,1),rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,1,0",
    "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1",
    "Ebene (1,1,1,-2),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1",
    "// Kommentar",
};

std::string Skript(int zeilen) {
  std::string s =
      "Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.8,1 , rgb(255,255,255),0 , 1\r\n"
      "Definition Punkte A(1|2|3) # B(0;0,5;1) # C(4|5|6)\r\n";
  for (int i = 2; i < zeilen; ++i) s += kZeilen[i % kZeilen.size()] + "\r\n";
  return s;
}

long SpitzenSpeicherKb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

void BM_Modellaktualisierung(benchmark::State& state) {
  const int zeilen = static_cast<int>(state.range(0));
  const std::string skript = Skript(zeilen);
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  std::size_t weltBytes = 0;
  for (auto _ : state) {
    std::string welt = orvalo::SkriptUebersetzen(skript, true, vrml, kit);
    weltBytes = welt.size();
    benchmark::DoNotOptimize(welt);
  }
  state.SetComplexityN(zeilen);
  state.counters["Zeilen/s"] =
      benchmark::Counter(static_cast<double>(zeilen), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["Weltbytes/Zeile"] = static_cast<double>(weltBytes) / zeilen;
  state.counters["SpitzeRSS_kB"] = static_cast<double>(SpitzenSpeicherKb());
}
BENCHMARK(BM_Modellaktualisierung)
    ->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)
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

}  // namespace

BENCHMARK_MAIN();
