/*
 * Turns the component texts of the vector windows into decimal values, checks whether they are
 * fraction texts, and does the exact fraction arithmetic and exact root display used in exact
 * mode. Decimal reading uses ZahlLesen and splits at the first slash. Exact work strips blanks and
 * then calls the fraction functions of the numbers library. The cosine is worked out with GMP
 * rationals, so squaring and dividing lose nothing before the final root.
 */
#include "vectors/komponenten.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

std::string OhneBlanks(std::string_view text) {
  std::string t(text);
  Ersetzen(" ", "", t);
  return t;
}

// Optional sign and at least one digit, nothing else.
bool IstGanzzahl(std::string_view t) {
  // One sign is dropped first, so a lone "+" or "-" is left empty and is rejected by the next
  // check.
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// A reduced fraction text from the numbers library as a GMP rational.
mpq_class Rational(std::string_view text) {
  std::string t = OhneBlanks(text);
  // Blank text counts as 0, like an empty field.
  if (t.empty()) return 0;
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  mpq_class q;
  // Unparsable text reads as 0. A zero denominator is caught before canonicalize, which would
  // otherwise divide by it.
  if (q.set_str(t, 10) != 0 || q.get_den() == 0) return 0;
  // Reduces the value to lowest terms with a positive denominator.
  q.canonicalize();
  return q;
}

}  // namespace

std::optional<double> KomponenteWert(std::string_view text) {
  // Only the first slash splits the text: "1/4,0" divides 1 by 4,0 and gives 0.25.
  std::size_t strich = text.find('/');
  double wert = 0;
  if (strich == std::string_view::npos) {
    wert = ZahlLesen(text);
  } else {
    double nenner = ZahlLesen(text.substr(strich + 1));
    // A denominator that reads as 0 gives nothing, and so does an unreadable one such as "5/abc".
    if (nenner == 0) return std::nullopt;
    wert = ZahlLesen(text.substr(0, strich)) / nenner;
  }
  // An infinite or NaN quotient gives nothing instead of a value.
  if (!std::isfinite(wert)) return std::nullopt;
  return wert;
}

std::array<double, 3> KomponentenWerte(const Komponenten& v) {
  // Undefined components count as 0 here, so "1/0" adds like 0.
  return {KomponenteWert(v[0]).value_or(0), KomponenteWert(v[1]).value_or(0),
          KomponenteWert(v[2]).value_or(0)};
}

bool NennerNull(std::string_view text) {
  std::size_t strich = text.find('/');
  // Any slash whose right part reads as 0 counts, "2/ 00" included.
  return strich != std::string_view::npos && ZahlLesen(text.substr(strich + 1)) == 0;
}

bool IstBruchText(std::string_view text) {
  std::string t = OhneBlanks(text);
  // Empty text counts as the fraction 0, so empty fields keep exact mode.
  if (t.empty()) return true;
  std::size_t strich = t.find('/');
  if (strich == std::string::npos) return IstGanzzahl(t);
  return IstGanzzahl(std::string_view(t).substr(0, strich)) &&
         IstGanzzahl(std::string_view(t).substr(strich + 1)) && !NennerNull(t);
}

bool ExakterModus(std::span<const std::string> felder) { return !KommaTest(felder); }

std::string Z1PZ2(std::string_view x, std::string_view y) {
  // Blanks are removed before BruchAddition, so " 1 / 2 " adds as 1/2.
  std::string a = OhneBlanks(x), b = OhneBlanks(y);
  return BruchAddition(a, b);
}

std::string Z1MZ2(std::string_view x, std::string_view y) {
  std::string a = OhneBlanks(x), b = OhneBlanks(y);
  return BruchMultiplikation(a, b);
}

std::string Negativ(std::string_view x) { return BruchNegativ(x); }

std::optional<double> Kosinus(double s, double qa, double qb) {
  double nenner = std::sqrt(qa) * std::sqrt(qb);
  // !(nenner > 0) also rejects NaN, and a zero vector makes nenner 0.
  if (!(nenner > 0) || !std::isfinite(nenner) || !std::isfinite(s)) return std::nullopt;
  double k = s / nenner;
  if (!std::isfinite(k)) return std::nullopt;
  // Example: s = 0.14000000000000004 with qa = qb = 0.14 gives k just above 1, which is clamped to
  // 1 so acos stays defined.
  return std::clamp(k, -1.0, 1.0);
}

// k² = s² / (qa·qb) is exact; only its root is rounded, so parallel vectors
// give exactly ±1 whatever the size of their components.
std::optional<double> KosinusExakt(std::string_view s, std::string_view qa, std::string_view qb) {
  mpq_class skalar = Rational(s), produkt = Rational(qa) * Rational(qb);
  // A zero vector makes the product 0, so there is no cosine.
  if (produkt <= 0) return std::nullopt;
  mpq_class quadrat = skalar * skalar / produkt;
  // A square of at least 1 is taken as exactly 1. Example: s = 32, qa = 14, qb = 77 gives
  // 1024/1078, whose root is about 0.9746.
  double betrag = quadrat >= 1 ? 1.0 : std::sqrt(quadrat.get_d());
  // Squaring lost the sign, so it is taken back from the scalar product.
  return sgn(skalar) < 0 ? -betrag : betrag;
}

// acos(0) = π/2 gives 90. The input must lie in [-1, 1], which both cosine functions keep.
double WinkelGrad(double kosinus) { return std::acos(kosinus) * 180 / std::numbers::pi; }

// Wurzel writes formula markup (" 2sqr( 3)", "1/2 sqr( 3)"); the label shows
// it as "2·√3" and "1/2·√3".
std::string ExakteLaenge(std::string_view quadratsumme) {
  std::string summe = OhneBlanks(quadratsumme);
  std::string wurzel = OhneBlanks(Wurzel(summe));
  // "sqr(" is four characters long, which is why the radicand starts at sqr + 4.
  std::size_t sqr = wurzel.find("sqr(");
  if (sqr != std::string::npos) {
    std::string koeffizient = wurzel.substr(0, sqr);
    std::string radikand = wurzel.substr(sqr + 4);
    if (!radikand.empty() && radikand.back() == ')') radikand.pop_back();
    // Example "12": the stripped "2sqr(3)" gives coefficient "2" and radicand "3", shown as
    // "2·√3". With no coefficient only "√14" remains.
    wurzel = (koeffizient.empty() ? "" : koeffizient + "\u00B7") + "\u221A" + radikand;
  }
  // A perfect square has no "sqr(" and keeps its plain root, as in "W(9) = 3".
  return "W(" + summe + ") = " + wurzel;
}

}  // namespace orvalo
