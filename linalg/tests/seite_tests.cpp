// The equation-system page: head and tail, the runs that collect in the body, the
// files gls.htx and gls.htm, and well-formed formulas after the conversion.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/textkodierung.h"
#include "formula/seitenskript.h"
#include "formula/tests/xml_pruefung.h"
#include "linalg/gls_seite.h"
#include "linalg/gls_texte.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;
using gls_test::Eingabe;

namespace {

TEST(GlsSeite, KopfUndFuss) {
  // The script line goes right after the namespace import, and every line ends in CRLF.
  EXPECT_EQ(GlsKopf("<script src=\"x\"></script>"),
            "<HTML XMLNS:m='http://www.w3.org/1998/Math/MathML'>\r\n"
            "<HEAD>\r\n"
            "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=iso-8859-1'>\r\n"
            "<OBJECT\r\n"
            "Id = MathPlayer\r\n"
            "CLASSID = 'clsid:32F66A20-7614-11D4-BD11-00104BD3F987'\r\n"
            ">\r\n"
            "</OBJECT>\r\n"
            "<?IMPORT NAMESPACE='m' IMPLEMENTATION='#MathPlayer' >\r\n"
            "<script src=\"x\"></script>\r\n"
            "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=iso-8859-1'>\r\n"
            "<META NAME='Author' CONTENT='Calvio'>\r\n"
            "<META NAME='GENERATOR' CONTENT='Orvalo 3.1'>\r\n"
            "<TITLE>Lineare Gleichungssysteme</TITLE>\r\n"
            "</HEAD>\r\n"
            "<BODY BGCOLOR = '#FFFFFF'>\r\n");
  // Without an argument, the head uses the page script line.
  EXPECT_EQ(GlsKopf(), GlsKopf(SeitenSkriptZeile()));
  EXPECT_EQ(GlsFuss(), "</BODY>\r\n</HTML>\r\n");
  // The empty page is the head, two empty CRLF lines and the foot.
  EXPECT_EQ(GlsLeereSeite(), GlsKopf() + "\r\n\r\n" + GlsFuss());
}

TEST(GlsSeite, BerechnenSammeltUndCeLeert) {
  GlsFenster f;
  // 2x + y = 5 and 3x − y = 5 added give 5x = 10, so x = 2 and y = 1.
  f.eingabe = Eingabe({{"2", "1", "5"}, {"3", "-1", "5"}});
  f.optionen.cramer = true;
  // With page breaks on, a rule and a page-break paragraph are placed before the Cramer heading.
  f.optionen.seitenumbruch = true;
  Berechnen(f);
  const std::string einmal = f.koerper;
  EXPECT_EQ(einmal.rfind(std::string(gls_texte::kGaussUeberschrift) + "\r\n<table>\r\n", 0), 0u);
  EXPECT_NE(einmal.find("<br><hr><br><br>\r\n<p style='page-break-before: always'></p>\r\n" +
                        std::string(gls_texte::kCramerUeberschrift)),
            std::string::npos);
  EXPECT_EQ(f.ergebnisse[0], "2");
  // A second run without "CE Text" appends its solutions.
  Berechnen(f);
  EXPECT_EQ(f.koerper, einmal + einmal);
  // TextLoeschen clears only the body and keeps the input fields, while AllesLoeschen also empties
  // the fields and the results.
  TextLoeschen(f);
  EXPECT_EQ(f.koerper, "");
  EXPECT_EQ(f.eingabe.Feld(1, 1), "2");
  Berechnen(f);
  AllesLoeschen(f);
  EXPECT_EQ(f.koerper, "");
  EXPECT_EQ(f.eingabe.Feld(1, 1), "");
  EXPECT_EQ(f.ergebnisse[0], "");
}

TEST(GlsSeite, OhneGaussUndCramerLeererKoerper) {
  GlsFenster f;
  f.eingabe = Eingabe({{"2", "1", "5"}, {"3", "-1", "5"}});
  // With Gauss off and Cramer left at its default, no run writes anything.
  f.optionen.gauss = false;
  Berechnen(f);
  EXPECT_EQ(f.koerper, "");
}

TEST(GlsSeite, DateienInWindows1252) {
  const gls_test::EigenerOrdner ordner("gls_seite");
  GlsFenster f;
  f.eingabe = Eingabe({{"2", "1", "5"}, {"3", "-1", "5"}});
  Berechnen(f);
  ASSERT_TRUE(GlsSeitenSchreiben(ordner, f.koerper));
  const std::string htx = gls_test::Bytes(ordner / "gls.htx");
  const std::string htm = gls_test::Bytes(ordner / "gls.htm");
  EXPECT_EQ(htx, NachWindows1252(GlsQuelltext(f.koerper)));
  EXPECT_EQ(htm, NachWindows1252(GlsAnzeigeseite(f.koerper)));
  // gls.htx keeps the $-formulas and the solution line, while gls.htm has them converted to
  // MathML, so it holds no '$' at all.
  EXPECT_NE(htx.find("L\xF6sen des Gleichungssystems mittels Gau\xDF" "verfahren"), std::string::npos);
  EXPECT_NE(htx.find("$ L = {(2 | 1)} $"), std::string::npos);
  // The last 20 bytes are the foot followed by one more CRLF.
  EXPECT_EQ(htm.substr(htm.size() - 20), "</BODY>\r\n</HTML>\r\n\r\n");
  EXPECT_EQ(htm.find('$'), std::string::npos);
  EXPECT_NE(htm.find("<m:math>"), std::string::npos);
  // No temporary file is left behind.
  int dateien = 0;
  for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(ordner.pfad())) ++dateien;
  // Exactly the two page files remain in the folder.
  EXPECT_EQ(dateien, 2);

  ASSERT_TRUE(GlsLeereSeiteSchreiben(ordner));
  EXPECT_EQ(gls_test::Bytes(ordner / "gls.htm"), GlsLeereSeite());
  // The source text is written as UTF-8 and stored with one byte per character.
  ASSERT_TRUE(GlsQuelltextSchreiben(ordner, "<p>\xC3\xA4</p>"));
  EXPECT_EQ(gls_test::Bytes(ordner / "gls.htx"), "<p>\xE4</p>");
  // Writing does not create missing folders, so a nested path that does not exist fails.
  EXPECT_FALSE(GlsSeitenSchreiben(ordner.pfad() / "fehlt" / "nicht", f.koerper));
}

// Every formula block of a converted page as one XML document for xmllint.
std::string FormelBloecke(const std::string& seite) {
  const std::string beginn = "<!--    Beginn Formel ", ende = "<!--     Ende Formel     -->";
  std::string bloecke;
  // Each block runs from the "-->" that closes the begin marker up to the end marker. The search
  // resumes at that end marker, and the blocks are joined into one text for the XML check.
  for (std::size_t p = seite.find(beginn); p != std::string::npos; p = seite.find(beginn, p)) {
    std::size_t start = seite.find("-->", p + beginn.size()) + 3;
    std::size_t schluss = seite.find(ende, start);
    bloecke += seite.substr(start, schluss - start);
    p = schluss;
  }
  return bloecke;
}

// xmllint's HTML parser on a written page: every error except the unknown
// "m:" tags and the unclosed or stray <font> tags that the original cell and
// label markup has ("<td align=left><font size=-2> $(1_1)$</td>").
std::string HtmlFehler(const std::filesystem::path& seite) {
#ifdef XMLLINT
  // "2>&1" routes xmllint's messages into the pipe. Only lines containing "error" count.
  const std::string befehl = std::string(XMLLINT) + " --html --noout " + seite.string() + " 2>&1";
  std::string fehler;
  if (FILE* rohr = popen(befehl.c_str(), "r")) {
    char puffer[4096];
    while (std::fgets(puffer, sizeof puffer, rohr)) {
      std::string zeile = puffer;
      if (zeile.find("error") == std::string::npos) continue;
      if (zeile.find("Tag m:") != std::string::npos && zeile.find(" invalid") != std::string::npos)
        continue;
      if (zeile.find("Opening and ending tag mismatch: td and font") != std::string::npos ||
          zeile.find("Unexpected end tag : font") != std::string::npos)
        continue;
      fehler += zeile;
    }
    pclose(rohr);
  }
  return fehler;
#else
  (void)seite;
  return "";
#endif
}

TEST(GlsSeite, FormelnNachDerUmwandlungWohlgeformt) {
  // The systems cover fractions, a zero first pivot, a comma decimal, a decimal system without a
  // unique solution, a contradiction (the second row doubles the first left side but has 7, not
  // 6), and a pivot of 1E-7.
  const std::vector<std::vector<std::vector<std::string>>> systeme = {
      {{"2", "1", "5"}, {"3", "-1", "5"}},
      {{"1/2", "1/3", "1", "4"}, {"1", "-2/3", "1/4", "1/2"}, {"3/4", "1", "-1/2", "7/2"}},
      {{"0", "1", "1", "2"}, {"0", "2", "1", "3"}, {"1", "1", "1", "3"}},
      {{"2", "1,5", "8"}, {"1", "-1", "-3"}},
      {{"0.5", "1", "1"}, {"1", "2", "3"}},
      {{"1", "1", "1", "3"}, {"2", "2", "2", "7"}, {"1", "-1", "1", "1"}},
      {{"1E-7", "1", "1"}, {"1", "1", "2"}},
  };
  // The two bits of the variant give all four combinations of the short form (bit 0) and integer
  // factors (bit 1).
  for (int variante = 0; variante < 4; ++variante) {
    GlsFenster f;
    f.optionen.cramer = true;
    f.optionen.verkuerzt = variante & 1;
    f.optionen.ganzzahligeFaktoren = variante & 2;
    // Every run appends to the same body, so one page holds all seven systems.
    for (const auto& s : systeme) {
      f.eingabe = Eingabe(s);
      Berechnen(f);
    }
    const std::string seite = GlsAnzeigeseite(f.koerper);
    EXPECT_EQ(seite.find('$'), std::string::npos);
    const std::string bloecke = FormelBloecke(seite);
    // More than 1000 bytes shows that the markers were found, so an empty text cannot pass the XML
    // check.
    EXPECT_GT(bloecke.size(), 1000u);
    EXPECT_EQ(pruefung::XmlFehler(bloecke), "") << "Variante " << variante;
    const gls_test::EigenerOrdner ordner("gls_html");
    ASSERT_TRUE(GlsSeitenSchreiben(ordner, f.koerper));
    EXPECT_EQ(HtmlFehler(ordner / "gls.htm"), "") << "Variante " << variante;
  }
}

}  // namespace
