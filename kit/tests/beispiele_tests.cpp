// Every sample scene of data/Script and a script with every statement kind
// compile into worlds that a real VRML parser (view3dscene's tovrmlx3d, with
// the stand-ins for the plug-in's extension nodes) reads without a message.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/textdatei.h"
#include "kit/modell.h"
#include "vrml/tests/vrml_pruefung.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Each call starts from a fresh VrmlZustand and KitZustand, so no numbering, colours or other
// state left by one script carries into the next scene.
std::string Uebersetzen(const std::string& skript) {
  VrmlZustand vrml;
  KitZustand kit;
  return SkriptUebersetzen(skript, true, vrml, kit);
}

// Compiles every sample scene, checks that it draws at least one shape, then hands the world to
// the VRML check; failures name the file so a broken scene is easy to find.
TEST(Beispiele, AlleSzenenSindGueltigeWelten) {
  int anzahl = 0;
  // Directory order is whatever the file system gives; the checks do not depend on it.
  for (const auto& eintrag : fs::directory_iterator(ORVALO_SKRIPT_DIR)) {
    // Only script files count; other files in the directory are skipped and not counted.
    if (eintrag.path().extension() != ".wrs") continue;
    ++anzahl;
    // An unreadable scene stops this test at once, since dereferencing an empty optional below
    // would be undefined.
    std::optional<std::string> skript = TextDateiLesen(eintrag.path());
    ASSERT_TRUE(skript) << eintrag.path();
    std::string welt = Uebersetzen(*skript);
    // A plain substring search: any "Shape" in the world text passes, and a scene that compiles to
    // an empty world fails here even if it parses.
    EXPECT_NE(welt.find("Shape"), std::string::npos) << eintrag.path() << " zeichnet nichts";
    // The file stem becomes the world's name in the check, e.g. "haus.wrs" gives "haus"; the
    // parser's messages are printed when it reports the world invalid.
    const vrmlpruefung::Ergebnis p = vrmlpruefung::Pruefen(welt, eintrag.path().stem().string());
    EXPECT_TRUE(p.gueltig()) << eintrag.path() << "\n" << p.meldungen;
  }
  // Without this floor a missing or empty directory would run the loop zero times and pass
  // silently. The message joins the directory macro by literal concatenation, so the macro must
  // expand to a string literal.
  EXPECT_GE(anzahl, 5) << "Beispielszenen fehlen in " ORVALO_SKRIPT_DIR;
}

// One line of every statement kind, with the controls in matching pairs.
const char* const kJedeAnweisung =
    "Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.8,1 , rgb(255,255,255),0 , 1 , 0 , 0\r\n"
    "KS Farbe=rgb(0,0,255),Transparenz=0.80,KSGröße=4,xyEbene=1,xzEbene=1,yzEbene=1,"
    "xyRaster=1,xzRaster=1,yzRaster=1,Schriftgröße=8,DreiD=1\r\n"
    "Definition Punkte A(1|2|3) # B(0;0,5;1)\r\n"
    "DefiniertePunkteZeichnen (0.1,0.1,0.1),0.2,1,1 , rgb(0,0,0), rgb(0,0,0), 6\r\n"
    "Text Position=(1,2,3),Farbe=rgb(0,0,0),Größe=12,DreiD=1,Textnummer=1,Text=\"Hallo\"\r\n"
    "Kugel Mittelpunkt=(A),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 1,Transparenz=0.00,Name=\"M1#K1\"\r\n"
    "Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,\"kegel\"\r\n"
    "Zylinder (1,0,0),(1,0,3),rgb(0,0,255),0.5,1,1,0,\"#Z1\"\r\n"
    "NEck 4,rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,(0,0,0),(1,0,0),(1,1,1),(0,1,0),(0,0,0),(0,0,0),"
    "(0,0,0),(0,0,0),(0,0,0),(0,0,0),\"F1\"\r\n"
    "Vektor (1,1,1),(1,1,-2),rgb(0,0,0),1,1,0.05,1,1,1,1,0.01,2,\"t\"\r\n"
    "3DLayerAnfang 1\r\nPunkt (0,0,1),0.2,1,0,rgb(0,0,0)\r\n3DLayerEnde 1\r\n"
    "SchiebereglerTransparenz 1,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,3,1,\"M1, aF1\"\r\n"
    "SchiebereglerVerschiebung 2,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,-3,1,\"1;1,0,0|2;0,0,1\"\r\n"
    "g: Gerade (0,0,0),(1,1,1),rgb(0,0,200),-2,2,1,1,0.025,0\r\n"
    "TasterTransparenzAnfang1 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"\r\n"
    "Kugel (-3,-3,0),rgb(255,0,0),0.2,0,0\r\n"
    "TasterTransparenzAnfang2 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"\r\n"
    "Kugel (-2,-3,0),rgb(0,255,0),0.2,0,0\r\n"
    "TasterTransparenzEnde 1\r\n"
    "TasterVektorAnfang1 Nummer=1\"\"\r\nKugel (-3,-2,0),rgb(255,0,0),0.2,0,0\r\n"
    "TasterVektorAnfang2 Nummer=1\"\"\r\nKugel (-2,-2,0),rgb(0,255,0),0.2,0,0\r\n"
    "TasterVektorEnde Nummer=1\r\n"
    "gruppeanfang 1\r\nStrecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1,0.05,0\r\ngruppeende 1\r\n"
    "GRAN 2\r\nSpat (0,0,0),(1,0,0),(0,1,0),(0,0,1),rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,1,0\r\n"
    "GREN 0\r\n"
    "TasterTranslationAnfang1 3 , 1 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"\r\n"
    "Kugel (-3,-1,0),rgb(255,0,0),0.2,0,0\r\n"
    "TasterTranslationAnfang2 3 ,  , 10, 0 , 1 , 1 \"\"\r\n"
    "Kugel (-2,-1,0),rgb(0,255,0),0.2,0,0\r\n"
    "TasterTranslationEnde 3\r\n"
    "SchalterAnfang 1\r\nKugel (3,3,0),rgb(255,0,0),0.2,0,0\r\nSchalterEnde 1\r\n"
    "SchalterEinAnfang 2\r\nKugel (3,2,0),rgb(0,255,0),0.2,0,0\r\nSchalterEinEnde 2\r\n"
    "SchalterAusAnfang 2\r\nKugel (3,2,0),rgb(255,0,0),0.2,0,0\r\nSchalterAusEnde 2,1\r\n"
    "TasterRotationAnfang 1,Drehvektor=(0,0,1),Drehwinkel=45,DrehwinkelMax=0,Art=1,Objekte=1\r\n"
    "Kugel (3,1,0),rgb(255,255,0),0.2,0,0\r\nTasterRotationEnde 1\r\n"
    "TasterRotationAnfang 2,Drehvektor=(1,0,0),Drehwinkel=10,DrehwinkelMax=90,Art=2,Objekte=2\r\n"
    "Kugel (3,0,0),rgb(255,255,0),0.2,0,0\r\nTasterRotationEnde 2\r\n"
    "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1\r\n"
    "Ebene (1,1,1,-2),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1\r\n"
    "Ebene (0,1,0,-1),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1\r\n";

// Compiles the all-statements script in one pass, so statements share one state, and checks both
// that the expected DEF names are emitted and that the world parses.
TEST(Beispiele, JedeAnweisungGibtEineGueltigeWelt) {
  std::string welt = Uebersetzen(kJedeAnweisung);
  // Each entry is found by substring search, so "DEF Drehen1" would also be satisfied by a longer
  // name that begins with it. Several names, such as K1, Z1, aF1 and kegel, are names given in the
  // script itself.
  for (const char* teil : {"Layer3D", "DEF Schieber1", "DEF SchieberV2", "DEF Trans1", "DEF Vektor1",
                           "DEF Translation3", "DEF Schalter1", "DEF InterpolatorEin2", "DEF Drehen1",
                           "DEF Drehen2", "DEF tex1", "DEF K1", "DEF Z1", "DEF aF1", "DEF kegel"})
    EXPECT_NE(welt.find(teil), std::string::npos) << teil;
  // "jede" is only the name given to this world in the check's messages.
  const vrmlpruefung::Ergebnis p = vrmlpruefung::Pruefen(welt, "jede");
  EXPECT_TRUE(p.gueltig()) << p.meldungen;
}

}  // namespace
}  // namespace orvalo
