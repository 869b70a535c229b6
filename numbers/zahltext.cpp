#include "numbers/zahltext.h"

#include <charconv>
#include <cmath>

namespace orvalo {
namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The digits of |wert| rounded to 15 significant digits, with the decimal
// exponent of the first digit: 0.125 gives "125000000000000", -1.
struct Dezimalziffern {
  std::string ziffern;
  int exponent = 0;
};

Dezimalziffern FuenfzehnStellen(double wert) {
  char puffer[64];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                      std::chars_format::scientific, 14);
  (void)fehler;
  std::string_view text(puffer, ende - puffer);  // "d.ddddddddddddddde+XX"
  Dezimalziffern d;
  d.ziffern = std::string(1, text[0]) + std::string(text.substr(2, 14));
  std::string_view exp = text.substr(text.find('e') + 1);
  if (exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
  return d;
}

// Integer and fraction digits of |wert| (15 significant digits), no sign.
void InGanzUndBruch(double wert, std::string& ganz, std::string& bruch) {
  Dezimalziffern d = FuenfzehnStellen(wert);
  if (d.exponent >= 0) {
    std::size_t n = static_cast<std::size_t>(d.exponent) + 1;
    if (n <= d.ziffern.size()) {
      ganz = d.ziffern.substr(0, n);
      bruch = d.ziffern.substr(n);
    } else {
      ganz = d.ziffern + std::string(n - d.ziffern.size(), '0');
      bruch.clear();
    }
  } else {
    ganz.clear();
    bruch = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.ziffern;
  }
}

// Rounds the decimal digits ganz.bruch half away from zero to `stellen`
// fraction digits.
void Runden(std::string& ganz, std::string& bruch, std::size_t stellen) {
  if (bruch.size() <= stellen) {
    bruch.append(stellen - bruch.size(), '0');
    return;
  }
  bool aufrunden = bruch[stellen] >= '5';
  bruch.resize(stellen);
  if (!aufrunden) return;
  for (std::size_t i = bruch.size(); i-- > 0;) {
    if (bruch[i] != '9') {
      ++bruch[i];
      return;
    }
    bruch[i] = '0';
  }
  for (std::size_t i = ganz.size(); i-- > 0;) {
    if (ganz[i] != '9') {
      ++ganz[i];
      return;
    }
    ganz[i] = '0';
  }
  ganz.insert(ganz.begin(), '1');
}

std::string OhneNullenRechts(std::string s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace

// Scanning the text once keeps this linear: the prefix already written
// (`aus`) never holds the find text, so the first occurrence is always the
// one that ends at the byte just appended. A replacement is pushed back onto
// the input (`stapel`, reversed) so that occurrences it forms with its
// neighbours are found as well, exactly as searching again from the start.
void Ersetzen(std::string_view finde, std::string_view ersatz, std::string& ziel) {
  if (finde.empty() || ziel.find(finde) == std::string::npos ||
      ersatz.find(finde) != std::string_view::npos)
    return;
  std::string aus;
  aus.reserve(ziel.size());
  std::string stapel;
  std::size_t i = 0;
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
    if (aus.size() >= finde.size() &&
        std::string_view(aus).substr(aus.size() - finde.size()) == finde) {
      aus.resize(aus.size() - finde.size());
      stapel.append(ersatz.rbegin(), ersatz.rend());
    }
  }
  ziel = std::move(aus);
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
// significant. "##0.0##" writes 3.14159 as "3.142" and 2 as "2.0".
std::string ZahlFormat(double wert, std::string_view muster, std::string_view dezimalzeichen) {
  if (!std::isfinite(wert)) wert = 0;
  std::size_t punkt = muster.find('.');
  std::string_view ganzMuster = muster.substr(0, punkt);
  std::string_view bruchMuster =
      punkt == std::string_view::npos ? std::string_view() : muster.substr(punkt + 1);
  std::size_t mindestGanz = 0, stellen = 0, mindestBruch = 0;
  for (char c : ganzMuster)
    if (c == '0') ++mindestGanz;
  for (char c : bruchMuster) {
    if (c == '0' || c == '#') ++stellen;
    if (c == '0') mindestBruch = stellen;
  }
  std::string ganz, bruch;
  InGanzUndBruch(wert, ganz, bruch);
  Runden(ganz, bruch, stellen);
  std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
  if (ganz.size() < mindestGanz) ganz.insert(0, mindestGanz - ganz.size(), '0');
  while (bruch.size() > mindestBruch && bruch.back() == '0') bruch.pop_back();
  bool nichtNull = (ganz + bruch).find_first_not_of('0') != std::string::npos;
  std::string text = wert < 0 && nichtNull ? "-" : "";
  text += ganz;
  if (!bruch.empty()) {
    text += dezimalzeichen;
    text += bruch;
  }
  return text;
}

std::string PunktFormat(double wert, std::string_view muster) {
  return ZahlFormat(wert, muster, ".");
}

// Like the classic Str: 15 significant digits, exponent form from 1E+15 up and
// below 1E-04 ("1E-05", " 1.5E+20").
std::string StrZahl(double wert) {
  if (!std::isfinite(wert) || wert == 0) return " 0";
  Dezimalziffern d = FuenfzehnStellen(wert);
  std::string text = wert < 0 ? "-" : " ";
  std::string ziffern = OhneNullenRechts(d.ziffern);
  if (d.exponent >= 15 || d.exponent < -4) {
    text += ziffern.substr(0, 1);
    if (ziffern.size() > 1) text += "." + ziffern.substr(1);
    std::string exp = std::to_string(std::abs(d.exponent));
    if (exp.size() < 2) exp.insert(0, "0");
    text += (d.exponent < 0 ? "E-" : "E+") + exp;
    return text;
  }
  std::string ganz, bruch;
  InGanzUndBruch(wert, ganz, bruch);
  bruch = OhneNullenRechts(bruch);
  text += ganz;
  if (!bruch.empty()) text += "." + bruch;
  return text;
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
