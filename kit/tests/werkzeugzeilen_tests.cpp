// The solid tool's script lines, byte for byte, and what its global settings
// store in the kit's state.
#include "kit/werkzeugzeilen.h"

#include <gtest/gtest.h>

namespace orvalo {
namespace {

// Point fields accept '|' or ';' between coordinates and read a comma as a decimal comma. Blanks
// are dropped and the result sits in one pair of parentheses: a field's own outer pair is not
// doubled, but a second inner pair stays.
TEST(Werkzeugzeilen, Feldregeln) {
  struct Fall {
    const char* feld;
    const char* punkt;
  } punkte[] = {
      {"1 | 2 | 3", "(1,2,3)"},     {"(1,5;2;-3)", "(1.5,2,-3)"},
      {" ( 0 | 0 | 0 ) ", "(0,0,0)"}, {"((1|2|3))", "((1,2,3))"},
      {"", "()"},                   {"1,2,3", "(1.2.3)"},  // commas are decimal commas here
  };
  for (const Fall& f : punkte) EXPECT_EQ(PunktFeld(f.feld), f.punkt) << f.feld;
  EXPECT_EQ(DezimalFeld("0,11"), "0.11");
  EXPECT_EQ(ProzentText(80), "0.80");
  EXPECT_EQ(ProzentText(5), "0.05");
  EXPECT_EQ(ProzentText(100), "1.00");
  // Non-negative numbers get one leading blank, negative ones none, and an empty field counts as
  // 0.
  EXPECT_EQ(ZahlMitBlank("255"), " 255");
  EXPECT_EQ(ZahlMitBlank("-3"), "-3");
  EXPECT_EQ(ZahlMitBlank(""), " 0");
  // Colour parts are capped at 255 and rounded, with the decimal comma read as a point: "12,6"
  // gives 12.6, which rounds to 13.
  EXPECT_EQ(FarbAnteil("300"), 255);
  EXPECT_EQ(FarbAnteil("12,6"), 13);
  EXPECT_EQ(NummerAusLeiste(99), 1);
  EXPECT_EQ(AnzahlAusLeiste(9), 1);
}

// Unset fields take their defaults: support off and transparency 80 %, written 0.80; each colour
// part gets a leading blank.
TEST(Werkzeugzeilen, KugelZylinderKegel) {
  KugelFelder k;
  k.mittelpunkt = "1 | 2 | 3";
  k.radius = "0,5";
  k.name = "k1";
  k.farbe = {"255", "0", "0"};
  EXPECT_EQ(KugelZeile(k),
            "Kugel Mittelpunkt=(1,2,3),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 0,"
            "Transparenz=0.80,Name=\"k1\"");

  ZylinderFelder z;
  z.grundflaeche = "0|0|0";
  z.deckflaeche = "0;0;2,5";
  z.radius = "1";
  z.stuetze = true;
  z.transparenz = 0;
  z.farbe = {"0", "128", "255"};
  // A set support writes "Stütze= 1", zero transparency is written "0.00", and an empty name still
  // gets its quotes.
  EXPECT_EQ(ZylinderZeile(z),
            "Zylinder MGrundfläche=(0,0,0),MDeckfläche=(0,0,2.5),Farbe=rgb( 0, 128, 255),"
            "Radius=1,Stütze= 1,Höhe= 0,Transparenz=0.00,Name=\"\"");

  KegelFelder c;
  c.grundflaeche = "1|1|0";
  c.spitze = "1|1|3";
  c.radius = "2";
  c.hoehe = true;
  c.name = "tuete";
  EXPECT_EQ(KegelZeile(c),
            "Kegel MGrundfläche=(1,1,0),Spitze=(1,1,3),Kegelfrabe=rgb( 0, 0, 0),Radius=2,"
            "Stütze= 0,HöheZeichnen= 1,Transparenz=0.80, Name=\"tuete\"");
}

TEST(Werkzeugzeilen, Schieberegler) {
  SchiebereglerFelder f;  // defaults of the tab
  f.objekte = "k1,k2";
  // With only the links set, the transparency slider uses number 1, the default colours and the
  // offset 6,3,1, and quotes the link list unchanged.
  EXPECT_EQ(SchiebereglerText(f),
            "SchiebereglerTransparenz Nummer=1,Kugelfarbe=rgb(0,0,200),Zylinderfarbe=rgb(150,150,150),"
            "Länge=4.0,Radius=0.11,Minimum=0,Maximum=1,Startwert=0,Verschiebung=6,3,1,"
            "Verknüpfung=\"k1,k2\"\r\n");

  // Pairs in the order row 1 left, row 2 left, row 1 right, row 2 right;
  // a pair without group adds nothing.
  f.art = SchiebereglerArt::Verschiebung;
  f.nummerVerschiebung = 3;
  f.gruppen = {"2", "5", "", "7"};
  f.vektoren = {"1,0,0", "0,0,1", "9,9,9", "0,1,0"};
  f.verschiebung = "(-2,5;0;1)";
  EXPECT_EQ(SchiebereglerVerknuepfung(f), "2;1,0,0|5;0,0,1|7;0,1,0");
  // A displacement slider is preceded by an empty visible group numbered from the gruppe field (1
  // by default). It takes its own number from nummerVerschiebung and writes the offset without
  // parentheses, -2,5 as -2.5.
  EXPECT_EQ(SchiebereglerText(f),
            "gruppeanfang Nummer=1\r\n\r\ngruppeende Sichtbarkeit=1(sichtbar)\r\n\r\n"
            "SchiebereglerVerschiebung Nummer=3,Kugelfarbe=rgb(0,0,200),Zylinderfarbe=rgb(150,150,150),"
            "Länge=4.0,Radius=0.11,Minimum=0,Maximum=1,Startwert=0,Verschiebung=-2.5,0,1,"
            "Verknüpfung=\"2;1,0,0|5;0,0,1|7;0,1,0\"\r\n");
  f.gruppe = 4;  // the free group the tool proposes
  EXPECT_TRUE(SchiebereglerText(f).starts_with("gruppeanfang Nummer=4\r\n\r\ngruppeende"));

  // The rotation slider has no leading group, is numbered 1 here rather than 3, and takes its
  // sphere colour from kugel.
  f.art = SchiebereglerArt::Rotation;
  f.kugel = {255, 0, 0};
  EXPECT_TRUE(SchiebereglerText(f).starts_with(
      "SchiebereglerRotation Nummer=1,Kugelfarbe=rgb(255,0,0),Zylinderfarbe=rgb(150,150,150),"));
}

// Three objects from number 5 give the blocks 5, 6 and 7, each a hidden group and a switch sharing
// the number; one more CR LF closes the text.
TEST(Werkzeugzeilen, LeereSchalterobjekteVonFuenfBisSieben) {
  SchalterFelder f;
  f.nummer = 5;
  f.anzahl = 3;
  std::string erwartet;
  for (const char* k : {"5", "6", "7"})
    erwartet += std::string("gruppeanfang Nummer=") + k +
                "\r\n\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n\r\nschalteranfang " + k +
                "\r\n\r\nschalterende " + k + "\r\n\r\n\r\n";
  EXPECT_EQ(LeereSchalterobjekte(f), erwartet + "\r\n");
}

TEST(Werkzeugzeilen, ZweiStandardschalter) {
  SchalterFelder f;
  f.anzahl = 2;
  const std::string eins =
            "\r\ngruppeanfang Nummer=1\r\n/Objekt einfügen\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n"
            "schalteranfang Nummer=1\r\n"
            "    NEck 4,rgb( 255, 255, 255),rgb( 200, 200, 200),0.5, 1, 0, 0,(4.000,6.000,0.000),"
            "(4.000,6.000,-0.250),(4.000,6.500,-0.250),(4.000,6.500,0.000),(0,0,0),(0,0,0),(0,0,0),"
            "(0,0,0),(0,0,0),(0,0,0),\"\"\r\n"
            "    Text(4.000,6.15,-0.220),rgb( 50,  50,  50),2.5,1,\"1\"\r\n"
            "schalterende Nummer=1\r\n"
            "\r\ngruppeanfang Nummer=2\r\n/Objekt einfügen\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n"
            "schalteranfang Nummer=2\r\n"
            "    NEck 4,rgb( 255, 255, 255),rgb( 200, 200, 200),0.5, 1, 0, 0,(4.000,6.500,0.000),"
            "(4.000,6.500,-0.250),(4.000,7.000,-0.250),(4.000,7.000,0.000),(0,0,0),(0,0,0),(0,0,0),"
            "(0,0,0),(0,0,0),(0,0,0),\"\"\r\n"
            "    Text(4.000,6.65,-0.220),rgb( 50,  50,  50),2.5,1,\"2\"\r\n"
            "schalterende Nummer=2\r\n";
  // Each switch face is a 0.5 by 0.25 rectangle in the plane x = 4 with its label. The second sits
  // 0.5 higher, from y 6.5 to 7.0, with its label at 6.65.
  EXPECT_EQ(Standardschalter(f), eins);
  // From "Nummer" on: the same faces, numbered 40 and 41.
  f.nummer = 40;
  // Every occurrence of each old number is replaced, so the expected text differs only in its
  // numbers: the faces' places depend on the position in the call, not on the number.
  std::string vierzig = eins;
  const std::pair<std::string, std::string> nummern[] = {
      {"Nummer=1", "Nummer=40"}, {"Nummer=2", "Nummer=41"}, {"\"1\"", "\"40\""}, {"\"2\"", "\"41\""}};
  for (const auto& [alt, neu] : nummern)
    for (std::size_t p; (p = vierzig.find(alt)) != std::string::npos;) vierzig.replace(p, alt.size(), neu);
  EXPECT_EQ(Standardschalter(f), vierzig);
}

TEST(Werkzeugzeilen, DreiTasterarten) {
  TasterRotationFelder r;
  r.nummer = 2;
  r.drehwinkel = "22,5";
  // The rotation button opens a visible group with its own number. Without a set kind it writes
  // the same as Animiert, and Objekte defaults to 1.
  EXPECT_EQ(TasterRotationText(r),
            "gruppeanfang Nummer=2\r\n\r\ngruppeende Sichtbarkeit=1(sichtbar)\r\n\r\n"
            "TasterRotationAnfang 2,Drehvektor=(0,0,1),Drehwinkel=22.5,DrehwinkelMax=10,Art=2,"
            "Objekte=1\r\n\r\nTasterRotationEnde 2\r\n\r\n\r\n");
  // Of the three kinds, only Schrittweise changes Art to 1, and only Beruehrung sets the maximum
  // angle to 0.
  struct {
    RotationsArt art;
    const char* teil;
  } arten[] = {{RotationsArt::Schrittweise, "DrehwinkelMax=10,Art=1,"},
               {RotationsArt::Beruehrung, "DrehwinkelMax=0,Art=2,"},
               {RotationsArt::Animiert, "DrehwinkelMax=10,Art=2,"}};
  for (const auto& a : arten) {
    r.art = a.art;
    EXPECT_NE(TasterRotationText(r).find(a.teil), std::string::npos) << a.teil;
  }

  TasterTranslationFelder t;
  t.nummer = 4;
  t.gruppe = "3";
  t.vektor = {"1", "0,5", "0"};
  // The translation button uses the short group form "gruppeanfang 3 … gruppeende 1" and two
  // halves, each followed by a placeholder comment; the second half leaves its second field empty.
  EXPECT_EQ(TasterTranslationText(t),
            "gruppeanfang 3\r\n\r\ngruppeende 1\r\n"
            "TasterTranslationAnfang1 4 , 3 , 1 , 0.5 , 0 , 10, 0 , 1 , 1 \"\"\r\n"
            "// Objekt als Taster einfügen\r\n"
            "TasterTranslationAnfang2 4 ,  , 10, 0 , 1 , 1 \"\"\r\n"
            "// Objekt als Taster einfügen\r\nTasterTranslationEnde 4\r\n\r\n\r\n");

  TasterTransparenzFelder p;
  p.nummer = 7;
  p.namen = "k1, w";
  p.anfangswert = "0,5";
  // The transparency button has no group; both halves carry the same start value, 0,5 written as
  // 0.5, and the name list as typed.
  EXPECT_EQ(TasterTransparenzText(p),
            "TasterTransparenzAnfang1 7 , 0.5 , 0.01, 0 , 1 , 1 \"k1, w\"\r\n"
            "// Objekt als Taster einfügen\r\n"
            "TasterTransparenzAnfang2 7 , 0.5 , 0.01, 0 , 1 , 1 \"k1, w\"\r\n"
            "// Objekt als Taster einfügen\r\nTasterTransparenzEnde 7\r\n\r\n\r\n\r\n");
}

TEST(Werkzeugzeilen, Spat) {
  EXPECT_EQ(SpatEckpunkt(""), "(0,0,0)");
  EXPECT_EQ(SpatEckpunkt("1 | 2 | 3"), "(1,2,3)");
  EXPECT_EQ(SpatEckpunkt("(1;2;3"), "(1,2,3)");
  SpatFelder f;
  f.anfangspunkt = "1|0|0";
  f.vektoren = {{{"2", "0", "0"}, {"0", "1,5", "0"}, {"0", "0", "1"}}};
  f.flaechen = true;
  f.flaeche = {255, 200, 0};
  f.rand = {0, 0, 0};
  // With faces on, the line writes Fläche=1; the transparencies 0.80 and 0.10 and the other flags
  // are the defaults of SpatFelder.
  EXPECT_EQ(SpatZeile(f),
            "Spat Anfangspunkt=(1,0,0),Vektor1=(2,0,0),Vektor2=(0,1.5,0),Vektor3=(0,0,1),"
            "Flächenfarbe=rgb(255,200,0),Randfarbe=rgb(0,0,0),TransparenzFläche=0.80,Vektor=0,"
            "Fläche=1,Strecke=1,Stütze=0,TransparenzRand=0.10");
}

// The kit's state that the tool works on.
struct Geteilt {
  KitFarben farben;
  StuetzLook stuetz;
  VrmlZustand vrml;
  // The tests change g after making the tool state and see the change through it, and
  // GlobalUebernehmen writes through it into g. The returned state therefore refers to these
  // members, so g must outlive it.
  WerkzeugZustand Werkzeug() { return {farben, stuetz, vrml}; }
};

TEST(Werkzeugzeilen, GlobaleinstellungenUebernehmen) {
  Geteilt g;
  WerkzeugZustand z = g.Werkzeug();
  g.vrml.faktor = 0.2;
  g.vrml.hintergrundFarbe = {10, 20, 30};
  // GlobalFelderAus reads the factor that was set on g after z was made, and shows it as "0.2".
  GlobalFelder f = GlobalFelderAus(z);
  EXPECT_EQ(f.faktor, "0.2");
  f.stuetze = {"1", "2", "3"};
  f.flaeche = {"100", "100", "100"};
  f.rand = {"0", "0", "255"};
  f.transparenz = 35;
  f.umrandung = false;
  f.faktor = "0,5";
  f.verschiebungX = "1,5";
  f.verschiebungZ = "-2";
  f.drehachse = {"0,1", "0,2", "0,3"};  // top, middle, bottom
  f.winkel = "1,2";
  f.textDrehung = "0,7";
  // The line writes the rotation axis as top, bottom, middle, then the angle. It writes
  // transparency 35 as 0.35, no border as 0, and takes the background from the writer's state.
  EXPECT_EQ(GlobalUebernehmen(f, z),
            "Global rgb(1,2,3),rgb(100,100,100),rgb(0,0,255),0.35, 0 , rgb(10,20,30),0.7 , 0.5 , "
            "1.5 , -2 , 0.1 , 0.3 , 0.2 , 1.2\r\n");
  // Stored in the kit's state and the writer's, where the next update reads them.
  EXPECT_EQ(g.vrml.faktor, 0.5);
  EXPECT_EQ(g.vrml.weltVerschiebung, (std::array<std::string, 2>{"1.5", "-2"}));
  EXPECT_EQ(g.vrml.weltDrehung, (std::array<std::string, 4>{"0.1", "0.3", "0.2", "1.2"}));
  EXPECT_EQ(g.vrml.textDrehung, "0.7");
  EXPECT_EQ(g.stuetz.transparenzProzent, 35);
  EXPECT_EQ(g.stuetz.umrandung, 0);
  EXPECT_EQ(AlsRgb(g.stuetz.rand), (WerkzeugFarbe{0, 0, 255}));
  EXPECT_EQ(AlsRgb(g.stuetz.stuetze), (WerkzeugFarbe{1, 2, 3}));

  // Reopening shows what was stored, the rotation fields in their order.
  GlobalFelder wieder = GlobalFelderAus(z);
  EXPECT_EQ(wieder.drehachse, (std::array<std::string, 3>{"0.1", "0.2", "0.3"}));
  EXPECT_EQ(wieder.faktor, "0.5");
  EXPECT_EQ(wieder.rand, (std::array<std::string, 3>{"0", "0", "255"}));
  EXPECT_FALSE(wieder.umrandung);
}

TEST(Werkzeugzeilen, StandardUndEinstellungen) {
  Geteilt g;
  WerkzeugZustand z = g.Werkzeug();
  g.vrml.faktor = 0.2;
  GlobalFelder f = GlobalFelderAus(z);
  GlobalStandard(f, z);
  // The Standard values change the writer's background at once, before anything is stored.
  EXPECT_EQ(AlsRgb(g.vrml.hintergrundFarbe), (WerkzeugFarbe{255, 255, 235}));
  EXPECT_EQ(g.vrml.faktor, 0.2);  // fields only, until stored
  EinstellungenUebernehmen(f, z);
  EXPECT_EQ(g.vrml.faktor, 0.35);
  EXPECT_EQ(g.vrml.textDrehung, "1.57");
  EXPECT_EQ(g.vrml.weltDrehung, (std::array<std::string, 4>{"-0.115", "1", "0.15", "-1.9"}));
  EXPECT_EQ(g.vrml.weltVerschiebung[0], "0");
  EXPECT_EQ(FaktorText(0.35), "0.35");
  EXPECT_EQ(FaktorText(2), "2");
  EXPECT_EQ(FaktorText(-0.5), "-0.5");
}

TEST(Werkzeugzeilen, Farbziele) {
  Geteilt g;
  for (std::string_view ziel : kWerkzeugFarbziele) ASSERT_NE(FarbZielSuchen(ziel), nullptr) << ziel;
  // A target named by text sets either a kit colour or, for "HG", the writer's background.
  ZielFarbeSetzen(g.farben, g.vrml, "SpatRand", {1, 2, 3});
  EXPECT_EQ(g.farben.spatRand, (WerkzeugFarbe{1, 2, 3}));
  ZielFarbeSetzen(g.farben, g.vrml, "HG", {4, 5, 6});
  EXPECT_EQ(AlsRgb(g.vrml.hintergrundFarbe), (WerkzeugFarbe{4, 5, 6}));
  // These two greys pin the point at which white text stops being chosen.
  EXPECT_TRUE(SchriftWeiss({100, 100, 100}));
  EXPECT_FALSE(SchriftWeiss({110, 111, 111}));
}

}  // namespace
}  // namespace orvalo
