// Compiling scene scripts: each statement must call its writer with the
// values of the right positions (checked against a direct writer call), the
// line rules (comments, blanks, "#", defined points, the two test groups)
// and the state that an update leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/modell.h"
#include "vrml/vrml.h"

namespace orvalo {
namespace {

// A fresh program state, as after the settings were read.
struct Kit {
  // The state lives as long as the Kit, so consecutive Welt calls see what earlier updates left
  // behind.
  VrmlZustand vrml;
  KitZustand kit;

  // The sensor flag defaults to on, as in the kit window.
  std::string Welt(const std::string& skript, bool sensor = true) {
    return SkriptUebersetzen(skript, sensor, vrml, kit);
  }

  // The scene between the head and the end that the frame writers give for
  // the same script.
  std::string Koerper(const std::string& skript) {
    std::string welt = Welt(skript);
    // The head is written from a copy of the state after compiling, so a script line that changes
    // the head (such as Global) is reflected and the state itself stays untouched.
    VrmlZustand kopfZustand = vrml;
    std::string kopf = VrmlKopf(kopfZustand, 1);
    std::string ende = VrmlEnde(vrml, 1);
    // A world that does not start with the head or end with the end gives a marker text instead,
    // so the comparison fails visibly.
    if (welt.rfind(kopf, 0) != 0 || welt.size() < kopf.size() + ende.size() ||
        welt.compare(welt.size() - ende.size(), ende.size(), ende) != 0)
      return "<kein Rahmen>";
    return welt.substr(kopf.size(), welt.size() - kopf.size() - ende.size());
  }
};

// Counting restarts one character after each hit, so overlapping occurrences count too.
int Anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

const Farbe kRot{255, 0, 0}, kSchwarz{0, 0, 0};

// The support look of a fresh kit: (200,200,200), border (100,100,100), 80 %.
std::string Stuetze(Punkt a, Punkt b, Punkt c, Punkt d) {
  // The 0.8 is the 80 % transparency. The final 1 is the factor that a fresh kit passes to every
  // writer.
  return Viereck(a, b, c, d, {200, 200, 200}, {100, 100, 100}, 0.8, 1, 0, 1);
}

struct AnweisungsFall {
  const char* name;
  std::string zeile;
  // Gets a fresh state for writers that take one, such as Beschriftung, Vektorpfeil and
  // Koordinatensystem.
  std::function<std::string(VrmlZustand&)> erwartet;
};

class AnweisungTest : public ::testing::TestWithParam<AnweisungsFall> {};

TEST_P(AnweisungTest, RuftDenSchreiberMitDenRichtigenWerten) {
  Kit k;
  VrmlZustand direkt;
  // The script body must equal the direct writer call exactly, byte for byte.
  EXPECT_EQ(k.Koerper(GetParam().zeile), GetParam().erwartet(direkt)) << GetParam().zeile;
}

// Keywords are matched all upper or all lower or in their catalogue spelling, and "KuGel" gives
// nothing. Blanks are removed from names ("a b" becomes "ab"). A decimal comma splits a value, so
// "Radius=0,5" gives radius 0 and Stütze 5. Cones and cylinders pass the tip or top point before
// the base.
const AnweisungsFall kAnweisungen[] = {
    {"KugelMitSchluesseln",
     "Kugel Mittelpunkt=(1,2,3),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 1,"
     "Transparenz=0.25,Name=\"a b\"",
     [](VrmlZustand&) { return Kugel({1, 2, 3}, 1, kRot, 0.5, 1, 0.25, "ab"); }},
    {"KugelKurzform", "kugel (0,0,0), rgb(255,0,0), 1, 0, 0, \"ab\"",
     [](VrmlZustand&) { return Kugel({0, 0, 0}, 1, kRot, 1, 0, 0, "ab"); }},
    {"KugelFalscheSchreibweise", "KuGel (0,0,0), rgb(255,0,0), 1, 0, 0, \"ab\"",
     [](VrmlZustand&) { return std::string(); }},
    {"DezimalkommaVerschiebt", "Kugel (0,0,0),rgb(255,0,0),Radius=0,5,0,0",
     [](VrmlZustand&) { return Kugel({0, 0, 0}, 1, kRot, 0, 5, 0, ""); }},
    {"Kegel", "Kegel MGrundfläche=(0,0,0),Spitze=(0,0,2),rgb(0,255,0),1,0,1,0.5,\"k\"",
     [](VrmlZustand&) { return Kegel({0, 0, 2}, {0, 0, 0}, 1, {0, 255, 0}, 1, 0, 1, 0.5, "k"); }},
    {"Zylinder", "ZYLINDER (1,0,0),(1,0,3),rgb(0,0,255),0.5,1,0,0,\"#Z1\"",
     [](VrmlZustand&) { return Zylinder({1, 0, 3}, {1, 0, 0}, 1, {0, 0, 255}, 0.5, 1, 0, 0, "#Z1"); }},
    {"Text", "Text Position=(1,2,3),Farbe=rgb(0,0,0),Größe=12,DreiD=0,Textnummer=1,Text=\"Hallo Welt\"\r\n",
     [](VrmlZustand& v) { return Beschriftung(v, {1, 2, 3}, kSchwarz, 12, 0, 1, 1, "Hallo Welt"); }},
    {"PunktAlsKugel", "punkt(1,2,3),0.25,0,1,rgb(0,0,255)",
     [](VrmlZustand&) { return PunktKugel({1, 2, 3}, 1, 0.25, 0, {0, 0, 255}); }},
    {"PunktAlsKreuz", "Punkt(1,2,3),Länge/Radius=0.25,Stütze=1,Kugel=0,Farbe=rgb(0,0,255)",
     [](VrmlZustand&) { return PunktKreuz({1, 2, 3}, 1, 0.25, 1, {0, 0, 255}); }},
    {"StreckeMitStuetzDreiecken", "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),0,1,0,0",
     [](VrmlZustand&) {
       Punkt s{1.5, 1.5, 0};
       // The segment crosses z = 0 at S = (1.5, 1.5, 0), giving two support triangles as in the
       // geometry test. The segment writer gets the second point first.
       return Stuetze(s, s, {1, 1, 0}, {1, 1, 1}) + Stuetze(s, s, {2, 2, 0}, {2, 2, -1}) +
              Strecke({2, 2, -1}, {1, 1, 1}, 1, kSchwarz, 0, 0, 0);
     }},
    {"StreckeMitEinerStuetzflaeche", "Strecke (1,1,1),(2,2,1),rgb(0,0,0),0,1,0.05,0.5",
     [](VrmlZustand&) {
       // Both ends lie at z = 1, so there is a single support quad, and the radius 0.05 and
       // transparency 0.5 are passed on.
       return Stuetze({1, 1, 1}, {1, 1, 0}, {2, 2, 0}, {2, 2, 1}) +
              Strecke({2, 2, 1}, {1, 1, 1}, 1, kSchwarz, 0, 0.05, 0.5);
     }},
    {"Gerade", "Gerade (0,0,0),(1,0,0),rgb(0,0,0),-2,3",
     [](VrmlZustand&) { return Strecke({-2, 0, 0}, {3, 0, 0}, 1, kSchwarz, 0, 0, 0); }},
    {"GeradeKanonisch",
     "Gerade Stützvektor=(0,0,1),Richtungsvektor=(1,1,0),Farbe=rgb(0,0,200),tmin=-5,tmax=5,"
     "Stütze=1,Stützfläche=1,Zylinderradius=0.025,Transparenz=0.00",
     [](VrmlZustand&) {
       // With tmin = -5 and tmax = 5 the ends are (0,0,1) ± 5·(1,1,0) = (∓5, ∓5, 1), and the
       // support quad reaches down to their foot points on z = 0.
       return Stuetze({-5, -5, 1}, {-5, -5, 0}, {5, 5, 0}, {5, 5, 1}) +
              Strecke({-5, -5, 1}, {5, 5, 1}, 1, {0, 0, 200}, 1, 0.025, 0);
     }},
    {"EbeneZGleich2",
     "Ebene (0,0,1,-2),(-6,-6),(6,-6),(6,6),(-6,6),rgb(255,255,0),rgb(255,150,0),0.80, 1, 1, 0",
     [](VrmlZustand&) {
       // Each corner is lifted to z = 2.
       return Viereck({-6, -6, 2}, {6, -6, 2}, {6, 6, 2}, {-6, 6, 2}, {255, 255, 0},
                      {255, 150, 0}, 0.8f, 1, 1, 1);
     }},
    {"EbeneXGleich1ReichtBisK",
     "Ebene Koeffizienten=(1,0,0,-1),Ecke1=(-6,-6),Ecke2=(-6,6),Ecke3=(6,6),Ecke4=(6,-6),"
     "Ebenenfarbe=rgb( 0, 0, 255),Randfarbe=rgb( 0, 0, 0),Transparenz=0.5,Umrandung= 1,"
     "Stütze= 0, 0",
     [](VrmlZustand&) {
       // The plane x = 1 is parallel to the z axis, so the face reaches from z = 6 to z = -6 and
       // the y values come from the corners.
       return Viereck({1, -6, 6}, {1, 6, 6}, {1, 6, -6}, {1, -6, -6}, {0, 0, 255}, kSchwarz,
                      0.5, 1, 0, 1);
     }},
    {"EbeneOhneKoeffizienten", "Ebene (0,0,0,1),(-6,-6),(6,-6),(6,6),(-6,6)",
     [](VrmlZustand&) { return std::string(); }},
    {"Flaeche", "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,0",
     [](VrmlZustand&) {
       // The four corners pass unchanged.
       return Viereck({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 3}, {4, 5, 6}, 0.5, 1,
                      0, 1);
     }},
    {"NeckMitName",
     "NEck 3,rgb(255,0,0),rgb(0,0,0),0.5,1,0,0,(0,0,0),(1,0,0),(0,1,0),(0,0,0),(0,0,0),"
     "(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),\"F 1\"",
     [](VrmlZustand&) {
       // The writer takes ten corners; those not used stay at the origin.
       Punkt e[10] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
       // The name "F 1" loses its blank and is written as "aF1".
       return Vieleck(3, kRot, kSchwarz, 0.5, 1, 0, 0, e, 1, "aF1");
     }},
    {"NeckMitBildBehaeltDenDateinamen",
     "neck 3,rgb(255,0,0),rgb(0,0,0),0.5,1,0,0,(0,0,0),(1,0,0),(0,1,0),\"bild.jpg\"",
     [](VrmlZustand&) {
       Punkt e[10] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
       // A name ending in ".jpg" is passed exactly as written.
       return Vieleck(3, kRot, kSchwarz, 0.5, 1, 0, 0, e, 1, "bild.jpg");
     }},
    {"VektorMitStuetzflaechen",
     "Vektor Angriffspunkt=(1,1,1),Vektor=(1,1,-2),Farbe=rgb( 0, 0, 0),Stütze= 0,Stützfläche= 1,"
     "Zylinderradius=0.05,Nummer=0 ,Gruppennummer=0,Tasternummer=0,Textnummer= 0,"
     "Schrittweite=0.01,Runden=2,Parameter=\"t\"",
     [](VrmlZustand& v) {
       // The vector from (1,1,1) with (1,1,-2) ends at (2,2,-1), so it gets the same two support
       // triangles as the crossing segment.
       Punkt s{1.5, 1.5, 0};
       // Vektorpfeil gets the vector before the attack point.
       return Stuetze(s, s, {1, 1, 0}, {1, 1, 1}) + Stuetze(s, s, {2, 2, 0}, {2, 2, -1}) +
              Vektorpfeil(v, {1, 1, -2}, {1, 1, 1}, 1, kSchwarz, 0, 0.05f, 0, 0, 0, 0, 0.01f, 2, "t");
     }},
    {"KoordinatensystemDesKSTabs",
     "KS Farbe=rgb(0,0,255),Transparenz=0.80,KSGröße=6,xyEbene=1,xzEbene=0,yzEbene=0,"
     "xyRaster=1,xzRaster=0,yzRaster=0,Schriftgröße=8,DreiD=0",
     [](VrmlZustand& v) {
       // The tab's values are passed in order: colour, transparency, size, three plane flags, a 1,
       // three raster flags, a 1, the font size and DreiD.
       return Koordinatensystem(v, {0, 0, 255}, 0.8f, 6, 1, 0, 0, 1, 0, 0, 1, 8, 0);
     }},
    {"GruppeKurzUndLang", "#GRAN 3\r\ngruppeanfang Nummer=3\r\nGREN 0\r\ngruppeende Sichtbarkeit=1(sichtbar)",
     [](VrmlZustand&) { return GruppeAnfang(3) + GruppeAnfang(3) + GruppeEnde(0) + GruppeEnde(1); }},
    {"Layer", "3DLayerAnfang 1\r\n3dLayerende 1",
     [](VrmlZustand&) { return Layer3DAnfang() + Layer3DEnde(); }},
    {"Spat",
     "Spat (0,0,0),(1,0,0),(0,1,0),(0,0,1),rgb(255,0,0),rgb(0,0,0),0.5,0,1,1,0,0",
     [](VrmlZustand&) {
       std::string t;
       // Each of the twelve edges is a black segment of radius 0.025.
       auto kante = [&](Punkt p, Punkt q) { t += Strecke(p, q, 1, kSchwarz, 0, 0.025, 0); };
       Punkt o{0, 0, 0}, a1{1, 0, 0}, a2{0, 1, 0}, a3{0, 0, 1}, a4{1, 1, 0}, a5{1, 0, 1},
           a7{0, 1, 1}, a10{1, 1, 1};
       kante(o, a1), kante(o, a2), kante(o, a3), kante(a1, a4), kante(a1, a5), kante(a2, a4);
       kante(a2, a7), kante(a3, a5), kante(a3, a7), kante(a5, a10), kante(a7, a10), kante(a4, a10);
       Punkt seiten[6][4] = {{o, a1, a5, a3},  {o, a2, a7, a3},   {a5, a10, a7, a3},
                             {o, a1, a4, a2},  {a4, a2, a7, a10}, {a1, a4, a10, a5}};
       // The six faces follow the edges, all with the fill and border colours of the line.
       for (auto& s : seiten) t += Viereck(s[0], s[1], s[2], s[3], kRot, kSchwarz, 0.5, 0, 0, 1);
       return t;
     }},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Katalog, AnweisungTest, ::testing::ValuesIn(kAnweisungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Skript, LeeresSkriptGibtNurDenRahmen) {
  Kit k;
  // An empty script gives an empty body and no Shape node at all.
  EXPECT_EQ(k.Koerper(""), "");
  EXPECT_EQ(Anzahl(k.Welt(""), "Shape"), 0);
}

struct ZeilenFall {
  std::string skript;
  int kugeln;  // SplineSphere nodes in the world
};

TEST(Skript, ZeilenRegeln) {
  const std::string kugel = "Kugel (1,1,1),rgb(255,0,0),1,0,0";
  const ZeilenFall faelle[] = {
      {kugel + "\r\n" + kugel, 2},                 // last line without a line break
      {kugel + "\n" + kugel + "\n", 2},            // LF alone
      {"   // " + kugel, 0},                      // comment after blanks
      {"\t// " + kugel, 0},                       // a tab: no comment, but no keyword either
      {"' " + kugel + "\r\n\\ " + kugel, 0},      // the other comment marks
      {std::string(10, ' ') + kugel, 1},          // up to ten blanks are removed
      {std::string(11, ' ') + kugel, 0},          // the eleventh hides the keyword
      {"#" + kugel, 1},                           // "#" written by the user
      {"x " + kugel, 0},                          // the keyword must follow a "#"
      {"Zeile ohne Anweisung\r\n\r\n" + kugel, 1},
  };
  for (const ZeilenFall& f : faelle) {
    Kit k;
    // Only the sphere geometry is counted, so other nodes of the frame cannot add to the count.
    EXPECT_EQ(Anzahl(k.Welt(f.skript), "geometry SplineSphere"), f.kugeln) << f.skript;
  }
}

TEST(Skript, ZweiteGruppeInJederSchreibweise) {
  Kit k;
  // The second group also accepts mixed case and blanks between letters, even after twelve leading
  // blanks.
  std::string welt = k.Welt("PuNkT (1,2,3),0.25,0,1,rgb(0,0,255)\r\n" +
                            std::string(12, ' ') + "p u n k t (1,2,3),0.25,0,1,rgb(0,0,255)");
  EXPECT_EQ(Anzahl(welt, "geometry SplineSphere"), 2);
}

TEST(Skript, DefiniertePunkteGeltenAbIhrerZeile) {
  Kit k;
  std::string vorher = "Kugel (A),rgb(255,0,0),1,0,0";
  std::string body = k.Koerper(vorher + "\r\nDefinition Punkte A(1|2|3) # B(0;0,5;1)\r\n" +
                               vorher + "\r\nKugel (B),rgb(0,0,0),1,0,0");
  VrmlZustand d;
  // Before the definition "(A" reads 0 and shifts the colour.
  std::string erwartet = Kugel({0, 255, 0}, 1, {0, 1, 0}, 0, 0, 0, "");
  // The definition line writes its own output: size 5 and 0.2 here.
  erwartet += PunktDefinitionenLesen(d, " A(1|2|3) # B(0;0,5;1)", 1, 5, 0.2);
  erwartet += Kugel({1, 2, 3}, 1, kRot, 1, 0, 0, "");
  erwartet += Kugel({0, 0.5, 1}, 1, kSchwarz, 1, 0, 0, "");
  EXPECT_EQ(body, erwartet);
  ASSERT_EQ(k.vrml.definiertePunkte.size(), 2u);
  // The ";" separators allow decimal commas inside a point: "0,5" is stored as 0.5.
  EXPECT_EQ(k.vrml.definiertePunkte[1].tripel, "(0,0.5,1)");
  // The next update starts with an empty table.
  k.Welt(vorher);
  EXPECT_TRUE(k.vrml.definiertePunkte.empty());
}

// Substitution runs entry by entry in table order: the first of two equal
// names wins, and a replacement can form the name of a later entry.
TEST(Skript, DefiniertePunkteInTabellenfolge) {
  struct Fall {
    std::string definitionen;
    Punkt mitte;
  };
  // In the first case the first A wins. In the second, A becomes "1,2,3", which the later entry
  // then replaces with (4,5,6). In the third, the "1,2,3" entry comes first and finds nothing, so
  // A's replacement stays.
  const Fall faelle[] = {
      {"A(1|2|3) # A(4|5|6)", {1, 2, 3}},
      {"A(1|2|3) # 1,2,3(4|5|6)", {4, 5, 6}},
      {"1,2,3(4|5|6) # A(1|2|3)", {1, 2, 3}},
  };
  for (const Fall& f : faelle) {
    Kit k;
    std::string welt = k.Welt("Definition Punkte " + f.definitionen + "\r\nKugel (A),rgb(0,0,0),1,0,0");
    EXPECT_NE(welt.find(Kugel(f.mitte, 1, kSchwarz, 1, 0, 0, "")), std::string::npos)
        << f.definitionen;
  }
}

TEST(Skript, PunktDefinitionMitBeschriftungsgroesse) {
  Kit k;
  VrmlZustand d;
  // Two leading numbers set the label values 5 and 0.4.
  EXPECT_EQ(k.Koerper("Definition Punkte 5,0.4,A(1|2|3)"),
            PunktDefinitionenLesen(d, "A(1|2|3)", 1, 5, 0.4));
  // "5, A(1,2,3)": the text up to the next comma is the point, not a size.
  Kit k2;
  VrmlZustand d2;
  // With only one number, the point text keeps its leading blank and the second value stays at
  // 0.2.
  EXPECT_EQ(k2.Koerper("Definition Punkte 5, A(1|2|3)"),
            PunktDefinitionenLesen(d2, " A(1|2|3)", 1, 5, 0.2));
}

TEST(Skript, GlobalBeginntDieWeltNeuUndBleibt) {
  Kit k;
  std::string skript =
      "Kugel (5,5,5),rgb(255,0,0),1,0,0\r\n"
      "Global rgb(1,1,1),rgb(10,20,30),rgb(40,50,60),0.5,1 , rgb(255,255,255),0.5 , 2 , 0 , 0 , "
      "1 , 0 , 0 , 0\r\n"
      "Kugel (1,1,1),rgb(0,0,0),1,0,0\r\n"
      "Strecke (1,1,1),(2,2,1),rgb(0,0,0),0,1,0,0";
  std::string welt = k.Welt(skript);
  // The Global line discards what came before it, so only the sphere after it remains.
  EXPECT_EQ(Anzahl(welt, "geometry SplineSphere"), 1);
  EXPECT_NE(welt.find("skyColor 1.00 1.00 1.00"), std::string::npos);
  std::string stuetze = Viereck({1, 1, 1}, {1, 1, 0}, {2, 2, 0}, {2, 2, 1}, {10, 20, 30},
                                {40, 50, 60}, 0.5, 1, 0, 2);
  // From the Global line on, every writer gets factor 2, and the support quad uses the line's
  // colours and 0.5.
  EXPECT_NE(welt.find(Kugel({1, 1, 1}, 2, kSchwarz, 1, 0, 0, "") + stuetze), std::string::npos);
  EXPECT_EQ(k.vrml.faktor, 2);
  EXPECT_EQ(k.vrml.textDrehung, PunktFormat(0.5f, "0##.0###"));
  // Background and Faktor stay after the line is gone; the support look not.
  std::string danach = k.Welt("Strecke (1,1,1),(2,2,1),rgb(0,0,0),0,1,0,0");
  // The next update without the line keeps the background and factor 2, but the support look
  // returns to the default.
  EXPECT_NE(danach.find("skyColor 1.00 1.00 1.00"), std::string::npos);
  EXPECT_NE(danach.find(Viereck({1, 1, 1}, {1, 1, 0}, {2, 2, 0}, {2, 2, 1}, {200, 200, 200},
                                {100, 100, 100}, 0.8, 1, 0, 2)),
            std::string::npos);
}

TEST(Skript, BenannteObjekteFuerDenGeometrierechner) {
  Kit k;
  // A "name:" prefix records the line's values as text in the object table, and the line is still
  // drawn.
  std::string welt = k.Welt(
      "g: Gerade Stützvektor=(1,2,3),Richtungsvektor=(4,5,6),Farbe=rgb(0,0,200),tmin=-5,"
      "tmax=5,Stütze=0,Stützfläche=0,Zylinderradius=0.025,Transparenz=0.00\r\n"
      "E: Ebene (1,2,3,4)\r\n"
      "P 1: Punkt (1/2,2·3,3:4)");
  ASSERT_EQ(k.kit.objekttabelle.ObjektAnzahl(), 3u);
  const auto& e = k.kit.objekttabelle.eintraege;
  EXPECT_EQ(e[0].name(), "g");
  // Columns 2 to 7 of the line entry hold its six numbers "1" … "6".
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(e[0].spalte[i], std::to_string(i - 1));
  EXPECT_EQ(e[1].name(), "E");
  EXPECT_EQ(e[1].spalte[5], "4");
  EXPECT_EQ(e[2].name(), "P 1");
  EXPECT_EQ(e[2].spalte[2], "1/2");
  // "·" is stored as "*" and ":" as "/".
  EXPECT_EQ(e[2].spalte[3], "2*3");
  EXPECT_EQ(e[2].spalte[4], "3/4");
  // The named line is drawn too.
  EXPECT_NE(welt.find(Strecke({-19, -23, -27}, {21, 27, 33}, 1, {0, 0, 200}, 0, 0.025f, 0)),
            std::string::npos);
  k.Welt("");
  // An update with an empty script leaves the table empty.
  EXPECT_EQ(k.kit.objekttabelle.ObjektAnzahl(), 0u);
}

TEST(Skript, GruppenendeMerktSichtbarkeitDerAktuellenGruppe) {
  Kit k;
  k.Welt("gruppeanfang 4\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\nGRAN 5\r\nGREN 1");
  // Each group end stores its visibility under the number of the group it closes: 4 gets 0 and 5
  // gets 1.
  EXPECT_EQ(k.vrml.gruppenSichtbarkeit.at(4), 0);
  EXPECT_EQ(k.vrml.gruppenSichtbarkeit.at(5), 1);
}

// The solid tool writes "TasterTranslationAnfang1 N , G , …": button N drives
// group G; both parts of the pair must name the same button.
TEST(Skript, TranslationsTasterPaarPasstZusammen) {
  Kit k;
  std::string welt = k.Welt(
      "gruppeanfang 5\r\nKugel (0,0,0),rgb(255,0,0),1,0,0\r\ngruppeende 1\r\n"
      "TasterTranslationAnfang1 2 , 5 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"\r\n"
      "Kugel (3,0,0),rgb(0,255,0),0.2,0,0\r\n"
      "TasterTranslationAnfang2 2 ,  , 10, 0 , 1 , 1 \"\"\r\n"
      "Kugel (3,1,0),rgb(0,0,255),0.2,0,0\r\n"
      "TasterTranslationEnde 2\r\n");
  // The button's transform is named after button 2, not after group 5, while the route targets
  // group 5.
  EXPECT_NE(welt.find("DEF TastVer2 Transform"), std::string::npos);
  EXPECT_NE(welt.find("DEF TasterTranslation21 TouchSensor"), std::string::npos);
  EXPECT_NE(welt.find("ROUTE TasterTranslation21.isActive"), std::string::npos);
  EXPECT_NE(welt.find("TO Gruppe5.set_translation"), std::string::npos);
  EXPECT_EQ(welt.find("TastVer5"), std::string::npos);
}

// Large tables must neither overflow nor drop entries: all 3000 points and 20000 names are kept,
// and the last point is still substituted.
TEST(Skript, TausendeNamenUndPunkteLaufenNichtUeber) {
  std::string skript = "Definition Punkte ";
  for (int i = 0; i < 3000; ++i) skript += "P" + std::to_string(i) + "(" + std::to_string(i) + "|0|0) # ";
  skript += "\r\n";
  for (int i = 0; i < 20000; ++i) skript += "o" + std::to_string(i) + ": Punkt (1,2,3)\r\n";
  skript += "Kugel (P2999),rgb(0,0,0),1,0,0\r\n";
  Kit k;
  std::string welt = k.Welt(skript);
  EXPECT_EQ(k.vrml.definiertePunkte.size(), 3000u);
  EXPECT_EQ(k.kit.objekttabelle.ObjektAnzahl(), 20000u);
  EXPECT_EQ(k.kit.objekttabelle.eintraege.back().name(), "o19999");
  EXPECT_NE(welt.find(Kugel({2999, 0, 0}, 1, kSchwarz, 1, 0, 0, "")), std::string::npos);
}

TEST(Skript, KommentarblockHatJedeZeileAlsKommentar) {
  Kit k;
  // The script mixes LF and a lone CR.
  std::string welt = k.Welt("Kugel (1,1,1),rgb(255,0,0),1,0,0\nText (0,0,0),rgb(0,0,0),1,0,0,\"a$b\"\rzwei");
  std::size_t anfang = welt.find("Beginn Script"), ende = welt.find("Ende Script");
  ASSERT_LT(anfang, ende);
  std::string block = welt.substr(anfang, ende - anfang);
  // Inside the comment block, each CR LF must be followed by "#" or by another CR.
  for (std::size_t p = block.find("\r\n"); p != std::string::npos; p = block.find("\r\n", p + 1)) {
    char naechstes = block[p + 2];
    EXPECT_TRUE(naechstes == '#' || naechstes == '\r') << block.substr(p + 2, 20);
  }
  // Every LF in the block must follow a CR.
  for (std::size_t p = block.find('\n'); p != std::string::npos; p = block.find('\n', p + 1))
    EXPECT_EQ(block[p - 1], '\r') << "LF ohne CR";
}

TEST(Skript, OhneSensorKeinWurfel) {
  Kit k;
  EXPECT_NE(k.Welt("", true).find("DEF Wurfel"), std::string::npos);
  // The sensor flag alone decides whether the "DEF Wurfel" node is written.
  EXPECT_EQ(k.Welt("", false).find("DEF Wurfel"), std::string::npos);
}

}  // namespace
}  // namespace orvalo
