// Plane conversions: school cases with known answers, plus two independent
// checks — the three points A, A+u, A+v lie on the computed plane, and
// general → parameter → general gives back a multiple of the coefficients.
#include "kit/ebenenform.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvalo {
namespace {

using Vier = std::array<std::string, 4>;
using Drei = std::array<std::string, 3>;

mpq_class Q(const std::string& t) {
  mpq_class q(t);  // "p" or "p/q"
  q.canonicalize();
  return q;
}

struct ParameterFall {
  const char* name;
  Parameterfelder eingabe;
  Vier allgemein;  // also the Hesse numerators
  std::string nenner;
  Drei achsen;
};

const ParameterFall kParameterFaelle[] = {
    // Components of n add up to 0: the fields are still written.
    {"n_summe_null", {"1", "0", "0", "1", "1", "0", "0", "0", "1"},
     {" 1", "-1", " 0", "-1"}, "sqr( 2)", {"1", "-1", ""}},
    // n = (0,0,1/6) is scaled to (0,0,1); d = 0 gives the intercept 0 on z.
    {"brueche_skaliert", {"0", "0", "0", "1/2", "0", "0", "0", "1/3", "0"},
     {" 0", " 0", " 1", " 0"}, "sqr( 1)", {"", "", "0"}},
    // A single value that is not 0 is not divided by itself.
    {"einzelwert_bleibt", {"0", "0", "0", "0", "1", "0", "0", "0", "2"},
     {" 2", " 0", " 0", " 0"}, "sqr( 4)", {"0", "", ""}},
    {"gemeinsamer_teiler", {"0", "0", "3", "2", "0", "0", "0", "2", "0"},
     {" 0", " 0", " 1", "-3"}, "sqr( 1)", {"", "", "3"}},
    {"allgemeine_lage", {"1", "2", "3", "1", "0", "-1", "0", "1", "2"},
     {" 1", "-2", " 1", " 0"}, "sqr( 6)", {"0", "0", "0"}},
    {"schraege_ebene", {"2", "0", "0", "-2", "3", "0", "-2", "0", "6"},
     {" 3", " 2", " 1", "-6"}, "sqr( 14)", {"2", "3", "6"}},
    // Decimal input is read as the exact fraction it denotes: 0,5 = 1/2.
    {"dezimal_komma", {"0,5", "0", "0", "0", "1", "0", "0", "0", "1"},
     {" 2", " 0", " 0", "-1"}, "sqr( 4)", {"1/2", "", ""}},
    {"dezimal_punkt_gemischt", {"0", "0", "1.25", "1/2", "0", "0", "0", "0.5", "0"},
     {" 0", " 0", " 4", "-5"}, "sqr( 16)", {"", "", "5/4"}},
};

TEST(Ebenenform, ParameterformZurAllgemeinenForm) {
  for (const ParameterFall& f : kParameterFaelle) {
    SCOPED_TRACE(f.name);
    std::optional<EbenenAusgabe> aus = AllgemeineAusParameterform(f.eingabe);
    ASSERT_TRUE(aus);
    EXPECT_EQ(aus->allgemein, f.allgemein);
    EXPECT_EQ(aus->hesseZaehler, f.allgemein);
    EXPECT_EQ(aus->hesseNenner, f.nenner);
    EXPECT_EQ(aus->achsen, f.achsen);
    EXPECT_EQ(HFormNeu(f.eingabe), f.allgemein);
  }
}

TEST(Ebenenform, EingabenAlsExakteBrueche) {
  EXPECT_EQ(RationalAusEingabe(" -0,25 "), "-1/4");
  EXPECT_EQ(RationalAusEingabe("12.50"), "25/2");
  EXPECT_EQ(RationalAusEingabe("6/-4"), "-3/2");
  EXPECT_EQ(RationalAusEingabe(""), "0");
  EXPECT_EQ(RationalAusEingabe("abc"), "0");
  EXPECT_EQ(RationalAusEingabe("1/0"), "0");
  EXPECT_EQ(RationalAusEingabe("1,2,3"), "0");
}

TEST(Ebenenform, ParalleleRichtungenGebenKeineEbene) {
  const Parameterfelder faelle[] = {
      {"1", "2", "3", "1", "2", "3", "2", "4", "6"},
      {"1", "2", "3", "0", "0", "0", "1", "0", "0"},
      {"", "", "", "", "", "", "", "", ""},
      {"0", "0", "0", "1/2", "x", "0", "-1,5", "0", "0"},  // "x" reads as 0
  };
  for (const Parameterfelder& f : faelle) {
    EXPECT_FALSE(AllgemeineAusParameterform(f));
    EXPECT_FALSE(HFormNeu(f));
    EXPECT_FALSE(Hform(f));
  }
}

// The three points A, A+u, A+v satisfy a·x + b·y + c·z + d = 0 exactly.
TEST(Ebenenform, StuetzpunktUndRichtungenLiegenInDerEbene) {
  for (const ParameterFall& f : kParameterFaelle) {
    SCOPED_TRACE(f.name);
    std::optional<std::array<mpz_class, 4>> k = GanzzahligeKoordinaten(f.eingabe);
    ASSERT_TRUE(k);
    mpq_class p[9];
    for (int i = 0; i < 9; ++i) p[i] = Q(RationalAusEingabe(f.eingabe[i]));
    for (int s = 0; s < 3; ++s) {
      mpq_class summe = (*k)[3];
      for (int j = 0; j < 3; ++j) summe += (*k)[j] * (p[j] + (s ? p[3 * s + j] : 0));
      EXPECT_EQ(summe, 0) << "Punkt " << s;
    }
  }
}

TEST(Ebenenform, GrosseZahlenBleibenExakt) {
  Parameterfelder f{"0", "0", "7", "1000000000000000000000000000001", "0", "0", "0", "3", "0"};
  std::optional<EbenenAusgabe> aus = AllgemeineAusParameterform(f);
  ASSERT_TRUE(aus);
  EXPECT_EQ(aus->allgemein, (Vier{" 0", " 0", " 1", "-7"}));
  EXPECT_EQ(aus->achsen[2], "7");
}

struct AllgemeinFall {
  const char* name;
  Vier eingabe;
  Parameterfelder parameter;
  Drei achsen;
  Vier hesse;
  std::string nenner;
};

const AllgemeinFall kAllgemeinFaelle[] = {
    {"nur_a", {"2", "0", "0", "-4"}, {"2", "0", "0", "0", "1", "0", "0", "0", "1"},
     {"2", "", ""}, {"2", "0", "0", "-4"}, "sqr(4)"},
    // Through the origin: computed with d = 1, then A moves to the origin.
    {"durch_ursprung", {"1", "1", "1", "0"}, {"0", "0", "0", "1", "-1", "0", "1", "0", "-1"},
     {"", "", ""}, {"1", "1", "1", "0"}, "sqr(3)"},
    {"alle_ungleich_null", {"1", "2", "3", "-6"}, {"6", "0", "0", "-6", "3", "0", "-6", "0", "2"},
     {"6", "3", "2"}, {"1", "2", "3", "-6"}, "sqr(14)"},
    {"nur_b", {"0", "3", "0", "1"}, {"0", "-1/3", "0", "1", "0", "0", "0", "0", "1"},
     {"", "-1/3", ""}, {"0", "3", "0", "1"}, "sqr(9)"},
    {"nur_c", {"0", "0", "1", "-2"}, {"0", "0", "2", "1", "0", "0", "0", "1", "0"},
     {"", "", "2"}, {"0", "0", "1", "-2"}, "sqr(1)"},
    {"a_und_b", {"2", "4", "0", "-8"}, {"4", "0", "0", "0", "0", "1", "-4", "2", "0"},
     {"4", "2", ""}, {"2", "4", "0", "-8"}, "sqr(20)"},
    {"a_und_c", {"1", "0", "2", "-2"}, {"2", "0", "0", "0", "1", "0", "-2", "0", "1"},
     {"2", "", "1"}, {"1", "0", "2", "-2"}, "sqr(5)"},
    {"b_und_c", {"0", "1", "1", "-1"}, {"0", "1", "0", "1", "0", "0", "0", "-1", "1"},
     {"", "1", "1"}, {"0", "1", "1", "-1"}, "sqr(2)"},
    {"alle_null", {"0", "0", "0", "5"}, {"", "", "", "", "", "", "", "", ""},
     {"", "", ""}, {"0", "0", "0", "5"}, "sqr(0)"},
    // Empty fields read as 0; d = 0 puts A at the origin.
    {"leere_felder", {"", "", "2", ""}, {"0", "0", "0", "1", "0", "0", "0", "1", "0"},
     {"", "", ""}, {"0", "0", "2", "0"}, "sqr(4)"},
    {"brueche", {"1/2", "1/3", "0", "-1"}, {"2", "0", "0", "0", "0", "1", "-2", "3", "0"},
     {"2", "3", ""}, {"1/2", "1/3", "0", "-1"}, "sqr(13/36)"},
    {"dezimal", {"0,5", "0", "0", "-1"}, {"2", "0", "0", "0", "1", "0", "0", "0", "1"},
     {"2", "", ""}, {"1/2", "0", "0", "-1"}, "sqr(1/4)"},
};

TEST(Ebenenform, AllgemeineFormZurParameterform) {
  for (const AllgemeinFall& f : kAllgemeinFaelle) {
    SCOPED_TRACE(f.name);
    EbenenAusgabe aus = ParameterformAusAllgemeiner(f.eingabe);
    EXPECT_EQ(aus.parameter, f.parameter);
    EXPECT_EQ(aus.achsen, f.achsen);
    EXPECT_EQ(aus.hesseZaehler, f.hesse);
    EXPECT_EQ(aus.hesseNenner, f.nenner);
  }
}

// general → parameter → general: the same plane, up to a factor.
TEST(Ebenenform, HinUndZurueckGibtDieselbeEbene) {
  for (const AllgemeinFall& f : kAllgemeinFaelle) {
    if (f.parameter[3].empty()) continue;
    SCOPED_TRACE(f.name);
    std::optional<std::array<mpz_class, 4>> k =
        GanzzahligeKoordinaten(ParameterformAusAllgemeiner(f.eingabe).parameter);
    ASSERT_TRUE(k);
    mpq_class ein[4];
    for (int i = 0; i < 4; ++i) ein[i] = Q(RationalAusEingabe(f.eingabe[i]));
    // All 2×2 minors of the two coefficient rows vanish.
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) EXPECT_EQ(ein[i] * (*k)[j] - ein[j] * (*k)[i], 0);
  }
}

TEST(Ebenenform, DezimaleFormenDesBaukastens) {
  // Coordinate form 0, 0, 1, -2 → A = (0, 0, 2), u = (1, 0, 0), v = (0, 1, 0).
  std::array<std::optional<std::string>, 9> p = Pform({"0", "0", "1", "-2"});
  const char* erwartet[9] = {"0", "0", "2.0", "1", "0", "0.0", "0", "1", "0.0"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p[i], erwartet[i]) << i;
  p = Pform({"1", "2", "0", "3"});
  EXPECT_EQ(p[1], "-2.0");
  EXPECT_EQ(p[4], "-0.5");
  p = Pform({"4", "0", "0", "1"});
  EXPECT_EQ(p[0], "-0.25");
  p = Pform({"0", "0", "0", "1"});
  EXPECT_FALSE(p[0]);
  EXPECT_EQ(p[4], "1");

  // The decimal Hesse form agrees with the exact one divided by its length.
  Parameterfelder f{"2", "0", "0", "-2", "3", "0", "-2", "0", "6"};
  std::optional<std::array<std::string, 4>> h = Hform(f);
  ASSERT_TRUE(h);
  EXPECT_EQ(*h, (Vier{"0.801784", "0.534522", "0.267261", "-1.603567"}));
  EXPECT_EQ(Hform({"0", "0", "2", "1,0", "0", "0", "0", "1", "0"}),
            (Vier{"0.0", "0.0", "1.0", "-2.0"}));
}

}  // namespace
}  // namespace orvalo
