// Compiling the vector window's drawing script: each statement against a
// direct writer call, the window's own "Global" and "Gerade", comment lines,
// the world file, and a whole world through a real VRML parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/textdatei.h"
#include "kit/geometrie.h"
#include "vrml/tests/vrml_pruefung.h"
#include "vectors/vektorskript.h"
#include "vectors/zeichnung.h"
#include "vrml/vrml.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Every expected writer call below also passes kFaktor, and Zustand puts the same value into the
// state the compiler reads, so both sides scale alike only if the compiler takes the state's
// factor.
constexpr double kFaktor = 0.5;  // not 1, so that a lost scale shows
const Farbe kRot{255, 0, 0}, kBlau{0, 0, 255}, kSchwarz{0, 0, 0};

// Each compile and each expected writer call starts from its own fresh state, with only the factor
// set, so state that one side changes cannot leak into the other.
VrmlZustand Zustand() {
  VrmlZustand vrml;
  vrml.faktor = kFaktor;
  return vrml;
}

// The world without the head and end that the frame writers give.
std::string Koerper(const std::string& skript, double ksGroesse = 6) {
  // Compiles with the touch sensor on and the case's KS size.
  VrmlZustand vrml = Zustand();
  std::string welt = VektorSkriptUebersetzen(skript, true, ksGroesse, vrml);
  // The head and end are built from the state as the compile left it, with the script in CRLF
  // form, so they match the frame the compiler wrote around the body.
  VrmlZustand rahmen = vrml;
  rahmen.skriptText = MitCrLf(skript);
  std::string kopf = VrmlKopf(rahmen, 1), ende = VrmlEnde(rahmen, 1);
  // The size check keeps the substr below from underflowing. A world without the expected frame
  // returns a marker that no expected body can equal, so the case fails instead of comparing a
  // wrongly cut text.
  if (welt.rfind(kopf, 0) != 0 || welt.size() < kopf.size() + ende.size() ||
      welt.compare(welt.size() - ende.size(), ende.size(), ende) != 0)
    return "<kein Rahmen>";
  return welt.substr(kopf.size(), welt.size() - kopf.size() - ende.size());
}

// Support faces in the look that a window "Global" line sets.
const char* kGlobal = "Global rgb(1,2,3),rgb(10,20,30),rgb(40,50,60),0.25,0\r\n";
// Builds the expected support faces between a and b, one Viereck per four-corner face from
// Stuetzflaechen. It uses kGlobal's second and third colours, 0.25 and 0; the first colour does
// not appear here.
std::string Stuetze(Punkt a, Punkt b) {
  std::string text;
  for (const Ecken4& e : Stuetzflaechen(a, b))
    text += Viereck(e[0], e[1], e[2], e[3], {10, 20, 30}, {40, 50, 60}, 0.25, 0, 0, kFaktor);
  return text;
}

// One case: the test name, the script line, and a function that builds the expected body from a
// fresh state. ksGroesse is the KS size handed to the compile.
struct Fall {
  const char* name;
  std::string skript;
  std::function<std::string(VrmlZustand&)> erwartet;
  double ksGroesse = 6;
};

// Lets gtest print a failing case by its name rather than as raw bytes of the std::function.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Anweisungen : public ::testing::TestWithParam<Fall> {};

// Compares the compiled body with the text of the direct writer calls, each built from its own
// fresh state.
TEST_P(Anweisungen, RufenDenSchreiberMitDenRichtigenWerten) {
  VrmlZustand direkt = Zustand();
  EXPECT_EQ(Koerper(GetParam().skript, GetParam().ksGroesse), GetParam().erwartet(direkt));
}

// The last argument names each generated test after Fall::name, so names must be unique and usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Vektorskript, Anweisungen,
    ::testing::Values(
        Fall{"Vektor", "Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025",
             [](VrmlZustand& v) {
               // Vektorpfeil gets the script's second tuple first and the start second. The case
               // with a nonzero start below shows that this tuple is a direction, not the tip.
               return Vektorpfeil(v, {1, 2, 3}, {0, 0, 0}, kFaktor, kRot, 1, 0.025, 0, 0, 0, 0,
                                  0, 0, "");
             }},
        Fall{"VektorMitStuetzflaechenImGlobalenLook",
             std::string(kGlobal) + "Vektor(1,1,1),(1.00,1.00,-3.00),RGB( 255, 0, 0), 0, 1, 0.025",
             [](VrmlZustand& v) {
               // The start (1,1,1) plus the direction (1,1,-3) gives the tip (2,2,-2), where the
               // support faces end. The script's 0, 1 means no support, but support faces.
               return Stuetze({1, 1, 1}, {2, 2, -2}) +
                      Vektorpfeil(v, {1, 1, -3}, {1, 1, 1}, kFaktor, kRot, 0, 0.025, 0, 0, 0, 0,
                                  0, 0, "");
             }},
        Fall{"VektorInJederSchreibweise", "vEkToR(0,0,0),(0,0,1),rgb(0,0,255),0,0,0",
             [](VrmlZustand& v) {
               // Both the keyword and "rgb" are matched in any mix of upper and lower case.
               return Vektorpfeil(v, {0, 0, 1}, {0, 0, 0}, kFaktor, kBlau, 0, 0, 0, 0, 0, 0, 0, 0,
                                  "");
             }},
        Fall{"Ks", "KS rgb(200,200,255), 0.80 , 4 , 1 , 0 , 0 , 1 , 0 , 0 , 8 , 0",
             [](VrmlZustand& v) {
               // The KS values pass through in script order, with kFaktor inserted before the last
               // two (8 and 0); "0.80" arrives as 0.8f.
               return Koordinatensystem(v, {200, 200, 255}, 0.8f, 4, 1, 0, 0, 1, 0, 0, kFaktor, 8, 0);
             }},
        Fall{"TextNurDieBeschriftung", "Text 1,2,3,0,0,0,12,0,1,\"Punkt P\"",
             [](VrmlZustand& v) {
               // The script's 0,0,0 colour becomes kSchwarz, and the quoted text arrives without
               // its quotes.
               return Beschriftung(v, {1, 2, 3}, kSchwarz, 12, 0, 1, kFaktor, "Punkt P");
             }},
        Fall{"PunktAlsKugel", "Punkt 1,2,3,0.25,0,1,RGB(0,0,255)",
             [](VrmlZustand&) { return PunktKugel({1, 2, 3}, kFaktor, 0.25, 0, kBlau); }},
        Fall{"PunktAlsKreuz", "Punkt 1,2,3,0.25,1,0,RGB(0,0,255)",
             [](VrmlZustand&) { return PunktKreuz({1, 2, 3}, kFaktor, 0.25, 1, kBlau); }},
        Fall{"StreckeMitStuetzflaeche", std::string(kGlobal) + "Strecke (1,1,1),(2,2,1),rgb(0,0,0),0,1",
             [](VrmlZustand&) {
               // The support faces follow the script's point order, but Strecke receives the
               // points reversed. The script's last 1 selects the faces, and the segment itself
               // gets zeros.
               return Stuetze({1, 1, 1}, {2, 2, 1}) +
                      Strecke({2, 2, 1}, {1, 1, 1}, kFaktor, kSchwarz, 0, 0, 0);
             }},
        // the window's line: ... t1, t2, support, thickness
        Fall{"GeradeMitDicke", "Gerade (0,0,0),(1,1,0),rgb(0,0,255),-2,3,1,0.05",
             [](VrmlZustand&) {
               // Endpoints are point plus t times direction: (0,0,0) + (-2)·(1,1,0) = (-2,-2,0)
               // and 3·(1,1,0) = (3,3,0). The support flag 1 and thickness 0.05 pass through.
               return Strecke({-2, -2, 0}, {3, 3, 0}, kFaktor, kBlau, 1, 0.05, 0);
             }},
        Fall{"Flaeche", "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,0",
             [](VrmlZustand&) {
               // The keyword with "ä" is recognised; corners, both colours, 0.5, 1 and 0 pass
               // through in order.
               return Viereck({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 3}, {4, 5, 6}, 0.5,
                              1, 0, kFaktor);
             }},
        // parallel to the z-axis: from -N to N with N the KS size
        Fall{"EbeneBisKsGroesse", "Ebene (1,0,0,-2),(-3,-3),(-3,3),(3,3),(3,-3),rgb(0,0,255),rgb(0,0,0),0.5,1,0",
             [](VrmlZustand&) {
               // 1·x − 2 = 0 puts every corner at x = 2. y keeps the given ±3, while z runs to ±4,
               // the KS size given as this case's last field.
               return Viereck({2, -3, 4}, {2, 3, 4}, {2, 3, -4}, {2, -3, -4}, kBlau, kSchwarz, 0.5,
                              1, 0, kFaktor);
             },
             4},
        Fall{"KommentarZeilen",
             "/Vektor(0,0,0),(1,2,3),RGB(255,0,0),0,0,0\r\n/#KS rgb(0,0,0),0,6\r\n  / Punkt 1,1,1,1,0,1",
             [](VrmlZustand&) { return std::string(); }},
        Fall{"GlobalAllein", kGlobal, [](VrmlZustand&) { return std::string(); }},
        Fall{"KugelKenntDasFensterNicht", "Kugel (0,0,0),rgb(255,0,0),1,0,0",
             [](VrmlZustand&) { return std::string(); }}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The kit's "Global" would also take background, text rotation and scale
// from positions 12 to 16, which the window's line does not have.
TEST(Vektorskript, GlobalLaesstMassstabUndHintergrundStehen) {
  VrmlZustand vrml = Zustand();
  // Values the window's Global line has no field for, set before compiling.
  vrml.hintergrundFarbe = {10, 20, 30};
  vrml.textDrehung = "0.5";
  std::string skript = std::string(kGlobal) + "Vektor(0,0,0),(1,0,0),rgb(255,0,0),0,0,0";
  // The compile receives this prepared state, not a fresh one.
  std::string welt = VektorSkriptUebersetzen(skript, true, 6, vrml);
  VrmlZustand rahmen = vrml;
  rahmen.skriptText = MitCrLf(skript);
  EXPECT_EQ(welt.rfind(VrmlKopf(rahmen, 1), 0), 0u);
  // The arrow is searched for anywhere in the world, built from the state as it is after the
  // compile.
  EXPECT_NE(welt.find(Vektorpfeil(vrml, {1, 0, 0}, {0, 0, 0}, kFaktor, kRot, 0, 0, 0, 0, 0, 0,
                                  0, 0, "")),
            std::string::npos);
  // After the Global line the scale must still be 0.5.
  EXPECT_EQ(vrml.faktor, kFaktor);
}

// A per-process scratch folder, removed when the tests end.
const fs::path kScratch = fs::temp_directory_path() / ("orvalo_vectors_" + std::to_string(getpid()));
// A global object whose destructor runs after all tests and removes the whole scratch folder. The
// error_code overload keeps a failed removal from throwing during static destruction.
struct Aufraeumen {
  ~Aufraeumen() {
    std::error_code fehler;
    fs::remove_all(kScratch, fehler);
  }
} aufraeumen;

// Empties and recreates a named subfolder, so each test starts from an empty folder. These
// overloads throw if the folder cannot be made.
fs::path Ordner(const std::string& name) {
  fs::path p = kScratch / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(Vektorskript, WeltDateiImTmpVerzeichnis) {
  fs::path programm = Ordner("programm"), tmp = Ordner("tmp");
  VrmlZustand vrml;
  vrml.tmpSpeicher = tmp.string();
  // The world is written as tmp1.wrl inside tmpSpeicher, with CRLF appended to the text.
  auto datei = VektorWeltSchreiben("#VRML V2.0 utf8", vrml, programm);
  ASSERT_TRUE(datei);
  EXPECT_EQ(*datei, tmp / "tmp1.wrl");
  EXPECT_EQ(TextDateiLesen(*datei), "#VRML V2.0 utf8\r\n");
  // With the value "XXX" the file goes to the program folder instead.
  vrml.tmpSpeicher = "XXX";
  EXPECT_EQ(VektorWeltSchreiben("x", vrml, programm), programm / "tmp1.wrl");
  // A tmpSpeicher folder that does not exist gives no file at all, not the program folder.
  vrml.tmpSpeicher = (tmp / "fehlt" / "auch").string();
  EXPECT_EQ(VektorWeltSchreiben("x", vrml, programm), std::nullopt);
}

TEST(Vektorskript, ModellAktualisierenSchreibtDieWeltDesSkripts) {
  fs::path programm = Ordner("programm_modell");
  VrmlZustand vrml;
  vrml.tmpSpeicher = "XXX";
  VektorFenster f;
  f.p = {"1", "2", "3"};
  f.q = {"4", "5", "6"};
  Zeichnen(f, VektorFarben{});
  // The sensor is switched off after drawing. The expected text compiles with sensor false, so the
  // file follows the window's check box.
  f.sensor = false;
  auto datei = VektorModellAktualisieren(f, vrml, programm);
  ASSERT_TRUE(datei);
  EXPECT_EQ(*datei, programm / "tmp1.wrl");
  EXPECT_EQ(TextDateiLesen(*datei), VektorSkriptUebersetzen(f.skript, false, 6, vrml) + "\r\n");
}

// A world of every statement the window draws, with every look switched on,
// must parse without a single message.
std::string GanzeWelt() {
  // A default state, since this world is only parsed, not compared.
  VrmlZustand vrml;
  VektorFenster f;
  f.p = {"1", "2", "3"};
  f.q = {"-4", "5", "-6"};
  // Support, support faces and 3D text are all on, together with every plane and grid.
  f.stuetze = f.stuetzflaeche = f.dreiDText = true;
  f.ebenen = f.raster = {true, true, true};
  // The cross product makes r a drawn vector, so the script holds three Vektor lines.
  Form5Rechnen(f, kKnopfKreuzprodukt, ",");
  Zeichnen(f, VektorFarben{});
  // Appends the statements Zeichnen does not write, each with its optional looks switched on.
  f.skript +=
      "Text 1,2,3,0,0,0,8,1,1,\"p = (1|2|3)\"\r\n"
      "Punkt 1,2,3,0.2,1,1,RGB(255,0,0)\r\nPunkt -1,2,3,0.2,1,0,RGB(255,0,0)\r\n"
      "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1\r\n"
      "Gerade (0,0,0),(1,1,0),rgb(0,0,255),-2,3,0,0.05\r\n"
      "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1\r\n"
      "Ebene (1,1,1,-2),(-3,-3),(-3,3),(3,3),(3,-3),rgb(0,0,255),rgb(0,0,0),0.5,1,1\r\n";
  // Compiles with the window's own sensor and KS size.
  return VektorSkriptUebersetzen(f.skript, f.sensor, f.ksGroesse, vrml);
}

TEST(Vektorskript, GanzeWeltBestehtDenVrmlParser) {
  const std::string welt = GanzeWelt();
  ASSERT_NE(welt.find("Text3D"), std::string::npos);  // the extension nodes are used
  const vrmlpruefung::Ergebnis e = vrmlpruefung::Pruefen(welt, "vektorwelt");
  // On failure the parser's messages are printed.
  EXPECT_TRUE(e.gueltig()) << e.meldungen;
}

}  // namespace
}  // namespace orvalo
