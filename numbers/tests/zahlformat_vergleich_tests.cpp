// Number formatting against the string-based formatter it replaced (kept here
// as the reference), byte for byte: random values of every magnitude, values
// on rounding boundaries, and every pattern the program writes with.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Holds the digits of |wert| rounded to 15 significant digits and the decimal exponent of the
// first digit: 0.125 gives "125000000000000" and -1.
struct Ziffern {
  std::string ziffern;
  int exponent = 0;
};

// With precision 14, scientific to_chars writes "d.dddddddddddddde±XX": the first character and
// the 14 after the point make the 15 digits. The sign of wert is dropped by fabs.
Ziffern ReferenzStellen(double wert) {
  char puffer[64];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                      std::chars_format::scientific, 14);
  (void)fehler;
  std::string_view text(puffer, ende - puffer);
  Ziffern d;
  d.ziffern = std::string(1, text[0]) + std::string(text.substr(2, 14));
  std::string_view exp = text.substr(text.find('e') + 1);
  // std::from_chars does not accept a leading '+', so it is stripped before the exponent is
  // parsed.
  if (exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
  return d;
}

// Splits the 15 digits into integer and fraction digit strings. For exponent 2 (123.45…), ganz
// gets "123" and bruch the other 12 digits. Past 15 integer digits ganz is padded with zeros and
// bruch is empty. For 0.005 (exponent -3), ganz is empty and bruch is "00" followed by the 15
// digits.
void ReferenzGanzUndBruch(double wert, std::string& ganz, std::string& bruch) {
  Ziffern d = ReferenzStellen(wert);
  if (d.exponent >= 0) {
    std::size_t n = static_cast<std::size_t>(d.exponent) + 1;
    ganz = n <= 15 ? d.ziffern.substr(0, n) : d.ziffern + std::string(n - 15, '0');
    bruch = n <= 15 ? d.ziffern.substr(n) : "";
  } else {
    ganz.clear();
    bruch = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.ziffern;
  }
}

// Rounds half away from zero at the digit just past the kept places. A carry runs through trailing
// 9s into ganz, and a '1' is prepended when every digit was 9. Example: ganz "9", bruch "995",
// stellen 2: the digit '5' rounds up, "99" becomes "00", "9" becomes "0", giving "10" and "00". A
// fraction shorter than stellen is padded with zeros instead.
void ReferenzRunden(std::string& ganz, std::string& bruch, std::size_t stellen) {
  if (bruch.size() <= stellen) {
    bruch.append(stellen - bruch.size(), '0');
    return;
  }
  bool auf = bruch[stellen] >= '5';
  bruch.resize(stellen);
  if (!auf) return;
  for (std::size_t i = bruch.size(); i-- > 0;) {
    if (bruch[i] != '9') return void(++bruch[i]);
    bruch[i] = '0';
  }
  for (std::size_t i = ganz.size(); i-- > 0;) {
    if (ganz[i] != '9') return void(++ganz[i]);
    ganz[i] = '0';
  }
  ganz.insert(ganz.begin(), '1');
}

std::string OhneNullenRechts(std::string s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

// Non-finite values format as 0. Zeros before the point give the minimum integer digits. Every '0'
// or '#' after it counts as a place, and the last '0' fixes the minimum fraction digits. "##0.0##"
// gives 1, 3 and 1. Other characters are ignored.
std::string ReferenzFormat(double wert, std::string_view muster, std::string_view zeichen) {
  if (!std::isfinite(wert)) wert = 0;
  std::size_t punkt = muster.find('.');
  std::string_view bruchMuster = punkt == std::string_view::npos ? "" : muster.substr(punkt + 1);
  std::size_t mindestGanz = 0, stellen = 0, mindestBruch = 0;
  for (char c : muster.substr(0, punkt)) mindestGanz += c == '0';
  for (char c : bruchMuster) {
    if (c == '0' || c == '#') ++stellen;
    if (c == '0') mindestBruch = stellen;
  }
  std::string ganz, bruch;
  ReferenzGanzUndBruch(wert, ganz, bruch);
  ReferenzRunden(ganz, bruch, stellen);
  // All leading zeros go first, then the pattern's minimum is put back. With "##", 0.4 therefore
  // writes as the empty string.
  std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
  if (ganz.size() < mindestGanz) ganz.insert(0, mindestGanz - ganz.size(), '0');
  while (bruch.size() > mindestBruch && bruch.back() == '0') bruch.pop_back();
  // The minus sign is written only if some written digit is nonzero, so -0.001 with "0.00" gives
  // "0.00". For -0.0, wert < 0 is false.
  bool nichtNull = (ganz + bruch).find_first_not_of('0') != std::string::npos;
  std::string text = wert < 0 && nichtNull ? "-" : "";
  text += ganz;
  if (!bruch.empty()) text += std::string(zeichen) + bruch;
  return text;
}

// Positive values get a leading space. For |x| < 1 the integer part is empty, so 0.5 writes as "
// .5". Trailing zeros of the 15 digits are dropped.
std::string ReferenzStrZahl(double wert) {
  if (!std::isfinite(wert) || wert == 0) return " 0";
  Ziffern d = ReferenzStellen(wert);
  std::string text = wert < 0 ? "-" : " ";
  std::string ziffern = OhneNullenRechts(d.ziffern);
  // Exponent form with at least two exponent digits: 1.5e-7 has exponent -7 and gives " 1.5E-07".
  if (d.exponent >= 15 || d.exponent < -4) {
    text += ziffern.substr(0, 1);
    if (ziffern.size() > 1) text += "." + ziffern.substr(1);
    std::string exp = std::to_string(std::abs(d.exponent));
    if (exp.size() < 2) exp.insert(0, "0");
    return text + (d.exponent < 0 ? "E-" : "E+") + exp;
  }
  std::string ganz, bruch;
  ReferenzGanzUndBruch(wert, ganz, bruch);
  bruch = OhneNullenRechts(bruch);
  text += ganz;
  if (!bruch.empty()) text += "." + bruch;
  return text;
}

// Every pattern literal in the program, the calculation line's "0.0" to
// "0.00000000", and a few degenerate ones.
std::vector<std::string> Muster() {
  // The last entries cover degenerate patterns: empty, a lone point, a point at either end, and
  // more places than the 15 digits supply.
  std::vector<std::string> m = {
      "#", "##", "####0.0#", "####0.0###", "####0.00", "###0.000", "###0.0000", "###0.000000",
      "###0.00000000", "##0", "##0.0##", "##0.0###", "##0.0####", "##0.0#####", "##0.00",
      "##0.00##", "##0.000", "##0.0000", "##0.000000", "#.##", "#0", "#0.0", "#0.0#####",
      "#0.00", "#0.000", "#0.0000", "#0.00000", "#0.000000", "#000000", "0", "0##.0###",
      "0.####", "0.######", "0.0###", "0.0#####", "0.000###", "0.0000000000000000", "00",
      "00.00", "000", "", ".", "0.", ".0", "#.#", "0." + std::string(40, '#')};
  for (int n = 1; n <= 8; ++n) m.push_back("0." + std::string(n, '0'));
  return m;
}

// Adds 4000 random values to fixed edge cases. The mantissa lies in [1, 10), with the exponent in
// -20…20, or in -308…308 for every 50th value.
std::vector<double> Werte() {
  std::mt19937_64 zufall(88);
  std::uniform_real_distribution<double> mantisse(1, 10);
  std::vector<double> w = {0.0, -0.0, 0.125, -0.125, 0.5, -0.5, 2.675, 1.005, 9.995, 99.995,
                           999999.9999, -0.0049, 0.0005, 1e15, 1e-5, 1e-4, 123456789012345.6,
                           5e-324, -5e-324, 1.7976931348623157e308, -1e300, 1e22, 1e23,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (int i = 0; i < 4000; ++i) {
    int exp = static_cast<int>(zufall() % 41) - 20;
    if (i % 50 == 0) exp = static_cast<int>(zufall() % 617) - 308;
    double v = mantisse(zufall) * std::pow(10.0, exp);
    // On every third value, rounding to three places and, for odd i, adding 0.0005 puts the value
    // on the half of the fourth place. On every seventh, the value is made an exact x.5.
    if (i % 3 == 0) v = std::round(v * 1000) / 1000 + (i % 2 ? 0.0005 : 0);  // boundaries
    if (i % 7 == 0) v = std::floor(v) + 0.5;
    w.push_back(zufall() % 2 ? -v : v);
  }
  return w;
}

// Compares each value with every pattern and each of the separators ".", "," and the empty one.
// PunktFormatAnhaengen must leave the text already in the target ("x") in front.
TEST(ZahlformatVergleich, GleicherTextWieDerBisherigeFormatierer) {
  const std::vector<std::string> muster = Muster();
  int fehler = 0;
  for (double v : Werte()) {
    for (const std::string& m : muster)
      for (std::string_view z : {".", ",", ""}) {
        std::string neu = ZahlFormat(v, m, z), alt = ReferenzFormat(v, m, z);
        EXPECT_EQ(neu, alt) << v << " '" << m << "' '" << z << "'";
        // More than 20 mismatches end the whole test, to bound the output.
        if (neu != alt && ++fehler > 20) return;
      }
    for (const std::string& m : muster) {
      std::string angehaengt = "x";
      PunktFormatAnhaengen(angehaengt, v, m);
      EXPECT_EQ(angehaengt, "x" + ReferenzFormat(v, m, ".")) << v << " '" << m << "'";
    }
    EXPECT_EQ(StrZahl(v), ReferenzStrZahl(v)) << v;
    EXPECT_EQ(PunktFormat(v, "#0.00"), ReferenzFormat(v, "#0.00", ".")) << v;
  }
}

// The 15 digits of 1e-5 <= |x| < 1e15 come from integer arithmetic; StrZahl
// shows all of them. Values of the kit (floats widened to double, scaled),
// exact ties at the 16th digit (rounded half to even), both sides of every
// power of ten, and values that round up to the next power.
TEST(ZahlformatVergleich, FuenfzehnStellenWieToChars) {
  // The float values have three decimals in [-1000, 1000] and are then scaled. zufall() >> 11
  // leaves 53 random bits, scaled by 2^-90 to 2^29.
  std::vector<double> w;
  std::mt19937_64 zufall(19);
  for (int i = 0; i < 100000; ++i) {
    const double f = static_cast<float>(static_cast<double>(zufall() % 2000001) / 1000 - 1000);
    w.push_back(f);
    w.push_back(f / 255);
    w.push_back(f * 0.025 * 3.7);
    const int exponent = static_cast<int>(zufall() % 120) - 90;
    w.push_back(std::ldexp(static_cast<double>(zufall() >> 11), exponent));
  }
  // Binary fractions added to large integers make the 16th significant digit an exact tie.
  // 123456789012345.5 has to round to even.
  for (double ganz : {123456789012345.0, 100000000000000.0, 999999999999999.0, 1.0, 7.0})
    for (double teil : {0.5, 0.25, 0.75, 0.125, 0.0625, 0.375})
      w.push_back(ganz + teil);
  // Covers the 50 neighbouring doubles below and above each power 10^-6…10^16, plus values just
  // under the next power, on either side of rounding up to it.
  for (int e = -6; e <= 16; ++e) {
    const double p = std::pow(10.0, e);
    double a = p, b = p;
    for (int i = 0; i < 50; ++i) {
      w.push_back(a = std::nextafter(a, 0.0));
      w.push_back(b = std::nextafter(b, 1e300));
    }
    w.push_back(9.9999999999999995 * p);
    w.push_back(9.99999999999999949 * p);
  }
  int fehler = 0;
  for (double v : w) {
    for (double x : {v, -v}) {
      const std::string neu = StrZahl(x), alt = ReferenzStrZahl(x);
      EXPECT_EQ(neu, alt) << x;
      if (neu != alt && ++fehler > 20) return;
    }
  }
}

// A pattern too long for the stack buffer takes the heap buffer.
TEST(ZahlformatVergleich, SehrLangesMuster) {
  // The work buffer size here is 600 + 600 + 700 bytes, more than the 1024-byte stack buffer.
  std::string m = std::string(600, '0') + "." + std::string(600, '#');
  for (double v : {0.1, -123.456, 1e-300, 1e300})
    EXPECT_EQ(PunktFormat(v, m), ReferenzFormat(v, m, ".")) << v;
}

}  // namespace
}  // namespace orvalo
