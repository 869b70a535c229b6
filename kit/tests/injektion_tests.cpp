// Hostile files: a settings file whose world records and a scene script whose
// slider lists carry JavaScript and VRML text. The world keeps none of it
// outside comments and string fields: numbers are written as numbers, names
// keep only name characters, and a real VRML parser reads the world cleanly.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "common/textdatei.h"
#include "kit/einstellungsdatei.h"
#include "kit/modell.h"
#include "vrml/tests/vrml_pruefung.h"

namespace orvalo {
namespace {

const std::filesystem::path kOrdner = std::filesystem::path(ORVALO_KIT_TESTS_DIR) / "injektion";

std::string Welt() {
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  const auto einstellungen = TextDateiLesen(kOrdner / "3d.txt");
  const auto skript = TextDateiLesen(kOrdner / "szene.wrs");
  if (!einstellungen || !skript) return {};
  EXPECT_EQ(EinstellungenAusText(*einstellungen, {vrml, kit, farben}), 130);
  vrml.skriptText = *skript;
  return SkriptUebersetzen(*skript, true, vrml, kit);
}

TEST(Injektion, WeltEnthaeltKeinenFremdtext) {
  const std::string welt = Welt();
  ASSERT_NE(welt.find("DEF SchieberV2"), std::string::npos);
  // "BOESE" stands where numbers belong, "NAMEN" in names: neither may leave
  // a comment or a string field, and a name keeps only name characters.
  const std::regex name(R"(^[^"#',.\[\\\]{}]*NAMEN[^"#',.\[\\\]{}]*(\.[a-z_]+)?$)");
  int zeilen = 0, namen = 0;
  for (const std::string& zeile : Zeilen(welt)) {
    if (zeile.starts_with("#") || zeile.starts_with("string \"")) continue;
    ++zeilen;
    EXPECT_EQ(zeile.find("BOESE"), std::string::npos) << zeile;
    std::istringstream woerter(zeile);
    for (std::string wort; woerter >> wort;)
      if (wort.find("NAMEN") != std::string::npos) {
        ++namen;
        EXPECT_TRUE(std::regex_match(wort, name)) << zeile;
      }
  }
  EXPECT_GT(zeilen, 100);
  EXPECT_GE(namen, 6);
  const vrmlpruefung::Ergebnis p = vrmlpruefung::Pruefen(welt, "injektion");
  EXPECT_TRUE(p.gueltig()) << p.meldungen;
}

// A number in a field stays as written; other text is read as a number.
TEST(Injektion, RahmenUndReglerSchreibenZahlen) {
  const std::string welt = Welt();
  for (const char* teil : {"rotation 1 0 0 100\r\n", "translation 0 0 0 \r\n",
                           "rotation  0 1 0 0 \r\n", "trans1[0]=x*(1);", "trans2[0]=x*(0);",
                           "trans2[2]=-x*(0);", "trans2[1]=x*(1e1);", "trans0[0]=x*(2);"})
    EXPECT_NE(welt.find(teil), std::string::npos) << teil;
}

}  // namespace
}  // namespace orvalo
