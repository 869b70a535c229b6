#pragma once
// Arithmetic shared by the two triangle solvers. A solver stops at the first
// step that has no value (the root of a negative number, a division by zero,
// an overflow) and the window shows kNichtLoesbar; these helpers throw
// Rechenfehler at exactly those steps, so the formulas read like the school
// formulas and the solver catches the failure once.
#include <string>
#include <string_view>

namespace orvalo {

inline constexpr std::string_view kNichtLoesbar =
    "Die Aufgabe ist nicht bzw. nicht eindeutig l\xC3\xB6sbar.";

// The rounded values of π the windows use: degrees → radians while solving and
// drawing, radians → degrees and the area step, and the SVG picture. Results
// therefore differ from exact π in the seventh digit, as the pupils' sheets do.
inline constexpr double kPiBogen = 3.141592;
inline constexpr double kPiGrad = 3.141593;
inline constexpr double kPiBild = 3.14159265;

struct Rechenfehler {};

// x itself; throws when x is infinite or not a number (an overflow upstream).
double Endlich(double x);

// √x; throws for x < 0.
double SichereWurzel(double x);

// x / y; throws for y = 0 and for infinite operands or results.
double SicherTeilen(double x, double y);

// The angle in degrees whose sine is x, written as arctan(x / √(1 − x²)):
// exactly 90 for x = 1, a failure for |x| > 1 and for x = −1. A value above 1
// by no more than rounding noise (1e-12) counts as 1: the hypotenuse side of
// 5, 3, 4 gives sin alfa = 1.0000000000000002 and must still give 90.
double ArcusSinusGrad(double x);

double SinusGrad(double winkel, double pi);
double KosinusGrad(double winkel, double pi);

// The field text of a value: pattern "0.00" with the user's decimal separator.
std::string FeldText(double wert, std::string_view dezimalzeichen);

// A history line: `breite` blanks into which each value's field text, cut to
// 9 characters, is written from its column (counted from 1); a later value
// overwrites an earlier one, nothing is written past the line's end.
std::string VerlaufZeile(const double* werte, const int* spalten, int anzahl, int breite,
                         std::string_view dezimalzeichen);

}  // namespace orvalo
