#pragma once
// The expression evaluator in its former, text-rewriting implementation: the
// reference of term_alt_vergleich_tests.cpp (included there only).
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/textkodierung.h"
#include "numbers/term.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace alt {

// The evaluator as it was before the compile path was sped up, kept as the
// reference (its only change: squares are products, as in the evaluator).
class AlterRechner {
 public:
  double TermBerechnen(std::string& text, double& x, int modus);

 private:
  struct Schritt {
    unsigned char code, ziel, links, rechts;
  };
  static constexpr int kSlots = 105;
  static int Abschnitt(std::string& s, std::size_t anfang, int& zaehler,
                       std::vector<Schritt>& schritte);
  void Planen();
  double Auswerten(double& x);
  std::string uebersetzt_;
  std::vector<double> zahlen_;
  std::vector<Schritt> schritte_;
  int ergebnisSlot_ = 0;
  int fehlerSlot_ = -1;
  bool planGueltig_ = false;
  bool grad_ = false;
  double slots_[kSlots + 1] = {};
};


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

struct Ersetzung {
  std::string_view finde, ersatz;
};

void AlleErsetzen(std::initializer_list<Ersetzung> liste, std::string& t) {
  for (const Ersetzung& e : liste) Ersetzen(e.finde, e.ersatz, t);
}

bool BeginntMitEinem(std::string_view rest, std::initializer_list<std::string_view> liste) {
  for (std::string_view f : liste)
    if (rest.substr(0, f.size()) == f) return true;
  return false;
}

// Puts "*" after every digit that a listed text follows and, when
// `klammerZiffer`, between ")" and a digit ("2X" → "2*X", ")2" → ")*2"). One
// pass gives the same as replacing pattern by pattern: an inserted "*" never
// forms a new pair.
void ProdukteEinfuegen(std::string& t, char vorn, std::initializer_list<std::string_view> hinten,
                       bool klammerZiffer) {
  std::string aus;
  aus.reserve(t.size() + 8);
  std::string_view sicht(t);
  for (std::size_t i = 0; i < t.size(); ++i) {
    aus.push_back(t[i]);
    if (i + 1 == t.size()) break;
    bool passtVorn = vorn == '0' ? IstZiffer(t[i]) : t[i] == vorn;
    if ((passtVorn && BeginntMitEinem(sicht.substr(i + 1), hinten)) ||
        (klammerZiffer && t[i] == ')' && IstZiffer(t[i + 1])))
      aus.push_back('*');
  }
  t = std::move(aus);
}

std::string Arbeitstext(std::string_view utf8) {
  std::string b;
  b.reserve(utf8.size());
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
  return b;
}

std::string AlsUtf8(std::string_view b) {
  std::string t;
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
  return t;
}

// Compiling: implicit products, then the function names to one-letter codes.
// The order matters: "ARCSIN" before "SIN", and every "T" left over (as in a
// small "sqrt", which became "WT") turns into the undefined code P before "K"
// becomes the code T of TAN.
void Uebersetzen(std::string& t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  AlleErsetzen({{"\x81", "*"}, {"(X)", "X"}, {" ", ""}}, t);
  if (!t.empty() && t[0] == '-') t.insert(0, "0");
  AlleErsetzen({{"\x82", "^2"}, {",", "."}, {"(-", "(0-"}, {"[", "("}, {"]", ")"}, {")(", ")*("}},
               t);
  ProdukteEinfuegen(t, '0', {"X", "(", "S", "C", "T", "A", "I", "L", "E", "PI"}, true);
  ProdukteEinfuegen(t, ')', {"S", "C", "E", "T", "A", "I", "L", "PI", "X"}, false);
  ProdukteEinfuegen(t, 'X', {"("}, false);
  AlleErsetzen({{"EXP", "M"},    {"X", "\x97"},   {"MOD", "D"},    {"SINH", "V"}, {"COSH", "U"},
                {"ARCSIN", "J"}, {"SIN", "S"},    {"ARCCOS", "Q"}, {"COS", "C"},  {"SQR", "W"},
                {"ARCTAN", "G"}, {"TAN", "K"},    {"ARCCOT", "R"}, {"COT", "F"},  {"INT", "I"},
                {"ABS", "A"},    {"LN", "L"},     {"SGN", "Z"},    {"T", "P"},    {"K", "T"},
                {"PI", "3.14159"}},
               t);
}

// The fixed order in which a segment's symbols are applied; functions take
// the placeholder after them, operators the placeholders on both sides.
constexpr std::string_view kReihenfolge = "MVUJSQCTFRGLZ^WAI/D*-+";
constexpr std::string_view kFunktionen = "MVUJSQCTFRGLZWAI";

}  // namespace

void AltAufbereiten(std::string& text) {
  std::size_t gleich = text.find('=');
  if (gleich != std::string::npos) text.erase(0, gleich + 1);
  Ersetzen(" ", "", text);
  if (text.empty()) text = "0";
  AlleErsetzen({{"\u00B7", "*"},
                {",", "."},
                {"\u00B2", "^2"},
                {"\u00B3", "^3"},
                {"SQRT", "SQR"},
                {"[", "("},
                {"]", ")"}},
               text);
  text = Grossbuchstaben(text);
  AlleErsetzen({{"(E)", "E"},
                {"E^", "EXP"},
                {"XEX", "X*EX"},
                {"XL", "X*L"},
                {"XS", "X*S"},
                {"XC", "X*C"},
                {"XT", "X*T"},
                {"XA", "X*A"},
                {"XI", "X*I"}},
               text);
  ProdukteEinfuegen(text, '0', {"X", "S", "C", "T", "EX", "A", "I", "L", "("}, true);
}

// Evaluates the segment s[anfang..] (no parentheses) symbol by symbol,
// recording each operation; leaves one placeholder and returns its slot, or 0
// for a structural error (a symbol without its placeholder, an unknown
// character, no slot left).
int AlterRechner::Abschnitt(std::string& s, std::size_t anfang, int& zaehler,
                           std::vector<Schritt>& schritte) {
  for (std::size_t i = anfang; i < s.size(); ++i)
    if (!IstPlatzhalter(static_cast<unsigned char>(s[i])) &&
        kReihenfolge.find(s[i]) == std::string_view::npos)
      return 0;
  auto platz = [&](std::size_t i) {
    return i >= anfang && i < s.size() && IstPlatzhalter(static_cast<unsigned char>(s[i]));
  };
  auto slot = [&](std::size_t i) {
    return static_cast<unsigned char>(SlotVon(static_cast<unsigned char>(s[i])));
  };
  for (;;) {
    std::size_t pos = std::string::npos;
    char symbol = 0;
    for (char k : kReihenfolge) {
      pos = s.find(k, anfang);
      if (pos != std::string::npos) {
        symbol = k;
        break;
      }
    }
    if (pos == std::string::npos) return s.size() - anfang == 1 && platz(anfang) ? slot(anfang) : 0;
    bool funktion = kFunktionen.find(symbol) != std::string_view::npos;
    if (!platz(pos + 1) || (!funktion && (pos == anfang || !platz(pos - 1)))) return 0;
    if (zaehler >= kSlots) return 0;
    ++zaehler;
    Schritt schritt{static_cast<unsigned char>(symbol), static_cast<unsigned char>(zaehler),
                    slot(funktion ? pos + 1 : pos - 1), slot(pos + 1)};
    schritte.push_back(schritt);
    if (funktion) {
      s[pos] = Platzhalter(zaehler);
      s.erase(pos + 1, 1);
    } else {
      s[pos - 1] = Platzhalter(zaehler);
      s.erase(pos, 2);
    }
  }
}

namespace {

constexpr double kPiGrad = 3.141592653 / 180;
constexpr double kPiGradCot = 3.141592 / 180;
constexpr double kGradPi = 180 / 3.141592653;

// One operation; false when its value is not a finite number (division by
// zero, a logarithm or root of a negative number, an overflow).
bool Rechnen(unsigned char code, double a, double b, bool grad, double& w) {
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
    case '^': w = b == 2 ? a * a : std::pow(a, b); break;
    case 'W': w = std::sqrt(a); break;
    case 'A': w = std::fabs(a); break;
    case 'I': w = std::floor(a); break;
    case '/': w = a / b; break;
    case 'D': {
      // Both operands rounded half to even; the remainder has the sign of a.
      double teiler = std::nearbyint(b);
      if (teiler == 0) return false;
      w = std::fmod(std::nearbyint(a), teiler);
      break;
    }
    case '*': w = a * b; break;
    case '-': w = a - b; break;
    case '+': w = a + b; break;
    default: return false;
  }
  return std::isfinite(w);
}

}  // namespace

// Reads the numbers of the compiled text into slots 2, 3, … and records the
// operations in the order that the rewriting evaluation applies them:
// innermost brackets first (the first ")" with the nearest "(" before it),
// inside a segment by the fixed symbol order. The order depends on the text
// alone, so mode 1 only replays the recorded operations with a new x.
void AlterRechner::Planen() {
  zahlen_.clear();
  schritte_.clear();
  ergebnisSlot_ = 0;
  fehlerSlot_ = -1;
  planGueltig_ = true;
  int zaehler = 1;
  std::string text;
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
  std::string aus;
  std::vector<std::size_t> offen;
  for (char c : text) {
    if (c == '(') {
      offen.push_back(aus.size());
      aus.push_back(c);
    } else if (c == ')') {
      if (offen.empty()) return fertig(0);
      std::size_t anfang = offen.back();
      offen.pop_back();
      int slot = Abschnitt(aus, anfang + 1, zaehler, schritte_);
      if (slot == 0) return fertig(0);
      aus.resize(anfang);
      aus.push_back(Platzhalter(slot));
    } else {
      aus.push_back(c);
    }
  }
  fertig(Abschnitt(aus, 0, zaehler, schritte_));
}

double AlterRechner::Auswerten(double& x) {
  slots_[1] = x;
  for (std::size_t i = 0; i < zahlen_.size(); ++i) slots_[i + 2] = zahlen_[i];
  auto fehler = [&](int letzterSlot) {
    x = 1000;
    return letzterSlot >= 2 ? slots_[letzterSlot] : 0.0;
  };
  for (const Schritt& s : schritte_) {
    double w;
    if (!Rechnen(s.code, slots_[s.links], slots_[s.rechts], grad_, w)) return fehler(s.ziel - 1);
    slots_[s.ziel] = w;
  }
  if (fehlerSlot_ >= 0) return fehler(fehlerSlot_);
  return slots_[ergebnisSlot_];
}

double AlterRechner::TermBerechnen(std::string& text, double& x, int modus) {
  if (modus == 1) {
    if (!planGueltig_) Planen();
    return Auswerten(x);
  }
  bool vorbereiten = modus == 0 || modus == 2 || modus == 3;
  std::string t = text;
  if (vorbereiten) AltAufbereiten(t);
  uebersetzt_ = Arbeitstext(t);
  Uebersetzen(uebersetzt_);
  text = AlsUtf8(uebersetzt_);
  planGueltig_ = false;
  grad_ = modus == 3;
  if (modus == 2 || modus == 3) {
    Planen();
    return Auswerten(x);
  }
  if (!vorbereiten) x = 1000;
  return 0;
}


}  // namespace alt
}  // namespace orvalo
