// Groups, switches and buttons with the scripts that switches, transparency
// and translation buttons collect. Rotation buttons: drehskript.cpp; sliders:
// schieberegler.cpp.
#include "vrml/steuerung.h"

#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

// The dash runs that frame the comment lines starting and ending each collected script.
constexpr std::string_view kStrich = "---------------------------------------------------------";
constexpr std::string_view kBeginnRest = " -----------------------------------------------------";
constexpr std::string_view kEndeRest = " --------------------------------------------------------";

// Opens "DEF <def><n> Transform { children [" and leaves it open; the matching Ende function
// closes it with Sensor or GruppeEnde.
std::string Klammer(std::string_view def, double n) {
  std::string t;
  Zeilen(t, {"DEF " + std::string(def) + Nummer(n) + " Transform {", "children ["});
  return t;
}

// "DEF <name> TouchSensor{}]" closes a button's children; scale and "}" follow.
std::string Sensor(const std::string& name, std::string_view skala) {
  std::string t;
  Zeilen(t, {"DEF " + name + " TouchSensor{}]"});
  if (!skala.empty()) Zeilen(t, {skala});
  Zeilen(t, {"}"});
  return t;
}

// The switch script is written with apostrophes, which are then all turned into quotes, including
// the one that opens the javascript url.
void ApostropheZuAnfuehrung(std::string& t) {
  for (char& c : t)
    if (c == '\'') c = '"';
}

// The timer starts disabled and loops every 2 seconds. A button route enables it only while the
// button is held, so its fraction_changed events keep calling the script until release.
void Timer(std::string& t, const std::string& name) {
  Zeilen(t, {"DEF " + name + " TimeSensor", "{", "enabled FALSE", "cycleInterval 2",
             "loop TRUE", "}", ""});
}

// Writes the same value on all three axes: visibility 0 gives "0 0 0", which collapses a group,
// and 1 leaves it at full size.
std::string Skala(double s) {
  const std::string w = Zahl(s, "0.######");
  return w + " " + w + " " + w;
}

}  // namespace

std::string GruppeAnfang(double g) { return Klammer("Gruppe", g); }

std::string GruppeEnde(double sichtbarkeit) {
  std::string t;
  Zeilen(t, {"]", "scale " + Skala(sichtbarkeit), "}"});
  return t;
}

// Each press (isActive TRUE; release is ignored) toggles the group scale between 0 0 0 and 1 1 1.
// The script listens to the sensor "BeruehrungEin<n>" that SchalterEnde or SchalterEinEnde writes.
std::string SkriptSchalter(const VrmlZustand& zustand, double n) {
  const std::string nr = Nummer(n);
  // The script toggles between hidden and shown, starting where the group starts.
  const std::string start = Sichtbarkeit(zustand, n) == 1 ? "1" : "0";
  std::string t;
  Zeilen(t, {"# " + std::string(kStrich) + "Beginn Script Schalter" + nr + std::string(kBeginnRest),
             "", "DEF Schalter" + nr + " Script", "{", "   eventIn  SFBool     isActive",
             "   eventOut SFVec3f  status", "", " url [", "     'javascript:",
             "     var zustand=" + start + ";", "     function isActive(eventValue)", "{",
             "       if (eventValue == true)", "      {", "         if(zustand==1)",
             "            {status[0] = 0;", "              status[1] = 0;",
             "              status[2] = 0;", "              zustand=0;}", "        else",
             "            {status[0] = 1;", "              status[1] = 1;",
             "              status[2] = 1;", "              zustand=1;}", "       }", " }'",
             " ]", " }", "", "ROUTE BeruehrungEin" + nr + ".isActive TO Schalter" + nr + ".isActive",
             "ROUTE Schalter" + nr + ".status   TO Gruppe" + nr + ".set_scale", "",
             "# " + std::string(kStrich) + "Ende Script Schalter" + nr + std::string(kEndeRest)});
  ApostropheZuAnfuehrung(t);
  return t;
}

// The script goes into zustand.skripte.schalter, which VrmlEnde writes after the scene; the caller
// then adds shapes and closes with SchalterEnde(n).
std::string SchalterAnfang(VrmlZustand& zustand, double n) {
  zustand.skripte.schalter += std::string(NL) + SkriptSchalter(zustand, n);
  return Klammer("Schalter", n);
}

std::string SchalterEnde(double n) { return Sensor("BeruehrungEin" + Nummer(n), "scale 1 1 1"); }

std::string SchalterEinAnfang(double n) { return Klammer("SchalterEin", n); }

std::string SchalterEinEnde(const VrmlZustand& zustand, double n) {
  // While the group is shown the "Ein" button stays collapsed.
  const std::string yz = Sichtbarkeit(zustand, n) == 1 ? "0 0" : "1 1";
  return Sensor("BeruehrungEin" + Nummer(n), "scale 1 " + yz);
}

// Drives an Ein/Aus button pair for group n. The shapes of SchalterAus<n> follow, and
// SchalterAusEnde closes them with the sensor BeruehrungAus<n>; BeruehrungEin<n> comes from
// SchalterEinEnde.
std::string SchalterAusAnfang(VrmlZustand& zustand, double n) {
  const std::string nr = Nummer(n);
  // Each interpolator has one constant keyValue, so any fraction, whether 1 on press or 0 on
  // release, gives the same scale.
  const std::string eins =
      " PositionInterpolator{key [ 0.0, 0.5, 1.0]keyValue [1 1 1,1 1 1,1 1 1]}";
  const std::string null =
      " PositionInterpolator{key [ 0.0, 0.5, 1.0]keyValue [0 0 0,0 0 0,0 0 0]}";
  std::string& t = zustand.skripte.schalter;
  Zeilen(t, {"", "", "DEF InterpolatorEin" + nr + eins, "DEF InterpolatorAus" + nr + null,
             "DEF InterpolatorSchalterAus" + nr + null, "DEF InterpolatorSchalterEin" + nr + eins,
             "", ""});
  // A TouchSensor's isActive is SFBool and an interpolator's set_fraction
  // SFFloat; a route between them is refused, so a small Script turns TRUE and
  // FALSE into the fractions 1 and 0 that the routes were meant to carry.
  Zeilen(t, {"DEF SchalterWandler" + nr + " Script {", "eventIn SFBool ein", "eventIn SFBool aus",
             "eventOut SFFloat einWert", "eventOut SFFloat ausWert", "url [ \"javascript:",
             "function ein(v) { einWert = v ? 1 : 0; }",
             "function aus(v) { ausWert = v ? 1 : 0; }", "\" ] }", ""});
  // Pressing Ein sets the group and the Aus button to 1 1 1 and the Ein button to 0 0 0; pressing
  // Aus sets the group and the Aus button to 0 0 0 and shows the Ein button again.
  Zeilen(t, {"ROUTE BeruehrungEin" + nr + ".isActive  TO SchalterWandler" + nr + ".ein",
             "ROUTE BeruehrungAus" + nr + ".isActive  TO SchalterWandler" + nr + ".aus",
             "ROUTE SchalterWandler" + nr + ".einWert TO InterpolatorEin" + nr + ".set_fraction",
             "ROUTE SchalterWandler" + nr + ".einWert TO InterpolatorSchalterAus" + nr +
                 ".set_fraction",
             "ROUTE SchalterWandler" + nr + ".ausWert TO InterpolatorAus" + nr + ".set_fraction",
             "ROUTE SchalterWandler" + nr + ".ausWert TO InterpolatorSchalterEin" + nr +
                 ".set_fraction",
             "ROUTE InterpolatorEin" + nr + ".value_changed TO Gruppe" + nr + ".set_scale",
             "ROUTE InterpolatorEin" + nr + ".value_changed TO SchalterAus" + nr + ".set_scale",
             "ROUTE InterpolatorAus" + nr + ".value_changed TO Gruppe" + nr + ".set_scale",
             "ROUTE InterpolatorAus" + nr + ".value_changed TO SchalterAus" + nr + ".set_scale",
             "ROUTE InterpolatorSchalterAus" + nr + ".value_changed TO SchalterEin" + nr +
                 ".set_scale",
             "ROUTE InterpolatorSchalterEin" + nr + ".value_changed TO SchalterEin" + nr +
                 ".set_scale",
             ""});
  return Klammer("SchalterAus", n);
}

std::string SchalterAusEnde(double n, double skala) {
  return Sensor("BeruehrungAus" + Nummer(n), "scale " + Skala(skala));
}

// The rotation script is collected before the Transform opens; TasterRotationEnde closes it with
// the sensor TasterRotation<n>.
std::string TasterRotationAnfang(VrmlZustand& zustand, double n, Punkt achse, double schritt,
                                 double maximum, double art, double g) {
  SkriptDrehen(zustand, n, achse, schritt, maximum, art, g);
  return Klammer("TasterR", n);
}

std::string TasterRotationEnde(double n) {
  return Sensor("TasterRotation" + Nummer(n), "scale 1 1 1");
}

// Two buttons in the order Anfang1, shapes, Anfang2, shapes, Ende. The first gets sensor "…1",
// which lowers the value through minus; the second gets sensor "…2", which raises it through plus.
std::string TasterTransparenzAnfang1(VrmlZustand& zustand, double n, double start,
                                     double schritt, double, double, double,
                                     std::string_view liste) {
  SkriptTransparenz(zustand, n, start, schritt, liste);
  return Klammer("TastT", n);
}

std::string TasterTransparenzAnfang2(double n) {
  return Sensor("TasterTransparenz" + Nummer(n) + "1", "scale 1 1 1") + Klammer("TastT", n);
}

std::string TasterTransparenzEnde(double n) {
  return Sensor("TasterTransparenz" + Nummer(n) + "2", "scale 1 1 1");
}

// Stores a transparency script in slot Platz(n), replacing any earlier script with the same slot.
// A number without a slot writes nothing, and the routes to its sensors are then missing too.
void SkriptTransparenz(VrmlZustand& zustand, double n, double start, double schritt,
                       std::string_view liste) {
  const int platz = Platz(n);
  if (platz == 0) return;
  const std::string nr = Nummer(n);
  // With schritt 0.1, plus adds (0.100) while x < 1 and minus adds (-0.100) while x > 0. The test
  // runs before the step, so x can pass 0 or 1 by less than one step.
  const std::string plus = "(" + Zahl(schritt, "0.000") + ")";
  const std::string minus = "(" + Zahl(-schritt, "0.000") + ")";
  std::string t;
  Zeilen(t, {"# " + std::string(kStrich) + "Beginn Script Transparenz" + nr +
                 std::string(kBeginnRest),
             "", "", ""});
  Timer(t, "TimerT" + nr + "1");
  Timer(t, "TimerT" + nr + "2");
  Zeilen(t, {"DEF Trans" + nr + " Script {", "eventIn SFFloat plus", "eventIn SFFloat minus",
             "eventOut SFFloat transparenz", " url [ \"javascript:",
             "var x=" + Zahl(start, "0.00") + ";", "function plus (value) {",
             std::string(schritt >= 0 ? "if (value) {if (x<1){x=x+" : "if (value) {if (x>0){x=x+") +
                 plus + ";transparenz=x;} } }",
             "function minus(value)",
             std::string(-schritt >= 0 ? "{ if (value) { if (x<1) {x=x+"
                                       : "{ if (value) { if (x>0) {x=x+") +
                 minus + ";transparenz=x;} }",
             "} \" ] }", "",
             "# " + std::string(kStrich) + "Ende Script Transparenz" + std::string(kEndeRest),
             "ROUTE TasterTransparenz" + nr + "1.isActive  TO TimerT" + nr + "1.set_enabled",
             "ROUTE TasterTransparenz" + nr + "2.isActive  TO TimerT" + nr + "2.set_enabled",
             "ROUTE TimerT" + nr + "1.fraction_changed TO Trans" + nr + ".minus",
             "ROUTE TimerT" + nr + "2.fraction_changed TO Trans" + nr + ".plus"});
  // The routes target names with the prefix "a", so the shapes must carry DEF names built the same
  // way from the same list.
  for (const std::string& name : NamensListe(liste, 50, "a"))
    Zeilen(t, {"ROUTE Trans" + nr + ".transparenz TO " + name + ".set_transparency"});
  zustand.skripte.transparenz[platz] = t;
}

// A vector button pair collects no script here; its sensors are TasterVektor<n>1 and
// TasterVektor<n>2.
std::string TasterVektorAnfang1(double n) { return Klammer("TastV", n); }

std::string TasterVektorAnfang2(double n) {
  return Sensor("TasterVektor" + Nummer(n) + "1", "scale 1 1 1") + Klammer("TastV", n);
}

std::string TasterVektorEnde(double n) {
  return Sensor("TasterVektor" + Nummer(n) + "2", "scale 1 1 1");
}

// The caller passes g before n; both are handed on in SkriptTranslation's order (n, g). The last
// two arguments are not used.
std::string TasterTranslationAnfang1(VrmlZustand& zustand, double faktor, double g, double n,
                                     Punkt richtung, double, std::string_view) {
  SkriptTranslation(zustand, faktor, n, g, richtung);
  return Klammer("TastVer", n);
}

// Translation buttons pass no scale, so Sensor writes no scale line.
std::string TasterTranslationAnfang2(double n) {
  return Sensor("TasterTranslation" + Nummer(n) + "1", "") + Klammer("TastVer", n);
}

std::string TasterTranslationEnde(double n) {
  return Sensor("TasterTranslation" + Nummer(n) + "2", "");
}

// Moves Gruppe<g> along the mapped direction times faktor, by 0.02 steps of x for each timer
// event. With faktor 2 and direction (1,0,0.5), d is "2.000000", "1.000000", "0.000000", and one
// plus event gives trans (0.04, 0.02, 0).
void SkriptTranslation(VrmlZustand& zustand, double faktor, double n, double g,
                       Punkt richtung) {
  const int platz = Platz(n);
  if (platz == 0) return;
  const std::string nr = Nummer(n), gr = Nummer(g);
  // Mapped like Abbilden: VRML y takes the z part and VRML z the negated y part; a negative zero
  // loses its sign through Zahl.
  const std::array<std::string, 3> d{Zahl(faktor * richtung.x, "#0.000000"),
                                     Zahl(faktor * richtung.z, "#0.000000"),
                                     Zahl(-faktor * richtung.y, "#0.000000")};
  std::string t;
  Zeilen(t, {"# " + std::string(kStrich) + "Beginn Script Vektor" + std::string(kBeginnRest), "",
             ""});
  Timer(t, "TimerTranslation" + nr + "1");
  Timer(t, "TimerTranslation" + nr + "2");
  // The embedded CR LF pairs make this one entry three script lines, matching the line ends Zeilen
  // writes.
  const std::string verschieben = "trans[0]=xstart+x*(" + d[0] + ");\r\ntrans[1]=ystart+x*(" +
                                  d[1] + ");\r\ntrans[2]=zstart+x*(" + d[2] + ");";
  Zeilen(t, {"DEF Translation" + nr + " Script {", "eventIn SFFloat plus",
             "eventIn SFFloat minus", "eventOut SFFloat transparenz", "eventOut SFVec3f trans",
             "eventOut MFString text", "url [ \"javascript:", "x=0;", "xstart=0;", "ystart=0;",
             "zstart=0;", "trans[0]=0;", "trans[1]=0;", "trans[2]=0;", "function plus (value) {",
             "if (value) {x=x+0.02;", verschieben, "} }", "function minus(value)",
             "{ if (value) {x=x-0.02;", verschieben, "}", "} \" ] }", "",
             "# " + std::string(kStrich) + "Ende Script Vektor" + std::string(kEndeRest),
             "ROUTE TasterTranslation" + nr + "1.isActive  TO TimerTranslation" + nr +
                 "1.set_enabled",
             "ROUTE TasterTranslation" + nr + "2.isActive  TO TimerTranslation" + nr +
                 "2.set_enabled",
             "ROUTE TimerTranslation" + nr + "1.fraction_changed TO Translation" + nr + ".minus",
             "ROUTE TimerTranslation" + nr + "2.fraction_changed TO Translation" + nr + ".plus",
             "ROUTE Translation" + nr + ".trans TO Gruppe" + gr + ".set_translation"});
  // VrmlEnde writes slots in order, 1 to kSkriptPlaetze, with the four slot kinds interleaved per
  // slot.
  zustand.skripte.translation[platz] = t;
}

}  // namespace orvalo
