// The vector window's operations: result fields, patterns, Frame1 caption,
// when "Zeichnen" follows; swaps and "CE".
#include <gtest/gtest.h>

#include <string>

#include "vectors/vektorfenster.h"

namespace orvalo {
namespace {

// One button case: the button index, the inputs p and q, the expected result fields and the
// expected Frame1 caption.
struct Fall {
  const char* name;
  std::size_t knopf;
  Komponenten p, q;
  Komponenten r;
  std::string rahmen;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Form5KnopfTest : public ::testing::TestWithParam<Fall> {};

TEST_P(Form5KnopfTest, ErgebnisUndRahmen) {
  const Fall& f = GetParam();
  VektorFenster fenster;
  fenster.p = f.p;
  fenster.q = f.q;
  // r is filled with "alt", so a field the button should clear but leaves alone shows up in the
  // comparison.
  fenster.r = {"alt", "alt", "alt"};
  // The decimal sign is passed in, and "," matches the expected texts.
  Form5Rechnen(fenster, f.knopf, ",");
  EXPECT_EQ(fenster.r, f.r);
  EXPECT_EQ(fenster.rahmen, f.rahmen);
}

// kP·kQ = 4 + 10 + 18 = 32. kP × kQ = (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) = (−3, 6, −3). |kP| = √14
// ≈ 3,74 and |kQ| = √77 ≈ 8,77.
const Komponenten kP{"1", "2", "3"}, kQ{"4", "5", "6"};

// Vector results, lengths and unit vectors show two decimals, while the scalar product and angle
// have their own formats, as the expected texts show. Ten thousand nines read as 0, so p = (0, 1,
// 0) and p × q = (1, 0, 0). "1/0" also reads as 0, so the sum is (1, 2, 2). A zero vector leaves
// the angle field empty, and its unit vector is all zeros. Equal decimal vectors still give 0,0°.
INSTANTIATE_TEST_SUITE_P(
    Form5, Form5KnopfTest,
    ::testing::Values(
        Fall{"Summe", kKnopfSumme, kP, kQ, {"5,00", "7,00", "9,00"}, "Ergebnis p+q"},
        Fall{"Differenz", kKnopfDifferenz, kP, kQ, {"-3,00", "-3,00", "-3,00"}, "Ergebnis p-q"},
        Fall{"Kreuz", kKnopfKreuzprodukt, kP, kQ, {"-3,00", "6,00", "-3,00"}, "Ergebnis pxq"},
        Fall{"Skalar", kKnopfSkalarprodukt, kP, kQ, {"32,0", "", ""}, "Ergebnis p/q"},
        Fall{"SkalarStellen", kKnopfSkalarprodukt, {"0,12345", "0", "0"}, {"1", "0", "0"},
             {"0,1235", "", ""}, "Ergebnis p/q"},
        Fall{"Winkel", kKnopfWinkel, kP, kQ, {"12,93\u00B0", "", ""}, "Ergebnis Winkel(p,q)"},
        Fall{"WinkelGegen", kKnopfWinkel, {"1", "0", "0"}, {"-2", "0", "0"}, {"180,0\u00B0", "", ""},
             "Ergebnis Winkel(p,q)"},
        Fall{"WinkelRecht", kKnopfWinkel, {"1", "0", "0"}, {"0", "1", "0"}, {"90,0\u00B0", "", ""},
             "Ergebnis Winkel(p,q)"},
        Fall{"WinkelGleich", kKnopfWinkel, {"0,1", "0,2", "0,3"}, {"0,1", "0,2", "0,3"},
             {"0,0\u00B0", "", ""}, "Ergebnis Winkel(p,q)"},
        // undefined: the field stays empty
        Fall{"WinkelNullvektor", kKnopfWinkel, {"1", "0", "0"}, {"0", "0", "0"}, {"", "", ""},
             "Ergebnis Winkel(p,q)"},
        Fall{"LaengeP", kKnopfLaengeP, kP, kQ, {"3,74", "", ""}, "Ergebnis N(p)"},
        Fall{"LaengeQ", kKnopfLaengeQ, kP, kQ, {"8,77", "", ""}, "Ergebnis N(q)"},
        Fall{"EinheitP", kKnopfEinheitP, kP, kQ, {"0,27", "0,53", "0,80"}, "normierter Vektor e(p)"},
        Fall{"EinheitQ", kKnopfEinheitQ, kP, kQ, {"0,46", "0,57", "0,68"}, "normierter Vektor e(q)"},
        Fall{"EinheitNull", kKnopfEinheitP, {"0", "0", "0"}, kQ, {"0,00", "0,00", "0,00"},
             "normierter Vektor e(p)"},
        Fall{"EinheitNegativ", kKnopfEinheitQ, kP, {"0", "-3", "4"}, {"0,00", "-0,60", "0,80"},
             "normierter Vektor e(q)"},
        // fields: fractions with their value, unreadable and empty as 0
        Fall{"Felder", kKnopfSumme, {"1/2", "abc", ""}, {"0.25", "2,5", "-1/4"},
             {"0,75", "2,50", "-0,25"}, "Ergebnis p+q"},
        Fall{"Riesig", kKnopfKreuzprodukt, {std::string(10000, '9'), "1", "0"}, {"0", "0", "1"},
             {"1,00", "0,00", "0,00"}, "Ergebnis pxq"},
        Fall{"NennerNull", kKnopfSumme, {"1/0", "1", "1"}, {"1", "1", "1"}, {"1,00", "2,00", "2,00"},
             "Ergebnis p+q"}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Form5, KnopfBeschriftungen) {
  std::vector<std::string> namen;
  // Collects the captions in table order, the same order the kKnopf constants index.
  for (const Form5Knopf& k : Form5Knoepfe()) namen.emplace_back(k.beschriftung);
  EXPECT_EQ(namen, (std::vector<std::string>{"p+q", "p-q", "p x q", "p\u00B7q", "|Winkel(p,q)|",
                                             "N(p)", "N(q)", "e(p)", "e(q)"}));
}

TEST(Form5, DezimalzeichenAlsParameter) {
  VektorFenster f;
  f.p = {"1,5", "0", "0"};
  f.q = {"1", "0", "0"};
  // "1,5" is still read as 1.5 when "." is passed, and the result is written with a point.
  Form5Rechnen(f, kKnopfSumme, ".");
  EXPECT_EQ(f.r[0], "2.50");
}

TEST(Form5, ZeichnenFolgtNurVektorErgebnissenBeiAutomatik) {
  VektorFenster f;
  f.p = kP;
  f.q = kQ;
  // For each button: with automatisch off Form5Rechnen returns false; with it on it returns true
  // just for sum, difference and cross product.
  for (std::size_t k = 0; k < Form5Knoepfe().size(); ++k) {
    f.automatisch = false;
    EXPECT_FALSE(Form5Rechnen(f, k, ","));
    f.automatisch = true;
    bool vektor = k == kKnopfSumme || k == kKnopfDifferenz || k == kKnopfKreuzprodukt;
    EXPECT_EQ(Form5Rechnen(f, k, ","), vektor) << k;
    EXPECT_EQ(f.rZeichnen, vektor) << k;  // r joins the drawing after these only
  }
  // An index beyond the table returns false.
  EXPECT_FALSE(Form5Rechnen(f, 99, ","));
}

TEST(Form5, TauschenUndCE) {
  VektorFenster f;
  f.p = {"1", "2", "3"};
  f.q = {"4", "5", "6"};
  f.r = {"7", "8", "9"};
  f.rahmen = "Ergebnis p+q";
  // The three swaps exchange whole vectors, and the caption is left as it was.
  TauschePQ(f);
  EXPECT_EQ(f.p, (Komponenten{"4", "5", "6"}));
  EXPECT_EQ(f.q, (Komponenten{"1", "2", "3"}));
  TauscheRP(f);
  EXPECT_EQ(f.p, (Komponenten{"7", "8", "9"}));
  EXPECT_EQ(f.r, (Komponenten{"4", "5", "6"}));
  TauscheRQ(f);
  EXPECT_EQ(f.q, (Komponenten{"4", "5", "6"}));
  EXPECT_EQ(f.r, (Komponenten{"1", "2", "3"}));
  EXPECT_EQ(f.rahmen, "Ergebnis p+q");
  // CE empties p, q and r.
  Form5CE(f);
  EXPECT_EQ(f.p, Komponenten{});
  EXPECT_EQ(f.q, Komponenten{});
  EXPECT_EQ(f.r, Komponenten{});
}

}  // namespace
}  // namespace orvalo
