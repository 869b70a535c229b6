// The coordinate system: planes, grid, axes with ticks, labels and, when the
// axes are cylinders, three cylinders with cone heads.
#include <algorithm>
#include <cmath>

#include "vrml/formen.h"
#include "vrml/rahmen.h"
#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

// Sizes of one coordinate system, each as written.
struct Masse {
  int n;          // N: axes from -N to N
  double g;       // scale
  std::string s, sMinus, m;  // g·N, g·N − 0.05, g·N + 0.05 ("0.00")
  std::string minusS, minusSMinus;  // −g·N, −(g·N − 0.05)
  double f1;      // label size g·F/20
};

std::string P(std::string_view x, std::string_view y, std::string_view z) {
  return std::string(x) + " " + std::string(y) + " " + std::string(z) + ",";
}

// Segment k joins points 2k and 2k+1, which holds only while each line writes exactly two points;
// k = 3 gives "6, 7, -1,".
std::string Segment(int k) {
  return Zahl(2.0 * k, "##0") + ", " + Zahl(2.0 * k + 1, "##0") + ", -1,";
}

std::string Ebenen(const Masse& m, Farbe farbe, double transparenz,
                   std::array<double, 3> flags) {
  const std::string s = m.s, ms = m.minusS;
  FormDaten d;
  // Three squares of half-width g·N. Points 0-3 have VRML y 0 (the mathematical x-y plane), 4-7
  // have VRML z 0 (x-z) and 8-11 have VRML x 0 (y-z), matching the order of flags {xy, xz, yz}.
  Zeilen(d.punkte, {P(ms, "0.0", ms),  P(s, "0.0", ms),  P(s, "0.0", s),  P(ms, "0.0", s),  "",
              P(ms, ms, "0.0"),  P(s, ms, "0.0"),  P(s, s, "0.0"),  P(ms, s, "0.0"),  "",
              P("0.0", ms, ms),  P("0.0", ms, s),  P("0.0", s, s),  P("0.0", s, ms)});
  constexpr std::array<std::string_view, 3> kFlaechen{
      "0, 1, 2, 3, 0, -1,", "4, 5, 6, 7, 4, -1,", "8, 9, 10, 11, 8, -1,"};
  d.farbIndex = "[ ";
  for (int i = 0; i < 3; ++i)
    if (flags[i] > 0) {
      Zeilen(d.segmente, {kFlaechen[i]});
      d.farbIndex += "0,";
    }
  d.farbIndex += " ]";
  Zeilen(d.farben, {FarbText(farbe)});
  return Flaechenform(d, transparenz);
}

// Six families of grid lines, each for i = -N … N; family 1 and 2 lie in the
// VRML x-y plane (mathematical x-z), 3 and 4 in x-z (x-y), 5 and 6 in y-z.
std::string Raster(const Masse& m, Farbe farbe, double rxy, double rxz, double ryz) {
  const std::string s = m.s, ms = m.minusS;
  // Families 0-1 have VRML z 0 and follow rxz, 2-3 have VRML y 0 and follow rxy, and 4-5 have VRML
  // x 0 and follow ryz.
  const std::array<double, 6> flag{rxz, rxz, rxy, rxy, ryz, ryz};
  FormDaten d;
  d.farbIndex = "[ ";
  int k = 0;
  for (int f = 0; f < 6; ++f)
    for (int i = -m.n; i <= m.n; ++i, ++k) {
      const std::string t = Zahl(m.g * i, "##0.00");
      switch (f) {
        case 0: Zeilen(d.punkte, {P(ms, t, "0.0"), P(s, t, "0.0")}); break;
        case 1: Zeilen(d.punkte, {P(t, ms, "0.0"), P(t, s, "0.0")}); break;
        case 2: Zeilen(d.punkte, {P(t, "-0.00", ms), P(t, "-0.00", s)}); break;
        case 3: Zeilen(d.punkte, {P(ms, "-0.00", t), P(s, "-0.00", t)}); break;
        case 4: Zeilen(d.punkte, {P("0.0", t, ms), P("0.0", t, s)}); break;
        default: Zeilen(d.punkte, {P("0.0", ms, t), P("0.0", s, t)}); break;
      }
      if (flag[f] > 0) {
        Zeilen(d.segmente, {Segment(k)});
        d.farbIndex += "0, ";
      }
    }
  d.farbIndex += " ]";
  Zeilen(d.farben, {FarbText(farbe) + ","});
  return Linienform(d);
}

std::string Achsen(const Masse& m, Farbe farbe, bool zylinder) {
  const std::string s = m.s, ms = m.minusS, sm = m.sMinus, msm = m.minusSMinus;
  FormDaten d;
  d.farbIndex = "[ ";
  int k = 0;
  // Eighteen points form 9 segments: the three axes from -g·N to g·N, plus two arrow strokes at
  // the positive ends of VRML x and y and at the negative end of VRML z, which is mathematical +y.
  if (!zylinder) {
    Zeilen(d.punkte, {P(ms, "0.0", "0.0"),    P(s, "0.0", "0.0"),      P("0.0", ms, "0.0"),
                P("0.0", s, "0.0"),     P("0.0", "0.0", ms),     P("0.0", "0.0", s),
                P(s, "0.0", "0.0"),     P(sm, "0.0", "-0.015"),  P(s, "0.0", "0.0"),
                P(sm, "0.0", "0.015"),  P("0.0", "0.0", ms),     P("0.015", "0.0", msm),
                P("0.0", "0.0", ms),    P("-0.015", "0.0", msm), P("0.0", s, "0.0"),
                P("0.015", sm, "0.0"),  P("0.0", s, "0.0"),      P("-0.015", sm, "0.0")});
    for (; k < 9; ++k) {
      Zeilen(d.segmente, {std::to_string(2 * k) + ", " + std::to_string(2 * k + 1) + ", -1,"});
      d.farbIndex += "0,";
    }
  }
  // k continues from 9, or from 0 when cylinders replace the line axes, so tick segments index the
  // points after any arrow points.
  Zeilen(d.punkte, {" "});
  for (int familie = 0; familie < 3; ++familie)
    for (int i = 1 - m.n; i <= m.n - 1; ++i, ++k) {
      const std::string t = Zahl(m.g * i, "##0.00");
      if (familie == 0) Zeilen(d.punkte, {P("0.0", t, "-0.04"), P("0.0", t, "0.04")});
      if (familie == 1) Zeilen(d.punkte, {P(t, "0.0", "-0.04"), P(t, "0.0", "0.04")});
      if (familie == 2) Zeilen(d.punkte, {P("-0.04", "0.0", t), P("0.04", "0.0", t)});
      Zeilen(d.segmente, {Segment(k)});
      d.farbIndex += "0, ";
    }
  d.farbIndex += " ]";
  Zeilen(d.farben, {FarbText(farbe) + ","});
  return Linienform(d);
}

std::string Beschriftungen(const VrmlZustand& zustand, const Masse& m, bool dreiD) {
  // Axis letters are 1.25 times the number size, and the text depth is a tenth of it.
  const std::string f1 = Zahl(m.f1, "##0.000"), f2 = Zahl(1.25 * m.f1, "##0.000");
  TextDaten d;
  d.farbe = zustand.achsenFarbe;
  d.dreiD = dreiD;
  d.tiefe = Zahl(m.f1 / 10, "##0.0000");
  d.drehung = "rotation 0 1 0 " + TextDrehungText(zustand);
  std::string t;
  auto label = [&](std::string text, const std::string& groesse, std::string position) {
    d.text = std::move(text);
    d.groesse = groesse;
    d.position = "translation " + position;
    t += Textform(d);
    t += NL;
  };
  // Numbered ticks every second unit: i = 1-N, 3-N, … N-1.
  auto zahlen = [&](auto position) {
    // N = 4 labels -3, -1, 1, 3; N = 3 labels -2, 0, 2.
    for (int i = 1 - m.n; i <= m.n - 1; i += 2) label(Zahl(i, "##"), f1, position(i));
  };
  // Numbers for mathematical y sit at VRML z = -g·i because y is written negated; the letter y
  // goes just past the end at -m.
  zahlen([&](int i) { return "-0.1  0.01 " + Zahl(-m.g * i, "0.00"); });
  label("y", f2, "-0.1  0.01 -" + m.m);
  zahlen([&](int i) { return Zahl(m.g * i, "0.00") + " 0.00 0.1"; });
  label("x", f2, m.m + " -0.05 0.1");
  zahlen([&](int i) { return "-0.1 " + Zahl(m.g * i, "0.00") + " 0.05"; });
  label("z", f2, "-0.1 " + m.m + " 0.05");
  return t;
}

std::string Zylinderachsen(const VrmlZustand& zustand, int n, double g) {
  const Farbe f = zustand.achsenFarbe;
  // Shafts run from -n to n-0.2 and cones from n-0.4 to their apex at n, so each shaft ends inside
  // its cone. All lengths are multiplied by g in the writers. The z shaft is vertical, which
  // Zylinder nudges in x.
  const double a = n - 0.2, b = n - 0.4;
  std::string t;
  t += Zylinder({a, 0, 0}, {-1.0 * n, 0, 0}, g, f, 0.03, 0, 0, 0, "");
  t += Zylinder({0, a, 0}, {0, -1.0 * n, 0}, g, f, 0.03, 0, 0, 0, "");
  t += Zylinder({0, 0, a}, {0, 0, -1.0 * n}, g, f, 0.03, 0, 0, 0, "");
  t += Kegel({1.0 * n, 0, 0}, {b, 0, 0}, g, f, 0.08, 0, 0, 0, "");
  t += Kegel({0, 1.0 * n, 0}, {0, b, 0}, g, f, 0.08, 0, 0, 0, "");
  t += Kegel({0, 0, 1.0 * n}, {0, 0, b}, g, f, 0.08, 0, 0, 0, "");
  return t;
}

// Larger systems would only exhaust memory; the kit's slider ends at 30.
constexpr int kGroessteGroesse = 10000;

}  // namespace

std::string Koordinatensystem(const VrmlZustand& zustand, Farbe ebene, double transparenz,
                              double groesse, double xy, double xz, double yz, double rxy,
                              double rxz, double ryz, double skala, double schrift,
                              double dreiD) {
  Masse m;
  // Non-finite sizes count as 0; others are rounded and held in 0…10000, so 5.5 gives 6 and -3
  // gives 0.
  const double n = std::isfinite(groesse) ? std::round(groesse) : 0;
  m.n = static_cast<int>(std::clamp(n, 0.0, double(kGroessteGroesse)));
  m.g = skala;
  // With skala 0.5 and N 4: s = 2, sMinus = 1.95, m = 2.05, minusS = -2 and minusSMinus = -1.95.
  m.s = Zahl(skala * m.n, "0.00");
  m.sMinus = Zahl(skala * m.n - 0.05, "0.00");
  m.m = Zahl(skala * m.n + 0.05, "0.00");
  m.minusS = Zahl(-skala * m.n, "0.00");
  m.minusSMinus = Zahl(-(skala * m.n - 0.05), "0.00");
  m.f1 = skala * schrift / 20;
  const bool zylinder = zustand.achsenZylinder == 1;
  std::string t;
  // Parts are appended as planes, grid, axes, labels, then cylinder axes. Planes and grid are
  // skipped when their flags sum to at most 0, while axes and labels are always written.
  if (xy + xz + yz > 0) t += Ebenen(m, ebene, transparenz, {xy, xz, yz});
  if (rxy + rxz + ryz > 0) t += Raster(m, zustand.rasterFarbe, rxy, rxz, ryz);
  t += Achsen(m, zustand.achsenFarbe, zylinder);
  t += Beschriftungen(zustand, m, dreiD == 1);
  if (zylinder) t += Zylinderachsen(zustand, m.n, skala);
  return t;
}

}  // namespace orvalo
