#include "numbers/term.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "common/textkodierung.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// The working text is one byte per symbol. Bytes 151 to 255 are the
// placeholders of slots 1 to 105 (slot k is 150 + k, as in the Windows code
// page where 151 is "—"); "·" and "²" get bytes below that range so that they
// can never be taken for a placeholder. Any other non-ASCII character is "?".
constexpr unsigned char kMittelpunkt = 0x81;
constexpr unsigned char kHochZwei = 0x82;
constexpr unsigned char kSlotX = 151;

bool IstPlatzhalter(unsigned char c) { return c >= 151; }
int SlotVon(unsigned char c) { return c - 150; }
char Platzhalter(int slot) { return static_cast<char>(150 + slot); }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

using Bytemenge = std::array<std::uint64_t, 4>;

constexpr Bytemenge MengeVon(std::string_view t) {
  std::uint64_t m0 = 0, m1 = 0, m2 = 0, m3 = 0;  // registers, no store per byte
  for (char c : t) {
    unsigned u = static_cast<unsigned char>(c);
    std::uint64_t bit = std::uint64_t{1} << (u & 63);
    m0 |= u >> 6 == 0 ? bit : 0;
    m1 |= u >> 6 == 1 ? bit : 0;
    m2 |= u >> 6 == 2 ? bit : 0;
    m3 |= u >> 6 == 3 ? bit : 0;
  }
  return {m0, m1, m2, m3};
}

// A rewrite rule with the set of bytes of its find text.
struct Ersetzung {
  constexpr Ersetzung(std::string_view f, std::string_view e)
      : finde(f), ersatz(e), bytes(MengeVon(f)) {}
  std::string_view finde, ersatz;
  Bytemenge bytes;
};

// Applies the rules in order. The set of bytes that may occur in the text is
// kept as a superset (a replacement's bytes are added, removed ones stay), so
// a rule whose find text has a byte outside the set cannot match and is
// skipped without searching.
void AlleErsetzen(std::span<const Ersetzung> regeln, std::string& t) {
  Bytemenge da = MengeVon(t);
  for (const Ersetzung& r : regeln) {
    if ((da[0] & r.bytes[0]) != r.bytes[0] || (da[1] & r.bytes[1]) != r.bytes[1] ||
        (da[2] & r.bytes[2]) != r.bytes[2] || (da[3] & r.bytes[3]) != r.bytes[3])
      continue;
    Ersetzen(r.finde, r.ersatz, t);
    Bytemenge neu = MengeVon(r.ersatz);
    for (int i = 0; i < 4; ++i) da[i] |= neu[i];
  }
}

// The rewrite rules, in the order in which they apply.
constexpr Ersetzung kAufbereiten1[] = {{"\u00B7", "*"}, {",", "."},     {"\u00B2", "^2"},
                                       {"\u00B3", "^3"}, {"SQRT", "SQR"}, {"[", "("},
                                       {"]", ")"}};
constexpr Ersetzung kAufbereiten2[] = {{"(E)", "E"}, {"E^", "EXP"}, {"XEX", "X*EX"},
                                       {"XL", "X*L"}, {"XS", "X*S"}, {"XC", "X*C"},
                                       {"XT", "X*T"}, {"XA", "X*A"}, {"XI", "X*I"}};
constexpr Ersetzung kVorUebersetzen1[] = {{"\x81", "*"}, {"(X)", "X"}, {" ", ""}};
constexpr Ersetzung kVorUebersetzen2[] = {{"\x82", "^2"}, {",", "."}, {"(-", "(0-"},
                                          {"[", "("},     {"]", ")"}, {")(", ")*("}};
constexpr Ersetzung kFunktionscodes[] = {
    {"EXP", "M"},    {"X", "\x97"}, {"MOD", "D"},    {"SINH", "V"}, {"COSH", "U"},
    {"ARCSIN", "J"}, {"SIN", "S"},  {"ARCCOS", "Q"}, {"COS", "C"},  {"SQR", "W"},
    {"ARCTAN", "G"}, {"TAN", "K"},  {"ARCCOT", "R"}, {"COT", "F"},  {"INT", "I"},
    {"ABS", "A"},    {"LN", "L"},   {"SGN", "Z"},    {"T", "P"},    {"K", "T"},
    {"PI", "3.14159"}};

bool NurAscii(std::string_view t) {
  for (char c : t)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool BeginntMitEinem(std::string_view rest, std::initializer_list<std::string_view> liste) {
  for (std::string_view f : liste)
    if (rest[0] == f[0] && rest.substr(0, f.size()) == f) return true;
  return false;
}

// The first bytes of the listed texts (all ASCII), as a 128-bit set.
struct Anfangsbytes {
  explicit Anfangsbytes(std::initializer_list<std::string_view> liste) {
    for (std::string_view f : liste) bits[f[0] >> 6 & 1] |= std::uint64_t{1} << (f[0] & 63);
  }
  bool Enthaelt(char c) const {
    auto u = static_cast<unsigned char>(c);
    return u < 128 && (bits[u >> 6] >> (u & 63) & 1);
  }
  std::uint64_t bits[2] = {};
};

// Puts "*" after every digit that a listed text follows and, when
// `klammerZiffer`, between ")" and a digit ("2X" → "2*X", ")2" → ")*2"). One
// pass gives the same as replacing pattern by pattern: an inserted "*" never
// forms a new pair.
void ProdukteEinfuegen(std::string& t, char vorn, std::initializer_list<std::string_view> hinten,
                       bool klammerZiffer) {
  const Anfangsbytes anfaenge(hinten);
  auto einfuegen = [&](std::size_t i) {
    bool passtVorn = vorn == '0' ? IstZiffer(t[i]) : t[i] == vorn;
    return (passtVorn && anfaenge.Enthaelt(t[i + 1]) &&
            BeginntMitEinem(std::string_view(t).substr(i + 1), hinten)) ||
           (klammerZiffer && t[i] == ')' && IstZiffer(t[i + 1]));
  };
  std::size_t i = 0;
  while (i + 1 < t.size() && !einfuegen(i)) ++i;
  if (i + 1 >= t.size()) return;  // nothing to insert: no copy
  std::string aus;
  aus.reserve(t.size() + 8);
  aus.append(t, 0, i);
  for (; i < t.size(); ++i) {
    aus.push_back(t[i]);
    if (i + 1 < t.size() && einfuegen(i)) aus.push_back('*');
  }
  t = std::move(aus);
}

void Arbeitstext(std::string_view utf8, std::string& b) {
  b.clear();
  if (NurAscii(utf8)) return void(b.assign(utf8));
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = NaechstesZeichen(utf8, pos);
    if (c < 0x80)
      b.push_back(static_cast<char>(c));
    else if (c == U'\u00B7')
      b.push_back(static_cast<char>(kMittelpunkt));
    else if (c == U'\u00B2')
      b.push_back(static_cast<char>(kHochZwei));
    else if (c == U'\u2014')
      b.push_back(static_cast<char>(kSlotX));
    else
      b.push_back('?');
  }
}

void AlsUtf8(std::string_view b, std::string& t) {
  t.clear();
  for (char c : b) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80)
      t.push_back(c);
    else if (u == kMittelpunkt)
      t += "\u00B7";
    else if (u == kHochZwei)
      t += "\u00B2";
    else if (u == kSlotX)
      t += "\u2014";
    else
      t.push_back('?');
  }
}

// Compiling: implicit products, then the function names to one-letter codes.
// The order matters: "ARCSIN" before "SIN", and every "T" left over (as in a
// small "sqrt", which became "WT") turns into the undefined code P before "K"
// becomes the code T of TAN.
void Uebersetzen(std::string& t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  AlleErsetzen(kVorUebersetzen1, t);
  if (!t.empty() && t[0] == '-') t.insert(0, "0");
  AlleErsetzen(kVorUebersetzen2, t);
  ProdukteEinfuegen(t, '0', {"X", "(", "S", "C", "T", "A", "I", "L", "E", "PI"}, true);
  ProdukteEinfuegen(t, ')', {"S", "C", "E", "T", "A", "I", "L", "PI", "X"}, false);
  ProdukteEinfuegen(t, 'X', {"("}, false);
  AlleErsetzen(kFunktionscodes, t);
}

// The fixed order in which a segment's symbols are applied; functions take
// the placeholder after them, operators the placeholders on both sides.
constexpr std::string_view kReihenfolge = "MVUJSQCTFRGLZ^WAI/D*-+";
constexpr std::string_view kFunktionen = "MVUJSQCTFRGLZWAI";

// For every byte its position in kReihenfolge, or -1.
constexpr std::array<signed char, 256> kSymbolNummer = [] {
  std::array<signed char, 256> a{};
  a.fill(-1);
  for (std::size_t k = 0; k < kReihenfolge.size(); ++k)
    a[static_cast<unsigned char>(kReihenfolge[k])] = static_cast<signed char>(k);
  return a;
}();

}  // namespace

const char* TermfehlerText(Termfehler fehler) {
  switch (fehler) {
    case Termfehler::Keiner: return "";
    case Termfehler::DivisionDurchNull: return "Division durch 0";
    case Termfehler::Logarithmus: return "Logarithmus einer Zahl \u2264 0";
    case Termfehler::Wurzel: return "Wurzel aus einer negativen Zahl";
    case Termfehler::Arkus: return "arcsin und arccos nur von \u22121 bis 1";
    case Termfehler::Potenz: return "Potenz einer negativen Zahl mit gebrochenem Exponenten";
    case Termfehler::Ueberlauf: return "Zahl zu gro\u00DF";
    case Termfehler::UnbekanntesZeichen: return "unbekanntes Zeichen oder unbekannter Name";
    case Termfehler::OhneZahl: return "Rechenzeichen oder Funktion ohne Zahl";
    case Termfehler::RechenzeichenFehlt: return "Rechenzeichen fehlt";
    case Termfehler::KlammerOffen: return "Klammer ( ohne )";
    case Termfehler::KlammerZu: return "Klammer ) ohne (";
    case Termfehler::LeereKlammer: return "leere Klammer";
    case Termfehler::Zahl: return "Zahl nicht lesbar oder zu gro\u00DF";
    case Termfehler::ZuLang: return "Ausdruck zu lang";
    case Termfehler::NichtAusgewertet: return "nicht ausgewertet";
  }
  return "";
}

void TermAufbereiten(std::string& text) {
  std::size_t gleich = text.find('=');
  if (gleich != std::string::npos) text.erase(0, gleich + 1);
  Ersetzen(" ", "", text);
  if (text.empty()) text = "0";
  AlleErsetzen(kAufbereiten1, text);
  if (NurAscii(text)) {
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  } else {
    text = Grossbuchstaben(text);
  }
  AlleErsetzen(kAufbereiten2, text);
  ProdukteEinfuegen(text, '0', {"X", "S", "C", "T", "EX", "A", "I", "L", "("}, true);
}

// Evaluates the segment s[anfang..] symbol by symbol, recording each
// operation; leaves one placeholder and returns its slot, or 0 for a
// structural error (a symbol without its placeholder, an unknown character,
// no slot left), whose reason goes to `fehler`. Only the last segment (what
// is left after all closed brackets) can hold a "(": it is no symbol and is
// passed over, so an unclosed bracket at the start is harmless, while an
// operator or function beside it misses its placeholder. Applying a symbol
// leaves only placeholders, so once a symbol is used up it never comes back:
// each symbol of the fixed order is handled from its leftmost occurrence on,
// and one scan of the segment tells which symbols occur at all.
int Termrechner::Abschnitt(std::string& s, std::size_t anfang, int& zaehler,
                           std::vector<Schritt>& schritte, Termfehler& fehler) {
  std::uint32_t vorhanden = 0;  // bit k: kReihenfolge[k] occurs
  for (std::size_t i = anfang; i < s.size(); ++i) {
    if (IstPlatzhalter(static_cast<unsigned char>(s[i])) || s[i] == '(') continue;
    int k = kSymbolNummer[static_cast<unsigned char>(s[i])];
    if (k < 0) return fehler = Termfehler::UnbekanntesZeichen, 0;
    vorhanden |= std::uint32_t{1} << k;
  }
  auto platz = [&](std::size_t i) {
    return i >= anfang && i < s.size() && IstPlatzhalter(static_cast<unsigned char>(s[i]));
  };
  auto slot = [&](std::size_t i) {
    return static_cast<unsigned char>(SlotVon(static_cast<unsigned char>(s[i])));
  };
  auto klammer = [&](std::size_t i) { return i >= anfang && i < s.size() && s[i] == '('; };
  for (std::size_t k = 0; k < kReihenfolge.size(); ++k) {
    if (!(vorhanden >> k & 1)) continue;
    const char symbol = kReihenfolge[k];
    const bool funktion = kFunktionen.find(symbol) != std::string_view::npos;
    for (std::size_t pos = anfang; pos < s.size(); ++pos) {
      if (s[pos] != symbol) continue;
      if (!platz(pos + 1) || (!funktion && (pos == anfang || !platz(pos - 1)))) {
        const bool offen = klammer(pos + 1) || (!funktion && pos > anfang && klammer(pos - 1));
        return fehler = offen ? Termfehler::KlammerOffen : Termfehler::OhneZahl, 0;
      }
      if (zaehler >= kSlots) return fehler = Termfehler::ZuLang, 0;
      ++zaehler;
      schritte.push_back({static_cast<unsigned char>(symbol), static_cast<unsigned char>(zaehler),
                          slot(funktion ? pos + 1 : pos - 1), slot(pos + 1)});
      if (funktion) {
        s[pos] = Platzhalter(zaehler);
        s.erase(pos + 1, 1);
      } else {
        s[pos - 1] = Platzhalter(zaehler);
        s.erase(pos, 2);
        --pos;  // s[pos] is new: look at it again
      }
    }
  }
  std::size_t rest = anfang;  // after the unclosed brackets at the start
  while (rest < s.size() && s[rest] == '(') ++rest;
  if (s.size() - rest == 1 && platz(rest)) return slot(rest);
  if (rest == s.size()) return fehler = Termfehler::LeereKlammer, 0;
  // Only placeholders are left (no symbol joins them): numbers side by side.
  bool nurZahlen = true;
  for (std::size_t i = rest; i < s.size(); ++i) nurZahlen = nurZahlen && platz(i);
  return fehler = nurZahlen ? Termfehler::RechenzeichenFehlt : Termfehler::KlammerOffen, 0;
}

namespace {

constexpr double kPiGrad = 3.141592653 / 180;
constexpr double kPiGradCot = 3.141592 / 180;
constexpr double kGradPi = 180 / 3.141592653;

// Why an operation gave no finite number: the operands tell.
Termfehler Ursache(unsigned char code, double a, double b) {
  switch (code) {
    case '/': return b == 0 ? Termfehler::DivisionDurchNull : Termfehler::Ueberlauf;
    case 'F': return Termfehler::DivisionDurchNull;  // tan is 0 only where cot has its pole
    case 'L': return a <= 0 ? Termfehler::Logarithmus : Termfehler::Ueberlauf;
    case 'W': return Termfehler::Wurzel;
    case 'J': case 'Q': return Termfehler::Arkus;
    case '^':
      if (a == 0 && b < 0) return Termfehler::DivisionDurchNull;
      return a < 0 && b != std::floor(b) ? Termfehler::Potenz : Termfehler::Ueberlauf;
    default: return Termfehler::Ueberlauf;
  }
}

// One operation; the reason when its value is not a finite number.
Termfehler Rechnen(unsigned char code, double a, double b, bool grad, double& w) {
  double winkel = grad ? kGradPi : 1;
  switch (code) {
    case 'M': w = std::exp(a); break;
    case 'V': w = (std::exp(a) - std::exp(-a)) / 2; break;
    case 'U': w = (std::exp(a) + std::exp(-a)) / 2; break;
    // arctan(a / √(1 − a²)); at a = ±1 the quotient is ±∞ and arctan gives ±π/2.
    case 'J': w = std::atan(a / std::sqrt(1 - a * a)) * winkel; break;
    case 'S': w = std::sin(grad ? a * kPiGrad : a); break;
    case 'Q': w = (1.5708 - std::atan(a / std::sqrt(1 - a * a))) * winkel; break;
    case 'C': w = std::cos(grad ? a * kPiGrad : a); break;
    case 'T': w = std::tan(grad ? a * kPiGrad : a); break;
    case 'F': w = 1 / std::tan(grad ? a * kPiGradCot : a); break;
    case 'R': w = (1.5708 - std::atan(a)) * winkel; break;
    case 'G': w = std::atan(a) * winkel; break;
    case 'L': w = std::log(a); break;
    case 'Z': w = (a > 0) - (a < 0); break;
    case '^': w = b == 2 ? a * a : std::pow(a, b); break;  // squares exactly rounded
    case 'W': w = std::sqrt(a); break;
    case 'A': w = std::fabs(a); break;
    case 'I': w = std::floor(a); break;
    case '/': w = a / b; break;
    case 'D': {
      // Both operands rounded half to even; the remainder has the sign of a.
      double teiler = std::nearbyint(b);
      if (teiler == 0) return Termfehler::DivisionDurchNull;
      w = std::fmod(std::nearbyint(a), teiler);
      break;
    }
    case '*': w = a * b; break;
    case '-': w = a - b; break;
    case '+': w = a + b; break;
    default: return Termfehler::UnbekanntesZeichen;
  }
  return std::isfinite(w) ? Termfehler::Keiner : Ursache(code, a, b);
}

}  // namespace

// Reads the numbers of the compiled text into slots 2, 3, … and records the
// operations in the order that the rewriting evaluation applies them:
// innermost brackets first (the first ")" with the nearest "(" before it),
// inside a segment by the fixed symbol order. The order depends on the text
// alone, so mode 1 only replays the recorded operations with a new x.
void Termrechner::Planen() {
  zahlen_.clear();
  schritte_.clear();
  ergebnisSlot_ = 0;
  fehlerSlot_ = -1;
  planFehler_ = Termfehler::Keiner;
  planGueltig_ = true;
  int zaehler = 1;
  std::string& text = planText_;
  text.clear();
  const std::string& t = uebersetzt_;
  for (std::size_t i = 0; i < t.size();) {
    if (!IstZiffer(t[i]) && t[i] != '.') {
      text.push_back(t[i++]);
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && (IstZiffer(t[j]) || t[j] == '.' || t[j] == 'E')) ++j;
    double wert = 0;
    if (zaehler >= kSlots || !DezimalzahlLesen(std::string_view(t).substr(i, j - i), wert)) {
      fehlerSlot_ = zaehler;
      planFehler_ = zaehler >= kSlots ? Termfehler::ZuLang : Termfehler::Zahl;
      return;
    }
    zahlen_.push_back(wert);
    text.push_back(Platzhalter(++zaehler));
    i = j;
  }
  auto fertig = [&](int ergebnis) {
    if (ergebnis == 0)
      fehlerSlot_ = zaehler;
    else
      ergebnisSlot_ = ergebnis;
  };
  std::string& aus = planAus_;
  std::vector<std::size_t>& offen = offen_;
  aus.clear();
  offen.clear();
  for (char c : text) {
    if (c == '(') {
      offen.push_back(aus.size());
      aus.push_back(c);
    } else if (c == ')') {
      if (offen.empty()) {
        planFehler_ = Termfehler::KlammerZu;
        return fertig(0);
      }
      std::size_t anfang = offen.back();
      offen.pop_back();
      int slot = Abschnitt(aus, anfang + 1, zaehler, schritte_, planFehler_);
      if (slot == 0) return fertig(0);
      aus.resize(anfang);
      aus.push_back(Platzhalter(slot));
    } else {
      aus.push_back(c);
    }
  }
  fertig(Abschnitt(aus, 0, zaehler, schritte_, planFehler_));
}

double Termrechner::Auswerten(double& x) {
  slots_[1] = x;
  for (std::size_t i = 0; i < zahlen_.size(); ++i) slots_[i + 2] = zahlen_[i];
  auto fehler = [&](int letzterSlot, Termfehler grund) {
    x = 1000;
    fehler_ = grund;
    return letzterSlot >= 2 ? slots_[letzterSlot] : 0.0;
  };
  for (const Schritt& s : schritte_) {
    double w;
    Termfehler grund = Rechnen(s.code, slots_[s.links], slots_[s.rechts], grad_, w);
    if (grund != Termfehler::Keiner) return fehler(s.ziel - 1, grund);
    slots_[s.ziel] = w;
  }
  if (fehlerSlot_ >= 0) return fehler(fehlerSlot_, planFehler_);
  fehler_ = Termfehler::Keiner;
  return slots_[ergebnisSlot_];
}

double Termrechner::TermBerechnen(std::string& text, double& x, int modus) {
  if (modus == 1) {
    if (!planGueltig_) Planen();
    return Auswerten(x);
  }
  fehler_ = Termfehler::Keiner;
  bool vorbereiten = modus == 0 || modus == 2 || modus == 3;
  std::string t = text;
  if (vorbereiten) TermAufbereiten(t);
  Arbeitstext(t, uebersetzt_);
  Uebersetzen(uebersetzt_);
  AlsUtf8(uebersetzt_, text);
  planGueltig_ = false;
  grad_ = modus == 3;
  if (modus == 2 || modus == 3) {
    Planen();
    return Auswerten(x);
  }
  if (!vorbereiten) {
    x = 1000;
    fehler_ = Termfehler::NichtAusgewertet;
  }
  return 0;
}

}  // namespace orvalo
