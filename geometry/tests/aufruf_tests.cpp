// The command-line job `trivox --geometry …`, called as a function.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "geometry/geometrie_aufruf.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Holds the exit code and the text of both output streams from one run.
struct Lauf {
  int code;
  std::string aus, fehler;
};

Lauf Starten(std::vector<std::string> argumente) {
  std::ostringstream aus, fehler;
  // The job writes into the two given streams, so each run's messages can be checked directly.
  int code = GeometrieAufgabenLoesen(argumente, aus, fehler);
  return {code, aus.str(), fehler.str()};
}

std::string Bytes(const fs::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Aufruf : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and clearing the folder first stops old
    // files from counting.
    ordner_ = fs::temp_directory_path() / ("geometrie_aufruf_" + std::to_string(getpid()));
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    aufgaben_ = (ordner_ / "aufgaben.txt").string();
    // Windows-1252 with a comment holding "ä": the reader accepts it.
    std::ofstream(aufgaben_, std::ios::binary)
        << "Lage(Punkt(1,2,3);Ebene(2,3,-1,-4)) // Lage \xE4ndern\r\n"
           "Abstand(Punkt(P1);Punkt(0,0,0))\r\n";
    // This folder is not created here; the run has to create it.
    ausgabe_ = (ordner_ / "seite").string();
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
  std::string aufgaben_, ausgabe_;
};

TEST_F(Aufruf, SchreibtSeitenUndWelten) {
  // "--size 500" is capped to 100, as the world header checked below shows.
  Lauf l = Starten({aufgaben_, "--output", ausgabe_, "--size", "500"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_NE(l.aus.find("2 Aufgabenzeilen"), std::string::npos);
  fs::path o(ausgabe_);
  for (const char* datei : {"geometrierechner.htx", "geometrierechner.htm", "tmp1.wrl"})
    EXPECT_TRUE(fs::exists(o / datei)) << datei;
  EXPECT_FALSE(fs::exists(o / "tmp2.wrl"));  // without a kit model P1 stays unresolved
  std::string htx = Bytes(o / "geometrierechner.htx");
  EXPECT_NE(htx.find("Unbekannte Aufgabenstellung"), std::string::npos);
  EXPECT_NE(htx.find("Berechnung Abstand Punkt - Ebene"), std::string::npos);
  EXPECT_NE(htx.find("SRC = 'tmp1.wrl'"), std::string::npos);
  EXPECT_NE(Bytes(o / "tmp1.wrl").find("# KS RGB(255, 255, 255), 0.8, 100,"), std::string::npos);
}

TEST_F(Aufruf, SchalterLassenTeileWeg) {
  // Options may come before and after the task file. Without the overview, the steps and the
  // graphics, the page loses those parts, yet the world file is still written.
  Lauf l = Starten({"--no-overview", aufgaben_, "--no-steps", "--output", ausgabe_, "--no-graphics"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  std::string htx = Bytes(fs::path(ausgabe_) / "geometrierechner.htx");
  EXPECT_EQ(htx.find("<embed"), std::string::npos);
  EXPECT_EQ(htx.find("Berechnung Abstand"), std::string::npos);
  EXPECT_EQ(htx.find("bgcolor=#FFEAAA"), std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(ausgabe_) / "tmp1.wrl"));
}

TEST_F(Aufruf, FalscheAufrufeUndFehlendeDateien) {
  struct Fall {
    std::vector<std::string> argumente;
    int code;
    const char* meldung;
  };
  // Usage errors return 2 and file errors return 1. In the last case the output folder's path is
  // taken by the task file, so the folder cannot be created.
  const Fall faelle[] = {
      {{}, 2, "braucht eine Aufgabendatei"},
      {{aufgaben_}, 2, "--output"},
      {{aufgaben_, "--output"}, 2, "--output braucht einen Wert"},
      {{aufgaben_, "--output", ausgabe_, "--size"}, 2, "--size braucht einen Wert"},
      {{aufgaben_, "--output", ausgabe_, "--bunt"}, 2, "Unbekannte Option: --bunt"},
      {{aufgaben_, "zwei.txt", "--output", ausgabe_}, 2, "Zu viele Angaben"},
      {{aufgaben_, "--output", "a", "--output", "b"}, 2, "doppelt"},
      {{(ordner_ / "fehlt.txt").string(), "--output", ausgabe_}, 1, "fehlt.txt\" kann nicht gelesen werden"},
      {{aufgaben_, "--output", aufgaben_}, 1, "kann nicht angelegt werden"},
  };
  for (const Fall& f : faelle) {
    Lauf l = Starten(f.argumente);
    // The message is checked only as a part of the error stream.
    EXPECT_EQ(l.code, f.code) << f.meldung;
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
  }
}

}  // namespace
}  // namespace orvalo
