// The vector arrow and its stretching script.
#include "vrml/vektorpfeil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vrml/formen.h"
#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

// Every value of one arrow, already written as text.
struct Pfeil {
  std::string dX, dY, dZ, L;        // scaled vector ("#0.000000")
  std::string x0, z0, my0;          // start X0, Z0, −Y0 ("#0.000000")
  std::string xs, ys, zs;           // cone centre
  std::string xv, yv, zv;           // cone centre of the flipped head
  std::string rho, c8, k;           // 0.125·c/L, 0.125·c, shaft factor
  std::string h1, h2, h3;           // −k·d/2
  std::string achseX, achseZ;       // rotation axis (x, 0, z)
  std::string phi, phiGedreht;      // head angle and the flipped one
};

// Text of the label inside a JavaScript string in single quotes inside a
// VRML string: neither quote nor backslash may end either of them.
std::string JsText(std::string_view text) {
  // Each character is escaped for two readers in turn: the VRML string strips one level of
  // backslashes, then JavaScript strips the next. For example, a'b becomes a\\'b, which VRML hands
  // on as a\'b.
  std::string t;
  for (char c : text) {
    if (c == '\\') t += "\\\\\\\\";
    else if (c == '\'') t += "\\\\'";
    else if (c == '"') t += "\\\"";
    else t += c;
  }
  return t;
}

// A step that follows a "-" or "+" is bracketed when negative, so that "--"
// never forms the decrement operator.
std::string NachOperator(const std::string& s) { return s.starts_with('-') ? "(" + s + ")" : s; }

// Builds the JavaScript bodies of plus and minus. Each moves the stretch factor x by the step s,
// switches the head between normal and flipped where x crosses −3·rho, and recomputes scale,
// translations, angle and label. f is the power of ten used for the shown rounding.
std::string Funktionen(const Pfeil& p, const std::string& s,
                   const std::string& f, std::string_view text) {
  // xx is the tip's factor, (x·k·L + 2·c8)/L rounded to six decimals. Because 2·c8 = 0.25·c is the
  // cone height, x = 1 with k = 1 gives 1 + 2·rho.
  const std::string xx = "xx=Math.round(1000000*((x)*(" + p.k + ")*" + p.L + "+2*" + p.c8 +
                         ")/" + p.L + ")/1000000;";
  // xy is the same factor rounded by f for the label; f = "100" gives two decimals.
  const std::string xy = "xy=Math.round(" + f + "*((x)*(" + p.k + ")*" + p.L + "+2*" + p.c8 +
                         ")/" + p.L + ")/" + f + ";";
  const std::string textZeile = "text[0]='" + JsText(text) + " = '+xy;";
  const std::string hs[3] = {p.h1, p.h2, p.h3};
  const std::string ds[3] = {p.dX, p.dY, p.dZ};
  const char* starts[3] = {"xstart", "ystart", "zstart"};
  // drei emits one script line for each component i = 0, 1, 2, with ds, hs and the start names
  // indexed alike.
  auto drei = [&](auto zeile) {
    std::string t;
    for (int i = 0; i < 3; ++i) Zeilen(t, {zeile(i)});
    return t;
  };
  const std::string idx[3] = {"[0]", "[1]", "[2]"};
  const char* langStarts[3] = {"xxstart", "yystart", "zzstart"};
  // transk moves the attached group along with the tip: the tip's start plus (xx − 1) times d.
  const std::string transk = drei([&](int i) {
    return "transk" + idx[i] + "=" + langStarts[i] + "+(xx-1)*(" + ds[i] + ");";
  });
  // trans is the cylinder shift −(x − 2 + 3·ze·rho)·h; at x = 1 and ze = 0 it equals h, the start
  // value.
  const std::string trans = drei([&](int i) {
    return "trans" + idx[i] + "=-(x-2+3*ze*" + p.rho + ")*(" + hs[i] + ");";
  });
  // vStart and sStart set the cone start to the flipped or the normal centre, as three lines
  // joined by CRLF.
  const std::string vStart = "xstart=" + p.xv + ";\r\nystart=" + p.yv + ";\r\nzstart=" + p.zv + ";";
  const std::string sStart = "xstart=" + p.xs + ";\r\nystart=" + p.ys + ";\r\nzstart=" + p.zs + ";";
  std::string t;
  // plus acts only on a nonzero timer fraction. Below x = −3·rho the shaft scale becomes −x −
  // 3·rho and ze = 1 marks the flipped head; otherwise the scale is x itself.
  Zeilen(t, {"function plus (value) {", "if (value) {x=x+" + s + ";skal[0]=1;skal[2]=1;", xx,
             "if (x<-3*" + p.rho + ") {", "skal[1]=-x-3*" + p.rho + ";ze=1;", vStart, "}", "else{",
             sStart, "skal[1]=x;ze=0;", "}", "if (x>-3*" + p.rho + ") {dreh[3]=" + p.phi + "}", xx,
             xy, textZeile});
  t += drei([&](int i) { return "trans" + idx[i] + "=trans" + idx[i] + "-" + NachOperator(s) + "*(" + hs[i] + ");"; });
  t += trans + transk;
  // tran places the cone at its start minus 2·(x − 1)·h, so at x = 1 the cone sits at its start
  // point.
  t += drei([&](int i) { return "tran" + idx[i] + "= " + starts[i] + "-(0+(x-1)*2+0)*(" + hs[i] + ");"; });
  // minus mirrors plus with the step subtracted, and sets the flipped angle phiGedreht while x is
  // below −3·rho.
  Zeilen(t, {"} }", "function minus(value)",
             "{ if (value) {x=x-" + NachOperator(s) + ";skal[0]=1;skal[2]=1;", xx,
             "if (x<-3*" + p.rho + ")", "{", "skal[1]=-x-3*" + p.rho + ";ze=1;", vStart, "}",
             "else", "{", sStart, "ze=0;skal[1]=x;", "}",
             "if (x<-3*" + p.rho + ") {dreh[3]=" + p.phiGedreht + "}", xx, xy, textZeile});
  t += drei([&](int i) { return "trans" + idx[i] + "=trans" + idx[i] + "+" + s + "*(" + hs[i] + ");"; });
  t += trans + transk;
  t += drei([&](int i) { return "tran" + idx[i] + "=" + starts[i] + "-(0+(x-1)*2+0)*(" + hs[i] + ");"; });
  Zeilen(t, {"}"});
  return t;
}

}  // namespace

namespace {

constexpr std::string_view kStrich = "---------------------------------------------------------";

// Turns the scaled vector d, its length, the scaled start p0, the scale c and the unscaled length
// betrag into the texts of one arrow. The y of p0 lands in z0 and its z in my0.
Pfeil Werte(VrmlPunkt d, double laenge, VrmlPunkt p0, double c, double betrag) {
  constexpr std::string_view m = "#0.000000";
  Pfeil p;
  p.dX = Zahl(d.x, m);
  p.dY = Zahl(d.y, m);
  p.dZ = Zahl(d.z, m);
  p.L = Zahl(laenge, m);
  p.x0 = Zahl(p0.x, m);
  p.z0 = Zahl(p0.y, m);
  p.my0 = Zahl(p0.z, m);
  // rho puts the cone centre (1 − rho)·d half a cone height (0.125·c) before the tip, and the
  // flipped centre as far beyond it. For c = 2 and L = 4, rho = 0.0625 and the centre is 0.9375·d,
  // 0.25 short of the tip.
  const double rho = 0.125 * c / laenge, k1 = 1 - rho, k2 = 1 + rho;
  p.xs = Zahl(k1 * d.x, m);
  p.ys = Zahl(k1 * d.y, m);
  p.zs = Zahl(k1 * d.z, m);
  p.xv = Zahl(k2 * d.x, m);
  p.yv = Zahl(k2 * d.y, m);
  p.zv = Zahl(k2 * d.z, m);
  p.rho = Zahl(rho, m);
  p.c8 = Zahl(0.125 * c, m);
  // k shortens the shaft by 0.25 of the unscaled length; |v| = 2 gives k = 0.875. h = −k·d/2 is
  // minus half of that shaft.
  const double k = 1 - 0.25 / betrag;
  p.k = Zahl(k, "#0.0000");
  // Spaces are removed from the text of k before it is placed inside script expressions.
  Ersetzen(" ", "", p.k);
  p.h1 = Zahl(-k * d.x / 2, "#0.0000");
  p.h2 = Zahl(-k * d.y / 2, "#0.0000");
  p.h3 = Zahl(-k * d.z / 2, "#0.0000");
  // The head's y axis turns onto d; pointing straight down it turns half about x.
  const double q = d.y / laenge;
  // (d.z, 0, −d.x) is the cross product y × d; it is zero only when d lies on the y axis.
  double ax = d.z, az = -d.x, phi;
  if (q == 1) {
    phi = 0;
  } else if (ax == 0 && az == 0) {
    ax = 1;
    phi = 3.141592653;
  } else {
    // π/2 − atan(q/√(1 − q²)) equals acos(q), the angle between y and d. For d = (1, 1, 0), q ≈
    // 0.7071, phi ≈ 0.785 and the axis is (0, 0, −1).
    phi = 1.5708 - std::atan(q / std::sqrt(1 - q * q));
  }
  p.achseX = Zahl(ax, m);
  p.achseZ = Zahl(az, m);
  p.phi = Zahl(phi, "##0.000000");
  // The flipped head is turned half a turn further.
  p.phiGedreht = Zahl(phi + 3.141592653, "##0.000000");
  return p;
}

// Start, tip and the height-line points of the arrow, relative to its start.
std::string Linien(VrmlPunkt d, VrmlPunkt p0, Farbe f, double hoehe, double r) {
  constexpr std::string_view m = "#0.000000";
  const std::string mx = Zahl(-p0.x, m), mz = Zahl(-p0.y, m), y0 = Zahl(-p0.z, m);
  const std::string dx = Zahl(d.x, m), dz = Zahl(d.z, m);
  FormDaten l;
  // Points are relative to the start because the enclosing Transform translates by p0. Point 0 is
  // the start and 1 the tip; 4 and 7 are their feet at local y = −p0.y, which is world y 0. Points
  // 3 and 5 lie on the world x axis, and 2 and 6 on the world z axis.
  Zeilen(l.punkte, {"0.0 0.0 0.0,", Tripel3(d.x, d.y, d.z, "##0.0000") + ",",
              mx + " " + mz + " " + dz + ",",  dx + " " + mz + " " + y0 + ",",
              dx + " " + mz + " " + dz + ",",  "0.0 " + mz + " " + y0 + ",",
              mx + " " + mz + " 0.0,",         "0.0 " + mz + " 0.0,"});
  l.farbIndex = "[ ";
  // Height lines, in colour 1 (grey), join each foot to its own point and to its projections on
  // the x and z axes.
  if (hoehe == 1) {
    Zeilen(l.segmente,
           {"2, 4, -1,", "3, 4, -1,", "1, 4, -1,", "5, 7, -1,", "6, 7, -1,", "0, 7, -1,"});
    l.farbIndex += " 1, 1, 1, 1, 1, 1,";
  }
  if (r == 0) Zeilen(l.segmente, {"0, 1, -1,"});
  // The final index 0 gives the shaft its colour f.
  l.farbIndex += " 0, ]";
  Zeilen(l.farben, {FarbText(f) + ",", "0.5 0.5 0.5, "});
  return Linienform(l);
}

// Builds the cone head; a numbered arrow names it VektorCone<n> so the script can move and turn
// it. The base radius is 0.075·c for a line shaft and 3·c·r for a cylinder; both equal 0.075 at c
// = 1, r = 0.025.
std::string Kopf(const Pfeil& p, const std::string& nr, Farbe f, double c, double r) {
  std::string t;
  Zeilen(t, {(nr.empty() ? "" : "DEF VektorCone" + nr) + " Transform {", "children [", "Shape {",
             "appearance Appearance {", "material Material {", "diffuseColor " + FarbText(f),
             "transparency 0.0 ", "}", "}", "geometry Cone {", "", "",
             "bottomRadius " + Zahl(r == 0 ? 0.075 * c : 3 * c * r, "##0.0000"),
             "height " + Zahl(0.25 * c, "##0.000000"), "", "}", "}", "]",
             "rotation " + p.achseX + " " + Zahl(0, "#0.000000") + " " + p.achseZ + " " + p.phi,
             "translation " + p.xs + " " + p.ys + " " + p.zs + ",", "}", ""});
  return t;
}

// Writes a disabled, looping two-second timer. A button's isActive route enables it, and its
// fraction_changed then drives plus or minus.
void Timer(std::string& t, const std::string& name) {
  Zeilen(t, {"DEF " + name + " TimeSensor", "{", "enabled FALSE", "cycleInterval 2",
             "loop TRUE", "}", ""});
}

// Builds two TimeSensors, the Script with its start values, and the ROUTEs that tie button pair b,
// cone, cylinder, label t and group g to it.
std::string Skript(const Pfeil& p, const std::string& nr, double g, double b, double t,
                   double s, double runden, bool zylinder, std::string_view text) {
  constexpr std::array<std::string_view, 4> kRundung{"1", "10", "100", "1000"};
  // runden is rounded and clamped to 0..3, with non-finite values taken as 0. For example, 2.4
  // picks "100", which shows two decimals.
  const double u = std::isfinite(runden) ? std::clamp(std::round(runden), 0.0, 3.0) : 0;
  const std::string f(kRundung[static_cast<std::size_t>(u)]);
  const std::string bn = Nummer(b);
  std::string k;
  Zeilen(k, {"# " + std::string(kStrich) + "Beginn Script Vektor" + nr +
                 " -----------------------------------------------------",
             "", ""});
  Timer(k, "TimerV" + nr + "1");
  Timer(k, "TimerV" + nr + "2");
  // The start values match the arrow as drawn: x = 1, cone at its normal centre, cylinder shift h
  // and group at the tip p0 + d.
  Zeilen(k, {"DEF Vektor" + nr + " Script {", "eventIn SFFloat plus", "eventIn SFFloat minus",
             "eventOut SFFloat transparenz", "eventOut SFVec3f skal", "eventOut SFVec3f trans",
             "eventOut SFVec3f tran", "eventOut SFVec3f transk", "eventOut MFString text",
             "eventOut SFRotation dreh", "url [ \"javascript:", "var x=1.00;", "var xx=1;",
             "var xy=1;", "var ze=0;", "var ttt=(1-" + p.k + ")", "tran[0]=" + p.xs + ";",
             "tran[1]=" + p.ys + ";", "tran[2]=" + p.zs + ";", "var xstart=" + p.xs + ";",
             "var ystart=" + p.ys + ";", "var zstart=" + p.zs + ";", "trans[0]=" + p.h1 + ";",
             "trans[1]=" + p.h2 + ";", "trans[2]=" + p.h3 + ";",
             "var xxstart=" + p.x0 + "+(" + p.dX + ");", "var yystart=" + p.z0 + "+(" + p.dY + ");",
             "var zzstart=" + p.my0 + "+(" + p.dZ + ");", "dreh[0]=" + p.achseX + ";",
             "dreh[1]=" + Zahl(0, "#0.000000") + ";", "dreh[2]=" + p.achseZ + ";",
             "dreh[3]=" + p.phi + ";", "skal[0]=1;", "skal[1]=1;", "skal[2]=1;",
             "transk[0]=xxstart+(xx-1)*(" + p.dX + ");", "transk[1]=yystart+(xx-1)*(" + p.dY + ");",
             "transk[2]=zzstart+(xx-1)*(" + p.dZ + ");"});
  k += Funktionen(p, Zahl(s, "#0.0#####"), f, text);
  // Button 1 of pair b enables the timer that drives minus; button 2 enables the one that drives
  // plus.
  Zeilen(k, {"} \" ] }", "",
             "# " + std::string(kStrich) + "Ende Script Vektor" + nr +
                 " --------------------------------------------------------",
             "ROUTE TasterVektor" + bn + "1.isActive  TO TimerV" + nr + "1.set_enabled",
             "ROUTE TasterVektor" + bn + "2.isActive  TO TimerV" + nr + "2.set_enabled",
             "ROUTE TimerV" + nr + "1.fraction_changed TO Vektor" + nr + ".minus",
             "ROUTE TimerV" + nr + "2.fraction_changed TO Vektor" + nr + ".plus"});
  // Only a cylinder shaft carries the name VektorZylinder<n>.
  if (zylinder)
    Zeilen(k, {"ROUTE Vektor" + nr + ".skal TO VektorZylinder" + nr + ".set_scale",
               "ROUTE Vektor" + nr + ".trans TO VektorZylinder" + nr + ".set_translation"});
  Zeilen(k, {"ROUTE Vektor" + nr + ".tran TO VektorCone" + nr + ".set_translation",
             "ROUTE Vektor" + nr + ".dreh TO VektorCone" + nr + ".set_rotation"});
  // Label and group routes are written only for positive numbers.
  if (t > 0) Zeilen(k, {"ROUTE Vektor" + nr + ".text TO tex" + Nummer(t) + ".set_string"});
  if (g > 0) Zeilen(k, {"ROUTE Vektor" + nr + ".transk TO Gruppe" + Nummer(g) + ".set_translation"});
  return k;
}

}  // namespace

// Draws the arrow inside a Transform at the scaled start. A numbered arrow that gets a slot also
// has its script stored.
std::string Vektorpfeil(VrmlZustand& zustand, Punkt v, Punkt start, double c, Farbe f,
                        double hoehe, double r, double n, double g, double b, double t,
                        double s, double runden, std::string_view text) {
  const VrmlPunkt d = Abbilden(v, c);
  const double laenge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The negated test also returns empty when the length is NaN.
  if (!(laenge > 0)) return {};
  const VrmlPunkt p0 = Abbilden(start, c);
  const double betrag = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const Pfeil p = Werte(d, laenge, p0, c, betrag);
  // Without a positive number no DEF names are written, so nothing can be routed to the arrow.
  const std::string nr = n > 0 ? Nummer(n) : "";
  std::string k;
  Zeilen(k, {"Transform {", "children ["});
  k += Linien(d, p0, f, hoehe, r);
  k += Kopf(p, nr, f, c, r);
  Zeilen(k, {"]", "translation " + Tripel3(p0.x, p0.y, p0.z, "0.0000") + ",", "}", ""});
  // The cylinder runs from start to start + k·v, which makes it 0.25 shorter than v in
  // mathematical units.
  if (r > 0) {
    const double kf = 1 - 0.25 / betrag;
    const Punkt ende{start.x + kf * v.x, start.y + kf * v.y, start.z + kf * v.z};
    k += Zylinder(start, ende, c, f, r, 0, 0, 0, nr.empty() ? "" : "#VektorZylinder" + nr);
  }
  // The script is stored only when Platz yields a slot above 0, and it replaces any earlier script
  // in that slot.
  if (const int platz = Platz(n); platz > 0)
    zustand.skripte.vektor[platz] = Skript(p, nr, g, b, t, s, runden, r > 0, text);
  return k;
}

}  // namespace orvalo
