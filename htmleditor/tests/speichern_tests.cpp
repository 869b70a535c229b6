// Storing and previewing: which files "&Aktualisieren" writes and with what.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formula/mathml.h"
#include "formula/seitenskript.h"
#include "htmleditor/speichern.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

class Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() /
              ("quillon_speichern_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
};

}  // namespace

TEST(Speicherplan, ZielUndInhaltJeDateiart) {
  const std::string formeln = "<p>$x^2$ und $vec(1|2|3)$</p>\n";
  const std::string mathml = "<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\n" + formeln;
  struct Fall {
    fs::path datei;
    std::string text;
    std::vector<std::pair<fs::path, std::string>> dateien;
    fs::path ziel;
  };
  const Fall faelle[] = {
      // .htx: markup as typed, the .htm beside it converted plus a line end.
      {"/d/seite.htx", formeln,
       {{"/d/seite.htx", "<p>$x^2$ und $vec(1|2|3)$</p>\r\n"},
        {"/d/seite.htm", FormelnErsetzen("<p>$x^2$ und $vec(1|2|3)$</p>\r\n") + "\r\n"}},
       "/d/seite.htm"},
      // A folder with a dot and an upper-case extension change only the name.
      {"/home/a/.local/x.y/Seite.HTX", "$a$", {{"/home/a/.local/x.y/Seite.HTX", "$a$"},
        {"/home/a/.local/x.y/Seite.htm", FormelnErsetzen("$a$") + "\r\n"}},
       "/home/a/.local/x.y/Seite.htm"},
      // .htm declaring the prefix m: stored converted.
      {"/d/m.htm", mathml, {{"/d/m.htm", FormelnErsetzen(MitZeilenende(mathml, "\r\n"))}}, "/d/m.htm"},
      // A plain page keeps its dollar signs, as does a name without ".".
      {"/d/preise.htm", "5 $ und 10 $\n", {{"/d/preise.htm", "5 $ und 10 $\r\n"}}, "/d/preise.htm"},
      {"/d/ohnepunkt", "$x$", {{"/d/ohnepunkt", "$x$"}}, "/d/ohnepunkt"},
      {"/d/bild.svg", "<svg>$x$</svg>", {{"/d/bild.svg", "<svg>$x$</svg>"}}, "/d/bild.svg"},
  };
  for (const Fall& f : faelle) {
    Speicherplan plan = SpeicherplanFuer(f.datei, f.text, "\r\n");
    EXPECT_EQ(plan.ziel, f.ziel) << f.datei;
    ASSERT_EQ(plan.dateien.size(), f.dateien.size()) << f.datei;
    for (std::size_t i = 0; i < f.dateien.size(); ++i) {
      EXPECT_EQ(plan.dateien[i].datei, f.dateien[i].first) << f.datei;
      EXPECT_EQ(plan.dateien[i].text, f.dateien[i].second) << f.datei;
    }
  }
}

// The .htm of a .htx page with the MathML frame: the script line after the
// import line, then the converted page; a LF page keeps LF.
TEST(Speicherplan, HtmAusHtxMitSeitenskript) {
  const std::string kopf = "<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\n<HEAD>\n"
                           "<?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\n";
  const std::string rumpf = "</HEAD>\n<BODY>\n$ (a)/(b) $ und $sqr(2)$\n</BODY>\n";
  EXPECT_EQ(HtmAusHtx(kopf + rumpf, "\n"),
            kopf + SeitenSkriptZeile() + "\n" + FormelnErsetzen(rumpf) + "\n");
}

TEST(Speicherplan, DeklariertMathML) {
  EXPECT_TRUE(DeklariertMathML("<html xmlns:m=\"http://www.w3.org/1998/Math/MathML\">"));
  EXPECT_TRUE(DeklariertMathML("<HTML XMLNS:M='x'>"));
  EXPECT_FALSE(DeklariertMathML("<html xmlns=\"http://www.w3.org/1999/xhtml\">$a$"));
}

TEST_F(Ordner, SpeichernSchreibtHtxUndHtmInDerFormDerDatei) {
  DateiForm form;  // Windows-1252, CR LF
  const fs::path htx = ordner_ / "seite.htx";
  Speicherergebnis e = SeiteSpeichern(htx, "<p>M\xC3\xA4rz $x^2$</p>\n", form);
  EXPECT_FALSE(e.fehler);
  EXPECT_EQ(e.ziel, ordner_ / "seite.htm");
  EXPECT_EQ(Inhalt(htx), "<p>M\xE4rz $x^2$</p>\r\n");
  EXPECT_EQ(Inhalt(e.ziel), FormelnErsetzen("<p>M\xE4rz $x^2$</p>\r\n") + "\r\n");
}

TEST_F(Ordner, FehlgeschlagenesSchreibenWirdGemeldet) {
  DateiForm form;
  const fs::path datei = ordner_ / "fehlt" / "seite.htm";
  Speicherergebnis e = SeiteSpeichern(datei, "<p>x</p>\n", form);
  ASSERT_TRUE(e.fehler);
  EXPECT_EQ(*e.fehler, datei);
  // A directory in the place of the .htm: the .htx is written, the .htm not.
  fs::create_directory(ordner_ / "b.htm");
  e = SeiteSpeichern(ordner_ / "b.htx", "$a$", form);
  ASSERT_TRUE(e.fehler);
  EXPECT_EQ(*e.fehler, ordner_ / "b.htm");
  EXPECT_EQ(Inhalt(ordner_ / "b.htx"), "$a$");
  EXPECT_TRUE(fs::is_directory(ordner_ / "b.htm"));
}
