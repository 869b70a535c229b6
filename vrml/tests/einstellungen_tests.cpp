/*
 * Tests the settings file kept in VrmlZustand. EinstellungenLesen loads a file and
 * EinstellungenAusText parses text. EinstellungenText writes the state back, and EinstellungWert,
 * EinstellungSetzen and EinstellungFarbe address one value by section and position. The tests
 * check that reading the shipped file and writing it again gives the same bytes, and that a short
 * text stops at its first missing record while earlier values hold. They also check that a comma
 * ends a record when read, and that addresses outside the table give empty values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "vrml/vrmlzustand.h"
#include "vrml/tests/testhilfe.h"

namespace orvalo {
namespace {

const std::filesystem::path kDatei = std::filesystem::path(ORVALO_DATA_DIR) / "3d.txt";

TEST(Einstellungen, LiestDieMitgelieferteDatei) {
  VrmlZustand z;
  ASSERT_TRUE(EinstellungenLesen(z, kDatei));
  EXPECT_EQ(z.tmpSpeicher, "XXX");
  EXPECT_DOUBLE_EQ(z.faktor, 1);
  EXPECT_DOUBLE_EQ(z.zylinderRadius, 0.025);  // written " .025"
  EXPECT_DOUBLE_EQ(z.schriftgroesseKS, 8);
  EXPECT_EQ(z.weltDrehung, (std::array<std::string, 4>{"1", "0", "0", "0"}));
  EXPECT_EQ(EinstellungWert(z, 4, 7), "50");
  // The file is Windows-1252 with CR LF and "Fläche" in its marker.
  const auto roh = TextDateiLesen(kDatei);
  ASSERT_TRUE(roh);
  // Comparing with the raw bytes shows that writing reproduces the shipped file exactly, including
  // its encoding and CR LF line ends.
  EXPECT_EQ(EinstellungenText(z), *roh);
}

// Builds a settings text from the shipped file with several world values changed, keeping only its
// first bisSatz records, each ended by CR LF; a bisSatz above the record count keeps the whole
// text.
std::string Datei(std::size_t bisSatz) {
  VrmlZustand z;
  EinstellungenLesen(z, kDatei);
  z.hintergrundFarbe = {10, 20, 30};
  z.weltVerschiebung = {"1.5", "-2"};
  z.weltDrehung = {"0", "1", "0", "0.7"};
  z.textDrehung = "0.3";
  z.achsenZylinder = 1;
  z.faktor = 0.5;
  z.tmpSpeicher = "/tmp/orvalo";
  const auto saetze = test::Zeilen(EinstellungenText(z));
  std::string t;
  for (std::size_t i = 0; i < bisSatz && i < saetze.size(); ++i) t += saetze[i] + "\r\n";
  return t;
}

TEST(Einstellungen, UebernimmtWasDieWeltBraucht) {
  VrmlZustand z;
  EinstellungenAusText(z, Datei(1000));
  EXPECT_EQ(z.hintergrundFarbe.rot, 10);
  EXPECT_EQ(z.hintergrundFarbe.blau, 30);
  EXPECT_EQ(z.weltVerschiebung, (std::array<std::string, 2>{"1.5", "-2"}));
  EXPECT_EQ(z.weltDrehung, (std::array<std::string, 4>{"0", "1", "0", "0.7"}));
  EXPECT_EQ(z.textDrehung, "0.3");
  EXPECT_EQ(z.achsenZylinder, 1);
  EXPECT_DOUBLE_EQ(z.faktor, 0.5);
  EXPECT_EQ(z.tmpSpeicher, "/tmp/orvalo");
  // Writing what was read gives the same text again, so every changed field survives the round
  // trip.
  EXPECT_EQ(EinstellungenText(z), Datei(1000));
}

// A short file: what was read holds, the rest keeps its value.
TEST(Einstellungen, KurzeDateiEndetBeimErstenFehlendenSatz) {
  // Each case gives how many records are kept and the values expected after reading them; a field
  // whose record was cut keeps the value a fresh VrmlZustand starts with.
  struct Fall {
    std::size_t saetze;
    double faktor, achsenZylinder, rot;
    std::string tmp;
  };
  // Section 9 is records 75..90 (marker 75, Faktor 86, axes 89); 11.10 is record 120.
  for (const Fall& f : {Fall{0, 1, 0, 0, ""}, Fall{85, 1, 0, 0, ""}, Fall{86, 0.5, 0, 0, ""},
                        Fall{119, 0.5, 1, 0, ""}, Fall{120, 0.5, 1, 10, ""},
                        Fall{130, 0.5, 1, 10, "/tmp/orvalo"}}) {
    // With 85 records the Faktor record is cut, so faktor stays 1. With 86 records it reads 0.5.
    // The axes flag needs 89 records and the background red needs 120.
    VrmlZustand z;
    EinstellungenAusText(z, Datei(f.saetze));
    EXPECT_DOUBLE_EQ(z.faktor, f.faktor) << f.saetze;
    EXPECT_DOUBLE_EQ(z.achsenZylinder, f.achsenZylinder) << f.saetze;
    EXPECT_DOUBLE_EQ(z.hintergrundFarbe.rot, f.rot) << f.saetze;
    EXPECT_EQ(z.tmpSpeicher, f.tmp) << f.saetze;
  }
}

TEST(Einstellungen, FehlendeDateiAendertNichts) {
  VrmlZustand z;
  // A missing file returns false and leaves every field at its default.
  EXPECT_FALSE(EinstellungenLesen(z, "/nonexistent/3d.txt"));
  EXPECT_EQ(z.tmpSpeicher, "");
  EXPECT_DOUBLE_EQ(z.hintergrundFarbe.gruen, 0);
  EXPECT_EQ(EinstellungWert(z, 1, 1), "");
}

TEST(Einstellungen, KommaTrenntSaetze) {
  VrmlZustand z;
  // Datei(129) stops one record short of the full text, so the appended line becomes the last
  // record, the temp folder.
  std::string text = Datei(129) + "TMPSPEICHER:C:\\Daten,alt\r\n";
  EinstellungenAusText(z, text);
  EXPECT_EQ(z.tmpSpeicher, "C:\\Daten");  // read only up to the comma
  // Written numbers never hold a comma: the label size field "8,5".
  z.schriftgroesseKS = 8.5;
  EinstellungSetzen(z, 2, 4, "0,25");
  const auto saetze = test::Zeilen(EinstellungenText(z));
  // Record 12 holds schriftgroesseKS with three decimals. Record 18 holds the value set at section
  // 2, position 4, with its comma written as a point.
  EXPECT_EQ(saetze[12], "8.500");
  EXPECT_EQ(saetze[18], "0.25");
  EXPECT_EQ(saetze[0], "**************KS******************");
  // The written text always has 130 records.
  EXPECT_EQ(saetze.size(), 130u);
}

TEST(Einstellungen, FarbeUndGrenzen) {
  VrmlZustand z;
  EinstellungenLesen(z, kDatei);
  const Farbe f = EinstellungFarbe(z, 11, 1);
  EXPECT_EQ(f.rot, 255);
  EXPECT_EQ(f.gruen, 0);
  // Section 12 and position 14 lie outside the table, so both read as empty text.
  EXPECT_EQ(EinstellungWert(z, 12, 1), "");
  EXPECT_EQ(EinstellungWert(z, 1, 14), "");
  EinstellungSetzen(z, 0, 1, "x");  // ignored
}

}  // namespace
}  // namespace orvalo
