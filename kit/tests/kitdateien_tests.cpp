// File names of the save and open dialogs, script files, the object library,
// the trace points and the colour targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/dateinamen.h"
#include "kit/kitfarben.h"
#include "kit/skriptbibliothek.h"
#include "kit/spurpunkte.h"
#include "kit/tests/testdateien.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

using testdateien::Bytes;

// Each test gets its own directory with a "Script" subfolder. TearDown removes the directory and
// everything in it.
class TempOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = testdateien::EigenerOrdner("kitwindow");
    fs::create_directories(ordner_ / "Script");
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
};

TEST(Dateinamen, NamenSchneiden) {
  struct Fall {
    const char* gewaehlt;
    const char* endung;
    const char* datei;
  };
  // Everything from the first dot of the file name on is replaced ("kugel.tar.gz" becomes
  // "kugel.wrl"). Dots in directory names, with either "/" or "\" separators, are kept.
  const Fall faelle[] = {
      {"demo", ".wrs", "demo.wrs"},
      {"demo.txt", ".wrs", "demo.wrs"},
      {"kugel.tar.gz", ".wrl", "kugel.wrl"},
      {"/home/a/mein.projekt/demo", ".wrs", "/home/a/mein.projekt/demo.wrs"},
      {"/home/a/mein.projekt/demo.txt", ".wrs", "/home/a/mein.projekt/demo.wrs"},
      {"C:\\a.b\\welt.wrl", ".wrl", "C:\\a.b\\welt.wrl"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NameMitEndung(f.gewaehlt, f.endung), f.datei) << f.gewaehlt;
  // Only the file part loses its extension: "/a.b/c.d" becomes "/a.b/c".
  EXPECT_EQ(NameOhneEndung("/a.b/c.d"), "/a.b/c");
}

TEST_F(TempOrdner, SkriptRundreiseMitUmlautenUndCrLf) {
  const fs::path datei = ordner_ / "demo.wrs";
  const std::string skript = "KS Farbe=rgb(1,2,3)\r\nPunkt(1,2,3),Stütze=1";
  ASSERT_TRUE(SkriptDateiSpeichern(datei, skript));
  // "ü" is saved as the single byte 0xFC, and the last line gets a CR LF.
  EXPECT_EQ(Bytes(datei), "KS Farbe=rgb(1,2,3)\r\nPunkt(1,2,3),St\xFCtze=1\r\n");
  // Loading puts CR LF after every line, the last one too.
  EXPECT_EQ(SkriptDateiLaden(datei), skript + "\r\n");
  EXPECT_FALSE(SkriptDateiLaden(ordner_ / "fehlt.wrs").has_value());
  // A missing file and a directory both give an empty optional.
  EXPECT_FALSE(SkriptDateiLaden(ordner_).has_value());
  // A lone LF becomes CR LF, while existing CR LF pairs and empty lines are kept.
  EXPECT_EQ(ZeilenMitCrLf("a\nb\r\n\r\nc"), "a\r\nb\r\n\r\nc\r\n");
}

TEST_F(TempOrdner, WeltDateiInUtf8) {
  const fs::path datei = ordner_ / "welt.wrl";
  ASSERT_TRUE(WeltDateiSpeichern(datei, "#VRML V2.0 utf8\r\n# Größe"));
  // World files keep the multi-byte UTF-8 text unchanged and end with CR LF.
  EXPECT_EQ(Bytes(datei), "#VRML V2.0 utf8\r\n# Größe\r\n");
}

TEST(Bibliothek, NamenNurImOrdner) {
  struct Fall {
    const char* name;
    bool zulaessig;
  };
  // Plain names, a ".wrs" suffix and blanks are allowed. Names are rejected if they are empty,
  // consist of dots only, contain any path separator, are absolute, contain ".." anywhere, or
  // contain a tab.
  const Fall faelle[] = {
      {"haus", true},      {"haus.wrs", true}, {"mein haus.wrs", true}, {"", false},
      {".", false},        {"..", false},      {"../haus", false},      {"a/b", false},
      {"a\\b", false},     {"/etc/x", false},  {"x..wrs", false},       {"a\tb", false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BibliotheksNameZulaessig(f.name), f.zulaessig) << f.name;
}

TEST_F(TempOrdner, BibliothekSpeichernLadenLoeschen) {
  const fs::path bib = ordner_ / "Script";
  std::ofstream(bib / "notiz.txt") << "x";
  std::ofstream(bib / "ALT.WRS") << "Punkt(0,0,0)\r\n";
  ASSERT_TRUE(BibliothekSpeichern(bib, "haus", "KS\r\nPunkt(1,1,1)"));
  EXPECT_EQ(Bytes(bib / "haus.wrs"), "KS\r\nPunkt(1,1,1)\r\n");
  // The list holds only ".wrs" files in any letter case; "notiz.txt" is left out.
  EXPECT_EQ(BibliothekListe(bib), (std::vector<std::string>{"ALT.WRS", "haus.wrs"}));
  // Loading needs the name as the list shows it.
  EXPECT_FALSE(BibliothekLaden(bib, "haus").has_value());
  EXPECT_EQ(BibliothekLaden(bib, "haus.wrs"), "KS\r\nPunkt(1,1,1)\r\n");
  EXPECT_TRUE(BibliothekLoeschen(bib, "haus"));
  EXPECT_FALSE(fs::exists(bib / "haus.wrs"));
  // Deleting accepts the name without its extension. A second delete fails because the file is
  // already gone.
  EXPECT_FALSE(BibliothekLoeschen(bib, "haus"));
}

TEST_F(TempOrdner, BibliothekWeistPfadeAb) {
  const fs::path bib = ordner_ / "Script";
  std::ofstream(ordner_ / "geheim.wrs") << "geheim\r\n";
  // Relative escapes and absolute paths are refused on save, load and delete alike, and the file
  // outside the library survives.
  EXPECT_FALSE(BibliothekSpeichern(bib, "../boese", "x"));
  EXPECT_FALSE(fs::exists(ordner_ / "boese.wrs"));
  EXPECT_FALSE(BibliothekLaden(bib, "../geheim.wrs").has_value());
  EXPECT_FALSE(BibliothekLoeschen(bib, "../geheim.wrs"));
  EXPECT_FALSE(BibliothekLoeschen(bib, (ordner_ / "geheim.wrs").string()));
  EXPECT_TRUE(fs::exists(ordner_ / "geheim.wrs"));
}

TEST(Spurpunkte, Tabelle) {
  struct Fall {
    std::array<std::string, 3> a, u;
    const char* syz;
    const char* sxz;
    const char* sxy;
  };
  // These are the trace points of a + t·u. In the first case, x = 0 gives t = -1, so (0 | 1 | 2).
  // A zero direction component means that trace point does not exist. Fractions are written
  // exactly, for example t = -3/2 gives y = 1/2. In the shown results "abc" acts as 0: z stays 1
  // and the xy trace point does not exist.
  const Fall faelle[] = {
      {{"1", "2", "3"}, {"1", "1", "1"}, "(0 | 1 | 2)", "(-1 | 0 | 1)", "(-2 | -1 | 0)"},
      {{"1", "2", "3"}, {"0", "1", "2"}, "existiert nicht", "(1 | 0 | -1)", "(1 | 1/2 | 0)"},
      {{"1", "1", "1"}, {"2", "3", "abc"}, "(0 | -1/2 | 1)", "(1/3 | 0 | 1)", "existiert nicht"},
  };
  for (const Fall& f : faelle) {
    Spurpunkte s = SpurpunkteBerechnen(f.a, f.u);
    EXPECT_EQ(s.syz, f.syz);
    EXPECT_EQ(s.sxz, f.sxz);
    EXPECT_EQ(s.sxy, f.sxy);
  }
}

TEST(Farbziele, AlleZieleUndSchrift) {
  KitFarben farben;
  // Every one of the 20 targets must round-trip the same colour through set and read.
  EXPECT_EQ(FarbZiele().size(), 20u);
  VrmlZustand vrml;
  for (const FarbZiel& z : FarbZiele()) {
    ZielFarbeSetzen(farben, vrml, z.name, {1, 2, 3});
    EXPECT_EQ(ZielFarbeLesen(farben, vrml, z.name), (RgbFarbe{1, 2, 3})) << z.name;
    // Every target but the background lives in the kit's colours.
    EXPECT_EQ(FarbeVonZiel(farben, z.name) == nullptr, z.name == "HG") << z.name;
  }
  // Setting every target to (1,2,3) also reaches flaecheRand.
  EXPECT_EQ(farben.flaecheRand, (RgbFarbe{1, 2, 3}));
  EXPECT_DOUBLE_EQ(vrml.hintergrundFarbe.gruen, 2);    // "HG" is the world's background
  EXPECT_DOUBLE_EQ(vrml.achsenFarbe.blau, 3);          // the axes follow "KSAchse"
  EXPECT_EQ(ZielFarbeLesen(farben, vrml, "Unbekannt"), (RgbFarbe{}));
  EXPECT_EQ(FarbeVonZiel(farben, "Unbekannt"), nullptr);
  EXPECT_EQ(std::string(FarbZielSuchen("EbeneR")->beschriftung), "Randfarbe wählen");
  // The sum 110+110+111 = 331 still gives white text, while 332 does not.
  EXPECT_TRUE(WeisseSchrift({110, 110, 111}));   // 331 < 331.5
  EXPECT_FALSE(WeisseSchrift({110, 111, 111}));  // 332
  EXPECT_EQ(FarbWertBegrenzen(300), 255);
  EXPECT_EQ(FarbWertBegrenzen(-4), 0);
  // Values are clamped to 0 … 255 and rounded, so 12.6 becomes 13.
  EXPECT_EQ(FarbWertBegrenzen(12.6), 13);
}

}  // namespace
}  // namespace orvalo
