// The task language: keywords, comments, separators, object texts, names of
// the kit's object table and the input form.
#include <gtest/gtest.h>

#include "geometry/aufgaben.h"
#include "geometry/bericht.h"
#include "geometry/grafik.h"

namespace orvalo {
namespace {

// The values an object text is read as, joined with ",".
std::string Werte(const std::string& objekttext) {
  std::string t;
  // Joins the values with no leading comma.
  for (const std::string& w : EinLesenObjekt(objekttext)) t += (t.empty() ? "" : ",") + w;
  return t;
}

TEST(Aufgaben, ObjekttexteWerdenZuWerten) {
  struct Fall {
    const char* text;
    const char* erwartet;
  };
  // An equation form gives the three coefficients and then the right side moved across with its
  // sign flipped, so "=5" becomes −5; a bare variable counts as 1. A parameter form keeps only its
  // numbers, point first and then the directions.
  const Fall faelle[] = {
      {"EBENE2x+3y-z=5", "EBENE2,3,-1,-5"},
      {"EBENEx-y+0z=2", "EBENE1,-1,0,-2"},
      {"EBENE-x+2y-3z=-4", "EBENE-1,2,-3,4"},
      {"EBENE2x+3y-z-5=0", "EBENE2,3,-1,-5,-0"},   // the fifth value is not used
      {"EBENEx-y=2", "EBENE1,-1,-2"},              // a missing term is not supplied
      {"GERADEX=(1,2,3)+s*(4,5,6)", "GERADE1,2,3,4,5,6"},
      {"GERADEx=[1,-2,3]+r[4,5,-6]", "GERADE1,-2,3,4,5,-6"},
      {"EBENEX=(1,2,3)+s(4,5,6)+t(7,8,9)", "EBENE1,2,3,4,5,6,7,8,9"},
      {"PUNKT-1,2,3", "PUNKT-1,2,3"},
      {"PUNKT1/2,-3/4,0", "PUNKT1/2,-3/4,0"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ObjektNormalisieren(f.text), f.erwartet) << f.text;
}

TEST(Aufgaben, EinlesenTeiltAnKommasUndFuelltLeereMitNull) {
  // Blanks are dropped, and an empty field, even a wholly empty text, reads as "0". Thirty numbers
  // plus a trailing comma are cut to 20 values.
  EXPECT_EQ(Werte("1, 2,,3"), "1,2,0,3");
  EXPECT_EQ(Werte(""), "0");
  std::string lang;
  for (int i = 0; i < 30; ++i) lang += std::to_string(i) + ",";
  EXPECT_EQ(EinLesenObjekt(lang).size(), 20u);
}

TEST(Aufgaben, ZeilenKommentareUndLeereZeilen) {
  // Empty and whitespace-only lines are skipped. A comment after "//" or "'" is cut from `zeile`,
  // while `original` keeps the text before it. The all-lower-case line comes back in upper case,
  // but "LaGe" keeps its mixed case.
  auto zeilen = AufgabenZeilen("lage(punkt(1,2,3);punkt(1,2,3))\r\n\r\n   \n// Notiz\n"
                               "Lage(Punkt(1,2,3);Punkt(0,0,0)) // Notiz\nLaGe(x) ' alt\n");
  ASSERT_EQ(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[0].zeile, "LAGE(PUNKT(1,2,3);PUNKT(1,2,3))");
  EXPECT_EQ(zeilen[1].zeile, "//Notiz");  // a mark at the start stays in the line
  EXPECT_EQ(zeilen[2].original, "Lage(Punkt(1,2,3);Punkt(0,0,0)) ");
  EXPECT_EQ(zeilen[3].zeile, "LaGe(x)");
}

TEST(Aufgaben, TrennzeichenZwischenDenObjekten) {
  // "|", ";", ":" and "," each separate the two objects.
  for (const char* zeile : {"LAGE(GERADE(1,2,3,4,5,6)|EBENE(1,0,0,-2))",
                            "LAGE(GERADE(1,2,3,4,5,6);EBENE(1,0,0,-2))",
                            "LAGE(GERADE(1,2,3,4,5,6):EBENE(1,0,0,-2))",
                            "LAGE(GERADE(1,2,3,4,5,6),EBENE(1,0,0,-2))"}) {
    auto texte = ObjektTexte(Aufgabenart::Lage, zeile);
    ASSERT_TRUE(texte) << zeile;
    EXPECT_EQ((*texte)[0], "GERADE1,2,3,4,5,6") << zeile;
    EXPECT_EQ((*texte)[1], "EBENE1,0,0,-2") << zeile;
  }
  // A task with only one object gives no texts.
  EXPECT_FALSE(ObjektTexte(Aufgabenart::Abstand, "ABSTAND(PUNKT(1,2,3))"));
}

TEST(Aufgaben, SchnittLiestNegativeWerteUndGleichungen) {
  auto texte = ObjektTexte(Aufgabenart::Schnitt, "SCHNITT(GERADE(-1,4,2,3,1,-2);EBENE(2x+1y+3z=5))");
  ASSERT_TRUE(texte);
  // The equation's right side 5 becomes e = −5, in the form n·x + e = 0.
  auto paar = ObjektPaarLesen(Aufgabenart::Schnitt, *texte, {});
  ASSERT_TRUE(paar);
  EXPECT_EQ(paar->erstes.a, (Vektor{"-1", "4", "2"}));
  EXPECT_EQ(paar->erstes.b, (Vektor{"3", "1", "-2"}));
  EXPECT_EQ(paar->zweites.n, (Vektor{"2", "1", "3"}));
  EXPECT_EQ(paar->zweites.e, "-5");
}

TEST(Aufgaben, PaareWerdenGeordnetUndEbenenformErkannt) {
  // The point comes first even when written second. The plane z = 1/2 in parameter form gets n =
  // (0,0,2) and e = −1; at the support point, 2·(1/2) − 1 = 0.
  auto paar = ObjektPaarLesen(Aufgabenart::Lage, {"EBENE0,0,1/2,2,0,0,0,2,0", "PUNKT1,2,3"}, {});
  ASSERT_TRUE(paar);
  EXPECT_EQ(paar->erstes.art, Objektart::Punkt);
  EXPECT_EQ(paar->zweites.art, Objektart::Ebene);
  EXPECT_TRUE(paar->zweites.parameterform);
  // The converted coefficients keep the conversion's leading blank.
  EXPECT_EQ(paar->zweites.n, (Vektor{" 0", " 0", " 2"}));
  EXPECT_EQ(paar->zweites.e, "-1");
  auto koordinaten = ObjektPaarLesen(Aufgabenart::Lage, {"PUNKT1,2,3", "EBENE2,3,-1,-4,7,8,9"}, {});
  ASSERT_TRUE(koordinaten);
  EXPECT_FALSE(koordinaten->zweites.parameterform);  // seven values: no eighth
  // A first text without an object word gives no pair.
  EXPECT_FALSE(ObjektPaarLesen(Aufgabenart::Lage, {"1,2,3", "PUNKT1,2,3"}, {}));
}

// Column 1 holds the name and columns 2 onward hold the values. For g, i % 3 == 0 gives 1 at i = 0
// and i = 3, so its six values are 1,1,2,1,4,5.
Objekttabelle Tabelle() {
  Objekttabelle t;
  ObjektEintrag p;
  p.spalte[1] = "P1";
  p.spalte[2] = "1", p.spalte[3] = "-2", p.spalte[4] = "3";
  ObjektEintrag g;
  g.spalte[1] = "g";
  for (int i = 0; i < 6; ++i) g.spalte[2 + i] = std::to_string(i % 3 == 0 ? 1 : i);
  t.eintraege = {p, g};
  return t;
}

TEST(Aufgaben, NamenDesBaukastensWerdenErsetzt) {
  auto paar = ObjektPaarLesen(Aufgabenart::Abstand, {"PUNKTP1", "PUNKT0,0,0"}, Tabelle());
  ASSERT_TRUE(paar);
  EXPECT_EQ(paar->erstes.a, (Vektor{"1", "-2", "3"}));
  // An unknown name leaves letters: no task.
  EXPECT_FALSE(ObjektPaarLesen(Aufgabenart::Abstand, {"PUNKTQ7", "PUNKT0,0,0"}, Tabelle()));
  // Intersections of lines find a name also written in upper case.
  EXPECT_TRUE(ObjektPaarLesen(Aufgabenart::Schnitt, {"GERADEG", "EBENE0,0,1,-1"}, Tabelle()));
  EXPECT_TRUE(ObjektPaarLesen(Aufgabenart::Schnitt, {"GERADEg", "EBENE0,0,1,-1"}, Tabelle()));
  // The same upper-case name gives no pair in a position task.
  EXPECT_FALSE(ObjektPaarLesen(Aufgabenart::Lage, {"GERADEG", "EBENE0,0,1,-1"}, Tabelle()));
}

TEST(Aufgaben, ObjektTestFindetBuchstaben) {
  // A letter in either argument makes the test fail: an "a" in the values or a "Z" in the second
  // argument. Fractions, minus signs and bytes outside ASCII pass.
  EXPECT_TRUE(ObjektTest("1,-2,3/4", ""));
  EXPECT_FALSE(ObjektTest("1,2,a", "0"));
  EXPECT_FALSE(ObjektTest("1", "Z"));
  EXPECT_TRUE(ObjektTest("1,\xC3\xA4", "0"));  // only Latin letters A to Z count
}

TEST(Aufgaben, EingabeformularSchreibtEineZeile) {
  // The form has eighteen boxes. The first object reads from box 0 and the second from box 9, so
  // the second line takes 0,0,1,1,0,0. Boxes left empty stay empty in the plane's nine places, and
  // an unknown pair yields "".
  std::array<std::string, 18> f{"1", "0", "0", "0", "1", "0", "", "", "", "0", "0", "1", "1", "0", "0"};
  EXPECT_EQ(FormularAufgabe("Lage", "Gerade-Gerade", f),
            "Lage(Gerade(1,0,0,0,1,0);Gerade(0,0,1,1,0,0))");
  EXPECT_EQ(FormularAufgabe("Abstand", "Punkt-Ebene", f), "Abstand(Punkt(1,0,0);Ebene(0,0,1,1,0,0,,,))");
  EXPECT_EQ(FormularAufgabe("Lage", "Kreis-Kreis", f), "");
  // A box holds one number: "0,5" is one half, not two values.
  std::array<std::string, 18> komma{"0,5", "1", "-2,25", "", "", "", "", "", "", "1/2", "0", "0"};
  // A comma decimal turns into a point ("-2,25" becomes "-2.25"), and fractions stay as written.
  EXPECT_EQ(FormularAufgabe("Abstand", "Punkt-Punkt", komma), "Abstand(Punkt(0.5,1,-2.25);Punkt(1/2,0,0))");
  auto ansicht = FormularFuerPaar("Punkt-Gerade");
  ASSERT_TRUE(ansicht);
  EXPECT_EQ(ansicht->label2, "Punkt");
  EXPECT_EQ(ansicht->label3, "Gerade x = a + s b");
  EXPECT_EQ(ansicht->spalten1 * 10 + ansicht->spalten2, 12);
  EXPECT_FALSE(FormularFuerPaar("Gerade"));
}

TEST(Aufgaben, GroesseDesKoordinatensystems) {
  // The size is bounded: 500 gives 100, while 1 and unreadable text give 2. A comma decimal is
  // accepted, and the header carries the size as its third value.
  EXPECT_EQ(KsGroesse("500"), 100);
  EXPECT_EQ(KsGroesse("1"), 2);
  EXPECT_EQ(KsGroesse("abc"), 2);
  EXPECT_EQ(KsGroesse("6"), 6);
  EXPECT_EQ(KsGroesse("7,5"), 7.5);
  EXPECT_EQ(GrafikKopf(7.5), "KS RGB(255, 255, 255), 0.8, 7.5, 1, 0, 0, 1, 0, 0, 8, 0\r\n");
}

// Which headings (or unknown blocks) a task text gives on the page.
std::vector<std::string> Ueberschriften(std::string_view text, const Objekttabelle& t = {}) {
  // Lists each heading once per occurrence, grouped in the order of this list, not in page order.
  GeometrieErgebnis e = GeometrieBerechnen(text, {}, t, VrmlZustand{});
  std::vector<std::string> gefunden;
  for (std::string_view u : {"Lage Punkt - Punkt", "Lage Punkt - Ebene", "Abstand Punkt - Punkt",
                             "Schnittpunkt Gerade - Gerade", "Lage Gerade - Ebene",
                             "Unbekannte Aufgabenstellung"})
    for (std::size_t p = e.seite.find(u); p != std::string::npos; p = e.seite.find(u, p + 1))
      gefunden.emplace_back(u);
  return gefunden;
}

TEST(Aufgaben, AufgabenartenUndUnbekannteZeilen) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Ueberschriften("lage(punkt(1,2,3);punkt(1,2,3))"), V{"Lage Punkt - Punkt"});
  // Mixed case is not recognised, whereas all lower case is.
  EXPECT_EQ(Ueberschriften("LaGe(Punkt(1,2,3);Punkt(1,2,3))"), V{"Unbekannte Aufgabenstellung"});
  EXPECT_EQ(Ueberschriften("// Notiz"), V{"Unbekannte Aufgabenstellung"});
  EXPECT_EQ(Ueberschriften("Lage(Punkt(1,2,3);Punkt(0,0,0)) // Notiz"), V{"Lage Punkt - Punkt"});
  EXPECT_EQ(Ueberschriften("Lage(Ebene(x-y+0z=2);Punkt(-1,2,3))"), V{"Lage Punkt - Ebene"});
  EXPECT_EQ(Ueberschriften("Abstand(Punkt(P1);Punkt(0,0,0))", Tabelle()), V{"Abstand Punkt - Punkt"});
  // P2 is not in the table, so the line stays unknown.
  EXPECT_EQ(Ueberschriften("Abstand(Punkt(P2);Punkt(0,0,0))", Tabelle()), V{"Unbekannte Aufgabenstellung"});
  // Pairs that the kind does not handle.
  EXPECT_EQ(Ueberschriften("Schnitt(Punkt(1,2,3);Gerade(0,0,0,1,0,0))"), V{"Unbekannte Aufgabenstellung"});
  EXPECT_EQ(Ueberschriften("Abstand(Gerade(0,0,0,1,0,0);Ebene(0,0,1,-1))"), V{"Unbekannte Aufgabenstellung"});
  // The direction (1,1,1) and the normal (0,0,1) have product 1, not 0, and this intersection
  // task's page carries the line–plane position heading.
  EXPECT_EQ(Ueberschriften("Schnitt(Gerade(0,0,0,1,1,1);Ebene(0,0,1,-2))"), V{"Lage Gerade - Ebene"});
}

}  // namespace
}  // namespace orvalo
