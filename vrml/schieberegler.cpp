// Sliders: a rail with end balls and a knob on a PlaneSensor. The script maps
// the knob's place on the rail (−h … h) linearly onto minimum … maximum and
// sends the value as transparency, or moves groups by value·direction.
#include <cmath>

#include "vrml/formen.h"
#include "vrml/skelett.h"
#include "vrml/steuerung.h"

namespace orvalo {

using namespace vrml;

namespace {

// What differs between the two sliders.
struct SchieberArt {
  std::string_view knopf;    // "Schieber" / "SchieberV"
  std::string_view skript;   // "SchieberScript" / "SchieberVScript"
  std::string_view drehung;  // rotation line of the slider
};
// The two kinds differ only in their DEF names and in the rotation of the whole slider.
constexpr SchieberArt kTransparenz{"Schieber", "SchieberScript", "rotation 0 1 0 1.57"};
constexpr SchieberArt kVerschiebung{"SchieberV", "SchieberVScript", "rotation 0 1 0 0"};

// All arguments of one slider. k is written through Nummer into every DEF and ROUTE name, so each
// slider in a world needs its own k.
struct SchieberWerte {
  double skala, k;
  Farbe knopf, schiene;
  double laenge, minimum, maximum, start;
  Punkt position;
};

// Builds the rail along x from -d/2 to d/2, with balls at both ends and in the middle. The knob
// ball sits inside the Transform "<knopf>k" next to its PlaneSensor, and the script moves that
// Transform through set_translation. The whole slider is rotated by art.drehung and placed at the
// mapped position.
std::string Regler(const SchieberArt& art, const SchieberWerte& w) {
  const double d = w.laenge, s = w.skala;
  const VrmlPunkt v = Abbilden(w.position, s);
  std::string t;
  Zeilen(t, {"Transform{", "children["});
  t += Zylinder({-d / 2, 0, 0}, {d / 2, 0, 0}, s, w.schiene, 0.025, 0, 0, 0, "");
  t += Kugel({d / 2, 0, 0}, s, w.schiene, 0.091, 0, 0, "");
  t += Kugel({-d / 2, 0, 0}, s, w.schiene, 0.091, 0, 0, "");
  t += Kugel({0, 0, 0}, s, w.schiene, 0.071, 0, 0, "");
  Zeilen(t, {"DEF " + std::string(art.knopf) + Nummer(w.k) + " Transform {", "children ["});
  t += Kugel({0, 0, 0}, s, w.knopf, 0.11, 0, 0, "");
  Zeilen(t, {"DEF SchieberSensor" + Nummer(w.k) + " PlaneSensor {}", "]", "}", "]", art.drehung,
             "translation " + Tripel3(v.x, v.y, v.z, "##0.0###"), "}", "", ""});
  return t;
}

// The script up to "xx=x;" and from "x=Math.round" on; `ereignisse` are the
// extra eventOut lines, `mitte` the per-group lines of the translation slider.
std::string Skript(const SchieberArt& art, const SchieberWerte& w, const std::string& ereignisse,
                   const std::string& mitte) {
  const double d = w.laenge, s = w.skala;
  // h is half the rail length in world units; with s = 2 and d = 3, h is "3.000000" and mh is
  // "-3.000000".
  const std::string h = Zahl(s * d / 2, "##0.000000"), mh = Zahl(-s * d / 2, "##0.000000");
  // Equal minimum and maximum leave no position to compute: the knob starts at 0.
  std::string t0 = Zahl(s * (d * w.start / (w.maximum - w.minimum) - d / 2), "##0.0000");
  // Zahl gives the empty text for the infinite or NaN quotient, which would otherwise leave
  // "trans[0]=;" in the script.
  if (t0.empty()) t0 = "0";
  const std::string kn = Nummer(w.k);
  const auto z = [](double x) { return Zahl(x, "##0.000000"); };
  std::string t;
  Zeilen(t, {"DEF " + std::string(art.skript) + kn + " Script {", "eventIn SFVec3f maus",
             "eventOut SFVec3f trans", "eventOut MFString text"});
  t += ereignisse;
  // The script adds the sensor's x to the start place and clamps it to -h … h. It then maps the
  // place linearly: -h gives minimum and h gives maximum. With h = 3, s = 2, d = 3, minimum 0 and
  // maximum 10, place 0 gives x = 0 + 3·10/6 = 5.
  Zeilen(t, {"url [ \"javascript:", "trans[0]=" + t0 + ";", "trans[1]=0;", "trans[2]=0;",
             "var x;", "function maus(translation)", "{", "trans[0]=" + t0 + "+translation[0];",
             "if (trans[0]>" + h + "){trans[0]=" + h + ";}",
             "if (trans[0]<" + mh + "){trans[0]=" + mh + ";}",
             "x=" + z(w.minimum) + "+(trans[0]+" + h + ")*(" + z(w.maximum) + "-(" +
                 z(w.minimum) + "))/(" + z(s) + "*" + z(d) + ");",
             "xx=x;"});
  t += mitte;
  // Only the displayed text is rounded to two decimals; xx and the group lines in mitte run before
  // this line and use the unrounded x.
  Zeilen(t, {"x=Math.round(100*x)/100;", "text[0]='t = '+x;", "}", "\" ] }"});
  return t;
}

// Routes the sensor's drag into the script's maus, and the script's trans back to the knob, so the
// knob follows the clamped place.
std::string Routen(const SchieberArt& art, const std::string& kn) {
  std::string t;
  Zeilen(t, {"ROUTE SchieberSensor" + kn + ".translation_changed TO " + std::string(art.skript) +
                 kn + ".maus",
             "ROUTE " + std::string(art.skript) + kn + ".trans TO " + std::string(art.knopf) + kn +
                 ".set_translation"});
  return t;
}

}  // namespace

// Parses "g;x,y,z" entries separated by "|". For example, "1;1,0,0|2;0,0,1" gives group 1 with
// direction (1,0,0) and group 2 with direction (0,0,1). A "|" is appended only when the list holds
// a ";", so without any ";" only text before a "|" forms entries.
std::vector<VerschiebungsEintrag> VerschiebungsListe(std::string_view liste) {
  std::string rest(liste);
  if (rest.find(';') != std::string::npos) rest += "|";
  std::vector<VerschiebungsEintrag> eintraege;
  for (std::size_t anfang = 0, ende; (ende = rest.find('|', anfang)) != std::string::npos;
       anfang = ende + 1) {
    const std::string eintrag = rest.substr(anfang, ende - anfang);
    const auto semikolon = eintrag.find(';');
    VerschiebungsEintrag e;
    // The group is a number: it names "Gruppe" g and the script's event "trans" g.
    e.gruppe = OhneBlanks(eintrag.substr(0, semikolon));
    // The group is read as a number and written back whole, so " 02 " becomes "2"; an empty group
    // drops the whole entry.
    if (!e.gruppe.empty()) e.gruppe = Nummer(ZahlLesen(e.gruppe));
    const std::string richtung =
        semikolon == std::string::npos ? std::string() : eintrag.substr(semikolon + 1);
    const auto k1 = richtung.find(',');
    // Missing direction parts stay empty; ZahlFeld later writes them as 0.
    const auto k2 = k1 == std::string::npos ? k1 : richtung.find(',', k1 + 1);
    e.x = richtung.substr(0, k1);
    if (k1 != std::string::npos) e.y = richtung.substr(k1 + 1, k2 - (k1 + 1));
    if (k2 != std::string::npos) e.z = richtung.substr(k2 + 1);
    if (!e.gruppe.empty()) eintraege.push_back(std::move(e));
  }
  return eintraege;
}

// Returns the slider and its script. The routes go to zustand.skripte.schieberTransparenz, which
// VrmlEnde appends after the scene. The value xx reaches set_transparency of at most 50 names from
// liste, each used without a prefix.
std::string SchiebereglerTransparenz(VrmlZustand& zustand, double skala, double k,
                                     Farbe knopf, Farbe schiene, double laenge, double,
                                     double minimum, double maximum, double start,
                                     Punkt position, std::string_view liste) {
  const SchieberWerte w{skala, k, knopf, schiene, laenge, minimum, maximum, start, position};
  std::string ereignis;
  Zeilen(ereignis, {"eventOut SFFloat xx"});
  std::string t = Regler(kTransparenz, w) + Skript(kTransparenz, w, ereignis, "");
  Zeilen(t, {"", ""});
  const std::string kn = Nummer(k);
  std::string& r = zustand.skripte.schieberTransparenz;
  r += Routen(kTransparenz, kn);
  for (const std::string& name : NamensListe(liste, 50))
    Zeilen(r, {"ROUTE SchieberScript" + kn + ".xx TO " + name + ".set_transparency"});
  return t;
}

std::string SchiebereglerVerschiebung(VrmlZustand& zustand, double skala, double k,
                                      Farbe knopf, Farbe schiene, double laenge, double,
                                      double minimum, double maximum, double start,
                                      Punkt position, std::string_view liste) {
  const SchieberWerte w{skala, k, knopf, schiene, laenge, minimum, maximum, start, position};
  auto eintraege = VerschiebungsListe(liste);
  // At most the first nine groups are driven.
  if (eintraege.size() > 9) eintraege.resize(9);
  std::string ereignisse, mitte;
  for (const auto& e : eintraege) {
    Zeilen(ereignisse, {"eventOut SFVec3f trans" + e.gruppe});
    // The direction is mapped the way Abbilden maps points: VRML x = x, VRML y = z, VRML z = -y.
    // For example, direction (0,1,0) gives trans[2] = -x.
    Zeilen(mitte, {"trans" + e.gruppe + "[0]=x*(" + ZahlFeld(e.x) + ");",
                   "trans" + e.gruppe + "[1]=x*(" + ZahlFeld(e.z) + ");",
                   "trans" + e.gruppe + "[2]=-x*(" + ZahlFeld(e.y) + ");"});
  }
  const std::string kn = Nummer(k);
  std::string t;
  Zeilen(t, {"# ---------------------Beginn SchiebereglerVerschiebung" + kn + "--------------------"});
  t += Regler(kVerschiebung, w) + Skript(kVerschiebung, w, ereignisse, mitte);
  Zeilen(t, {"# -----------------Ende SchiebereglerVerschiebung" + kn + "------------------", "", ""});
  std::string& r = zustand.skripte.schieberVerschiebung;
  r += Routen(kVerschiebung, kn);
  // Each group route needs a "Gruppe<g>" Transform, as GruppeAnfang writes it, with the same
  // number.
  for (const auto& e : eintraege)
    Zeilen(r, {"ROUTE SchieberVScript" + kn + ".trans" + e.gruppe + " TO Gruppe" + e.gruppe +
                   ".set_translation"});
  return t;
}

}  // namespace orvalo
