/*
 * Tests MathMLUmwandeln on worked examples, edge cases, entity handling and characters the
 * converter uses as internal marks, plus the text replacement and UTF-8 helpers of orvalo::formel.
 * Most cases compare the body of the mode "2" output, taken by Rumpf from between a fixed frame.
 * For input marked balanced they also require the "" and "1" forms to pass XmlFehler. Expected
 * bodies record the converter's present output exactly, odd splits included.
 */
#include <gtest/gtest.h>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"
#include "xml_pruefung.h"

using namespace orvalo;

namespace {

// Frame of mode "2": unprefixed elements with the namespace on math, and no CRLF between elements
// nor after the closing tag, unlike mode "1".
const std::string kAnfang2 =
    "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"> \r\n<mrow>";
const std::string kSchluss2 = "</mrow>\r\n</math>";

// The fragments between the opening "<mrow>" and the closing of the plain
// form without separators.
std::string Rumpf(std::string_view formel) {
  std::string ganz = MathMLUmwandeln(formel, "2");
  // The size check keeps the substr length from going negative; output without this frame is
  // returned whole behind a marker, so the failing comparison shows all of it.
  if (ganz.rfind(kAnfang2, 0) != 0 || ganz.size() < kAnfang2.size() + kSchluss2.size() ||
      ganz.compare(ganz.size() - kSchluss2.size(), kSchluss2.size(), kSchluss2) != 0)
    return "KEIN RAHMEN: " + ganz;
  return ganz.substr(kAnfang2.size(), ganz.size() - kAnfang2.size() - kSchluss2.size());
}

struct Fall {
  const char* formel;
  const char* rumpf;
  // Unbalanced cases set this false; their body is still compared, but no well-formedness is
  // required.
  bool ausgeglichen = true;  // the input is balanced, so the output must be well-formed
};

void Pruefen(const Fall& f) {
  // Only mode "2" is compared; modes "" and "1" are checked for well-formedness alone.
  EXPECT_EQ(Rumpf(f.formel), f.rumpf) << f.formel;
  if (f.ausgeglichen) {
    EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(f.formel, "")), "") << f.formel;
    EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(f.formel, "1")), "") << f.formel;
  }
}

}  // namespace

TEST(MathML, DurchgerechneteBeispiele) {
  const Fall faelle[] = {
      {"x^2 = 4",
       "<msup><mi>x</mi><mrow><mn>2</mn></mrow></msup><mi>&nbsp;</mi><mo>=</mo>"
       "<mi>&nbsp;</mi><mn>4</mn>"},
      {"1/2x", "<mfrac><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></mfrac><mi>x</mi>"},
      {"(x)#(3)", "<mroot><mrow><mi>x</mi></mrow><mrow><mn>3</mn></mrow></mroot>"},
      {"mat(a;b|c;d)",
       "<mo>|</mo><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr><mtr><mtd>"
       "<mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable><mo>|</mo>"},
      {"#/#(&sum;)(i=1)(n)",
       "<mstyle displaystyle='true'><munderover><mrow><mo>&sum;</mo></mrow><mrow><mi>i</mi>"
       "<mo>=</mo><mn>1</mn></mrow><mrow><mi>n</mi></mrow></munderover></mstyle>"},
      {"vek(AB)",
       "<mover><mrow><mi>A</mi><mi>B</mi></mrow><mrow><mo>&rarr;</mo></mrow></mover>"},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST(MathML, Grenzfaelle) {
  // Worked cases: in "12^2" only the last digit is the base, and "1" stays outside. In "(a+b)^2"
  // the brackets stay mi and the exponent binds to ")". "spin" turns "pi" into &#960; mid-word.
  // "SQR(2)" stays letters because only lower case is a construct. In "(a)/(b", the input ends
  // inside the denominator, so the tags stay open.
  const Fall faelle[] = {
      {"", ""},
      // A denominator without parentheses ends before the first letter.
      {"a/b", "<mfrac><mrow><mi>a</mi></mrow><mrow></mrow></mfrac><mi>b</mi>"},
      {"a/(b)", "<mfrac><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow></mfrac>"},
      // "=" does not end an exponent, a blank does.
      {"x^2=4", "<msup><mi>x</mi><mrow><mn>2</mn><mo>=</mo><mn>4</mn></mrow></msup><mi>&nbsp;</mi>"},
      {"12^2", "<mn>1</mn><msup><mn>2</mn><mrow><mn>2</mn></mrow></msup><mi>&nbsp;</mi>"},
      {"(a+b)^2",
       "<mi>(</mi><mi>a</mi><mo>+</mo><mi>b</mi><msup><mi>)</mi><mrow><mn>2</mn></mrow></msup>"
       "<mi>&nbsp;</mi>"},
      {"x_1 + x_2",
       "<msub><mi>x</mi><mrow><mn>1</mn></mrow></msub><mi>&nbsp;</mi><mo>+</mo><mi>&nbsp;</mi>"
       "<msub><mi>x</mi><mrow><mn>2</mn></mrow></msub><mi>&nbsp;</mi>"},
      {"sqrt(2)", "<msqrt><mn>2</mn></msqrt>"},
      {"sqr(2)", "<msqrt><mn>2</mn></msqrt>"},
      {"SQR(2)", "<mi>S</mi><mi>Q</mi><mi>R</mi><mi>(</mi><mn>2</mn><mi>)</mi>"},
      {"spin", "<mi>s</mi><mi>&#960;</mi><mi>n</mi>"},
      {"&alpha;+&alpha;", "<mo>&alpha;</mo><mo>+</mo><mo>&alpha;</mo>"},
      {"vec(1|2|3)",
       "<mo>(</mo><mtable><mtr><mtd><mn>1</mn></mtd></mtr><mtr><mtd><mn>2</mn></mtd></mtr>"
       "<mtr><mtd><mn>3</mn></mtd></mtr></mtable><mo>)</mo>"},
      {"over(x)", "<mover><mrow><mi>x</mi></mrow><mrow><mo>&OverBar;</mo></mrow></mover>"},
      {"x\xC2\xB2+y\xC2\xB3",
       "<msup><mi>x</mi><mrow><mn>2</mn></mrow></msup><mi>&nbsp;</mi><mo>+</mo>"
       "<msup><mi>y</mi><mrow><mn>3</mn></mrow></msup><mi>&nbsp;</mi>"},
      {"a*b", "<mi>a</mi><mo>&sdot;</mo><mi>b</mi>"},
      {"a>=b<=c<>d<e>f",
       "<mi>a</mi><mo>&#8807;</mo><mi>b</mi><mo>&#8806;</mo><mi>c</mi><mo>&#8800;</mo><mi>d</mi>"
       "<mo>&#60;</mo><mi>e</mi><mo>&#62;</mo><mi>f</mi>"},
      {"3,5+.5", "<mn>3,5</mn><mo>+</mo><mn>.5</mn>"},
      {"(a)/#(b)", "<munder><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow></munder>"},
      {"(a)#/(b)", "<mover><mrow><mi>b</mi></mrow><mrow><mi>a</mi></mrow></mover>"},
      {"vek(vek(a))",
       "<mover><mrow><mover><mrow><mi>a</mi></mrow><mrow><mo>&rarr;</mo></mrow></mover></mrow>"
       "<mrow><mo>&rarr;</mo></mrow></mover>"},
      {"1/2/3",
       "<mfrac><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></mfrac><mi>(</mi>"
       "<mn>3</mn><mi>)</mi>"},
      {"(a+b)/(c) = x_(i+1)",
       "<mfrac><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mrow><mi>c</mi></mrow></mfrac>"
       "<mi>&nbsp;</mi><mo>=</mo><mi>&nbsp;</mi><msub><mi>x</mi><mrow><mi>i</mi><mo>+</mo>"
       "<mn>1</mn></mrow></msub>"},
      // Unbalanced or incomplete input is written as it comes.
      {"(a)/(b", "<mfrac><mrow><mi>a</mi></mrow><mrow><mi>(</mi><mi>b</mi>", false},
      {"sqr(2", "<msqrt><mn>2</mn>", false},
      {"#/#(a)(b)", "</mrow><mrow><mi>(</mi><mi>a</mi><mi>)</mi><mi>(</mi><mi>b</mi><mi>)</mi>",
       false},
      {"vec(1|2",
       "<mo>(</mo><mtable><mtr><mtd><mn>1</mn></mtd></mtr><mtr><mtd><mn>2</mn>", false},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST(MathML, DreiAusgabeformen) {
  // The "" form prefixes every element with "m:" and puts CRLF only after the opening and before
  // the closing math tag.
  const std::string praefix = MathMLUmwandeln("vek(AB)", "");
  EXPECT_EQ(praefix,
            "<m:math>\r\n<m:mrow><m:mover><m:mrow><m:mi>A</m:mi><m:mi>B</m:mi></m:mrow><m:mrow>"
            "<m:mo>&rarr;</m:mo></m:mrow></m:mover></m:mrow>\r\n</m:math>");
  // Even empty input gets the full mode "1" frame, with a CRLF after every element and at the end.
  EXPECT_EQ(MathMLUmwandeln("", "1"),
            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"> \r\n<mrow>\r\n</mrow>\r\n"
            "</math>\r\n");
  EXPECT_EQ(MathMLUmwandeln("x", "1"),
            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"> \r\n<mrow>\r\n<mi>x</mi>\r\n"
            "</mrow>\r\n</math>\r\n");
  // Another mode text is the separator of the prefixed form.
  EXPECT_EQ(MathMLUmwandeln("mat(a;b|c;d)", "|"),
            "<m:math>\r\n<m:mrow>|<m:mo>|</m:mo><m:mtable><m:mtr><m:mtd>|<m:mi>a</m:mi>|"
            "</m:mtd><m:mtd>|<m:mi>b</m:mi>|</m:mtd></m:mtr><m:mtr><m:mtd>|<m:mi>c</m:mi>|"
            "</m:mtd><m:mtd>|<m:mi>d</m:mi>|</m:mtd></m:mtr></m:mtable><m:mo>|</m:mo>|"
            "</m:mrow>\r\n</m:math>|");
  EXPECT_NE(MathMLUmwandeln("#/#(&sum;)(i)(n)", "").find("<m:mstyle displaystyle='true'>"),
            std::string::npos);
}

TEST(MathML, EntitaetenTabelle) {
  // The same entity twice takes one slot; each distinct one is restored.
  const char* namen[] = {"alpha", "beta",  "gamma", "delta",  "epsilon", "zeta",  "eta",  "theta",
                         "iota",  "kappa", "lambda", "mu",    "nu",      "xi",    "pi",   "rho",
                         "sigma", "tau",   "phi",   "chi",    "psi",     "omega", "Delta", "Sigma",
                         "Omega", "le",    "ge",    "ne",     "infin",   "sum",   "int"};
  std::string viele;
  // Each of the 31 names is followed by "&alpha;", so alpha repeats but fills only its first slot;
  // 31 distinct names meet 30 slots, and the 31st, "int", is the one lost.
  for (const char* n : namen) viele += std::string("&") + n + ";&alpha;";
  std::string aus = Rumpf(viele);
  // Only the first 30 names are checked for presence.
  for (int k = 0; k < 30; ++k)
    EXPECT_NE(aus.find(std::string("<mo>&") + namen[k] + ";</mo>"), std::string::npos) << k;
  // Beyond the thirtieth distinct entity nothing is written.
  EXPECT_EQ(aus.find("&int;"), std::string::npos);
  // Dropping the entity beyond the table still leaves the prefixed output well-formed.
  EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(viele, "")), "");
  // Placeholders that share a code with a construct mark stay entities.
  EXPECT_EQ(aus.find("munderover"), std::string::npos);
}

// Only known names and numeric references to XML characters are entities;
// every other "&" is text and reaches the page as "&amp;". (These texts used
// to be copied through as "entities", and a lone "&" closed a square root.)
TEST(MathML, NurGueltigeEntitaeten) {
  // Rejected cases: "&#0;" is not an XML character and "&#xD800;" is a surrogate. "&foo;" is not a
  // known name, and "&a b;" holds a blank. Each such "&" becomes "<mo>&amp;</mo>", and the rest is
  // tokenized as ordinary text, digits as mn and letters as mi.
  const Fall faelle[] = {
      {"&alpha;&#960;&#x3C0;&OverBar;", "<mo>&alpha;</mo><mo>&#960;</mo><mo>&#x3C0;</mo><mo>&OverBar;</mo>"},
      {"&1;", "<mo>&amp;</mo><mn>1</mn><mi>;</mi>"},
      // Short forms as in TeX give the entity that browsers know.
      {"&neq;&ne;&leq;", "<mo>&ne;</mo><mo>&ne;</mo><mo>&le;</mo>"},
      {"&#0;", "<mo>&amp;</mo><mn>0</mn><mi>;</mi>"},
      {"&&;", "<mo>&amp;</mo><mo>&amp;</mo><mi>;</mi>"},
      {"&a b;", "<mo>&amp;</mo><mi>a</mi><mi>&nbsp;</mi><mi>b</mi><mi>;</mi>"},
      {"&foo;", "<mo>&amp;</mo><mi>f</mi><mi>o</mi><mi>o</mi><mi>;</mi>"},
      {"&#xD800;", "<mo>&amp;</mo><mi>x</mi><mi>D</mi><mn>800</mn><mi>;</mi>"},
      {"a&b", "<mi>a</mi><mo>&amp;</mo><mi>b</mi>"},
      {"sqr(a&b)", "<msqrt><mi>a</mi><mo>&amp;</mo><mi>b</mi></msqrt>"},
      {"&<b>;", "<mo>&amp;</mo><mo>&#60;</mo><mi>b</mi><mo>&#62;</mo><mi>;</mi>"},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST(MathML, MarkenzeichenSindText) {
  // The characters that mark constructs inside the converter are ordinary
  // text when typed (they used to be taken for their constructs).
  const Fall faelle[] = {
      {"\xC2\xA7" "a$b%", "<mo>\xC2\xA7</mo><mi>a</mi><mo>$</mo><mi>b</mi><mo>%</mo>"},
      {"?x&", "<mo>?</mo><mi>x</mi><mo>&amp;</mo>"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C",
       "<mi>\xC3\xA4</mi><mi>\xC3\xB6</mi><mi>\xC3\xBC</mi><mi>\xC3\x9F</mi><mi>\xC3\x84</mi>"
       "<mi>\xC3\x96</mi><mi>\xC3\x9C</mi>"},
      {"\xE2\x80\xA2\xE2\x80\x94\xE2\x80\x9C",
       "<mo>\xE2\x80\xA2</mo><mo>\xE2\x80\x94</mo><mo>\xE2\x80\x9C</mo>"},
      {"\"~@\xE2\x82\xAC\xC2\xB0",
       "<mo>&quot;</mo><mo>~</mo><mo>@</mo><mo>\xE2\x82\xAC</mo><mo>\xC2\xB0</mo>"},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST(Ersetzen, WieDieErsetzungDesSystems) {
  using namespace orvalo::formel;
  struct Fall { std::u32string finde, ersatz, text, ergebnis; };
  // Replacement repeats until no occurrence is left: "aab" with ab to b gives "ab", then "b". The
  // same goes for "sqrtt" to "sqrt" to "sqr". When the replacement contains the find text, or the
  // find text is empty, nothing is replaced, as in "a,b".
  const Fall faelle[] = {
      {U"ab", U"a", U"aab", U"aa"},
      {U"ab", U"b", U"aab", U"b"},  // the occurrence that arises at the junction
      {U",", U".", U"1,5,2", U"1.5.2"},
      {U",", U", ", U"a,b", U"a,b"},  // the replacement contains the find text
      {U"", U"x", U"abc", U"abc"},
      {U" ", U"", U"a b  c", U"abc"},
      {U"sqrt", U"sqr", U"sqrtt", U"sqr"},
  };
  for (const Fall& f : faelle) {
    Text t = f.text;
    ErsetzenText(f.finde, f.ersatz, t);
    EXPECT_EQ(t, f.ergebnis);
  }
}

TEST(Zeichen, Utf8OhneVerlust) {
  using namespace orvalo::formel;
  // The round trip must keep invalid bytes, an encoded surrogate and an embedded NUL unchanged.
  const std::string texte[] = {"a\xC3\xA4\xE2\x80\xA2\xF0\x9F\x98\x80", "\xFF\xC3", "\xED\xA0\x80",
                               std::string("a\0b", 3)};
  for (const std::string& t : texte) EXPECT_EQ(Kodieren(Dekodieren(t)), t);
  EXPECT_EQ(Dekodieren("\xC3\xA4"), Text(1, U'\u00E4'));
  // A typed ä must not decode to the operator mark, so typed text and marks stay apart.
  EXPECT_NE(Text(1, U'\u00E4'), Text(1, kOperatorMarke));
}
