// The page templates, the formula block and the settings file.
#include <gtest/gtest.h>

#include <filesystem>

#include "formula/mathml.h"
#include "htmleditor/einstellungen.h"
#include "htmleditor/vorlagen.h"

using namespace orvalo;

// Every line ends in CR LF, and the body lines are indented by one blank, unlike the MathML
// template.
TEST(Vorlagen, SeitenVorlage) {
  EXPECT_EQ(SeitenVorlage(),
            "<HTML>\r\n<HEAD>\r\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
            "<META NAME=\"Author\" CONTENT=\"...\">\r\n"
            "<META NAME=\"GENERATOR\" CONTENT=\"Calvio 6.1\">\r\n"
            "<TITLE>...</TITLE>\r\n</HEAD>\r\n"
            " <BODY BGCOLOR = \"#FFFFFF\">\r\n \r\n </BODY>\r\n </HTML>\r\n");
}

// ct appears twice: before the OBJECT element and again after the import line.
TEST(Vorlagen, MathMLVorlage) {
  const char* ct = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n";
  EXPECT_EQ(MathMLVorlage(),
            std::string("<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\r\n<HEAD>\r\n") + ct +
                "<OBJECT\r\n   Id = MathPlayer\r\n"
                "   CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"\r\n>\r\n</OBJECT>\r\n"
                "<?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n" +
                ct +
                "<META NAME=\"Author\" CONTENT=\"...\">\r\n"
                "<META NAME=\"GENERATOR\" CONTENT=\"Calvio 6.3\">\r\n"
                "<TITLE>...</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR = \"#FFFFFF\">\r\n \r\n"
                "</BODY>\r\n</HTML>\r\n");
}

// The block is checked as a fixed head, a fixed foot and a middle. The head repeats the formula
// text with two blanks on each side, and the middle must be MathMLUmwandeln's output with an empty
// second argument, using the "m:" prefix.
TEST(Vorlagen, FormelBlock) {
  const std::string block = FormelBlock("(a)/(b)");
  const std::string kopf = "\r\n<!-- Beginn Formel:  (a)/(b)  -->\r\n<font size=\"\" face=\"\">\r\n";
  const std::string fuss = "\r\n</font>\r\n<!--  ----------Ende Formel-------------  -->\r\n";
  ASSERT_TRUE(block.starts_with(kopf)) << block;
  ASSERT_TRUE(block.ends_with(fuss)) << block;
  // The two ASSERTs above guarantee the block is at least as long as head plus foot, so this
  // substr stays in range.
  const std::string mitte = block.substr(kopf.size(), block.size() - kopf.size() - fuss.size());
  EXPECT_EQ(mitte, MathMLUmwandeln("(a)/(b)", ""));
  EXPECT_TRUE(mitte.starts_with("<m:math>")) << mitte;
  EXPECT_NE(mitte.find("<m:mfrac>"), std::string::npos);
}

// The text is eight CR LF lines in the order ansicht, fensterzustand, breite, hoehe, oben, links,
// browserBreite, browserHoehe; Nebeneinander is written as 2. Reading the text back must give an
// equal struct, negative oben included.
TEST(QuillonEinstellungen, TextHinUndZurueck) {
  QuillonEinstellungen e;
  e.ansicht = Ansicht::Nebeneinander;
  e.fensterzustand = 2;
  e.breite = 12000;
  e.hoehe = 8000;
  e.oben = -120;
  e.links = 3000;
  e.browserBreite = 5500;
  e.browserHoehe = 2500;
  EXPECT_EQ(EinstellungenText(e), "2\r\n2\r\n12000\r\n8000\r\n-120\r\n3000\r\n5500\r\n2500\r\n");
  EXPECT_EQ(EinstellungenAusText(EinstellungenText(e)), e);
}

// The defaults are written as 1, 0, 9000, 7000, 500, 500, 4000, 3000. A missing file and an empty
// text both give them.
TEST(QuillonEinstellungen, UnlesbaresGibtDieVorgabe) {
  const QuillonEinstellungen vorgabe;
  EXPECT_EQ(EinstellungenText(vorgabe), "1\r\n0\r\n9000\r\n7000\r\n500\r\n500\r\n4000\r\n3000\r\n");
  EXPECT_EQ(EinstellungenLaden("/gibt/es/nicht/quillon.txt"), vorgabe);
  EXPECT_EQ(EinstellungenAusText(""), vorgabe);
  // Values as the old program printed them (a blank before a number) are
  // read; a line that is no number or out of range keeps its default.
  QuillonEinstellungen e = EinstellungenAusText(" 4\r\n 9\r\nbreit\r\n 6000\r\n");
  // " 4" has a leading blank and is still read.
  EXPECT_EQ(e.ansicht, Ansicht::NurText);
  // " 9" is out of range for the window state, so 0 stays.
  EXPECT_EQ(e.fensterzustand, 0);
  // "breit" is no number, so 9000 stays; the line still counts, so " 6000" lands in hoehe.
  EXPECT_EQ(e.breite, 9000);
  EXPECT_EQ(e.hoehe, 6000);
  // Lines the text does not have keep their defaults.
  EXPECT_EQ(e.browserHoehe, 3000);
  // 7 is out of range for the view, so the default (written as 1) stays.
  EXPECT_EQ(EinstellungenAusText("7\n").ansicht, Ansicht::Uebereinander);
  // A negative width is out of range and keeps 9000.
  EXPECT_EQ(EinstellungenAusText("1\n0\n-5\n").breite, 9000);
}

TEST(QuillonEinstellungen, DateiHinUndZurueck) {
  const auto datei = std::filesystem::temp_directory_path() /
                     ("quillon_einstellungen_" + std::to_string(::getpid()) + ".txt");
  QuillonEinstellungen e;
  e.ansicht = Ansicht::NurBrowser;
  e.browserBreite = 7777;
  ASSERT_TRUE(EinstellungenSpeichern(datei, e));
  EXPECT_EQ(EinstellungenLaden(datei), e);
  std::filesystem::remove(datei);
}
