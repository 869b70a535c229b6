// Files in their own form: read, stored unchanged, the same bytes again.
#include <gtest/gtest.h>

#include "htmleditor/seitendatei.h"

using namespace orvalo;

// Each case must survive a round trip. DateiZerlegen detects the encoding and line end, the text
// comes back with LF only, and MitZeilenende plus Kodieren must rebuild exactly the original
// bytes.
TEST(Seitendatei, UnveraendertGespeichertGleicheBytes) {
  struct Fall {
    const char* name;
    std::string bytes;
    Kodierung kodierung;
    std::string zeilenende;
  };
  // A file with no line end at all, even an empty one, reports CR LF. A leading byte-order mark
  // comes back in the rebuilt bytes.
  const Fall faelle[] = {
      {"seite.htm", "<p>M\xE4rz\xA0" "5\x80</p>\r\n<p>x</p>\r\n", Kodierung::Windows1252, "\r\n"},
      {"seite.htm", "<p>M\xC3\xA4rz \xE2\x86\x92</p>\n<p>\xE2\x82\xAC</p>\n", Kodierung::Utf8, "\n"},
      {"seite.htx", "\xEF\xBB\xBF<p>$x^2$</p>\r\n", Kodierung::Utf8, "\r\n"},
      {"alt.htm", "<p>a</p>\r<p>b</p>\r", Kodierung::Windows1252, "\r"},
      {"welt.wrl", "#VRML V2.0 utf8\n", Kodierung::Utf8, "\n"},
      {"ohne.htm", "<p>ohne Zeilenende</p>", Kodierung::Windows1252, "\r\n"},
      {"leer.htm", "", Kodierung::Windows1252, "\r\n"},
      // The five bytes that Windows-1252 leaves unassigned survive as well.
      {"roh.txt", std::string("a\x81\x8D\x8F\x90\x9D" "b\r\n"), Kodierung::Windows1252, "\r\n"},
  };
  for (const Fall& f : faelle) {
    GeleseneDatei d = DateiZerlegen(f.bytes, f.name);
    EXPECT_EQ(d.form.kodierung, f.kodierung) << f.name;
    EXPECT_EQ(d.form.zeilenende, f.zeilenende) << f.name;
    // Whatever the file used (CR LF, CR alone as in "alt.htm", or LF), the parsed text holds no
    // CR.
    EXPECT_EQ(d.text.find('\r'), std::string::npos) << f.name;
    // IstAuszeichnung decides by file name whether the text counts as markup, which changes how
    // Kodieren treats characters the form cannot hold (see the next test).
    EXPECT_EQ(Kodieren(MitZeilenende(d.text, d.form.zeilenende), d.form, IstAuszeichnung(f.name)),
              f.bytes)
        << f.name;
  }
}

// With markup, a character missing from Windows-1252 is written as a numeric reference ("&#8594;")
// and the form stays Windows-1252. Without markup, Kodieren switches the passed form to UTF-8 and
// writes the text unchanged.
TEST(Seitendatei, ZeichenAusserhalbVonWindows1252GehenNichtVerloren) {
  DateiForm form;  // Windows-1252
  EXPECT_EQ(Kodieren("\xC3\xA4 \xE2\x86\x92 \xE2\x82\xAC", form, true), "\xE4 &#8594; \x80");
  EXPECT_EQ(form.kodierung, Kodierung::Windows1252);
  DateiForm text;
  EXPECT_EQ(Kodieren("\xC3\xA4 \xE2\x86\x92", text, false), "\xC3\xA4 \xE2\x86\x92");
  EXPECT_EQ(text.kodierung, Kodierung::Utf8);
}

// FormFuerNeu follows a charset in a meta tag or an XML declaration, in either case ("iso-8859-1"
// gives Windows-1252). Without one, .htm gets Windows-1252 while .wrl and .svg get UTF-8. Every
// new file gets CR LF.
TEST(Seitendatei, FormNeuerDateien) {
  struct Fall {
    std::string text;
    const char* name;
    Kodierung kodierung;
  };
  const Fall faelle[] = {
      {"<META CONTENT=\"text/html; charset=iso-8859-1\">", "neu.htm", Kodierung::Windows1252},
      {"<meta charset=\"UTF-8\">", "neu.htm", Kodierung::Utf8},
      {"<p>ohne Angabe</p>", "neu.htm", Kodierung::Windows1252},
      {"#VRML V2.0 utf8\n", "welt.wrl", Kodierung::Utf8},
      {"<svg></svg>", "bild.svg", Kodierung::Utf8},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "daten.xml", Kodierung::Windows1252},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(FormFuerNeu(f.text, f.name).kodierung, f.kodierung) << f.text;
    EXPECT_EQ(FormFuerNeu(f.text, f.name).zeilenende, "\r\n");
  }
  // A pure ASCII page that declares UTF-8 gets a typed "ä" as UTF-8.
  GeleseneDatei d = DateiZerlegen("<meta charset=\"utf-8\">\n", "seite.htm");
  // The declaration decides, even though ASCII-only bytes would fit either encoding.
  EXPECT_EQ(d.form.kodierung, Kodierung::Utf8);
}
