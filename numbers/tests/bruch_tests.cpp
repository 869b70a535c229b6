/*
 * Tests the text-based fraction functions: addition, multiplication, division, negation,
 * reduction, numeric value, square root and the integer remainder ZMOD. Pruefe runs tables of
 * fixed cases, while StimmtMitGmpUeberein compares 3000 seeded random operand pairs with GMP's
 * exact rationals. The operations take both operands as non-const string references and may
 * rewrite them, so every case works on fresh copies. Results are read back through AlsMpq, which
 * puts the parsed text into GMP's canonical form before comparing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/bruch.h"

namespace orvalo {
namespace {

using Operation = std::string (*)(std::string&, std::string&);

// One table row: the two operand texts and the exact result text expected.
struct Fall {
  const char *a, *b, *ergebnis;
};

// Copies each operand into a local string before the call, because the operation may rewrite it
// (an empty operand becomes "0"). A case therefore never changes the table or the next case. The
// failure message names the operation and both original operands.
void Pruefe(Operation op, const char* name, std::initializer_list<Fall> faelle) {
  for (const Fall& f : faelle) {
    std::string a = f.a, b = f.b;
    EXPECT_EQ(op(a, b), f.ergebnis) << name << "(" << f.a << ", " << f.b << ")";
  }
}

// Results come back reduced, with no denominator 1. Texts that do not parse (sqr(2), 1.5, two
// slashes) give "0", and a zero denominator passes through: 1/0 + 1 = (1·1 + 0·1)/(0·1) = "1/0".
TEST(Bruch, Addition) {
  Pruefe(BruchAddition, "Addition",
         {{"1/2", "1/3", "5/6"}, {"1/2", "-1/2", "0"}, {"", "3", "3"}, {"3", "4", "7"},
          {"-3", "3", "0"}, {"1/4", "1", "5/4"}, {"2", "-1/3", "5/3"}, {"1/6", "1/3", "1/2"},
          {"sqr(2)", "1", "0"}, {"1.5", "1", "0"}, {"1/2/3", "1", "0"}, {"1/0", "1", "1/0"},
          // 28 digits and beyond stay exact
          {"9999999999999999999999999999", "1", "10000000000000000000000000000"},
          {"1/9999999999999999999999999999", "1/9999999999999999999999999999",
           "2/9999999999999999999999999999"}});
}

// Each operation writes "0" back into every empty operand it receives, both operands of a division
// included, and also computes with that "0".
TEST(Bruch, LeererOperandWirdNull) {
  std::string a, b = "3";
  EXPECT_EQ(BruchAddition(a, b), "3");
  EXPECT_EQ(a, "0");
  std::string c = "2/3", d;
  EXPECT_EQ(BruchMultiplikation(c, d), "0");
  EXPECT_EQ(d, "0");
  std::string e, f;
  EXPECT_EQ(BruchDivision(e, f), "0");
  EXPECT_EQ(e, "0");
  EXPECT_EQ(f, "0");
}

TEST(Bruch, Multiplikation) {
  Pruefe(BruchMultiplikation, "Multiplikation",
         {{"2/3", "3/4", "1/2"}, {"-2", "1/2", "-1"}, {"0", "5/7", "0"}, {"-2/3", "-3/2", "1"},
          {"4", "5", "20"}, {"1/2", "4", "2"}, {"x", "2", "0"}});
}

// The sign ends on the numerator, a division by zero keeps its numerator as "n/0" with its sign, 0
// divided by 0 gives "0", and a leading "+" is accepted.
TEST(Bruch, Division) {
  Pruefe(BruchDivision, "Division",
         {{"3", "-6", "-1/2"}, {"-3", "-6", "1/2"}, {"1/2", "-3/4", "-2/3"}, {"5", "0", "5/0"},
          {"6", "0", "6/0"}, {"0", "0", "0"}, {"0", "-5", "0"}, {"-6", "0", "-6/0"},
          {"6", "3", "2"}, {"2/3", "2", "1/3"}, {"2", "2/3", "3"}, {"1/2", "0/1", "1/0"},
          {"0", "1/2", "0"}, {"-1/2", "1/3", "-3/2"}, {"+5", "-3", "-5/3"}, {"a", "2", "0"}});
}

// The first table feeds literals straight to BruchNegativ. Its cases flip a leading sign or
// prepend "-", even for "0" and the empty text, and drop surrounding blanks.
TEST(Bruch, NegativUndKuerzen) {
  for (auto [ein, aus] : {std::pair{"+3/4", "-3/4"}, {"-3/4", "3/4"}, {"0", "-0"},
                          {"1/-2", "1/2"}, {" 5 ", "-5"}, {"", "-"}}) {
    EXPECT_EQ(BruchNegativ(ein), aus) << ein;
  }
  // Reduction moves a denominator's sign to the numerator, drops a denominator 1, leaves a zero
  // denominator unreduced, and maps any text that does not parse to "0". The last case is beyond
  // 64 bits and must stay exact.
  for (auto [ein, aus] :
       {std::pair{"-12/18", "-2/3"}, {"4/1", "4"}, {"0/5", "0"}, {"abc", "0"}, {"+5", "+5"},
        {"3/-6", "-1/2"}, {"12/-18", "-2/3"}, {"6/0", "6/0"}, {"- 12 / 18", "-2/3"},
        {"-0", "0"}, {"1/2/3", "0"}, {"7/x", "0"}, {"", "0"},
        {"123456789012345678901234567890/10", "12345678901234567890123456789"}}) {
    std::string t = ein;
    EXPECT_EQ(BruchKuerzen(t), aus) << ein;
  }
  // The reduced text is only the return value. The argument just loses its blanks, so "2/4" stays
  // unreduced in it.
  std::string mitBlanks = " 2 / 4 ";
  BruchKuerzen(mitBlanks);
  EXPECT_EQ(mitBlanks, "2/4");  // the variable itself loses its blanks
}

// Accepts a decimal comma and the spellings sqr, sqrt and "#" for a square root. Empty or
// unparsable text gives 0. The tolerance is absolute 1e-12.
TEST(Bruch, Wert) {
  struct W {
    const char* text;
    double wert;
  };
  for (const W& w : {W{"3/4", 0.75}, W{"1,5", 1.5}, W{"", 0}, W{"-2/3", -2.0 / 3},
                     W{"sqr(2)", std::sqrt(2.0)}, W{"sqrt(2)", std::sqrt(2.0)},
                     W{"#2", std::sqrt(2.0)}, W{"1 / 8", 0.125}, W{"abc", 0}}) {
    EXPECT_NEAR(BruchWert(w.text), w.wert, 1e-12) << w.text;
  }
}

// The expected texts keep their exact blanks. The largest square factor is pulled out: 12 = 4·3
// gives " 2sqr( 3)", 72 = 36·2 gives " 6sqr( 2)", and 3/4 gives "1/2 sqr( 3)".
TEST(Bruch, Wurzel) {
  for (auto [ein, aus] : {std::pair{"12", " 2sqr( 3)"}, {"1", "1"}, {"0", "0"}, {"9", " 3"},
                          {"8", " 2sqr( 2)"}, {"7", "sqr( 7)"}, {"1/4", "1/2"},
                          {"3/4", "1/2 sqr( 3)"}, {"4/9", "2/3"}, {"1/2", "1/2 sqr( 2)"},
                          {"72", " 6sqr( 2)"}, {"2/8", "1/2"}, {"0/3", "0"},
                          {"1000000000000000000000000000", " 10000000000000sqr( 10)"},
                          {"1000006000009", " 1000003"},  // square of a large prime
                          {"x", "0"}}) {
    EXPECT_EQ(Wurzel(ein), aus) << ein;
  }
}

// A divisor of 0 gives 0 instead of failing. The 30-digit case needs the exact remainder of a GMP
// integer.
TEST(Bruch, ZMOD) {
  EXPECT_EQ(ZMOD(7, 3), 1);
  EXPECT_EQ(ZMOD(3, 7), 3);
  EXPECT_EQ(ZMOD(5, 5), 0);
  EXPECT_EQ(ZMOD(12, 4), 0);
  EXPECT_EQ(ZMOD(7, 0), 0);
  mpz_class gross("100000000000000000000000000001");
  EXPECT_EQ(ZMOD(gross, 10), 1);  // the floating quotient would lose this
}

// The fraction operations against GMP's exact rationals, and BruchWert
// against double division, on random operands of mixed sizes and signs.
mpq_class AlsMpq(const std::string& t) {
  // "-0" is mapped to "0" before parsing. canonicalize is needed because GMP does not reduce a
  // rational read from a string, and comparing 2/4 with 1/2 requires canonical form.
  mpq_class q(t == "-0" ? "0" : t, 10);
  q.canonicalize();
  return q;
}

// Numerators have a nonzero first digit and up to 30 digits in about one draw of four, otherwise
// up to 4. One in ten numerators is 0, and half carry "-". Half get a denominator of 1 to 4 digits
// starting with 1–9, so no random denominator is ever zero.
std::string ZufallsBruch(std::mt19937_64& zufall) {
  auto zahl = [&](int stellen) {
    std::string s(1, static_cast<char>('1' + zufall() % 9));
    for (int i = 1; i < stellen; ++i) s += static_cast<char>('0' + zufall() % 10);
    return s;
  };
  int laenge = 1 + static_cast<int>(zufall() % (zufall() % 4 == 0 ? 30 : 4));
  std::string t = (zufall() % 2 ? "-" : "") + (zufall() % 10 == 0 ? "0" : zahl(laenge));
  if (zufall() % 2) t += "/" + zahl(1 + static_cast<int>(zufall() % 4));
  return t;
}

TEST(Bruch, StimmtMitGmpUeberein) {
  // The fixed seed makes every run draw the same operands, so a failure repeats.
  std::mt19937_64 zufall(20240611);
  for (int i = 0; i < 3000; ++i) {
    std::string a = ZufallsBruch(zufall), b = ZufallsBruch(zufall);
    mpq_class qa = AlsMpq(a), qb = AlsMpq(b);
    std::string x = a, y = b;
    mpq_class summe = AlsMpq(BruchAddition(x, y));
    EXPECT_EQ(summe, qa + qb) << a << " + " << b;
    EXPECT_EQ(AlsMpq(BruchMultiplikation(x, y)), qa * qb) << a << " * " << b;
    std::string z = BruchNegativ(a);
    // Adding a text's negation to it must give exactly zero.
    EXPECT_EQ(AlsMpq(BruchAddition(x, z)), 0) << a << " - " << a;
    std::string quotient = BruchDivision(x, y);
    // A quotient by zero is written "n/0", which has no GMP rational, so quotients are only
    // checked when the divisor is nonzero.
    if (qb != 0) {
      EXPECT_EQ(AlsMpq(quotient), qa / qb) << a << " / " << b;
      // Written form: reduced, sign on the numerator, no denominator 1.
      mpq_class q = qa / qb;
      // The expected quotient text is GMP's canonical form: reduced, sign on the numerator, and
      // just the numerator when the denominator is 1.
      std::string erwartet = q.get_den() == 1 ? q.get_num().get_str() : q.get_str();
      EXPECT_EQ(quotient, erwartet) << a << " / " << b;
    }
    std::string k = a;
    // Only texts with a slash are checked for reduction and value. The value tolerance is 1e-9
    // relative, and absolute below magnitude 1.
    if (a.find('/') != std::string::npos) {
      EXPECT_EQ(BruchKuerzen(k), qa.get_den() == 1 ? qa.get_num().get_str() : qa.get_str());
      EXPECT_NEAR(BruchWert(a), qa.get_d(), 1e-9 * std::max(1.0, std::fabs(qa.get_d()))) << a;
    }
  }
}

}  // namespace
}  // namespace orvalo
