#pragma once
// A plane in parameter form x = p + s·u + t·v becomes its coordinate form
// a·x + b·y + c·z + e = 0 with integer coefficients without a common divisor,
// each written with a leading blank when not negative (" 2", "-3"):
// p = (0,0,1/2), u = (2,0,0), v = (0,2,0) gives " 0", " 0", " 2", "-1".
// Parallel u and v give " 0" four times.
#include <array>
#include <string>

#include "geometry/bruchvektor.h"

namespace orvalo {

// All four coefficients a, b, c, e.
std::array<std::string, 4> UmrechnungEbene(const Vektor& p, const Vektor& u, const Vektor& v);

// One coefficient: art 1 gives a, 2 b, 3 c, 4 e.
std::string UmrechnungEbeneFP(const Vektor& p, const Vektor& u, const Vektor& v, int art);

// The working steps of the conversion as an HTML table in formula markup.
std::string RechnungUmEbene(const Vektor& p, const Vektor& u, const Vektor& v);

// Tidying of an equation text: blanks removed, "+-" → "-", then blanks
// around every "-" and "+" (and "*" when `mal`): "2x+-3y" → "2x - 3y".
std::string GleichungAufraeumen(std::string text, bool mal);

}  // namespace orvalo
