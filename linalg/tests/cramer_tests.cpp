// Cramer's rule and the determinants of the equation-system page.
#include <gtest/gtest.h>

#include "linalg/cramer.h"
#include "linalg/gls_texte.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;
using gls_test::Eingabe;

namespace {

// Column 0 is the coefficient determinant, and column k has column k replaced by the right side:
// 2·(−1) − 1·3 = −5, 5·(−1) − 1·5 = −10, 2·5 − 5·3 = −5.
TEST(Determinante, Tabelle) {
  struct Fall {
    std::vector<std::vector<std::string>> zeilen;
    int spalte;
    const char* det;
  };
  const Fall faelle[] = {
      {{{"2", "1", "5"}, {"3", "-1", "5"}}, 0, "-5"},
      {{{"2", "1", "5"}, {"3", "-1", "5"}}, 1, "-10"},
      {{{"2", "1", "5"}, {"3", "-1", "5"}}, 2, "-5"},
      // First pivot 0: the exchange changes the sign.
      {{{"0", "1", "0"}, {"1", "0", "0"}}, 0, "-1"},
      {{{"0", "1", "1", "2"}, {"0", "2", "1", "3"}, {"1", "1", "1", "3"}}, 0, "-1"},
      {{{"1/2", "1/3", "0"}, {"1/4", "1/5", "0"}}, 0, "1/60"},
      {{{"1", "1", "1", "3"}, {"2", "2", "2", "7"}, {"1", "-1", "1", "1"}}, 0, "0"},
      // Decimal mode: in floating point, written by the cell-text rule.
      {{{"0,5", "1", "0"}, {"1", "4", "0"}}, 0, "1"},
      {{{"0.1", "0.2", "0"}, {"0.3", "0.5", "0"}}, 0, "-0.01"},
  };
  // The first field is streamed into the failure message to tell the cases apart.
  for (const Fall& f : faelle)
    EXPECT_EQ(Determinante(Eingabe(f.zeilen), f.spalte), f.det) << f.zeilen[0][0];
}

TEST(Determinante, DetSubtrahierenTeiltDurchMinusA) {
  // Pivot 2, entry 3: row 2 becomes 3·row 1 − 2·row 2, so f = 1/(−2).
  DetMatrix<mpq_class> p;
  p.n = 2;
  // Rows and columns are 1-based; the empty first row and the leading 0 fill index 0.
  p.p = {{}, {0, 2, 1}, {0, 3, -1}};
  DetSubtrahieren(p, 1);
  EXPECT_EQ(p.f, mpq_class(-1, 2));
  // Row 2 becomes 3·(2, 1) − 2·(3, −1) = (0, 5), so the diagonal product 2·5 = 10 times f = −1/2
  // restores the determinant −5.
  EXPECT_EQ(p.p[2][2], 5);
  EXPECT_EQ(p.f * p.p[1][1] * p.p[2][2], -5);
}

TEST(CramerLoesung, ZeilenDerSeite) {
  GlsOptionen o;
  // With the check switched off, schritte holds only the system table and one quotient line per
  // unknown.
  o.probe = false;
  GlsLoesung l = CramerLoesung(Eingabe({{"2", "1", "5"}, {"3", "-1", "5"}}), o);
  EXPECT_EQ(l.schritte,
            "<table>\r\n"
            "<tr><td align=right>$(1)$</td><td align=right>$2x_1$</td><td "
            "align=right>$+1x_2$</td><td align=right>$= 5$</td></tr>\r\n"
            "<tr><td align=right>$(2)$</td><td align=right>$3x_1$</td><td "
            "align=right>$-1x_2$</td><td align=right>$= 5$</td></tr>\r\n"
            "</table>\r\n<br><br><br>\r\n"
            "$x_1 = (mat(5;1|5;-1))/(mat(2;1|3;-1)) =  (-10)/(-5) = 2   $<br><br>\r\n"
            "$x_2 = (mat(2;5|3;5))/(mat(2;1|3;-1)) =  (-5)/(-5) = 1   $<br><br>\r\n");
  // The result texts in GlsLoesung are 0-based: x[0] is x_1.
  EXPECT_EQ(l.x[0], "2");
  EXPECT_EQ(l.x[1], "1");
}

TEST(CramerLoesung, ProbeWirdAngehaengt) {
  // Default options append the check, so its heading and the solution set follow the Cramer lines.
  GlsLoesung l = CramerLoesung(Eingabe({{"2", "1", "5"}, {"3", "-1", "5"}}), GlsOptionen{});
  EXPECT_NE(l.schritte.find("Probe: <br><br>\r\n<table>\r\n"), std::string::npos);
  EXPECT_NE(l.schritte.find("$ L = {(2 | 1)} $ "), std::string::npos);
}

TEST(CramerLoesung, DeterminanteNull) {
  // 1·4 − 2·2 = 0, so schritte is only the sentence, with no table, and the result fields stay
  // empty.
  GlsLoesung l = CramerLoesung(Eingabe({{"1", "2", "3"}, {"2", "4", "5"}}), GlsOptionen{});
  EXPECT_EQ(l.schritte,
            "Die Determinante der Koeffizientenmatrix ergibt 0. Das Gleichungssystem ist nicht "
            "bzw. nicht eindeutig l\xC3\xB6sbar.");
  EXPECT_FALSE(l.eindeutig);
  EXPECT_EQ(l.x[0], "");
}

TEST(CramerLoesung, DezimalModus) {
  GlsOptionen o;
  o.probe = false;
  // "1,5" switches to decimal mode and is written "1.5": the main determinant is 2·(−1) − 1.5·1 =
  // −3.5, and x_2 = (2·(−3) − 8·1)/(−3.5) = 4.
  GlsLoesung l = CramerLoesung(Eingabe({{"2", "1,5", "8"}, {"1", "-1", "-3"}}), o);
  EXPECT_NE(l.schritte.find("$x_1 = (mat(8;1.5|-3;-1))/(mat(2;1.5|1;-1)) =  (-3.5)/(-3.5) = 1   $"),
            std::string::npos);
  EXPECT_EQ(l.x[1], "4");
}

TEST(CramerLoesung, TermeDerSystemtabelle) {
  // "+" before each coefficient, "++" and "+-" merged, the first "+" dropped.
  GlsOptionen o;
  o.probe = false;
  // The first coefficient "-1" keeps its own sign, while "+2" and "3/4" both appear with one
  // leading "+".
  GlsLoesung l = CramerLoesung(Eingabe({{"-1", "+2", "1"}, {"0", "3/4", "1"}}), o);
  EXPECT_NE(l.schritte.find("<td align=right>$-1x_1$</td><td align=right>$+2x_2$</td>"),
            std::string::npos);
  EXPECT_NE(l.schritte.find("<td align=right>$0x_1$</td><td align=right>$+3/4x_2$</td>"),
            std::string::npos);
}

}  // namespace
