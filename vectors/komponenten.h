#pragma once
// The numbers of the two vector windows. A component is the text the user
// typed into a field: an integer ("-3"), a fraction of integers ("5/6") or a
// decimal number with "," or "." ("0,75"). The vector calculator works
// exactly on fraction texts while no field holds a decimal separator, and
// with decimal numbers otherwise; both ways a fraction counts with its value.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvalo {

// Three component texts, top field first.
using Komponenten = std::array<std::string, 3>;

// Decimal value of a component: "p/q" is p divided by q (each read with
// ZahlLesen), anything else its leading decimal number (unreadable: 0).
// Nothing for a zero denominator ("1/0") or a value beyond double range.
std::optional<double> KomponenteWert(std::string_view text);

// The three values, each unreadable or undefined one read as 0.
std::array<double, 3> KomponentenWerte(const Komponenten& v);

// True when the text holds a fraction whose denominator is 0 ("1/0", "2/ 00").
bool NennerNull(std::string_view text);

// True for an integer or a fraction of integers, blanks ignored, and for the
// empty text (it counts as 0): the components the exact mode reads as they are.
bool IstBruchText(std::string_view text);

// Exact mode: every field of the calculator is free of "," and ".".
bool ExakterModus(std::span<const std::string> felder);

// The calculator's fraction operations on fraction texts (blanks ignored):
// sum, product and sign change. Exact for integers of any length; the result
// is reduced, the numerator alone when the denominator is 1, "0" for zero.
// Empty or unreadable operands count as 0.
std::string Z1PZ2(std::string_view x, std::string_view y);
std::string Z1MZ2(std::string_view x, std::string_view y);
// "3/4" → "-3/4", "-2" → "2", "+5" → "-5" (the rule of BruchNegativ).
std::string Negativ(std::string_view x);

// Cosine of the angle between two vectors from their scalar product s and
// squared lengths qa, qb, limited to [-1, 1] (rounding can push it a little
// beyond). Nothing when a vector has length 0 or a value is not finite.
std::optional<double> Kosinus(double s, double qa, double qb);
// The same from exact fraction texts; exactly ±1 for parallel vectors.
std::optional<double> KosinusExakt(std::string_view s, std::string_view qa, std::string_view qb);

// The angle in degrees for a cosine (acos, so 0 gives exactly 90).
double WinkelGrad(double kosinus);

// "W(12) = 2·√3": the exact squared length of a vector and its simplified
// root, for the exact display of a length. `quadratsumme` is a fraction text.
std::string ExakteLaenge(std::string_view quadratsumme);

}  // namespace orvalo
