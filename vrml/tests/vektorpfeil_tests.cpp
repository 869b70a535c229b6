/*
 * Checks the vector arrow writer, which returns a shaft and a cone head for a vector drawn from a
 * start point and multiplied by a scale. A nonzero arrow number also makes it write a Script with
 * two timers and its routes into skripte.vektor at that number. Expected coordinates are worked
 * out by hand: the vector is taken in the order x, z, −y and multiplied by the scale, and the head
 * sits 0.25 below the tip.
 */
#include <gtest/gtest.h>

#include "vrml/vektorpfeil.h"
#include "vrml/tests/testhilfe.h"

namespace orvalo {
namespace {

using test::Ab;
using test::Anzahl;
using test::Enthaelt;
using test::Zeilen;
using V = std::vector<std::string>;

const Farbe kBlau{0, 0, 255};

// A zero vector yields no text and leaves the script slot of number 1 empty.
TEST(Vektorpfeil, NullvektorSchreibtNichts) {
  VrmlZustand z;
  EXPECT_EQ(Vektorpfeil(z, {0, 0, 0}, {1, 2, 3}, 1, kBlau, 1, 0, 1, 0, 1, 0, 0.1, 0, "t"), "");
  EXPECT_TRUE(z.skripte.vektor[1].empty());
}

// With radius 0 the shaft is an indexed line, and the cone's bottom radius is 0.15. With radius
// 0.02 at scale 2 the shaft is a Cylinder of radius 0.04, and the cone's bottom radius is 0.12.
TEST(Vektorpfeil, SchaftAlsLinieOderZylinder) {
  struct Fall {
    double r;
    std::string kegelRadius;
    bool linie;
    int zylinder;
  };
  for (const Fall& f : {Fall{0, "bottomRadius 0.1500", true, 0},
                        Fall{0.02, "bottomRadius 0.1200", false, 1}}) {
    VrmlZustand z;
    const std::string t = Vektorpfeil(z, {0, 0, 4}, {1, 0, 0}, 2, kBlau, 0, f.r, 0, 0, 0, 0, 0.1,
                                      0, "");
    const V zeilen = Zeilen(t);
    EXPECT_TRUE(Enthaelt(zeilen, f.kegelRadius));
    EXPECT_TRUE(Enthaelt(zeilen, "height 0.500000"));
    EXPECT_EQ(Enthaelt(zeilen, "0, 1, -1,"), f.linie);
    EXPECT_EQ(Anzahl(t, "geometry Cylinder {"), f.zylinder);
    if (f.zylinder) {
      EXPECT_TRUE(Enthaelt(zeilen, "radius 0.0400"));
    }
    // Number 0: no DEF names, no script.
    EXPECT_EQ(Anzahl(t, "DEF "), 0);
    EXPECT_TRUE(Enthaelt(zeilen, " Transform {"));
    EXPECT_TRUE(z.skripte.vektor[0].empty());
    EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [  0, ]"));
  }
}

// The head's translation is 8 − 0.25 = 7.75. The bound 3·0.03125 uses 0.25/8, the head length as a
// share of L.
TEST(Vektorpfeil, AbgeleiteteWerte) {
  VrmlZustand z;
  // v = (0, 0, 4) from (1, 0, 0), scale 2: d = (0, 8, 0), L = 8, k = 1 − 0.25/4.
  const std::string t = Vektorpfeil(z, {0, 0, 4}, {1, 0, 0}, 2, kBlau, 1, 0, 5, 0, 2, 0, 0.1, 2,
                                    "s");
  const V zeilen = Zeilen(t);
  EXPECT_EQ(Ab(zeilen, "point [", 10),
            (V{"point [", "0.0 0.0 0.0,", "0.0000 8.0000 0.0000,", "-2.000000 0.000000 0.000000,",
               "0.000000 0.000000 0.000000,", "0.000000 0.000000 0.000000,",
               "0.0 0.000000 0.000000,", "-2.000000 0.000000 0.0,", "0.0 0.000000 0.0,", "]"}));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [  1, 1, 1, 1, 1, 1, 0, ]"));
  EXPECT_TRUE(Enthaelt(zeilen, "DEF VektorCone5 Transform {"));
  EXPECT_TRUE(Enthaelt(zeilen, "rotation 0.000000 0.000000 0.000000 0.000000"));
  EXPECT_TRUE(Enthaelt(zeilen, "translation 0.000000 7.750000 0.000000,"));
  EXPECT_TRUE(Enthaelt(zeilen, "translation 2.0000 0.0000 0.0000,"));
  const V s = Zeilen(z.skripte.vektor[5]);
  // Text code 2 rounds xy with the factor 100, while xx always uses 1000000.
  for (const char* zeile :
       {"var ttt=(1-0.9375)", "tran[1]=7.750000;", "var ystart=7.750000;", "trans[1]=-3.7500;",
        "var xxstart=2.000000+(0.000000);", "var yystart=0.000000+(8.000000);",
        "dreh[1]=0.000000;", "if (value) {x=x+0.1;skal[0]=1;skal[2]=1;", "ystart=8.250000;",
        "if (x<-3*0.031250) {", "skal[1]=-x-3*0.031250;ze=1;",
        "xx=Math.round(1000000*((x)*(0.9375)*8.000000+2*0.250000)/8.000000)/1000000;",
        "xy=Math.round(100*((x)*(0.9375)*8.000000+2*0.250000)/8.000000)/100;",
        "text[0]='s = '+xy;", "trans[1]=trans[1]-0.1*(-3.7500);",
        "trans[1]=trans[1]+0.1*(-3.7500);", "if (x<-3*0.031250) {dreh[3]=3.141593}",
        "tran[1]= ystart-(0+(x-1)*2+0)*(-3.7500);", "tran[1]=ystart-(0+(x-1)*2+0)*(-3.7500);",
        "ROUTE TasterVektor21.isActive  TO TimerV51.set_enabled",
        "ROUTE TimerV52.fraction_changed TO Vektor5.plus",
        "ROUTE Vektor5.dreh TO VektorCone5.set_rotation"})
    EXPECT_TRUE(Enthaelt(s, zeile)) << zeile;
  // No shaft cylinder, no group, no text: none of their routes.
  EXPECT_EQ(Anzahl(z.skripte.vektor[5], "VektorZylinder"), 0);
  EXPECT_EQ(Anzahl(z.skripte.vektor[5], ".transk TO"), 0);
  EXPECT_EQ(Anzahl(z.skripte.vektor[5], ".text TO"), 0);
}

// A cylinder shaft, group 4 and text 7 each add their routes from Vektor3.
TEST(Vektorpfeil, RoutenZuZylinderTextUndGruppe) {
  VrmlZustand z;
  const std::string t =
      Vektorpfeil(z, {1, 2, 2}, {0, 0, 0}, 1, kBlau, 0, 0.02, 3, 4, 1, 7, 0.05, 3, "k");
  EXPECT_NE(t.find("DEF VektorZylinder3 Transform {"), std::string::npos);
  const V s = Zeilen(z.skripte.vektor[3]);
  for (const char* zeile : {"ROUTE Vektor3.skal TO VektorZylinder3.set_scale",
                            "ROUTE Vektor3.trans TO VektorZylinder3.set_translation",
                            "ROUTE Vektor3.text TO tex7.set_string",
                            "ROUTE Vektor3.transk TO Gruppe4.set_translation"})
    EXPECT_TRUE(Enthaelt(s, zeile)) << zeile;
  // Code 3: the factor 1000 at both places of the xy line, in plus and minus.
  EXPECT_EQ(Anzahl(z.skripte.vektor[3], "xy=Math.round(1000*"), 2);
  EXPECT_EQ(Anzahl(z.skripte.vektor[3], ")/1000;"), 2);
  EXPECT_EQ(Anzahl(z.skripte.vektor[3], "{"), Anzahl(z.skripte.vektor[3], "}"));
}

// The vector (0, 0, −2) points along −y. The head therefore turns by π about the x axis, and the
// script starts with dreh[0]=1.
TEST(Vektorpfeil, SenkrechtNachUntenWirdDerKopfUmXGedreht) {
  VrmlZustand z;
  const V zeilen = Zeilen(Vektorpfeil(z, {0, 0, -2}, {}, 1, kBlau, 0, 0, 1, 0, 1, 0, 0.1, 0, ""));
  EXPECT_TRUE(Enthaelt(zeilen, "rotation 1.000000 0.000000 0.000000 3.141593"));
  EXPECT_TRUE(Enthaelt(Zeilen(z.skripte.vektor[1]), "dreh[0]=1.000000;"));
}

TEST(Vektorpfeil, NegativerSchrittBildetKeinDekrement) {
  VrmlZustand z;
  // The step is wrapped in parentheses, as in x=x-(-0.1). This keeps a negative step from forming
  // the JavaScript decrement operator -- next to the minus sign.
  Vektorpfeil(z, {1, 0, 0}, {}, 1, kBlau, 0, 0, 1, 0, 1, 0, -0.1, 0, "");
  const std::string& s = z.skripte.vektor[1];
  EXPECT_EQ(s.find("--"), s.find("-----"));  // only in the comment rulers
  EXPECT_NE(s.find("x=x-(-0.1);"), std::string::npos);
}

}  // namespace
}  // namespace orvalo
