/*
 * Reads typed plane values as exact GMP rationals or as doubles and converts between parameter
 * form and general form. Exact paths parse with RationalLesen, build the normal in
 * NormaleUndAbstand with fraction texts, and scale it to coprime integers in Ganzzahlig. Hform and
 * Pform work on doubles and format with Dezimal.
 */
#include "kit/ebenenform.h"

#include <cmath>
#include <vector>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Value operations on copies: the fraction operations take their operands as
// variables and may write "0" into an empty one.
std::string Mal(std::string a, std::string b) { return BruchMultiplikation(a, b); }
std::string Plus(std::string a, std::string b) { return BruchAddition(a, b); }
std::string Minus(std::string a, const std::string& b) {
  std::string negativ = BruchNegativ(b);
  return BruchAddition(a, negativ);
}
std::string Durch(std::string a, std::string b) { return BruchDivision(a, b); }
std::string Kuerzen(std::string t) { return BruchKuerzen(t); }

bool IstGanzzahl(std::string_view t) {
  // An optional sign, then at least one digit and nothing else: "", "+" and "-" fail, "+7" and
  // "-07" pass.
  std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

mpz_class GanzzahlLesen(std::string_view t) {
  // GMP's string reading accepts a leading minus but not a plus.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  return mpz_class(std::string(t), 10);
}

// "12,5" or "-.25": digits with one decimal separator, read exactly.
std::optional<mpq_class> DezimalLesen(std::string_view t) {
  bool negativ = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negativ = t[0] == '-';
    t.remove_prefix(1);
  }
  std::size_t trenner = t.find_first_of(",.");
  std::string ganz(t.substr(0, trenner));
  std::string nachkomma(trenner == std::string_view::npos ? "" : t.substr(trenner + 1));
  if (ganz.empty() && nachkomma.empty()) return std::nullopt;
  // IstGanzzahl allows its own sign, so signs inside the parts are rejected separately: "--2" and
  // "1,-5" give nothing, as does a second separator ("1.2.3").
  if ((!ganz.empty() && !IstGanzzahl(ganz)) || (!nachkomma.empty() && !IstGanzzahl(nachkomma)) ||
      nachkomma.find_first_of("+-") != std::string::npos || ganz.find_first_of("+-") != std::string::npos)
    return std::nullopt;
  mpz_class nenner;
  // The denominator is 10 to the number of decimal places: "-12,5" gives 125/10, reduced to 25/2,
  // negated to -25/2.
  mpz_ui_pow_ui(nenner.get_mpz_t(), 10, nachkomma.size());
  mpq_class wert(mpz_class((ganz.empty() ? "0" : ganz) + nachkomma, 10), nenner);
  wert.canonicalize();
  return negativ ? mpq_class(-wert) : wert;
}

// Integer, "p/q" or decimal text (blanks ignored); nothing when unreadable or
// when the denominator is 0.
std::optional<mpq_class> RationalLesen(std::string_view feld) {
  std::string t;
  for (char c : feld)
    if (c != ' ' && c != '\t') t += c;
  if (t.empty()) return std::nullopt;
  std::size_t strich = t.find('/');
  if (strich == std::string::npos) {
    if (IstGanzzahl(t)) return mpq_class(GanzzahlLesen(t));
    return DezimalLesen(t);
  }
  std::string zaehler = t.substr(0, strich), nenner = t.substr(strich + 1);
  if (!IstGanzzahl(zaehler) || !IstGanzzahl(nenner)) return std::nullopt;
  mpz_class q = GanzzahlLesen(nenner);
  if (q == 0) return std::nullopt;
  mpq_class wert(GanzzahlLesen(zaehler), q);
  // canonicalize reduces and moves the sign to the numerator: "4/-6" becomes -2/3.
  wert.canonicalize();
  return wert;
}

std::string BruchText(const mpq_class& wert) {
  if (wert.get_den() == 1) return wert.get_num().get_str();
  return wert.get_num().get_str() + "/" + wert.get_den().get_str();
}

// The zero test of the conversions: what cannot be read counts as 0.
bool IstNull(std::string_view t) {
  std::optional<mpq_class> wert = RationalLesen(t);
  return !wert || *wert == 0;
}

double Naeherung(std::string_view t) {
  std::optional<mpq_class> wert = RationalLesen(t);
  return wert ? wert->get_d() : 0.0;
}

// Adding 0.0 turns a negative zero, as -0/c gives in Pform, into +0.0 before formatting.
std::string Dezimal(double wert) { return PunktFormat(wert + 0.0, "0.0#####"); }

// n = u × v and d = -(A·n) as rational texts: n1, n2, n3, d.
std::array<std::string, 4> NormaleUndAbstand(const Parameterfelder& f) {
  Parameterfelder p;
  // Each field becomes a rational text first, unreadable ones "0", so the fraction operations only
  // receive readable operands.
  for (std::size_t i = 0; i < 9; ++i) p[i] = RationalAusEingabe(f[i]);
  const std::string *a = &p[0], *u = &p[3], *v = &p[6];
  std::string n1 = Minus(Mal(u[1], v[2]), Mal(v[1], u[2]));
  std::string n2 = Minus(Mal(u[2], v[0]), Mal(v[2], u[0]));
  std::string n3 = Minus(Mal(u[0], v[1]), Mal(v[0], u[1]));
  std::string skalar = Plus(Plus(Mal(a[0], n1), Mal(a[1], n2)), Mal(a[2], n3));
  return {n1, n2, n3, Kuerzen(BruchNegativ(skalar))};
}

// Rational coefficients → whole numbers without a common divisor. The least
// common multiple of the denominators clears the fractions; the greatest common
// divisor is only taken when at least two values are not 0.
std::array<mpz_class, 4> Ganzzahlig(const std::array<mpq_class, 4>& werte) {
  mpz_class vielfaches = 1;
  for (std::size_t i = 4; i-- > 0;) mpz_lcm(vielfaches.get_mpz_t(), vielfaches.get_mpz_t(), werte[i].get_den_mpz_t());
  std::array<mpz_class, 4> ganz;
  // gcd(0, x) = |x|, so the first non-zero value seeds the divisor and zeros never enter it; it
  // stays non-negative, keeping signs. (1/2, 1/3, 0, -1): lcm 6 gives (3, 2, 0, -6), gcd 1,
  // unchanged; (2, 4, 0, 6) becomes (1, 2, 0, 3).
  mpz_class teiler = 0;
  int nichtNull = 0;
  for (std::size_t i = 4; i-- > 0;) {
    ganz[i] = werte[i].get_num() * vielfaches / werte[i].get_den();
    if (ganz[i] != 0) {
      ++nichtNull;
      mpz_gcd(teiler.get_mpz_t(), teiler.get_mpz_t(), ganz[i].get_mpz_t());
    }
  }
  if (nichtNull >= 2 && teiler > 1)
    for (mpz_class& g : ganz) g /= teiler;
  return ganz;
}

}  // namespace

std::string RationalAusEingabe(std::string_view feld) {
  std::optional<mpq_class> wert = RationalLesen(feld);
  return wert ? BruchText(*wert) : "0";
}

std::string MitVorzeichenstelle(const mpz_class& zahl) {
  return zahl >= 0 ? " " + zahl.get_str() : zahl.get_str();
}

std::optional<std::array<mpz_class, 4>> GanzzahligeKoordinaten(const Parameterfelder& felder) {
  std::array<std::string, 4> texte = NormaleUndAbstand(felder);
  std::array<mpq_class, 4> werte;
  for (std::size_t i = 0; i < 4; ++i) werte[i] = RationalLesen(texte[i]).value_or(mpq_class(0));
  // Without a normal there is no plane, even when d is not 0.
  if (werte[0] == 0 && werte[1] == 0 && werte[2] == 0) return std::nullopt;
  return Ganzzahlig(werte);
}

std::optional<std::array<std::string, 4>> HFormNeu(const Parameterfelder& felder) {
  std::optional<std::array<mpz_class, 4>> ganz = GanzzahligeKoordinaten(felder);
  if (!ganz) return std::nullopt;
  std::array<std::string, 4> texte;
  for (std::size_t i = 0; i < 4; ++i) texte[i] = MitVorzeichenstelle((*ganz)[i]);
  return texte;
}

std::optional<std::array<std::string, 4>> Hform(const Parameterfelder& felder) {
  std::array<double, 9> w;
  for (std::size_t i = 0; i < 9; ++i) w[i] = Naeherung(felder[i]);
  double n[3] = {w[4] * w[8] - w[7] * w[5], w[5] * w[6] - w[8] * w[3], w[3] * w[7] - w[6] * w[4]};
  double laenge = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (laenge == 0.0) return std::nullopt;
  for (double& k : n) k /= laenge;
  // With n of length 1, |d| is the plane's distance from the origin: A=(0,0,2), u=(1,0,0),
  // v=(0,1,0) gives n=(0,0,1), d=-2.
  double d = -(w[0] * n[0] + w[1] * n[1] + w[2] * n[2]);
  return std::array<std::string, 4>{Dezimal(n[0]), Dezimal(n[1]), Dezimal(n[2]), Dezimal(d)};
}

std::array<std::optional<std::string>, 9> Pform(const Koordinatenfelder& felder) {
  double a = Naeherung(felder[0]), b = Naeherung(felder[1]), c = Naeherung(felder[2]),
         d = Naeherung(felder[3]);
  std::array<std::optional<std::string>, 9> p;
  // With c ≠ 0, z is solved for: A lies on the z axis and u, v step one unit in x and y; a=b=0,
  // c=1, d=-2 gives A=(0,0,2), u=(1,0,0), v=(0,1,0).
  if (c != 0) {
    p = {"0", "0", Dezimal(-d / c), "1", "0", Dezimal(-a / c), "0", "1", Dezimal(-b / c)};
    return p;
  }
  p[6] = "0", p[7] = "0", p[8] = "1";
  if (b != 0) {
    // Here c = 0, so v = (0,0,1) lies in the plane; x = 1 fixes y = (-d-a)/b, and u = (1,-a/b,0)
    // satisfies a·1 + b·(-a/b) = 0.
    p[0] = "1", p[1] = Dezimal((-d - a) / b), p[2] = "0";
    p[3] = "1", p[4] = Dezimal(-a / b), p[5] = "0";
    return p;
  }
  // With b = c = 0 the y direction lies in the plane too; A is set only when a ≠ 0, otherwise
  // A1..A3 stay without value.
  p[3] = "0", p[4] = "1", p[5] = "0";
  if (a != 0) p[0] = Dezimal(-d / a), p[1] = "0", p[2] = "0";
  return p;
}

std::optional<EbenenAusgabe> AllgemeineAusParameterform(const Parameterfelder& felder) {
  std::optional<std::array<mpz_class, 4>> ganz = GanzzahligeKoordinaten(felder);
  if (!ganz) return std::nullopt;
  EbenenAusgabe aus;
  const std::array<mpz_class, 4>& k = *ganz;
  for (std::size_t i = 0; i < 4; ++i) {
    aus.allgemein[i] = MitVorzeichenstelle(k[i]);
    aus.hesseZaehler[i] = aus.allgemein[i];
  }
  aus.hesseNenner = "sqr(" + MitVorzeichenstelle(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]) + ")";
  std::string minusD = BruchNegativ(k[3].get_str());
  for (std::size_t i = 0; i < 3; ++i)
    aus.achsen[i] = k[i] == 0 ? "" : Kuerzen(Durch(minusD, k[i].get_str()));
  return aus;
}

EbenenAusgabe ParameterformAusAllgemeiner(const Koordinatenfelder& felder) {
  std::array<std::string, 4> k;
  for (std::size_t i = 0; i < 4; ++i) k[i] = RationalAusEingabe(felder[i]);
  // A plane through the origin has no intercepts; d = 1 gives the parallel plane, whose intercepts
  // still yield valid directions.
  bool ursprung = IstNull(k[3]);
  std::string d = ursprung ? "1" : k[3];
  std::string minusD = BruchNegativ(d);
  bool nz[3];
  std::string achse[3];
  for (std::size_t i = 0; i < 3; ++i) {
    nz[i] = !IstNull(k[i]);
    achse[i] = nz[i] ? Kuerzen(Durch(minusD, k[i])) : "";
  }
  const std::string &X = achse[0], &Y = achse[1], &Z = achse[2];
  auto neg = [](const std::string& t) { return Kuerzen(BruchNegativ(t)); };

  EbenenAusgabe aus;
  Parameterfelder& p = aus.parameter;
  // A is an intercept point; u and v run to the other intercepts or along contained axes:
  // 2x+3y+6z-6=0 gives X=3, Y=2, Z=1, A=(3,0,0), u=(-3,2,0), v=(-3,0,1).
  if (nz[0] && nz[1] && nz[2]) p = {X, "0", "0", neg(X), Y, "0", neg(X), "0", Z};
  else if (nz[0] && nz[1]) p = {X, "0", "0", "0", "0", "1", neg(X), Y, "0"};
  else if (nz[0] && nz[2]) p = {X, "0", "0", "0", "1", "0", neg(X), "0", Z};
  else if (nz[1] && nz[2]) p = {"0", Y, "0", "1", "0", "0", "0", neg(Y), Z};
  else if (nz[0]) p = {X, "0", "0", "0", "1", "0", "0", "0", "1"};
  else if (nz[1]) p = {"0", Y, "0", "1", "0", "0", "0", "0", "1"};
  else if (nz[2]) p = {"0", "0", Z, "1", "0", "0", "0", "1", "0"};
  // The directions do not depend on d, so moving A to the origin gives the plane with d = 0; with
  // a = b = c = 0 no case matched and all fields stay empty.
  if ((nz[0] || nz[1] || nz[2]) && ursprung) p[0] = p[1] = p[2] = "0";

  for (std::size_t i = 0; i < 3; ++i) aus.achsen[i] = ursprung ? "" : achse[i];
  aus.hesseZaehler = {k[0], k[1], k[2], ursprung ? "0" : k[3]};
  // Here the rational coefficients are squared and summed as fraction text, not the scaled
  // integers of AllgemeineAusParameterform.
  aus.hesseNenner = "sqr(" + Plus(Plus(Mal(k[0], k[0]), Mal(k[1], k[1])), Mal(k[2], k[2])) + ")";
  return aus;
}

}  // namespace orvalo
