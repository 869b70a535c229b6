// `trivox --dreieck …` called as a function: the printed lines, the two
// solutions, refusals (exit 1), wrong usage (exit 2) and the --svg picture.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "triangles/dreieckaufruf.h"

namespace orvalo {
namespace {

namespace fs = std::filesystem;

// Holds the result of one call: the exit code and the full text written to each of the two
// streams.
struct Lauf {
  int ende;
  std::string aus, fehler;
};

// Passes "," as the decimal sign and collects both streams in string streams, so each test can
// compare the exact printed text.
Lauf Aufrufen(const std::vector<std::string>& argumente) {
  std::ostringstream aus, fehler;
  int ende = DreieckBerechnen(argumente, ",", aus, fehler);
  return {ende, aus.str(), fehler.str()};
}

TEST(DreieckAufruf, BeliebigesDreieck) {
  Lauf l = Aufrufen({"a=3", "b=4", "c=5"});
  EXPECT_EQ(l.ende, 0);
  EXPECT_EQ(l.aus,
            "a = 3,00\nb = 4,00\nc = 5,00\nalfa = 36,87\nbeta = 53,13\ngamma = 90,00\n"
            "A = 6,00\nu = 12,00\nha = 4,00\nhb = 3,00\nhc = 2,40\n");
  EXPECT_EQ(l.fehler, "");
}

TEST(DreieckAufruf, ZweiLoesungenDurchLeerzeileGetrennt) {
  Lauf l = Aufrufen({"a=5", "b=7", "alfa=30"});
  EXPECT_EQ(l.ende, 0);
  std::size_t leer = l.aus.find("\n\n");
  ASSERT_NE(leer, std::string::npos);
  EXPECT_NE(l.aus.substr(0, leer).find("beta = 44,43"), std::string::npos);
  EXPECT_NE(l.aus.substr(leer).find("beta = 135,57"), std::string::npos);
  // Each solution prints 11 lines (six parts, then A, u, ha, hb, hc); two solutions are 22 lines,
  // and the blank separator line makes 23.
  EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 23);
}

TEST(DreieckAufruf, Rechtwinklig) {
  // With h = c/2 the right angle's vertex lies on the circle over c, so p = q = 2, a = b = 4/√2 ≈
  // 2,83 and both angles are 45°; this mode prints degree signs and gamma as a bare 90.
  Lauf l = Aufrufen({"--rechtwinklig", "c=4", "h=2"});
  EXPECT_EQ(l.ende, 0);
  EXPECT_EQ(l.aus,
            "a = 2,83\nb = 2,83\nc = 4,00\np = 2,00\nq = 2,00\nh = 2,00\n"
            "alfa = 45,00\xC2\xB0\nbeta = 45,00\xC2\xB0\ngamma = 90\xC2\xB0\n");
}

// Cases the window refuses: its message on the error stream, exit 1.
TEST(DreieckAufruf, VerweigertMitMeldung) {
  // Triangle inequality with equality, only two values, three angles, a leg longer than the
  // hypotenuse, and three lengths in the right-triangle mode.
  const std::vector<std::vector<std::string>> faelle = {
      {"a=1", "b=2", "c=3"}, {"a=3", "b=4"}, {"alfa=50", "beta=60", "gamma=70"},
      {"--rechtwinklig", "a=5", "c=3"}, {"--rechtwinklig", "a=3", "b=4", "c=5"}};
  for (const auto& argumente : faelle) {
    Lauf l = Aufrufen(argumente);
    EXPECT_EQ(l.ende, 1) << argumente[0];
    EXPECT_EQ(l.aus, "");
    EXPECT_TRUE(l.fehler.rfind("Die Aufgabe", 0) == 0 || l.fehler.rfind("Bitte geben", 0) == 0)
        << l.fehler;
  }
}

TEST(DreieckAufruf, FalscherAufruf) {
  // Each case is malformed usage: --svg without a file, a repeated name, an unknown or
  // mode-foreign name, a missing '=' or name, an unknown option, or --svg given twice.
  const std::vector<std::vector<std::string>> faelle = {
      {},
      {"--svg"},
      {"a=3", "b=4", "c=5", "--svg"},
      {"a=3", "a=4", "c=5"},
      {"x=3", "b=4", "c=5"},
      {"--rechtwinklig", "alfa=30", "c=5"},
      {"p=3", "q=4"},
      {"a3", "b=4", "c=5"},
      {"=3", "b=4", "c=5"},
      {"a=3", "b=4", "c=5", "--grad"},
      {"a=3", "b=4", "c=5", "--svg", "x.svg", "--svg", "y.svg"},
  };
  for (const auto& argumente : faelle) {
    Lauf l = Aufrufen(argumente);
    EXPECT_EQ(l.ende, 2) << (argumente.empty() ? "" : argumente[0]);
    EXPECT_EQ(l.aus, "");
    EXPECT_NE(l.fehler.find("Aufruf:\ntrivox --dreieck"), std::string::npos);
  }
}

TEST(DreieckAufruf, SvgDatei) {
  // The process id in the folder name keeps concurrent test runs from sharing files.
  fs::path ordner = fs::path(::testing::TempDir()) / ("dreieck_svg_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::path datei = ordner / "bild.svg";
  Lauf l = Aufrufen({"a=3", "b=4", "c=5", "--svg", datei.string()});
  EXPECT_EQ(l.ende, 0);
  std::ifstream ein(datei, std::ios::binary);
  std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  EXPECT_NE(inhalt.find("<svg width='15cm' height='4.40cm'"), std::string::npos);
  // The last 10 bytes are "</svg>" (6) followed by two CRLF line ends (4).
  EXPECT_EQ(inhalt.substr(inhalt.size() - 10), "</svg>\r\n\r\n");

  // The right triangle 3, 4, 5 gives the same picture.
  fs::path rechtwinklig = ordner / "recht.svg";
  // Legs 3 and 4 give the same triangle as a=3, b=4, c=5, so the two files must match byte for
  // byte.
  EXPECT_EQ(Aufrufen({"--rechtwinklig", "a=3", "b=4", "--svg", rechtwinklig.string()}).ende, 0);
  std::ifstream ein2(rechtwinklig, std::ios::binary);
  std::string inhalt2((std::istreambuf_iterator<char>(ein2)), std::istreambuf_iterator<char>());
  EXPECT_EQ(inhalt2, inhalt);

  // The folder "fehlt" is never created, so opening the file fails and the call exits 1 with the
  // path in its message.
  Lauf fehler = Aufrufen({"a=3", "b=4", "c=5", "--svg", (ordner / "fehlt" / "x.svg").string()});
  EXPECT_EQ(fehler.ende, 1);
  EXPECT_NE(fehler.fehler.find("x.svg\" kann nicht geschrieben werden."), std::string::npos);

  // A refused task writes no picture.
  EXPECT_EQ(Aufrufen({"a=1", "b=2", "c=3", "--svg", (ordner / "nie.svg").string()}).ende, 1);
  EXPECT_FALSE(fs::exists(ordner / "nie.svg"));
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace orvalo
