#pragma once
// Conversions between the forms of a plane equation:
//   parameter form      X = A + s·u + t·v        (nine fields A1..A3, u1..u3, v1..v3)
//   general form        a·x + b·y + c·z + d = 0
//   Hesse normal form   (a·x + b·y + c·z + d) / sqr(a² + b² + c²) = 0
//   intercept form      x/X + y/Y + z/Z = 1
//
// The exact conversions work on rational texts ("p" or "p/q") with the fraction
// operations of numbers/bruch.h; the parameter form becomes integer
// coefficients without a common factor: A = (1,0,0), u = (1,1,0), v = (0,0,1)
// gives n = u × v = (1,-1,0) and d = -A·n = -1, so " 1", "-1", " 0", "-1".
// The kit's plane tab additionally needs the decimal variants (Pform, Hform).
// No Qt here: the plane converter window and the kit's plane tab both call it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace orvalo {

// A1, A2, A3, u1, u2, u3, v1, v2, v3 as typed.
using Parameterfelder = std::array<std::string, 9>;
// a, b, c, d as typed.
using Koordinatenfelder = std::array<std::string, 4>;

// A typed value as a reduced rational text. Integers and fractions stay exact;
// decimal numbers ("1,5", "-0.25") become the exact fraction they denote
// ("3/2", "-1/4"); an empty or unreadable text gives "0".
std::string RationalAusEingabe(std::string_view feld);

// The exact integer coefficients a, b, c, d of the general form, scaled to
// whole numbers and divided by their common divisor (a single non-zero value is
// left as it is: n = (2,0,0), d = 0 stays 2, 0, 0, 0). Empty when u × v is the
// zero vector (u parallel to v, or a null vector).
std::optional<std::array<mpz_class, 4>> GanzzahligeKoordinaten(const Parameterfelder& felder);

// An integer in the classic number-to-text form: one blank before a number
// that is not negative (" 14", "-3").
std::string MitVorzeichenstelle(const mpz_class& zahl);

// The kit's exact conversion: the four coefficients in the ' 1' form, empty
// when u × v is the zero vector.
std::optional<std::array<std::string, 4>> HFormNeu(const Parameterfelder& felder);

// The kit's decimal conversion: n = u × v divided by its length, d = -(A·n),
// each with the pattern "0.0#####"; empty when u × v is the zero vector.
std::optional<std::array<std::string, 4>> Hform(const Parameterfelder& felder);

// The kit's decimal conversion of the general form into a parameter form, the
// computed values with "0.0#####". Fields that the rule does not set stay
// empty (no value): with a = b = c = 0 only u and v are set.
std::array<std::optional<std::string>, 9> Pform(const Koordinatenfelder& felder);

// Everything the converter shows besides the field the user typed into.
struct EbenenAusgabe {
  Parameterfelder parameter;                  // A, u, v
  Koordinatenfelder allgemein;                // a, b, c, d
  std::array<std::string, 4> hesseZaehler;    // four numerators
  std::string hesseNenner;                    // "sqr( 14)" / "sqr(14)"
  std::array<std::string, 3> achsen;          // X, Y, Z; "" where none exists
};

// Parameter form → general form, Hesse numerators and denominator, intercepts
// (parameter fields of the result are unused). Empty when u × v is zero: the
// converter then empties the general form and leaves the rest as it was.
std::optional<EbenenAusgabe> AllgemeineAusParameterform(const Parameterfelder& felder);

// General form → parameter form, Hesse form and intercepts (the general
// fields of the result are unused). A plane through the origin computes with
// d = 1 and then moves A to the origin; its intercept fields stay empty. With
// a = b = c = 0 the parameter fields are all empty.
EbenenAusgabe ParameterformAusAllgemeiner(const Koordinatenfelder& felder);

}  // namespace orvalo
