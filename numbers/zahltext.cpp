#include "numbers/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace orvalo {
namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The digits of |wert| rounded to 15 significant digits, with the decimal
// exponent of the first digit: 0.125 gives "125000000000000", -1.
struct Dezimalziffern {
  char ziffern[15];
  int exponent = 0;
};

// Powers of ten up to 10^20, as 128-bit integers.
constexpr std::array<unsigned __int128, 21> kZehnerpotenzen = [] {
  std::array<unsigned __int128, 21> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

std::uint64_t Zehnhoch(int k) { return static_cast<std::uint64_t>(kZehnerpotenzen[k]); }

// The 15 digits in integer arithmetic for 1e-5 <= |wert| < 1e15, the values
// worlds are made of: |wert| rounds to q·10^(exponent − 14) with
// 10^14 <= q < 10^15. |wert| = m·2^-s exactly, so m·10^k (k = 14 − exponent,
// at most 20) fits in 128 bits and the shift by s gives q with the exact
// remainder: rounded half to even, as std::to_chars rounds. False outside
// that range.
bool FuenfzehnStellenGanzzahlig(double wert, std::uint64_t& q, int& exponent) {
  const double betrag = std::fabs(wert);
  if (!(betrag >= 1e-5 && betrag < 1e15)) return false;
  int e2 = 0;
  const double bruch = std::frexp(betrag, &e2);  // betrag = bruch·2^e2, bruch in [0.5, 1)
  const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
  const int s = 53 - e2;  // 3 … 69 in this range
  const unsigned __int128 rest = (static_cast<unsigned __int128>(1) << s) - 1;
  const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (s - 1);
  const std::uint64_t unten = Zehnhoch(14), oben = Zehnhoch(15);
  // floor((e2 − 1)·log10 2): the exponent or one below it.
  exponent = ((e2 - 1) * 78913) >> 18;
  for (;;) {
    const int k = 14 - exponent;
    if (k < 0 || k > 20) return false;
    const unsigned __int128 produkt = m * kZehnerpotenzen[k];
    q = static_cast<std::uint64_t>(produkt >> s);
    if (q >= oben) {
      ++exponent;
      continue;
    }
    if (q < unten) {
      --exponent;
      continue;
    }
    const unsigned __int128 r = produkt & rest;
    if (r > halb || (r == halb && (q & 1))) ++q;
    if (q == oben) {  // 9.99…95 rounds up to the next power of ten
      q = unten;
      ++exponent;
    }
    return true;
  }
}

Dezimalziffern FuenfzehnStellen(double wert) {
  Dezimalziffern d;
  std::uint64_t q = 0;
  if (FuenfzehnStellenGanzzahlig(wert, q, d.exponent)) {
    std::to_chars(d.ziffern, d.ziffern + 15, q);
    return d;
  }
  char puffer[40];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                      std::chars_format::scientific, 14);
  (void)fehler;
  // "d.ddddddddddddddde+XX"
  d.exponent = 0;
  d.ziffern[0] = puffer[0];
  std::memcpy(d.ziffern + 1, puffer + 2, 14);
  const char* e = puffer + 17;  // after "e"
  bool negativ = *e == '-';
  for (++e; e < ende; ++e) d.exponent = d.exponent * 10 + (*e - '0');
  if (negativ) d.exponent = -d.exponent;
  return d;
}

// The placeholders of a format pattern.
struct Muster {
  std::size_t mindestGanz = 0, stellen = 0, mindestBruch = 0;
};

Muster MusterLesen(std::string_view muster) {
  Muster m;
  std::size_t punkt = muster.find('.');
  for (char c : muster.substr(0, punkt))
    if (c == '0') ++m.mindestGanz;
  if (punkt == std::string_view::npos) return m;
  for (char c : muster.substr(punkt + 1)) {
    if (c == '0' || c == '#') ++m.stellen;
    if (c == '0') m.mindestBruch = m.stellen;
  }
  return m;
}

// Room in the work buffer: the 15 digits placed at any decimal exponent of a
// double (309 integer or 338 fraction digits), the pattern's digits and a
// carry digit.
std::size_t Puffergroesse(const Muster& m) { return m.mindestGanz + m.stellen + 700; }

// Writes the 15 digits at their decimal places from `anfang` on: `ganz`
// integer digits, the rest fraction digits; returns the count of digits.
std::size_t ZiffernLegen(const Dezimalziffern& d, char* anfang, std::size_t& ganz) {
  if (d.exponent >= 0) {
    ganz = static_cast<std::size_t>(d.exponent) + 1;
    std::memcpy(anfang, d.ziffern, 15);
    if (ganz > 15) std::memset(anfang + 15, '0', ganz - 15);
    return std::max<std::size_t>(ganz, 15);
  }
  ganz = 0;
  std::size_t nullen = static_cast<std::size_t>(-d.exponent - 1);
  std::memset(anfang, '0', nullen);
  std::memcpy(anfang + nullen, d.ziffern, 15);
  return nullen + 15;
}

// Formats into the work buffer `p` (Puffergroesse(m) bytes): the digits as
// integer part and fraction, rounded half away from zero to the pattern's
// fraction digits on the 15-digit decimal form, then the pattern's minimum
// digits.
std::string Formatieren(double wert, const Muster& m, std::string_view dezimalzeichen, char* p) {
  char* anfang = p + m.mindestGanz + 1;  // room for the carry and leading zeros
  std::size_t ganz;
  std::size_t laenge = ZiffernLegen(FuenfzehnStellen(wert), anfang, ganz);
  std::size_t bruch = laenge - ganz;
  if (bruch <= m.stellen) {
    std::memset(anfang + laenge, '0', m.stellen - bruch);
  } else if (anfang[ganz + m.stellen] >= '5') {
    char* q = anfang + ganz + m.stellen;
    while (q > anfang && *(q - 1) == '9') *--q = '0';
    if (q > anfang) {
      ++*(q - 1);
    } else {
      *--anfang = '1';
      ++ganz;
    }
  }
  while (ganz > 0 && *anfang == '0') ++anfang, --ganz;
  while (ganz < m.mindestGanz) *--anfang = '0', ++ganz;
  std::size_t behalten = m.stellen;
  while (behalten > m.mindestBruch && anfang[ganz + behalten - 1] == '0') --behalten;
  std::string_view ziffern(anfang, ganz + behalten);
  bool nichtNull = ziffern.find_first_not_of('0') != std::string_view::npos;
  std::string text;
  text.reserve(ziffern.size() + dezimalzeichen.size() + 1);
  if (wert < 0 && nichtNull) text.push_back('-');
  text.append(ziffern.substr(0, ganz));
  if (behalten > 0) text.append(dezimalzeichen).append(ziffern.substr(ganz));
  return text;
}

// A short number text on the stack: sign, up to 20 integer digits, the
// separator (up to 8 bytes) and up to 17 places.
using Kurztext = std::array<char, 64>;

// Formatieren for the values the integer digits cover (and 0), with up to
// 17 pattern places: the rounded value is one 64-bit integer n·10^-stellen,
// written straight into the result. Same rounding: half away from zero on
// the 15 digits. False where the general way has to write.
bool FestkommaFormatieren(double wert, const Muster& m, std::string_view dezimalzeichen,
                          Kurztext& puffer, std::size_t& laenge) {
  if (m.stellen > 17 || m.mindestGanz > 20 || dezimalzeichen.size() > 8) return false;
  std::uint64_t q = 0;
  int exponent = 0;
  if (wert != 0 && !FuenfzehnStellenGanzzahlig(wert, q, exponent)) return false;
  const int stellen = static_cast<int>(m.stellen);
  const int verschiebung = exponent - 14 + stellen;  // n = q·10^verschiebung, rounded
  std::uint64_t n = 0;
  if (verschiebung >= 0) {
    if (verschiebung > 3) return false;  // n would not fit in 64 bits
    n = q * Zehnhoch(verschiebung);
  } else if (verschiebung > -16) {
    const std::uint64_t teiler = Zehnhoch(-verschiebung);
    n = q / teiler;
    if (q % teiler >= teiler / 2) ++n;  // the first dropped digit is 5 or more
  }
  char* z = puffer.data();
  if (wert < 0 && n != 0) *z++ = '-';
  const std::uint64_t ganz = n / Zehnhoch(stellen), bruch = n % Zehnhoch(stellen);
  char ganzZiffern[24];
  char* ganzEnde = ganz == 0 ? ganzZiffern : std::to_chars(ganzZiffern, ganzZiffern + 24, ganz).ptr;
  for (auto i = ganzEnde - ganzZiffern; i < static_cast<std::ptrdiff_t>(m.mindestGanz); ++i)
    *z++ = '0';
  z = std::copy(ganzZiffern, ganzEnde, z);
  char bruchZiffern[24];
  std::uint64_t rest = bruch;
  for (int i = stellen; i-- > 0; rest /= 10) bruchZiffern[i] = static_cast<char>('0' + rest % 10);
  std::size_t behalten = m.stellen;
  while (behalten > m.mindestBruch && bruchZiffern[behalten - 1] == '0') --behalten;
  if (behalten > 0) {
    z = std::copy(dezimalzeichen.begin(), dezimalzeichen.end(), z);
    z = std::copy(bruchZiffern, bruchZiffern + behalten, z);
  }
  laenge = static_cast<std::size_t>(z - puffer.data());
  return true;
}

bool Innerhalb(std::string_view teil, const std::string& text) {
  std::less_equal<const char*> le;
  return le(text.data(), teil.data()) && le(teil.data(), text.data() + text.size());
}

// One left-to-right pass from the first occurrence `erste`, continuing after
// each replaced occurrence; in place when the lengths are equal (and neither
// text is a view into the target).
void EinDurchgang(std::string_view finde, std::string_view ersatz, std::string& ziel,
                  std::size_t erste) {
  if (finde.size() == ersatz.size() && !Innerhalb(finde, ziel) && !Innerhalb(ersatz, ziel)) {
    for (std::size_t p = erste; p != std::string::npos; p = ziel.find(finde, p + finde.size()))
      ziel.replace(p, finde.size(), ersatz);
    return;
  }
  std::string aus;
  aus.reserve(ziel.size() + (ersatz.size() > finde.size() ? ziel.size() / 4 : 0));
  std::size_t i = 0;
  for (std::size_t p = erste; p != std::string::npos; p = ziel.find(finde, i)) {
    aus.append(ziel, i, p - i).append(ersatz);
    i = p + finde.size();
  }
  aus.append(ziel, i);
  ziel = std::move(aus);
}

// The general case, still linear: the prefix already written (`aus`) never
// holds the find text, so the first occurrence is always the one that ends at
// the byte just appended. A replacement is pushed back onto the input
// (`stapel`, reversed) so that occurrences it forms with its neighbours are
// found as well, exactly as searching again from the start.
void MitNachschieben(std::string_view finde, std::string_view ersatz, std::string& ziel,
                     std::size_t erste) {
  std::string aus(ziel, 0, erste);
  aus.reserve(ziel.size());
  std::string stapel;
  const char letztes = finde.back();
  std::size_t i = erste;
  for (;;) {
    char c;
    if (!stapel.empty()) {
      c = stapel.back();
      stapel.pop_back();
    } else if (i < ziel.size()) {
      c = ziel[i++];
    } else {
      break;
    }
    aus.push_back(c);
    if (c == letztes && aus.size() >= finde.size() &&
        std::string_view(aus).substr(aus.size() - finde.size()) == finde) {
      aus.resize(aus.size() - finde.size());
      stapel.append(ersatz.rbegin(), ersatz.rend());
    }
  }
  ziel = std::move(aus);
}

// True when no proper prefix of the text is also its suffix ("RGB", not
// "ABA"): two occurrences of it can then never overlap.
bool OhneRand(std::string_view text) {
  for (std::size_t k = 1; k < text.size(); ++k)
    if (text.substr(0, k) == text.substr(text.size() - k)) return false;
  return true;
}

}  // namespace

// Replacing occurrence after occurrence in one pass gives the same text as
// searching again from the start whenever no replacement can take part in a
// new occurrence: a one-character find text (every occurrence is that
// character, and the replacement does not hold it), or a non-empty
// replacement sharing no character with the find text (a new occurrence
// would have to overlap it). Otherwise, e.g. "ab" → "" on "aabb", the
// replacements are pushed back and scanned again.
//
// A removal or shortening ("RGB" → "") of a find text without border also
// starts with one pass: its occurrences never overlap and every replacement
// shortens the text, so every order of replacing ends in the same text (the
// one that searching from the start gives). Only when the pass formed new
// occurrences does the general way continue from the first of them.
void Ersetzen(std::string_view finde, std::string_view ersatz, std::string& ziel) {
  if (finde.empty()) return;
  std::size_t erste = ziel.find(finde);
  if (erste == std::string::npos || ersatz.find(finde) != std::string_view::npos) return;
  bool einDurchgang = finde.size() == 1 ||
                      (!ersatz.empty() && ersatz.find_first_of(finde) == std::string_view::npos);
  if (einDurchgang) {
    EinDurchgang(finde, ersatz, ziel, erste);
    return;
  }
  if (ersatz.size() < finde.size() && OhneRand(finde) && !Innerhalb(finde, ziel) &&
      !Innerhalb(ersatz, ziel)) {
    EinDurchgang(finde, ersatz, ziel, erste);
    erste = ziel.find(finde);
    if (erste == std::string::npos) return;
  }
  MitNachschieben(finde, ersatz, ziel, erste);
}

bool DezimalzahlLesen(std::string_view text, double& wert) {
  wert = 0;
  std::string zahl;
  std::size_t i = 0;
  auto leerUeberspringen = [&] {
    while (i < text.size() && IstLeer(text[i])) ++i;
  };
  leerUeberspringen();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') zahl.push_back('-');
    ++i;
  }
  bool punkt = false, ziffern = false;
  long long groesse = 0;  // decimal magnitude, to tell overflow from underflow
  bool fuehrendeNull = true;
  for (;; ++i) {
    leerUeberspringen();
    if (i >= text.size()) break;
    char c = text[i];
    if (IstZiffer(c)) {
      ziffern = true;
      zahl.push_back(c);
      if (c != '0') fuehrendeNull = false;
      if (!punkt && !fuehrendeNull) ++groesse;
      if (punkt && fuehrendeNull) --groesse;
    } else if (c == '.' && !punkt) {
      punkt = true;
      zahl.push_back(c);
    } else {
      break;
    }
  }
  if (!ziffern) return true;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    leerUeberspringen();
    std::string exp = "e";
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') exp.push_back('-');
      ++i;
    }
    bool expZiffern = false;
    long long expWert = 0;
    for (; i < text.size(); ++i) {
      leerUeberspringen();
      if (i >= text.size() || !IstZiffer(text[i])) break;
      expZiffern = true;
      exp.push_back(text[i]);
      if (expWert < 1000000000) expWert = expWert * 10 + (text[i] - '0');
    }
    if (expZiffern) {
      zahl += exp;
      groesse += exp[1] == '-' ? -expWert : expWert;
    }
  }
  const char* anfang = zahl.data() + (zahl[0] == '-' ? 1 : 0);
  double betrag = 0;
  auto [ende, fehler] = std::from_chars(anfang, zahl.data() + zahl.size(), betrag);
  (void)ende;
  if (fehler == std::errc::result_out_of_range) {
    if (fuehrendeNull || groesse <= 0) return true;  // too small: reads as 0
    return false;
  }
  if (fehler != std::errc()) return true;
  wert = zahl[0] == '-' ? -betrag : betrag;
  return true;
}

double ZahlLesen(std::string_view text) {
  std::string kopie(text);
  Ersetzen(",", ".", kopie);
  double wert = 0;
  if (!DezimalzahlLesen(kopie, wert)) return 0;
  return wert;
}

// A pattern is integer placeholders, optionally "." and fraction
// placeholders: "0" digits are always written, "#" digits only when
// significant. "##0.0##" writes 3.14159 as "3.142" and 2 as "2.0". The digits
// are worked out in a stack buffer; only the result is allocated.
std::string ZahlFormat(double wert, std::string_view muster, std::string_view dezimalzeichen) {
  if (!std::isfinite(wert)) wert = 0;
  Muster m = MusterLesen(muster);
  Kurztext kurz;
  if (std::size_t n = 0; FestkommaFormatieren(wert, m, dezimalzeichen, kurz, n))
    return std::string(kurz.data(), n);
  std::size_t groesse = Puffergroesse(m);
  if (groesse <= 1024) {
    char puffer[1024];
    return Formatieren(wert, m, dezimalzeichen, puffer);
  }
  std::string puffer(groesse, '\0');
  return Formatieren(wert, m, dezimalzeichen, puffer.data());
}

std::string PunktFormat(double wert, std::string_view muster) {
  return ZahlFormat(wert, muster, ".");
}

void PunktFormatAnhaengen(std::string& ziel, double wert, std::string_view muster) {
  if (!std::isfinite(wert)) wert = 0;
  Kurztext kurz;
  if (std::size_t n = 0; FestkommaFormatieren(wert, MusterLesen(muster), ".", kurz, n))
    ziel.append(kurz.data(), n);
  else
    ziel += ZahlFormat(wert, muster, ".");
}

// Like the classic Str: 15 significant digits, exponent form from 1E+15 up and
// below 1E-04 ("1E-05", " 1.5E+20").
std::string StrZahl(double wert) {
  if (!std::isfinite(wert) || wert == 0) return " 0";
  Dezimalziffern d = FuenfzehnStellen(wert);
  std::size_t n = 15;
  while (n > 1 && d.ziffern[n - 1] == '0') --n;
  char puffer[40];
  char* p = puffer;
  *p++ = wert < 0 ? '-' : ' ';
  if (d.exponent >= 15 || d.exponent < -4) {
    *p++ = d.ziffern[0];
    if (n > 1) {
      *p++ = '.';
      p = std::copy(d.ziffern + 1, d.ziffern + n, p);
    }
    *p++ = 'E';
    *p++ = d.exponent < 0 ? '-' : '+';
    int betrag = std::abs(d.exponent);
    if (betrag < 10) *p++ = '0';
    p = std::to_chars(p, puffer + sizeof puffer, betrag).ptr;
  } else if (d.exponent >= 0) {
    std::size_t ganz = static_cast<std::size_t>(d.exponent) + 1;
    p = std::copy(d.ziffern, d.ziffern + ganz, p);
    if (n > ganz) {
      *p++ = '.';
      p = std::copy(d.ziffern + ganz, d.ziffern + n, p);
    }
  } else {
    *p++ = '.';
    for (int i = d.exponent; i < -1; ++i) *p++ = '0';
    p = std::copy(d.ziffern, d.ziffern + n, p);
  }
  return std::string(puffer, p);
}

namespace {
bool HatDezimaltrenner(std::span<const std::string> felder) {
  for (const std::string& f : felder)
    if (f.find_first_of(",.") != std::string::npos) return true;
  return false;
}
}  // namespace

bool KommaTest(std::span<const std::string> felder) { return HatDezimaltrenner(felder); }
bool KommaTestEbene(std::span<const std::string> felder) { return HatDezimaltrenner(felder); }

Tripel TripelLesen(std::string_view text) {
  std::string t(text);
  Ersetzen("(", "", t);
  Ersetzen(")", "", t);
  Tripel tripel;
  std::size_t k1 = t.find(',');
  if (k1 == std::string::npos) {
    tripel.x = t;
    return tripel;
  }
  tripel.x = t.substr(0, k1);
  std::size_t k2 = t.find(',', k1 + 1);
  if (k2 == std::string::npos) {
    tripel.y = t.substr(k1 + 1);
    return tripel;
  }
  tripel.y = t.substr(k1 + 1, k2 - k1 - 1);
  tripel.z = t.substr(k2 + 1);
  return tripel;
}

std::string TripelText(std::string_view x, std::string_view y, std::string_view z) {
  std::string t = "(";
  t.append(x).append(",").append(y).append(",").append(z).append(")");
  return t;
}

}  // namespace orvalo
