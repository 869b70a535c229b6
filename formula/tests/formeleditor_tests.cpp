/*
 * Tests the editor's file formats and page builders. These cover the settings file written and
 * read back, the formula list and its ".fxt" ending, and the MathML script fragment with its
 * optional equation table. They also cover the preview pages and the shipped special-character
 * page held against SonderzeichenSeite(). Expected texts are compared literally, CRLF included, so
 * they pin the exact output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "formula/entitaeten.h"
#include "formula/formeleditor.h"
#include "formula/mathml.h"
#include "formula/sonderzeichen.h"
#include "xml_pruefung.h"

using namespace orvalo;

TEST(FormelEditor, EinstellungsdateiHinUndZurueck) {
  FormelEinstellungen e;
  e.formelFarbe = "12AB0F";
  e.hintergrund = "FFFFE7";
  e.codebase = "../HotEqn";
  e.schrift1 = "20";
  e.halign = "left";
  e.mathmlGroesse = "4";
  e.mathmlSchriftart = "Arial";
  e.automatischAktualisieren = false;
  e.automatischKopieren = true;
  // Worked through: formula colour 12AB0F gives 15, 171, 18 (0F, AB, 12 in decimal), background
  // FFFFE7 gives 231, 255, 255, and the two hex texts follow with the background first.
  const std::string text = FormelEinstellungenText(e);
  // Colour numbers: last, middle, first pair; halign/valign always center/middle.
  EXPECT_EQ(text.substr(0, 44), "15\r\n171\r\n18\r\n231\r\n255\r\n255\r\nFFFFE7\r\n12AB0F\r\n");
  // The "left" set above is not written; the trailing 0 and 1 are the two automatic flags in field
  // order.
  EXPECT_NE(text.find("\r\ncenter\r\nmiddle\r\n4\r\nArial\r\n0\r\n1\r\n"), std::string::npos);
  const FormelEinstellungen g = FormelEinstellungenLesen(text);
  EXPECT_EQ(g.formelFarbe, "12AB0F");
  EXPECT_EQ(g.hintergrund, "FFFFE7");
  EXPECT_EQ(g.codebase, "../HotEqn");
  EXPECT_EQ(g.schrift1, "20");
  // Reads back as "center" because that is what the file holds.
  EXPECT_EQ(g.halign, "center");
  EXPECT_EQ(g.mathmlGroesse, "4");
  EXPECT_EQ(g.mathmlSchriftart, "Arial");
  EXPECT_FALSE(g.automatischAktualisieren);
  EXPECT_TRUE(g.automatischKopieren);
  // A missing or short file leaves the defaults.
  EXPECT_EQ(FormelEinstellungenLesen("").formelFarbe, "FFFFFF");
  // Two lines do not reach the flag's position, so its default true stays.
  EXPECT_TRUE(FormelEinstellungenLesen("1\r\n2\r\n").automatischAktualisieren);
}

TEST(FormelEditor, ListeUndEndung) {
  const std::vector<std::string> formeln = {"x^2 = 4", "Fl\xC3\xA4" "che = a * b", "vek(AB)"};
  EXPECT_EQ(FormelListeLesen(FormelListeText(formeln)), formeln);
  // The ".fxt" ending is added only when the last path component has no dot; the dot in "a.b" is
  // in a directory and does not count.
  EXPECT_EQ(MitFxtEndung("/tmp/liste"), "/tmp/liste.fxt");
  EXPECT_EQ(MitFxtEndung("/tmp/a.b/liste"), "/tmp/a.b/liste.fxt");
  EXPECT_EQ(MitFxtEndung("/tmp/liste.txt"), "/tmp/liste.txt");
}

TEST(FormelEditor, MathMLSkript) {
  MathMLOptionen o;
  std::string s = MathMLSkript("a = b", o);
  // With default options the script wraps the prefixed form ("" mode) in a begin comment, a font
  // tag with empty size and face, and an end comment.
  EXPECT_EQ(s, "<!-- Beginn Formel:  a = b  -->\r\n<font size=\"\" face=\"\">\r\n" +
                   MathMLUmwandeln("a = b", "") + "\r\n</font>\r\n"
                   "<!--  ++++++++++Ende Formel+++++++++++++  -->\r\n");
  o.tabelle = true;
  o.groesse = "3";
  o.schriftart = "Arial";
  s = MathMLSkript("a = b", o);
  // With tabelle set and an "=" in the formula, the left side "a " is converted in mode "1" into a
  // right-aligned cell, followed by a centered cell.
  EXPECT_EQ(s.rfind("<table>\r\n<tr>\r\n<td align=\"right\">\r\n<font size=\"3\" face=\"Arial\">\r\n", 0), 0u);
  EXPECT_NE(s.find(MathMLUmwandeln("a ", "1") + "\r\n</font>\r\n</td>\r\n<td align=\"center\">"),
            std::string::npos);
  EXPECT_TRUE(s.ends_with("</td>\r\n</tr>\r\n</table>\r\n"));
  // Without "=" never a table.
  EXPECT_EQ(MathMLSkript("a + b", o).find("<table>"), std::string::npos);
  // Without MathPlayer and with line breaks, the script carries the mode "1" output.
  o = MathMLOptionen{.mathPlayer = false, .zeilenumbruch = true};
  EXPECT_NE(MathMLSkript("x", o).find(MathMLUmwandeln("x", "1")), std::string::npos);
  // The formula copy in the comment cannot end the comment.
  EXPECT_NE(MathMLSkript("x --> 0", {}).find("Formel:  x - -> 0  -->"), std::string::npos);
}

TEST(FormelEditor, VorschauSeiten) {
  const std::string skript = MathMLSkript("x^2 + &alpha;", {.mathPlayer = false});
  const std::string xhtml = MathMLXhtmlSeite(skript);
  EXPECT_EQ(xhtml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE html PUBLIC "
                        "\"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\"\r\n               \"",
                        0),
            0u);
  // The preview page imports the MathPlayer namespace and uses the background colour FFFFE7 before
  // the script.
  const std::string htm = MathMLVorschauSeite(MathMLSkript("x", {}));
  EXPECT_NE(htm.find("   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n<script src="),
            std::string::npos);
  EXPECT_NE(htm.find("<BODY bgcolor=\"#FFFFE7\">\r\n<!-- Beginn Formel:  x"), std::string::npos);
  EXPECT_TRUE(htm.ends_with("</BODY>\r\n</HTML>\r\n"));
}

// The shipped reference page is the one the table writes, and it names every
// entity of the table.
TEST(FormelEditor, SonderzeichenSeite) {
  // The tests run in the source tree.
  const char* quelle = std::getenv("ORVALO_SOURCE_DIR");
  // ORVALO_SOURCE_DIR is used when set, otherwise the working directory.
  auto datei = TextDateiLesen(std::string(quelle ? quelle : ".") + "/data/Formel/sonder.htm");
  ASSERT_TRUE(datei.has_value()) << "data/Formel/sonder.htm fehlt (formula_sonderseite)";
  const std::string seite = SonderzeichenSeite();
  EXPECT_EQ(*datei, seite) << "data/Formel/sonder.htm neu schreiben: build/formula/formula_sonderseite";
  // Each entity name must appear as an escaped code cell, i.e. "<code>&amp;name;</code>".
  for (const Entitaet& e : BekannteEntitaeten())
    EXPECT_NE(seite.find("<code>&amp;" + std::string(e.name) + ";</code>"), std::string::npos) << e.name;
}
