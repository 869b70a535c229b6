/*
 * Solves a right triangle given exactly two of its six lengths a, b, c, p, q, h.
 * RechtwinkligLoesen picks the kZeilen row for the given pair, which fills in the other four
 * lengths, then derives alfa and beta from h over the segments q and p. The Form43 functions share
 * one Form43Zustand. Form43Oeffnen starts the history with its header. RechtwinkligBerechnen
 * parses the fields, solves, writes the results back, appends a history line and stores the
 * drawing. RechtwinkligLoeschen empties the fields and angles but keeps the history, the triangle
 * and the drawing.
 */
#include "triangles/rechtwinklig.h"

#include <cmath>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"
#include "triangles/rechenregeln.h"

namespace orvalo {
namespace {

// The order matches Laengen and the input array, so a Laenge indexes both gegeben and werte.
enum Laenge { kA, kB, kC, kP, kQ, kH };

// Writes the four missing lengths; throws Rechenfehler where a root or a
// quotient has no value.
using Rechnung = void (*)(RechtwinkligesDreieck&);

// One row per pair of given lengths, tested in this order. The formulas are
// those of the school sheet: Pythagoras, the leg theorem (a² = p·c) and the
// altitude theorem (h² = p·q).
struct Zeile {
  Laenge erste, zweite;
  Rechnung rechnen;
};

double W(double x) { return SichereWurzel(x); }
double D(double x, double y) { return SicherTeilen(x, y); }

// The 15 rows cover every pair of the six lengths once, so exactly one row runs. For example, a =
// 3, b = 4 gives c = 5, p = 9/5 = 1,8, q = 16/5 = 3,2 and h = √(1,8 · 3,2) = 2,4.
constexpr Zeile kZeilen[] = {
    {kA, kB, [](RechtwinkligesDreieck& d) {
       d.c = W(d.a * d.a + d.b * d.b); d.p = D(d.a * d.a, d.c); d.q = D(d.b * d.b, d.c);
       d.h = W(d.p * d.q); }},
    {kA, kC, [](RechtwinkligesDreieck& d) {
       d.b = W(d.c * d.c - d.a * d.a); d.p = D(d.a * d.a, d.c); d.q = D(d.b * d.b, d.c);
       d.h = W(d.p * d.q); }},
    {kB, kC, [](RechtwinkligesDreieck& d) {
       d.a = W(d.c * d.c - d.b * d.b); d.p = D(d.a * d.a, d.c); d.q = D(d.b * d.b, d.c);
       d.h = W(d.p * d.q); }},
    {kA, kP, [](RechtwinkligesDreieck& d) {
       // If p > a, then c = a²/p is smaller than p, q becomes negative, and W(q·p) throws.
       d.c = D(d.a * d.a, d.p); d.q = d.c - d.p; d.h = W(d.q * d.p); d.b = W(d.c * d.q); }},
    {kA, kQ, [](RechtwinkligesDreieck& d) {
       // From a² = p·c = (c − q)·c, c is the positive root of c² − qc − a² = 0. For a = 3, q = 3,2
       // this gives c = 1,6 + √(2,56 + 9) = 5.
       d.c = d.q / 2 + W(d.q * d.q / 4 + d.a * d.a); d.p = d.c - d.q;
       d.b = W(d.c * d.c - d.a * d.a); d.h = W(d.q * d.p); }},
    {kA, kH, [](RechtwinkligesDreieck& d) {
       // p is the leg next to h in the triangle with hypotenuse a. When h = a, p is 0 and the
       // division for q throws.
       d.p = W(d.a * d.a - d.h * d.h); d.q = D(d.h * d.h, d.p); d.c = d.p + d.q;
       d.b = W(d.c * d.c - d.a * d.a); }},
    {kB, kH, [](RechtwinkligesDreieck& d) {
       d.q = W(d.b * d.b - d.h * d.h); d.p = D(d.h * d.h, d.q); d.c = d.p + d.q;
       d.a = W(d.c * d.c - d.b * d.b); }},
    {kB, kQ, [](RechtwinkligesDreieck& d) {
       d.c = D(d.b * d.b, d.q); d.p = d.c - d.q; d.a = W(d.c * d.c - d.b * d.b);
       d.h = W(d.q * d.p); }},
    {kB, kP, [](RechtwinkligesDreieck& d) {
       d.c = d.p / 2 + W(d.p * d.p / 4 + d.b * d.b); d.q = d.c - d.p;
       d.a = W(d.c * d.c - d.b * d.b); d.h = W(d.q * d.p); }},
    {kP, kQ, [](RechtwinkligesDreieck& d) {
       d.h = W(d.q * d.p); d.c = d.p + d.q; d.a = W(d.p * d.c); d.b = W(d.q * d.c); }},
    {kC, kP, [](RechtwinkligesDreieck& d) {
       d.q = d.c - d.p; d.a = W(d.p * d.c); d.b = W(d.q * d.c); d.h = W(d.q * d.p); }},
    {kC, kQ, [](RechtwinkligesDreieck& d) {
       d.p = d.c - d.q; d.a = W(d.p * d.c); d.b = W(d.q * d.c); d.h = W(d.q * d.p); }},
    // The root is added, so q is the larger segment and the foot lies nearer to B.
    {kC, kH, [](RechtwinkligesDreieck& d) {
       // q and p are the roots of x² − cx + h² = 0. When h > c/2 the root is negative and the row
       // throws.
       d.q = d.c / 2 + W(d.c * d.c / 4 - d.h * d.h); d.p = d.c - d.q; d.a = W(d.p * d.c);
       d.b = W(d.q * d.c); }},
    {kP, kH, [](RechtwinkligesDreieck& d) {
       d.a = W(d.p * d.p + d.h * d.h); d.c = D(d.a * d.a, d.p); d.q = d.c - d.p;
       d.b = W(d.q * d.q + d.h * d.h); }},
    {kQ, kH, [](RechtwinkligesDreieck& d) {
       d.b = W(d.q * d.q + d.h * d.h); d.c = D(d.b * d.b, d.q); d.a = W(d.c * d.c - d.b * d.b);
       d.p = d.c - d.q; }},
};

// Pointers in the same order as Laenge, so one loop can both fill and check all six lengths.
std::array<double*, 6> Laengen(RechtwinkligesDreieck& d) {
  return {&d.a, &d.b, &d.c, &d.p, &d.q, &d.h};
}

}  // namespace

RechtwinkligeLoesung RechtwinkligLoesen(const std::array<double, 6>& werte) {
  std::array<bool, 6> gegeben{};
  int anzahl = 0;
  // Only positive values count as given; zero, negatives and NaN do not. Any count other than two
  // is refused before solving.
  for (int i = 0; i < 6; ++i) anzahl += gegeben[i] = werte[i] > 0;
  if (anzahl != 2) return {std::nullopt, kZweiWerteMeldung};
  RechtwinkligesDreieck d;
  std::array<double*, 6> laengen = Laengen(d);
  // Copies all six inputs; the matching row then overwrites the four that were not given.
  for (int i = 0; i < 6; ++i) *laengen[i] = werte[i];
  try {
    for (const Zeile& z : kZeilen) {
      if (!gegeben[z.erste] || !gegeben[z.zweite]) continue;
      z.rechnen(d);
      break;
    }
    // Catches overflows that the rows' own additions and subtractions did not check.
    for (double* l : laengen) Endlich(*l);
    // In the right triangle at the foot of h, tan alfa = h/q. For 3, 4, 5 this gives atan(2,4/3,2)
    // = 36,87° and beta = atan(2,4/1,8) = 53,13°.
    d.alfa = Endlich(std::atan(SicherTeilen(d.h, d.q)) * 180 / kPiGrad);
    d.beta = Endlich(std::atan(SicherTeilen(d.h, d.p)) * 180 / kPiGrad);
  } catch (const Rechenfehler&) {
    return {std::nullopt, kNichtLoesbar};
  }
  return {d, {}};
}

std::string RechtwinkligVerlaufZeile(const RechtwinkligesDreieck& d,
                                     std::string_view dezimalzeichen) {
  const double werte[] = {d.a, d.b, d.c, d.p, d.q, d.h, d.alfa, d.beta};
  // Eight values in a 65-character line; columns are counted from 1.
  static constexpr int kSpalten[] = {1, 8, 16, 24, 32, 40, 48, 56};
  return VerlaufZeile(werte, kSpalten, 8, 65, dezimalzeichen);
}

Form43Zustand Form43Oeffnen() {
  Form43Zustand z;
  z.verlauf = std::string(kRechtwinkligVerlaufKopf) + "\r\n";
  return z;
}

// Commas are turned into points before BruchWert reads each field. On a refused input the fields
// stay as typed and only the message is set.
bool RechtwinkligBerechnen(Form43Zustand& z, std::string_view dezimalzeichen) {
  z.meldung.clear();
  z.meldungHervorgehoben = false;
  std::array<double, 6> werte{};
  for (int i = 0; i < 6; ++i) {
    std::string text = z.felder[i];
    Ersetzen(",", ".", text);
    werte[i] = BruchWert(text);
  }
  RechtwinkligeLoesung loesung = RechtwinkligLoesen(werte);
  if (!loesung.dreieck) {
    z.meldung = loesung.meldung;
    z.meldungHervorgehoben = true;
    return false;
  }
  RechtwinkligesDreieck& d = *loesung.dreieck;
  const std::array<double, 6> laengen = {d.a, d.b, d.c, d.p, d.q, d.h};
  for (int i = 0; i < 6; ++i) z.felder[i] = FeldText(laengen[i], dezimalzeichen);
  z.alfa = FeldText(d.alfa, dezimalzeichen) + "\xC2\xB0";
  z.beta = FeldText(d.beta, dezimalzeichen) + "\xC2\xB0";
  // The history line and the stored triangle are written before the drawing is tried, so a drawing
  // that fails leaves them in place; only the message and the return value report it.
  z.verlauf += RechtwinkligVerlaufZeile(d, dezimalzeichen) + "\r\n";
  z.dreieck = d;
  std::optional<Zeichnung> bild = RechtwinkligZeichnen(d.c, d.p, d.h);
  z.zeichnung = bild ? *bild : Zeichnung{};
  if (bild) return true;
  z.meldung = kNichtLoesbar;
  z.meldungHervorgehoben = true;
  return false;
}

// The message, history, stored triangle and drawing are left as they were.
void RechtwinkligLoeschen(Form43Zustand& z) {
  for (std::string& f : z.felder) f.clear();
  z.alfa.clear();
  z.beta.clear();
}

}  // namespace orvalo
