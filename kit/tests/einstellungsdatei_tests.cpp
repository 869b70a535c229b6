// The settings file 3d.txt: its layout, the number forms of its records, the
// reader's tolerance (short files, commas, blanks) and the round trip.
#include "kit/einstellungsdatei.h"
#include "kit/tests/testdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "common/textkodierung.h"

namespace orvalo {
namespace {

std::vector<std::string> Saetze(const KitEinstellungen& e) {
  return Zeilen(EinstellungenDateiText(e));
}

TEST(Einstellungsdatei, LayoutMitMarkenUndZahlformen) {
  KitEinstellungen e;
  e.ksSchriftgroesse = 8.5;
  e.faktor = 0.2;
  e.zylinderradius = 0.025;
  e.tmpSpeicher = "XXX";
  const std::string text = EinstellungenDateiText(e);
  const auto s = Zeilen(text);
  // 11 markers and 13+5+5+10+5+5+18+5+15+18+20 values.
  ASSERT_EQ(s.size(), 130u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text.find("\n\n"), std::string::npos);
  struct Marke {
    std::size_t satz;
    const char* text;
  };
  const Marke marken[] = {
      {0, "**************KS******************"},
      {14, "***************Punkt*****************"},
      {20, "***************Strecke*****************"},
      {26, "***************Fläche*****************"},
      {37, "*************Vektor*******************"},
      {43, "************Gerade********************"},
      {49, "************Ebene********************"},
      {68, "*************Text*******************"},
      {74, "**************Global******************"},
      {90, "Vektoren - Analytische Geometrie"},
      {109, "Kugel Zylinder Kegel Hintergrund"},
  };
  for (const Marke& m : marken) EXPECT_EQ(s[m.satz], m.text) << m.satz;
  EXPECT_EQ(s[12], "8.500");      // 1.12 label size, pattern "##0.000"
  EXPECT_EQ(s[74 + 11], " .2");   // 9.11 Faktor in the number-to-text form
  EXPECT_EQ(s[74 + 15], " .025"); // 9.15 cylinder radius
  EXPECT_EQ(s[129], "TMPSPEICHER:XXX");
}

TEST(Einstellungsdatei, RundreiseAllerWerte) {
  KitEinstellungen e;
  e.farben.ksFlaeche = {1, 2, 3};
  e.farben.punkt = {4, 5, 6};
  e.farben.strecke = {7, 8, 9};
  e.farben.flaecheFlaeche = {10, 11, 12};
  e.farben.flaecheRand = {13, 14, 15};
  e.farben.vektor = {16, 17, 18};
  e.farben.gerade = {19, 20, 21};
  e.farben.ebeneFlaeche = {22, 23, 24};
  e.farben.ebeneRand = {25, 26, 27};
  e.farben.text = {28, 29, 30};
  e.farben.kugel = {31, 32, 33};
  e.farben.zylinder = {34, 35, 36};
  e.farben.kegel = {37, 38, 39};
  e.farben.hintergrund = {255, 255, 235};
  e.ksGroesse = 9;
  e.ksTransparenz = 40;
  e.ksFlaechen = {false, true, false};
  e.ksRaster = {true, true, false};
  e.ksSchriftgroesse = 10;
  e.ksDreiD = true;
  e.punktLaenge = "0,3";
  e.punktStuetze = true;
  e.flaecheTransparenz = 55;
  e.flaecheUmrandung = false;
  e.ebeneEcken = {"-1", "-2", "-3", "4", "5", "-6", "7,5", "8"};
  e.textSchriftgroesse = "14";
  e.textDreiD = true;
  e.stuetzFlaeche = {40, 41, 42};
  e.stuetzRand = {43, 44, 45};
  e.stuetzFarbe = {46, 47, 48};
  e.stuetzUmrandung = true;
  e.faktor = 0.35;
  e.stuetzTransparenz = 60;
  e.merker = "1";
  e.achsenZylinder = true;
  e.zylinderradius = 0.05;
  e.vektorfenster[0] = "255";
  e.vektorfenster[17] = "x";
  e.weltVerschiebung = {"1.5", "-2"};
  e.weltDrehung = {"-0.115", "1", "0.15", "-1.9"};
  e.textDrehung = "1.57";
  e.tmpSpeicher = "/tmp/orvalo";

  KitEinstellungen gelesen;
  EXPECT_EQ(EinstellungenAusText(EinstellungenDateiText(e), gelesen), 130);
  // The point colour is also the label colour; the rest comes back as written
  // (decimal commas of texts as points).
  e.farben.punktBeschriftung = e.farben.punkt;
  e.punktLaenge = "0.3";
  e.ebeneEcken[6] = "7.5";
  EXPECT_EQ(EinstellungenDateiText(gelesen), EinstellungenDateiText(e));
  EXPECT_EQ(gelesen.farben.punktBeschriftung, (RgbFarbe{4, 5, 6}));
  EXPECT_EQ(gelesen.farben.hintergrund, (RgbFarbe{255, 255, 235}));
  EXPECT_DOUBLE_EQ(gelesen.faktor, 0.35);
  EXPECT_EQ(gelesen.tmpSpeicher, "/tmp/orvalo");
  EXPECT_EQ(gelesen.ebeneEcken[6], "7.5");
}

TEST(Einstellungsdatei, EbeneSatzSiebenKommtVomFlaechenReglerUndWirdNichtGelesen) {
  KitEinstellungen e;
  e.flaecheTransparenz = 33;
  const auto s = Saetze(e);
  EXPECT_EQ(s[49 + 7], "33");
  std::string text = EinstellungenDateiText(e);
  KitEinstellungen gelesen;
  gelesen.flaecheTransparenz = 80;
  // Change only record 7.7: the reader must not take it.
  auto zeilen = Zeilen(text);
  zeilen[49 + 7] = "99";
  std::string geaendert;
  for (const auto& z : zeilen) geaendert += z + "\r\n";
  EinstellungenAusText(geaendert, gelesen);
  EXPECT_EQ(gelesen.flaecheTransparenz, 33);
}

TEST(Einstellungsdatei, KurzeDateiBehaeltDenRest) {
  KitEinstellungen e;
  const int gelesen = EinstellungenAusText("**KS**\r\n10\r\n 20 \r\n300\r\n", e);
  EXPECT_EQ(gelesen, 4);
  EXPECT_EQ(e.farben.ksFlaeche, (RgbFarbe{10, 20, 255}));  // clamped to 255
  EXPECT_EQ(e.ksGroesse, 6);                               // not in the file
  EXPECT_EQ(e.tmpSpeicher, "");
  KitEinstellungen leer;
  EXPECT_EQ(EinstellungenAusText("", leer), 0);
  EXPECT_EQ(leer.ksTransparenz, 80);
}

TEST(Einstellungsdatei, KommaTrenntWerte) {
  KitEinstellungen e;
  e.tmpSpeicher = "/home/a,b/tmp";
  KitEinstellungen gelesen;
  EinstellungenAusText(EinstellungenDateiText(e), gelesen);
  EXPECT_EQ(gelesen.tmpSpeicher, "/home/a");  // read only up to the comma
  // Two values on one line count as two records.
  KitEinstellungen zwei;
  EinstellungenAusText("KS\r\n1, 2 ,3\r\n7\r\n", zwei);
  EXPECT_EQ(zwei.farben.ksFlaeche, (RgbFarbe{1, 2, 3}));
  EXPECT_EQ(zwei.ksGroesse, 7);
}

// The kit's typed records and the writer's layout are one description: one
// typed record per value record, and the shipped file read by the kit and
// written back is the same file, byte for byte (markers, " .025", "8.000").
TEST(Einstellungsdatei, MitgelieferteDateiKommtUnveraendertZurueck) {
  int werte = 0;
  for (const auto& a : kEinstellungsAbschnitte) werte += a.werte;
  EXPECT_EQ(KitSatzAnzahl(), werte);

  const auto datei = std::filesystem::path(ORVALO_SKRIPT_DIR).parent_path() / "3d.txt";
  const std::string bytes = testdateien::Bytes(datei);
  ASSERT_FALSE(bytes.empty());
  KitEinstellungen e;
  ASSERT_TRUE(DreiDDateiLesen(datei, e));
  EXPECT_EQ(e.tmpSpeicher, "XXX");
  EXPECT_EQ(NachWindows1252(EinstellungenDateiText(e)), bytes);
  // The writer's own reader and writer agree with it.
  VrmlZustand vrml;
  ASSERT_TRUE(EinstellungenLesen(vrml, datei));
  EXPECT_EQ(EinstellungenText(vrml), EinstellungenDateiText(e));
}

TEST(Einstellungsdatei, DateiInWindows1252Atomar) {
  const auto ordner = testdateien::EigenerOrdner("kitwindow_3d");
  const auto datei = ordner / "3d.txt";
  KitEinstellungen e;
  e.punktLaenge = "0,5";
  ASSERT_TRUE(DreiDDateiSchreiben(datei, e));
  EXPECT_NE(testdateien::Bytes(datei).find("***************Fl\xE4" "che*****************\r\n"), std::string::npos);
  KitEinstellungen gelesen;
  ASSERT_TRUE(DreiDDateiLesen(datei, gelesen));
  EXPECT_EQ(gelesen.punktLaenge, "0.5");
  EXPECT_FALSE(DreiDDateiLesen(ordner / "fehlt.txt", gelesen));
  EXPECT_FALSE(DreiDDateiSchreiben(ordner / "gibtsnicht" / "3d.txt", e));
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace orvalo
