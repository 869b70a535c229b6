#pragma once
// The fraction operations for parts of up to 18 digits, on 64-bit integers
// with 128-bit products and no heap use apart from the result text. The
// result is the reduced form with the sign on the numerator, the same text
// that the exact GMP path gives.
#include <cstdint>
#include <string>
#include <string_view>

namespace orvalo::bruch_klein {

// A fraction text read: "p" (nenner 1, no stroke) or "p/q".
struct Bruch {
  std::int64_t zaehler = 0, nenner = 1;
  bool strich = false;
};

enum class Lesung { ungueltig, klein, gross };

// Splits at the first "/" and reads both parts (blanks around them, a sign,
// digits). `gross` when a part has more than 18 characters after its sign:
// the GMP path then reads and checks the text.
Lesung Lesen(std::string_view text, Bruch& b);

// The results of BruchAddition, BruchMultiplikation and BruchDivision for two
// operands that read as `klein`.
std::string Summe(const Bruch& a, const Bruch& b);
std::string Produkt(const Bruch& a, const Bruch& b);
// `minusA`/`minusB`: whether the operand texts hold a "-" (the sign rule of
// the division of integers).
std::string Quotient(const Bruch& a, const Bruch& b, bool minusA, bool minusB);

}  // namespace orvalo::bruch_klein
