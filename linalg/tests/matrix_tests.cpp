// The matrix calculator: display forms, operations and their edge cases.
#include <gtest/gtest.h>

#include <cmath>

#include "linalg/fensterlayout.h"
#include "linalg/matrix.h"

using namespace orvalo;

namespace {

// Writes the texts into the top-left corner of a grid and leaves all other cells as they were.
void Setzen(MatrixGitter& g, const std::vector<std::vector<std::string>>& zeilen) {
  for (std::size_t r = 0; r < zeilen.size(); ++r)
    for (std::size_t c = 0; c < zeilen[r].size(); ++c) g[r][c] = zeilen[r][c];
}

// Copies the n×n top-left corner of a grid, so expected results can be compared as whole blocks.
std::vector<std::vector<std::string>> Block(const MatrixGitter& g, int n) {
  std::vector<std::vector<std::string>> b(n);
  for (int r = 0; r < n; ++r) b[r].assign(g[r].begin(), g[r].begin() + n);
  return b;
}

TEST(Matrix, Darstellungsformen) {
  struct Fall {
    double wert;
    const char *ergebnis, *schlicht;
  };
  // The result form uses the given decimal separator, always has at least one decimal, rounds to
  // six decimals and never uses an exponent. The plain form puts a space before non-negative
  // values, drops the leading zero (" .25"), keeps 15 digits and uses an exponent for 1e20. Both
  // forms show negative zero as zero.
  const Fall faelle[] = {
      {2, "2,0", " 2"},           {-1.5, "-1,5", "-1.5"},       {0.25, "0,25", " .25"},
      {1.0 / 3, "0,333333", " .333333333333333"}, {0, "0,0", " 0"},
      {1e20, "100000000000000000000,0", " 1E+20"}, {-0.0, "0,0", " 0"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Ergebnisform(f.wert, ","), f.ergebnis) << f.wert;
    EXPECT_EQ(Schlichtform(f.wert), f.schlicht) << f.wert;
    // Both forms read back to the value (up to the result form's rounding).
    EXPECT_NEAR(ZelleLesen(f.schlicht), f.wert, 1e-14 * std::max(1.0, std::fabs(f.wert)));
    // The result form holds only six decimals, so it reads back within an absolute 1e-6, while the
    // plain form is checked relative to the value.
    EXPECT_NEAR(ZelleLesen(f.ergebnis), f.wert, 1e-6);
  }
  EXPECT_EQ(Ergebnisform(0.5, "."), "0.5");
}

TEST(Matrix, ZellenLesen) {
  struct Fall {
    const char* text;
    double wert;
  };
  // Unlike the decimal reader of the equation systems, a cell stops reading at the slash, so "3/4"
  // is 3. Empty, unreadable and out-of-range text ("1E999") read as 0.
  const Fall faelle[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"3/4", 3}, {"abc", 0}, {"", 0},
                         {" -2 ", -2}, {" .25", 0.25}, {"1E+20", 1e20}, {"1E999", 0}};
  for (const Fall& f : faelle) EXPECT_EQ(ZelleLesen(f.text), f.wert) << f.text;
}

TEST(Matrix, Determinanten) {
  MatrixFenster f;
  // The grid starts with n = 3. The determinant is 2·(3·4−1·1) − 1·(1·4−0) = 22 − 4 = 18, shown in
  // the plain form with a leading space.
  Setzen(f.gitter[0], {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "4"}});
  MatrixAusfuehren(f, MatrixBefehl::DetM1, ",");
  EXPECT_EQ(f.ergebnis, " 18");
  EXPECT_EQ(f.detTitel, "Det(Matrix1)");

  f.n = 2;
  // With n = 2, swapping the two unit rows gives −1, which takes no leading space.
  Setzen(f.gitter[1], {{"0", "1"}, {"1", "0"}});
  MatrixAusfuehren(f, MatrixBefehl::DetM2, ",");
  EXPECT_EQ(f.ergebnis, "-1");
  EXPECT_EQ(f.detTitel, "Det(Matrix2)");

  // "1,5" and "1.5" read the same, so the two rows are equal and the determinant is 0.
  Setzen(f.gitter[0], {{"1,5", "3"}, {"1.5", "3"}});
  MatrixAusfuehren(f, MatrixBefehl::DetM1, ",");
  EXPECT_EQ(f.ergebnis, " 0");
}

TEST(Matrix, Inverse) {
  MatrixFenster f;
  f.n = 2;
  // The inverse of diag(2, 4) is written back into M1 in result form, and the result line stays
  // empty.
  Setzen(f.gitter[0], {{"2", "0"}, {"0", "4"}});
  MatrixAusfuehren(f, MatrixBefehl::InversM1, ",");
  EXPECT_EQ(Block(f.gitter[0], 2), (std::vector<std::vector<std::string>>{{"0,5", "0,0"},
                                                                           {"0,0", "0,25"}}));
  EXPECT_EQ(f.ergebnis, "");
  // Two equal rows: not defined, the matrix stays as it was.
  Setzen(f.gitter[1], {{"1", "2"}, {"1", "2"}});
  MatrixAusfuehren(f, MatrixBefehl::InversM2, ",");
  EXPECT_EQ(f.ergebnis, "1/M nicht definiert");
  EXPECT_EQ(Block(f.gitter[1], 2), (std::vector<std::vector<std::string>>{{"1", "2"}, {"1", "2"}}));
  // The table of M2 still holds the read numbers even though its texts are left untouched.
  EXPECT_EQ(f.tabellen[1][0][1], 2);
}

TEST(Matrix, RundungsrestGiltAlsSingulaer) {
  MatrixTabelle m{};
  // In exact arithmetic this matrix is singular, but in double arithmetic a tiny rounding remnant
  // is left as a pivot, and the inverse must still be refused.
  const double zeilen[3][3] = {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[r][c] = zeilen[r][c];
  EXPECT_FALSE(MatrixInverse(m, 3));
  MatrixTabelle klein{};
  // A diagonal of 1e-3 has determinant 1e-30, yet it must invert to 1000 on the diagonal, so small
  // entries alone do not count as singular.
  for (int i = 0; i < 10; ++i) klein[i][i] = 1e-3;
  ASSERT_TRUE(MatrixInverse(klein, 10));
  EXPECT_DOUBLE_EQ((*MatrixInverse(klein, 10))[9][9], 1000);
}

TEST(Matrix, ZehnMalZehnInverseMalMatrixIstEinheit) {
  MatrixTabelle m{};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) m[r][c] = (r == c ? 12 : 0) + ((3 * r + 5 * c) % 7) - 3;
  std::optional<MatrixTabelle> inv = MatrixInverse(m, 10);
  ASSERT_TRUE(inv);
  MatrixTabelle p = MatrixProdukt(m, *inv, 10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_NEAR(p[r][c], r == c ? 1 : 0, 1e-12);
}

TEST(Matrix, SummeDifferenzProduktQuotient) {
  MatrixFenster f;
  f.n = 2;
  Setzen(f.gitter[0], {{"1", "2"}, {"3", "4"}});
  Setzen(f.gitter[1], {{"1", "0"}, {"0", "1"}});
  // M2 is the identity, so the product writes M1 into M3 in result form.
  MatrixAusfuehren(f, MatrixBefehl::Produkt, ",");
  EXPECT_EQ(Block(f.gitter[2], 2),
            (std::vector<std::vector<std::string>>{{"1,0", "2,0"}, {"3,0", "4,0"}}));
  Setzen(f.gitter[2], {{"9", "9"}, {"9", "9"}});
  // The quotient overwrites the 9s in M3 and leaves the table of M2 as the identity.
  MatrixAusfuehren(f, MatrixBefehl::Quotient, ",");
  EXPECT_EQ(Block(f.gitter[2], 2),
            (std::vector<std::vector<std::string>>{{"1,0", "2,0"}, {"3,0", "4,0"}}));
  EXPECT_EQ(f.tabellen[1][0][0], 1);
  EXPECT_EQ(f.tabellen[1][0][1], 0);
  // Summe gives [[1+1, 2+0], [3+0, 4+1]] and Differenz gives [[0, 2], [3, 3]].
  MatrixAusfuehren(f, MatrixBefehl::Summe, ",");
  EXPECT_EQ(Block(f.gitter[2], 2),
            (std::vector<std::vector<std::string>>{{"2,0", "2,0"}, {"3,0", "5,0"}}));
  MatrixAusfuehren(f, MatrixBefehl::Differenz, ",");
  EXPECT_EQ(Block(f.gitter[2], 2),
            (std::vector<std::vector<std::string>>{{"0,0", "2,0"}, {"3,0", "3,0"}}));
  // M1/M2 = M1 · M2⁻¹ with the inverse at full precision.
  Setzen(f.gitter[0], {{"1000000", "0"}, {"0", "1"}});
  Setzen(f.gitter[1], {{"3", "0"}, {"0", "3"}});
  MatrixAusfuehren(f, MatrixBefehl::Quotient, ",");
  // 1000000 / 3 shows six decimals, and the quotient also rewrites M2's texts in result form
  // ("3,0").
  EXPECT_EQ(f.gitter[2][0][0], "333333,333333");
  EXPECT_EQ(f.gitter[2][1][1], "0,333333");
  EXPECT_EQ(f.gitter[1][0][0], "3,0");
  // A singular M2 leaves M2 and M3.
  Setzen(f.gitter[1], {{"1", "2"}, {"2", "4"}});
  // [[1,2],[2,4]] has determinant 1·4 − 2·2 = 0.
  MatrixAusfuehren(f, MatrixBefehl::Quotient, ",");
  EXPECT_EQ(f.ergebnis, "1/M nicht definiert");
  EXPECT_EQ(f.gitter[2][0][0], "333333,333333");
  EXPECT_EQ(f.gitter[1][1][1], "4");
}

TEST(Matrix, TransponierenTauschenLoeschen) {
  MatrixFenster f;
  f.n = 2;
  Setzen(f.gitter[0], {{"1", "2"}, {"3", "4,5"}});
  f.gitter[0][9][0] = "7";  // hidden cells take part in the transposition
  // The transposition runs over the whole grid and writes plain-form texts with a point, so the
  // hidden cell (9,0) moves to (0,9).
  MatrixAusfuehren(f, MatrixBefehl::TransponiereM1, ",");
  EXPECT_EQ(Block(f.gitter[0], 2),
            (std::vector<std::vector<std::string>>{{" 1", " 3"}, {" 2", " 4.5"}}));
  EXPECT_EQ(f.gitter[0][0][9], " 7");
  // M3 was empty, so after the swap M1 shows " 0" where M3 had nothing.
  MatrixAusfuehren(f, MatrixBefehl::TauscheM1M3, ",");
  EXPECT_EQ(f.gitter[2][1][1], " 4.5");
  EXPECT_EQ(f.gitter[0][1][1], " 0");
  f.ergebnis = "x";
  // CE resets every cell of M1 to "0", including hidden ones, but leaves the result line alone.
  MatrixAusfuehren(f, MatrixBefehl::CE, ",");
  EXPECT_EQ(f.gitter[2][1][1], "0");
  EXPECT_EQ(f.gitter[2][5][5], " 0");  // rows above n of M3 keep their text
  EXPECT_EQ(f.gitter[0][0][9], "0");
  EXPECT_EQ(f.ergebnis, "x");
}

TEST(Matrix, VerborgeneZellenBleiben) {
  MatrixFenster f;
  f.n = 10;
  f.gitter[0][9][9] = "5";
  f.n = 2;
  // Cells outside n keep their text but are still read into the table, so the table holds 5 at
  // (9,9).
  MatrixAusfuehren(f, MatrixBefehl::DetM1, ",");
  EXPECT_EQ(f.gitter[0][9][9], "5");
  EXPECT_EQ(f.tabellen[0][9][9], 5);
}

}  // namespace

namespace {

TEST(Fensterlayout, Form35UndMatrix) {
  EXPECT_EQ(VariablenBeschriftung(1, 3), " X1+");
  EXPECT_EQ(VariablenBeschriftung(2, 3), " X2+");
  EXPECT_EQ(VariablenBeschriftung(3, 3), "X3=");
  EXPECT_EQ(VariablenBeschriftung(3, 5), " X3+");
  EXPECT_EQ(VariablenBeschriftung(4, 5), "X4+");
  EXPECT_EQ(VariablenBeschriftung(2, 2), " X2=");
  EXPECT_EQ(VariablenBeschriftung(9, 9), "X9=");
  EXPECT_EQ(VariablenBeschriftung(10, 3), "X10=");
  EXPECT_TRUE(GlsFeldSichtbar(3, 4, 3));
  EXPECT_FALSE(GlsFeldSichtbar(3, 5, 3));
  EXPECT_FALSE(GlsFeldSichtbar(4, 1, 3));
  EXPECT_TRUE(GlsFeldSichtbar(10, 11, 10));
  EXPECT_EQ(GlsZeilenBreite(3), 5300);
  EXPECT_EQ(MatrixPanel(3).breite, 2625);
  EXPECT_EQ(MatrixPanel(3).hoehe, 2055);
  EXPECT_EQ(MatrixPanel(3).titelLinks, 542);
  EXPECT_EQ(MatrixPanel(3).streifenBreite, 2445);
  // The left edge grows by one panel width plus a 200 gap per step: 2 × (2625 + 200).
  EXPECT_EQ(MatrixPanelLinks(2, 3), 2 * (2625 + 200));
}

}  // namespace
