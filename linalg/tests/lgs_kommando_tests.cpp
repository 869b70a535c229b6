// `trivox --lgs SYSTEM.gls --output DIR …` (design §7) as the function the
// command-line table calls.
#include <gtest/gtest.h>

#include <sstream>

#include "common/textkodierung.h"
#include "linalg/gls_datei.h"
#include "linalg/gls_seite.h"
#include "linalg/gls_texte.h"
#include "linalg/lgs_kommando.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

// Holds one call's exit code and everything it wrote to each of the two streams.
struct Lauf {
  int code;
  std::string aus, fehler;
};

// Runs the command function directly, with string streams in place of standard output and error,
// so the tests compare exact text without starting a process.
Lauf Starten(const std::vector<std::string>& args) {
  std::ostringstream aus, fehler;
  int code = GleichungssystemKommando(args, aus, fehler);
  return {code, aus.str(), fehler.str()};
}

const std::string kBeispiel = std::string(ORVALO_DATEN_DIR) + "/03_Brueche.gls";

// On success, the command prints nothing and writes both files byte for byte as loading the same
// file, setting Cramer and calling Berechnen would produce them, both encoded in Windows-1252.
TEST(LgsKommando, SchreibtDieSeiteWieBerechnen) {
  const gls_test::EigenerOrdner ordner("lgs_seite");
  const fs::path ziel = ordner / "neu";
  Lauf l = Starten({kBeispiel, "--output", ziel.string(), "--cramer"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus, "");
  GlsFenster f;
  ASSERT_TRUE(GlsLaden(kBeispiel, f));
  f.optionen.cramer = true;
  Berechnen(f);
  EXPECT_EQ(gls_test::Bytes(ziel / "gls.htx"), NachWindows1252(GlsQuelltext(f.koerper)));
  EXPECT_EQ(gls_test::Bytes(ziel / "gls.htm"), NachWindows1252(GlsAnzeigeseite(f.koerper)));
}

TEST(LgsKommando, Schalter) {
  struct Fall {
    std::vector<std::string> schalter;
    std::vector<std::string> enthalten, fehlend;
  };
  // Each case gives the switches, the texts that gls.htx must contain and the texts it must not
  // contain. The texts are raw Windows-1252 bytes because the file is written in that encoding.
  const Fall faelle[] = {
      {{}, {"Gau\xDF" "verfahren", "Probe:", "$(2_2)=2(1_1)-(2_1)$"}, {"Cramerscher", "Umformung"}},
      {{"--no-gauss", "--cramer"}, {"Cramerscher", "$x_1 = (mat("}, {"Gau\xDF" "verfahren"}},
      {{"--no-check"}, {"Aufl\xF6sen"}, {"Probe:"}},
      {{"--short"}, {"Umformung", "<font color=red>"}, {}},
      {{"--no-integer-factors"}, {"$(2_2)=(1_1)-1/2(2_1)$"}, {"$(2_2)=2(1_1)-(2_1)$"}},
  };
  for (const Fall& f : faelle) {
    // A fresh folder for each case, so files left by an earlier case cannot satisfy the search.
    const gls_test::EigenerOrdner ordner("lgs_schalter");
    std::vector<std::string> args = {kBeispiel, "--output", ordner.pfad().string()};
    args.insert(args.end(), f.schalter.begin(), f.schalter.end());
    ASSERT_EQ(Starten(args).code, 0);
    const std::string htx = gls_test::Bytes(ordner / "gls.htx");
    for (const std::string& t : f.enthalten) EXPECT_NE(htx.find(t), std::string::npos) << t;
    for (const std::string& t : f.fehlend) EXPECT_EQ(htx.find(t), std::string::npos) << t;
  }
}

TEST(LgsKommando, FalscherAufrufUndDateifehler) {
  const gls_test::EigenerOrdner ordner("lgs_fehler");
  const std::string dir = ordner.pfad().string();
  // Every malformed call must give exit code 2 and the usage text: no arguments, no --output, no
  // input file, --output without a folder, --output given twice, an unknown switch, and two input
  // files.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {},
           {kBeispiel},
           {"--output", dir},
           {kBeispiel, "--output"},
           {kBeispiel, "--output", dir, "--output", dir},
           {kBeispiel, "--output", dir, "--unbekannt"},
           {kBeispiel, kBeispiel, "--output", dir}}) {
    Lauf l = Starten(args);
    EXPECT_EQ(l.code, 2);
    EXPECT_NE(l.fehler.find("Aufruf:"), std::string::npos);
  }
  // A file error gives exit code 1, and the message names the path concerned.
  Lauf fehlt = Starten({dir + "/fehlt.gls", "--output", dir});
  EXPECT_EQ(fehlt.code, 1);
  EXPECT_NE(fehlt.fehler.find("fehlt.gls"), std::string::npos);
  // The output "folder" is a file: nothing can be written there.
  std::ofstream(ordner / "datei") << "x";
  // Writing into an ordinary file in place of a folder also gives code 1, and the message names
  // it.
  Lauf belegt = Starten({kBeispiel, "--output", (ordner / "datei").string()});
  EXPECT_EQ(belegt.code, 1);
  EXPECT_NE(belegt.fehler.find("datei"), std::string::npos);
}

TEST(LgsKommando, DezimalSystemOhneEindeutigeLoesungMeldetDasFeld) {
  const gls_test::EigenerOrdner ordner("lgs_dezimal");
  // The system 0.5x1 + x2 = 1, x1 + 2x2 = 3 has no unique solution, since doubling the first row
  // gives x1 + 2x2 = 2. The command still returns 0 and prints the message with a trailing newline
  // on standard output.
  GlsEingabe e;
  e.n = 2;
  e.Feld(1, 1) = "0.5";
  e.Feld(1, 2) = "1";
  e.Feld(1, 3) = "1";
  e.Feld(2, 1) = "1";
  e.Feld(2, 2) = "2";
  e.Feld(2, 3) = "3";
  ASSERT_TRUE(GlsSpeichern(ordner / "s.gls", e));
  Lauf l = Starten({(ordner / "s.gls").string(), "--output", ordner.pfad().string()});
  EXPECT_EQ(l.code, 0);
  EXPECT_EQ(l.aus, std::string(gls_texte::kNichtEindeutigMeldung) + "\n");
}

TEST(LgsKommando, UngueltigeVariablenanzahl) {
  const gls_test::EigenerOrdner ordner("lgs_n");
  // The first line "zwei" is not a number. The run still returns 0, and the error stream names 3
  // variables.
  std::ofstream(ordner / "s.gls", std::ios::binary) << "zwei\r\n1\r\n1\r\n1\r\n2\r\n";
  Lauf l = Starten({(ordner / "s.gls").string(), "--output", ordner.pfad().string()});
  EXPECT_EQ(l.code, 0);
  EXPECT_NE(l.fehler.find("3 Variablen"), std::string::npos);
}

}  // namespace
