// The arbitrary-triangles solver and window state: one school exercise per
// case of the window's table, each solution checked against the triangle
// built from coordinates; the two-solution case; the refusals.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "triangles/beliebig.h"
#include "triangles/beliebigzustand.h"
#include "triangles/rechenregeln.h"

namespace orvalo {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Grad(long double bogen) { return bogen * 180 / kPi; }

// Angle at P between the rays to Q and R, in degrees.
long double WinkelBei(long double px, long double py, long double qx, long double qy,
                      long double rx, long double ry) {
  long double ux = qx - px, uy = qy - py, vx = rx - px, vy = ry - py;
  return Grad(std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy));
}

// Builds the triangle from the solved b, c and alfa alone, A = (0, 0),
// B = (c, 0), C = (b·cos alfa, b·sin alfa) with exact π, and checks every
// other value against it: a and the angles at B and C from the coordinates,
// the area by the shoelace formula, the altitudes as 2·area / side.
void PruefeMitKoordinaten(const BeliebigesDreieck& d) {
  const auto& t = d.teile;
  long double b = t[kSeiteB], c = t[kSeiteC], alfa = t[kAlfa] * kPi / 180;
  long double cx = b * std::cos(alfa), cy = b * std::sin(alfa);
  long double a = std::hypot(cx - c, cy);
  long double flaeche = std::fabs(c * cy) / 2;
  EXPECT_NEAR(t[kSeiteA], a, 2e-6 * a);
  EXPECT_NEAR(t[kBeta], WinkelBei(c, 0, 0, 0, cx, cy), 2e-4);
  EXPECT_NEAR(t[kGamma], WinkelBei(cx, cy, 0, 0, c, 0), 2e-4);
  EXPECT_NEAR(t[kAlfa] + t[kBeta] + t[kGamma], 180, 1e-9);
  EXPECT_NEAR(d.flaeche, flaeche, 2e-6 * flaeche);
  EXPECT_NEAR(d.umfang, a + b + c, 2e-6 * (a + b + c));
  EXPECT_NEAR(d.ha, 2 * flaeche / a, 2e-6 * b);
  EXPECT_NEAR(d.hb, 2 * flaeche / b, 2e-6 * c);
  EXPECT_NEAR(d.hc, 2 * flaeche / c, 2e-6 * b);
}

struct Aufgabe {
  const char* beschreibung;
  std::array<double, 6> werte;  // a, b, c, alfa, beta, gamma; 0 = not given
  std::size_t loesungen;
};

// One exercise per case of the window's table (1 to 13), with extra rows for
// the obtuse corrections and the right angle from rounding.
const Aufgabe kAufgaben[] = {
    {"1 a, b, alfa", {7, 5, 0, 30, 0, 0}, 1},
    {"2 a, b, beta", {5, 8, 0, 0, 70, 0}, 1},
    {"3 a, c, alfa", {9, 6, 0, 65, 0, 0}, 1},
    {"4 a, c, gamma", {4, 0, 6, 0, 0, 80}, 1},
    {"5 b, c, gamma", {0, 5, 7, 0, 0, 110}, 1},
    {"6 b, c, beta", {0, 8, 5.5, 0, 48, 0}, 1},
    {"7 a, b, gamma", {6, 9, 0, 0, 0, 50}, 1},
    {"7 alfa stumpf", {10, 3, 0, 0, 0, 30}, 1},
    {"8 a, c, beta", {4.5, 0, 7, 0, 125, 0}, 1},
    {"9 b, c, alfa", {0, 3, 10, 25, 0, 0}, 1},
    {"10 c, alfa, beta", {0, 0, 8, 40, 75, 0}, 1},
    {"11 b, alfa, gamma", {0, 6, 0, 35, 0, 100}, 1},
    {"11 b, beta, gamma", {0, 6, 0, 0, 45, 100}, 1},
    {"10 c, beta, gamma", {0, 0, 8, 0, 75, 65}, 1},
    {"12 a, b, c", {5, 6, 7, 0, 0, 0}, 1},
    {"12 gamma stumpf", {1, 1, 1.9, 0, 0, 0}, 1},
    {"12 alfa stumpf", {7, 3, 5, 0, 0, 0}, 1},
    {"12 alfa = 90", {5, 3, 4, 0, 0, 0}, 1},
    {"12 gamma = 90", {3, 4, 5, 0, 0, 0}, 1},
    {"13 a, alfa, beta", {4, 0, 0, 50, 60, 0}, 1},
    {"13 a, beta, gamma", {4, 0, 0, 0, 60, 70}, 1},
    {"13 a, alfa, gamma", {4, 0, 0, 50, 0, 70}, 1},
    {"1 zwei Loesungen", {5, 7, 0, 30, 0, 0}, 2},
    {"6 zwei Loesungen", {0, 6, 9, 0, 35, 0}, 2},
    {"4 zwei Loesungen", {4, 0, 3.5, 0, 0, 40}, 2},
    {"1 Beruehrung: ein rechter Winkel", {2.5, 5, 0, 30, 0, 0}, 1},
    {"1 gleichschenklig", {5, 5, 0, 40, 0, 0}, 1},
    {"1 sehr schmal, rechter Winkel bei A", {1, 0.9999995, 0, 90, 0, 0}, 1},
};

TEST(Beliebig, JedeAufgabeStimmtMitDenKoordinatenUeberein) {
  for (const Aufgabe& auf : kAufgaben) {
    SCOPED_TRACE(auf.beschreibung);
    BeliebigeLoesung l = BeliebigLoesen(auf.werte);
    ASSERT_EQ(l.dreiecke.size(), auf.loesungen) << l.meldung;
    for (const BeliebigesDreieck& d : l.dreiecke) {
      PruefeMitKoordinaten(d);
      for (int i = 0; i < 6; ++i) {
        if (auf.werte[i] > 0) {
          EXPECT_NEAR(d.teile[i], auf.werte[i], 1e-9) << kTeilNamen[i];
        }
      }
    }
  }
}

// Two solutions: the first has the acute angle opposite the longer given
// side, the second its supplement; both share the given parts.
TEST(Beliebig, ZweiLoesungenSpitzerWinkelZuerst) {
  BeliebigeLoesung l = BeliebigLoesen({5, 7, 0, 30, 0, 0});
  ASSERT_EQ(l.dreiecke.size(), 2u);
  const auto& erste = l.dreiecke[0].teile;
  const auto& zweite = l.dreiecke[1].teile;
  EXPECT_LT(erste[kBeta], 90);
  EXPECT_NEAR(erste[kBeta] + zweite[kBeta], 180, 1e-9);
  // sin beta = 7 · sin 30° / 5 = 0.7
  EXPECT_NEAR(erste[kBeta], Grad(std::asin(0.7L)), 1e-4);
  // c = b·cos alfa ± √(a² − b²·sin² alfa), the two roots of the law of cosines.
  const long double mitte = 7 * std::cos(kPi / 6), halb = std::sqrt(25 - 49.0L / 4);
  EXPECT_NEAR(erste[kSeiteC], mitte + halb, 1e-5);
  EXPECT_NEAR(zweite[kSeiteC], mitte - halb, 1e-5);
}

TEST(Beliebig, RechterWinkelAusRundung) {
  // sin beta = 5 · sin 30° / 2.5 misses 1 only by the rounded π: one triangle.
  BeliebigeLoesung l = BeliebigLoesen({2.5, 5, 0, 30, 0, 0});
  ASSERT_EQ(l.dreiecke.size(), 1u);
  EXPECT_EQ(l.dreiecke[0].teile[kBeta], 90);
  // The hypotenuse case of three sides: the sine of alfa rounds above 1.
  EXPECT_EQ(BeliebigLoesen({5, 3, 4, 0, 0, 0}).dreiecke.at(0).teile[kAlfa], 90);
}

struct Verweigert {
  const char* beschreibung;
  std::array<double, 6> werte;
  std::string_view meldung;
};
const Verweigert kVerweigert[] = {
    {"zwei Werte", {3, 4, 0, 0, 0, 0}, kDreiWerteMeldung},
    {"vier Werte", {3, 4, 5, 90, 0, 0}, kDreiWerteMeldung},
    {"nichts", {0, 0, 0, 0, 0, 0}, kDreiWerteMeldung},
    {"negativ zaehlt nicht", {3, 4, -5, 0, 0, 0}, kDreiWerteMeldung},
    {"drei Winkel", {0, 0, 0, 50, 60, 70}, kNichtLoesbar},
    {"Winkelsumme 180", {4, 0, 0, 100, 80, 0}, kNichtLoesbar},
    {"Winkelsumme ueber 180", {0, 0, 4, 120, 70, 0}, kNichtLoesbar},
    {"Dreiecksungleichung", {1, 1, 3, 0, 0, 0}, kNichtLoesbar},
    {"Dreiecksungleichung mit Gleichheit", {1, 2, 3, 0, 0, 0}, kNichtLoesbar},
    {"Gleichheit mit Rundung", {0.1, 0.2, 0.3, 0, 0, 0}, kNichtLoesbar},
    {"Gegenseite zu kurz", {3, 7, 0, 30, 0, 0}, kNichtLoesbar},
    {"stumpfer Winkel an der kuerzeren Seite", {3, 4, 0, 100, 0, 0}, kNichtLoesbar},
    {"Winkel ueber 180 (SsW)", {7, 5, 0, 200, 0, 0}, kNichtLoesbar},
    {"Winkel 180 (SWS)", {3, 4, 0, 0, 0, 180}, kNichtLoesbar},
    {"gleichschenklig mit zwei rechten Winkeln", {1, 1, 0, 90, 0, 0}, kNichtLoesbar},
    {"gleichschenklig mit stumpfen Basiswinkeln", {0, 2, 2, 0, 100, 0}, kNichtLoesbar},
    {"Ueberlauf", {1e200, 1e200, 1e200, 0, 0, 0}, kNichtLoesbar},
};

TEST(Beliebig, VerweigerteAufgaben) {
  for (const Verweigert& v : kVerweigert) {
    BeliebigeLoesung l = BeliebigLoesen(v.werte);
    EXPECT_TRUE(l.dreiecke.empty()) << v.beschreibung;
    EXPECT_EQ(l.meldung, v.meldung) << v.beschreibung;
  }
}

Form50Zustand Geloest(std::array<std::string, 6> felder, std::string_view dz = ",") {
  Form50Zustand z = Form50Oeffnen();
  z.felder = felder;
  BeliebigBerechnen(z, dz);
  return z;
}

TEST(Form50, DreiVierFuenf) {
  Form50Zustand z = Geloest({"3", "4", "5", "", "", ""});
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{"3,00", "4,00", "5,00", "36,87", "53,13",
                                                  "90,00"}));
  EXPECT_EQ(z.flaeche, (std::array<std::string, 5>{"6,00", "12,00", "4,00", "3,00", "2,40"}));
  EXPECT_TRUE(z.meldung.empty());
  EXPECT_EQ(z.verlauf,
            " a      b       c      alfa    beta    gamma \r\n"
            "3,00   4,00    5,00    36,87   53,13   90,00" + std::string(24, ' ') + "\r\n");
  EXPECT_EQ(z.zeichnung.linien.size(), 4u);  // scale bar and three sides, no altitude
}

TEST(Form50, EingabefelderUndFarben) {
  // ‘0’ is input (coloured) but not given; blanks and the comma are cleaned.
  Form50Zustand z = Geloest({" 4 ", "", "0", "50", "6 0", ""}, ".");
  EXPECT_EQ(z.eingabe, (std::array<bool, 6>{true, false, true, true, true, false}));
  EXPECT_EQ(z.felder[5], "70.00");
  std::size_t rot = 0;
  for (std::size_t p = 0; (p = z.aktuell.zeile.find("<td bgcolor=#FFFFE7><center><font face='comic "
                                                    "sans ms' color=#AA0000>", p)) != std::string::npos;
       ++p)
    ++rot;
  EXPECT_EQ(rot, 4u);

  Form50Zustand f = Geloest({"3,5", " ", "", "", "", ""});
  EXPECT_EQ(f.felder[0], "3.5");  // the field keeps the cleaned text
  EXPECT_EQ(f.felder[1], "");
  EXPECT_EQ(f.meldung, kDreiWerteMeldung);
  EXPECT_TRUE(f.meldungHervorgehoben);
}

TEST(Form50, FehlschlagLaesstFelderUndLeertDieZeichnung) {
  Form50Zustand z = Geloest({"3", "4", "5", "", "", ""});
  const Form50Zustand vorher = z;
  z.felder = {"1", "2", "3", "", "", ""};
  EXPECT_FALSE(BeliebigBerechnen(z, ","));
  EXPECT_EQ(z.meldung, kNichtLoesbar);
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{"1", "2", "3", "", "", ""}));
  EXPECT_EQ(z.flaeche, vorher.flaeche);
  EXPECT_EQ(z.verlauf, vorher.verlauf);
  EXPECT_EQ(z.aktuell.zeile, vorher.aktuell.zeile);  // "S&ammeln" keeps the last triangle
  EXPECT_TRUE(z.zeichnung.Leer());
}

TEST(Form50, ZweiteLoesungInDerMeldungUndUmschalten) {
  Form50Zustand z = Geloest({"5", "7", "", "30", "", ""});
  EXPECT_EQ(z.felder[2], "9,63");
  EXPECT_EQ(z.meldung,
            "Es gibt zwei L\xC3\xB6sungen. Die andere: c = 2,49; beta = 135,57\xC2\xB0; "
            "gamma = 14,43\xC2\xB0");
  EXPECT_EQ(std::count(z.verlauf.begin(), z.verlauf.end(), '\n'), 3);  // header + both
  const std::string ersteZeile = z.aktuell.zeile;

  ASSERT_TRUE(AndereLoesungZeigen(z, ","));
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{"5,00", "7,00", "2,49", "30,00", "135,57",
                                                  "14,43"}));
  EXPECT_NE(z.aktuell.zeile, ersteZeile);
  EXPECT_EQ(z.meldung,
            "Es gibt zwei L\xC3\xB6sungen. Die andere: c = 9,63; beta = 44,43\xC2\xB0; "
            "gamma = 105,57\xC2\xB0");
  ASSERT_TRUE(AndereLoesungZeigen(z, ","));
  EXPECT_EQ(z.aktuell.zeile, ersteZeile);

  BeliebigLoeschen(z);
  EXPECT_FALSE(AndereLoesungZeigen(z, ","));
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{}));
  EXPECT_EQ(z.eingabe, (std::array<bool, 6>{}));
  EXPECT_TRUE(z.meldung.empty() && !z.meldungHervorgehoben);
}

}  // namespace
}  // namespace orvalo
