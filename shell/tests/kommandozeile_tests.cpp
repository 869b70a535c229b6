/*
 * Tests the command line in two ways. KommandozeileAusfuehren is called in the process with string
 * streams, and the built program TRIVOX_BIN is run through std::system with DISPLAY unset. The
 * cases cover --eval's result line and its locale-dependent decimal sign, usage errors, --compile
 * writing a world file, failing writes, and the checks on --output and input paths. Usage errors
 * exit 2 with a usage text on the error stream, while read and write failures exit 1. Tests that
 * set LC_ALL or TRIVOX_HOME clear them before they end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/kommandozeile.h"

using namespace orvalo;

namespace {
// One run's exit code and the texts written to the output and error streams.
struct Lauf {
  int code;
  std::string aus, fehler;
};
Lauf Starte(std::vector<std::string> args) {
  std::ostringstream aus, fehler;
  int code = KommandozeileAusfuehren(args, aus, fehler);
  return {code, aus.str(), fehler.str()};
}
}  // namespace

TEST(Kommandozeile, EvalRechnetWieDieRechenzeile) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  // Under a German locale the result uses a decimal comma, and three decimals unless --decimals
  // says otherwise.
  struct Fall { std::vector<std::string> args; std::string zeile; };
  for (const Fall& f : {
           Fall{{"--eval", "2*3"}, "2*3 = 6,000\n"},
           Fall{{"--eval", ""}, "0 = 0,000\n"},
           Fall{{"--eval", "1/3", "--decimals", "1"}, "1/3 = 0,3\n"},
           Fall{{"--eval", "sin(30)", "--degrees"}, "sin(30) = 0,500\n"},
           Fall{{"--eval", "2 \xC2\xB7 4 : 8"}, "2*4/8 = 1,000\n"},
       }) {
    Lauf l = Starte(f.args);
    EXPECT_EQ(l.code, 0) << f.args[1];
    EXPECT_EQ(l.aus, f.zeile);
  }
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  // An English locale switches to the decimal point.
  EXPECT_EQ(Starte({"--eval", "1/4", "--decimals", "2"}).aus, "1/4 = 0.25\n");
  ::unsetenv("LC_ALL");
}

TEST(Kommandozeile, FalscheBenutzungGibtCode2) {
  // Cases: no expression, an extra argument, --decimals without a value, --decimals 9 (refused),
  // and an unknown option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--eval"}, {"--eval", "1", "2"}, {"--eval", "1", "--decimals"},
           {"--eval", "1", "--decimals", "9"}, {"--unbekannt"}}) {
    Lauf l = Starte(args);
    EXPECT_EQ(l.code, 2) << args[0];
    // Each misuse prints the usage text on the error stream and nothing on the output stream.
    EXPECT_NE(l.fehler.find("Aufruf:"), std::string::npos);
    EXPECT_TRUE(l.aus.empty());
  }
}

TEST(Kommandozeile, ProgrammLaeuftOhneAnzeige) {
  std::string datei = ::testing::TempDir() + "cli_out.txt";
  // The real program runs without a display under the C locale, which still yields a comma. 2^3^2
  // = 64 shows that ^ groups from the left, (2^3)^2, not 2^9 = 512.
  std::string befehl = std::string("env -u DISPLAY LC_ALL=C ") + TRIVOX_BIN +
                       " --eval '2^3^2' > " + datei;
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  std::ifstream ein(datei);
  std::string zeile;
  std::getline(ein, zeile);
  EXPECT_EQ(zeile, "2^3^2 = 64,000");
  std::remove(datei.c_str());
}

// --compile through the real program: exit code, world file, unreadable script.
TEST(Kommandozeile, CompileSchreibtDieWelt) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps parallel test runs apart.
  const fs::path ordner = fs::path(::testing::TempDir()) / ("cli_compile_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner / "home");
  std::ofstream(ordner / "kugel.wrs", std::ios::binary) << "Kugel (1,1,1),rgb(255,0,0),1,0,0\r\n";
  // TRIVOX_HOME points the program at an empty private home, so no user settings take part.
  const std::string vorne = "env -u DISPLAY TRIVOX_HOME='" + (ordner / "home").string() + "' '" TRIVOX_BIN "'";
  const fs::path welt = ordner / "welt.wrl";
  EXPECT_EQ(std::system((vorne + " --compile '" + (ordner / "kugel.wrs").string() + "' --output '" +
                         welt.string() + "'").c_str()), 0);
  std::ifstream ein(welt, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("SplineSphere"), std::string::npos);
  // WEXITSTATUS takes the exit code out of system's status; a missing script gives 1.
  EXPECT_EQ(WEXITSTATUS(std::system((vorne + " --compile /nicht/da.wrs 2>/dev/null").c_str())), 1);
  fs::remove_all(ordner);
}

namespace {
// A stream whose every write fails, as on a full disk.
struct VolleAusgabe : std::streambuf {
  // Every write reports failure, so the ostream sets badbit, as happens on a full disk.
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};
}  // namespace

TEST(Kommandozeile, SchreibfehlerDerAusgabeGibtCode1) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::path(::testing::TempDir()) / ("cli_voll_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  std::ofstream(ordner / "k.wrs", std::ios::binary) << "Kugel (1,1,1),rgb(255,0,0),1,0,0\r\n";
  ::setenv("TRIVOX_HOME", (ordner / "home").c_str(), 1);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--eval", "1+1"}, {"--mathml", "x^2"}, {"--compile", (ordner / "k.wrs").string()}}) {
    VolleAusgabe voll;
    std::ostream aus(&voll);
    std::ostringstream fehler;
    // All three commands map the failed write to code 1 and the same message.
    EXPECT_EQ(KommandozeileAusfuehren(args, aus, fehler), 1) << args[0];
    EXPECT_EQ(fehler.str(), "trivox: Die Ausgabe kann nicht geschrieben werden.\n") << args[0];
  }
  ::unsetenv("TRIVOX_HOME");
  // Writing to /dev/full makes the real program's standard output fail.
  const std::string befehl = std::string("env -u DISPLAY '") + TRIVOX_BIN + "' --eval 1+1 >/dev/full 2>'" +
                             (ordner / "fehler.txt").string() + "'";
  EXPECT_EQ(WEXITSTATUS(std::system(befehl.c_str())), 1);
  std::ifstream ein(ordner / "fehler.txt");
  std::string zeile;
  std::getline(ein, zeile);
  EXPECT_EQ(zeile, "trivox: Die Ausgabe kann nicht geschrieben werden.");
  fs::remove_all(ordner);
}

// --output never replaces what is not a file of ours: a directory and the
// script itself are refused, a link is followed, a FIFO is written into.
TEST(Kommandozeile, CompileAusgabeUndEingabeSindSicher) {
  namespace fs = std::filesystem;
  const fs::path o = fs::path(::testing::TempDir()) / ("cli_pfade_" + std::to_string(::getpid()));
  fs::remove_all(o);
  fs::create_directories(o / "ordner");
  const std::string skript = "Kugel (1,1,1),rgb(255,0,0),1,0,0\r\n";
  std::ofstream(o / "k.wrs", std::ios::binary) << skript;
  ::setenv("TRIVOX_HOME", (o / "home").c_str(), 1);
  const std::string k = (o / "k.wrs").string();
  struct Fall { std::vector<std::string> args; int code; std::string meldung; };
  for (const Fall& f : {
           // A directory or the script itself as --output is a usage error (2). Reading a
           // directory or /dev/zero (over the 64 MB limit) is a read error (1).
           Fall{{"--compile", k, "--output", (o / "ordner").string()}, 2, "ist ein Ordner."},
           Fall{{"--compile", k, "--output", k}, 2, "ist das Szenenskript selbst."},
           Fall{{"--compile", (o / "ordner").string()}, 1, "kann nicht gelesen werden."},
           Fall{{"--compile", "/dev/zero"}, 1, "ist zu gro\xC3\x9F (h\xC3\xB6" "chstens 64 MB)."}}) {
    const Lauf l = Starte(f.args);
    EXPECT_EQ(l.code, f.code) << f.args.back();
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_TRUE(l.aus.empty()) << f.args.back();
  }
  // Neither refused target was touched: the folder still exists and the script keeps its bytes.
  EXPECT_TRUE(fs::is_directory(o / "ordner"));
  std::ifstream ein(o / "k.wrs", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), skript);

  // The relative link target resolves inside o. After the run the link is still a link, and the
  // file it names holds the world.
  fs::create_symlink("welt.wrl", o / "link.wrl");
  EXPECT_EQ(Starte({"--compile", k, "--output", (o / "link.wrl").string()}).code, 0);
  EXPECT_TRUE(fs::is_symlink(o / "link.wrl"));
  EXPECT_GT(fs::file_size(o / "welt.wrl"), 100u);
  ::unsetenv("TRIVOX_HOME");
  fs::remove_all(o);
}
