// The exact lines of the kit's entry tabs. Expected lines are written out by
// hand from the statement forms, byte for byte.
#include "kit/tabzeilen.h"

#include <gtest/gtest.h>

namespace orvalo {
namespace {

const RgbFarbe kRot{255, 0, 0};
const RgbFarbe kSchwarz{0, 0, 0};

// Each case runs raw coordinate text through KoordinatenFeld and expects a bracketed triple. A
// comma between digits is read as a decimal comma, so "1,2,3" comes out as "(1.2.3)". Pipes,
// semicolons and blanks become plain commas, and empty input still gives "()".
TEST(FeldReinigung, KoordinatenFelder) {
  struct Fall {
    const char* eingabe;
    const char* zeile;
  };
  const Fall faelle[] = {
      {"1,5 | 2 | 3", "(1.5,2,3)"},    // decimal comma, blanks
      {"(1|2|3)", "(1,2,3)"},          // brackets dropped and set again
      {" 1 ; -2 ; 3/4 ", "(1,-2,3/4)"},
      {"1,2,3", "(1.2.3)"},            // commas as separators read wrong
      {"", "()"},
  };
  // The input is streamed into the failure message so that a failing case names itself.
  for (const Fall& f : faelle) EXPECT_EQ(KoordinatenFeld(f.eingabe), f.zeile) << f.eingabe;
}

// Two output styles are pinned here. The "Muster" forms are unpadded, while the "Zahl" forms put a
// blank before each number, so RgbZahl({255,0,7}) gives "rgb( 255, 0, 7)". ProzentText writes the
// percent divided by 100 with two decimals: 5 → "0.05", 100 → "1.00". DezimalFeld leaves text that
// is not a number, such as "tmin", unchanged.
TEST(FeldReinigung, ZahlenProzenteFlagsFarben) {
  EXPECT_EQ(DezimalFeld("0,05"), "0.05");
  EXPECT_EQ(DezimalFeld("tmin"), "tmin");
  EXPECT_EQ(ProzentText(80), "0.80");
  EXPECT_EQ(ProzentText(5), "0.05");
  EXPECT_EQ(ProzentText(100), "1.00");
  EXPECT_EQ(FlagMuster(true), "1");
  EXPECT_EQ(FlagZahl(true), " 1");
  EXPECT_EQ(FlagZahl(false), " 0");
  EXPECT_EQ(RgbMuster({255, 0, 7}), "rgb(255,0,7)");
  EXPECT_EQ(RgbZahl({255, 0, 7}), "rgb( 255, 0, 7)");
  EXPECT_EQ(KsBereichText(6), "-6 bis 6");
  EXPECT_EQ(KsBereichText(30), "-30 bis 30");
  EXPECT_EQ(ProzentLabel(80), "80%");
}

// The first call fixes the KsEingaben defaults: transparency 80 written as 0.80, size 6, font size
// 8, and only the xy plane and xy grid switched on. The second call changes every field and
// expects the flags in xy, xz, yz order, with "8,5" written as 8.5.
TEST(KsTab, StandardZeile) {
  KsEingaben e;
  e.flaechenFarbe = {100, 150, 200};
  EXPECT_EQ(KsZeile(e),
            "KS Farbe=rgb(100,150,200),Transparenz=0.80,KSGröße=6,xyEbene=1,xzEbene=0,"
            "yzEbene=0,xyRaster=1,xzRaster=0,yzRaster=0,Schriftgröße=8,DreiD=0");
  e.flaechen = {false, true, true};
  e.raster = {false, false, true};
  e.groesse = 12;
  e.transparenz = 35;
  e.dreiD = true;
  e.schriftgroesse = "8,5";
  EXPECT_EQ(KsZeile(e),
            "KS Farbe=rgb(100,150,200),Transparenz=0.35,KSGröße=12,xyEbene=0,xzEbene=1,"
            "yzEbene=1,xyRaster=0,xzRaster=0,yzRaster=1,Schriftgröße=8.5,DreiD=1");
}

// Without a label PunktZeilen returns one line. With beschriftung it adds a Text line at the point
// plus the offset, here 1.5 + 0.2 = 1.7. That line uses the defaults font size 12 and name "P".
TEST(PunktTab, PunktUndBeschriftung) {
  PunktEingaben e;
  e.punkt = "1,5 | 2 | 3";
  e.farbe = kRot;
  EXPECT_EQ(PunktZeilen(e), std::vector<std::string>{
                                "Punkt(1.5,2,3),Länge/Radius=0.25,Stütze=0,Kugel=0,Farbe=rgb(255,0,0)"});
  e.beschriftung = true;
  e.offset = {"0,2", "0", "0"};
  e.beschriftungsFarbe = {0, 0, 128};
  e.stuetze = true;
  e.alsKugel = true;
  const auto zeilen = PunktZeilen(e);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "Punkt(1.5,2,3),Länge/Radius=0.25,Stütze=1,Kugel=1,Farbe=rgb(255,0,0)");
  // The label line writes every coordinate with at least one decimal ("2.0"), unlike the Punkt
  // line above it.
  EXPECT_EQ(zeilen[1], "Text (1.7,2.0,3.0) , rgb(0,0,128) , 12 , 1 , \"P\"");
}

// The label position is computed, not copied. "1/3" becomes 0.33333 and "sqr(4)" becomes 2.0,
// while the unset label colour stays black.
TEST(PunktTab, BeschriftungRechnetMitBruechen) {
  PunktEingaben e;
  e.punkt = "1/3 | sqr(4) | -1";
  e.beschriftung = true;
  e.name = "Q";
  e.schriftgroesse = "10,5";
  EXPECT_EQ(PunktZeilen(e).at(1), "Text (0.33333,2.0,-1.0) , rgb(0,0,0) , 10.5 , 1 , \"Q\"");
}

// Default inputs give the origin, size 0.25 and the padded colour forms, with alsKugel showing as
// the 1 in the fourth field. PunkteUebernehmenZeile keeps each point as typed and only joins the
// CRLF-separated lines with " # ".
TEST(PunktTab, DefiniertePunkteUndPunkteUebernehmen) {
  PunktEingaben e;
  e.farbe = kRot;
  e.alsKugel = true;
  EXPECT_EQ(DefiniertePunkteZeile(e),
            "DefiniertePunkteZeichnen (0,0,0),0.25, 0, 1 , rgb( 255, 0, 0), rgb( 0, 0, 0), 12");
  EXPECT_EQ(PunkteUebernehmenZeile("A(1|2|3)\r\nB(0,5;1;2)"),
            "Definition Punkte A(1|2|3) # B(0,5;1;2)");
}

TEST(StreckeTab, Zeile) {
  StreckeEingaben e;
  e.anfang = "0|0|0";
  e.ende = "(1;2;3)";
  e.farbe = {0, 0, 255};
  e.stuetze = true;
  e.zylinderradius = "0,03";
  e.transparenz = "50";
  EXPECT_EQ(StreckeZeile(e),
            "Strecke Anfangspunkt=(0,0,0),Endpunkt=(1,2,3),Farbe=rgb(0,0,255),Stütze=1,Quader=0,"
            "Zylinderradius=0.03,Transparenz=0.50");
}

// The points arrive one per CRLF line. A leading name like "A " is dropped, and an unbracketed
// "0;4;0" is accepted. Three given corners are followed by seven "(0,0,0)" fillers, making ten
// slots. A name is appended, quoted after a comma, only when it is set.
TEST(FlaecheTab, DreiEckenUndFueller) {
  FlaecheEingaben e;
  e.punkte = "A (0|0|0)\r\n(4|0|0)\r\n0;4;0";
  e.flaechenFarbe = {255, 255, 0};
  const std::string fueller = "(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),";
  const std::string erwartet = "NEck 3,rgb(255,255,0),rgb(0,0,0),0.80, 1, 0, 0,"
                               "(0,0,0),(4,0,0),(0,4,0)," + fueller;
  EXPECT_EQ(FlaecheZeile(e), erwartet);
  e.name = "dach";
  EXPECT_EQ(FlaecheZeile(e), erwartet + ",\"dach\"");
}

// Text without any line break yields no line at all. Empty lines are skipped, so "(1|1|1)" plus
// two CRLFs gives one corner. Twelve points are cut to the first ten, (0,0,0) through (9,0,0).
TEST(FlaecheTab, LeereZeilenOhneUmbruchUndZuVieleEcken) {
  FlaecheEingaben e;
  e.punkte = "(1|1|1)";
  EXPECT_FALSE(FlaecheZeile(e).has_value());  // no line break: nothing
  e.punkte = "(1|1|1)\r\n\r\n";
  EXPECT_EQ(FlaecheZeile(e)->substr(0, 7), "NEck 1,");
  e.punkte.clear();
  for (int i = 0; i < 12; ++i) e.punkte += "(" + std::to_string(i) + "|0|0)\r\n";
  const std::string z = *FlaecheZeile(e);
  EXPECT_EQ(z.substr(0, 8), "NEck 10,");
  EXPECT_NE(z.find("(9,0,0),"), std::string::npos);
  EXPECT_EQ(z.find("(10,0,0)"), std::string::npos);
}

// Without animation the group number is written as 0 whatever gruppe holds, and the colour and
// flags use the padded forms.
TEST(VektorTab, OhneAnimation) {
  VektorEingaben e;
  e.angriffspunkt = "1|1|0";
  e.vektor = {"2", "0", "1,5"};
  e.farbe = kRot;
  e.gruppe = "3";  // written as 0 without animation
  EXPECT_EQ(VektorZeilen(e),
            std::vector<std::string>{
                "Vektor Angriffspunkt=(1,1,0),Vektor=(2,0,1.5),Farbe=rgb( 255, 0, 0),Stütze= 0,"
                "Stützfläche= 0,Zylinderradius=0.025,Nummer=0 ,Gruppennummer=0,Tasternummer=0,"
                "Textnummer= 1,Schrittweite=0.01,Runden=2,Parameter=\"t\""});
}

// Animation adds eight lines after the vector line: two start markers each followed by a
// placeholder comment, an end marker, group start and end, and a Text line at the anchor with
// textnummer 4. The blanks around the nummer " 3 " are dropped.
TEST(VektorTab, AnimiertNeunZeilen) {
  VektorEingaben e;
  e.angriffspunkt = "0|0|0";
  e.vektor = {"1", "1", "1"};
  e.animiert = true;
  e.nummer = " 3 ";
  e.gruppe = "2";
  e.textnummer = "4";
  e.stuetze = true;
  const std::vector<std::string> erwartet = {
      "Vektor Angriffspunkt=(0,0,0),Vektor=(1,1,1),Farbe=rgb( 0, 0, 0),Stütze= 1,Stützfläche= 0,"
      "Zylinderradius=0.025,Nummer=3 ,Gruppennummer=2,Tasternummer=1,Textnummer= 4,"
      "Schrittweite=0.01,Runden=2,Parameter=\"t\"",
      "TasterVektorAnfang1 Nummer=1\"\"",
      "// Objekt als Taster einfügen",
      "TasterVektorAnfang2 Nummer=1\"\"",
      "// Objekt als Taster einfügen",
      "TasterVektorEnde Nummer=1",
      "gruppeanfang 2",
      "gruppeende 1",
      "Text(0,0,0),RGB(0,0,0),6,1,4 , \"t = \"",
  };
  EXPECT_EQ(VektorZeilen(e), erwartet);
}

// In the x cases the expected range is t = (±k − a)/u. With a = 1, u = 1 and k = 6 this gives −7
// and 5; with u = 7 it gives 6/7 = 0.857143. For (1,2,0) the y axis is tighter, giving 6/2 = 3.
TEST(GeradeTab, KsFuellen) {
  struct Fall {
    std::array<std::string, 3> a, u;
    int k;
    const char* tmin;
    const char* tmax;
  };
  const Fall faelle[] = {
      {{"0", "0", "0"}, {"1", "2", "0"}, 6, "-3.0", "3.0"},
      {{"0", "0", "0"}, {"0", "0", "1"}, 6, "-2.0", "2.0"},    // z only
      {{"1", "0", "0"}, {"1", "0", "0"}, 6, "-7.0", "5.0"},    // along x
      {{"0", "0", "0"}, {"1", "-1", "0"}, 6, "-6.0", "6.0"},   // u1·u2 < 0
      {{"1/2", "0", "0"}, {"1", "0", "0"}, 6, "-6.5", "5.5"},  // fractions
      {{"0", "0", "0"}, {"7", "0", "0"}, 6, "-0.857143", "0.857143"},
      {{"", "", ""}, {"", "", ""}, 6, "-2.0", "2.0"},          // empty fields
  };
  for (const Fall& f : faelle) {
    Parameterbereich b = KsFuellen(f.a, f.u, f.k);
    EXPECT_EQ(b.tmin, f.tmin) << f.u[0] << " " << f.u[1];
    EXPECT_EQ(b.tmax, f.tmax) << f.u[0] << " " << f.u[1];
  }
}

// With ksFuellen left on, tmin and tmax come from the range for k = 6, matching the first
// KsFuellen case. Turned off, the typed values are used as written, except that "5,5" becomes 5.5.
TEST(GeradeTab, ZeileMitUndOhneKsFuellen) {
  GeradeEingaben e;
  e.stuetzvektor = {"0", "0", "0"};
  e.richtung = {"1", "2", "0"};
  e.farbe = {0, 0, 200};
  EXPECT_EQ(GeradeZeile(e, 6),
            "Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,2,0),Farbe=rgb(0,0,200),tmin=-3.0,"
            "tmax=3.0,Stütze= 0,Stützfläche= 0,Zylinderradius=0.025,Transparenz=0.00");
  e.ksFuellen = false;
  e.tmin = "-5";
  e.tmax = "5,5";
  e.transparenz = "20";
  e.stuetzflaeche = true;
  EXPECT_EQ(GeradeZeile(e, 6),
            "Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,2,0),Farbe=rgb(0,0,200),tmin=-5,"
            "tmax=5.5,Stütze= 0,Stützfläche= 1,Zylinderradius=0.025,Transparenz=0.20");
}

// The expected values fit t = (slider − 5000)/100 and point = a + t·u. For example, 5150 gives
// 1.50, and (1,0,0) + 1.5·(1,1,−2) = (2.5, 1.5, −3). The last argument sets the decimal sign of
// the output.
TEST(GeradeTab, PunktErkunder) {
  Erkunderpunkt p = PunktErkunden(5150, {"1", "0", "0"}, {"1", "1", "-2"}, ",");
  EXPECT_EQ(p.t, "1,50");
  EXPECT_EQ(p.punkt[0], "2,500");
  EXPECT_EQ(p.punkt[1], "1,500");
  EXPECT_EQ(p.punkt[2], "-3,000");
  p = PunktErkunden(5000, {"0,125", "0", "0"}, {"1", "1", "1"}, ".");
  EXPECT_EQ(p.t, "0.00");
  EXPECT_EQ(p.punkt[0], "0.125");
  p = PunktErkunden(0, {"0", "0", "0"}, {"1/3", "0", "0"}, ".");
  EXPECT_EQ(p.t, "-50.00");
}

// The default corners are ±6 in the order (−6,−6), (−6,6), (6,−6), (6,6). GanzesKs(8) gives ±8
// with the last two corners swapped. The final field follows stuetzflaeche.
TEST(EbeneTab, Zeile) {
  EbeneEingaben e;
  e.koeffizienten = {"0", "0", "1", "-2"};
  e.flaechenFarbe = {0, 255, 0};
  EXPECT_EQ(EbeneZeile(e),
            "Ebene Koeffizienten=(0,0,1,-2),Ecke1=(-6,-6),Ecke2=(-6,6),Ecke3=(6,-6),Ecke4=(6,6),"
            "Ebenenfarbe=rgb( 0, 255, 0),Randfarbe=rgb( 0, 0, 0),Transparenz=0.80,Umrandung= 1,"
            "Stütze= 1, 0");
  e.ecken = GanzesKs(8);
  e.koeffizienten = {"1,5", "0", "0", "-1"};
  e.umrandung = false;
  e.stuetzflaeche = true;
  e.transparenz = 0;
  EXPECT_EQ(EbeneZeile(e),
            "Ebene Koeffizienten=(1.5,0,0,-1),Ecke1=(-8,-8),Ecke2=(-8,8),Ecke3=(8,8),Ecke4=(8,-8),"
            "Ebenenfarbe=rgb( 0, 255, 0),Randfarbe=rgb( 0, 0, 0),Transparenz=0.00,Umrandung= 0,"
            "Stütze= 1, 1");
}

TEST(TextTab, Zeile) {
  TextEingaben e;
  e.position = "1|2|3";
  e.text = "Hallo Welt";
  e.dreiD = true;
  e.farbe = {10, 20, 30};
  EXPECT_EQ(TextZeile(e),
            "Text Position=(1,2,3),Farbe=rgb(10,20,30),Größe=12,DreiD=1,Textnummer=1,"
            "Text=\"Hallo Welt\"");
}

// A trailing number is counted up, so "dach9" becomes "dach10". An empty name becomes "F1", and a
// name without trailing digits stays as it is.
TEST(TabZeilen, NaechsterFlaechenNameZaehltWeiter) {
  const std::pair<const char*, const char*> faelle[] = {
      {"F1", "F2"}, {"dach9", "dach10"}, {"", "F1"}, {"haus", "haus"}, {"7", "8"}};
  for (const auto& [name, naechster] : faelle) EXPECT_EQ(NaechsterFlaechenName(name), naechster) << name;
}

}  // namespace
}  // namespace orvalo
