// The command line: the start file, `--convert` through the function and
// once through the real program, `--help`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formula/mathml.h"
#include "htmleditor/quillon_aufruf.h"
#include "htmleditor/speichern.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& datei) {
  // Binary mode, so CR LF is compared byte for byte.
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

void Schreiben(const fs::path& datei, const std::string& text) {
  std::ofstream(datei, std::ios::binary) << text;
}

class Umwandeln : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs and tests apart; remove_all clears whatever an
    // earlier run left behind.
    ordner_ = fs::temp_directory_path() /
              ("quillon_aufruf_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }

  int Aufruf(const std::vector<std::string>& argumente) {
    // Both streams are cleared so that each call's messages are checked alone.
    aus_.str("");
    fehler_.str("");
    return QuillonAuftragAusfuehren(argumente, aus_, fehler_);
  }

  fs::path ordner_;
  std::ostringstream aus_, fehler_;
};

// A page as the calculators write their .htx: Windows-1252, CR LF.
const std::string kHtx =
    "<HTML>\r\n<BODY>\r\n<p>L\xF6sung: $x_1 = (3)/(4)$, $vek(AB) = vec(1|2|3)$</p>\r\n"
    "</BODY>\r\n</HTML>\r\n";

}  // namespace

TEST(StartDatei, AnfuehrungszeichenUndVorgabe) {
  const fs::path pv = "/home/l/.local/share/trivox";
  EXPECT_EQ(StartDatei({}, pv), pv / "willkommen.htm");
  // The two pieces of a quoted path with a blank are joined with one blank, and the quotes are
  // dropped.
  EXPECT_EQ(StartDatei({"\"/tmp/mein", "Blatt.htx\""}, pv), "/tmp/mein Blatt.htx");
  EXPECT_EQ(StartDatei({"gls.htx"}, pv), "gls.htx");
  // Only quotation marks: empty after erasing, so the start page.
  EXPECT_EQ(StartDatei({"\"\""}, pv), pv / "willkommen.htm");
}

TEST_F(Umwandeln, SchreibtDieHtmNebenDerHtx) {
  Schreiben(ordner_ / "gls.htx", kHtx);
  EXPECT_EQ(Aufruf({"--convert", (ordner_ / "gls.htx").string()}), 0) << fehler_.str();
  // The converted page plus one CR LF, the line end found in the page.
  EXPECT_EQ(Inhalt(ordner_ / "gls.htm"), FormelnErsetzen(kHtx) + "\r\n");
  EXPECT_NE(aus_.str().find("gls.htm"), std::string::npos);
  // Converting only reads the .htx.
  EXPECT_EQ(Inhalt(ordner_ / "gls.htx"), kHtx);  // the page itself untouched
}

TEST_F(Umwandeln, FehlerUndFalscheAufrufe) {
  Schreiben(ordner_ / "seite.htm", "$x$");
  // A directory named blockiert.htm makes writing the converted blockiert.htx fail, which gives
  // exit code 1.
  fs::create_directory(ordner_ / "blockiert.htm");
  Schreiben(ordner_ / "blockiert.htx", "$x$");
  struct Fall {
    std::vector<std::string> argumente;
    int code;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"--convert", (ordner_ / "seite.htm").string()}, 2, "ist keine .htx-Seite"},
      {{"--convert"}, 2, "braucht eine .htx-Seite"},
      {{"--convert", "a.htx", "b.htx"}, 2, "Zu viele Angaben: b.htx"},
      {{"--convert", (ordner_ / "fehlt.htx").string()}, 1, "kann nicht gelesen werden"},
      {{"--convert", (ordner_ / "blockiert.htx").string()}, 1, "kann nicht geschrieben werden"},
      {{"--umwandeln"}, 2, "Unbekannte Option: --umwandeln"},
  };
  for (const Fall& f : faelle) {
    // The last argument identifies the failing case.
    EXPECT_EQ(Aufruf(f.argumente), f.code) << f.argumente.back();
    EXPECT_NE(fehler_.str().find(f.meldung), std::string::npos) << fehler_.str();
  }
  // A rejected .htm page keeps its content.
  EXPECT_EQ(Inhalt(ordner_ / "seite.htm"), "$x$");
}

TEST_F(Umwandeln, HilfeAufDeutsch) {
  EXPECT_EQ(Aufruf({"--help"}), 0);
  EXPECT_NE(aus_.str().find("quillon --convert SEITE.htx"), std::string::npos);
  EXPECT_NE(aus_.str().find("startet den HTML-Editor"), std::string::npos);
  EXPECT_TRUE(IstQuillonAuftrag({"--help"}));
  EXPECT_FALSE(IstQuillonAuftrag({"seite.htm"}));
  EXPECT_FALSE(IstQuillonAuftrag({}));
}

// The real program, without any display: exit codes and the written page.
TEST_F(Umwandeln, DasProgrammOhneAnzeige) {
  Schreiben(ordner_ / "blatt.htx", kHtx);
  // An existing .htm must be replaced by the conversion.
  Schreiben(ordner_ / "blatt.htm", "alt");
  auto lauf = [&](const std::string& argumente) {
    // env -u removes the display variables, so the program must do the job without a display. Both
    // output streams go to aus.txt.
    std::string befehl = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                         std::string(QUILLON_BIN) + "' " + argumente + " >'" +
                         (ordner_ / "aus.txt").string() + "' 2>&1";
    int status = std::system(befehl.c_str());
    // A run ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(lauf("--convert '" + (ordner_ / "blatt.htx").string() + "'"), 0);
  // Matches HtmAusHtx applied to the raw bytes with CR LF.
  EXPECT_EQ(Inhalt(ordner_ / "blatt.htm"), HtmAusHtx(kHtx, "\r\n"));
  EXPECT_EQ(lauf("--convert '" + (ordner_ / "blatt.htm").string() + "'"), 2);
  EXPECT_NE(Inhalt(ordner_ / "aus.txt").find("keine .htx-Seite"), std::string::npos);
  // A missing page gives 1, not a usage error.
  EXPECT_EQ(lauf("--convert '" + (ordner_ / "nichts.htx").string() + "'"), 1);
  EXPECT_EQ(lauf("--help"), 0);
  EXPECT_NE(Inhalt(ordner_ / "aus.txt").find("Aufruf:"), std::string::npos);
}
