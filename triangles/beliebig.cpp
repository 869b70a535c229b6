#include "triangles/beliebig.h"

#include <algorithm>
#include <cmath>

#include "triangles/rechenregeln.h"

namespace orvalo {
namespace {

using Teile = std::array<double, 6>;

enum class Gruppe { SeitenGegenwinkel, SeitenZwischenwinkel, SeiteWinkel, DreiSeiten };

// One case: the parts it needs and, for two sides, which is s1 and which s2.
// For a side with two angles, s1 is that side.
struct Fall {
  Gruppe gruppe;
  Teil s1, s2;
  std::array<Teil, 3> noetig;
};

constexpr Fall kFaelle[] = {
    {Gruppe::SeitenGegenwinkel, kSeiteA, kSeiteB, {kSeiteA, kSeiteB, kAlfa}},
    {Gruppe::SeitenGegenwinkel, kSeiteB, kSeiteA, {kSeiteA, kSeiteB, kBeta}},
    {Gruppe::SeitenGegenwinkel, kSeiteA, kSeiteC, {kSeiteA, kSeiteC, kAlfa}},
    {Gruppe::SeitenGegenwinkel, kSeiteC, kSeiteA, {kSeiteA, kSeiteC, kGamma}},
    {Gruppe::SeitenGegenwinkel, kSeiteC, kSeiteB, {kSeiteB, kSeiteC, kGamma}},
    {Gruppe::SeitenGegenwinkel, kSeiteB, kSeiteC, {kSeiteB, kSeiteC, kBeta}},
    {Gruppe::SeitenZwischenwinkel, kSeiteA, kSeiteB, {kSeiteA, kSeiteB, kGamma}},
    {Gruppe::SeitenZwischenwinkel, kSeiteA, kSeiteC, {kSeiteA, kSeiteC, kBeta}},
    {Gruppe::SeitenZwischenwinkel, kSeiteB, kSeiteC, {kSeiteB, kSeiteC, kAlfa}},
    {Gruppe::SeiteWinkel, kSeiteC, kSeiteC, {kSeiteC, kAlfa, kBeta}},
    {Gruppe::SeiteWinkel, kSeiteB, kSeiteB, {kSeiteB, kAlfa, kGamma}},
    {Gruppe::DreiSeiten, kSeiteA, kSeiteA, {kSeiteA, kSeiteB, kSeiteC}},
    {Gruppe::SeiteWinkel, kSeiteA, kSeiteA, {kSeiteA, kGamma, kBeta}},
};

int Winkel(int seite) { return seite + 3; }
int DritteSeite(int s1, int s2) { return 3 - s1 - s2; }

double Sin(double winkel) { return SinusGrad(winkel, kPiBogen); }
double Cos(double winkel) { return KosinusGrad(winkel, kPiBogen); }

// Completes the third angle from two known ones, in the window's order.
void WinkelErgaenzen(Teile& t) {
  if (t[kAlfa] > 0 && t[kBeta] > 0) t[kGamma] = 180 - t[kAlfa] - t[kBeta];
  if (t[kAlfa] > 0 && t[kGamma] > 0) t[kBeta] = 180 - t[kAlfa] - t[kGamma];
  if (t[kGamma] > 0 && t[kBeta] > 0) t[kAlfa] = 180 - t[kGamma] - t[kBeta];
}

// The triangle with `w2` as the angle opposite s2.
Teile MitGegenwinkel(Teile t, int s1, int s2, double w2) {
  int k = DritteSeite(s1, s2);
  double winkel = t[Winkel(s1)];
  t[Winkel(s2)] = w2;
  t[Winkel(k)] = 180 - winkel - w2;
  t[k] = SicherTeilen(t[s1] * Sin(t[Winkel(k)]), Sin(winkel));
  return t;
}

// Two sides and the angle opposite s1: the angle opposite s2 from the law of
// sines. When s1 is the shorter side, the supplement of that angle may give a
// second triangle (a = 5, b = 7, alfa = 30: beta = 44.43 or 135.57); there a
// sine that misses 1 only by the rounding of π (a = 2.5, b = 5, alfa = 30) is
// 1: one right angle, one triangle. Equal sides need acute base angles (a = b
// with alfa = 90 would otherwise leave a sliver of gamma from that rounding).
std::vector<Teile> SeitenGegenwinkel(const Teile& t, int s1, int s2) {
  const bool kuerzer = t[s1] < t[s2];
  if (t[s1] == t[s2] && t[Winkel(s1)] >= 90) throw Rechenfehler{};
  double x = SicherTeilen(t[s2] * Sin(t[Winkel(s1)]), t[s1]);
  if (kuerzer && std::fabs(x - 1) < 1e-6) x = 1;
  double w2 = ArcusSinusGrad(x);
  std::vector<Teile> ergebnis = {MitGegenwinkel(t, s1, s2, w2)};
  if (kuerzer && x < 1) ergebnis.push_back(MitGegenwinkel(t, s1, s2, 180 - w2));
  return ergebnis;
}

// Two sides and the included angle: the third side from the law of cosines,
// the angle opposite s1 from the law of sines (obtuse when s1² > t² + s2²).
Teile SeitenZwischenwinkel(Teile t, int s1, int s2) {
  int k = DritteSeite(s1, s2);
  double winkel = t[Winkel(k)];
  double dritte = SichereWurzel(t[s1] * t[s1] + t[s2] * t[s2] - 2 * t[s1] * t[s2] * Cos(winkel));
  double w1 = ArcusSinusGrad(SicherTeilen(t[s1] * Sin(winkel), dritte));
  if (t[s1] * t[s1] > dritte * dritte + t[s2] * t[s2]) w1 = 180 - w1;
  t[k] = dritte;
  t[Winkel(s1)] = w1;
  t[Winkel(s2)] = 180 - winkel - w1;
  return t;
}

// One side s and all three angles: each other side is s · sin(its angle) / sin(S).
Teile SeiteWinkel(Teile t, int s) {
  for (int j = kSeiteA; j <= kSeiteC; ++j)
    if (j != s) t[j] = SicherTeilen(t[s] * Sin(t[Winkel(j)]), Sin(t[Winkel(s)]));
  return t;
}

// Three sides: gamma from the law of cosines, alfa from the law of sines.
// Sides that break the triangle inequality, or meet it with equality up to
// rounding (1, 2, 3 or 0.1, 0.2, 0.3), give no triangle. Once it holds, a
// cosine beyond ±1 or a sine above 1 is rounding (1000, 1000, 0.001 gives
// sin alfa = 1.0001 through the cancellation in 1 − cos²) and is cut back.
Teile DreiSeiten(Teile t) {
  double a = t[kSeiteA], b = t[kSeiteB], c = t[kSeiteC];
  const double knapp = 1 + 1e-12;
  if (a + b <= c * knapp || a + c <= b * knapp || b + c <= a * knapp) throw Rechenfehler{};
  double cosGamma = SicherTeilen(a * a + b * b - c * c, 2 * a * b);
  double sinGamma = SichereWurzel(std::max(0.0, 1 - cosGamma * cosGamma));
  double gamma = ArcusSinusGrad(sinGamma);
  if (a * a + b * b < c * c && gamma < 90) gamma = 180 - gamma;
  double alfa = ArcusSinusGrad(std::min(1.0, SicherTeilen(a * sinGamma, c)));
  if (b * b + c * c < a * a && alfa < 90) alfa = 180 - alfa;
  t[kGamma] = gamma;
  t[kAlfa] = alfa;
  t[kBeta] = 180 - gamma - alfa;
  return t;
}

std::vector<Teile> FallLoesen(const Fall& f, const Teile& t) {
  switch (f.gruppe) {
    case Gruppe::SeitenGegenwinkel: return SeitenGegenwinkel(t, f.s1, f.s2);
    case Gruppe::SeitenZwischenwinkel: return {SeitenZwischenwinkel(t, f.s1, f.s2)};
    case Gruppe::SeiteWinkel: return {SeiteWinkel(t, f.s1)};
    case Gruppe::DreiSeiten: return {DreiSeiten(t)};
  }
  return {};
}

// Every side positive, every angle strictly between 0 and 180: a computed
// negative or zero angle means that the given parts fit no triangle (alfa =
// 200 with two sides, or an angle opposite the longer side that is obtuse).
bool IstDreieck(const Teile& t) {
  for (int i = 0; i < 6; ++i)
    if (!(Endlich(t[i]) > 0) || (i >= kAlfa && t[i] >= 180)) return false;
  return true;
}

// Area, perimeter and the altitudes (π rounded as in the rest of the sheet).
BeliebigesDreieck MitFlaeche(const Teile& t) {
  BeliebigesDreieck d;
  d.teile = t;
  double sinAlfa = SinusGrad(t[kAlfa], kPiGrad), sinGamma = SinusGrad(t[kGamma], kPiGrad);
  d.umfang = Endlich(t[kSeiteA] + t[kSeiteB] + t[kSeiteC]);
  d.flaeche = Endlich(0.5 * t[kSeiteA] * t[kSeiteB] * sinGamma);
  d.ha = Endlich(t[kSeiteB] * sinGamma);
  d.hb = Endlich(t[kSeiteC] * sinAlfa);
  d.hc = Endlich(t[kSeiteB] * sinAlfa);
  return d;
}

const Fall* FallSuchen(const Teile& t) {
  for (const Fall& f : kFaelle)
    if (t[f.noetig[0]] > 0 && t[f.noetig[1]] > 0 && t[f.noetig[2]] > 0) return &f;
  return nullptr;
}

}  // namespace

BeliebigeLoesung BeliebigLoesen(const std::array<double, 6>& werte) {
  int anzahl = 0;
  for (double w : werte) anzahl += w > 0;
  if (anzahl != 3) return {{}, kDreiWerteMeldung};
  Teile t = werte;
  WinkelErgaenzen(t);
  const Fall* fall = FallSuchen(t);
  if (!fall) return {{}, kNichtLoesbar};
  BeliebigeLoesung loesung;
  try {
    for (const Teile& kandidat : FallLoesen(*fall, t))
      if (IstDreieck(kandidat)) loesung.dreiecke.push_back(MitFlaeche(kandidat));
  } catch (const Rechenfehler&) {
    loesung.dreiecke.clear();
  }
  if (loesung.dreiecke.empty()) loesung.meldung = kNichtLoesbar;
  return loesung;
}

}  // namespace orvalo
