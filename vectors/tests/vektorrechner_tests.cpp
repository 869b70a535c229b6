// The vector calculator: every button in both number modes, the angle's
// edge cases, lengths, "CE" and the calculation line. Exact expectations are
// checked with Python's fractions, angles with acos.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"
#include "vectors/vektorrechner.h"

namespace orvalo {
namespace {

using Knopf = void (*)(Vektorrechner&, std::string_view);

// A button is one of the free calculator functions, stored as a function pointer.
struct Fall {
  const char* name;
  Knopf knopf;
  Komponenten a, b, c;
  Komponenten ergebnis;
};

// Lets gtest print a case by its name.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// c defaults to three empty texts, which count as 0 and keep exact mode.
Vektorrechner Rechner(const Komponenten& a, const Komponenten& b, const Komponenten& c = {}) {
  Vektorrechner r;
  r.a = a;
  r.b = b;
  r.c = c;
  r.ergebnis = {"alt", "alt", "alt"};  // every button rewrites all three fields
  return r;
}

class Knoepfe : public ::testing::TestWithParam<Fall> {};

TEST_P(Knoepfe, Ergebnis) {
  const Fall& f = GetParam();
  Vektorrechner r = Rechner(f.a, f.b, f.c);
  // Every case runs with "," as the decimal sign. Angles of 0° and 180° show no decimals, other
  // angles three. A zero or empty vector gives 0°, and a zero denominator empties the field.
  f.knopf(r, ",");
  // Comparing the whole array also catches leftover "alt" texts.
  EXPECT_EQ(r.ergebnis, f.ergebnis);
}

// (10^20)² + 1·1 = 10^40 + 1 has 41 digits, far more than a double holds exactly, so
// Skalar20Stellen tests exact integer arithmetic.
const std::string k10hoch20 = "100000000000000000000";

// SkalarBruecheGemischt: −7/5 − 5/3 + 11/7 = (−147 − 175 + 165)/105 = −157/105. Spat: a × b =
// (7/12, −3/2, 5/6) dotted with c gives 35/12 − 9 + 35/6 = −1/4. WinkelBrueche: cos =
// (1/6)/((1/2)·(√2/3)) = 1/√2, so 45°. WinkelDritteStelle: cos = −1/√3. Decimal results show three
// decimals. "1/0" in c does not disturb a scalar product of a and b. 1e300 squared overflows and
// empties the field.
INSTANTIATE_TEST_SUITE_P(
    Vektorrechner, Knoepfe,
    ::testing::Values(
        // exact mode
        Fall{"Skalar", Skalarprodukt, {"1", "2", "3"}, {"4", "5", "6"}, {}, {"32", "", ""}},
        Fall{"Kreuz", Vektorprodukt, {"1", "2", "3"}, {"4", "5", "6"}, {}, {"-3", "6", "-3"}},
        Fall{"SkalarBrueche", Skalarprodukt, {"1/2", "0", "0"}, {"2/3", "0", "0"}, {}, {"1/3", "", ""}},
        Fall{"SkalarLeerIstNull", Skalarprodukt, {"", "2", ""}, {"5", "3", ""}, {}, {"6", "", ""}},
        Fall{"SkalarBruecheGemischt", Skalarprodukt, {"-7/3", "5/6", "11"}, {"3/5", "-2", "1/7"}, {},
             {"-157/105", "", ""}},
        Fall{"KreuzBrueche", Vektorprodukt, {"-7/3", "5/6", "11"}, {"3/5", "-2", "1/7"}, {},
             {"929/42", "104/15", "25/6"}},
        Fall{"KreuzParallel", Vektorprodukt, {"1", "2", "3"}, {"2", "4", "6"}, {}, {"0", "0", "0"}},
        Fall{"Spat", Spatprodukt, {"1/2", "1/3", "1/4"}, {"2", "3", "4"}, {"5", "6", "7"}, {"-1/4", "", ""}},
        Fall{"SpatEinheit", Spatprodukt, {"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {"1", "", ""}},
        Fall{"Skalar20Stellen", Skalarprodukt, {k10hoch20, "1", "0"}, {k10hoch20, "1", "0"}, {},
             {"10000000000000000000000000000000000000001", "", ""}},
        Fall{"BuchstabeIstNull", Skalarprodukt, {"x", "1", "1"}, {"5", "2", "3"}, {}, {"5", "", ""}},
        Fall{"NennerNullLeer", Skalarprodukt, {"1/0", "1", "1"}, {"5", "2", "3"}, {}, {"", "", ""}},
        Fall{"NennerNullKreuzLeer", Vektorprodukt, {"1", "1", "1"}, {"5", "2/0", "3"}, {}, {"", "", ""}},
        Fall{"NennerNullInCStoertNicht", Skalarprodukt, {"1", "0", "0"}, {"1", "0", "0"}, {"1/0", "", ""},
             {"1", "", ""}},
        // decimal mode: any "," or "." among the nine fields, c included
        Fall{"SkalarDezimal", Skalarprodukt, {"0,5", "0", "0"}, {"2/3", "0", "0"}, {}, {"0,333", "", ""}},
        Fall{"DezimalDurchC", Skalarprodukt, {"1/2", "0", "0"}, {"2/3", "0", "0"}, {"0.0", "", ""},
             {"0,333", "", ""}},
        Fall{"KreuzDezimalBruchMitWert", Vektorprodukt, {"1/2", "1", "0,0"}, {"0", "0", "1"}, {},
             {"1,000", "-0,500", "0,000"}},
        Fall{"KreuzDezimal", Vektorprodukt, {"1.5", "2", "3"}, {"4", "5", "6"}, {},
             {"-3,000", "3,000", "-0,500"}},
        Fall{"SpatDezimal", Spatprodukt, {"0,5", "1/3", "1/4"}, {"2", "3", "4"}, {"5", "6", "7"},
             {"-0,250", "", ""}},
        Fall{"NennerNullDezimalLeer", Skalarprodukt, {"1/0", "1", "1,5"}, {"5", "2", "3"}, {}, {"", "", ""}},
        Fall{"UeberlaufLeer", Skalarprodukt, {"1e300", "0", "0"}, {"1e300", "0", "0,0"}, {}, {"", "", ""}},
        // angle, always decimal
        Fall{"Winkel", WinkelAB, {"1", "2", "3"}, {"4", "5", "6"}, {}, {"12,933\u00B0", "", ""}},
        Fall{"WinkelRecht", WinkelAB, {"1", "0", "0"}, {"0", "1", "0"}, {}, {"90,000\u00B0", "", ""}},
        Fall{"WinkelGleich", WinkelAB, {"1", "0", "0"}, {"2", "0", "0"}, {}, {"0\u00B0", "", ""}},
        Fall{"WinkelGegen", WinkelAB, {"1", "0", "0"}, {"-2", "0", "0"}, {}, {"180\u00B0", "", ""}},
        Fall{"WinkelNullvektor", WinkelAB, {"1", "0", "0"}, {"0", "0", "0"}, {}, {"0\u00B0", "", ""}},
        Fall{"WinkelLeer", WinkelAB, {"", "", ""}, {"1", "1", "1"}, {}, {"0\u00B0", "", ""}},
        // acos gives 125.26439; the constant 1.5708 for pi/2 would show 125,265
        Fall{"WinkelDritteStelle", WinkelAB, {"-1", "-1", "-1"}, {"1", "0", "0"}, {},
             {"125,264\u00B0", "", ""}},
        Fall{"WinkelBrueche", WinkelAB, {"1/2", "0", "0"}, {"1/3", "1/3", "0"}, {}, {"45,000\u00B0", "", ""}},
        Fall{"WinkelDezimal", WinkelAB, {"0,1", "0,2", "0,3"}, {"0.2", "0.4", "0.6"}, {}, {"0\u00B0", "", ""}},
        Fall{"WinkelParallelGross", WinkelAB, {"10000000000000000001", "1", "0"},
             {"20000000000000000002", "2", "0"}, {}, {"0\u00B0", "", ""}},
        Fall{"WinkelNennerNull", WinkelAB, {"1/0", "0", "0"}, {"1", "0", "0"}, {}, {"", "", ""}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The exact mode and the decimal mode must agree to the shown decimals.
// The decimal twin of a case writes every integer component with ",0".
Vektorrechner DezimalZwilling(Vektorrechner r) {
  // Integers get ",0", so the twin is in decimal mode. Fractions stay as they are, since their
  // value counts in both modes.
  for (Komponenten* v : {&r.a, &r.b, &r.c})
    for (std::string& t : *v)
      if (t.find('/') == std::string::npos) t += ",0";
  return r;
}

// About one in three components is a fraction with a denominator from 1 to 7; the rest are
// integers from −9 to 9. None has a decimal separator.
std::string ZufallsKomponente(std::mt19937& zufall) {
  std::uniform_int_distribution<int> zahl(-9, 9), nenner(1, 7), art(0, 2);
  if (art(zufall) == 0) return std::to_string(zahl(zufall)) + "/" + std::to_string(nenner(zufall));
  return std::to_string(zahl(zufall));
}

TEST(Vektorrechner, ExaktUndDezimalStimmenUeberein) {
  // The fixed seed gives the same 300 cases on every run.
  std::mt19937 zufall(2024);
  const Knopf knoepfe[] = {Skalarprodukt, Vektorprodukt, Spatprodukt, WinkelAB};
  for (int fall = 0; fall < 300; ++fall) {
    Vektorrechner exakt;
    for (Komponenten* v : {&exakt.a, &exakt.b, &exakt.c})
      for (std::string& t : *v) t = ZufallsKomponente(zufall);
    Vektorrechner dezimal = DezimalZwilling(exakt);
    // Makes sure the generated fields really put each calculator in the intended mode.
    ASSERT_TRUE(ExakterModus(exakt));
    ASSERT_FALSE(ExakterModus(dezimal));
    for (Knopf knopf : knoepfe) {
      // The same button runs on both twins, and the three result fields are then compared one by
      // one.
      knopf(exakt, ",");
      knopf(dezimal, ",");
      for (int i = 0; i < 3; ++i) {
        if (knopf == WinkelAB) {
          // the exact cosine may hit ±1 where the decimal one rounds to 0,000°
          double e = ZahlLesen(exakt.ergebnis[i]), d = ZahlLesen(dezimal.ergebnis[i]);
          // 0.0011 allows one unit in the third decimal plus rounding.
          EXPECT_NEAR(e, d, 0.0011) << exakt.ergebnis[i] << " / " << dezimal.ergebnis[i];
        } else {
          // The exact fraction is rounded to three decimals for comparison. An empty exact field
          // must stay empty in decimal mode too.
          std::string wert = exakt.ergebnis[i].empty()
                                 ? ""
                                 : ZahlFormat(BruchWert(exakt.ergebnis[i]), "##0.000", ",");
          // A value that rounds to zero is expected without its minus sign.
          if (wert == "-0,000") wert = "0,000";
          // The triple product is formatted with "#0.000" instead of "##0.000", in both cases from
          // the exact value.
          std::string erwartet = knopf == Spatprodukt && !wert.empty()
                                     ? ZahlFormat(BruchWert(exakt.ergebnis[i]), "#0.000", ",")
                                     : wert;
          EXPECT_EQ(dezimal.ergebnis[i], erwartet) << "exakt " << exakt.ergebnis[i];
        }
      }
    }
  }
}

TEST(Vektorrechner, BetragDezimalUndExakt) {
  // |a| = √(1 + 4 + 4) = 3, |b| = √(3/4) ≈ 0,87, and the empty c gives 0. The fourth length
  // belongs to the result (−3, 6, −3): √54 ≈ 7,35.
  Vektorrechner r = Rechner({"1", "2", "2"}, {"1/2", "1/2", "1/2"}, {"", "", ""});
  r.ergebnis = {"-3", "6", "-3"};
  Betrag(r, ",");
  EXPECT_EQ(r.laengen, (std::array<std::string, 4>{"3,00", "0,87", "0,00", "7,35"}));
  // In exact mode every length shows its squared length and simplified root.
  r.exakt = true;
  Betrag(r, ",");
  EXPECT_EQ(r.laengen, (std::array<std::string, 4>{"W(9) = 3", "W(3/4) = 1/2\u00B7\u221A3",
                                                   "W(0) = 0", "W(54) = 3\u00B7\u221A6"}));
  // In decimal mode there is no exact length; a result field that is not a
  // fraction (the angle) falls back to the decimal length of its number.
  r.a[0] = "1,0";
  r.ergebnis = {"90,000\u00B0", "", ""};
  // With "." the lengths use a point, and the angle text reads as 90.
  Betrag(r, ".");
  EXPECT_EQ(r.laengen, (std::array<std::string, 4>{"3.00", "0.87", "0.00", "90.00"}));
}

TEST(Vektorrechner, BetragMitNennerNullBleibtLeer) {
  Vektorrechner r = Rechner({"1/0", "0", "0"}, {"3", "4", "0"});
  r.exakt = true;
  // a has a zero denominator and gets no length, while b still gets its exact one: √(9 + 16) = 5.
  Betrag(r, ",");
  EXPECT_EQ(r.laengen[0], "");
  EXPECT_EQ(r.laengen[1], "W(25) = 5");
}

TEST(Vektorrechner, RiesigeKomponentenOhneAbsturz) {
  // 10^9999 has 10000 digits, and exact mode multiplies it without doubles, giving 10^19998.
  const std::string riesig = "1" + std::string(9999, '0');  // 10^9999
  Vektorrechner r = Rechner({riesig, "0", "0"}, {riesig, "0", "0"});
  Skalarprodukt(r, ",");
  EXPECT_EQ(r.ergebnis[0], "1" + std::string(19998, '0'));
  WinkelAB(r, ",");
  // The vectors are parallel, so the exact cosine is 1 and the angle is shown as 0°.
  EXPECT_EQ(r.ergebnis[0], "0\u00B0");
  r.a[1] = "0,5";  // decimal mode: too large for a double, reads as 0
  Skalarprodukt(r, ",");
  EXPECT_EQ(r.ergebnis[0], "0,000");
}

TEST(Vektorrechner, CELeertFelderUndBehaeltLaengen) {
  Vektorrechner r = Rechner({"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"});
  r.rechenzeile = "2+3";
  // Betrag fills the lengths before CE, so the test can check that CE leaves them.
  Betrag(r, ",");
  CE(r);
  EXPECT_EQ(r.a, Komponenten{});
  EXPECT_EQ(r.b, Komponenten{});
  EXPECT_EQ(r.c, Komponenten{});
  EXPECT_EQ(r.ergebnis, Komponenten{});
  EXPECT_EQ(r.rechenzeile, "");
  // |a| = √14 ≈ 3,74 is still there after CE.
  EXPECT_EQ(r.laengen[0], "3,74");
}

TEST(Vektorrechner, Rechenzeile) {
  struct Zeile {
    std::string eingabe;
    int runden;
    bool grad;
    std::string ergebnis;
  } faelle[] = {
      {"2\u00B73:4", 3, true, "2\u00B73:4 = 1,500"},
      {"2 \u00B7 3", 1, true, "2 \u00B7 3 = 6,0"},
      {"sin(30)", 3, true, "sin(30) = 0,500"},
      {"sin(30)", 3, false, "sin(30) = -0,988"},
      {"1:3", 6, true, "1:3 = 0,333333"},
      {"", 2, true, " = 0,00"},
      {"1:3", 9, true, "1:3 = 0,333333"},  // "Runden" goes up to 6
  };
  // Each line starts from a fresh calculator. In radians sin(30) ≈ −0,988, and an empty line still
  // gets " = 0,00".
  for (const Zeile& z : faelle) {
    Vektorrechner r;
    r.rechenzeile = z.eingabe;
    r.runden = z.runden;
    r.grad = z.grad;
    Berechnen(r, ",");
    EXPECT_EQ(r.rechenzeile, z.ergebnis);
  }
}

TEST(Vektorrechner, TastenDerRechenzeile) {
  // '*' is intercepted and the middle dot is inserted in its place.
  Tastenwirkung mal = RechenzeileTaste('*');
  EXPECT_TRUE(mal.abfangen);
  EXPECT_EQ(mal.einfuegen, "\u00B7");
  EXPECT_FALSE(mal.berechnen);
  // '=' is intercepted and starts the calculation without inserting any text.
  Tastenwirkung gleich = RechenzeileTaste('=');
  EXPECT_TRUE(gleich.abfangen && gleich.berechnen && gleich.einfuegen.empty());
  // '+' passes through to the field unchanged.
  Tastenwirkung plus = RechenzeileTaste('+');
  EXPECT_FALSE(plus.abfangen || plus.berechnen);
}

TEST(Vektorrechner, KnopfTabelleTraegtDieBeschriftungen) {
  std::vector<std::string> namen;
  // The captions in table order, which the window's operationen buttons follow.
  for (const RechnerKnopf& k : RechnerKnoepfe()) namen.emplace_back(k.beschriftung);
  EXPECT_EQ(namen, (std::vector<std::string>{"a * b", "a x b", "(a x b) c", "Winkel (a,b)"}));
}

}  // namespace
}  // namespace orvalo
