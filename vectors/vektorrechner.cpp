/*
 * Runs the vector calculator's buttons on a Vektorrechner state. Each operation first asks
 * ExakterModus about all nine component texts. In exact mode it combines fraction texts through
 * Z1MZ2, Z1PZ2 and Negativ; otherwise DezimalVektor turns components into doubles and the results
 * are formatted with ZahlFormat patterns. Results go into ergebnis; scalar results fill only its
 * first field and clear the other two. A component without a value, a zero denominator or a
 * non-finite value gives an empty field rather than an error.
 */
#include "vectors/vektorrechner.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numbers/rechenzeile.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

using Zahlen = std::array<double, 3>;

// Gathers a, b and c in that order, so ExakterModus can test the nine fields in one pass.
std::array<std::string, 9> NeunFelder(const Vektorrechner& r) {
  return {r.a[0], r.a[1], r.a[2], r.b[0], r.b[1], r.b[2], r.c[0], r.c[1], r.c[2]};
}

// The values of a vector in decimal mode; nothing when one is undefined.
std::optional<Zahlen> DezimalVektor(const Komponenten& v) {
  Zahlen z;
  for (int i = 0; i < 3; ++i) {
    std::optional<double> w = KomponenteWert(v[i]);
    // A single component without a value rejects the whole vector; a partial vector is never
    // returned.
    if (!w) return std::nullopt;
    z[i] = *w;
  }
  return z;
}

bool Definiert(const Komponenten& v) {
  // A vector counts as defined in exact mode only when NennerNull finds no component text with a
  // zero denominator.
  return std::none_of(v.begin(), v.end(), [](const std::string& t) { return NennerNull(t); });
}

// A decimal result; a value that overflowed leaves the field empty.
std::string Dezimal(double wert, std::string_view muster, std::string_view dezimalzeichen) {
  // Infinity or NaN, for example from overflowing products, gives an empty string instead of
  // formatted text.
  return std::isfinite(wert) ? ZahlFormat(wert, muster, dezimalzeichen) : std::string();
}

double SkalarWert(const Zahlen& a, const Zahlen& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Zahlen KreuzWert(const Zahlen& a, const Zahlen& b) {
  // Example: a=(1,0,0) and b=(0,1,0) give (0·0−0·1, 0·0−1·0, 1·1−0·0) = (0,0,1).
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The exact forms, evaluated left to right as the formulas are written.
std::string SkalarText(const Komponenten& a, const Komponenten& b) {
  // Grouped as ((a0·b0 + a1·b1) + a2·b2), the same order in which SkalarWert adds the doubles.
  return Z1PZ2(Z1PZ2(Z1MZ2(a[0], b[0]), Z1MZ2(a[1], b[1])), Z1MZ2(a[2], b[2]));
}

// Subtraction is built as adding the negated text.
std::string Differenz(std::string_view x, std::string_view y) { return Z1PZ2(x, Negativ(y)); }

Komponenten KreuzText(const Komponenten& a, const Komponenten& b) {
  // Uses the same component formulas as KreuzWert, applied to texts.
  return {Differenz(Z1MZ2(a[1], b[2]), Z1MZ2(a[2], b[1])),
          Differenz(Z1MZ2(a[2], b[0]), Z1MZ2(a[0], b[2])),
          Differenz(Z1MZ2(a[0], b[1]), Z1MZ2(a[1], b[0]))};
}

void NurErstesFeld(Vektorrechner& r, std::string text) {
  // Clears the other two fields, so no stale vector result remains beside a scalar.
  r.ergebnis = {std::move(text), "", ""};
}

// "#0.00", or W(…) when the exact display is chosen and every component is a
// fraction text. Empty when a component is undefined.
std::string Laenge(const Komponenten& v, bool exakt, std::string_view dezimalzeichen) {
  // The exact form needs the exakt request and IstBruchText on every component; the squared length
  // v·v is built exactly and passed to ExakteLaenge.
  if (exakt && std::all_of(v.begin(), v.end(), [](const std::string& t) { return IstBruchText(t); }))
    return ExakteLaenge(SkalarText(v, v));
  std::optional<Zahlen> z = DezimalVektor(v);
  if (!z) return "";
  // Example: (3,4,0) gives sqrt(9+16+0) = 5, formatted with "#0.00".
  return Dezimal(std::sqrt(SkalarWert(*z, *z)), "#0.00", dezimalzeichen);
}

// Betrag and CE have their own calls and are not in this table.
constexpr RechnerKnopf kKnoepfe[] = {
    {"a * b", Skalarprodukt},
    {"a x b", Vektorprodukt},
    {"(a x b) c", Spatprodukt},
    {"Winkel (a,b)", WinkelAB},
};

}  // namespace

bool ExakterModus(const Vektorrechner& rechner) {
  std::array<std::string, 9> felder = NeunFelder(rechner);
  return ExakterModus(std::span<const std::string>(felder));
}

void Skalarprodukt(Vektorrechner& r, std::string_view dezimalzeichen) {
  if (ExakterModus(r)) {
    NurErstesFeld(r, Definiert(r.a) && Definiert(r.b) ? SkalarText(r.a, r.b) : "");
    return;
  }
  std::optional<Zahlen> a = DezimalVektor(r.a), b = DezimalVektor(r.b);
  NurErstesFeld(r, a && b ? Dezimal(SkalarWert(*a, *b), "##0.000", dezimalzeichen) : "");
}

void Vektorprodukt(Vektorrechner& r, std::string_view dezimalzeichen) {
  if (ExakterModus(r)) {
    r.ergebnis = Definiert(r.a) && Definiert(r.b) ? KreuzText(r.a, r.b) : Komponenten{};
    return;
  }
  std::optional<Zahlen> a = DezimalVektor(r.a), b = DezimalVektor(r.b);
  // Cleared before the check, so a failed input leaves all three fields empty.
  r.ergebnis = {};
  if (!a || !b) return;
  Zahlen k = KreuzWert(*a, *b);
  for (int i = 0; i < 3; ++i) r.ergebnis[i] = Dezimal(k[i], "##0.000", dezimalzeichen);
}

void Spatprodukt(Vektorrechner& r, std::string_view dezimalzeichen) {
  // All three vectors must be free of zero denominators for the exact (a x b)·c.
  bool definiert = Definiert(r.a) && Definiert(r.b) && Definiert(r.c);
  if (ExakterModus(r)) {
    NurErstesFeld(r, definiert ? SkalarText(KreuzText(r.a, r.b), r.c) : "");
    return;
  }
  std::optional<Zahlen> a = DezimalVektor(r.a), b = DezimalVektor(r.b), c = DezimalVektor(r.c);
  NurErstesFeld(r, a && b && c ? Dezimal(SkalarWert(KreuzWert(*a, *b), *c), "#0.000", dezimalzeichen)
                               : "");
}

// Always decimal; in exact mode the cosine comes from the exact products.
void WinkelAB(Vektorrechner& r, std::string_view dezimalzeichen) {
  std::optional<double> k;
  if (ExakterModus(r)) {
    if (!Definiert(r.a) || !Definiert(r.b)) return NurErstesFeld(r, "");
    k = KosinusExakt(SkalarText(r.a, r.b), SkalarText(r.a, r.a), SkalarText(r.b, r.b));
  } else {
    std::optional<Zahlen> a = DezimalVektor(r.a), b = DezimalVektor(r.b);
    if (!a || !b) return NurErstesFeld(r, "");
    k = Kosinus(SkalarWert(*a, *b), SkalarWert(*a, *a), SkalarWert(*b, *b));
  }
  // An empty cosine and an exact 1 both print "0°" without calling WinkelGrad.
  if (!k || *k == 1) return NurErstesFeld(r, "0\u00B0");
  if (*k == -1) return NurErstesFeld(r, "180\u00B0");
  NurErstesFeld(r, Dezimal(WinkelGrad(*k), "#0.000", dezimalzeichen) + "\u00B0");
}

void Betrag(Vektorrechner& r, std::string_view dezimalzeichen) {
  // Exact lengths need both the check box and exact number mode.
  bool exakt = r.exakt && ExakterModus(r);
  r.laengen = {Laenge(r.a, exakt, dezimalzeichen), Laenge(r.b, exakt, dezimalzeichen),
               Laenge(r.c, exakt, dezimalzeichen), Laenge(r.ergebnis, exakt, dezimalzeichen)};
}

void CE(Vektorrechner& r) {
  r.a = r.b = r.c = r.ergebnis = {};
  r.rechenzeile.clear();
}

void Berechnen(Vektorrechner& r, std::string_view dezimalzeichen) {
  RechenzeileErgebnis e = RechenzeileAuswerten(r.rechenzeile, r.grad);
  // Clamps the digits to 1..6 (9 becomes 6, 0 becomes 1); the result is appended, so the typed
  // expression stays in front of it.
  r.rechenzeile += RechenzeileErgebnisText(e, std::clamp(r.runden, 1, 6), dezimalzeichen);
}

std::span<const RechnerKnopf> RechnerKnoepfe() { return kKnoepfe; }

// Any key other than '*' and '=' keeps the defaults, so it is typed normally.
Tastenwirkung RechenzeileTaste(char taste) {
  Tastenwirkung w;
  if (taste == '*') {
    w.abfangen = true;
    w.einfuegen = "\u00B7";
  } else if (taste == '=') {
    w.abfangen = true;
    w.berechnen = true;
  }
  return w;
}

}  // namespace orvalo
