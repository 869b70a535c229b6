// The fraction operations against the straightforward GMP computation they
// replace (full cross products, one gcd of the results), byte for byte, on
// random texts: 64-bit and GMP sizes, signs, blanks, zero and negative
// denominators, leading zeros and texts that do not convert.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/bruch.h"

namespace orvalo {
namespace {

// Trims blanks at both ends and accepts one leading sign. It then requires at least one character
// with digits only, so "-", "+", "x" and inner blanks fail. Leading zeros parse in base 10: " -007
// " gives -7.
bool ReferenzWert(std::string_view t, mpz_class& z) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  bool negativ = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
  z.set_str(std::string(t), 10);
  if (negativ) z = -z;
  return true;
}

// strich records whether a slash was present, which chooses the integer or the fraction path
// below. n defaults to 1, so an integer text acts as z/1.
struct ReferenzBruch {
  bool strich = false, gueltig = false;
  mpz_class z, n = 1;
};

// Splits at the first slash only. A second slash lands in the denominator text and fails the digit
// check, so "1/2/3" is invalid.
ReferenzBruch ReferenzTeilen(std::string_view t) {
  ReferenzBruch b;
  std::size_t s = t.find('/');
  b.strich = s != std::string_view::npos;
  b.gueltig = b.strich ? ReferenzWert(t.substr(0, s), b.z) && ReferenzWert(t.substr(s + 1), b.n)
                       : ReferenzWert(t, b.z);
  return b;
}

// A zero numerator returns "0" before the gcd, and a zero denominator returns "n/0" unreduced.
// Otherwise the gcd, which is nonnegative, divides both, and the sign moves up: 12 and -18 give g
// = 6, then 2 and -3, then "-2/3".
std::string ReferenzGekuerzt(mpz_class n, mpz_class d) {
  if (n == 0) return "0";
  if (d == 0) return n.get_str() + "/0";
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  n /= g;
  d /= g;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return d == 1 ? n.get_str() : n.get_str() + "/" + d.get_str();
}

enum class Art { summe, produkt, quotient };

// Empty operands are rewritten to "0" first, as the operations do, because the test compares the
// operand strings afterwards too. Any operand that does not convert makes the result "0".
std::string Referenz(Art art, std::string& a, std::string& b) {
  if (a.empty()) a = "0";
  if (b.empty()) b = "0";
  ReferenzBruch x = ReferenzTeilen(a), y = ReferenzTeilen(b);
  if (!x.gueltig || !y.gueltig) return "0";
  switch (art) {
    case Art::summe:
      // Two integers add without any denominator.
      if (!x.strich && !y.strich) return mpz_class(x.z + y.z).get_str();
      return ReferenzGekuerzt(x.z * y.n + x.n * y.z, x.n * y.n);
    case Art::produkt: return ReferenzGekuerzt(x.z * y.z, x.n * y.n);
    case Art::quotient:
      if (!x.strich && !y.strich) {
        // For two integers the sign comes from whether each text contains "-", not from the
        // values. This matters for a signed zero divisor: "5" divided by "-0" gives
        // ReferenzGekuerzt(-5, 0), which is "-5/0".
        bool gleich = (a.find('-') != std::string::npos) == (b.find('-') != std::string::npos);
        mpz_class n = abs(x.z);
        return ReferenzGekuerzt(gleich ? n : mpz_class(-n), abs(y.z));
      }
      // A quotient with a fraction is the plain cross product x.z·y.n over x.n·y.z, reduced once.
      return ReferenzGekuerzt(x.z * y.n, x.n * y.z);
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

// The length table is weighted to 17 to 20 digits, around the limit of 64-bit products, and also
// reaches 25, 40 and 100 digits. Length 0 gives an empty part or a bare sign. Three draws in eight
// start with "-", "+" or " -".
std::string ZufallsTeil(std::mt19937_64& zufall) {
  static const int kLaengen[] = {0, 1, 1, 2, 3, 5, 9, 17, 18, 18, 19, 20, 25, 40, 100};
  int laenge = kLaengen[zufall() % std::size(kLaengen)];
  std::string t;
  switch (zufall() % 8) {
    case 0: t = "-"; break;
    case 1: t = "+"; break;
    case 2: t = " -"; break;
    default: break;
  }
  for (int i = 0; i < laenge; ++i) {
    int art = static_cast<int>(zufall() % 10);
    // Mostly digits; zeros often enough that parts and results vanish.
    t += static_cast<char>(art < 2 ? '0' : '0' + zufall() % 10);
  }
  // One part in four gains one or two leading zeros. One in sixty gains an "x", so it fails to
  // convert, and one in ten gains a trailing blank that must be trimmed.
  if (laenge > 0 && zufall() % 4 == 0) t = std::string(1 + zufall() % 2, '0') + t;
  if (zufall() % 60 == 0) t += "x";
  if (zufall() % 10 == 0) t += " ";
  return t;
}

// Of twelve shapes: empty, "0", a zero denominator, two slashes (never valid), a lone part in
// three, and otherwise a fraction.
std::string ZufallsText(std::mt19937_64& zufall) {
  switch (zufall() % 12) {
    case 0: return "";
    case 1: return "0";
    case 2: return ZufallsTeil(zufall) + "/0";
    case 3: return ZufallsTeil(zufall) + "/" + ZufallsTeil(zufall) + "/" + ZufallsTeil(zufall);
    case 4: case 5: case 6: return ZufallsTeil(zufall);
    default: return ZufallsTeil(zufall) + "/" + ZufallsTeil(zufall);
  }
}

TEST(BruchVergleich, GleicherTextWieDieGmpRechnung) {
  using Operation = std::string (*)(std::string&, std::string&);
  const std::pair<Art, Operation> operationen[] = {{Art::summe, BruchAddition},
                                                   {Art::produkt, BruchMultiplikation},
                                                   {Art::quotient, BruchDivision}};
  std::mt19937_64 zufall(5417);
  int fehler = 0;
  // Stops after 20 mismatches so a systematic failure does not flood the output.
  for (int i = 0; i < 60000 && fehler < 20; ++i) {
    std::string a0 = ZufallsText(zufall), b0 = ZufallsText(zufall);
    for (auto [art, op] : operationen) {
      // Operation and reference each get their own operand copies, since both may rewrite them,
      // and the rewritten operands must match as well.
      std::string a = a0, b = b0, ra = a0, rb = b0;
      std::string ergebnis = op(a, b), erwartet = Referenz(art, ra, rb);
      bool gleich = ergebnis == erwartet && a == ra && b == rb;
      EXPECT_TRUE(gleich) << static_cast<int>(art) << " '" << a0 << "' '" << b0 << "': '"
                          << ergebnis << "' expected '" << erwartet << "'";
      fehler += !gleich;
    }
  }
}

// Values at the edges of the 64-bit path: 18 digits, products near 10^36,
// and a gcd of the denominators that divides the new numerator.
TEST(BruchVergleich, GrenzenDesSchnellenWegs) {
  const char* texte[] = {"999999999999999999",  "-999999999999999999/999999999999999998",
                         "999999999999999989/2", "1/999999999999999999",
                         "5/6",                  "1/6",
                         "-7/6",                 "000000000000000000000001/3",
                         "-0/5",                 "9223372036854775807",
                         "1/-999999999999999999", "12/18"};
  // Every ordered pair of the twelve texts under all three operations: 12·12·3 = 432 checks,
  // comparing results only.
  for (const char* p : texte)
    for (const char* q : texte)
      for (Art art : {Art::summe, Art::produkt, Art::quotient}) {
        std::string a = p, b = q, ra = p, rb = q;
        std::string ergebnis = art == Art::summe     ? BruchAddition(a, b)
                               : art == Art::produkt ? BruchMultiplikation(a, b)
                                                     : BruchDivision(a, b);
        EXPECT_EQ(ergebnis, Referenz(art, ra, rb)) << static_cast<int>(art) << " " << p << " " << q;
      }
}

}  // namespace
}  // namespace orvalo
