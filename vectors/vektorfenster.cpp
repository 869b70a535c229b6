/*
 * Implements the vector window's operation buttons as one table. Each entry pairs a button caption
 * and a frame caption with a function that reads p and q as numbers through KomponentenWerte and
 * writes r as text in a ZahlFormat pattern with the given decimal separator. Vector results fill
 * all three r fields. Scalar results go into the first field and empty the other two. Form5Rechnen
 * runs one entry by index and records its frame caption and whether r is drawn, while the swap and
 * CE functions only move or clear texts.
 */
#include "vectors/vektorfenster.h"

#include <cmath>
#include <utility>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

using Zahlen = std::array<double, 3>;

double Skalar(const Zahlen& a, const Zahlen& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void VektorSchreiben(VektorFenster& f, const Zahlen& v, std::string_view muster,
                     std::string_view dezimalzeichen) {
  // All three r fields are overwritten.
  for (int i = 0; i < 3; ++i) f.r[i] = ZahlFormat(v[i], muster, dezimalzeichen);
}

void ZahlSchreiben(VektorFenster& f, std::string text) { f.r = {std::move(text), "", ""}; }

void Summe(VektorFenster& f, std::string_view d) {
  Zahlen p = KomponentenWerte(f.p), q = KomponentenWerte(f.q);
  VektorSchreiben(f, {p[0] + q[0], p[1] + q[1], p[2] + q[2]}, "####0.00", d);
}

void Differenz(VektorFenster& f, std::string_view d) {
  Zahlen p = KomponentenWerte(f.p), q = KomponentenWerte(f.q);
  VektorSchreiben(f, {p[0] - q[0], p[1] - q[1], p[2] - q[2]}, "####0.00", d);
}

void Kreuzprodukt(VektorFenster& f, std::string_view d) {
  Zahlen p = KomponentenWerte(f.p), q = KomponentenWerte(f.q);
  // Example: (1,2,3) × (4,5,6) = (2·6−3·5, 3·4−1·6, 1·5−2·4) = (−3, 6, −3).
  VektorSchreiben(f,
                  {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]},
                  "####0.00", d);
}

void Skalarprodukt(VektorFenster& f, std::string_view d) {
  ZahlSchreiben(f, ZahlFormat(Skalar(KomponentenWerte(f.p), KomponentenWerte(f.q)), "####0.0###", d));
}

// An angle with a vector of length 0 is undefined: the field stays empty.
void Winkel(VektorFenster& f, std::string_view d) {
  Zahlen p = KomponentenWerte(f.p), q = KomponentenWerte(f.q);
  // Kosinus gets the dot product and both squared lengths; a result is written with a degree sign
  // appended.
  std::optional<double> k = Kosinus(Skalar(p, q), Skalar(p, p), Skalar(q, q));
  ZahlSchreiben(f, k ? ZahlFormat(WinkelGrad(*k), "####0.0#", d) + "\u00B0" : "");
}

void Laenge(VektorFenster& f, const Komponenten& v, std::string_view d) {
  Zahlen z = KomponentenWerte(v);
  ZahlSchreiben(f, ZahlFormat(std::sqrt(Skalar(z, z)), "##0.00", d));
}

// v/|v|; the zero vector gives (0, 0, 0).
void Einheitsvektor(VektorFenster& f, const Komponenten& v, std::string_view d) {
  Zahlen z = KomponentenWerte(v);
  double laenge = std::sqrt(Skalar(z, z));
  // Zero-initialised, so a zero or non-finite length leaves (0,0,0).
  Zahlen e{};
  if (laenge > 0 && std::isfinite(laenge))
    for (int i = 0; i < 3; ++i) e[i] = z[i] / laenge;
  VektorSchreiben(f, e, "##0.00", d);
}

constexpr Form5Knopf kKnoepfe[] = {
    {"p+q", "Ergebnis p+q", Summe, true},
    {"p-q", "Ergebnis p-q", Differenz, true},
    {"p x q", "Ergebnis pxq", Kreuzprodukt, true},
    {"p\u00B7q", "Ergebnis p/q", Skalarprodukt, false},
    {"|Winkel(p,q)|", "Ergebnis Winkel(p,q)", Winkel, false},
    {"N(p)", "Ergebnis N(p)", [](VektorFenster& f, std::string_view d) { Laenge(f, f.p, d); }, false},
    {"N(q)", "Ergebnis N(q)", [](VektorFenster& f, std::string_view d) { Laenge(f, f.q, d); }, false},
    {"e(p)", "normierter Vektor e(p)",
     [](VektorFenster& f, std::string_view d) { Einheitsvektor(f, f.p, d); }, false},
    {"e(q)", "normierter Vektor e(q)",
     [](VektorFenster& f, std::string_view d) { Einheitsvektor(f, f.q, d); }, false},
};

}  // namespace

std::span<const Form5Knopf> Form5Knoepfe() { return kKnoepfe; }

bool Form5Rechnen(VektorFenster& f, std::size_t knopf, std::string_view dezimalzeichen) {
  // An index beyond the table changes nothing and returns false.
  if (knopf >= std::size(kKnoepfe)) return false;
  const Form5Knopf& k = kKnoepfe[knopf];
  k.rechnen(f, dezimalzeichen);
  f.rahmen = std::string(k.rahmen);
  f.rZeichnen = k.vektorErgebnis;
  // Scalar results also set rZeichnen to false, so a later drawing leaves r out.
  return k.vektorErgebnis && f.automatisch;
}

void TauschePQ(VektorFenster& f) { std::swap(f.p, f.q); }
void TauscheRP(VektorFenster& f) { std::swap(f.r, f.p); }
void TauscheRQ(VektorFenster& f) { std::swap(f.r, f.q); }

// Empties all nine fields of p, q and r.
void Form5CE(VektorFenster& f) { f.p = f.q = f.r = {}; }

}  // namespace orvalo
