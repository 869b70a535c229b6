/*
 * Produces lines of the scene script for a task's graphic and compiles such a script into a world.
 * Points and planes insert the vector texts as they stand, while lines and segments convert each
 * component with BruchWert and print it with a decimal point. A line's parameter range is clipped
 * by Parametergrenzen to the square −K … K in x and y.
 */
#include "geometry/grafik.h"

#include <cmath>

#include "kit/modell.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr std::string_view kZE = "\r\n";

std::string Koordinaten(const Vektor& v, std::string_view muster) {
  return PunktFormat(BruchWert(v[0]), muster) + "," + PunktFormat(BruchWert(v[1]), muster) + "," +
         PunktFormat(BruchWert(v[2]), muster);
}

// The smaller in magnitude of two parameters.
double Kleiner(double a, double b) { return std::fabs(a) <= std::fabs(b) ? a : b; }

// Where the line leaves the square −K … K in x and y, as tmin and tmax.
std::pair<double, double> Parametergrenzen(const Vektor& a, const Vektor& r, double k) {
  // For a = (0,0,·), r = (1,1,·), k = 6: t1 = 6, t2 = −6, t3 = 6, t4 = −6, and rx·ry > 0 gives
  // {−6, 6}; for r = (1,−1,·) the other pairing also gives {−6, 6}. A zero component yields
  // 1000000, so Kleiner picks the other axis's bound.
  double ax = BruchWert(a[0]), ay = BruchWert(a[1]), rx = BruchWert(r[0]), ry = BruchWert(r[1]);
  if (rx == 0 && ry == 0) return {-2, 2};
  double t1 = rx == 0 ? 1000000 : (k - ax) / rx, t2 = rx == 0 ? 1000000 : (-k - ax) / rx;
  double t3 = ry == 0 ? 1000000 : (k - ay) / ry, t4 = ry == 0 ? 1000000 : (-k - ay) / ry;
  if (rx * ry > 0) return {Kleiner(t2, t4), Kleiner(t1, t3)};
  return {Kleiner(t2, t3), Kleiner(t1, t4)};
}

}  // namespace

double KsGroesse(std::string_view text21) {
  double k = ZahlLesen(text21);
  // Written as !(k >= 2) so that a NaN also falls back to 2; "150" gives 100.
  if (!(k >= 2)) return 2;
  return k > 100 ? 100 : k;
}

std::string KsText(double k) { return PunktFormat(k, "0.####"); }

std::string GrafikKopf(double k) {
  return "KS RGB(255, 255, 255), 0.8, " + KsText(k) + ", 1, 0, 0, 1, 0, 0, 8, 0" + std::string(kZE);
}

// The coordinates are the vector's texts, inserted unchanged.
std::string GrafikPunkt(const Vektor& p, std::string_view farbe) {
  return "Punkt(" + p[0] + "," + p[1] + "," + p[2] + "),0.12, 1, 1," + std::string(farbe) +
         std::string(kZE);
}

std::string GrafikGerade(const Vektor& a, const Vektor& r, double k) {
  auto [tmin, tmax] = Parametergrenzen(a, r, k);
  return "Gerade(" + Koordinaten(a, "###0.000000") + "),(" + Koordinaten(r, "###0.000000") +
         "),rgb(0,0,255)," + PunktFormat(tmin, "###0.00000000") + "," +
         PunktFormat(tmax, "###0.00000000") + ",1 ,0, 0.025, 0" + std::string(kZE);
}

std::string GrafikStrecke(const Vektor& a, const Vektor& b) {
  return "Strecke (" + Koordinaten(a, "###0.0000") + "),(" + Koordinaten(b, "###0.0000") +
         "),rgb( 155, 155, 155), 0, 0, 0.025, 0" + std::string(kZE);
}

// The plane is drawn over the corners (−K,−K), (−K,K), (K,K), (K,−K) in that order.
std::string GrafikEbene(const Vektor& n, const std::string& e, double k) {
  std::string K = KsText(k), mK = "-" + K;
  return "Ebene(" + n[0] + "," + n[1] + "," + n[2] + "," + e + "),(" + mK + "," + mK + "),(" + mK +
         "," + K + "),(" + K + "," + K + "),(" + K + "," + mK +
         "),rgb( 255, 255, 0),rgb( 255, 150, 0),0.80, 1, 1, 0" + std::string(kZE);
}

std::string GrafikUebersetzen(std::string_view skript, const VrmlZustand& vrml, double k) {
  VrmlZustand zustand = vrml;
  zustand.achsenFarbe = {65, 65, 65};
  zustand.rasterFarbe = {200, 200, 200};
  KitZustand kit;  // a scratch kit: the real object table stays as it is
  kit.ksGroesse = k;
  return SkriptUebersetzen(skript, true, zustand, kit);
}

}  // namespace orvalo
