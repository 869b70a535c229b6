// Reading components, the calculator's fraction operations, the cosine of
// the angle and the exact length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vectors/komponenten.h"

namespace orvalo {
namespace {

// One table row: two operands and the reduced sum and product expected from Z1PZ2 and Z1MZ2.
struct Operation {
  std::string x, y, summe, produkt;
};

// Expected values checked with Python's fractions.
TEST(Komponenten, Z1PZ2UndZ1MZ2RechnenExakt) {
  const Operation faelle[] = {
      {"1/2", "1/3", "5/6", "1/6"},
      {"1/2", "1/2", "1", "1/4"},
      {"3", "-3", "0", "-9"},
      {"-7/3", "3/5", "-26/15", "-7/5"},
      {"2/4", "0", "1/2", "0"},
      {"", "5", "5", "0"},                       // empty counts as 0
      {" 1 / 2 ", "1", "3/2", "1/2"},            // blanks ignored
      {"3/-6", "1", "1/2", "-1/2"},              // sign moves to the numerator
      {"12345678901234567890", "98765432109876543210", "111111111011111111100",
       "1219326311370217952237463801111263526900"},
      {"1/12345678901234567890", "12345678901234567890", "152415787532388367501905199875019052101/12345678901234567890", "1"},
  };
  // The streamed operands name the failing row, because each row checks both operations.
  for (const Operation& f : faelle) {
    EXPECT_EQ(Z1PZ2(f.x, f.y), f.summe) << f.x << " + " << f.y;
    EXPECT_EQ(Z1MZ2(f.x, f.y), f.produkt) << f.x << " * " << f.y;
  }
}

TEST(Komponenten, NegativFolgtBruchNegativ) {
  EXPECT_EQ(Negativ("3/4"), "-3/4");
  EXPECT_EQ(Negativ("-2"), "2");
  EXPECT_EQ(Negativ("+5"), "-5");
  EXPECT_EQ(Z1PZ2("1/2", Negativ("0")), "1/2");  // "-0" reads as 0
}

TEST(Komponenten, WertEinerKomponente) {
  struct Fall {
    std::string text;
    std::optional<double> wert;
  } faelle[] = {
      {"1/2", 0.5},   {"0,75", 0.75},      {"-3/4", -0.75}, {"2.5", 2.5},
      {"", 0.0},      {"abc", 0.0},        {"3cm", 3.0},    {"1/0", std::nullopt},
      {"5/abc", std::nullopt},             {"1/4,0", 0.25},
      {std::string(10000, '9'), 0.0},  // beyond double range: unreadable
  };
  // EXPECT_EQ on optionals compares both presence and value, so the "1/0" and "5/abc" rows need
  // nullopt, not 0.
  for (const Fall& f : faelle) EXPECT_EQ(KomponenteWert(f.text), f.wert) << f.text;
}

TEST(Komponenten, BruchTexteUndModus) {
  for (std::string t : {"1/2", " -3 ", "", "+4/-6", "123456789012345678901234567890"})
    EXPECT_TRUE(IstBruchText(t)) << t;
  // "1/0" fails on its zero denominator, "0,5" on its decimal comma, and "2x" on its letter.
  for (std::string t : {"1/0", "0,5", "a", "1/", "/2", "2x"}) EXPECT_FALSE(IstBruchText(t)) << t;
  std::string felder[] = {"1/2", "3", ""};
  EXPECT_TRUE(ExakterModus(felder));
  // One decimal comma in any field switches to decimal mode.
  felder[2] = "0,0";
  EXPECT_FALSE(ExakterModus(felder));
}

TEST(Komponenten, KosinusBleibtImBereichUndKenntDenNullvektor) {
  // A first vector of squared length 0 gives no cosine rather than a division by zero.
  EXPECT_EQ(Kosinus(0, 0, 5), std::nullopt);
  EXPECT_EQ(Kosinus(1, 1, 1), 1.0);
  // (0.1, 0.2, 0.3)·(0.1, 0.2, 0.3) rounds a little above the squared length
  EXPECT_EQ(Kosinus(0.14000000000000004, 0.14, 0.14), 1.0);
  // A scalar product just beyond −|a|·|b| is clamped to −1.
  EXPECT_EQ(Kosinus(-2.0000000001, 2, 2), -1.0);
  // acos(0) = π/2 and acos(−1) = π map to 90 and 180 degrees.
  EXPECT_DOUBLE_EQ(WinkelGrad(0), 90);
  EXPECT_DOUBLE_EQ(WinkelGrad(-1), 180);
}

TEST(Komponenten, ExakterKosinusErkenntParalleleVektorenGenau) {
  // a = (n, 1, 0), b = 2a with n = 10^19 + 1: in doubles |a|·|b| rounds.
  std::string n = "10000000000000000001", zwei_n = "20000000000000000002";
  // s = n·2n + 1·2 = 2·qa and qb = 4n² + 4 = 4·qa, so s²/(qa·qb) is exactly 1.
  std::string s = Z1PZ2(Z1MZ2(n, zwei_n), "2");
  std::string qa = Z1PZ2(Z1MZ2(n, n), "1"), qb = Z1PZ2(Z1MZ2(zwei_n, zwei_n), "4");
  EXPECT_EQ(KosinusExakt(s, qa, qb), 1.0);
  EXPECT_EQ(KosinusExakt(Negativ(s), qa, qb), -1.0);
  // A zero squared length gives no cosine.
  EXPECT_EQ(KosinusExakt("0", "0", "4"), std::nullopt);
  // Non-parallel vectors go through the double root: 1024/1078 has a root of about 0.9746.
  EXPECT_NEAR(*KosinusExakt("32", "14", "77"), 32 / std::sqrt(14.0 * 77), 1e-15);
}

TEST(Komponenten, ExakteLaengeZeigtQuadratsummeUndWurzel) {
  EXPECT_EQ(ExakteLaenge("14"), "W(14) = \u221A14");
  // Wurzel's root of 12 becomes coefficient 2, a middle dot and √3.
  EXPECT_EQ(ExakteLaenge("12"), "W(12) = 2\u00B7\u221A3");
  EXPECT_EQ(ExakteLaenge("9"), "W(9) = 3");
  EXPECT_EQ(ExakteLaenge("3/4"), "W(3/4) = 1/2\u00B7\u221A3");
  EXPECT_EQ(ExakteLaenge("0"), "W(0) = 0");
}

}  // namespace
}  // namespace orvalo
