#include "geometry/berechnungen.h"

#include <cmath>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr double kPi = 3.141592653;

// s of a + s·r from the pair of rows (i, j) of s·r − t·q = b − a.
std::string ParameterAusZeilen(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q,
                               int i, int j) {
  return GleichungsSystemX(r[i], BruchNegativ(q[i]), Minus(b[i], a[i]), r[j], BruchNegativ(q[j]),
                           Minus(b[j], a[j]));
}

// |z| · √N / N without signs: the coefficient of √N's root text times z/N,
// followed by its radical ("3/14" and "sqr(14)" give "3/14 sqr(14)").
std::string WurzelBruch(const std::string& z, const std::string& nq) {
  std::string w = Wurzel(nq);
  std::erase(w, ' ');
  std::size_t s = w.find('s');
  std::string koeffizient = s == std::string::npos ? w : (s == 0 ? "1" : w.substr(0, s));
  std::string radikal = s == std::string::npos ? "" : w.substr(s);
  std::string text = Mal(Durch(z, nq), koeffizient) + radikal;
  std::erase(text, '-');
  std::erase(text, ' ');
  Ersetzen("sqr", " #", text);
  Ersetzen("#", "sqr", text);
  return text;
}

double Laenge(const std::array<double, 3>& v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

std::array<double, 3> Naeherung(const Vektor& v) {
  return {BruchWert(v[0]), BruchWert(v[1]), BruchWert(v[2])};
}

// cos of the angle between u and v in double precision; 0 for a zero vector.
double Kosinus(const Vektor& u, const Vektor& v, bool betrag) {
  auto x = Naeherung(u), y = Naeherung(v);
  double nenner = Laenge(x) * Laenge(y);
  if (nenner == 0 || !std::isfinite(nenner)) return 0;
  double c = (x[0] * y[0] + x[1] * y[1] + x[2] * y[2]) / nenner;
  return betrag ? std::fabs(c) : c;
}

// The angle of two lines or planes: (1.5708 − arctan(c / √(1 − c²)))·180/π,
// reflected to at most 90. |c| = 1 (rounding may even give a little more)
// is the angle 0.
double WinkelLinien(const Vektor& u, const Vektor& v) {
  double c = Kosinus(u, v, false);
  if (std::fabs(1 - std::fabs(c)) < 1e-7 || std::fabs(c) > 1) return 0;
  double alpha = (1.5708 - std::atan(c / std::sqrt(1 - c * c))) * 180 / kPi;
  return alpha > 90 ? 180 - alpha : alpha;
}

}  // namespace

Vektor SchnittpunktGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  std::string s = ParameterAusZeilen(a, r, b, q, 0, 1);
  if (s == "nd") s = ParameterAusZeilen(a, r, b, q, 0, 2);
  if (s == "nd") s = ParameterAusZeilen(a, r, b, q, 1, 2);
  if (s == "nd") s = "0";  // parallel lines: not asked for on any path
  return Summe(a, Vielfaches(s, r));
}

std::string SchnittGeradeGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  return PunktText(SchnittpunktGG(a, r, b, q));
}

Vektor SchnittpunktGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e) {
  std::string m = Plus(Skalarprodukt(n, a), e);
  std::string p = Skalarprodukt(n, r);
  if (IstNull(p)) return a;
  std::string t = Durch(BruchNegativ(m), p);
  return Summe(a, Vielfaches(t, r));
}

std::string SchnittGeradeEbene(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e) {
  std::string p = Skalarprodukt(n, r);
  if (!IstNull(p)) return PunktText(SchnittpunktGE(a, r, n, e));
  return IstNull(Plus(Skalarprodukt(n, a), e)) ? "0" : "1";
}

Schnittgerade SchnittgeradeEE(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f) {
  Vektor c = Kreuzprodukt(n, m);
  Schnittgerade g{{"0", "0", "0"}, DurchFaktor(c, VektorFaktor(c))};
  // The coordinate set to 0, and the two that are solved for.
  int null = !IstNull(c[2]) ? 2 : !IstNull(c[1]) ? 1 : 0;
  int u1 = null == 0 ? 1 : 0, u2 = null == 2 ? 1 : 2;
  std::string me = BruchNegativ(e), mf = BruchNegativ(f);
  g.punkt[u1] = GleichungsSystemX(n[u1], n[u2], me, m[u1], m[u2], mf);
  g.punkt[u2] = GleichungsSystemY(n[u1], n[u2], me, m[u1], m[u2], mf);
  return g;
}

std::string SchnittEbeneEbene(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f) {
  Schnittgerade g = SchnittgeradeEE(n, e, m, f);
  return "$ vek(X ) =  vec(" + g.punkt[0] + "|" + g.punkt[1] + "| " + g.punkt[2] + " ) + t " +
         VecText(g.richtung) + " $<br><br>";
}

std::string AbstandGeradeGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  Vektor d = Differenz(a, b);
  Vektor n = Kreuzprodukt(r, q);
  if (IstNullvektor(n)) {
    // Parallel: a vector perpendicular to q in the plane of both lines.
    Vektor m = Kreuzprodukt(d, q);
    if (IstNullvektor(m)) return "0";
    n = Kreuzprodukt(m, q);
  }
  std::string s = Skalarprodukt(d, n);
  if (IstNull(s)) return "0";
  return WurzelBruch(s, Betragsquadrat(n));
}

std::string AbstandPunktEbene(const Vektor& p, const Vektor& n, const std::string& e) {
  std::string m = Plus(Skalarprodukt(n, p), e);
  if (IstNull(m)) return "0";
  return WurzelBruch(m, Betragsquadrat(n));
}

std::string AbstandQuadratPunktGerade(const Vektor& p, const Vektor& a, const Vektor& r) {
  Vektor c = Kreuzprodukt(Differenz(p, a), r);
  return Durch(Betragsquadrat(c), Betragsquadrat(r));
}

Vektor LotfusspunktPG(const Vektor& p, const Vektor& a, const Vektor& r) {
  std::string t = Durch(Skalarprodukt(Differenz(p, a), r), Betragsquadrat(r));
  return Summe(a, Vielfaches(t, r));
}

// (P2 − P1)·r = 0 and (P2 − P1)·q = 0 with d = a − b:
// N(r)·s − (r·q)·t = −(d·r),  (r·q)·s − N(q)·t = −(d·q).
Lotfusspunkte LotfusspunkteGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q) {
  Vektor d = Differenz(a, b);
  std::string rq = Skalarprodukt(r, q);
  std::string p1 = Betragsquadrat(r), q1 = BruchNegativ(rq), r1 = BruchNegativ(Skalarprodukt(d, r));
  std::string u1 = rq, v1 = BruchNegativ(Betragsquadrat(q)), w1 = BruchNegativ(Skalarprodukt(d, q));
  Lotfusspunkte l;
  l.s = GleichungsSystemX(p1, q1, r1, u1, v1, w1);
  l.t = GleichungsSystemY(p1, q1, r1, u1, v1, w1);
  l.p1 = Summe(a, Vielfaches(l.s, r));
  l.p2 = Summe(b, Vielfaches(l.t, q));
  return l;
}

double SchnittWinkelGG(const Vektor& u, const Vektor& v) { return WinkelLinien(u, v); }
double SchnittwinkelEE(const Vektor& u, const Vektor& v) { return WinkelLinien(u, v); }

double WinkelGeradeEbene(const Vektor& r, const Vektor& n) {
  double c = Kosinus(r, n, true);
  if (std::fabs(1 - c) < 1e-7 || c > 1) return 90;
  double alpha = std::atan(c / std::sqrt(1 - c * c)) * 180 / kPi;
  return std::isfinite(alpha) && alpha <= 90 ? alpha : 90;
}

std::string DistanzText(const std::string& q, std::string_view dezimalzeichen) {
  std::string w = Wurzel(q);
  return "$ d =  sqr(" + q + ") = " + w + "  $ &asymp; " + NaeherungText(w, dezimalzeichen);
}

std::string WinkelText(double grad, std::string_view dezimalzeichen) {
  return ZahlFormat(grad, "#0.00", dezimalzeichen);
}

std::string NaeherungText(std::string_view wert, std::string_view dezimalzeichen) {
  return ZahlFormat(BruchWert(wert), "###0.000", dezimalzeichen);
}

}  // namespace orvalo
