// Formulas as German teachers type them: every one gives well-formed MathML
// that keeps every typed character, and the faults that typed umlauts, "%",
// powers of constructs and comment ends used to cause stay fixed.
#include <gtest/gtest.h>

#include <random>

#include "formula/mathml.h"
#include "schulformeln.h"
#include "xml_pruefung.h"
#include "zufallsformeln.h"

using namespace orvalo;

namespace {

std::string Rumpf(std::string_view formel) {
  const std::string ganz = MathMLUmwandeln(formel, "2");
  const std::size_t anfang = ganz.find("<mrow>") + 6;
  return ganz.substr(anfang, ganz.size() - anfang - std::string("</mrow>\r\n</math>").size());
}

// Several outputs checked by one xmllint run; on failure each one alone, so
// the message names the formula.
void AlleWohlgeformt(const std::vector<std::string>& formeln, std::string_view modus) {
  std::string alle;
  for (const std::string& f : formeln) alle += "<f>" + MathMLUmwandeln(f, modus) + "</f>\n";
  if (pruefung::XmlFehler(alle).empty()) return;
  for (const std::string& f : formeln)
    EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(f, modus)), "") << f;
  ADD_FAILURE() << "Ausgaben zusammen nicht wohlgeformt";
}

}  // namespace

TEST(Schulformeln, VorherFehlerhaft) {
  struct Fall { const char* formel; const char* rumpf; };
  const Fall faelle[] = {
      {"Fl\xC3\xA4" "che = a * b",
       "<mi>F</mi><mi>l</mi><mi>\xC3\xA4</mi><mi>c</mi><mi>h</mi><mi>e</mi><mi>&nbsp;</mi><mo>=</mo>"
       "<mi>&nbsp;</mi><mi>a</mi><mi>&nbsp;</mi><mo>&sdot;</mo><mi>&nbsp;</mi><mi>b</mi>"},
      {"H\xC3\xB6he = 5",
       "<mi>H</mi><mi>\xC3\xB6</mi><mi>h</mi><mi>e</mi><mi>&nbsp;</mi><mo>=</mo><mi>&nbsp;</mi><mn>5</mn>"},
      {"5 % von G", "<mn>5</mn><mi>&nbsp;</mi><mo>%</mo><mi>&nbsp;</mi><mi>v</mi><mi>o</mi><mi>n</mi>"
                    "<mi>&nbsp;</mi><mi>G</mi>"},
      // A power or index after a construct applies to the whole construct.
      {"sqr(2)^2 = 2", "<msup><msqrt><mn>2</mn></msqrt><mrow><mn>2</mn></mrow></msup><mi>&nbsp;</mi>"
                       "<mo>=</mo><mi>&nbsp;</mi><mn>2</mn>"},
      {"(1)/(2)^2", "<msup><mfrac><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></mfrac><mrow><mn>2</mn>"
                    "</mrow></msup><mi>&nbsp;</mi>"},
      {"vek(a)^2", "<msup><mover><mrow><mi>a</mi></mrow><mrow><mo>&rarr;</mo></mrow></mover><mrow>"
                   "<mn>2</mn></mrow></msup><mi>&nbsp;</mi>"},
      {"vec(1|2)^T", "<msup><mrow><mo>(</mo><mtable><mtr><mtd><mn>1</mn></mtd></mtr><mtr><mtd><mn>2</mn>"
                     "</mtd></mtr></mtable><mo>)</mo></mrow><mrow><mi>T</mi></mrow></msup><mi>&nbsp;</mi>"},
      // A root as numerator or denominator is the whole operand.
      {"sqrt(2)/3", "<mfrac><mrow><msqrt><mn>2</mn></msqrt></mrow><mrow><mn>3</mn></mrow></mfrac>"},
      {"3/sqrt(2)", "<mfrac><mrow><mn>3</mn></mrow><mrow><msqrt><mn>2</mn></msqrt></mrow></mfrac>"},
      {"2sqrt(2)/3",
       "<mfrac><mrow><mn>2</mn><msqrt><mn>2</mn></msqrt></mrow><mrow><mn>3</mn></mrow></mfrac>"},
      {"x^sqrt(2)", "<msup><mi>x</mi><mrow><msqrt><mn>2</mn></msqrt></mrow></msup><mi>&nbsp;</mi>"},
      // Index and power together.
      {"x_1^2", "<msubsup><mi>x</mi><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></msubsup>"
                "<mi>&nbsp;</mi>"},
      {"a_(n+1)^(2)", "<msubsup><mi>a</mi><mrow><mi>n</mi><mo>+</mo><mn>1</mn></mrow><mrow><mn>2</mn>"
                      "</mrow></msubsup>"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Rumpf(f.formel), f.rumpf) << f.formel;
    EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(f.formel, "")), "") << f.formel;
  }
}

TEST(Schulformeln, KommentarBleibtZu) {
  const std::string seite = FormelnErsetzen("<p>$x --> 0$ und $a--b$ Ende</p>");
  EXPECT_NE(seite.find("Beginn Formel x - -> 0    -->"), std::string::npos) << seite;
  EXPECT_NE(seite.find("Beginn Formel a- -b    -->"), std::string::npos) << seite;
  // Exactly the comments' own ends: two per formula.
  std::size_t enden = 0;
  for (std::size_t p = seite.find("-->"); p != std::string::npos; p = seite.find("-->", p + 1))
    ++enden;
  EXPECT_EQ(enden, 4u);
  EXPECT_TRUE(seite.ends_with(" Ende</p>"));
}

TEST(Schulformeln, WohlgeformtUndVollstaendig) {
  std::vector<std::string> formeln(std::begin(kSchulformeln), std::end(kSchulformeln));
  ASSERT_GE(formeln.size(), 60u);
  for (std::string_view modus : {"", "1", "2"}) AlleWohlgeformt(formeln, modus);
  // Every umlaut typed appears in the output as an identifier.
  for (const std::string& f : formeln) {
    const std::string aus = MathMLUmwandeln(f, "2");
    for (std::string_view umlaut : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F", "\xC3\x84",
                                    "\xC3\x96", "\xC3\x9C"}) {
      if (f.find(umlaut) != std::string::npos) {
        EXPECT_NE(aus.find("<mi>" + std::string(umlaut) + "</mi>"), std::string::npos) << f;
      }
    }
  }
}

// Random formulas built only from whole constructs (zufallsformeln.h): every
// output is well-formed. Three levels deep and against the reference in
// differenz_tests.cpp.
TEST(Schulformeln, ZufallsformelnAusGanzenKonstrukten) {
  std::mt19937 zufall(16);
  auto wahl = [&](std::uint32_t n) { return zufall() % n; };
  std::vector<std::string> formeln;
  for (int i = 0; i < 400; ++i) formeln.push_back(pruefung::Zufallsformel(wahl, 2));
  AlleWohlgeformt(formeln, "");
  AlleWohlgeformt(formeln, "1");
}
