// Working steps about lines and planes: position of two lines, their
// intersection, distance and common perpendicular, the three angle steps and
// the intersection line of two planes.
#include <cmath>

#include "geometry/berechnungen.h"
#include "geometry/rechenwege.h"
#include "geometry/rechenwege_zeilen.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

using namespace rechenweg;

// Used in every radians-to-degrees conversion in this file.
constexpr double kPi = 3.141592653;
// Coordinate letters by index, for the system and the unknowns shown in RechnungSchnittEE.
constexpr const char* kBuchstabe[] = {"x", "y", "z"};

// "$ ri s + (−qi) t $" = "$ bi − ai $" for row i of s·r − t·q = b − a.
std::string Systemzeile(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q, int i) {
  // Restates a + s·r = b + t·q in coordinate i with the t term moved left; its coefficient is
  // negated and bracketed by Par.
  return Schmal("$ " + r[i] + " s + " + Par(BruchNegativ(q[i])) + " t $", Rel::b,
                "$ " + Minus(b[i], a[i]) + " $");
}

// The three angle steps: which vectors, formula and label they show.
enum class Winkelart { GG, EE, GE };

// The angle in double precision from the six components: for lines and
// planes (1.5708 − arctan(c / √(1 − c²)))·180/π, 0 when |c| is 1; between a
// line and a plane arctan(c / √(1 − c²))·180/π with |c|, 90 when c is 1. A zero
// vector counts as c = 0.
double WinkelGrad(const Vektor& u, const Vektor& v, bool ge) {
  // Example: u = (1,0,0), v = (1,1,0) give c = 1/√2 ≈ 0.7071, c/√(1 − c²) = 1 and atan 1 ≈ 0.7854,
  // so a pair of lines or planes gets (1.5708 − 0.7854)·180/π ≈ 45.00 and a line with a plane
  // atan(1)·180/π ≈ 45.00.
  std::array<double, 6> x{};
  for (int i = 0; i < 3; ++i) x[i] = BruchWert(u[i]), x[3 + i] = BruchWert(v[i]);
  double lu = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
  double lv = std::sqrt(x[3] * x[3] + x[4] * x[4] + x[5] * x[5]);
  double c = lu * lv == 0 ? 0 : (x[0] * x[3] + x[1] * x[4] + x[2] * x[5]) / (lu * lv);
  if (ge) {
    c = std::fabs(c);
    // Here v is the plane's normal, so |c| is the sine of the angle to the plane; |c| of 1 or
    // more, where the root would be zero or NaN, means the line is perpendicular to the plane.
    return std::fabs(1 - c) < 1e-7 || c > 1 ? 90 : std::atan(c / std::sqrt(1 - c * c)) * 180 / kPi;
  }
  // |c| at or above 1 would make the root zero or NaN; such vectors are parallel and give 0.
  if (std::fabs(1 - std::fabs(c)) < 1e-7 || std::fabs(c) > 1) return 0;
  return (1.5708 - std::atan(c / std::sqrt(1 - c * c))) * 180 / kPi;
}

std::string Winkel(const Vektor& u, const Vektor& v, Winkelart art, std::string_view dz) {
  bool ge = art == Winkelart::GE;
  // The dot product as exact text; for GE its absolute value, matching the sine formula.
  std::string w = Skalarprodukt(u, v);
  if (ge) w = Betrag(w);
  std::string wurzeln = "sqr(" + Betragsquadrat(u) + ") * sqr(" + Betragsquadrat(v) + ")";
  double alpha = WinkelGrad(u, v, ge);
  std::string formel = ge ? "$ sin &alpha; = (| vek(a ) * vek(b ) |)/( | vek(a ) | * | vek(b ) | )  $"
                          : "$ cos &alpha; = ( vek(a ) * vek(b ) )/( | vek(a ) | * | vek(b ) | )  $";
  std::string t = Kopf(art == Winkelart::GG   ? "Berechnung Schnittwinkel Gerade - Gerade"
                       : art == Winkelart::EE ? "Berechnung Schnittwinkel Ebene - Ebene"
                                              : "Berechnung Schnittwinkel Gerade - Ebene");
  t += Satz((art == Winkelart::EE ? " Wir nutzen die Normalenvektoren $vek(a ) = "
                                  : " Wir nutzen die Vektoren $vek(a ) = ") +
            VecText(u) + " $ und $ vek(b ) = " + VecText(v) + " $sowie die Formel " + formel + " .<br>");
  // The approximation is evaluated from the same quotient text by BruchWert, while α itself comes
  // from WinkelGrad in double precision.
  std::string wert = ZahlFormat(BruchWert("(" + w + ")/(" + wurzeln + ")"), "0.000", dz);
  t += Breit(ge ? "$ sin &alpha; $" : "$ cos &alpha; $", Rel::a,
             "$(" + w + ")/(" + wurzeln + ") &asymp; " + wert + (art == Winkelart::EE ? "$" : " $"));
  std::string rechts = "$" + ZahlFormat(alpha, "#0.00", dz) + "$°";
  // 1.5708 for pi/2 puts a right angle at 90.0000021: the supplement is
  // shown only for an angle that is obtuse as written (above 90.00).
  if (!ge && std::round(alpha * 100) > 9000) rechts += "$ &rArr; &alpha;' &asymp;  " + ZahlFormat(180 - alpha, "#0.00", dz) + "$°";
  t += Schmal("$ &alpha; $", Rel::d, rechts);
  return t + Fuss();
}

}  // namespace

std::string RechnungLageGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  // VektorTest gives "t" when r is no multiple of q, otherwise the text of the factor k with r =
  // k·q, which is then shown.
  std::string k = VektorTest(r, q);
  std::string t = Kopf("Lageuntersuchung der Geraden") + Satz("Wegen");
  if (k == "t") {
    t += Breit("$" + VecText(r) + " $", Rel::h, "$ t * " + VecText(q) + " $");
    t += Satz("sind die Geraden $g_1 $und $g_2 $nicht zueinander parallel. Die Geraden schneiden "
              "sich oder liegen zueinander windschief. Wir untersuchen die Geraden auf einen "
              "gemeinsamen Schnittpunkt.");
    return t + Fuss();
  }
  t += Breit("$" + VecText(r) + " $", Rel::a, "$ " + k + "   *   " + VecText(q) + " $");
  t += Satz("sind die Geraden $g_1 $und $g_2 $zueinander parallel.");
  t += Satz("Wir untersuchen die Geraden auf Identität. Der Ansatz");
  t += Breit("$" + VecText(a) + " $", Rel::a, "$ " + VecText(b) + " + t " + VecText(q) + " $");
  int i = 0;
  while (i < 2 && IstNull(q[i])) ++i;
  // Example: a = (0,0,0), b = (1,0,0), q = (1,0,0): i = 0, t = (0 − 1)/1 = −1, and b − q = (0,0,0)
  // equals a, so the lines are identical.
  std::string tw = IstNull(q[i]) ? "0" : Durch(Minus(a[i], b[i]), q[i]);
  Vektor gross = Summe(b, Vielfaches(tw, q));
  bool gleich = TexteGleich(a, gross);
  t += Satz("liefert aus Zeile " + std::to_string(i + 1) + "    t = $" + tw + "   $ und damit");
  t += BreitVergleich("$" + VecText(a) + " $", gleich, "$" + VecText(gross) + "    $.");
  t += Satz(gleich ? "Folglich sind die Geraden identisch."
                   : "Folglich sind die Geraden nicht identisch, also echt parallel.");
  return t + Fuss();
}

std::string RechnungSchnittGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  // The first pair of rows with a unique solution: x-y, x-z, y-z.
  static constexpr int kPaare[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  std::string s, t;
  int paar = 0;
  for (; paar < 3; ++paar) {
    auto [i, j] = kPaare[paar];
    std::string p1 = r[i], q1 = BruchNegativ(q[i]), r1 = Minus(b[i], a[i]);
    std::string u1 = r[j], v1 = BruchNegativ(q[j]), w1 = Minus(b[j], a[j]);
    s = GleichungsSystemX(p1, q1, r1, u1, v1, w1);
    t = GleichungsSystemY(p1, q1, r1, u1, v1, w1);
    // GleichungsSystemX and GleichungsSystemY yield "nd" when the two rows have no unique
    // solution; then the next pair is tried.
    if (s != "nd" && t != "nd") break;
  }
  // When no pair has a unique solution, the y-z rows are shown.
  if (paar == 3) paar = 2;
  Vektor p = Summe(a, Vielfaches(s, r)), gq = Summe(b, Vielfaches(t, q));
  // The chosen two rows always fit; only comparing both points in all three coordinates tells an
  // intersection from skew lines. For Gerade(1,1,0,0,1,0) and Gerade(1,0,1,0,0,1), a = (1,1,0), r
  // = (0,1,0), b = (1,0,1), q = (0,0,1): the x row is all zero, so x-y and x-z fail; the y-z rows
  // s = −1 and −t = 1 give s = t = −1, and both points are (1,0,0).
  bool gleich = TexteGleich(p, gq);
  std::string z = Kopf("Untersuchung Schnittpunkt Gerade - Gerade") + Satz("Der Ansatz");
  z += Breit("$ " + VecText(a) + " + s " + VecText(r) + "$", Rel::a,
             "$ " + VecText(b) + " + t " + VecText(q) + "$");
  z += Satz("liefert das Gleichungssystem");
  z += Systemzeile(a, r, b, q, kPaare[paar][0]);
  z += Systemzeile(a, r, b, q, kPaare[paar][1]);
  z += Satz("mit den Lösungen");
  z += Schmal("$ s $", Rel::b, "$ " + s + " $");
  z += Schmal("$ t $", Rel::b, "$ " + t + "    $ .");
  z += Satz("Mit diesen Parametern kann nun der mögliche Schnittpunkt berechnet werden.");
  z += Schmal("$ vek(OS ) = " + VecText(a) + " +  " + Par(s) + "  " + VecText(r) + "$", Rel::b,
              "$ " + VecText(b) + " +  " + Par(t) + "  " + VecText(q) + "$");
  z += SchmalVergleich("$ " + VecText(p) + " $", gleich, "$ " + VecText(gq) + " $");
  z += Satz(gleich ? "$ &rArr; S( " + gq[0] + " | " + gq[1] + " | " + gq[2] + "  ) $"
                   : "$ &rArr; $ Es gibt keinen Schnittpunkt beider Geraden.");
  return z + Fuss();
}

std::string RechnungWinkelGG(const Vektor& r, const Vektor& q, std::string_view dz) {
  return Winkel(r, q, Winkelart::GG, dz);
}
std::string RechnungWinkelEE(const Vektor& n, const Vektor& m, std::string_view dz) {
  return Winkel(n, m, Winkelart::EE, dz);
}
std::string RechnungWinkelGE(const Vektor& r, const Vektor& n, std::string_view dz) {
  return Winkel(r, n, Winkelart::GE, dz);
}

std::string RechnungAbstandGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q,
                              std::string_view dz) {
  // n = r × q is perpendicular to both lines and d = |(a − b)·n| / |n|. The value is shown as the
  // exact numerator s over the root of |n|², then as the exact d from AbstandGeradeGerade, then as
  // a decimal.
  Vektor n = Kreuzprodukt(r, q);
  std::string s = Betrag(Skalarprodukt(Differenz(a, b), n));
  std::string d = AbstandGeradeGerade(a, r, b, q);
  std::string nn = Betragsquadrat(n);
  std::string t = Kopf("Berechnung Abstand Gerade - Gerade");
  t += Satz("Wir nutzen die Gleichung $ d = (| ( vek(p_o) - vek(q_o )) * vek(n ) |)/(| vek(n ) |)  "
            "$mit $ vek(p_o ) = " + VecText(a) + " $ ; $vek(q_0 ) = " + VecText(b) +
            " $ und $ vek(n ) = " + VecText(n) + " $ (Normalenvektor)");
  t += Breit("$ d  $", Rel::e,
             "$ (| [" + VecText(a) + " - " + VecText(b) + "]  *  " + VecText(n) + " |)/(sqr(" + nn + "))$ ");
  t += Schmal("$ d  $", Rel::f, "$ (" + s + ")/(sqr(" + nn + "))$");
  t += Schmal("$ d  $", Rel::f, "$" + d + "$");
  t += Schmal("$ d  $", Rel::g, "$" + ZahlFormat(BruchWert(d), "##0.000", dz) + "$ ");
  return t + Fuss();
}

std::string RechnungLFPGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  // With d = a − b the step shows nr·s − rq·t = −d·r and rq·s − nq·t = −d·q, the conditions that d
  // + s·r − t·q is perpendicular to r and to q; the solution itself is taken from LotfusspunkteGG.
  Vektor d = Differenz(a, b);
  std::string rq = Skalarprodukt(r, q), nr = Betragsquadrat(r), nq = Betragsquadrat(q);
  Lotfusspunkte l = LotfusspunkteGG(a, r, b, q);
  std::string links = "$[ " + VecText(d) + " + s " + VecText(r) + " - t " + VecText(q) + " ]  *  ";
  std::string t = Kopf("Berechnung Lotfußpunkt für den Abstand Gerade - Gerade");
  t += Satz("Es seien $P_1 $ und $P_2 $ Punkte der Geraden und $vek(r_1 ) $ sowie $vek(r_2 ) $ "
            "die zugehörigen Richtungsvektoren der Geraden.");
  t += Satz("Mit dem Ansatz $vek(P_1 P_2 ) * vek(r_1 ) = 0 $ und $vek(P_1 P_2 ) * vek(r_2 ) = 0 "
            "$erhält man <br>");
  t += Breit(links + VecText(r) + "$", Rel::a, "0");
  t += Schmal(links + VecText(q) + "$", Rel::c, "0");
  t += Satz("und damit das Gleichungssystem");
  t += Schmal("$ " + nr + " s + " + Par(BruchNegativ(rq)) + " t $", Rel::b,
              "$ " + BruchNegativ(Skalarprodukt(d, r)) + " $");
  t += Schmal("$ " + rq + " s + " + Par(BruchNegativ(nq)) + " t $", Rel::b,
              "$ " + BruchNegativ(Skalarprodukt(d, q)) + " $");
  t += Satz("mit den Lösungen");
  t += Schmal("$ s $", Rel::b, "$ " + l.s + " $");
  t += Schmal("$ t $", Rel::b, "$ " + l.t + "    $ .");
  t += Satz("Mit den Parametern s und t können wir nun die Lotfußpunkte berechnen.");
  t += Schmal("$ vek(OP_1 ) =  " + VecText(a) + " +  " + Par(l.s) + "  " + VecText(r) + " $", Rel::b,
              "$ " + VecText(l.p1) + " $");
  t += Schmal("$ vek(OP_2 ) =  " + VecText(b) + " +  " + Par(l.t) + "  " + VecText(q) + " $", Rel::b,
              "$ " + VecText(l.p2) + " $");
  t += Satz("$&rArr;  P_1 (" + l.p1[0] + " | " + l.p1[1] + " | " + l.p1[2] + ") $ und $ P_2 (" +
            l.p2[0] + " | " + l.p2[1] + " | " + l.p2[2] + ") $");
  return t + Fuss() + "<center><table cellpadding=3 cellspacing=3>" + std::string(kZE) +
         "</table></center>" + std::string(kZE);
}

std::string RechnungSchnittEE(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f) {
  Vektor c = Kreuzprodukt(n, m);
  // Shows c = n × m and, when VektorFaktor finds a factor other than "1", also that factor times
  // g.richtung.
  std::string phi = VektorFaktor(c);
  Schnittgerade g = SchnittgeradeEE(n, e, m, f);
  // A coordinate in which c is not zero varies along the line, so setting it to 0 still meets the
  // line; z is preferred, then y, then x, and u1 and u2 are the two remaining coordinates.
  int null = !IstNull(c[2]) ? 2 : !IstNull(c[1]) ? 1 : 0;
  int u1 = null == 0 ? 1 : 0, u2 = null == 2 ? 1 : 2;
  std::string t = Kopf("Berechnung Schnittgerade Ebene - Ebene");
  t += Satz("Wir nutzen die Normalenvektoren der Ebene zur Berechnung des Richtungsvektors der "
            "Schnittgeraden.");
  t += Satz(" Der Richtungsvektor der Schnittgeraden steht senkrecht auf den beiden Normalenvektoren.");
  std::string rechts = "$ vec(" + c[0] + "|" + c[1] + "| " + c[2] + " ) $";
  if (phi != "1") rechts += " $ = " + phi + " * " + VecText(g.richtung) + "$";
  t += Breit("$ vec(" + n[0] + "|" + n[1] + "| " + n[2] + " ) &times; vec(" + m[0] + "|" + m[1] +
                 "| " + m[2] + " ) $",
             Rel::a, rechts);
  t += Satz(std::string("Mit ") + kBuchstabe[null] +
            " = 0 können die Koordinaten eines Punktes der Geraden durch das Gleichungssystem");
  // The right sides are −e and −f. For Ebene(0,0,1,-1) and Ebene(1,0,0,-2), c = (0,1,0), so y = 0,
  // and the rows 0x + 1z = 1 and 1x + 0z = 2 have the solution x = 2, z = 1.
  t += Breit(Tidy2(n[u1] + kBuchstabe[u1] + "+" + n[u2] + kBuchstabe[u2]), Rel::a, BruchNegativ(e));
  t += Breit(Tidy2(m[u1] + kBuchstabe[u1] + "+" + m[u2] + kBuchstabe[u2]), Rel::a, BruchNegativ(f));
  t += Satz("mit den Lösungen");
  t += Breit(kBuchstabe[u1], Rel::a, "$" + g.punkt[u1] + "$");
  t += Breit(kBuchstabe[u2], Rel::a, "$" + g.punkt[u2] + "$");
  t += Satz("bestimmt werden.");
  t += Satz("Dies ergibt den Punkt $ P( " + g.punkt[0] + " | " + g.punkt[1] + " | " + g.punkt[2] +
            " ) $ und damit die Schnittgerade ");
  t += Schmal("$ vek(X ) $", Rel::b,
              "$ vec(" + g.punkt[0] + "|" + g.punkt[1] + "| " + g.punkt[2] + " ) + t " +
                  VecText(g.richtung) + "   $.");
  return t + Fuss();
}

}  // namespace orvalo
