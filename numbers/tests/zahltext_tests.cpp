/*
 * Checks the text helpers one case table at a time: replacing until no occurrence remains, reading
 * leading numbers, pattern and classic number formatting, decimal-separator detection, and triple
 * text. Each case prints its input on failure. Ersetzen is also run on large inputs whose
 * replacements keep forming new occurrences.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// The expected text is what repeated searching from the start gives. "ab" → "a" on "aaabbb" forms
// a new "ab" after every replacement and ends at "aaa". "ba" → "ab" on "bbba" moves the 'a' to the
// front step by step. An empty find text, or a replacement that holds the find text, leaves the
// target unchanged.
TEST(Ersetzen, ErsetztBisKeinVorkommenBleibt) {
  struct Fall {
    const char *finde, *ersatz, *ziel, *erwartet;
  };
  for (const Fall& f : {
           Fall{",", ".", "1,5,2", "1.5.2"},
           Fall{",", ", ", "a,b", "a,b"},  // replacement holds the find text
           Fall{"ab", "a", "abb", "a"},     // new occurrence across the seam
           Fall{"ab", "a", "aab", "aa"},
           Fall{"ab", "a", "aaabbb", "aaa"},
           Fall{"", "x", "abc", "abc"},
           Fall{" ", "", "  a b  ", "ab"},
           Fall{"xy", "z", "abc", "abc"},
           Fall{"ba", "ab", "bbba", "abbb"},  // the replacement meets the text before it
           Fall{"aa", "b", "aaaaa", "bba"},
           Fall{"\xC2\xB7", "*", "2\xC2\xB7" "3", "2*3"},
       }) {
    std::string ziel = f.ziel;
    Ersetzen(f.finde, f.ersatz, ziel);
    EXPECT_EQ(ziel, f.erwartet) << f.finde << " in " << f.ziel;
  }
}

// The nested chain forms a new "(X)" around each replaced one, 200000 times in a row.
TEST(Ersetzen, LangerTextBleibtLinear) {
  std::string ziel(1000000, ' ');
  ziel += "x";
  Ersetzen(" ", "", ziel);
  EXPECT_EQ(ziel, "x");
  std::string kette(200000, '(');
  kette += "X" + std::string(200000, ')');
  Ersetzen("(X)", "X", kette);
  EXPECT_EQ(kette, "X");
}

// A comma reads as the decimal point and blanks inside the number are skipped ("1 2 3" gives 123).
// Reading stops at the first other character, so "1/2" gives 1 and "1.2.3" gives 1.2. E or D
// starts an exponent, an exponent without digits is ignored ("2e" gives 2), and text without
// digits or out of range gives 0.
TEST(ZahlLesen, LiestDieFuehrendeZahl) {
  struct Fall {
    const char* text;
    double wert;
  };
  for (const Fall& f : {
           Fall{"1,5", 1.5}, Fall{"1.5", 1.5}, Fall{"2,5cm", 2.5}, Fall{"1/2", 1},
           Fall{"", 0}, Fall{"abc", 0}, Fall{" -2,50 ", -2.5}, Fall{"3/4", 3},
           Fall{"1 2 3", 123}, Fall{"+7", 7}, Fall{"- 4", -4}, Fall{"1E3", 1000},
           Fall{"1,5D-2", 0.015}, Fall{"2e", 2}, Fall{".5", 0.5}, Fall{"1.2.3", 1.2},
           Fall{"-", 0}, Fall{".", 0}, Fall{"1E999", 0}, Fall{"1E-999", 0},
       }) {
    EXPECT_DOUBLE_EQ(ZahlLesen(f.text), f.wert) << f.text;
  }
  EXPECT_EQ(ZahlLesen(std::string(10000, '9')), 0);  // overflow reads as 0
  // The 400 leading fraction zeros cancel the exponent 401, so the value reads as exactly 1 and
  // not as out of range.
  EXPECT_DOUBLE_EQ(ZahlLesen("0." + std::string(400, '0') + "1E401"), 1);
}

// Only overflow returns false. The value is reset to 0 either way, and underflow reads as 0 with
// true.
TEST(DezimalzahlLesen, MeldetUeberlauf) {
  double w = 5;
  EXPECT_FALSE(DezimalzahlLesen("1" + std::string(400, '0'), w));
  EXPECT_EQ(w, 0);
  EXPECT_TRUE(DezimalzahlLesen("1E-400", w));
  EXPECT_EQ(w, 0);
  EXPECT_TRUE(DezimalzahlLesen("1" + std::string(300, '0'), w));
  EXPECT_DOUBLE_EQ(w, 1e300);
}

TEST(PunktFormat, BefolgtDieMusterregeln) {
  struct Fall {
    double wert;
    const char *muster, *text;
  };
  for (const Fall& f : {
           Fall{0.125, "0.00", "0.13"},     Fall{-1, "#0.00", "-1.00"},
           Fall{7, "00.00", "07.00"},       Fall{0, "##", ""},
           Fall{5, "#0.00", "5.00"},        Fall{5, "##0.00", "5.00"},
           Fall{123.4, "#0.0", "123.4"},    Fall{2, "0.0###", "2.0"},
           Fall{2.12345, "0.0###", "2.1235"}, Fall{2.5, "#0", "3"},
           Fall{-2.5, "#0", "-3"},          Fall{0.4, "##", ""},
           Fall{0.5, "#.##", ".5"},         Fall{1.005, "0.00", "1.01"},
           Fall{9.999, "0.00", "10.00"},    Fall{-0.001, "0.00", "0.00"},
           Fall{3, "000", "003"},           Fall{1e20, "0", "100000000000000000000"},
           Fall{0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
           Fall{NAN, "0.00", "0.00"},
       }) {
    EXPECT_EQ(PunktFormat(f.wert, f.muster), f.text) << f.wert << " " << f.muster;
  }
  EXPECT_EQ(ZahlFormat(1.0 / 3, "0.000", ","), "0,333");
}

TEST(StrZahl, KlassischeForm) {
  struct Fall {
    double wert;
    const char* text;
  };
  for (const Fall& f : {
           Fall{1, " 1"}, Fall{0.5, " .5"}, Fall{-0.5, "-.5"}, Fall{-0.25, "-.25"},
           Fall{0, " 0"}, Fall{-0.0, " 0"}, Fall{1e20, " 1E+20"}, Fall{1.5e-7, " 1.5E-07"},
           Fall{12.75, " 12.75"}, Fall{-3, "-3"}, Fall{0.0001, " .0001"},
           Fall{1.0 / 3, " .333333333333333"}, Fall{999999999999999, " 999999999999999"},
           Fall{1e15, " 1E+15"}, Fall{0.1 + 0.2, " .3"},
       }) {
    EXPECT_EQ(StrZahl(f.wert), f.text) << f.wert;
  }
}

// A fraction such as "1/2" does not count; only a ',' or '.' in any of the nine fields makes both
// tests true.
TEST(KommaTest, DezimaltrennerInEinemFeld) {
  std::array<std::string, 9> felder{"1", "-2", "1/2", "0", "3", "4", "5", "6", "7"};
  EXPECT_FALSE(KommaTest(felder));
  EXPECT_FALSE(KommaTestEbene(felder));
  for (const char* dezimal : {"0.5", "0,5"}) {
    auto mit = felder;
    mit[8] = dezimal;
    EXPECT_TRUE(KommaTest(mit));
    EXPECT_TRUE(KommaTestEbene(mit));
  }
}

// Parentheses are removed before splitting, and missing parts stay empty.
TEST(Tripel, TextUndZurueck) {
  EXPECT_EQ(TripelText("1", "-2.5", "1/3"), "(1,-2.5,1/3)");
  Tripel t = TripelLesen("(1,-2.5,1/3)");
  EXPECT_EQ(t.x, "1");
  EXPECT_EQ(t.y, "-2.5");
  EXPECT_EQ(t.z, "1/3");
  Tripel kurz = TripelLesen("(4)");
  EXPECT_EQ(kurz.x, "4");
  EXPECT_EQ(kurz.y, "");
  EXPECT_EQ(TripelLesen("1,2,3,4").z, "3,4");  // split at the first two commas only
}

}  // namespace
}  // namespace orvalo
