#include "numbers/bruch_klein.h"

#include <charconv>
#include <utility>

namespace orvalo::bruch_klein {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// One part: optional blanks, an optional sign and decimal digits.
Lesung TeilLesen(std::string_view t, std::int64_t& wert) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  bool negativ = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negativ = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return Lesung::ungueltig;
  if (t.size() > 18) return Lesung::gross;  // checked by the GMP path
  std::uint64_t w = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return Lesung::ungueltig;
    w = w * 10 + static_cast<std::uint64_t>(c - '0');
  }
  wert = negativ ? -static_cast<std::int64_t>(w) : static_cast<std::int64_t>(w);
  return Lesung::klein;
}

std::uint64_t Betrag(std::int64_t z) {
  return z < 0 ? 0 - static_cast<std::uint64_t>(z) : static_cast<std::uint64_t>(z);
}

// Binary gcd; gcd(0, b) = b.
std::uint64_t Ggt(std::uint64_t a, std::uint64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  int k = __builtin_ctzll(a | b);
  a >>= __builtin_ctzll(a);
  while (b != 0) {
    b >>= __builtin_ctzll(b);
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << k;
}

// Writes |n| in front of `ende` and returns where it starts.
char* ZiffernVor(char* ende, u128 n) {
  constexpr std::uint64_t k1e19 = 10000000000000000000ull;
  while (n > UINT64_MAX) {
    std::uint64_t rest = static_cast<std::uint64_t>(n % k1e19);
    n /= k1e19;
    for (int i = 0; i < 19; ++i, rest /= 10) *--ende = static_cast<char>('0' + rest % 10);
  }
  std::uint64_t m = static_cast<std::uint64_t>(n);
  do {
    *--ende = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  return ende;
}

// "n", or "n/d" when d is not 1; "0" for n = 0.
std::string Text(i128 n, u128 d) {
  if (n == 0) return "0";
  char puffer[96];
  char* ende = puffer + sizeof puffer;
  char* p = ende;
  if (d != 1) {
    p = ZiffernVor(p, d);
    *--p = '/';
  }
  p = ZiffernVor(p, n < 0 ? -static_cast<u128>(n) : static_cast<u128>(n));
  if (n < 0) *--p = '-';
  return std::string(p, ende);
}

// A denominator of 0 leaves the numerator as computed: "n/0", or "0".
std::string NullNenner(i128 n) { return n == 0 ? "0" : Text(n, 1) + "/0"; }

// A fraction reduced, the sign on the numerator; the denominator is not 0.
struct Gekuerzt {
  std::int64_t z;
  std::uint64_t n;
};

Gekuerzt Kuerzen(std::int64_t z, std::int64_t n) {
  std::uint64_t bz = Betrag(z), bn = Betrag(n);
  std::uint64_t g = Ggt(bz, bn);
  bz /= g;
  bn /= g;
  bool negativ = (z < 0) != (n < 0);
  return {negativ ? -static_cast<std::int64_t>(bz) : static_cast<std::int64_t>(bz), bn};
}

// As GMP adds rationals: the gcd of the denominators first, then only the
// gcd of the new numerator with it.
std::string KanonischeSumme(Gekuerzt x, Gekuerzt y) {
  std::uint64_t g = Ggt(x.n, y.n);
  if (g == 1) return Text(i128(x.z) * y.n + i128(y.z) * x.n, u128(x.n) * y.n);
  i128 n = i128(x.z) * (y.n / g) + i128(y.z) * (x.n / g);
  if (n == 0) return "0";
  u128 betrag = n < 0 ? -static_cast<u128>(n) : static_cast<u128>(n);
  std::uint64_t t = Ggt(static_cast<std::uint64_t>(betrag % g), g);
  return Text(n / t, u128(x.n / g) * (y.n / t));
}

// Cross gcds first: the product of reduced fractions is then reduced.
std::string KanonischesProdukt(Gekuerzt x, Gekuerzt y) {
  if (x.z == 0 || y.z == 0) return "0";
  std::uint64_t g1 = Ggt(Betrag(x.z), y.n), g2 = Ggt(Betrag(y.z), x.n);
  i128 n = i128(x.z / static_cast<std::int64_t>(g1)) * (y.z / static_cast<std::int64_t>(g2));
  return Text(n, u128(x.n / g2) * (y.n / g1));
}

}  // namespace

Lesung Lesen(std::string_view text, Bruch& b) {
  std::size_t strich = text.find('/');
  b.strich = strich != std::string_view::npos;
  b.nenner = 1;
  if (!b.strich) return TeilLesen(text, b.zaehler);
  Lesung z = TeilLesen(text.substr(0, strich), b.zaehler);
  if (z == Lesung::ungueltig) return z;
  Lesung n = TeilLesen(text.substr(strich + 1), b.nenner);
  if (n == Lesung::ungueltig) return n;
  return z == Lesung::gross || n == Lesung::gross ? Lesung::gross : Lesung::klein;
}

std::string Summe(const Bruch& a, const Bruch& b) {
  if (!a.strich && !b.strich) return Text(i128(a.zaehler) + b.zaehler, 1);
  if (a.nenner == 0 || b.nenner == 0)
    return NullNenner(i128(a.zaehler) * b.nenner + i128(a.nenner) * b.zaehler);
  return KanonischeSumme(Kuerzen(a.zaehler, a.nenner), Kuerzen(b.zaehler, b.nenner));
}

std::string Produkt(const Bruch& a, const Bruch& b) {
  if (a.nenner == 0 || b.nenner == 0) return NullNenner(i128(a.zaehler) * b.zaehler);
  return KanonischesProdukt(Kuerzen(a.zaehler, a.nenner), Kuerzen(b.zaehler, b.nenner));
}

// Integers: |a| by |b| with the sign put in front by the texts' "-". Otherwise
// a times the reciprocal of b.
std::string Quotient(const Bruch& a, const Bruch& b, bool minusA, bool minusB) {
  if (!a.strich && !b.strich) {
    std::int64_t n = static_cast<std::int64_t>(Betrag(a.zaehler));
    if (minusA != minusB) n = -n;
    std::int64_t d = static_cast<std::int64_t>(Betrag(b.zaehler));
    if (n == 0 || d == 0) return NullNenner(n);
    Gekuerzt q = Kuerzen(n, d);
    return Text(q.z, q.n);
  }
  if (a.nenner == 0 || b.zaehler == 0) return NullNenner(i128(a.zaehler) * b.nenner);
  return KanonischesProdukt(Kuerzen(a.zaehler, a.nenner), Kuerzen(b.nenner, b.zaehler));
}

}  // namespace orvalo::bruch_klein
