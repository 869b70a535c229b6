// The evaluator against a plain recursive evaluation with the usual operator
// precedence, on random expressions where the fixed order gives the same
// value: sums and differences of products and quotients, parentheses, x, and
// functions applied to bracketed arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numbers/term.h"

namespace orvalo {
namespace {

struct Zufallsterm {
  std::mt19937 zufall{4711};
  double x = 0;

  int Wuerfel(int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); }

  // A factor: a number, x, a bracketed sum, or a function of one.
  std::string Faktor(int tiefe, double& wert) {
    int art = Wuerfel(tiefe >= 2 ? 2 : 5);
    if (art == 0) {
      int n = 1 + Wuerfel(99);
      wert = n / 4.0;
      return std::to_string(n / 4) + (n % 4 ? "." + std::to_string(n % 4 * 25) : "");
    }
    if (art == 1) {
      wert = x;
      return "x";
    }
    std::string innen = Summe(tiefe + 1, wert);
    if (art == 2) return "(" + innen + ")";
    if (art == 3) {
      wert = std::fabs(wert);
      return "abs(" + innen + ")";
    }
    wert = std::sin(wert);
    return "sin(" + innen + ")";
  }

  std::string Produkt(int tiefe, double& wert) {
    std::string t = Faktor(tiefe, wert);
    for (int n = Wuerfel(2); n > 0; --n) {
      double f;
      bool teilen = Wuerfel(3) == 0;
      std::string rechts = Faktor(tiefe, f);
      if (teilen && std::fabs(f) < 1e-3) continue;
      t += (teilen ? "/" : "*") + rechts;
      wert = teilen ? wert / f : wert * f;
    }
    return t;
  }

  std::string Summe(int tiefe, double& wert) {
    std::string t = Produkt(tiefe, wert);
    for (int n = Wuerfel(3); n > 0; --n) {
      double s;
      bool minus = Wuerfel(2) == 0;
      t += (minus ? "-" : "+") + Produkt(tiefe, s);
      wert = minus ? wert - s : wert + s;
    }
    return t;
  }
};

TEST(TermVergleich, GleichtDerUeblichenRechnung) {
  Zufallsterm z;
  int verglichen = 0;
  for (int i = 0; i < 2000; ++i) {
    z.x = (static_cast<int>(z.zufall() % 200) - 100) / 8.0;
    double erwartet;
    std::string text = z.Summe(0, erwartet);
    double x = z.x;
    Termrechner rechner;
    std::string kopie = text;
    double wert = rechner.TermBerechnen(kopie, x, 2);
    if (x == 1000) {
      // Only the slot table may run out on long random terms.
      EXPECT_GT(text.size(), 40u) << text;
      continue;
    }
    ++verglichen;
    EXPECT_NEAR(wert, erwartet, 1e-9 * std::max(1.0, std::fabs(erwartet))) << text << " x=" << z.x;
  }
  EXPECT_GT(verglichen, 1500);
}

}  // namespace
}  // namespace orvalo
