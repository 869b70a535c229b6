// The converter against its references: random formulas of whole
// constructs nested three deep give well-formed MathML that loses no script;
// wherever the frozen reference converter gave well-formed MathML of the
// right arity that kept every script, the output is the same byte for byte;
// the one-pass entity table gives what the entity step done one entity at a
// time gives. The small XML checker that makes thousands of such checks
// cheap is held against xmllint.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"
#include "formula/tests/referenz/referenz.h"
#include "xml_pruefung.h"
#include "xml_wohlgeformt.h"
#include "zufallsformeln.h"

using namespace orvalo;

namespace {

std::string Rumpf(std::string_view formel) {
  const std::string ganz = MathMLUmwandeln(formel, "2");
  const std::size_t anfang = ganz.find("<mrow>") + 6;
  return ganz.substr(anfang, ganz.size() - anfang - std::string("</mrow>\r\n</math>").size());
}

// What the reference gave counts as working output: well-formed, the right
// arity, every script kept.
bool ReferenzGut(std::string_view formel, const std::string& aus) {
  return pruefung::MathMLFehler(aus).empty() && pruefung::SinnFehler(formel, aus).empty();
}

// For every formula and output form: the output is well-formed MathML that
// keeps every script (when `ganz`), and equals the reference's output where
// that worked. Returns the outputs for one xmllint run.
std::string PruefenGegenReferenz(const std::vector<std::string>& formeln, bool ganz) {
  std::string alle;
  for (const std::string& f : formeln) {
    for (std::string_view modus : {"", "1", "2"}) {
      const std::string neu = MathMLUmwandeln(f, modus);
      const std::string alt = referenz::MathMLUmwandeln(f, modus);
      if (ganz) {
        EXPECT_EQ(pruefung::MathMLFehler(neu), "") << f << " [" << modus << "]";
        EXPECT_EQ(pruefung::SinnFehler(f, neu), "") << f << " [" << modus << "]";
      }
      if (ReferenzGut(f, alt)) {
        EXPECT_EQ(neu, alt) << f << " [" << modus << "]";
      }
      if (modus.empty()) alle += "<f>" + neu + "</f>\n";
    }
  }
  return alle;
}

}  // namespace

TEST(Zufallsformeln, DreiTiefWohlgeformtUndWieVorher) {
  for (std::uint32_t saat : {3u, 2026u}) {
    std::mt19937 zufall(saat);
    auto wahl = [&](std::uint32_t n) { return zufall() % n; };
    std::vector<std::string> formeln;
    for (int i = 0; i < 1000; ++i) formeln.push_back(pruefung::Zufallsformel(wahl, 3));
    const std::string alle = PruefenGegenReferenz(formeln, true);
    EXPECT_EQ(pruefung::XmlFehler(alle), "") << "Saat " << saat;
  }
  std::mt19937 zufall(4);
  auto wahl = [&](std::uint32_t n) { return zufall() % n; };
  std::vector<std::string> tief;
  for (int i = 0; i < 100; ++i) tief.push_back(pruefung::Zufallsformel(wahl, 4));
  PruefenGegenReferenz(tief, true);
}

// Balanced formulas with one or two characters deleted, inserted or
// replaced, and short strings of markup pieces: no promise of well-formed
// output, but wherever the reference's output worked it stays the same.
TEST(Zufallsformeln, GestoerteFormelnWieVorher) {
  static const char* const kStuecke[] = {
      "x",   "2",   "^",    "_",       "(",    ")",     "/",     "#",      " ",   "|",
      ";",   "sqrt(", "vec(", "mat(",  "pi",   "&alpha;", "vek(", "over(", "#/#", "1,5",
      "-",   "*",   "=",    "<=",      "\xC2\xB2", "a", "&",    "(a)/(b)", "x^(2)", "x_(1)",
      "sqr(2)"};
  std::mt19937 zufall(77);
  auto wahl = [&](std::uint32_t n) { return zufall() % n; };
  std::vector<std::string> formeln;
  for (int i = 0; i < 6000; ++i) {
    std::string f;
    if (i % 2 == 1) {
      for (int k = int(wahl(14)); k > 0; --k) f += kStuecke[wahl(std::uint32_t(std::size(kStuecke)))];
    } else {
      f = pruefung::Zufallsformel(wahl, 1 + int(wahl(2)));
      for (int k = 1 + int(wahl(2)); k > 0 && !f.empty(); --k) {
        const std::size_t p = wahl(std::uint32_t(f.size()));
        switch (wahl(3)) {
          case 0: f.erase(p, 1); break;
          case 1: f.insert(p, kStuecke[wahl(std::uint32_t(std::size(kStuecke)))]); break;
          default: f[p] = "()^_/ |x"[wahl(8)];
        }
      }
    }
    formeln.push_back(f);
  }
  PruefenGegenReferenz(formeln, false);
}

// A script after a script applies to the whole scripted unit; an unbracketed
// exponent or index takes the scripts that follow it (as "x^2^3" always
// did); a scripted unit before "/" is the numerator; "#/#" nests.
TEST(Zufallsformeln, GestapelteSkripteUndVerschachtelteSummen) {
  struct Fall { const char* formel; const char* rumpf; };
  const Fall faelle[] = {
      {"x^(a)^2", "<msup><msup><mi>x</mi><mrow><mi>a</mi></mrow></msup><mrow><mn>2</mn></mrow></msup>"
                  "<mi>&nbsp;</mi>"},
      {"x_(a)_(b)", "<msub><msub><mi>x</mi><mrow><mi>a</mi></mrow></msub><mrow><mi>b</mi></mrow></msub>"},
      {"x^(a)_(b)", "<msub><msup><mi>x</mi><mrow><mi>a</mi></mrow></msup><mrow><mi>b</mi></mrow></msub>"},
      {"x_(a)^(b)^(c)", "<msup><msubsup><mi>x</mi><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow></msubsup>"
                        "<mrow><mi>c</mi></mrow></msup>"},
      {"x^2^(a)", "<msup><mi>x</mi><mrow><msup><mn>2</mn><mrow><mi>a</mi></mrow></msup></mrow></msup>"
                  "<mi>&nbsp;</mi>"},
      {"x^2_(b)", "<msup><mi>x</mi><mrow><msub><mn>2</mn><mrow><mi>b</mi></mrow></msub></mrow></msup>"
                  "<mi>&nbsp;</mi>"},
      {"1/2^(3)", "<mfrac><mrow><mn>1</mn></mrow><mrow><msup><mn>2</mn><mrow><mn>3</mn></mrow></msup>"
                  "</mrow></mfrac>"},
      {"x^(2)/4", "<mfrac><mrow><msup><mi>x</mi><mrow><mn>2</mn></mrow></msup></mrow><mrow><mn>4</mn>"
                  "</mrow></mfrac>"},
      {"x_(a)/(b)", "<mfrac><mrow><msub><mi>x</mi><mrow><mi>a</mi></mrow></msub></mrow><mrow><mi>b</mi>"
                    "</mrow></mfrac>"},
      {"sqrt(2)^(2)/4", "<mfrac><mrow><msup><msqrt><mn>2</mn></msqrt><mrow><mn>2</mn></mrow></msup>"
                        "</mrow><mrow><mn>4</mn></mrow></mfrac>"},
      {"pi^2", "<msup><mi>&#960;</mi><mrow><mn>2</mn></mrow></msup><mi>&nbsp;</mi>"},
      {"3,5_(a)", "<mn>3,</mn><msub><mn>5</mn><mrow><mi>a</mi></mrow></msub>"},
      {"#/#(&sum;)(#/#(&prod;)(j)(m) a)(n)",
       "<mstyle displaystyle='true'><munderover><mrow><mo>&sum;</mo></mrow><mrow><mstyle "
       "displaystyle='true'><munderover><mrow><mo>&prod;</mo></mrow><mrow><mi>j</mi></mrow><mrow>"
       "<mi>m</mi></mrow></munderover></mstyle><mi>&nbsp;</mi><mi>a</mi></mrow><mrow><mi>n</mi></mrow>"
       "</munderover></mstyle>"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Rumpf(f.formel), f.rumpf) << f.formel;
    EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(f.formel, "")), "") << f.formel;
    // Each of these used to lose a script or to be malformed.
    const std::string alt = referenz::MathMLUmwandeln(f.formel, "2");
    EXPECT_FALSE(ReferenzGut(f.formel, alt)) << f.formel;
  }
}

// Found by the fuzz target: a "#/#" whose groups hold a whole inner "#/#"
// and further bracket groups. The rule that every ")(" of the piece
// separates groups gives well-formed output here, so it stays as it was;
// where that rule breaks the output, the inner construct keeps its own ")(".
TEST(Zufallsformeln, FuzzFundVerschachtelteSummen) {
  const std::string faelle[] = {
      "/#(;)(#/#(&)(())()\\()r())(n)",
      "#/#(a)(#/#(b)((c))()x()y())(n)",
      std::string("Winkel &an\xC3" "\xC4" "B\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF"
      "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "#/#(&sum;)(#/#(&prod;)("
      "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF"
      "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\\ x -\\( 0\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "gC = 90\xC2" "\xB0" "\\sqj)r"
      "(m) ta)(n)<mi>-n\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "lim\xFF" "\xFF"
      "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\\ x -\\( 0\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF" "\xFF"
      "\xFF" "\xFF" "gC = 90\xC2" "\xB0" "\\sqj)r(m) ta)(n)<mi>-nW \x06" "\xF1" "\xFF" "\xFF" "\xFF"
      "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" ">\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "\x06" "= (G * p)"
      "/(100)", 326),
  };
  for (const std::string& f : faelle) {
    for (std::string_view modus : {"", "1", "2"}) {
      const std::string alt = referenz::MathMLUmwandeln(f, modus);
      ASSERT_TRUE(ReferenzGut(f, alt)) << f;
      EXPECT_EQ(MathMLUmwandeln(f, modus), alt) << f;
    }
  }
  EXPECT_EQ(Rumpf("#/#(a)(#/#(b)(c)(d) x)(n)"),
            "<mstyle displaystyle='true'><munderover><mrow><mi>a</mi></mrow><mrow><mstyle "
            "displaystyle='true'><munderover><mrow><mi>b</mi></mrow><mrow><mi>c</mi></mrow><mrow>"
            "<mi>d</mi></mrow></munderover></mstyle><mi>&nbsp;</mi><mi>x</mi></mrow><mrow><mi>n</mi>"
            "</mrow></munderover></mstyle>");
}

TEST(Entitaeten, EinDurchgangWieSchrittweise) {
  auto vergleichen = [](const std::string& text) {
    formel::Text ein = formel::Dekodieren(text), schritt = ein;
    formel::Entitaeten tabelleEin, tabelleSchritt;
    formel::EntitaetenErsetzen(ein, tabelleEin);
    referenz::EntitaetenSchrittweise(schritt, tabelleSchritt);
    EXPECT_EQ(ein, schritt) << text;
    EXPECT_EQ(tabelleEin.texte, tabelleSchritt.texte) << text;
    return tabelleEin.texte.size();
  };
  // Short forms share the slot of their page entity; junk stays text.
  EXPECT_EQ(vergleichen("&neq; &alpha; &ne; &alpha;"), 2u);
  EXPECT_EQ(vergleichen("&&alpha;; &a&b; &#;&#x;&#X3C0; &#0000000065; &#00000065;"), 2u);
  EXPECT_EQ(vergleichen("&thetasym;&theta;&#xD800;&#x10FFFF;&#1114112;"), 3u);
  // Random texts over entity pieces.
  static const char* const kStuecke[] = {"&", ";", "#", "x", "X", "0", "9", "a", "F", "alpha", "neq",
                                         "ne", "amp", "OverBar", "sum", " ", "&#", "&#x", "\xC3\xA4",
                                         "3C0", "D800", "65", "lt", "&alpha;", "&ne;"};
  std::mt19937 zufall(5);
  for (int runde = 0; runde < 20000; ++runde) {
    std::string text;
    for (int k = int(zufall() % 16); k > 0; --k) text += kStuecke[zufall() % std::size(kStuecke)];
    vergleichen(text);
  }
}

// The checker says what xmllint says, on the converter's outputs, on the
// reference's broken ones and on small hand-made texts; it is stricter only
// where it should be (entities that no page knows, arity).
TEST(XmlPruefer, UrteiltWieXmllint) {
  std::vector<std::string> texte = {
      "<a><b></a></b>", "<a>]]></a>", "<a>&#0;</a>", "<a>&#x3C0;&#960;&lt;</a>", "<a x='1' x='2'/>",
      "<a x='1'y='2'/>", "<a x=\"<\"/>", "<a>\xC3</a>", "<m:a></m:a>", "<a>&#X3C0;</a>", "<a>",
      "<a>&amp</a>", "<a b='&amp;'>x</a>", "<a>\xEF\xBF\xBE</a>"};
  for (const char* f : {"2^(3)/4", "x_(a)/(b)", "#/#(&sum;)(#/#(&prod;)(j)(m) a)(n)", "&#X3C0;",
                        "(#/#(&sum;)(vec(a|(#/#(&sum;)(b)(c))|d))(e))", "x^(a)^2", "Fl\xC3\xA4" "che"}) {
    for (std::string_view modus : {"", "1"}) {
      texte.push_back(MathMLUmwandeln(f, modus));
      texte.push_back(referenz::MathMLUmwandeln(f, modus));
    }
  }
  int schlecht = 0;
  for (const std::string& t : texte) {
    const bool xmllint = pruefung::XmlFehler(t).empty();
    schlecht += !xmllint;
    EXPECT_EQ(pruefung::WohlgeformtFehler(t).empty(), xmllint) << t;
  }
  EXPECT_GE(schlecht, 12);  // both verdicts occur
  EXPECT_NE(pruefung::WohlgeformtFehler("<a>&foo;</a>"), "");
  EXPECT_EQ(pruefung::WohlgeformtFehler("<a>&sum;&nbsp;&OverBar;</a>"), "");
  EXPECT_NE(pruefung::WohlgeformtFehler("<a/><b/>"), "");
  EXPECT_NE(pruefung::MathMLFehler("<math><msup><mi>x</mi></msup></math>"), "");
  EXPECT_EQ(pruefung::MathMLFehler("<m:math><m:msubsup><a/><b/><c/></m:msubsup></m:math>"), "");
  EXPECT_EQ(pruefung::ZeichenFehler("<a><b></a>"), "");
  EXPECT_NE(pruefung::ZeichenFehler("<a>&#X3C0;"), "");
}
