// The kit window's update without the window: undo buffer, the script copy
// "$tmp.wrl", writing "tmp.wrl", settings, AutoStatus, and the command line
// `trivox --compile`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "kit/kompilieren.h"
#include "kit/einstellungsdatei.h"
#include "kit/modell.h"
#include "kit/tests/testdateien.h"
#include "vrml/vrml.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

using testdateien::Bytes;

// Each test gets its own directory with a "programm" subdirectory. tmpSpeicher starts as "XXX",
// which names no existing directory, so the first test shows the world going to the program
// directory.
class ModellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = testdateien::EigenerOrdner("kit_modell");
    fs::create_directories(ordner_ / "programm");
    programm_ = ordner_ / "programm";
    vrml_.tmpSpeicher = "XXX";
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // Puts the script into the kit and runs the update. The result is the path of the written world,
  // or empty if writing failed.
  std::optional<fs::path> Aktualisieren(const std::string& skript) {
    kasten_.skript = skript;
    return ModellAktualisieren(kasten_, vrml_, kit_, programm_);
  }

  fs::path ordner_, programm_;
  Baukasten kasten_;
  VrmlZustand vrml_;
  KitZustand kit_;
};

TEST_F(ModellTest, WeltNachTmpWrlImProgrammverzeichnis) {
  auto datei = Aktualisieren("Kugel (1,1,1),rgb(255,0,0),1,0,0");
  ASSERT_TRUE(datei);
  EXPECT_EQ(*datei, programm_ / "tmp.wrl");
  // After the update, the program directory's path replaces the unusable setting.
  EXPECT_EQ(vrml_.tmpSpeicher, programm_.string());
  // The file holds the compiled world plus a final CR LF.
  EXPECT_EQ(Bytes(*datei), kasten_.letzteWelt + "\r\n");
  EXPECT_NE(kasten_.letzteWelt.find("SplineSphere"), std::string::npos);
}

TEST_F(ModellTest, WeltInDasGewaehlteVerzeichnis) {
  fs::create_directories(ordner_ / "tmp");
  vrml_.tmpSpeicher = (ordner_ / "tmp").string();
  // Even an empty script writes a world, into the chosen directory only.
  auto datei = Aktualisieren("");
  ASSERT_TRUE(datei);
  EXPECT_EQ(*datei, ordner_ / "tmp" / "tmp.wrl");
  EXPECT_FALSE(fs::exists(programm_ / "tmp.wrl"));
}

TEST_F(ModellTest, NichtSchreibbaresVerzeichnisBrichtNichtAb) {
  vrml_.tmpSpeicher = (ordner_ / "gibt_es_nicht" / "unter").string();
  // Writing fails without an exception, and the world is still compiled into letzteWelt.
  EXPECT_FALSE(Aktualisieren("Kugel (1,1,1),rgb(255,0,0),1,0,0"));
  EXPECT_NE(kasten_.letzteWelt.find("SplineSphere"), std::string::npos);
}

TEST_F(ModellTest, SkriptkopieErstAbDerZweitenAktualisierung) {
  fs::path kopie = programm_ / "$tmp.wrl";
  // The first update leaves no "$tmp.wrl" copy behind.
  Aktualisieren("Kugel (1,1,1),rgb(255,0,0),1,0,0");
  EXPECT_FALSE(fs::exists(kopie));
  Aktualisieren("Punkt (1,2,3),0.2,0,1,rgb(0,0,0)\r\nKS");
  ASSERT_TRUE(fs::exists(kopie));
  // After the second update the copy holds the current script as written to disk, with the last
  // line "KS" padded with blanks and followed by an empty line.
  EXPECT_EQ(Bytes(kopie), "Punkt (1,2,3),0.2,0,1,rgb(0,0,0)\r\nKS       \r\n\r\n");
}

TEST_F(ModellTest, RueckgaengigWechseltZwischenZweiStaenden) {
  Aktualisieren("Kugel (1,1,1),rgb(255,0,0),1,0,0");
  Aktualisieren("Punkt (1,2,3),0.2,0,1,rgb(0,0,0)");
  // Undo swaps between the last two states and compiles the restored script again, so a second
  // undo returns to the newer script.
  Rueckgaengig(kasten_, vrml_, kit_, programm_);
  EXPECT_EQ(kasten_.skript, "Kugel (1,1,1),rgb(255,0,0),1,0,0");
  EXPECT_NE(kasten_.letzteWelt.find("SplineSphere"), std::string::npos);
  Rueckgaengig(kasten_, vrml_, kit_, programm_);
  EXPECT_EQ(kasten_.skript, "Punkt (1,2,3),0.2,0,1,rgb(0,0,0)");
}

TEST_F(ModellTest, ScriptLoeschenLaesstNurDenRahmen) {
  Aktualisieren("Kugel (1,1,1),rgb(255,0,0),1,0,0");
  ScriptLoeschen(kasten_, vrml_, kit_, programm_);
  EXPECT_EQ(kasten_.skript, "");
  // The expected frame is built from a copy, so the frame writers cannot alter the fixture's
  // state.
  VrmlZustand leer = vrml_;
  std::string rahmen = VrmlKopf(leer, 1) + VrmlEnde(leer, 1);
  EXPECT_EQ(kasten_.letzteWelt, rahmen);
}

TEST_F(ModellTest, AutoStatus) {
  EXPECT_FALSE(SkriptGeaendert(kit_));  // typed by the user: no update
  kit_.autoStatus = 11;                 // a tool appends its line
  // A value of 11 reports one change and is reset to 1, so the next call reports none.
  EXPECT_TRUE(SkriptGeaendert(kit_));
  EXPECT_EQ(kit_.autoStatus, 1);
  EXPECT_FALSE(SkriptGeaendert(kit_));
}

// The support look and the size of the coordinate system live in the kit's
// state and come from the records 9.1 … 9.12 and 1.4 of the settings file.
TEST(KitEinstellungen, StuetzLookUndKSGroesseAusDen3dTxtSaetzen) {
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  EXPECT_EQ(kit.ksGroesse, 6);
  EXPECT_EQ(kit.stuetzLook.transparenzProzent, 80);
  // Records 1.1 to 1.4 only: the size comes, the support look stays.
  EinstellungenAusText("KS\r\n0\r\n0\r\n0\r\n9\r\n", {vrml, kit, farben});
  EXPECT_EQ(kit.ksGroesse, 9);
  EXPECT_EQ(kit.stuetzLook.transparenzProzent, 80);
}
// --compile, run in-process like the command-line table does.
class KompilierenTest : public ModellTest {
 protected:
  // Clears both streams and points TRIVOX_HOME at the program directory, where the compile step
  // finds or creates 3d.txt. The return value is the exit code.
  int Aufruf(std::vector<std::string> args) {
    aus_.str("");
    fehler_.str("");
    ::setenv("TRIVOX_HOME", programm_.c_str(), 1);
    return SkriptKompilieren(args, aus_, fehler_);
  }
  fs::path Skript(const std::string& bytes) {
    fs::path datei = ordner_ / "szene.wrs";
    // Binary mode writes the bytes unchanged, so LF ends and Windows-1252 letters reach the
    // compiler exactly as given.
    std::ofstream(datei, std::ios::binary) << bytes;
    return datei;
  }
  std::ostringstream aus_, fehler_;
};

TEST_F(KompilierenTest, GleicheWeltWieDieAktualisierung) {
  // Windows-1252 with "Fläche" and LF line ends, as older and newer editors write.
  fs::path datei = Skript("Fl\xe4" "che (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,0\n"
                          "Kugel (1,1,1),rgb(255,0,0),1,0,0");
  ASSERT_EQ(Aufruf({datei.string()}), 0) << fehler_.str();
  VrmlZustand vrml;  // with the settings that the program directory got
  KitZustand kit;
  KitFarben farben;
  ASSERT_TRUE(EinstellungenLesen(programm_ / "3d.txt", {vrml, kit, farben}));
  // The expected world is the same script in UTF-8 with CR LF ends, compiled with the settings
  // read from the program directory's 3d.txt. Standard output must equal it plus one CR LF.
  std::string erwartet = SkriptUebersetzen(
      "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,0\r\n"
      "Kugel (1,1,1),rgb(255,0,0),1,0,0\r\n", true, vrml, kit);
  EXPECT_EQ(aus_.str(), erwartet + "\r\n");
  EXPECT_NE(aus_.str().find("IndexedFaceSet"), std::string::npos);

  fs::path welt = ordner_ / "welt.wrl";
  // With --output, nothing goes to standard output, and --no-sensor leaves out the "DEF Wurfel"
  // node.
  ASSERT_EQ(Aufruf({datei.string(), "--output", welt.string(), "--no-sensor"}), 0);
  EXPECT_EQ(aus_.str(), "");
  std::string geschrieben = Bytes(welt);
  EXPECT_EQ(geschrieben.find("DEF Wurfel"), std::string::npos);
  EXPECT_NE(geschrieben.find("SplineSphere"), std::string::npos);
}

TEST_F(KompilierenTest, EinstellungenDesProgrammverzeichnisses) {
  fs::path datei = Skript("Kugel (1,1,1),rgb(255,0,0),1,0,0\r\n");
  ASSERT_EQ(Aufruf({datei.string()}), 0);
  // The seeded 3d.txt is in the program directory now; change its Faktor.
  std::optional<std::string> text = TextDateiLesen(programm_ / "3d.txt");
  ASSERT_TRUE(text) << "3d.txt nicht angelegt";
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  EinstellungenAusText(*text, {vrml, kit, farben});
  vrml.faktor = 2;
  // Writes Faktor 2 back into the program directory's settings. The next run must pass 2 to the
  // sphere writer.
  ASSERT_TRUE(EinstellungenSchreiben(programm_ / "3d.txt", {vrml, kit, farben}, programm_));
  ASSERT_EQ(Aufruf({datei.string()}), 0);
  EXPECT_NE(aus_.str().find(Kugel({1, 1, 1}, 2, {255, 0, 0}, 1, 0, 0, "")), std::string::npos);
}

TEST_F(KompilierenTest, FehlendeDateiUndFalscherAufruf) {
  std::string fehlt = (ordner_ / "fehlt.wrs").string();
  // Exit code 1 means a missing input file; the error text names the file and standard output
  // stays empty.
  EXPECT_EQ(Aufruf({fehlt}), 1);
  EXPECT_NE(fehler_.str().find(fehlt), std::string::npos);
  EXPECT_EQ(aus_.str(), "");

  fs::path datei = Skript("");
  std::string ok = datei.string();
  // Exit code 2 covers no arguments, --output without a value, an unknown option, two input files,
  // and --output given twice.
  const std::vector<std::vector<std::string>> falsch = {
      {}, {"--output"}, {ok, "--output"}, {ok, "--bunt"}, {ok, ok},
      {ok, "--output", "a.wrl", "--output", "b.wrl"}};
  for (const auto& args : falsch) EXPECT_EQ(Aufruf(args), 2) << ::testing::PrintToString(args);

  // An output path in a missing directory gives exit code 1 and names the file in the error text.
  EXPECT_EQ(Aufruf({ok, "--output", (ordner_ / "kein" / "ordner.wrl").string()}), 1);
  EXPECT_NE(fehler_.str().find("ordner.wrl"), std::string::npos);
}


}  // namespace
}  // namespace orvalo
