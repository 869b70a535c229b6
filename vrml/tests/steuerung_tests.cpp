/*
 * Checks the control writers against exact VRML text. Each writer returns a node fragment, and the
 * writers that take a VrmlZustand also append script text and routes to that state's skripte
 * slots. The tests split these texts into CR LF lines with Zeilen and probe them with Ab, Enthaelt
 * and Anzahl. Opening and closing halves are concatenated before comparing, since only together do
 * they close their children lists and Transforms. Group visibility has to be stored in
 * gruppenSichtbarkeit before a switch is written. With drehSkripteAmEnde set, rotation scripts
 * stay empty until DrehSkripteSchreiben runs.
 */
#include <gtest/gtest.h>

#include "vrml/steuerung.h"
#include "vrml/tests/testhilfe.h"

namespace orvalo {
namespace {

using test::Ab;
using test::Anzahl;
using test::Enthaelt;
using test::Zeilen;
using V = std::vector<std::string>;

// Each closing half ends a sensor's children list and its Transform. A button's second half opens
// another Transform, so the sensor names get the suffixes 1 and 2 after the button number.
// Translation buttons carry no scale line. GruppeEnde(0) writes scale 0 0 0, while GruppeEnde(1)
// would keep the group at full size.
TEST(Steuerung, KlammernMitTastsensoren) {
  EXPECT_EQ(Zeilen(GruppeAnfang(3) + GruppeEnde(0)),
            (V{"DEF Gruppe3 Transform {", "children [", "]", "scale 0 0 0", "}"}));
  EXPECT_EQ(Zeilen(TasterTransparenzAnfang2(2) + TasterTransparenzEnde(2)),
            (V{"DEF TasterTransparenz21 TouchSensor{}]", "scale 1 1 1", "}",
               "DEF TastT2 Transform {", "children [", "DEF TasterTransparenz22 TouchSensor{}]",
               "scale 1 1 1", "}"}));
  EXPECT_EQ(Zeilen(TasterTranslationAnfang2(4) + TasterTranslationEnde(4)),
            (V{"DEF TasterTranslation41 TouchSensor{}]", "}", "DEF TastVer4 Transform {",
               "children [", "DEF TasterTranslation42 TouchSensor{}]", "}"}));
  EXPECT_EQ(Zeilen(TasterVektorAnfang1(1) + TasterVektorAnfang2(1) + TasterVektorEnde(1)),
            (V{"DEF TastV1 Transform {", "children [", "DEF TasterVektor11 TouchSensor{}]",
               "scale 1 1 1", "}", "DEF TastV1 Transform {", "children [",
               "DEF TasterVektor12 TouchSensor{}]", "scale 1 1 1", "}"}));
  EXPECT_EQ(Zeilen(SchalterAusEnde(2, 1) + TasterRotationEnde(5)),
            (V{"DEF BeruehrungAus2 TouchSensor{}]", "scale 1 1 1", "}",
               "DEF TasterRotation5 TouchSensor{}]", "scale 1 1 1", "}"}));
}

// The toggle script starts in the state of its group, and the "Ein" button of
// an on/off pair is collapsed exactly while the group is shown.
TEST(Steuerung, SchalterBeginntWieSeineGruppe) {
  // bekannt tells whether any visibility is stored for the group. The third case shows that a
  // group with no entry starts like a shown one: zustand=1, with the Ein button collapsed to scale
  // 1 0 0.
  struct Fall {
    bool bekannt;
    double sichtbar;
    std::string zustand, einSkala;
  };
  for (const Fall& f : {Fall{true, 0, "     var zustand=0;", "scale 1 1 1"},
                        Fall{true, 1, "     var zustand=1;", "scale 1 0 0"},
                        Fall{false, 0, "     var zustand=1;", "scale 1 0 0"}}) {
    VrmlZustand z;
    // Key 4 must match the switch number passed below, or the lookup falls back to the unknown
    // case.
    if (f.bekannt) z.gruppenSichtbarkeit[4] = f.sichtbar;
    EXPECT_TRUE(Enthaelt(Zeilen(SkriptSchalter(z, 4)), f.zustand));
    EXPECT_EQ(Zeilen(SchalterEinEnde(z, 4)),
              (V{"DEF BeruehrungEin4 TouchSensor{}]", f.einSkala, "}"}));
  }
}

// SchalterAnfang returns only the opening Transform and puts its script into z.skripte.schalter.
// That script starts with an empty line and a ruler naming the switch. With no stored visibility
// it starts at zustand=1.
TEST(Steuerung, SkriptSchalterText) {
  VrmlZustand z;
  EXPECT_EQ(Zeilen(SchalterAnfang(z, 2)), (V{"DEF Schalter2 Transform {", "children ["}));
  const V s = Zeilen(z.skripte.schalter);
  EXPECT_EQ(s[0], "");
  EXPECT_EQ(s[1], "# ---------------------------------------------------------Beginn Script "
                  "Schalter2 -----------------------------------------------------");
  // Ab takes the url line and the two after it. This shows that the javascript: string opens
  // directly below the url line and that the state variable comes first inside it.
  EXPECT_EQ(Ab(s, " url [", 3), (V{" url [", "     \"javascript:", "     var zustand=1;"}));
  // The script is closed by the quote, the bracket and the brace. Then one route feeds
  // BeruehrungEin2's touches into the script, and one turns the script's status into Gruppe2's
  // scale.
  EXPECT_EQ(Ab(s, " }\"", 7),
            (V{" }\"", " ]", " }", "", "ROUTE BeruehrungEin2.isActive TO Schalter2.isActive",
               "ROUTE Schalter2.status   TO Gruppe2.set_scale", ""}));
  EXPECT_EQ(Anzahl(z.skripte.schalter, "'"), 0);
}

// SchalterAusAnfang writes the script side of an on/off pair. Its PositionInterpolators have three
// keys each, and their values are held constant at either 1 1 1 or 0 0 0. It also writes twelve
// routes that link the converter, the interpolators and both buttons.
TEST(Steuerung, EinAusSchalterInterpolatorenUndRouten) {
  VrmlZustand z;
  EXPECT_EQ(Zeilen(SchalterAusAnfang(z, 3)), (V{"DEF SchalterAus3 Transform {", "children ["}));
  const V s = Zeilen(z.skripte.schalter);
  // The result has 4 elements only if the interpolator line exists and at least three lines follow
  // it.
  EXPECT_EQ(Ab(s, "DEF InterpolatorEin3 PositionInterpolator{key [ 0.0, 0.5, 1.0]keyValue [1 1 1,1 1 1,1 1 1]}", 4).size(), 4u);
  EXPECT_TRUE(Enthaelt(s, "DEF InterpolatorSchalterAus3 PositionInterpolator{key [ 0.0, 0.5, "
                          "1.0]keyValue [0 0 0,0 0 0,0 0 0]}"));
  EXPECT_TRUE(Enthaelt(s, "ROUTE SchalterWandler3.einWert TO InterpolatorEin3.set_fraction"));
  EXPECT_TRUE(Enthaelt(s, "ROUTE InterpolatorSchalterEin3.value_changed TO SchalterEin3.set_scale"));
  EXPECT_EQ(Anzahl(z.skripte.schalter, "ROUTE "), 12);
}

// The start value is printed with two decimals and the step with three. A positive step raises x
// while x<1 and lowers it by the negated step while x>0.
TEST(Steuerung, TransparenzTasterSkript) {
  VrmlZustand z;
  EXPECT_EQ(Zeilen(TasterTransparenzAnfang1(z, 3, 0.5, 0.05, 9, 9, 9, "k1, k 2,,k3")),
            (V{"DEF TastT3 Transform {", "children ["}));
  const std::string& t = z.skripte.transparenz[3];
  const V zeilen = Zeilen(t);
  EXPECT_TRUE(Enthaelt(zeilen, "var x=0.50;"));
  EXPECT_TRUE(Enthaelt(zeilen, "if (value) {if (x<1){x=x+(0.050);transparenz=x;} } }"));
  EXPECT_TRUE(Enthaelt(zeilen, "{ if (value) { if (x>0) {x=x+(-0.050);transparenz=x;} }"));
  EXPECT_TRUE(Enthaelt(zeilen, "ROUTE TimerT31.fraction_changed TO Trans3.minus"));
  // The list "k1, k 2,,k3" becomes ak1, ak2 and ak3. Spaces are dropped, the empty entry is
  // skipped, and each name gets the prefix "a". There is exactly one set_transparency route per
  // name.
  for (const char* ziel : {"ak1", "ak2", "ak3"})
    EXPECT_TRUE(Enthaelt(zeilen, std::string("ROUTE Trans3.transparenz TO ") + ziel +
                                     ".set_transparency"));
  EXPECT_EQ(Anzahl(t, ".set_transparency"), 3);
  // A negative step swaps the bounds.
  SkriptTransparenz(z, 3, 0.5, -0.1, "k");
  EXPECT_TRUE(Enthaelt(Zeilen(z.skripte.transparenz[3]),
                       "if (value) {if (x>0){x=x+(-0.100);transparenz=x;} } }"));
  // No slot outside 1 to 20: every slot stays as it was.
  const SkriptPlaetze vorher = z.skripte.transparenz;
  // Both 21 and 0 fall outside the slots, and the copy taken beforehand still compares equal.
  SkriptTransparenz(z, 21, 0.5, 0.1, "k");
  EXPECT_EQ(z.skripte.transparenz, vorher);
  SkriptTransparenz(z, 0, 0.5, 0.1, "k");
  EXPECT_EQ(z.skripte.transparenz, vorher);
}

// The script lands in slot 1 and moves Gruppe5, and its second timer is named TimerTranslation12.
TEST(Steuerung, TranslationsTasterSkript) {
  VrmlZustand z;
  TasterTranslationAnfang1(z, 2, 5, 1, {1, 2, 3}, 0, "");
  const V zeilen = Zeilen(z.skripte.translation[1]);
  // The direction {1, 2, 3} is taken in the order x, z, −y and multiplied by 2, giving 2, 6 and
  // −4. Each coordinate then moves from its start by x times that amount, with x rising 0.02 per
  // tick.
  EXPECT_EQ(Ab(zeilen, "if (value) {x=x+0.02;", 4),
            (V{"if (value) {x=x+0.02;", "trans[0]=xstart+x*(2.000000);",
               "trans[1]=ystart+x*(6.000000);", "trans[2]=zstart+x*(-4.000000);"}));
  EXPECT_TRUE(Enthaelt(zeilen, "ROUTE Translation1.trans TO Gruppe5.set_translation"));
  EXPECT_TRUE(Enthaelt(zeilen, "DEF TimerTranslation12 TimeSensor"));
}

TEST(Steuerung, DrehenQuaternionWerte) {
  struct Fall {
    Punkt achse;
    double schritt;
    std::string h, q1, q2, q3;
  };
  for (const Fall& f :
       {Fall{{0, 0, 1}, 90, "0.78539816", "0.000000", "0.707107", "0.000000"},
        Fall{{2, 0, 0}, 180, "1.57079633", "1.000000", "0.000000", "0.000000"},
        Fall{{0, 3, 4}, 60, "0.52359878", "0.000000", "0.400000", "0.300000"},
        Fall{{0, 0, 0}, 90, "0.78539816", "0.000000", "0.000000", "0.000000"}}) {
    VrmlZustand z;
    // The last argument is the group, so the script is stored in drehen[2].
    SkriptDrehen(z, 1, f.achse, f.schritt, 0, 1, 2);
    const V zeilen = Zeilen(z.skripte.drehen[2]);
    EXPECT_EQ(Ab(zeilen, "y0=Math.cos(" + f.h + ");", 4),
              (V{"y0=Math.cos(" + f.h + ");", "y1=" + f.q1 + ";", "y2=" + f.q2 + ";",
                 "y3=" + f.q3 + ";"}));
  }
}

// The model update adds the buttons first and builds each group's script
// once at the end: the same scripts as after every button.
TEST(Steuerung, DrehskripteAmEndeGleichWieNachJedemTaster) {
  VrmlZustand sofort, amEnde;
  amEnde.drehSkripteAmEnde = true;
  for (VrmlZustand* z : {&sofort, &amEnde}) {
    TasterRotationAnfang(*z, 1, {0, 0, 1}, 90, 0, 1, 3);
    TasterRotationAnfang(*z, 2, {1, 0, 0}, 10, 360, 2, 3);
    TasterRotationAnfang(*z, 3, {0, 1, 0}, 45, 0, 1, 7);
  }
  // When deferred, the group's slot stays empty until DrehSkripteSchreiben collects every button
  // registered for it.
  EXPECT_EQ(amEnde.skripte.drehen[3], "");
  DrehSkripteSchreiben(amEnde);
  EXPECT_NE(sofort.skripte.drehen[3], "");
  EXPECT_NE(sofort.skripte.drehen[7], "");
  EXPECT_EQ(amEnde.skripte.drehen, sofort.skripte.drehen);
}

// Both buttons turn group 3, so they share one Drehen3 script and one timer header. Each button
// adds its own functions z<n> and zs<n>, its eventIns, its TimerR<n> and its routes.
TEST(Steuerung, ZweiDrehtasterTeilenEinSkript) {
  VrmlZustand z;
  TasterRotationAnfang(z, 1, {0, 0, 1}, 90, 0, 1, 3);
  TasterRotationAnfang(z, 2, {1, 0, 0}, 10, 360, 2, 3);
  const std::string& t = z.skripte.drehen[3];
  const V zeilen = Zeilen(t);
  EXPECT_EQ(Anzahl(t, "DEF Drehen3 Script"), 1);
  EXPECT_EQ(Anzahl(t, "# Timer für Drehungen"), 1);
  // Button 2 has a maximum of 360, so its angle grows by Math.abs of half of 10° in radians,
  // 0.08726646.
  for (const char* zeile :
       {"function z1(eventValue) {", "function z2(eventValue) {", "function zs1(eventValue)",
        "function zs2(eventValue)", "DEF TimerR1 TimeSensor", "DEF TimerR2 TimeSensor",
        "  enabled FALSE", "  enabled TRUE", "   eventIn  SFBool    z1", "   eventIn  SFBool    zs2",
        "   eventIn  SFFloat    z2", "   eventOut  SFBool    wert2",
        "ROUTE TasterRotation1.isActive TO Drehen3.z1",
        "ROUTE TasterRotation2.isActive TO Drehen3.zs2",
        "ROUTE TimerR2.fraction_changed TO Drehen3.z2",
        "ROUTE Drehen3.drehung TO Gruppe3.set_rotation", "if(zustand2==1){",
        "if (dreh2>3.14158265) {dreh2=0;zustand2=0;}else{", "dreh2 += Math.abs(0.08726646);",
        "var dreh1=0;", "var zustand2=0;", "     \"javascript:"})
    EXPECT_TRUE(Enthaelt(zeilen, zeile)) << zeile;
  EXPECT_EQ(Anzahl(t, "'"), 0);
  // Equal counts of { and } catch a block that was opened but not closed while the two buttons'
  // code was merged.
  EXPECT_EQ(Anzahl(t, "{"), Anzahl(t, "}"));
  EXPECT_EQ(Anzahl(t, "Math.abs"), 1);  // only button 2 has a maximum
}

// Entries have the form group;x,y,z and are separated by "|". Spaces around parts are trimmed, and
// a missing coordinate stays empty. An entry without ";" and an empty trailing entry are dropped,
// so empty input yields no entries.
TEST(Steuerung, VerschiebungsListe) {
  struct Fall {
    std::string liste;
    std::vector<std::array<std::string, 4>> erwartet;
  };
  for (const Fall& f :
       {Fall{"2;1,0,0|5;0,0,1", {{"2", "1", "0", "0"}, {"5", "0", "0", "1"}}},
        Fall{"3;0.5,-1,2", {{"3", "0.5", "-1", "2"}}},
        Fall{" 4 ;1,2|", {{"4", "1", "2", ""}}},
        Fall{"1,0,0", {}},
        Fall{"", {}}}) {
    const auto eintraege = VerschiebungsListe(f.liste);
    // ASSERT stops this case before the loop could index past a shorter result.
    ASSERT_EQ(eintraege.size(), f.erwartet.size()) << f.liste;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
      EXPECT_EQ((std::array<std::string, 4>{eintraege[i].gruppe, eintraege[i].x, eintraege[i].y,
                                            eintraege[i].z}),
                f.erwartet[i])
          << f.liste;
  }
}

// Slider 3 returns its node text and puts its routes into z.skripte.schieberVerschiebung. Each
// listed group gets its own eventOut trans<n>, whose three components are mapped in the order x,
// z, −y. The position {1, 2, 3} becomes the translation 1 3 −2.
TEST(Steuerung, VerschiebungsReglerSchreibtJeGruppeEreignisUndRoute) {
  VrmlZustand z;
  const std::string t = SchiebereglerVerschiebung(z, 1, 3, {255, 0, 0}, {9, 9, 9}, 4, 0, 0, 2, 1,
                                                  {1, 2, 3}, "2;1,0,0|5;0,0,1");
  const V zeilen = Zeilen(t);
  for (const char* zeile :
       {"eventOut SFVec3f trans2", "eventOut SFVec3f trans5", "trans5[0]=x*(0);",
        "trans5[1]=x*(1);", "trans5[2]=-x*(0);", "DEF SchieberV3 Transform {",
        "rotation 0 1 0 0", "translation 1.0 3.0 -2.0", "trans[0]=0.0000;",
        "if (trans[0]>2.000000){trans[0]=2.000000;}",
        "if (trans[0]<-2.000000){trans[0]=-2.000000;}",
        "x=0.000000+(trans[0]+2.000000)*(2.000000-(0.000000))/(1.000000*4.000000);",
        "# ---------------------Beginn SchiebereglerVerschiebung3--------------------",
        "# -----------------Ende SchiebereglerVerschiebung3------------------"})
    EXPECT_TRUE(Enthaelt(zeilen, zeile)) << zeile;
  EXPECT_EQ(Zeilen(z.skripte.schieberVerschiebung),
            (V{"ROUTE SchieberSensor3.translation_changed TO SchieberVScript3.maus",
               "ROUTE SchieberVScript3.trans TO SchieberV3.set_translation",
               "ROUTE SchieberVScript3.trans2 TO Gruppe2.set_translation",
               "ROUTE SchieberVScript3.trans5 TO Gruppe5.set_translation"}));
}

// Unlike the transparency buttons, the slider routes to material names as given, with "M1, M2"
// trimmed and no prefix. Its script text ends in the closing quote, bracket and brace, followed by
// two empty lines.
TEST(Steuerung, TransparenzRegler) {
  VrmlZustand z;
  const std::string t = SchiebereglerTransparenz(z, 2, 1, {255, 0, 0}, {9, 9, 9}, 3, 0, 0, 1, 0.25,
                                                 {0, 0, 0}, "M1, M2");
  const V zeilen = Zeilen(t);
  EXPECT_TRUE(Enthaelt(zeilen, "eventOut SFFloat xx"));
  EXPECT_TRUE(Enthaelt(zeilen, "rotation 0 1 0 1.57"));
  EXPECT_TRUE(Enthaelt(zeilen, "trans[0]=-1.5000;"));  // 2·(3·0.25/1 − 1.5)
  EXPECT_EQ(V(zeilen.end() - 3, zeilen.end()), (V{"\" ] }", "", ""}));
  EXPECT_EQ(Zeilen(z.skripte.schieberTransparenz),
            (V{"ROUTE SchieberSensor1.translation_changed TO SchieberScript1.maus",
               "ROUTE SchieberScript1.trans TO Schieber1.set_translation",
               "ROUTE SchieberScript1.xx TO M1.set_transparency",
               "ROUTE SchieberScript1.xx TO M2.set_transparency"}));
  // Equal minimum and maximum: the start place cannot be computed and is 0.
  const std::string gleich = SchiebereglerTransparenz(z, 1, 2, {}, {}, 3, 0, 1, 1, 1, {}, "M1");
  EXPECT_TRUE(Enthaelt(Zeilen(gleich), "trans[0]=0;"));
}

}  // namespace
}  // namespace orvalo
