// The evaluator against its former implementation on random texts built from
// every token it knows, valid or not: the compiled text, the value (bit for
// bit) and the error report must agree in every mode (for an unclosed "(",
// which the former version refused, with the missing ")" added).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "numbers/term.h"
#include "numbers/tests/alter_termrechner.h"

namespace orvalo {
namespace {

const char* const kBausteine[] = {
    "1", "2", "3", "0", "7", "2.5", "1,5", "0.1", "12", "1E3", "x", "X", "2x", "sin(", "SIN",
    "cos(", "tan(", "cot(", "arcsin(", "arccos(", "arctan(", "arccot(", "exp(", "e^", "ln(",
    "sqr(", "sqrt(", "SQRT(", "abs(", "int(", "sgn(", "sinh(", "cosh(", "mod", "pi", "PI", "(",
    "(", ")", ")", ")", "[", "]", "+", "-", "-", "*", "*", "/", "^", "^2", "\u00B7", "\u00B2",
    "\u00B3", " ", "=", "(-", "e", "E", "(x)", "t", "k", "?", "\u2014", ":"};

std::string Zufallsausdruck(std::mt19937_64& zufall) {
  std::string t;
  for (int n = 1 + static_cast<int>(zufall() % 14); n > 0; --n)
    t += kBausteine[zufall() % std::size(kBausteine)];
  return t;
}

// A mostly well-formed expression: operands joined by operators, functions
// of bracketed arguments, now and then a stray token.
std::string Zufallsterm(std::mt19937_64& zufall, int tiefe = 0) {
  static const char* const kOperanden[] = {"2", "3.5", "0,25", "x", "7", "pi", "10", "0"};
  static const char* const kFunktionen[] = {"sin", "cos", "tan", "cot", "arcsin", "arccos",
                                            "arctan", "arccot", "exp", "ln", "sqr", "abs",
                                            "int", "sgn", "sinh", "cosh", ""};
  static const char* const kOperatoren[] = {"+", "-", "*", "/", "^", "mod", "\u00B7", ""};
  std::string t;
  for (int n = 1 + static_cast<int>(zufall() % 4); n > 0; --n) {
    if (tiefe < 3 && zufall() % 3 == 0)
      t += std::string(kFunktionen[zufall() % std::size(kFunktionen)]) + "(" +
           Zufallsterm(zufall, tiefe + 1) + ")";
    else
      t += kOperanden[zufall() % std::size(kOperanden)];
    if (zufall() % 12 == 0) t += kBausteine[zufall() % std::size(kBausteine)];
    if (n > 1) t += kOperatoren[zufall() % std::size(kOperatoren)];
  }
  return t;
}

bool GleicherWert(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// How many "(" of the compiled text stay unclosed, or 0 when a ")" comes
// first without its "(" (the evaluation stops there in both versions).
std::size_t OffeneKlammern(const std::string& uebersetzt) {
  std::size_t tiefe = 0;
  for (char c : uebersetzt) {
    if (c == '(') ++tiefe;
    if (c == ')' && tiefe-- == 0) return 0;
  }
  return tiefe;
}

TEST(TermAltVergleich, GleichWieDieBisherigeUmsetzung) {
  std::mt19937_64 zufall(2718);
  Termrechner neu;
  alt::AlterRechner alt;
  int fehler = 0, gueltig = 0, geschlossen = 0;
  for (int i = 0; i < 40000 && fehler < 20; ++i) {
    const std::string ausdruck = i % 2 ? Zufallsausdruck(zufall) : Zufallsterm(zufall);
    const double x0 = (static_cast<int>(zufall() % 400) - 200) / 16.0;
    for (int modus : {2, 3, 0, 5}) {
      std::string tn = ausdruck, ta = ausdruck;
      double xn = x0, xa = x0;
      double wn = neu.TermBerechnen(tn, xn, modus), wa = alt.TermBerechnen(ta, xa, modus);
      bool gleich = tn == ta;
      // Mode 1 then replays what this call compiled, with another x.
      double yn = x0 / 3 + 0.25, ya = yn;
      double vn = neu.TermBerechnen(tn, yn, 1);
      // The former version failed on every unclosed "(". Now a line that
      // evaluates with one must give what it gives with the ")" added.
      const std::size_t offen = OffeneKlammern(tn);
      if (offen > 0 && (xn == 1000 || yn == 1000)) {
        fehler += !gleich;
        EXPECT_TRUE(gleich) << ausdruck;
        continue;
      }
      if (offen > 0) {
        ta = ausdruck + std::string(offen, ')');
        xa = x0;
        wa = alt.TermBerechnen(ta, xa, modus);
      }
      double va = alt.TermBerechnen(ta, ya, 1);
      gleich = gleich && GleicherWert(wn, wa) && GleicherWert(xn, xa) && GleicherWert(vn, va) &&
               GleicherWert(yn, ya);
      geschlossen += offen > 0 && modus == 2;
      EXPECT_TRUE(gleich) << "'" << ausdruck << "' mode " << modus << ": " << wn << " / " << wa
                          << ", x " << xn << " / " << xa << ", mode 1 " << vn << " / " << va
                          << ", text '" << tn << "' / '" << ta << "'";
      fehler += !gleich;
      gueltig += modus == 2 && xn != 1000;
    }
  }
  EXPECT_GT(gueltig, 8000);    // enough of them evaluate without an error
  EXPECT_GT(geschlossen, 30);   // and some with an unclosed bracket
}

// Squares are products: correctly rounded, where pow may be one unit off.
TEST(TermAltVergleich, QuadratIstProdukt) {
  Termrechner rechner;
  std::mt19937_64 zufall(99);
  for (int i = 0; i < 2000; ++i) {
    double x = std::ldexp(static_cast<double>(zufall() % (1ull << 52)) + 0x1p52, -52 - i % 40);
    std::string t = "x^2";
    double xx = x;
    EXPECT_EQ(rechner.TermBerechnen(t, xx, 2), x * x) << x;
  }
}

}  // namespace
}  // namespace orvalo
