#pragma once
// Exact rational numbers carried as text: "p" or "p/q", the numerator carrying
// the sign, reduced, "0" for zero. Integers are exact (GMP), so 28-digit and
// longer numerators never overflow.
#include <gmpxx.h>

#include <string>
#include <string_view>

namespace orvalo {

// The operands are variables: an empty one is set to "0" (callers rely on it).
std::string BruchAddition(std::string& a, std::string& b);
std::string BruchMultiplikation(std::string& a, std::string& b);
std::string BruchDivision(std::string& a, std::string& b);

// −a as text, not reduced: "0" gives "-0", "+3/4" gives "-3/4".
std::string BruchNegativ(std::string_view a);

// t reduced; removes the blanks of the variable itself.
std::string BruchKuerzen(std::string& t);

// Approximate value of a fraction or term text ("3/4", "sqr(2)", "1,5").
double BruchWert(std::string_view t);

// Simplified square root of a reduced non-negative fraction text:
// "12" → " 2sqr( 3)", "3/4" → "1/2 sqr( 3)", "4/9" → "2/3".
std::string Wurzel(std::string_view z);

// Remainder of z1 divided by z2 for non-negative integers.
mpz_class ZMOD(const mpz_class& z1, const mpz_class& z2);

}  // namespace orvalo
