/*
 * Checks --mathml: the command prints MathMLUmwandeln's result followed by a newline. --mode may
 * stand before or after the formula. Misuse exits 2 with the usage text and no output, and the
 * built program gives the same text without a display.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "formula/mathml.h"
#include "shell/kommandozeile.h"

using namespace orvalo;

TEST(MathMLKommando, GibtDieFormelAus) {
  struct Fall { std::vector<std::string> args; std::string aus; };
  const Fall faelle[] = {
      {{"--mathml", "vek(AB)"},
       "<m:math>\r\n<m:mrow><m:mover><m:mrow><m:mi>A</m:mi><m:mi>B</m:mi></m:mrow><m:mrow>"
       "<m:mo>&rarr;</m:mo></m:mrow></m:mover></m:mrow>\r\n</m:math>\n"},
      {{"--mathml", "x", "--mode", "2"}, MathMLUmwandeln("x", "2") + "\n"},
      {{"--mathml", "--mode", "1", "a/(b)"}, MathMLUmwandeln("a/(b)", "1") + "\n"},
  };
  for (const Fall& f : faelle) {
    std::ostringstream aus, fehler;
    EXPECT_EQ(KommandozeileAusfuehren(f.args, aus, fehler), 0);
    EXPECT_EQ(aus.str(), f.aus);
  }
}

TEST(MathMLKommando, FalscheBenutzung) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--mathml"}, {"--mathml", "x", "--mode"}, {"--mathml", "x", "--mode", "3"},
           {"--mathml", "x", "y"}}) {
    std::ostringstream aus, fehler;
    EXPECT_EQ(KommandozeileAusfuehren(args, aus, fehler), 2);
    EXPECT_NE(fehler.str().find("--mathml FORMEL"), std::string::npos);
    EXPECT_TRUE(aus.str().empty());
  }
}

TEST(MathMLKommando, ProgrammOhneAnzeige) {
  std::string datei = ::testing::TempDir() + "mathml_out.txt";
  std::string befehl = std::string("env -u DISPLAY ") + TRIVOX_BIN + " --mathml 'vek(AB)' > " + datei;
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  // The file is read in binary so the CRLF pairs reach the comparison unchanged.
  std::FILE* f = std::fopen(datei.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char puffer[512] = {};
  std::size_t n = std::fread(puffer, 1, sizeof puffer - 1, f);
  std::fclose(f);
  // Without --mode the formula is converted with an empty mode string.
  EXPECT_EQ(std::string(puffer, n), MathMLUmwandeln("vek(AB)", "") + "\n");
  std::remove(datei.c_str());
}
