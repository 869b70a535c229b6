#include "numbers/bruch.h"

#include "numbers/bruch_klein.h"
#include "numbers/term.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// An integer part of a fraction text: optional blanks, an optional sign and
// decimal digits. Anything else does not convert (false), and the operation
// that needed it gives "0". Up to 18 digits are read without GMP's parser.
bool Wert(std::string_view t, mpz_class& z) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  bool negativ = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negativ = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  // Chunks of up to 18 digits: z = z·10^n + chunk.
  std::size_t erster = t.size() % 18 == 0 ? 18 : t.size() % 18;
  z = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t n = i == 0 ? erster : 18;
    unsigned long stueck = 0, faktor = 1;
    for (std::size_t k = i; k < i + n; ++k) {
      stueck = stueck * 10 + static_cast<unsigned long>(t[k] - '0');
      faktor *= 10;
    }
    if (i > 0) mpz_mul_ui(z.get_mpz_t(), z.get_mpz_t(), faktor);
    mpz_add_ui(z.get_mpz_t(), z.get_mpz_t(), stueck);
    i += n;
  }
  if (negativ) mpz_neg(z.get_mpz_t(), z.get_mpz_t());
  return true;
}

std::string Text(const mpz_class& z) {
  if (z.fits_slong_p()) return std::to_string(z.get_si());
  std::string t(mpz_sizeinbase(z.get_mpz_t(), 10) + 2, '\0');
  mpz_get_str(t.data(), 10, z.get_mpz_t());
  t.resize(t.find('\0'));
  return t;
}

// A fraction text split at its first "/": "3/4" → 3, 4; "5" → 5, 1.
struct Geteilt {
  bool hatStrich = false;
  bool gueltig = false;
  mpz_class zaehler, nenner;
};

Geteilt Teilen(std::string_view t) {
  Geteilt g;
  std::size_t strich = t.find('/');
  g.hatStrich = strich != std::string_view::npos;
  if (g.hatStrich) {
    g.gueltig = Wert(t.substr(0, strich), g.zaehler) && Wert(t.substr(strich + 1), g.nenner);
  } else {
    g.gueltig = Wert(t, g.zaehler);
    g.nenner = 1;
  }
  return g;
}

// What BruchKuerzen makes of the text "n/d" (or "n" when d is 1), computed
// without writing and reading the text: "0" for n = 0, "n/0" left as it is,
// otherwise reduced with the sign on the numerator.
std::string Gekuerzt(mpz_class n, mpz_class d) {
  if (n == 0) return "0";
  if (d == 0) return Text(n) + "/0";
  mpz_class teiler;
  mpz_gcd(teiler.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  if (teiler != 1) {
    mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), teiler.get_mpz_t());
    mpz_divexact(d.get_mpz_t(), d.get_mpz_t(), teiler.get_mpz_t());
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return d == 1 ? Text(n) : Text(n) + "/" + Text(d);
}

void LeerIstNull(std::string& a) {
  if (a.empty()) a = "0";
}

void OhneZeichen(char c, std::string& t) { Ersetzen(std::string(1, c), "", t); }

// Largest k with k² dividing n (1 when there is none or n < 4). Small prime
// factors are divided out by trial division up to 10^6; what remains then has
// only prime factors above 10^6, so below 10^18 its square part is either
// itself (a perfect square) or 1. Above that a square of two large primes
// can be missed, which is far outside the coordinates of school tasks.
mpz_class GroessterQuadratteiler(mpz_class n) {
  mpz_class k = 1;
  if (n < 4) return k;
  for (unsigned long p = 2; p <= 1000000; p += (p == 2 ? 1 : 2)) {
    mpz_class pp = mpz_class(p) * p;
    if (pp > n) break;
    while (mpz_divisible_ui_p(n.get_mpz_t(), p)) {
      n /= p;
      if (mpz_divisible_ui_p(n.get_mpz_t(), p)) {
        n /= p;
        k *= p;
      }
    }
  }
  if (n > 1 && mpz_perfect_square_p(n.get_mpz_t())) {
    mpz_class w;
    mpz_sqrt(w.get_mpz_t(), n.get_mpz_t());
    k *= w;
  }
  return k;
}

std::string MitBlank(const mpz_class& z) { return z >= 0 ? " " + Text(z) : Text(z); }

// Both operands read for the 64-bit path: `klein` when both fit, `gross`
// when one may need GMP, `ungueltig` when one does not convert.
bruch_klein::Lesung BeideLesen(std::string_view a, std::string_view b, bruch_klein::Bruch& x,
                               bruch_klein::Bruch& y) {
  bruch_klein::Lesung la = bruch_klein::Lesen(a, x);
  if (la == bruch_klein::Lesung::ungueltig) return la;
  bruch_klein::Lesung lb = bruch_klein::Lesen(b, y);
  if (lb == bruch_klein::Lesung::ungueltig) return lb;
  return la == bruch_klein::Lesung::gross ? la : lb;
}

}  // namespace

// Parts of up to 18 digits take the 64-bit path. Longer ones are reduced
// with one gcd of the cross products: the operands are not known to be
// reduced, and reducing them first so that GMP's rational operations apply
// measured slower at 20 and 100 digits.
std::string BruchAddition(std::string& a, std::string& b) {
  LeerIstNull(a);
  LeerIstNull(b);
  bruch_klein::Bruch kx, ky;
  switch (BeideLesen(a, b, kx, ky)) {
    case bruch_klein::Lesung::ungueltig: return "0";
    case bruch_klein::Lesung::klein: return bruch_klein::Summe(kx, ky);
    case bruch_klein::Lesung::gross: break;
  }
  Geteilt x = Teilen(a), y = Teilen(b);
  if (!x.gueltig || !y.gueltig) return "0";
  if (!x.hatStrich && !y.hatStrich) return Text(mpz_class(x.zaehler + y.zaehler));
  return Gekuerzt(x.zaehler * y.nenner + x.nenner * y.zaehler, x.nenner * y.nenner);
}

std::string BruchMultiplikation(std::string& a, std::string& b) {
  LeerIstNull(a);
  LeerIstNull(b);
  bruch_klein::Bruch kx, ky;
  switch (BeideLesen(a, b, kx, ky)) {
    case bruch_klein::Lesung::ungueltig: return "0";
    case bruch_klein::Lesung::klein: return bruch_klein::Produkt(kx, ky);
    case bruch_klein::Lesung::gross: break;
  }
  Geteilt x = Teilen(a), y = Teilen(b);
  if (!x.gueltig || !y.gueltig) return "0";
  return Gekuerzt(x.zaehler * y.zaehler, x.nenner * y.nenner);
}

// Integers are divided by their magnitudes and the sign is put in front
// afterwards; fractions get the sign of the denominator moved to the
// numerator. A zero divisor leaves "p/0" with p unreduced (6 by 0 gives 6/0).
std::string BruchDivision(std::string& a, std::string& b) {
  LeerIstNull(a);
  LeerIstNull(b);
  bool minusA = a.find('-') != std::string::npos, minusB = b.find('-') != std::string::npos;
  bruch_klein::Bruch kx, ky;
  switch (BeideLesen(a, b, kx, ky)) {
    case bruch_klein::Lesung::ungueltig: return "0";
    case bruch_klein::Lesung::klein: return bruch_klein::Quotient(kx, ky, minusA, minusB);
    case bruch_klein::Lesung::gross: break;
  }
  Geteilt x = Teilen(a), y = Teilen(b);
  if (!x.gueltig || !y.gueltig) return "0";
  if (!x.hatStrich && !y.hatStrich) {
    mpz_class n = abs(x.zaehler);
    return Gekuerzt(minusA == minusB ? n : mpz_class(-n), abs(y.zaehler));
  }
  return Gekuerzt(x.zaehler * y.nenner, x.nenner * y.zaehler);
}

std::string BruchNegativ(std::string_view a) {
  std::string t(a);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.find('-') != std::string::npos)
    OhneZeichen('-', t);
  else
    t.insert(0, "-");
  OhneZeichen(' ', t);
  return t;
}

// Exact reduction by the greatest common divisor; the sign always ends on the
// numerator ("3/-6" gives "-1/2").
std::string BruchKuerzen(std::string& t) {
  OhneZeichen(' ', t);
  if (t.find('/') == std::string::npos) {
    double fuehrend = 0;
    bool lesbar = DezimalzahlLesen(t, fuehrend);
    return lesbar && fuehrend == 0 ? "0" : t;
  }
  Geteilt g = Teilen(t);
  if (!g.gueltig || g.zaehler == 0) return "0";
  if (g.nenner == 1) return t.substr(0, t.find('/'));
  if (g.nenner == 0) return t;
  return Gekuerzt(g.zaehler, g.nenner);
}

double BruchWert(std::string_view t) {
  std::string term(t);
  OhneZeichen(' ', term);
  Ersetzen(",", ".", term);
  Ersetzen("sqrt", "sqr", term);
  Ersetzen("#", "sqr", term);
  if (term.empty()) term = "0";
  Termrechner rechner;
  double x = 0;
  return rechner.TermBerechnen(term, x, 2);
}

// √z with the largest square factor taken out: "12" → " 2sqr( 3)". A
// fraction uses √(p/q) = √(p·q)/q: "3/4" → "1/2 sqr( 3)", "1/4" → "1/2".
std::string Wurzel(std::string_view z) {
  std::string t(z);
  if (t.find('/') == std::string::npos) {
    mpz_class n;
    if (!Wert(t, n) || n <= 0) return "0";
    if (n == 1) return "1";
    mpz_class k = GroessterQuadratteiler(n);
    if (k == 1) return "sqr(" + MitBlank(n) + ")";
    mpz_class m = n / (k * k);
    return m > 1 ? MitBlank(k) + "sqr(" + MitBlank(m) + ")" : MitBlank(k);
  }
  std::string gekuerzt = BruchKuerzen(t);
  Geteilt g = Teilen(gekuerzt);
  if (!g.gueltig || g.zaehler == 0) return "0";
  mpz_class n = g.zaehler * g.nenner;
  mpz_class k = GroessterQuadratteiler(n);
  mpz_class m = n / (k * k);
  std::string koeffizient = Gekuerzt(k, g.nenner);
  if (m == 1) return koeffizient;
  return koeffizient + " sqr(" + MitBlank(m) + ")";
}

// Exact for every size; a zero divisor gives 0 (the failing step leaves 0).
mpz_class ZMOD(const mpz_class& z1, const mpz_class& z2) {
  if (z1 < z2) return z1;
  if (z1 == z2 || z2 == 0) return 0;
  mpz_class r;
  mpz_tdiv_r(r.get_mpz_t(), z1.get_mpz_t(), z2.get_mpz_t());
  return r;
}

}  // namespace orvalo
