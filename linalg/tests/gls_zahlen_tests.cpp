// The numbers of an equation-system run: field texts in the exact mode
// (leading fraction, typed form kept when well-formed) and the cell-text rule
// of the decimal mode.
#include <gtest/gtest.h>

#include "linalg/gls_zahlen.h"

using namespace orvalo;

namespace {

// Each case gives the field text, the text kept for display and the reduced value. Reading stops
// at the first character that does not fit, so "2x" gives 2 and "1/2/3" gives 1/2. A zero
// denominator drops the fraction ("3/0" gives 3). A leading "+" is dropped, while "007" keeps its
// zeros in the text. Unreadable input becomes "0", and a 40-digit integer stays exact.
TEST(GlsZahlen, ExaktLesen) {
  struct Fall {
    const char *feld, *text, *wert;
  };
  const Fall faelle[] = {
      {"3", "3", "3"},          {"-7", "-7", "-7"},         {"+4", "4", "4"},
      {" 1 / 2 ", "1/2", "1/2"}, {"3/6", "3/6", "1/2"},     {"-0", "-0", "0"},
      {"", "0", "0"},           {"abc", "0", "0"},         {"2x", "2", "2"},
      {"3/4x", "3/4", "3/4"},   {"3/0", "3", "3"},         {"3/-6", "-1/2", "-1/2"},
      {"--3", "0", "0"},        {"1/2/3", "1/2", "1/2"},   {"007", "007", "7"},
      {"1E5", "1", "1"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890",
       "1234567890123456789012345678901234567890"},
  };
  for (const Fall& f : faelle) {
    Eintrag<mpq_class> e = ExaktLesen(f.feld);
    EXPECT_EQ(e.text, f.text) << f.feld;
    EXPECT_EQ(BruchText(e.wert), f.wert) << f.feld;
  }
}

TEST(GlsZahlen, Zelltexte) {
  struct Fall {
    double wert;
    const char* text;
  };
  // Decimal cells use at most 15 significant digits, so 1/3 prints as 0.333333333333333. Very
  // large or very small values switch to exponent form with a signed two-digit exponent, and
  // negative zero prints as "0".
  const Fall faelle[] = {{2, "2"},         {-2, "-2"},        {0.5, "0.5"},   {-0.25, "-0.25"},
                         {1.0 / 3, "0.333333333333333"},     {1e20, "1E+20"}, {-1e-7, "-1E-07"},
                         {0, "0"},         {-0.0, "0"}};
  for (const Fall& f : faelle) EXPECT_EQ(DezimalText(f.wert), f.text) << f.wert;
  // The decimal reader accepts a comma as the decimal point and a fraction such as 3/4. Empty
  // input reads as 0, and unreadable input is shown as "0".
  EXPECT_EQ(DezimalLesen("1,5").wert, 1.5);
  EXPECT_EQ(DezimalLesen("3/4").wert, 0.75);
  EXPECT_EQ(DezimalLesen("").wert, 0);
  EXPECT_EQ(DezimalLesen("abc").text, "0");
}

}  // namespace
