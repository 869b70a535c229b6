// The right-triangles window: one school exercise per pair of given lengths,
// each checked against the triangle built from coordinates; the messages; the
// history line; what a failure leaves behind.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "numbers/zahltext.h"
#include "triangles/rechenregeln.h"
#include "triangles/rechtwinklig.h"

namespace orvalo {
namespace {

// The six lengths and two angles of the right triangle with legs a and b,
// from coordinates: C = (0, 0), B = (a, 0), A = (0, b); the foot F of the
// altitude is the projection of C onto AB. Exact π, long double.
struct Vergleich {
  long double a, b, c, p, q, h, alfa, beta;
};
Vergleich AusKoordinaten(long double a, long double b) {
  long double ax = 0, ay = b, bx = a, by = 0;
  long double dx = bx - ax, dy = by - ay;
  long double t = (-ax * dx - ay * dy) / (dx * dx + dy * dy);  // F = A + t·(B − A)
  long double fx = ax + t * dx, fy = ay + t * dy;
  Vergleich v;
  v.a = a;
  v.b = b;
  v.c = std::hypot(dx, dy);
  v.q = std::hypot(fx - ax, fy - ay);
  v.p = std::hypot(fx - bx, fy - by);
  v.h = std::hypot(fx, fy);
  v.alfa = std::atan2(a, b) * 180 / std::numbers::pi_v<long double>;
  v.beta = std::atan2(b, a) * 180 / std::numbers::pi_v<long double>;
  return v;
}

struct Aufgabe {
  const char* name1;
  const char* wert1;
  const char* name2;
  const char* wert2;
  double katheteA, katheteB;  // the triangle the exercise was taken from
};

int Feld(std::string_view name) {
  for (int i = 0; i < 6; ++i)
    if (kRechtwinkligNamen[i] == name) return i;
  return -1;
}

// One row per pair, in the order of the window's table; fractions, roots and
// decimal commas as a pupil types them.
const Aufgabe kAufgaben[] = {
    {"a", "3", "b", "4", 3, 4},
    {"a", "5", "c", "13", 5, 12},
    {"b", "15", "c", "17", 8, 15},
    {"a", "3", "p", "9/5", 3, 4},
    {"a", "5", "q", "144/13", 5, 12},
    {"a", "6", "h", "4,8", 6, 8},
    {"b", "12", "h", "60/13", 5, 12},
    {"b", "8", "q", "6.4", 6, 8},
    {"b", "4", "p", "1,8", 3, 4},
    {"p", "1.8", "q", "3.2", 3, 4},
    {"c", "17", "p", "64/17", 8, 15},
    {"c", "10", "q", "6,4", 6, 8},
    {"c", "13", "h", "60/13", 5, 12},
    {"p", "25/13", "h", "60/13", 5, 12},
    {"q", "3,2", "h", "2.4", 3, 4},
    {"a", "1", "b", "sqr(3)", 1, std::sqrt(3.0)},
    {"c", "2", "h", "sqr(3)/2", 1, std::sqrt(3.0)},
};

TEST(Rechtwinklig, JedesPaarStimmtMitDenKoordinatenUeberein) {
  for (const Aufgabe& auf : kAufgaben) {
    SCOPED_TRACE(std::string(auf.name1) + "=" + auf.wert1 + ", " + auf.name2 + "=" + auf.wert2);
    Form43Zustand z = Form43Oeffnen();
    z.felder[Feld(auf.name1)] = auf.wert1;
    z.felder[Feld(auf.name2)] = auf.wert2;
    ASSERT_TRUE(RechtwinkligBerechnen(z, ",")) << z.meldung;
    ASSERT_TRUE(z.dreieck);
    const RechtwinkligesDreieck& d = *z.dreieck;
    Vergleich v = AusKoordinaten(auf.katheteA, auf.katheteB);
    const double ist[] = {d.a, d.b, d.c, d.p, d.q, d.h};
    const long double soll[] = {v.a, v.b, v.c, v.p, v.q, v.h};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(ist[i], soll[i], 1e-9 * v.c) << kRechtwinkligNamen[i];
      EXPECT_NEAR(ZahlLesen(z.felder[i]), soll[i], 0.005 + 1e-9) << z.felder[i];
    }
    // alfa and beta use 3.141593 for π: about 1e-7 relative.
    EXPECT_NEAR(d.alfa, v.alfa, 1e-4);
    EXPECT_NEAR(d.beta, v.beta, 1e-4);
    EXPECT_EQ(z.alfa, FeldText(d.alfa, ",") + "\xC2\xB0");
    EXPECT_TRUE(z.meldung.empty());
    EXPECT_FALSE(z.zeichnung.Leer());
  }
}

TEST(Rechtwinklig, DreiVierFuenfMitVerlaufszeile) {
  Form43Zustand z = Form43Oeffnen();
  z.felder[0] = "3";
  z.felder[1] = "4";
  ASSERT_TRUE(RechtwinkligBerechnen(z, ","));
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}));
  EXPECT_EQ(z.alfa, "36,87\xC2\xB0");
  EXPECT_EQ(z.beta, "53,13\xC2\xB0");
  EXPECT_EQ(z.verlauf,
            " a      b       c       p       q       h       alfa   beta\r\n"
            "3,00   4,00    5,00    1,80    3,20    2,40    36,87   53,13     \r\n");
}

TEST(Rechtwinklig, VerlaufSchreibtSpaeterenWertUeberFruehere) {
  RechtwinkligesDreieck d{123456.789, 2, 3, 4, 5, 6, 7, 8};
  std::string zeile = RechtwinkligVerlaufZeile(d, ".");
  EXPECT_EQ(zeile.size(), 65u);
  // a is cut to 9 characters and b overwrites its last two from column 8.
  EXPECT_EQ(zeile.substr(0, 20), "123456.2.00    3.00 ");
}

TEST(Rechtwinklig, KommaBruchUndPunktGebenDasGleiche) {
  std::string ergebnis;
  for (const char* text : {"2,5", "5/2", "2.5", " 2.5 "}) {
    Form43Zustand z = Form43Oeffnen();
    z.felder[0] = text;
    z.felder[2] = "6,5";
    ASSERT_TRUE(RechtwinkligBerechnen(z, ",")) << text;
    if (ergebnis.empty()) ergebnis = z.verlauf;
    EXPECT_EQ(z.verlauf, ergebnis) << text;
    EXPECT_EQ(z.felder[1], "6,00");
  }
}

TEST(Rechtwinklig, NullOderNegativZaehltNichtUndWirdUeberschrieben) {
  Form43Zustand z = Form43Oeffnen();
  z.felder = {"3", "4", "0", "-7", "", "abc"};
  ASSERT_TRUE(RechtwinkligBerechnen(z, "."));
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{"3.00", "4.00", "5.00", "1.80", "3.20", "2.40"}));
}

TEST(Rechtwinklig, HoeheGleichHalberHypotenuse) {
  Form43Zustand z = Form43Oeffnen();
  z.felder[2] = "4";
  z.felder[5] = "2";
  ASSERT_TRUE(RechtwinkligBerechnen(z, ","));
  EXPECT_EQ(z.felder[3], "2,00");
  EXPECT_EQ(z.felder[4], "2,00");
  EXPECT_EQ(z.alfa, "45,00\xC2\xB0");
  EXPECT_EQ(z.beta, "45,00\xC2\xB0");
}

// Input that leaves everything as it was, with the message and the beep.
struct Falsch {
  std::array<const char*, 6> felder;
  std::string_view meldung;
};
const Falsch kFalsch[] = {
    {{"3", "", "", "", "", ""}, kZweiWerteMeldung},
    {{"", "", "", "", "", ""}, kZweiWerteMeldung},
    {{"3", "4", "5", "", "", ""}, kZweiWerteMeldung},  // consistent, still three
    {{"5", "", "3", "", "", ""}, kNichtLoesbar},        // leg longer than hypotenuse
    {{"5", "", "5", "", "", ""}, kNichtLoesbar},        // leg equal to hypotenuse
    {{"", "", "4", "", "", "2,1"}, kNichtLoesbar},      // h > c/2
    {{"", "", "4", "4", "", ""}, kNichtLoesbar},        // p = c
    {{"", "", "4", "", "5", ""}, kNichtLoesbar},        // q > c
    {{"2", "", "", "", "", "3"}, kNichtLoesbar},        // h > a
    {{"", "2", "", "", "", "2"}, kNichtLoesbar},        // h = b
    {{"3", "", "", "4", "", ""}, kNichtLoesbar},        // p > a
    {{"", "3", "", "", "3", ""}, kNichtLoesbar},        // q = b
    {{"10^200", "10^200", "", "", "", ""}, kNichtLoesbar},  // a² overflows
};

TEST(Rechtwinklig, FalscheEingabeLaesstAllesStehen) {
  for (const Falsch& f : kFalsch) {
    Form43Zustand z = Form43Oeffnen();
    z.felder = {"3", "4", "", "", "", ""};
    ASSERT_TRUE(RechtwinkligBerechnen(z, ","));
    const Form43Zustand vorher = z;
    for (int i = 0; i < 6; ++i) z.felder[i] = f.felder[i];
    const auto eingabe = z.felder;
    EXPECT_FALSE(RechtwinkligBerechnen(z, ",")) << f.felder[0] << " " << f.felder[2];
    EXPECT_EQ(z.meldung, f.meldung);
    EXPECT_TRUE(z.meldungHervorgehoben);
    EXPECT_EQ(z.felder, eingabe);
    EXPECT_EQ(z.alfa, vorher.alfa);
    EXPECT_EQ(z.verlauf, vorher.verlauf);
    EXPECT_EQ(z.zeichnung.linien.size(), vorher.zeichnung.linien.size());
  }
}

TEST(Rechtwinklig, ZuGrossZumZeichnenBehaeltDieWerte) {
  Form43Zustand z = Form43Oeffnen();
  z.felder[0] = "3*10^150";
  z.felder[1] = "4*10^150";
  EXPECT_FALSE(RechtwinkligBerechnen(z, ","));
  EXPECT_EQ(z.meldung, kNichtLoesbar);
  EXPECT_TRUE(z.zeichnung.Leer());
  EXPECT_EQ(z.felder[2].substr(0, 2), "50");  // c = 5E150, written before the drawing
  EXPECT_NE(z.verlauf.find("\r\n3000000400000005000000018"), std::string::npos);
}

TEST(Rechtwinklig, LoeschenLaesstVerlaufUndZeichnung) {
  Form43Zustand z = Form43Oeffnen();
  z.felder[0] = "3";
  z.felder[1] = "4";
  ASSERT_TRUE(RechtwinkligBerechnen(z, ","));
  const std::string verlauf = z.verlauf;
  RechtwinkligLoeschen(z);
  EXPECT_EQ(z.felder, (std::array<std::string, 6>{}));
  EXPECT_TRUE(z.alfa.empty() && z.beta.empty());
  EXPECT_EQ(z.verlauf, verlauf);
  EXPECT_EQ(z.zeichnung.linien.size(), 5u);
}

}  // namespace
}  // namespace orvalo
