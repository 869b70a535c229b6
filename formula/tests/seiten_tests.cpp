#include <gtest/gtest.h>

#include <random>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"
#include "formula/seitenskript.h"
#include "formula/texseite.h"

using namespace orvalo;

namespace {
std::string Block(const std::string& formel) {
  return "<!--    Beginn Formel " + formel + "    -->\r\n" + MathMLUmwandeln(formel, "") +
         "\r\n<!--     Ende Formel     -->";
}
}  // namespace

TEST(FormelnErsetzen, SpannenDerSeite) {
  struct Fall { std::string seite, ergebnis; };
  const Fall faelle[] = {
      {"<p>ohne Formel</p>", "<p>ohne Formel</p>"},
      {"a $x$ b", "a " + Block("x") + " b"},
      // The same span twice is converted once and replaced everywhere.
      {"$x$ und $x$", Block("x") + " und " + Block("x")},
      // The last "$" without partner leaves the rest unconverted.
      {"$x$ Preis: 5 $", Block("x") + " Preis: 5 $"},
      {"nur $ einer", "nur $ einer"},
      // "$a$a$": the second span lost its "$" to the first.
      {"$a$a$", Block("a") + "a$"},
      // The character after a closing "$" is skipped, so "$$" starts no span.
      {"$a$$b$", Block("a") + "$b$"},
      {"$a$ $b$", Block("a") + " " + Block("b")},
      {"$$", Block("")},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(FormelnErsetzen(f.seite), f.ergebnis) << f.seite;
    EXPECT_EQ(formel::FormelnErsetzenSchrittweise(f.seite), f.ergebnis) << f.seite;
  }
}

TEST(FormelnErsetzen, EinDurchgangWieSchrittweise) {
  // Random pages over a small alphabet hit repeated, adjacent and unpaired
  // spans; the one-pass version must give what the steps as written give.
  std::mt19937 zufall(7);
  const std::string zeichen = "$$$ab x/";
  for (int runde = 0; runde < 2000; ++runde) {
    std::string seite;
    for (int i = int(zufall() % 24); i > 0; --i) seite += zeichen[zufall() % zeichen.size()];
    ASSERT_EQ(FormelnErsetzen(seite), formel::FormelnErsetzenSchrittweise(seite)) << seite;
  }
  // A formula that holds a block's opening comment takes the step-by-step way.
  std::string seite = "$x$ $" + Block("x") + "$";
  EXPECT_EQ(FormelnErsetzen(seite), formel::FormelnErsetzenSchrittweise(seite));
}

TEST(TexSeite, TexText) {
  struct Fall { const char* formel; const char* tex; };
  const Fall faelle[] = {
      {"3/4+5/6", " \\,  \\frac {3} {4}+ \\frac {5} {6}"},
      {"x=(a+b)/(c+d)", " \\, x= \\frac {a+b} {c+d}"},
      {"12/(3+x)", " \\,  \\frac {12} {3+x}"},
      {"1,5/2", " \\,  \\frac {1,5} {2}"},
      {"pi/2", " \\,  \\frac {\\pi} {2}"},
      {"(a+b)/pi", " \\,  \\frac {a+b}  \\pi "},
      {"(1/2)/3", " \\,  \\frac { \\frac {1} {2}} {3}"},
      {"a/2", " \\, a {2}"},
      {"2/pi", " \\, 2   {\\pi}"},
      {"sqrt(x^2+1)", " \\,  \\sqrt {x^2+1}"},
      {"sin(x)\xC2\xB7" "cos(x)", " \\, \\sin (x) \\cdot \\cos (x)"},
      {"2*x", " \\, 2 \\cdot x"},
      {"INTEGRAL x dx", " \\, \\int \\, x \\, dx"},
      {"ln(x)", " \\, ln(x)"},
      {"LN(x)", " \\, \\ln (x)"},
      {"abs(x)", " \\, ABS(x)"},
      {"a#b", " \\, ab"},
      // Entities as their characters; any other "&" escaped for TeX (both
      // used to stop MathJax with "Misplaced &").
      {"&alpha; + &#8721;", " \\, \xCE\xB1 \\, + \\, \xE2\x88\x91"},
      {"a&b &pi;", " \\, a\\&b \\, \xCF\x80"},
      {"(a+b))/2", ""},
      {"sqrt(x", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(TexText(f.formel), f.tex) << f.formel;
}

TEST(TexSeite, SeiteMitMathJax) {
  TexEinstellungen e;  // 300 × 50, 14 px, center/middle, FFFFFF on FFFFE7
  TexSeite s = TexSeiteErzeugen("x<y/2", e);
  EXPECT_EQ(s.tex, " \\, x<y {2}");
  EXPECT_EQ(s.seite.rfind("<html>\r\n<BODY BGCOLOR = \"#FFFFE7\">\r\n<BODY>\r\n", 0), 0u);
  EXPECT_TRUE(s.seite.ends_with("</BODY></html>\r\n"));
  EXPECT_NE(s.seite.find(s.block), std::string::npos);
  // The TeX is HTML text (MathJax reads the text content), colours and sizes
  // go into the box.
  EXPECT_NE(s.block.find("\\[ \\, x&lt;y {2}\\]"), std::string::npos);
  EXPECT_NE(s.block.find("width:300px; height:50px; text-align:center; vertical-align:middle; "
                         "background-color:#FFFFFF; font-size:14px"),
            std::string::npos);
  EXPECT_NE(s.block.find("mathjax/es5/tex-chtml.js\""), std::string::npos);
  e.modus = 1;
  EXPECT_EQ(TexSeiteErzeugen("x", e).block.find("font-size"), std::string::npos);
  TexSeite leer = TexSeiteErzeugen("sqrt(x", e);
  EXPECT_TRUE(leer.tex.empty() && leer.seite.empty() && leer.block.empty());
}

TEST(Seitenskript, ZeileUndUrl) {
  EXPECT_EQ(DateiUrl("/tmp/a b/Ä#?.wrl"), "file:///tmp/a%20b/%C3%84%23%3F.wrl");
  std::string zeile = SeitenSkriptZeile();
  EXPECT_EQ(zeile.rfind("<script src=\"file:///", 0), 0u);
  EXPECT_TRUE(zeile.ends_with("/web/seite.js\"></script>"));
}

// The shown page: formulas converted, the script line once after the
// "<?IMPORT …>" line with that line's own line end, "&neq;" made "&ne;".
TEST(Seitenskript, MathMLSeiteFuegtDieSkriptzeileEinmalEin) {
  const std::string zeile = SeitenSkriptZeile();
  const std::string import = "<?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >";
  const std::string seite = "<HEAD>\r\n" + import + "\r\n</HEAD>\r\n$x &neq; 1$\r\n";
  const std::string htm = MathMLSeite(seite);
  EXPECT_EQ(htm, "<HEAD>\r\n" + import + "\r\n" + zeile + "\r\n</HEAD>\r\n" +
                     FormelnErsetzen("$x &ne; 1$") + "\r\n");
  EXPECT_EQ(MathMLSeite(htm), htm);  // already loads the script: nothing added
  EXPECT_EQ(MathMLSeite("<?import x>\n<p>"), "<?import x>\n" + zeile + "\n<p>");
  EXPECT_EQ(MathMLSeite("<p>$a$</p>"), FormelnErsetzen("<p>$a$</p>"));  // no import line
}
