/*
 * Tests the frame of a scene. VrmlKopf writes the header, the user's script as comments, the
 * background, viewpoints, a light and the opening Transforms. VrmlEnde closes them with the world
 * rotation and translation, adds an optional sphere sensor and writes the script collections
 * stored in zustand.skripte. VrmlKopf empties those collections, so each scene gets only its own
 * scripts. The file also covers the Layer3D brackets and Koordinatensystem with its axes, ticks,
 * number labels, planes and grids.
 */
#include <gtest/gtest.h>

#include "vrml/rahmen.h"
#include "vrml/steuerung.h"
#include "vrml/tests/testhilfe.h"

namespace orvalo {
namespace {

using test::Ab;
using test::Anzahl;
using test::Enthaelt;
using test::Zeilen;
using V = std::vector<std::string>;

TEST(VrmlKopf, LeeresSkriptGibtDenKommentarblock) {
  VrmlZustand z;
  const V zeilen = Zeilen(VrmlKopf(z, 0));
  EXPECT_EQ(V(zeilen.begin(), zeilen.begin() + 10),
            (V{"#VRML V2.0 utf8", "", "# ------------------Beginn Script --------------------------",
               "", "# ", "", "# ---------------------Ende Script --------------------------", "",
               "Background { skyColor 0.00 0.00 0.00 }", ""}));
}

TEST(VrmlKopf, JedeSkriptzeileUndJedesDollarWirdKommentar) {
  VrmlZustand z;
  // Both CR LF and a lone LF end a script line. A '$' is dropped and starts a new comment line, so
  // "5 $ und" splits into two lines.
  z.skriptText = "Kugel (1,2,3)\r\nText \"5 $ und\"\nletzte";
  z.hintergrundFarbe = {255, 128, 0};
  // The background is written as 255/255, 128/255 and 0 with two decimals: 1.00 0.50 0.00.
  const V zeilen = Zeilen(VrmlKopf(z, 0));
  EXPECT_EQ(Ab(zeilen, "# Kugel (1,2,3)", 5),
            (V{"# Kugel (1,2,3)", "# Text \"5 ", "#  und\"", "# letzte", ""}));
  EXPECT_TRUE(Enthaelt(zeilen, "Background { skyColor 1.00 0.50 0.00 }"));
}

TEST(VrmlKopf, AnsichtenLichtUndTransforme) {
  VrmlZustand z;
  const V ohne = Zeilen(VrmlKopf(z, 0));
  EXPECT_EQ(Ab(ohne, "Viewpoint {", 5),
            (V{"Viewpoint {", " position 0.0 0.0 10.0", " orientation 0.0 0.0 1.0 0",
               " description \"Vorderanischt\"", "}"}));
  EXPECT_EQ(Ab(ohne, " position 10.0 0.0 0.0", 3),
            (V{" position 10.0 0.0 0.0", " orientation 0.0 1.0 0.0 1.577",
               " description \"Seitenansicht rechts\""}));
  EXPECT_EQ(Ab(ohne, "DirectionalLight {", 8),
            (V{"DirectionalLight {", "direction 0.2 -1.0 -0.2", "ambientIntensity 0.8",
               "color 1.0 1.0 1.0", "}", "Transform {", "children [", ""}));
  EXPECT_EQ(V(ohne.end() - 4, ohne.end()), (V{"}", "Transform {", "children [", ""}));
  // A second argument of 1 opens an extra "DEF Wurfel" Transform, which VrmlEnde(z, 1) closes and
  // turns through the sphere sensor's route.
  const V mit = Zeilen(VrmlKopf(z, 1));
  EXPECT_EQ(V(mit.end() - 6, mit.end()),
            (V{"}", "DEF Wurfel Transform {", "children [", "Transform {", "children [", ""}));
}

TEST(VrmlEnde, DrehungVerschiebungUndSensor) {
  VrmlZustand z;
  z.weltDrehung = {"0", "1", "0", "0.5"};
  // An empty coordinate of the world translation is written as 0.
  z.weltVerschiebung = {"", "2.5"};
  EXPECT_EQ(Zeilen(VrmlEnde(z, 0)), (V{"]", "rotation 0 1 0 0.5", "}", ""}));
  EXPECT_EQ(Zeilen(VrmlEnde(z, 1)),
            (V{"]", "rotation 0 1 0 0.5", "}", "]", "translation 0 2.5 0 ", "}",
               "DEF Sensor SphereSensor{}", "ROUTE Sensor.rotation_changed TO Wurfel.set_rotation",
               ""}));
  // An empty rotation angle is also written as 0.
  z.weltDrehung[3] = "";
  EXPECT_EQ(Zeilen(VrmlEnde(z, 0))[1], "rotation 0 1 0 0");
}

TEST(VrmlEnde, SchreibtDieSammlungenInDerFestenReihenfolgeUndVrmlKopfLeertSie) {
  VrmlZustand z;
  z.skripte.schieberVerschiebung = "<SV>";
  z.skripte.schieberTransparenz = "<ST>";
  z.skripte.translation[1] = "<TL1>";
  z.skripte.vektor[2] = "<V2>";
  z.skripte.transparenz[2] = "<T2>";
  z.skripte.drehen[2] = "<D2>";
  z.skripte.schalter = "<S>";
  const std::string ende = VrmlEnde(z, 0);
  // Whatever each collection holds is written in a fixed order: switches, translation, rotation,
  // transparency, vector, transparency slider, translation slider.
  EXPECT_EQ(ende.substr(ende.find('<')), "<S><TL1><D2><T2><V2><ST><SV>");
  VrmlKopf(z, 0);
  // After VrmlKopf only the closing lines and the default rotation 1 0 0 0 remain.
  EXPECT_EQ(VrmlEnde(z, 0), "]\r\nrotation 1 0 0 0\r\n}\r\n\r\n");
}

TEST(Layer3D, Klammern) {
  EXPECT_EQ(Zeilen(Layer3DAnfang() + Layer3DEnde()),
            (V{"# --------------------------- Anfang 3D Layer -------------------------------------",
               "Layer3D{", "children[", "]}",
               "# --------------------------- Ende 3D Layer -------------------------------------"}));
}

// Red axes, plane transparency 0.5 and size n. The six flags are three planes and three grid
// switches, and font size 8 is passed; dreiD chooses Text3D over Text.
std::string KS(const VrmlZustand& z, double n, std::array<double, 6> flags, double dreiD = 1) {
  return Koordinatensystem(z, {255, 0, 0}, 0.5, n, flags[0], flags[1], flags[2], flags[3],
                           flags[4], flags[5], 1, 8, dreiD);
}

TEST(Koordinatensystem, GroesseSechsMitSchriftAcht) {
  VrmlZustand z;
  // At size 6 the axes reach from −6 to 6 and carry numbers at the odd values −5 … 5: 6 per axis,
  // 18 in all at size 0.400. The three axis letters use 0.500, and all 21 labels are 3D with depth
  // 0.0400. The index list holds 9 axis strokes and 11 ticks per axis.
  const std::string t = KS(z, 6, {0, 0, 0, 0, 0, 0});
  const V zeilen = Zeilen(t);
  EXPECT_EQ(Anzahl(t, "IndexedFaceSet"), 0);
  EXPECT_EQ(Anzahl(t, "IndexedLineSet"), 1);  // the axes only
  EXPECT_TRUE(Enthaelt(zeilen, "-6.00 0.0 0.0,"));
  EXPECT_TRUE(Enthaelt(zeilen, "5.95 0.0 -0.015,"));
  EXPECT_TRUE(Enthaelt(zeilen, "-0.015 0.0 -5.95,"));
  EXPECT_EQ(Anzahl(t, "size 0.400\r\n"), 18);  // three axes, numbers -5 -3 -1 1 3 5
  EXPECT_EQ(Anzahl(t, "size 0.500\r\n"), 3);   // x, y, z
  EXPECT_EQ(Anzahl(t, "depth 0.0400\r\n"), 21);
  EXPECT_EQ(Anzahl(t, ", -1,\r\n"), 9 + 3 * 11);  // axis strokes and 11 ticks per axis
  for (const char* zahl : {"-5", "-3", "-1", "1", "3", "5"})
    EXPECT_EQ(Anzahl(t, std::string("string \"") + zahl + "\"\r\n"), 3) << zahl;
  EXPECT_EQ(Ab(zeilen, "string \"y\"", 11).back(), "translation -0.1  0.01 -6.05");
  EXPECT_EQ(Ab(zeilen, "string \"x\"", 11).back(), "translation 6.05 -0.05 0.1");
  EXPECT_EQ(Ab(zeilen, "string \"z\"", 11).back(), "translation -0.1 6.05 0.05");
  EXPECT_EQ(Ab(zeilen, "string \"-5\"", 11).back(), "translation -0.1  0.01 5.00");
  EXPECT_EQ(t.find("colorIndex [ 0,0,0,0,0,0,0,0,0,0, 0, "), t.find("colorIndex [ "));
}

TEST(Koordinatensystem, UngeradeGroesseBeschriftetDieNullLeer) {
  VrmlZustand z;
  // At the odd size 5, each axis gets 5 number labels plus its letter, and the label at zero is
  // written empty. With dreiD 0 every label is a flat Text without depth.
  const std::string t = KS(z, 5, {0, 0, 0, 0, 0, 0}, 0);
  EXPECT_EQ(Anzahl(t, "string \"\"\r\n"), 3);
  EXPECT_EQ(Anzahl(t, "geometry Text {"), 3 * 5 + 3);
  EXPECT_EQ(Anzahl(t, "depth"), 0);
}

TEST(Koordinatensystem, EbenenUndRasterNachIhrenSchaltern) {
  VrmlZustand z;
  z.rasterFarbe = {0, 255, 0};
  struct Fall {
    std::array<double, 6> flags;
    std::string flaechenIndex;  // "" when no face set
    int rasterSegmente;         // -1 when no grid
  };
  // Two set plane flags give two colour entries in one face set. Each set grid flag gives two
  // families of 2N+1 segments: at N = 3 one flag writes 2·7 = 14 segments and three flags write
  // 42.
  for (const Fall& f : {Fall{{1, 0, 1, 0, 0, 0}, "colorIndex [ 0,0, ]", -1},
                        Fall{{0, 1, 0, 0, 0, 0}, "colorIndex [ 0, ]", -1},
                        Fall{{0, 0, 0, 1, 0, 0}, "", 2 * 7},
                        Fall{{0, 0, 0, 1, 1, 1}, "", 6 * 7}}) {
    const std::string t = KS(z, 3, f.flags);
    const V zeilen = Zeilen(t);
    EXPECT_EQ(Anzahl(t, "IndexedFaceSet"), f.flaechenIndex.empty() ? 0 : 1);
    if (!f.flaechenIndex.empty()) {
      EXPECT_TRUE(Enthaelt(zeilen, f.flaechenIndex));
      EXPECT_TRUE(Enthaelt(zeilen, "1.00 0.00 0.00"));  // plane colour, no comma
      EXPECT_TRUE(Enthaelt(zeilen, "transparency 0.50"));
    }
    const auto raster = t.find("0.00 1.00 0.00,");
    ASSERT_EQ(raster != std::string::npos, f.rasterSegmente > 0);
    if (f.rasterSegmente > 0) {
      // The grid's colour index line: one "0, " per written segment.
      const auto anfang = t.find("colorIndex [ ", raster);
      const std::string zeile = t.substr(anfang, t.find("\r\n", anfang) - anfang);
      EXPECT_EQ(Anzahl(zeile, "0, "), f.rasterSegmente);
      EXPECT_EQ(Anzahl(t.substr(0, anfang), ", -1,\r\n"), f.rasterSegmente);
    }
  }
}

TEST(Koordinatensystem, RasterPunkteUndSegmentnummern) {
  VrmlZustand z;
  // Only the y-z grid (families 5 and 6): pairs 4·3 … count from k = 4·(2N+1).
  const V zeilen = Zeilen(KS(z, 1, {0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(Enthaelt(zeilen, "-1.00 -1.00 0.0,"));      // family 1, i = -1
  EXPECT_TRUE(Enthaelt(zeilen, "1.00 -0.00 -1.00,"));     // family 3 keeps "-0.00"
  EXPECT_TRUE(Enthaelt(zeilen, "0.0 -1.00 1.00,"));       // family 6
  EXPECT_EQ(Ab(zeilen, "24, 25, -1,", 7),
            (V{"24, 25, -1,", "26, 27, -1,", "28, 29, -1,", "30, 31, -1,", "32, 33, -1,",
               "34, 35, -1,", "]"}));
  EXPECT_EQ(Ab(zeilen, "coordIndex  [", 2), (V{"coordIndex  [", "24, 25, -1,"}));
}

TEST(Koordinatensystem, ZylinderachsenStattLinien) {
  VrmlZustand z;
  // With achsenZylinder set, each axis becomes a cylinder of radius 0.03 with a cone tip of bottom
  // radius 0.08. The axis lines leave the point list, so the tick points are counted from 0.
  z.achsenZylinder = 1;
  const std::string t = KS(z, 4, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Anzahl(t, "geometry Cylinder {"), 3);
  EXPECT_EQ(Anzahl(t, "geometry Cone {"), 3);
  const V zeilen = Zeilen(t);
  // No axis lines: the points start with the blank line and the ticks, counted from 0.
  EXPECT_EQ(Ab(zeilen, "point [", 3), (V{"point [", " ", "0.0 -3.00 -0.04,"}));
  EXPECT_EQ(Ab(zeilen, "coordIndex  [", 2), (V{"coordIndex  [", "0, 1, -1,"}));
  EXPECT_FALSE(Enthaelt(zeilen, "-4.00 0.0 0.0,"));
  EXPECT_NE(t.find("radius 0.0300"), std::string::npos);
  EXPECT_NE(t.find("bottomRadius 0.08"), std::string::npos);
}

}  // namespace
}  // namespace orvalo
