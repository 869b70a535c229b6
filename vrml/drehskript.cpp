// Rotation buttons: every button adds its timer, variables, events, function
// and routes to the pieces of its group's script, and the group's script slot
// is rebuilt whole from them, so one "Drehen<g>" Script serves all buttons of
// group g. Each step multiplies the group's rotation (as a quaternion) by the
// step rotation about the button's axis.
#include <cmath>

#include "vrml/skelett.h"
#include "vrml/steuerung.h"

namespace orvalo {

using namespace vrml;

namespace {

// Pi to nine decimals, used for the degree-to-radian conversions below.
constexpr double kPi = 3.141592653;
constexpr std::string_view kStrich = "---------------------------------------------------------";

// The body of z<n>: quaternion product of the step (y) and the current turn (x).
void Drehschritt(std::string& f, const std::string& nr, const std::string& h,
                 const std::array<std::string, 3>& q, bool zaehlen) {
  // Emits JavaScript: y is the step quaternion (cos h, q) and x is read from drehung with its
  // angle halved; the two are swapped and multiplied, the product is normalised by a, and acos
  // recovers the half-angle.
  Zeilen(f, {"y0=Math.cos(" + h + ");", "y1=" + q[0] + ";", "y2=" + q[1] + ";",
             "y3=" + q[2] + ";", "", "x0=Math.cos(drehung[3]/2);", "x1 =drehung[0];",
             "x2 =drehung[1];", "x3 =drehung[2];", "", "r=x0;x0=y0;y0=r;", "r=x1;x1=y1;y1=r;",
             "r=x2;x2=y2;y2=r;", "r=x3;x3=y3;y3=r;", "", "zz1 = x0*y1+x1*y0+x2*y3-x3*y2;",
             "zz2 = x0*y2-x1*y3+x2*y0+x3*y1;", "zz3 = x0*y3+x1*y2-x2*y1+x3*y0;",
             "zz0 = x0*y0-x1*y1-x2*y2-x3*y3;", "",
             "a=Math.sqrt(zz1*zz1+zz2*zz2+zz3*zz3+zz0*zz0);", "winkel =Math.acos(zz0/a);",
             "zz1=zz1/a;", "zz2=zz2/a;", "zz3=zz3/a;", ""});
  // Only when a maximum is set does dreh<n> add up the turned half-angles that the limit test
  // compares with b.
  if (zaehlen) Zeilen(f, {"dreh" + nr + " += Math.abs(" + h + ");"});
  Zeilen(f, {"drehung[0] = zz1;", "drehung[1] = zz2;", "drehung[2] = zz3;",
             "drehung[3] = winkel*2;"});
}

std::string Slot(const DrehBausteine& b, const std::string& gr) {
  std::string t;
  Zeilen(t, {"# " + std::string(kStrich) + "Beginn Script Drehen" + gr +
                 " -----------------------------------------------------",
             ""});
  t += b.timer;
  Zeilen(t, {"", "DEF Drehen" + gr + " Script", "{"});
  t += b.ereignisse;
  Zeilen(t, {"   eventOut SFRotation drehung ", "", " url [", "     'javascript:"});
  t += b.variablen;
  Zeilen(t, {"var zeit=0;", "var zahlalt=-3;", "drehung[0]=0;", "drehung[2]=0;",
             "drehung[1]=0;", "drehung[3]=0;", ""});
  t += b.funktionen;
  Zeilen(t, {"'", " ]", " }", ""});
  t += b.routen;
  Zeilen(t, {"ROUTE Drehen" + gr + ".drehung TO Gruppe" + gr + ".set_rotation", "",
             "# " + std::string(kStrich) + "Ende Script Drehen" + gr +
                 " --------------------------------------------------------"});
  // Every single quote in the slot becomes a double quote, including the quotes around the
  // javascript url.
  for (char& c : t)
    if (c == '\'') c = '"';
  return t;
}

}  // namespace

void SkriptDrehen(VrmlZustand& zustand, double n, Punkt achse, double schritt, double maximum,
                  double art, double g) {
  // Platz gives the group's slot; 0 means there is no slot and the call adds nothing.
  const int platz = Platz(g);
  if (platz == 0) return;
  const std::string nr = Nummer(n), gr = Nummer(g);
  // Art 2 drives the step from a looping timer; any other value steps once per button event.
  const bool animiert = art == 2;
  // One threshold for the maximum angle, so the braces it opens are also closed.
  const bool mitMaximum = std::abs(maximum) > 0.00001;
  // Half the step angle in radians: a step of 10 gives π·10/360 ≈ 0.08726646.
  const double halb = kPi * schritt / 360;
  const std::string h = Zahl(halb, "###0.00000000");
  // Half the maximum angle in radians, less a small margin, in the same half-angle units that
  // dreh<n> adds up.
  const std::string b = Zahl(kPi * maximum / 360 - 0.00001, "###0.00000000");
  double laenge = std::sqrt(achse.x * achse.x + achse.y * achse.y + achse.z * achse.z);
  // A zero axis is given length 1 to avoid division by zero, which leaves the vector part of the
  // quaternion zero.
  if (laenge == 0) laenge = 1;
  const double s = std::sin(halb) / laenge;
  // The vertical axis (mathematical z) is the VRML y axis.
  const std::array<std::string, 3> q{Zahl(s * achse.x, "##0.000000"),
                                     Zahl(s * achse.z, "##0.000000"),
                                     Zahl(s * achse.y, "##0.000000")};

  // Pieces build up per slot over calls; each button appends its own parts.
  DrehBausteine& bau = zustand.skripte.drehBausteine[platz];
  Zeilen(bau.variablen, {"var dreh" + nr + "=0;", "var zustand" + nr + "=0;"});
  // Section headers are written only while a piece is still empty, so each appears once.
  if (bau.timer.empty()) Zeilen(bau.timer, {"# Timer für Drehungen "});
  Zeilen(bau.timer, {"DEF TimerR" + nr + " TimeSensor", "{",
                     animiert ? "  enabled TRUE" : "  enabled FALSE", "  cycleInterval 2",
                     "  loop TRUE", "}"});
  std::string& f = bau.funktionen;
  if (f.empty()) Zeilen(f, {"// Funktionen für Drehungen "});
  // The function body runs only for positive event values.
  Zeilen(f, {"", "function z" + nr + "(eventValue) {", "zeit +=0.1;", "       if (eventValue >0) {"});
  if (animiert) {
    Zeilen(f, {"if(zustand" + nr + "==1){"});
    if (mitMaximum)
      Zeilen(f, {"if (dreh" + nr + ">" + b + ") {dreh" + nr + "=0;zustand" + nr + "=0;}else{"});
  }
  Drehschritt(f, nr, h, q, mitMaximum);
  if (animiert) {
    Zeilen(f, {"}"});
    if (mitMaximum) Zeilen(f, {"}"});
  }
  // zs toggles zustand<n>, but at most once every 1.8 units of zeit, which each z call raises by
  // 0.1.
  Zeilen(f, {"       }", "     }", "function zs" + nr + "(eventValue)", "{",
             "  if (zustand" + nr + " == 0){if(zeit-zahlalt > 1.8){zustand" + nr +
                 "=1;zahlalt=zeit;}}",
             "  if (zustand" + nr + " == 1){if(zeit-zahlalt > 1.8){zustand" + nr +
                 "=0;zahlalt=zeit;}}",
             "}"});
  if (bau.routen.empty()) Zeilen(bau.routen, {"# Routen für Drehungen "});
  if (bau.ereignisse.empty()) Zeilen(bau.ereignisse, {"# Variablen "});
  if (animiert) {
    Zeilen(bau.routen, {"ROUTE TasterRotation" + nr + ".isActive TO Drehen" + gr + ".zs" + nr,
                        "ROUTE TimerR" + nr + ".fraction_changed TO Drehen" + gr + ".z" + nr});
    Zeilen(bau.ereignisse, {"   eventIn  SFBool    zs" + nr, "   eventIn  SFFloat    z" + nr,
                            "   eventOut  SFBool    wert" + nr});
  } else {
    Zeilen(bau.routen, {"ROUTE TasterRotation" + nr + ".isActive TO Drehen" + gr + ".z" + nr});
    Zeilen(bau.ereignisse, {"   eventIn  SFBool    z" + nr});
  }
  bau.gruppe = gr;
  // The slot is rebuilt now unless rotation scripts are deferred; in that case
  // DrehSkripteSchreiben builds it later.
  if (!zustand.drehSkripteAmEnde) zustand.skripte.drehen[platz] = Slot(bau, gr);
}

void DrehSkripteSchreiben(VrmlZustand& zustand) {
  // A slot with an empty gruppe was never used by SkriptDrehen and keeps its text.
  for (int platz = 1; platz <= kSkriptPlaetze; ++platz) {
    const DrehBausteine& bau = zustand.skripte.drehBausteine[platz];
    if (!bau.gruppe.empty()) zustand.skripte.drehen[platz] = Slot(bau, bau.gruppe);
  }
}

}  // namespace orvalo
