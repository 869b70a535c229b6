/*
 * Guarded arithmetic for the triangle solvers. Endlich, SichereWurzel and SicherTeilen throw
 * Rechenfehler at a step that is not finite, takes the root of a negative or divides by zero.
 * ArcusSinusGrad and the degree-based sine and cosine build on them, and VerlaufZeile lays field
 * texts into fixed columns.
 */
#include "triangles/rechenregeln.h"

#include <algorithm>
#include <cmath>

#include "numbers/zahltext.h"

namespace orvalo {

double Endlich(double x) {
  if (!std::isfinite(x)) throw Rechenfehler{};
  return x;
}

double SichereWurzel(double x) {
  // Endlich has already thrown for NaN and infinities, so this comparison only has to reject
  // negatives; √0 gives 0.
  if (!(Endlich(x) >= 0)) throw Rechenfehler{};
  return std::sqrt(x);
}

double SicherTeilen(double x, double y) {
  if (Endlich(y) == 0) throw Rechenfehler{};
  return Endlich(Endlich(x) / y);
}

double ArcusSinusGrad(double x) {
  if (x > 1 && x <= 1 + 1e-12) x = 1;
  // Returned directly because √(1 − 1) = 0 would make SicherTeilen throw.
  if (x == 1) return 90;
  return Endlich(std::atan(SicherTeilen(x, SichereWurzel(1 - x * x))) * 180 / kPiGrad);
}

double SinusGrad(double winkel, double pi) { return std::sin(Endlich(winkel) * pi / 180); }

double KosinusGrad(double winkel, double pi) { return std::cos(Endlich(winkel) * pi / 180); }

std::string FeldText(double wert, std::string_view dezimalzeichen) {
  return ZahlFormat(wert, "0.00", dezimalzeichen);
}

// For example, the values 3 and 4 in columns 1 and 8 give "3,00   4,00", padded with blanks to
// breite.
std::string VerlaufZeile(const double* werte, const int* spalten, int anzahl, int breite,
                         std::string_view dezimalzeichen) {
  std::string zeile(static_cast<std::size_t>(breite), ' ');
  for (int i = 0; i < anzahl; ++i) {
    std::string text = FeldText(werte[i], dezimalzeichen).substr(0, 9);
    std::size_t ab = static_cast<std::size_t>(spalten[i] - 1);
    if (ab >= zeile.size()) continue;
    std::size_t laenge = std::min(text.size(), zeile.size() - ab);
    zeile.replace(ab, laenge, text, 0, laenge);
  }
  return zeile;
}

}  // namespace orvalo
