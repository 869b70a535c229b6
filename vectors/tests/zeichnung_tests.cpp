// "Zeichnen" of the vector window: the global, KS and vector lines of the
// drawing script, the KS adjustment, the vector colours in the settings
// records and the window's settings at start.
#include <gtest/gtest.h>

#include <string>

#include "kit/modell.h"
#include "kit/einstellungsdatei.h"
#include "vectors/zeichnung.h"

namespace orvalo {
namespace {

// A window with default settings and only p and q set.
VektorFenster Fenster(Komponenten p, Komponenten q) {
  VektorFenster f;
  f.p = std::move(p);
  f.q = std::move(q);
  return f;
}

TEST(Zeichnen, SkriptAusGlobalKsUndZweiVektoren) {
  VektorFenster f = Fenster({"1", "2", "3"}, {"4", "5", "6"});
  f.stuetze = true;
  // Default colours: p red, q (0,160,0). No operation has run, so r gets no line. stuetze shows as
  // the first 1, and the second flag is the support face.
  Zeichnen(f, VektorFarben{});
  EXPECT_EQ(f.skript,
            "Global rgb(120,120,120),rgb(220,220,220),rgb(100,100,100),0.80,1\r\n"
            "KS rgb(200,200,255), 0.80 , 6 , 1 , 0 , 0 , 1 , 0 , 0 , 8 , 0\r\n"
            "Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025\r\n"
            "Vektor(0,0,0),(4.00,5.00,6.00),RGB( 0, 160, 0), 1, 0, 0.025\r\n");
  // The stored Global and KS lines are the script's lines without their CRLF.
  EXPECT_EQ(f.globalZeile, "Global rgb(120,120,120),rgb(220,220,220),rgb(100,100,100),0.80,1");
  EXPECT_EQ(f.ksZeile, "KS rgb(200,200,255), 0.80 , 6 , 1 , 0 , 0 , 1 , 0 , 0 , 8 , 0");
}

TEST(Zeichnen, ErgebnisvektorNachKreuzprodukt) {
  VektorFenster f = Fenster({"1", "2", "3"}, {"4", "5", "6"});
  f.stuetzflaeche = true;
  // The cross product also turns on drawing of r.
  Form5Rechnen(f, kKnopfKreuzprodukt, ",");
  // Three distinct colours, so each Vektor line shows which colour it took.
  Zeichnen(f, VektorFarben{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  EXPECT_NE(f.skript.find("Vektor(0,0,0),(1.00,2.00,3.00),RGB( 1, 2, 3), 0, 1, 0.025\r\n"
                          "Vektor(0,0,0),(4.00,5.00,6.00),RGB( 4, 5, 6), 0, 1, 0.025\r\n"
                          "Vektor(0,0,0),(-3.00,6.00,-3.00),RGB( 7, 8, 9), 0, 1, 0.025\r\n"),
            std::string::npos)
      << f.skript;
  // After a scalar result r is not drawn.
  Form5Rechnen(f, kKnopfSkalarprodukt, ",");
  // The scalar product turns drawing of r off, so r's default blue must not appear.
  Zeichnen(f, VektorFarben{});
  EXPECT_EQ(f.skript.find("RGB( 0, 0, 255)"), std::string::npos);
}

// "0,123456" and "1/3" are written with four decimals (0.1235, 0.3333), "-2,5" with two (-2.50).
// The empty field and "x" both read as 0.00.
TEST(Zeichnen, KomponentenMitDezimalpunkt) {
  VektorFenster f = Fenster({"0,123456", "1/3", "-2,5"}, {"1000", "", "x"});
  Zeichnen(f, VektorFarben{});
  EXPECT_NE(f.skript.find("(0.1235,0.3333,-2.50)"), std::string::npos) << f.skript;
  EXPECT_NE(f.skript.find("(1000.00,0.00,0.00)"), std::string::npos) << f.skript;
}

TEST(Zeichnen, KsUndGlobalZeileAusDenReitern) {
  VektorFenster f;
  f.ksFarbe = {1, 2, 3};
  f.ksTransparenz = 35;
  f.ksGroesse = 12;
  f.ebenen = {true, true, true};
  f.raster = {false, false, true};
  f.schriftgroesse = "8,5";  // a comma would split the value
  f.dreiDText = true;
  f.globalFarben = {Farbe{0, 0, 0}, Farbe{255, 128, 0}, Farbe{9, 9, 9}};
  f.stuetzTransparenz = 5;
  f.umrandung = false;
  // Transparency 35 gives 0.35. The three plane flags come before the three grid flags, and "8,5"
  // becomes 8.5. Support transparency 5 gives 0.05, and umrandung false gives the Global line's
  // final 0.
  ZeilenUebernehmen(f);
  EXPECT_EQ(f.ksZeile, "KS rgb(1,2,3), 0.35 , 12 , 1 , 1 , 1 , 0 , 0 , 1 , 8.5 , 1");
  EXPECT_EQ(f.globalZeile, "Global rgb(0,0,0),rgb(255,128,0),rgb(9,9,9),0.05,0");
}

// Each expected size is the largest absolute component of p, q and r rounded up plus one, kept
// between 3 and 30: 7 gives 8, 7,6 gives 9, the "12,93°" in r gives 14, 100 gives 30.
TEST(Zeichnen, KsAutomatischAnpassen) {
  struct Fall {
    Komponenten p, q, r;
    int groesse;
  } faelle[] = {
      {{"7", "0", "0"}, {"0", "1", "0"}, {}, 8},
      {{"1", "0", "0"}, {"0", "1", "0"}, {}, 3},
      {{"0", "0", "0"}, {"0", "0", "0"}, {}, 3},
      {{"1", "0", "0"}, {"0", "-9", "0"}, {}, 10},
      {{"1", "0", "0"}, {"0", "1", "0"}, {"-3,00", "6,00", "-3,00"}, 7},
      {{"1", "0", "0"}, {"0", "1", "0"}, {"12,93\u00B0", "", ""}, 14},  // r as the window shows it
      {{"7,6", "0", "0"}, {"0", "0", "0"}, {}, 9},
      {{"100", "0", "0"}, {"0", "1", "0"}, {}, 30},  // the slider's largest value
  };
  for (const Fall& fall : faelle) {
    VektorFenster f = Fenster(fall.p, fall.q);
    // r is set directly without any operation, yet it still counts for the size.
    f.r = fall.r;
    f.ksAnpassen = true;
    Zeichnen(f, VektorFarben{});
    EXPECT_EQ(f.ksGroesse, fall.groesse) << fall.p[0] << " " << fall.q[1] << " " << fall.r[0];
    // The new size also appears in the KS line between ", " and " ,".
    EXPECT_NE(f.ksZeile.find(", " + std::to_string(fall.groesse) + " ,"), std::string::npos);
  }
  // q is left empty.
  VektorFenster f = Fenster({"20", "0", "0"}, {});
  Zeichnen(f, VektorFarben{});  // not ticked: the size stays
  EXPECT_EQ(f.ksGroesse, 6);
  // The slider labels for the size and transparency.
  EXPECT_EQ(KsBisText(f.ksGroesse), "-6 bis 6");
  EXPECT_EQ(ProzentText(f.ksTransparenz), "80%");
}

// Compares two colours channel by channel.
bool Gleich(const Farbe& a, const Farbe& b) {
  return a.rot == b.rot && a.gruen == b.gruen && a.blau == b.blau;
}

TEST(Vektorfarben, StandardUndEinstellungssaetze) {
  VrmlZustand leer;
  // A state with no colours set gives the default vector colours.
  VektorFarben standard = VektorFarbenAus(leer);
  EXPECT_TRUE(Gleich(standard.p, {255, 0, 0}));
  EXPECT_TRUE(Gleich(standard.q, {0, 160, 0}));
  EXPECT_TRUE(Gleich(standard.r, {0, 0, 255}));

  // Through the whole settings text: records 10.1 to 10.9.
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben kitFarben;
  VektorFarbenSetzen(vrml, VektorFarben{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  const std::string text = EinstellungenText({vrml, kit, kitFarben}, "/p");
  // p's channels 1, 2, 3 and q's first channel 4 follow the section heading on lines of their own.
  EXPECT_NE(text.find("Vektoren - Analytische Geometrie\r\n1\r\n2\r\n3\r\n4\r\n"), std::string::npos);
  VrmlZustand gelesen;
  // Reading the text into a fresh state gives back all nine channels.
  EinstellungenAusText(text, {gelesen, kit, kitFarben});
  VektorFarben farben = VektorFarbenAus(gelesen);
  EXPECT_TRUE(Gleich(farben.p, {1, 2, 3}));
  EXPECT_TRUE(Gleich(farben.q, {4, 5, 6}));
  EXPECT_TRUE(Gleich(farben.r, {7, 8, 9}));
}

TEST(Vektorfenster, StartLiestDieEinstellungen) {
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  ASSERT_TRUE(EinstellungenLesen(std::filesystem::path(ORVALO_DATA_DIR) / "3d.txt", {vrml, kit, farben}));
  // Set before the start so the test shows the start overwriting it with (65,65,65).
  vrml.achsenFarbe = {1, 1, 1};
  VektorFenster f;
  VektorFensterStarten(vrml, kit, farben, f);
  EXPECT_TRUE(Gleich(f.ksFarbe, {200, 200, 255}));
  EXPECT_EQ(f.ksGroesse, 5);
  EXPECT_EQ(f.ksTransparenz, 70);
  EXPECT_EQ(f.stuetzTransparenz, 50);
  EXPECT_EQ(f.schriftgroesse, "8");
  EXPECT_EQ(f.ebenen, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(f.raster, (std::array<bool, 3>{true, false, false}));
  // Support, face and border colour in the order of the global line, so the
  // faces are drawn in the face colour of the settings (9.1-3), not the border's.
  EXPECT_TRUE(Gleich(f.globalFarben[0], {120, 120, 120}));
  EXPECT_TRUE(Gleich(f.globalFarben[1], {220, 220, 220}));
  EXPECT_TRUE(Gleich(f.globalFarben[2], {100, 100, 100}));
  EXPECT_EQ(GlobalZeile(f), "Global rgb(120,120,120),rgb(220,220,220),rgb(100,100,100),0.50,1");
  EXPECT_TRUE(f.umrandung);
  EXPECT_TRUE(f.sensor);
  EXPECT_TRUE(Gleich(vrml.achsenFarbe, {65, 65, 65}));
  EXPECT_TRUE(Gleich(vrml.rasterFarbe, {200, 200, 200}));

  // Without a settings file the kit's defaults show.
  VrmlZustand ohne;
  VektorFenster standard;
  // Without a settings file the kit's defaults show.
  VektorFensterStarten(ohne, KitZustand{}, KitFarben{}, standard);
  EXPECT_EQ(standard.ksGroesse, 6);
  EXPECT_EQ(standard.ksTransparenz, 80);
  EXPECT_EQ(standard.schriftgroesse, "8");
}

TEST(Vektorfenster, AutoStatusDerObjektbibliothek) {
  KitZustand kit;
  kit.autoStatus = 2;
  // Only 22 counts as a changed vector script, and it is reset to 2; 2 itself gives false.
  EXPECT_FALSE(VektorSkriptGeaendert(kit));
  kit.autoStatus = 22;
  EXPECT_TRUE(VektorSkriptGeaendert(kit));
  EXPECT_EQ(kit.autoStatus, 2);
  kit.autoStatus = 11;  // the kit's own value is not the vector window's
  EXPECT_FALSE(VektorSkriptGeaendert(kit));
  EXPECT_EQ(kit.autoStatus, 11);
}

}  // namespace
}  // namespace orvalo
