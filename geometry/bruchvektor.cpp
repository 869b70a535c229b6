/*
 * Exact arithmetic on fraction texts. The four operations hand copies to the fraction routines,
 * and every vector routine is built from them component by component, so each result is again a
 * text that feeds the next call. Only equality, sign and the primitive factor read the texts as
 * GMP rationals, where blanks and unreduced forms no longer matter.
 */
#include "geometry/bruchvektor.h"

#include <gmpxx.h>

#include "kit/ebenenform.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Canonicalizing makes equal values compare equal whatever form the input had, so WertGleich of
// "2/4" and "1/2" holds.
mpq_class Rational(std::string_view t) {
  mpq_class q(RationalAusEingabe(t));
  q.canonicalize();
  return q;
}

// Integers print without a denominator: 3/1 gives "3", and -1/6 gives "-1/6".
std::string Text(const mpq_class& q) {
  if (q.get_den() == 1) return q.get_num().get_str();
  return q.get_num().get_str() + "/" + q.get_den().get_str();
}

}  // namespace

std::string Plus(std::string a, std::string b) { return BruchAddition(a, b); }
std::string Minus(std::string a, std::string_view b) {
  std::string n = BruchNegativ(b);
  return BruchAddition(a, n);
}
std::string Mal(std::string a, std::string b) { return BruchMultiplikation(a, b); }
std::string Durch(std::string a, std::string b) { return BruchDivision(a, b); }

bool IstNull(std::string_view t) { return ZahlLesen(t) == 0; }
bool WertGleich(std::string_view a, std::string_view b) { return Rational(a) == Rational(b); }
int Vorzeichen(std::string_view t) { return sgn(Rational(t)); }

Vektor Summe(const Vektor& u, const Vektor& v) {
  return {Plus(u[0], v[0]), Plus(u[1], v[1]), Plus(u[2], v[2])};
}
Vektor Differenz(const Vektor& u, const Vektor& v) {
  return {Minus(u[0], v[0]), Minus(u[1], v[1]), Minus(u[2], v[2])};
}
Vektor Vielfaches(const std::string& k, const Vektor& v) {
  return {Mal(k, v[0]), Mal(k, v[1]), Mal(k, v[2])};
}
bool IstNullvektor(const Vektor& v) { return IstNull(v[0]) && IstNull(v[1]) && IstNull(v[2]); }

std::string Skalarprodukt(const Vektor& u, const Vektor& v) {
  return Plus(Plus(Mal(u[0], v[0]), Mal(u[1], v[1])), Mal(u[2], v[2]));
}
std::string Betragsquadrat(const Vektor& u) { return Skalarprodukt(u, u); }

Vektor Kreuzprodukt(const Vektor& u, const Vektor& v) {
  return {Minus(Mal(u[1], v[2]), Mal(u[2], v[1])), Minus(Mal(u[2], v[0]), Mal(u[0], v[2])),
          Minus(Mal(u[0], v[1]), Mal(u[1], v[0]))};
}

// Coordinate by coordinate: a free coordinate (both 0) says nothing; every
// other one fixes k = ui / vi, and all of them must agree.
std::string VektorTest(const Vektor& u, const Vektor& v) {
  // k stays empty until a coordinate fixes it. With u = (2,0,4) and v = (1,0,2), x gives "2", y is
  // skipped and z confirms "2".
  std::string k;
  for (int i = 0; i < 3; ++i) {
    bool vNull = IstNull(v[i]), uNull = IstNull(u[i]);
    if (vNull && uNull) continue;
    if (vNull || uNull) return "t";
    std::string ki = Durch(u[i], v[i]);
    if (!k.empty() && ki != k) return "t";
    k = ki;
  }
  return k.empty() ? "0" : k;
}

std::string VektorFaktor(const Vektor& v) {
  // The factor is the gcd of the scaled numerators over the lcm of the denominators. For (1/2,
  // 1/3, 0): l = 6, the scaled numerators are 3, 2 and 0, g = 1, so f = 1/6.
  std::array<mpq_class, 3> q{Rational(v[0]), Rational(v[1]), Rational(v[2])};
  mpz_class l = 1;
  for (const mpq_class& x : q) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), x.get_den_mpz_t());
  // g starts at 0 because gcd(0, n) = n, so g stays 0 only when every component is zero.
  mpz_class g = 0;
  for (const mpq_class& x : q) {
    mpz_class n = abs(x.get_num() * (l / x.get_den()));
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), n.get_mpz_t());
  }
  if (g == 0) return "t";
  mpq_class f(g, l);
  f.canonicalize();
  return Text(f);
}

Vektor DurchFaktor(const Vektor& v, const std::string& f) {
  if (f == "1" || f == "t") return v;
  return {Durch(v[0], f), Durch(v[1], f), Durch(v[2], f)};
}

std::string GleichungsSystemX(const std::string& p, const std::string& q, const std::string& r,
                              const std::string& u, const std::string& v, const std::string& w) {
  // The determinant is p·v − u·q, and X = (r·v − w·q)/d. For X + Y = 3 and X − Y = 1: d = −2, so X
  // = −4/−2 = 2.
  std::string d = Minus(Mal(p, v), Mal(u, q));
  if (IstNull(d)) return "nd";
  return Durch(Minus(Mal(r, v), Mal(w, q)), d);
}

std::string GleichungsSystemY(const std::string& p, const std::string& q, const std::string& r,
                              const std::string& u, const std::string& v, const std::string& w) {
  // Same determinant as GleichungsSystemX; Y = (p·w − u·r)/d, which in that example is (1 − 3)/−2
  // = 1.
  std::string d = Minus(Mal(p, v), Mal(u, q));
  if (IstNull(d)) return "nd";
  return Durch(Minus(Mal(p, w), Mal(u, r)), d);
}

std::string AbstandPunktPunkt(const Vektor& a, const Vektor& b) {
  // The squared distance stays exact; no root is taken here.
  return Betragsquadrat(Differenz(b, a));
}

std::string PunktText(const Vektor& p) { return "(" + p[0] + " | " + p[1] + " | " + p[2] + ")"; }
std::string VecText(const Vektor& u) { return "vec(" + u[0] + "|" + u[1] + "|" + u[2] + ")"; }
std::string Par(std::string_view x) {
  return x.find('-') == std::string_view::npos ? std::string(x) : "(" + std::string(x) + ")";
}
std::string Betrag(std::string_view x) {
  std::string t(x);
  std::erase(t, '-');
  return t;
}
bool TexteGleich(const Vektor& u, const Vektor& v) { return u == v; }

}  // namespace orvalo
