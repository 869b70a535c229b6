// The settings file 3d.txt: its layout, the number forms of its records, the
// homes of the values in the program's state, the reader's tolerance (short
// files, commas, blanks) and the round trip.
#include "kit/einstellungsdatei.h"
#include "kit/tests/testdateien.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/textdatei.h"
#include "common/textkodierung.h"

namespace orvalo {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramm = "/programm";

// The program's state that the file fills.
struct Zustand {
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  EinstellungsZiele Ziele() { return {vrml, kit, farben}; }
  std::string Text() { return EinstellungenText(Ziele(), kProgramm); }
  int Lesen(std::string_view text) { return EinstellungenAusText(text, Ziele()); }
};

const fs::path kMitgeliefert = fs::path(ORVALO_SKRIPT_DIR).parent_path() / "3d.txt";

TEST(Einstellungsdatei, LayoutMitMarkenUndZahlformen) {
  Zustand z;
  z.kit.reiter.ksSchriftgroesse = 8.5;
  z.vrml.faktor = 0.2;
  z.vrml.zylinderRadius = 0.025;
  const std::string text = z.Text();
  const auto s = Zeilen(text);
  // 12 markers and 13+5+5+10+5+5+18+5+15+18+20+2 values.
  ASSERT_EQ(s.size(), 133u);
  EXPECT_EQ(EinstellungsSatzAnzahl(), 121);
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
      {130, "**************Fenster******************"},
  };
  for (const Marke& m : marken) EXPECT_EQ(s[m.satz], m.text) << m.satz;
  EXPECT_EQ(s[12], "8.500");       // 1.12 label size, pattern "##0.000"
  EXPECT_EQ(s[74 + 11], " .2");    // 9.11 Faktor in the number-to-text form
  EXPECT_EQ(s[74 + 15], " .025");  // 9.15 cylinder radius
  EXPECT_EQ(s[129], "TMPSPEICHER:XXX");
  EXPECT_EQ(s[131], "0");  // 12.1 no split stored: the window's default
}

// Every value goes to its home and comes back as written.
TEST(Einstellungsdatei, RundreiseAllerWerte) {
  Zustand z;
  KitFarben& f = z.farben;
  f.ksFlaeche = {1, 2, 3};
  f.punkt = {4, 5, 6};
  f.strecke = {7, 8, 9};
  f.flaecheFlaeche = {10, 11, 12};
  f.flaecheRand = {13, 14, 15};
  f.vektor = {16, 17, 18};
  f.gerade = {19, 20, 21};
  f.ebeneFlaeche = {22, 23, 24};
  f.ebeneRand = {25, 26, 27};
  f.text = {28, 29, 30};
  f.kugel = {31, 32, 33};
  f.zylinder = {34, 35, 36};
  f.kegel = {37, 38, 39};
  ReiterVorgaben& r = z.kit.reiter;
  z.kit.ksGroesse = 9;
  r.ksTransparenz = 40;
  r.ksFlaechen = {false, true, false};
  r.ksRaster = {true, true, false};
  r.ksSchriftgroesse = 10;
  r.ksDreiD = true;
  r.punktLaenge = "0,3";
  r.punktStuetze = true;
  r.flaecheTransparenz = 55;
  r.flaecheUmrandung = false;
  r.ebeneEcken = {"-1", "-2", "-3", "4", "5", "-6", "7,5", "8"};
  r.textSchriftgroesse = "14";
  r.textDreiD = true;
  z.kit.stuetzLook = {{40, 41, 42}, {43, 44, 45}, {46, 47, 48}, 60, 1};
  z.kit.merker913 = "1";
  z.vrml.faktor = 0.35;
  z.vrml.achsenZylinder = 1;
  z.vrml.zylinderRadius = 0.05;
  z.vrml.vektorFarben[1] = {1, 2, 3};
  z.vrml.vektorfensterWerte[8] = "x";
  z.vrml.hintergrundFarbe = {255, 255, 235};
  z.vrml.weltVerschiebung = {"1.5", "-2"};
  z.vrml.weltDrehung = {"-0.115", "1", "0.15", "-1.9"};
  z.vrml.textDrehung = "1.57";
  z.vrml.tmpSpeicher = "/tmp/orvalo";
  z.kit.fensterTeilung = {620, 455};
  const std::string text = z.Text();

  Zustand gelesen;
  EXPECT_EQ(gelesen.Lesen(text), 133);
  EXPECT_EQ(gelesen.kit.fensterTeilung, z.kit.fensterTeilung);
  EXPECT_EQ(gelesen.Text(), text);
  // The point colour is also the label colour; decimal commas of texts come
  // back as points.
  EXPECT_EQ(gelesen.farben.punktBeschriftung, (RgbFarbe{4, 5, 6}));
  EXPECT_EQ(gelesen.kit.reiter.punktLaenge, "0.3");
  EXPECT_EQ(gelesen.kit.reiter.ebeneEcken[6], "7.5");
  EXPECT_DOUBLE_EQ(gelesen.vrml.hintergrundFarbe.blau, 235);
  EXPECT_DOUBLE_EQ(gelesen.vrml.faktor, 0.35);
  EXPECT_DOUBLE_EQ(gelesen.kit.stuetzLook.transparenzProzent, 60);
  EXPECT_DOUBLE_EQ(gelesen.kit.stuetzLook.rand.gruen, 44);
  EXPECT_EQ(gelesen.vrml.tmpSpeicher, "/tmp/orvalo");
  EXPECT_EQ(gelesen.vrml.weltDrehung, z.vrml.weltDrehung);
  EXPECT_DOUBLE_EQ(gelesen.vrml.vektorFarben[1].blau, 3);
  EXPECT_EQ(gelesen.vrml.vektorfensterWerte[8], "x");
}

TEST(Einstellungsdatei, EbeneSatzSiebenKommtVomFlaechenReglerUndWirdNichtGelesen) {
  Zustand z;
  z.kit.reiter.flaecheTransparenz = 33;
  auto zeilen = Zeilen(z.Text());
  EXPECT_EQ(zeilen[49 + 7], "33");
  // Change only record 7.7: the reader must not take it.
  zeilen[49 + 7] = "99";
  std::string geaendert;
  for (const auto& zeile : zeilen) geaendert += zeile + "\r\n";
  Zustand gelesen;
  gelesen.Lesen(geaendert);
  EXPECT_EQ(gelesen.kit.reiter.flaecheTransparenz, 33);
}

// A short file: what was read holds, the rest keeps its value; colours and
// sizes are clamped to their range.
TEST(Einstellungsdatei, KurzeDateiBehaeltDenRest) {
  Zustand z;
  EXPECT_EQ(z.Lesen("**KS**\r\n10\r\n 20 \r\n300\r\n"), 4);
  EXPECT_EQ(z.farben.ksFlaeche, (RgbFarbe{10, 20, 255}));
  EXPECT_DOUBLE_EQ(z.kit.ksGroesse, 6);  // not in the file
  EXPECT_EQ(z.vrml.tmpSpeicher, "");
  Zustand leer;
  EXPECT_EQ(leer.Lesen(""), 0);
  EXPECT_EQ(leer.kit.reiter.ksTransparenz, 80);

  // Cut after each of a few records of a full file.
  Zustand voll;
  voll.vrml.faktor = 0.5;
  voll.vrml.achsenZylinder = 1;
  voll.vrml.hintergrundFarbe = {10, 20, 30};
  voll.vrml.tmpSpeicher = "/tmp/orvalo";
  const auto saetze = Zeilen(voll.Text());
  struct Fall {
    std::size_t saetze;
    double faktor, achsenZylinder, rot;
    std::string tmp;
  };
  // Section 9 is records 75..90 (marker 75, Faktor 86, axes 89); 11.10 is record 120.
  for (const Fall& f : {Fall{0, 1, 0, 0, ""}, Fall{85, 1, 0, 0, ""}, Fall{86, 0.5, 0, 0, ""},
                        Fall{119, 0.5, 1, 0, ""}, Fall{120, 0.5, 1, 10, ""},
                        Fall{130, 0.5, 1, 10, "/tmp/orvalo"}}) {
    std::string text;
    for (std::size_t i = 0; i < f.saetze; ++i) text += saetze[i] + "\r\n";
    Zustand g;
    EXPECT_EQ(g.Lesen(text), static_cast<int>(f.saetze));
    EXPECT_DOUBLE_EQ(g.vrml.faktor, f.faktor) << f.saetze;
    EXPECT_DOUBLE_EQ(g.vrml.achsenZylinder, f.achsenZylinder) << f.saetze;
    EXPECT_DOUBLE_EQ(g.vrml.hintergrundFarbe.rot, f.rot) << f.saetze;
    EXPECT_EQ(g.vrml.tmpSpeicher, f.tmp) << f.saetze;
  }
}

TEST(Einstellungsdatei, KommaTrenntWerte) {
  Zustand z;
  z.vrml.tmpSpeicher = "/home/a,b/tmp";
  const std::string text = z.Text();
  EXPECT_NE(text.find("TMPSPEICHER:/home/a,b/tmp\r\n"), std::string::npos);  // written as it is
  Zustand gelesen;
  gelesen.Lesen(text);
  EXPECT_EQ(gelesen.vrml.tmpSpeicher, "/home/a");  // read only up to the comma
  // Two values on one line count as two records.
  Zustand zwei;
  zwei.Lesen("KS\r\n1, 2 ,3\r\n7\r\n");
  EXPECT_EQ(zwei.farben.ksFlaeche, (RgbFarbe{1, 2, 3}));
  EXPECT_DOUBLE_EQ(zwei.kit.ksGroesse, 7);
  // A carried text with a comma would shift every later record: written with a point.
  Zustand komma;
  komma.kit.merker913 = "1,5";
  EXPECT_EQ(Zeilen(komma.Text())[74 + 13], "1.5");
}

// Section 12 (the window's split) came after the directory record: a file of
// the older layout ends with the directory and leaves the split at its
// default; a directory with a comma (two records) does not shift it; values
// outside 0 … 1000 are clamped.
TEST(Einstellungsdatei, FensterAbschnittNachDemVerzeichnis) {
  Zustand voll;
  voll.kit.fensterTeilung = {600, 450};
  voll.vrml.tmpSpeicher = "/home/a,b/tmp";
  const std::string text = voll.Text();
  const auto saetze = Zeilen(text);
  std::string alt;
  for (std::size_t i = 0; i < 130; ++i) alt += saetze[i] + "\r\n";

  Zustand ausAlt;
  EXPECT_EQ(ausAlt.Lesen(alt), 130);  // the directory with its comma is two records; one is taken
  EXPECT_EQ(ausAlt.kit.fensterTeilung, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(ausAlt.vrml.tmpSpeicher, "/home/a");

  Zustand mitKomma;
  mitKomma.Lesen(text);
  EXPECT_EQ(mitKomma.kit.fensterTeilung, (std::array<int, 2>{600, 450}));

  Zustand grenzen;
  std::string zuGross = alt + "**************Fenster******************\r\n5000\r\n-3\r\n";
  grenzen.Lesen(zuGross);
  EXPECT_EQ(grenzen.kit.fensterTeilung, (std::array<int, 2>{1000, 0}));

  // The directory window keeps the section when it rewrites the directory.
  const auto neu = TmpSpeicherEintragen(text, "/neu");
  ASSERT_TRUE(neu);
  Zustand danach;
  danach.Lesen(*neu);
  EXPECT_EQ(danach.vrml.tmpSpeicher, "/neu");
  EXPECT_EQ(danach.kit.fensterTeilung, (std::array<int, 2>{600, 450}));
}

// TmpSpeicher that names the program directory (the update sets it so when
// it was not set) or is empty is written "XXX".
TEST(Einstellungsdatei, UngesetzterTmpSpeicherBleibtXXX) {
  for (const char* tmp : {"", "XXX", "/programm"}) {
    Zustand z;
    z.vrml.tmpSpeicher = tmp;
    EXPECT_EQ(Zeilen(z.Text())[129], "TMPSPEICHER:XXX") << tmp;
  }
}

// The shipped file read into the state and written back is the same file,
// byte for byte (markers, " .025", "8.000", Windows-1252 "Fläche").
TEST(Einstellungsdatei, MitgelieferteDateiKommtUnveraendertZurueck) {
  const std::string bytes = testdateien::Bytes(kMitgeliefert);
  ASSERT_FALSE(bytes.empty());
  Zustand z;
  ASSERT_TRUE(EinstellungenLesen(kMitgeliefert, z.Ziele()));
  EXPECT_EQ(z.vrml.tmpSpeicher, "XXX");
  EXPECT_DOUBLE_EQ(z.vrml.faktor, 0.6);  // the KS of size 5 fits the first view
  EXPECT_DOUBLE_EQ(z.vrml.zylinderRadius, 0.025);  // written " .025"
  EXPECT_DOUBLE_EQ(z.kit.reiter.ksSchriftgroesse, 8);
  // The first view shows the x-y plane at an angle: x towards the viewer,
  // y to the right, z up; the labels turn back to face the viewer.
  EXPECT_EQ(z.vrml.weltDrehung, (std::array<std::string, 4>{"0.124", "-0.969", "-0.215", "2.122"}));
  EXPECT_EQ(z.vrml.textDrehung, "2.094");
  EXPECT_EQ(z.kit.fensterTeilung, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(NachWindows1252(z.Text()), bytes);
}

TEST(Einstellungsdatei, DateiInWindows1252Atomar) {
  const auto ordner = testdateien::EigenerOrdner("einstellungen_3d");
  const auto datei = ordner / "3d.txt";
  Zustand z;
  z.kit.reiter.punktLaenge = "0,5";
  ASSERT_TRUE(EinstellungenSchreiben(datei, z.Ziele(), kProgramm));
  EXPECT_NE(testdateien::Bytes(datei).find("***************Fl\xE4" "che*****************\r\n"),
            std::string::npos);
  Zustand gelesen;
  ASSERT_TRUE(EinstellungenLesen(datei, gelesen.Ziele()));
  EXPECT_EQ(gelesen.kit.reiter.punktLaenge, "0.5");
  // A missing file changes nothing.
  gelesen.kit.reiter.punktLaenge = "1";
  EXPECT_FALSE(EinstellungenLesen(ordner / "fehlt.txt", gelesen.Ziele()));
  EXPECT_EQ(gelesen.kit.reiter.punktLaenge, "1");
  EXPECT_FALSE(EinstellungenSchreiben(ordner / "gibtsnicht" / "3d.txt", z.Ziele(), kProgramm));
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace orvalo
