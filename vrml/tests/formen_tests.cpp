/*
 * Tests the shape writers of vrml/formen.h. Each writer returns VRML text with CR LF line ends,
 * which the helpers Zeilen, Ab, Enthaelt and Anzahl split and search. Every writer maps a point
 * (x, y, z) at scale s to the VRML coordinates (x·s, z·s, −y·s), so the user's z is VRML's height
 * and the ground lies at VRML height 0. The tests cover points as spheres or crosses, segments,
 * quads, polygons, spheres, cylinders, cones, labels, and the parsing and drawing of named point
 * definitions.
 */
#include <gtest/gtest.h>

#include <array>

#include "vrml/formen.h"
#include "vrml/tests/testhilfe.h"

namespace orvalo {
namespace {

using test::Ab;
using test::Anzahl;
using test::Enthaelt;
using test::Zeilen;
using V = std::vector<std::string>;

// The colour used wherever a test does not look at colours.
const Farbe kRot{255, 0, 0};

TEST(Formen, PunkteWerdenAlsXZMinusYSkaliertGeschrieben) {
  struct Fall {
    Punkt p;
    double skala;
    std::string translation;
  };
  // Trace for (1, 2, 3) at scale 2: x gives 2.00, z gives 6.00 and −y gives −4.00. The last case
  // shows two-decimal rounding: 0.004 becomes 0.00, and −(−0.006) becomes 0.01.
  for (const Fall& f : {Fall{{1, 2, 3}, 1, "translation 1.00 3.00 -2.00"},
                        Fall{{1, 2, 3}, 2, "translation 2.00 6.00 -4.00"},
                        Fall{{-1.5, 0, 0.25}, 1, "translation -1.50 0.25 0.00"},
                        Fall{{0.004, -0.006, 12.5}, 1, "translation 0.00 12.50 0.01"}}) {
    const V zeilen = Zeilen(PunktKugel(f.p, f.skala, 0.1, 0, kRot));
    EXPECT_TRUE(Enthaelt(zeilen, f.translation)) << f.translation;
  }
}

TEST(Formen, PunktKugelMitStuetze) {
  // The third argument is the radius before scaling: 0.25·2 gives 0.50. A blue value of 51 is
  // written as 51/255 = 0.20.
  const V zeilen = Zeilen(PunktKugel({1, 2, 3}, 2, 0.25, 1, {0, 51, 255}));
  EXPECT_EQ(V(zeilen.begin(), zeilen.begin() + 20),
            (V{"Transform {", "children [", "Shape {", "appearance Appearance {",
               "material Material {", "diffuseColor 0.00 0.20 1.00", "transparency 0.1", "}", "}",
               "geometry SplineSphere {", "radius 0.50", "distance 10", "quality [10,10]", "}",
               "}", "]", "translation 2.00 6.00 -4.00", "}", "", "Shape {"}));
  // With the fourth argument 1, a support line runs from the point's foot on the ground (2.00,
  // 0.0, −4.00) up to the point itself, in grey.
  EXPECT_EQ(Ab(zeilen, "point [", 4), (V{"point [", "2.00 0.0 -4.00,", "2.00 6.00 -4.00,", "]"}));
  EXPECT_TRUE(Enthaelt(zeilen, "0.4 0.4 0.4,"));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [ 0, ]"));
  // With the fourth argument 0, no line set is written at all.
  EXPECT_EQ(Anzahl(PunktKugel({1, 2, 3}, 2, 0.25, 0, kRot), "IndexedLineSet"), 0);
}

TEST(Formen, PunktKreuz) {
  // Three strokes of length 0.5 are centred on the mapped point (1, 3, −2), each reaching ±0.25
  // along one axis. Points 6 and 7 form the support down to the ground, with colour index 1
  // against 0 for the strokes.
  const V mit = Zeilen(PunktKreuz({1, 2, 3}, 1, 0.5, 1, kRot));
  EXPECT_EQ(Ab(mit, "point [", 9),
            (V{"point [", "0.75 3.00 -2.00,", "1.25 3.00 -2.00,", "1.00 2.75 -2.00,",
               "1.00 3.25 -2.00,", "1.00 3.00 -1.75,", "1.00 3.00 -2.25,", "1.00 2.75 -2.00,",
               "1.00 0.0 -2.00,"}));
  EXPECT_TRUE(Enthaelt(mit, "6, 7, -1,"));
  EXPECT_TRUE(Enthaelt(mit, "colorIndex [ 0, 0, 0, 1, ]"));
  const V ohne = Zeilen(PunktKreuz({1, 2, 3}, 1, 0.5, 0, kRot));
  EXPECT_FALSE(Enthaelt(ohne, "6, 7, -1,"));
  // Without a support, the colour index keeps a blank where the fourth entry would be.
  EXPECT_TRUE(Enthaelt(ohne, "colorIndex [ 0, 0, 0,  ]"));
}

TEST(Formen, StreckeDuennOderAlsZylinder) {
  struct Fall {
    double dicke, stuetze;
    V segmente;
    std::string index;
    int zylinder;
  };
  for (const Fall& f :
       {Fall{0, 0, {"0, 1, -1,"}, "colorIndex [ 0, ]", 0},
        Fall{0, 1, {"0, 1, -1,", "0, 2, -1,", "1, 3, -1,"}, "colorIndex [ 0,1,1 ]", 0},
        Fall{0.05, 0, {"1, 1, -1,"}, "colorIndex [ 0, ]", 1}}) {
    // From (0, 0, 1) to (1, 2, 3) at scale 2, the ends map to (0, 2, 0) and (2, 6, −4). Their feet
    // at height 0 are always listed as points 2 and 3. A support adds the segments 0–2 and 1–3 in
    // colour 1.
    const std::string t = Strecke({0, 0, 1}, {1, 2, 3}, 2, kRot, f.stuetze, f.dicke, 0.25);
    const V zeilen = Zeilen(t);
    // Ab returns the header line followed by the segment lines; the header is dropped before
    // comparing.
    V segmente = Ab(zeilen, "coordIndex  [", f.segmente.size() + 1);
    segmente.erase(segmente.begin());
    EXPECT_EQ(segmente, f.segmente);
    EXPECT_TRUE(Enthaelt(zeilen, f.index));
    EXPECT_EQ(Anzahl(t, "geometry Cylinder {"), f.zylinder);
    EXPECT_EQ(Ab(zeilen, "point [", 5),
              (V{"point [", "0.00 2.00 0.00,", "2.00 6.00 -4.00,", "0.00 0.00 0.00,",
                 "2.00 0.00 -4.00,"}));
    // A thickness above 0 draws the segment as a cylinder of radius 0.05·2 = 0.1, and leaves only
    // the segment 1–1, which has zero length, in the line set.
    if (f.zylinder) {
      EXPECT_TRUE(Enthaelt(zeilen, "radius 0.1000"));  // thickness·scale
      EXPECT_TRUE(Enthaelt(zeilen, "transparency 0.25"));
    }
  }
}

TEST(Formen, ViereckMitRandUndStuetzen) {
  // The last three flags switch on a face, an edge and supports. The edge closes its loop back to
  // corner 0 in colour 0. The four supports take colour 1.
  const V zeilen = Zeilen(Viereck({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, kRot, {0, 0, 255},
                                  0.3, 1, 1, 1));
  EXPECT_TRUE(Enthaelt(zeilen, "geometry IndexedFaceSet {"));
  EXPECT_TRUE(Enthaelt(zeilen, "transparency 0.30"));
  EXPECT_TRUE(Enthaelt(zeilen, "0, 1, 2, 3, 0, -1,"));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [ 0,]"));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [ 0, 0, 0, 0,1,1,1,1]"));
  // The four feet follow the four corners, so corner 3 joins its foot at index 7.
  EXPECT_TRUE(Enthaelt(zeilen, "3, 7, -1,"));
  EXPECT_TRUE(Enthaelt(zeilen, "1.00 0.00 -1.00,"));  // projection of (1, 1, 1)
}

TEST(Formen, VieleckNameBildOderNichts) {
  // Only the first n corners are read; the fourth entry here is never used when n is 3.
  const std::array<Punkt, 10> ecken{Punkt{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {9, 9, 9}};
  // With every flag 0 and an empty last argument, nothing is written.
  EXPECT_EQ(Vieleck(3, kRot, kRot, 0, 0, 0, 0, ecken, 1, ""), "");
  const V bild = Zeilen(Vieleck(3, kRot, kRot, 0.5, 0, 0, 0, ecken, 1, "bild.jpg"));
  // A file name as the last argument becomes an ImageTexture, and the diffuse colour turns white
  // so the image shows unchanged.
  EXPECT_EQ(V(bild.begin(), bild.begin() + 10),
            (V{"Shape {", "appearance Appearance{", "texture ImageTexture {url \"bild.jpg\"} ",
               "material Material {", "diffuseColor 1.0 1.0 1.0", "transparency  0.50", "}", "}",
               "", "geometry IndexedFaceSet {"}));
  EXPECT_TRUE(Enthaelt(bild, "0, 1,2, 0, -1,"));
  EXPECT_FALSE(Enthaelt(bild, "9.00 9.00 -9.00,"));  // corners beyond n are ignored
  // Any other last argument becomes the material's DEF name, and no texture is written.
  const std::string name = Vieleck(4, kRot, kRot, 0, 1, 1, 0, ecken, 1, "F1");
  EXPECT_NE(name.find("\r\nmaterial DEF F1 Material {\r\n"), std::string::npos);
  EXPECT_EQ(name.find("texture"), std::string::npos);
  EXPECT_NE(name.find("0, 1,2,3, 0, -1,"), std::string::npos);
  EXPECT_NE(name.find("colorIndex [ 0, 0, 0, 0, 1, 1, 1, 1, ]"), std::string::npos);
  // With four corners, the edge ends at "3, 0". The supports then run from corner 0 to foot 4
  // onward.
  EXPECT_NE(name.find("3, 0, -1,\r\n0, 4, -1,"), std::string::npos);
}

TEST(Formen, KugelNamen) {
  struct Fall {
    std::string name, transform, material;
  };
  // The text before '#' names the material, and the text after it names the Transform. Spaces are
  // removed, and an empty part leaves that node without a DEF.
  for (const Fall& f : {Fall{"M1#K1", "DEF K1 Transform {", "material DEF M1 Material {"},
                        Fall{"M1", "Transform {", "material DEF M1 Material {"},
                        Fall{" M 1 ", "Transform {", "material DEF M1 Material {"},
                        Fall{"#K1", "DEF K1 Transform {", "material  Material {"},
                        Fall{"", "Transform {", "material  Material {"}}) {
    const V zeilen = Zeilen(Kugel({1, 2, 3}, 1, kRot, 0.5, 0, 0.25, f.name));
    EXPECT_EQ(zeilen[0], f.transform) << f.name;
    EXPECT_EQ(zeilen[4], f.material) << f.name;
  }
  // At scale 2 the radius 0.5 becomes 1.0. The sphere writer prints six decimals for both radius
  // and translation.
  const V zeilen = Zeilen(Kugel({1, 2, 3}, 2, kRot, 0.5, 1, 0.25, ""));
  EXPECT_TRUE(Enthaelt(zeilen, "radius 1.000000"));
  EXPECT_TRUE(Enthaelt(zeilen, "transparency 0.25"));
  EXPECT_TRUE(Enthaelt(zeilen, "translation 2.000000 6.000000 -4.00000"));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [ 0, ]"));
}

// The two bodies differ only in names, patterns and the angle constant.
TEST(Formen, ZylinderUndKegelMusterTabelle) {
  // Both bodies run from (1, 0, 0) to (0, 0, 0): the length is 1, the midpoint is at x 0.5, and
  // turning the VRML y axis onto x takes π/2 about −z. The cylinder writes that angle as 1.5708
  // and the cone writes it as 1.57.
  const V zyl = Zeilen(Zylinder({1, 0, 0}, {0, 0, 0}, 1, kRot, 0.5, 0, 0, 0, ""));
  const V keg = Zeilen(Kegel({1, 0, 0}, {0, 0, 0}, 1, kRot, 0.5, 0, 0, 0, ""));
  struct Fall {
    std::string zylinder, kegel;
  };
  for (const Fall& f : {Fall{"radius 0.5000", "bottomRadius 0.50"},
                        Fall{"height 1.000000", "height 1.0000"},
                        Fall{"1.000000 0.000000 0.000000,", "1.00 0.00 0.00,"},
                        Fall{"rotation 0.000000 0.000000 -1.000000 1.5708",
                             "rotation 0.0000 0.0000 -1.0000 1.57"},
                        Fall{"translation 0.500000 0.000000 0.000000",
                             "translation 0.5000 0.0000 0.0000"},
                        Fall{"translation 0.000000 0.000000 0.000000,",
                             "translation 0.00 0.00 0.00,"}}) {
    EXPECT_TRUE(Enthaelt(zyl, f.zylinder)) << f.zylinder;
    EXPECT_TRUE(Enthaelt(keg, f.kegel)) << f.kegel;
  }
}

TEST(Formen, ZylinderUndKegelDrehungen) {
  struct Fall {
    std::string was, text, drehung;
  };
  // Ends straight above each other have no cross product, so the axis is nudged. A cone with its
  // tip up needs no turn, and one with its tip down turns π about x.
  const std::vector<Fall> faelle{
      // vertical cylinder: nudged, axis of length 0.000001, angle close to π
      {"senkrecht", Zylinder({1, 2, 0}, {1, 2, 3}, 1, kRot, 0.1, 0, 0, 0, ""),
       "rotation 0.000000 0.000000 -0.000001 3.1416"},
      {"Spitze oben", Kegel({0, 0, 2}, {0, 0, 0}, 1, kRot, 0.1, 0, 0, 0, ""),
       "rotation 0.0000 0.0000 0.0000 0.00"},
      {"Spitze unten", Kegel({0, 0, 0}, {0, 0, 2}, 1, kRot, 0.1, 0, 0, 0, ""),
       "rotation 1.0000 0.0000 0.0000 3.14"},
  };
  for (const Fall& f : faelle) EXPECT_TRUE(Enthaelt(Zeilen(f.text), f.drehung)) << f.was;
  // Coinciding ends, or a scale of 0, give empty text.
  EXPECT_EQ(Kegel({1, 1, 1}, {1, 1, 1}, 1, kRot, 0.1, 0, 0, 0, ""), "");
  EXPECT_EQ(Zylinder({1, 1, 1}, {1, 1, 1}, 0, kRot, 0.1, 0, 0, 0, ""), "");
}

TEST(Formen, ZylinderHoehenlinienAchseUndNamen) {
  const std::string t = Zylinder({1, 2, 3}, {0, 0, 0}, 1, kRot, 0.1, 1, 1, 0, "#Z1");
  const V zeilen = Zeilen(t);
  // With both line flags set, six lines in colour 1 come first and the axis 0–1 in colour 0 comes
  // last. Without the flags, only the axis remains.
  EXPECT_EQ(Ab(zeilen, "coordIndex  [", 8),
            (V{"coordIndex  [", "2, 4, -1,", "3, 4, -1,", "1, 4, -1,", "5, 7, -1,", "6, 7, -1,",
               "0, 7, -1,", "0, 1, -1,"}));
  EXPECT_TRUE(Enthaelt(zeilen, "colorIndex [  1, 1, 1, 1, 1, 1, 0, ]"));
  EXPECT_TRUE(Enthaelt(zeilen, "DEF Z1 Transform {"));
  EXPECT_TRUE(Enthaelt(zeilen, "material  Material {"));
  EXPECT_TRUE(Enthaelt(zeilen, "1.000000 3.000000 -2.000000,"));
  const V material = Zeilen(Zylinder({1, 2, 3}, {0, 0, 0}, 1, kRot, 0.1, 0, 0, 0, "Z 2"));
  EXPECT_TRUE(Enthaelt(material, "material DEF Z2 Material {"));
  EXPECT_TRUE(Enthaelt(material, "colorIndex [  0, ]"));
}

TEST(Formen, BeschriftungText3DOderText) {
  VrmlZustand z;
  z.textDrehung = "0.5";
  // In these two calls the font size is the first number times the scale over 10: 3·2/10 = 0.6 and
  // 1·1/10 = 0.1. The 3D depth is a tenth of the size, 0.060. The rotation angle comes from
  // z.textDrehung, about y.
  const V d3 = Zeilen(Beschriftung(z, {1, 2, 3}, kRot, 3, 1, 7, 2, "P"));
  EXPECT_EQ(Ab(d3, "geometry DEF tex7 Text3D {", 13),
            (V{"geometry DEF tex7 Text3D {", "", "", "string \"P\"", "fontStyle FontStyle {",
               "size 0.6", "", "}", "depth 0.060", "}", "}", "]", "rotation  0 1 0 0.5 "}));
  EXPECT_EQ(d3[d3.size() - 2], "translation  2.00 , 6.00 , -4.00 ");
  const V flach = Zeilen(Beschriftung(z, {0, 0, 0}, kRot, 1, 0, 0, 1, "a\"b"));
  EXPECT_TRUE(Enthaelt(flach, "geometry DEF tex0 Text {"));
  EXPECT_TRUE(Enthaelt(flach, "size 0.1"));
  // A quote inside the label is escaped with a backslash.
  EXPECT_TRUE(Enthaelt(flach, "string \"a\\\"b\""));
  EXPECT_EQ(Anzahl(Beschriftung(z, {0, 0, 0}, kRot, 1, 0, 0, 1, "x"), "depth"), 0);
}

TEST(Formen, PunktDefinitionenLesen) {
  VrmlZustand z;
  z.definiertePunkte.push_back({"Q", "(0,0,0)"});
  // Decimal commas become points: "1,5" reads as 1.5. ';' and '|' both separate coordinates, and
  // empty lines and lines without a bracket are skipped. New names are appended after the existing
  // Q, while punktDefinitionsListe holds only this call's definitions with ';' between
  // coordinates. Each label uses the last argument as its size and sits at the mapped point: (1.5,
  // 2, 3) becomes 1.50, 3.00, −2.00.
  const std::string t = PunktDefinitionenLesen(z, "A = (1,5; 2; 3)\r\nB=(0|0,5|1)\r\n\r\nohne", 1, 5, 0.2);
  ASSERT_EQ(z.definiertePunkte.size(), 3u);
  EXPECT_EQ(z.definiertePunkte[1].name, "A");
  EXPECT_EQ(z.definiertePunkte[1].tripel, "(1.5,2,3)");
  EXPECT_EQ(z.definiertePunkte[2].name, "B");
  EXPECT_EQ(z.definiertePunkte[2].tripel, "(0,0.5,1)");
  EXPECT_EQ(z.punktDefinitionsListe, "A=(1.5;2;3)\r\nB=(0;0.5;1)\r\n");
  const V zeilen = Zeilen(t);
  EXPECT_EQ(Ab(zeilen, "string \"A=\"", 10),
            (V{"string \"A=\"", "fontStyle FontStyle {", "                  size 0.20", "",
               std::string(38, ' ') + "}", std::string(28, ' ') + "}", std::string(14, ' ') + "}",
               "]", "rotation  0 1 0 0 ", "translation  1.50 , 3.00 , -2.00 "}));
  EXPECT_TRUE(Enthaelt(zeilen, "string \"B=\""));
  EXPECT_TRUE(Enthaelt(zeilen, std::string(20, ' ') + "}"));
  EXPECT_TRUE(Enthaelt(zeilen, "diffuseColor 0.00 0.00 0.00"));
}

TEST(Formen, PunktDefinitionenMitRauteUndBruch) {
  VrmlZustand z;
  // '#' also separates definitions, and a triple already written with commas is stored as it
  // stands. When the label is placed, "1/2" counts as 1, so at scale 2 the point (1, 1, 1) lands
  // at 2, 2, −2.
  const std::string t = PunktDefinitionenLesen(z, "A(1|2|3) # B(4|5|6) # C(1/2,1,1)", 2, 5, 0.3);
  ASSERT_EQ(z.definiertePunkte.size(), 3u);
  EXPECT_EQ(z.definiertePunkte[1].tripel, "(4,5,6)");
  EXPECT_EQ(z.definiertePunkte[2].tripel, "(1/2,1,1)");  // commas taken unchanged
  EXPECT_NE(t.find("translation  2.00 , 2.00 , -2.00 "), std::string::npos);  // 1/2 reads as 1
  // Text without any bracket gives no output and empties punktDefinitionsListe.
  EXPECT_EQ(PunktDefinitionenLesen(z, "keine Klammer", 1, 5, 0.2), "");
  EXPECT_EQ(z.punktDefinitionsListe, "");
}

TEST(Formen, DefiniertePunkteZeichnen) {
  VrmlZustand z;
  // An empty list of defined points draws nothing.
  EXPECT_EQ(DefiniertePunkteZeichnen(z, 1, {}, 0.1, 0, 1, kRot, kRot, 2), "");
  z.definiertePunkte = {{"A", "(1/2,1,2)"}, {"B", "(0,0,0)"}};
  // Here "1/2" reaches 0.5: (0.5, 1, 2) maps to 0.50, 2.00, −1.00. The label is moved by the
  // offset (0.1, 0, 0) to 0.60. With the flag 1 each point is a sphere, and both labels share the
  // name tex0.
  const std::string kugeln = DefiniertePunkteZeichnen(z, 1, {0.1, 0, 0}, 0.1, 0, 1, kRot, kRot, 2);
  EXPECT_EQ(Anzahl(kugeln, "SplineSphere"), 2);
  EXPECT_NE(kugeln.find("translation 0.50 2.00 -1.00"), std::string::npos);
  EXPECT_NE(kugeln.find("translation  0.60 , 2.00 , -1.00 "), std::string::npos);
  EXPECT_EQ(Anzahl(kugeln, "geometry DEF tex0 Text3D {"), 2);
  // With the flag 0 each point becomes a cross, drawn as a line set.
  const std::string kreuze = DefiniertePunkteZeichnen(z, 1, {}, 0.1, 0, 0, kRot, kRot, 2);
  EXPECT_EQ(Anzahl(kreuze, "SplineSphere"), 0);
  EXPECT_EQ(Anzahl(kreuze, "IndexedLineSet"), 2);
}

}  // namespace
}  // namespace orvalo
