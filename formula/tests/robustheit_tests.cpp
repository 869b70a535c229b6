// Bad input: long, deeply nested and marker-laden formulas convert without
// crash or hang (the test time limit catches a quadratic pass).
#include <gtest/gtest.h>

#include "formula/mathml.h"
#include "xml_pruefung.h"

using namespace orvalo;

namespace {
std::string Mal(std::string_view stueck, std::size_t n) {
  std::string s;
  s.reserve(stueck.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += stueck;
  return s;
}
std::size_t Anzahl(const std::string& text, std::string_view teil) {
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}
}  // namespace

TEST(Robustheit, VieleKlammern) {
  std::string aus = MathMLUmwandeln(Mal("(", 100000), "2");
  EXPECT_EQ(Anzahl(aus, "<mi>(</mi>"), 100000u);
  aus = MathMLUmwandeln(Mal("(", 50000) + "a)/(b" + Mal(")", 50000), "2");
  EXPECT_EQ(Anzahl(aus, "<mfrac>"), 1u);
  // Unclosed groups after many patterns: every scan would run to the end.
  aus = MathMLUmwandeln(Mal("(a)/(", 40000), "2");
  EXPECT_EQ(Anzahl(aus, "<mfrac>"), 40000u);
  aus = MathMLUmwandeln(Mal("vec(", 40000) + "1|2", "2");
  EXPECT_EQ(Anzahl(aus, "<mtable>"), 40000u);
}

TEST(Robustheit, ZehntausendEntitaeten) {
  std::string formel;
  for (int k = 0; k < 10000; ++k) formel += "&#" + std::to_string(k + 100) + "; ";
  std::string aus = MathMLUmwandeln(formel, "");
  EXPECT_EQ(Anzahl(aus, "<m:mo>&#"), 30u);
  EXPECT_EQ(pruefung::XmlFehler(aus), "");
  // Texts that only look like entities are escaped, however many.
  formel.clear();
  for (int k = 0; k < 2000; ++k) formel += "&x&e" + std::to_string(k) + "; ";
  aus = MathMLUmwandeln(formel, "");
  EXPECT_EQ(Anzahl(aus, "<m:mo>&amp;</m:mo>"), 4000u);
  EXPECT_EQ(pruefung::XmlFehler(aus), "");
}

// A megabyte of one piece, repeated: every repetition still gives its
// construct, so the count of the construct's mark grows with the number of
// repetitions exactly as it does from 3 to 4 repetitions (nothing cut off or
// lost on the way). Unbalanced pieces included.
TEST(Robustheit, EinMegabyte) {
  struct Fall {
    std::string stueck;
    std::vector<std::string> marken;  // what each repetition writes
  };
  const Fall faelle[] = {
      {"(a+b)/(c-d) + vek(AB) * vec(1|2|3) - x_1 + y^2 + sqrt(2) + mat(a;b|c;d) + ",
       {"<m:mfrac>", "<m:mtable>", "&rarr;", "<m:msub>", "<m:msqrt>"}},
      {"#/#(&sum;)(i=1)(n) (x)#(3) (a)/#(b) (a)#/(b) &alpha; pi <= >= <> ",
       {"<m:munderover>", "<m:mroot>", "<m:munder>", "&alpha;", "&#8800;"}},
      {"vek(", {"&rarr;"}},
      {"#/#(", {"<m:mi>(</m:mi>"}},
      {"x^", {"<m:msup>"}},
      {"1/", {"<m:mn>1</m:mn>"}},
      {"&a", {"<m:mi>a</m:mi>"}},
      {"(a)#/(b)#/(c)#/(", {"<m:mover>"}},
  };
  for (const Fall& f : faelle) {
    const std::size_t n = (1 << 20) / f.stueck.size();
    const std::string aus = MathMLUmwandeln(Mal(f.stueck, n), "");
    for (const std::string& marke : f.marken) {
      const std::size_t drei = Anzahl(MathMLUmwandeln(Mal(f.stueck, 3), ""), marke);
      const std::size_t vier = Anzahl(MathMLUmwandeln(Mal(f.stueck, 4), ""), marke);
      ASSERT_GT(vier, drei) << f.stueck << " " << marke;
      EXPECT_EQ(Anzahl(aus, marke), vier + (n - 4) * (vier - drei)) << f.stueck << " " << marke;
    }
  }
  const std::string ausgeglichen = Mal(faelle[0].stueck, (1 << 20) / faelle[0].stueck.size());
  EXPECT_EQ(pruefung::XmlFehler(MathMLUmwandeln(ausgeglichen, "")), "");
}

TEST(Robustheit, JedesMarkenzeichen) {
  const char32_t marken[] = {0xA7, U'$', U'%', 0xB3, 0xB2, U'?', U'&', 0xDE, 0xDC, 0xDD, 0xC8,
                             0xE5, 0xEF, 0xF0, 0xEE, 0xF4, 0xF5, 0xF6, 0xF7, 0xE4, 0xFC, 0x2022,
                             0x2014, 0x201C, 0x2122, 0x201D, 0x02DC, 0x0161, 0x203A, 0x0153, 0xF1,
                             0xF2, 0xFA, 0xFB, U'#', U'(', U')', U'/', U'^', U'_', U'|', U';'};
  std::string alle;
  for (char32_t c : marken) {
    std::string eins;
    if (c < 0x80) {
      eins = std::string(1, char(c));
    } else if (c < 0x800) {
      eins = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else {
      eins = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    alle += eins;
    for (std::string_view formel : {eins, "(a" + eins + "b)", eins + "(x)(y)(z)" + eins}) {
      std::string aus = MathMLUmwandeln(formel, "2");
      EXPECT_TRUE(aus.ends_with("</mrow>\r\n</math>")) << formel;
    }
  }
  for (int i = 0; i < 3; ++i) alle += alle;
  EXPECT_TRUE(MathMLUmwandeln(alle, "").ends_with("</m:math>"));
  EXPECT_TRUE(MathMLUmwandeln(Mal(alle, 2000), "").ends_with("</m:math>"));
}
