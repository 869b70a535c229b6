// The result page: frame, sections, options, the unknown-task block, the files
// beside each other, worlds that a real VRML parser accepts and formulas that
// are well-formed MathML.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "formula/tests/xml_pruefung.h"
#include "vrml/tests/vrml_pruefung.h"
#include "geometry/bericht.h"
#include "geometry/geometrierechner.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

std::string Bytes(const fs::path& datei) {
  // Reads in binary, so CR LF and single-byte characters stay as written.
  std::ifstream in(datei, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path Ordner(const std::string& name) {
  // One fresh folder per name and process, cleared before use.
  fs::path o = fs::temp_directory_path() / ("geometrie_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(o);
  fs::create_directories(o);
  return o;
}

std::size_t Anzahl(const std::string& text, std::string_view was) {
  std::size_t n = 0;
  // Searching on from p + 1 also counts overlapping matches.
  for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
  return n;
}

GeometrieErgebnis Rechnen(std::string_view text, GeometrieOptionen o = {}) {
  // Uses an empty object table and a fresh VRML state, so no kit names resolve.
  return GeometrieBerechnen(text, o, Objekttabelle{}, VrmlZustand{});
}

TEST(Bericht, LeererTextGibtNurDenRahmen) {
  // Only blank lines: no task and no world, so the page is the frame plus the closing tags.
  GeometrieErgebnis e = Rechnen("\r\n  \r\n");
  EXPECT_EQ(e.seite, SeitenRahmen() + "</body>\r\n</html>\r\n");
  EXPECT_TRUE(e.welten.empty());
  EXPECT_TRUE(e.seite.starts_with("<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\r\n<HEAD>\r\n"
                                  "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"));
  EXPECT_NE(e.seite.find("   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n<META NAME='Author' "
                         "CONTENT='calvio-online'><META NAME='GENERATOR' CONTENT='Calvio 6.3'><TITLE>"
                         "Analytische Geometrie</TITLE><STYLE type=text/css>\r\n"),
            std::string::npos);
  EXPECT_TRUE(SeitenRahmen().ends_with("</STYLE>\r\n</HEAD>\r\n<BODY BGCOLOR = \"#FFFFFF\">\r\n"));
  // LeereSeite ends right after the namespace import and has no style block.
  EXPECT_TRUE(LeereSeite().ends_with("#MathPlayer\" >\r\n</HEAD>\r\n<BODY BGCOLOR = \"#FFFFFF\">\r\n</body>\r\n</html>\r\n"));
}

TEST(Bericht, AbschnittMitAllenTeilen) {
  GeometrieErgebnis e = Rechnen("Lage(Punkt(0,0,0);Punkt(0,3,4))");
  std::string abschnitt = e.seite.substr(SeitenRahmen().size());
  // The distance from (0,0,0) to (0,3,4) is sqr(0 + 9 + 16) = 5, shown with a comma and three
  // places as 5,000. The section runs heading, object table, result row, graphics row, steps and
  // closing rule.
  EXPECT_EQ(abschnitt,
            "<font size=+><u><b>Lage Punkt - Punkt</b></u></font>\r\n<br><br>\r\n"
            "<table border=1 cellspacing=1 cellpadding=8 width=100% bgcolor=rgb(240,240,240)>\r\n"
            "<tr><td width=50% valign=top bgcolor=rgb(255,255,200)><b>Punkt </b><br><br> $P(0 | 0 | 0)$</td>"
            "<td width=50% valign=top bgcolor=rgb(255,255,200)><b>Punkt </b><br><br> $P(0 | 3 | 4)$</td></tr>\r\n"
            "<tr><td colspan=2 bgcolor=#FFEAAA><b>Abstand:</b>$ d =  sqr(25) =  5  $ &asymp; 5,000</td></tr>\r\n"
            "<tr><td colspan=2 bgcolor=rgb(255,255,235)>\r\n<center>\r\n<embed WIDTH='100%' HEIGHT='350'\r\n"
            "SRC = 'tmp1.wrl'>\r\n<br>\r\n<font size=-1>\r\n<a href='tmp1.wrl' target='xxx'>Vollbild</a>\r\n"
            "</font>\r\n</td></tr>\r\n</table>\r\n"
            "<b>Abstandberechnung</b><br><br>Für den Abstand d der Punkte gilt<br><br>"
            "$  d = sqr((0 - 0)^2 + (0 - 3)^2 + (0 - 4)^2) $<br><br>$  d = sqr(0^2 + 3^2 + 4^2 )$<br><br>"
            "  $  d = sqr(25) =  5 $ <br><br><br><hr><br><br>\r\n</body>\r\n</html>\r\n");
  ASSERT_EQ(e.welten.size(), 1u);
  // The world script holds the coordinate-system header with the default size 6, both points, and
  // the segment between them written with four decimals.
  EXPECT_EQ(e.welten[0].skript,
            "KS RGB(255, 255, 255), 0.8, 6, 1, 0, 0, 1, 0, 0, 8, 0\r\n"
            "Punkt(0,0,0),0.12, 1, 1,rgb(255,0,0)\r\nPunkt(0,3,4),0.12, 1, 1,rgb(255,0,0)\r\n"
            "Strecke (0.0000,0.0000,0.0000),(0.0000,3.0000,4.0000),rgb( 155, 155, 155), 0, 0, 0.025, 0\r\n");
  EXPECT_TRUE(e.welten[0].welt.starts_with("#VRML V2.0 utf8"));
  // quelltext holds the page followed by the world scripts.
  EXPECT_NE(e.quelltext.find("<br><hr><br><br>\r\n\r\n\r\n\r\nKS RGB"), std::string::npos);
}

TEST(Bericht, OhneOptionenNurTabelleMitObjekten) {
  GeometrieOptionen o;
  o.ergebnisuebersicht = o.rechenwege = o.grafikAnzeigen = false;
  GeometrieErgebnis e = Rechnen("Lage(Gerade(0,0,0,1,0,0);Ebene(0,0,1,-1))", o);
  // With all three options off, only the heading and the object table remain, and the heading uses
  // other markup than in the section with options.
  EXPECT_EQ(e.seite.substr(SeitenRahmen().size()),
            "<u><b><font size=+1>Lage Gerade - Ebene</font></b></u>\r\n<br><br>\r\n"
            "<table border=1 cellspacing=1 cellpadding=8 width=100% bgcolor=rgb(240,240,240)>\r\n"
            "<tr><td width=50% valign=top bgcolor=rgb(255,255,200)><b>Gerade g:</b><br><br> "
            "$ vek(X )= vec(0|0|0) + t vec(1|0|0)$</td><td width=50% valign=top bgcolor=rgb(255,255,200)>"
            "<b>Ebene:</b><br><br>0x + 0y + 1z - 1 = 0</td></tr>\r\n</table>\r\n<br><hr><br><br>\r\n"
            "</body>\r\n</html>\r\n");
  EXPECT_EQ(e.welten.size(), 1u);  // the world is written without the embed block too
}

TEST(Bericht, ZweiZeilenZweiAbschnitteUndUnbekannteZeilen) {
  // The empty line is dropped, leaving three tasks, each closed by a rule.
  GeometrieErgebnis e = Rechnen("Lage(Punkt(1,2,3);Punkt(1,2,3))\r\n\r\n"
                                "Lage(Punkt(1,2,3);<b>&$x)\r\nAbstand(Punkt(1,2,3);Punkt(1,2,3))");
  EXPECT_EQ(e.aufgaben, 3);
  EXPECT_EQ(Anzahl(e.seite, "<br><hr><br><br>"), 3u);
  EXPECT_EQ(Anzahl(e.seite, "Lage Punkt - Punkt"), 1u);
  EXPECT_NE(e.seite.find(" Die Punkte sind identisch."), std::string::npos);
  EXPECT_NE(e.seite.find("<b>Lage:</b> $ d =  sqr(0) = 0  $ &asymp; 0,000"), std::string::npos);
  // The unknown line uses up its number, writes no world, and is shown as typed.
  ASSERT_EQ(e.welten.size(), 2u);
  // World numbers follow the task lines, so the unknown second line leaves a gap.
  EXPECT_EQ(e.welten[0].nummer, 1);
  EXPECT_EQ(e.welten[1].nummer, 3);
  EXPECT_NE(e.seite.find("SRC = 'tmp3.wrl'"), std::string::npos);
  // The typed text is escaped, including "$" as "&#36;", so it becomes neither markup nor a
  // formula.
  EXPECT_NE(e.seite.find("<font size=+1><b>Unbekannte Aufgabenstellung</b></font>\r\n<br><br>\r\n"
                         "<table border=1 cellspacing=1 cellpadding=8 width=100% bgcolor=rgb(240,240,240)>\r\n"
                         "<tr><td width=100% valign=top bgcolor=rgb(255,100,100)><b><center>"
                         "Lage(Punkt(1,2,3);&lt;b&gt;&amp;&#36;x)</b><tr><td width=100% valign=top "
                         "bgcolor=rgb(255,255,200)><b>Es wurde kein Lösungsverfahren zur Problemstellung "
                         "gefunden.</b><br><br> Überprüfen Sie bitte:"),
            std::string::npos);
  EXPECT_NE(e.seite.find("Objektenamen exakt verwendet?</td></tr>\r\n</table>\r\n<br><hr><br><br>\r\n"),
            std::string::npos);
  // Characters beyond the page's code page survive as references.
  EXPECT_NE(UnbekannteAufgabe("Lage(\xC3\xA4\xE2\x86\x92\xF0\x9F\x98\x80\xFF)")
                .find("<center>Lage(&#228;&#8594;&#128512;?)</b>"),
            std::string::npos);
}

TEST(Bericht, ErgebniszeilenDerFaelle) {
  struct Fall {
    const char* aufgabe;
    const char* zeile;
  };
  // For the first case, the distance from (1,0,0) to the line through 0 with direction (1,1,0) is
  // |(1,0,0) × (1,1,0)| / |(1,1,0)| = 1/sqrt(2) = ½·sqrt(2) ≈ 0.707. The planes z = 1 and 2z + 4 =
  // 0 (z = −2) are 3 apart.
  const Fall faelle[] = {
      {"Lage(Gerade(0,0,0,1,1,0);Gerade(1,0,0,2,2,0))",
       "<b>Lage:</b> Die Geraden sind zueinander echt parallel.<br><br><b>Abstand:</b> $ d = 1/2 sqr(2) "
       "= 1/2 sqr(2) &asymp; 0,707 $</td></tr>"},
      {"Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))",
       "<b>Lage:</b> Die Geraden schneiden sich.<br><br><b>Schnittpunkt:</b> $  S(1 | 0 | 0)$<br><br>"
       "<b>Schnittwinkel:</b> $ &alpha; =90,00$°</td></tr>"},
      {"Lage(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))",
       "Die Geraden sind zueinander windschief.<br><br><b>Abstand:</b> $ d = 1 &asymp; 1,000 $<br><br>"
       "<b>Lotfußpunkte:</b> $P_1(0 | 0 | 0)          P_2(0 | 1 | 0) $"},
      {"Lage(Gerade(0,0,0,1,0,0);Gerade(2,0,0,-3,0,0))", "<b>Lage:</b> Die Geraden sind identisch.</td></tr>"},
      {"Lage(Punkt(1,2,3);Ebene(2x+3y-z=4))",
       "<b>Lage:</b> Der Punkt liegt außerhalb der Ebene.\r\n<br><br><b>Abstand:</b>$ d =  1/14 sqr(14) = $ "
       "&asymp; 0,267\r\n<br><br><b>Lotfußpunkt:</b> $  P_o (6/7 | 25/14 | 43/14)$</td></tr>"},
      {"Lage(Punkt(1,2,3);Ebene(2,3,-1,-5))", "<b>Lage:</b> Der Punkt liegt in der Ebene.</td></tr>"},
      {"Lage(Gerade(0,0,0,1,0,-1);Ebene(x+0y-z=0))",
       "<tr><td colspan=2 bgcolor=#FFEAAA><b>Schnittpunkt</b> $ S(0 | 0 | 0) $ \r\n<br><br><b>Schnittwinkel</b>"
       "  &alpha; = 90,00°</td></tr>"},
      {"Lage(Gerade(0,0,0,1,0,1);Ebene(x+0y-z=0))",
       "<tr><td colspan=2 bgcolor=#FFEAAA>Die Gerade liegt parallel zur Ebene.\r\n"},
      {"Lage(Ebene(x+y+0z=0);Ebene(2x+2y+0z=0))", "<b>Lage:</b> Die Ebenen sind identisch.</td></tr>"},
      {"Lage(Ebene(0,0,1,-1);Ebene(0,0,2,4))",
       "<b>Lage:</b> Die Ebenen sind parallel zueinander.<br><br> d = $(3)/(sqr(1)) =  3 $</td></tr>"},
      {"Schnitt(Ebene(0,0,1,-1);Ebene(1,0,0,-2))",
       "<b>Lage:</b> Die Ebenen schneiden sich.<br><br><b>Schnittgerade:</b> \r\n$ vek(X ) =  vec(2|0| 1 ) + t "
       "vec(0|1|0) $<br><br><b>Schnittwinkel:</b> $  &alpha; = 90,00$°</td></tr>"},
      {"Abstand(Punkt(1,2,3);Ebene(2,3,-1,-4))",
       "<tr><td colspan=2 bgcolor=rgb(250,200,200)><b>Lage:</b> Der Punkt liegt außerhalb der Ebene."},
      {"Abstand(Gerade(0,0,0,1,0,0);Punkt(1,2,3))",
       "<b>Lage:</b> $ d =  sqr(13) = sqr( 13)  $ &asymp; 3,606<br><br><b>Lotfußpunkt:</b> $  P_o (1 | 0 | 0)$"},
  };
  // Each expected row only has to occur somewhere in the page.
  for (const Fall& f : faelle) EXPECT_NE(Rechnen(f.aufgabe).seite.find(f.zeile), std::string::npos) << f.aufgabe;
}

TEST(Bericht, RechenwegeInDerReihenfolgeDesFalls) {
  // Skew lines: position, intersection attempt, distance, feet.
  std::string s = Rechnen("Lage(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))").seite;
  // The separators before the blocks differ: the distance block has an extra CR LF after the
  // closing table.
  std::size_t a = s.find("</table>\r\n<br><br>\r\n<b>Lageuntersuchung der Geraden</b>");
  std::size_t b = s.find("</table></center>\r\n<br><br>\r\n<b>Untersuchung Schnittpunkt Gerade - Gerade</b>");
  std::size_t c = s.find("</table></center>\r\n\r\n<br><br>\r\n<b>Berechnung Abstand Gerade - Gerade</b>");
  std::size_t d = s.find("</table></center>\r\n<br><br>\r\n<b>Berechnung Lotfußpunkt für den Abstand Gerade");
  EXPECT_TRUE(a != std::string::npos && a < b && b < c && c < d && d != std::string::npos) << s;
  EXPECT_EQ(s.find("Schnittwinkel Gerade"), std::string::npos);
  // The intersection task of skew lines shows no steps; a parameter-form plane
  // gets its conversion first.
  EXPECT_EQ(Rechnen("Schnitt(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))").seite.find("<b>Untersuchung"),
            std::string::npos);
  std::string pe = Rechnen("Lage(Punkt(1,1,1);Ebene(0,0,1/2,2,0,0,0,2,0))").seite;
  // The plane (0,0,1/2) + s(2,0,0) + t(0,2,0) is 2z − 1 = 0, which the conversion writes as "0x +
  // 0y + 2z - 1 = 0".
  EXPECT_LT(pe.find("<b>Umrechnung Parameterform"), pe.find("<b>Berechnung Abstand Punkt - Ebene"));
  EXPECT_NE(pe.find("$ vek(X ) =  vec(0|0|1/2) + s vec(2|0|0) + t vec(0|2|0)$<br><br>$ 0x + 0y + 2z - 1 = 0 $"),
            std::string::npos);
}

// The project's VRML check (a real parser, with the stand-ins for the
// viewer's extension nodes); any message is a failure.
std::string VrmlFehler(const fs::path& welt) {
  const vrmlpruefung::Ergebnis e = vrmlpruefung::DateiPruefen(welt);
  // Empty when the parser accepts the world; otherwise the messages with the parser's status.
  return e.gueltig() ? "" : e.meldungen + " (Status " + std::to_string(e.status) + ")";
}

// Fifteen task lines, each a different handled case, and each one gets a world.
constexpr const char* kJedeArt =
    "Lage(Punkt(1,2,3);Punkt(4,-2,3))\n"
    "Lage(Punkt(1,2,3);Gerade(0,0,0,1,0,0))\n"
    "Lage(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))\n"
    "Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))\n"
    "Lage(Gerade(0,0,0,1,1,0);Gerade(1,0,0,2,2,0))\n"
    "Lage(Punkt(1,2,3);Ebene(2,3,-1,-4))\n"
    "Lage(Gerade(0,0,0,1,0,-1);Ebene(x+0y-z=0))\n"
    "Lage(Ebene(0,0,1/2,2,0,0,0,2,0);Ebene(x+y+z=1))\n"
    "Schnitt(Gerade(-1,4,2,3,1,-2);Ebene(2x+1y+3z=5))\n"
    "Schnitt(Ebene(0,0,1,-1);Ebene(1,0,0,-2))\n"
    "Abstand(Punkt(1,2,3);Punkt(1,2,3))\n"
    "Abstand(Gerade(0,0,0,0,0,1);Punkt(1,2,3))\n"
    "Abstand(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))\n"
    "Abstand(Punkt(1,2,3);Ebene(X=(0,0,1)+s(1,0,0)+t(0,1,1)))\n"
    "Lage(Ebene(0,0,1,-1);Ebene(0,0,2,4))\n";

TEST(Bericht, DateienWeltenUndFormeln) {
  fs::path ordner = Ordner("dateien");
  GeometrieErgebnis e = Rechnen(kJedeArt);
  ASSERT_EQ(e.welten.size(), 15u);
  // An empty result means every file was written.
  ASSERT_FALSE(GeometrieSchreiben(e, ordner));
  for (int n = 1; n <= 15; ++n) {
    fs::path welt = ordner / ("tmp" + std::to_string(n) + ".wrl");
    ASSERT_TRUE(fs::exists(welt)) << welt;
    EXPECT_EQ(VrmlFehler(welt), "") << welt;
  }
  std::string htx = Bytes(ordner / "geometrierechner.htx");
  std::string htm = Bytes(ordner / "geometrierechner.htm");
  // htx keeps the formulas in "$" notation and holds no MathML; htm converts every one of them.
  EXPECT_TRUE(htx.ends_with("</html>\r\n\r\n"));
  EXPECT_NE(htx.find("L\xF6sung"), std::string::npos) << "Windows-1252 erwartet";
  EXPECT_EQ(htx.find("<m:math"), std::string::npos);
  EXPECT_NE(htm.find("#MathPlayer\" >\r\n<script src=\"file://"), std::string::npos);
  EXPECT_NE(htx.find("$&neq;$"), std::string::npos);
  EXPECT_EQ(htm.find("&neq;"), std::string::npos);
  // The relation cell's "&neq;" becomes the MathML operator "&ne;" in htm.
  EXPECT_NE(htm.find("<m:mo>&ne;</m:mo>"), std::string::npos);
  // Every formula of the page became well-formed MathML.
  EXPECT_EQ(htm.find('$'), std::string::npos);
  static const std::regex kFormel("<m:math[\\s\\S]*?</m:math>");
  std::size_t formeln = 0;
  std::string alle;
  for (std::sregex_iterator it(htm.begin(), htm.end(), kFormel), ende; it != ende; ++it, ++formeln)
    alle += it->str();
  EXPECT_GT(formeln, 100u);
  std::string utf8;
  // Reads each byte as Latin-1 and writes it as UTF-8: a byte c ≥ 0x80 becomes 0xC0|(c>>6)
  // followed by 0x80|(c&0x3F), so 0xE4 gives 0xC3 0xA4.
  for (unsigned char c : alle) {  // the formulas hold Windows-1252 bytes of ä, ö, ü, ß
    if (c < 0x80) utf8 += static_cast<char>(c);
    else utf8 += static_cast<char>(0xC0 | (c >> 6)), utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  EXPECT_EQ(pruefung::XmlFehler(utf8), "");
  fs::remove_all(ordner);
}

// Browsers read "bgcolor=rgb(240,240,240)" as a dark green: the shown page
// carries the colours as hex values, the markup page keeps them as written.
TEST(Bericht, HintergrundfarbenDerGezeigtenSeite) {
  GeometrieErgebnis e = Rechnen("Lage(Punkt(1,2,3);Punkt(0,0,0))\nUnbekannt");
  // Only rgb() values with three parts in 0…255 are rewritten, as two hex digits each:
  // rgb(0,128,255) gives 00, 80 and FF.
  std::string htm = MathMLSeite(e.seite);
  EXPECT_EQ(Anzahl(htm, "bgcolor=rgb("), 0u);
  EXPECT_EQ(Anzahl(htm, "bgcolor=#F0F0F0>"), Anzahl(e.seite, "bgcolor=rgb(240,240,240)>"));
  EXPECT_EQ(Anzahl(htm, "bgcolor=#FFFFC8>"), Anzahl(e.seite, "bgcolor=rgb(255,255,200)>"));
  // The one point–point task gives one graphics row and one result row, and the unknown line gives
  // one red block.
  EXPECT_EQ(Anzahl(htm, "bgcolor=#FFFFEB>"), 1u);
  EXPECT_EQ(Anzahl(htm, "bgcolor=#FF6464>"), 1u);
  EXPECT_EQ(Anzahl(htm, "bgcolor=#FFEAAA>"), 1u);
  EXPECT_EQ(MathMLSeite("<td bgcolor=rgb(300,0,0)> <td bgcolor=rgb(1,2)> <td bgcolor=rgb(1,2,3,4)>"),
            "<td bgcolor=rgb(300,0,0)> <td bgcolor=rgb(1,2)> <td bgcolor=rgb(1,2,3,4)>");
  EXPECT_EQ(MathMLSeite("bgcolor=rgb(0,128,255)"), "bgcolor=#0080FF");
}

TEST(Bericht, NichtSchreibbareDateiWirdUebersprungen) {
  fs::path ordner = Ordner("gesperrt");
  // The world cannot be written because a directory holds its name.
  fs::create_directories(ordner / "tmp1.wrl" / "belegt");  // a folder where the world should go
  auto fehler = GeometrieSchreiben(Rechnen("Lage(Punkt(1,2,3);Punkt(0,0,0))\nLage(Punkt(1,2,3);Punkt(0,0,1))"), ordner);
  // The failing path is returned, yet the second world and both pages are still written.
  ASSERT_TRUE(fehler);
  EXPECT_EQ(fehler->filename(), "tmp1.wrl");
  for (const char* datei : {"tmp2.wrl", "geometrierechner.htx", "geometrierechner.htm"})
    EXPECT_TRUE(fs::is_regular_file(ordner / datei)) << datei;
  fs::remove_all(ordner);
}

TEST(Bericht, OeffnenUndLeeren) {
  fs::path ordner = Ordner("leeren");
  for (const char* name : {"tmp1.wrl", "tmp42.wrl", "tmp99.wrl", "tmp100.wrl", "welt.wrl"})
    std::ofstream(ordner / name) << "x";
  // Only the names tmp1 to tmp99 are removed; tmp100 and other names stay. The call also writes an
  // empty page with the script include and a tmp.wrl that passes the VRML check.
  ASSERT_TRUE(GeometrieLeeren(ordner, VrmlZustand{}));
  for (const char* weg : {"tmp1.wrl", "tmp42.wrl", "tmp99.wrl"}) EXPECT_FALSE(fs::exists(ordner / weg)) << weg;
  for (const char* bleibt : {"tmp100.wrl", "welt.wrl", "tmp.wrl", "geometrierechner.htm"})
    EXPECT_TRUE(fs::exists(ordner / bleibt)) << bleibt;
  std::string seite = Bytes(ordner / "geometrierechner.htm");
  EXPECT_TRUE(seite.ends_with("<BODY BGCOLOR = \"#FFFFFF\">\r\n</body>\r\n</html>\r\n"));
  EXPECT_NE(seite.find("<script src="), std::string::npos);
  EXPECT_EQ(VrmlFehler(ordner / "tmp.wrl"), "");
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace orvalo
