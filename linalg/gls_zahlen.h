#pragma once
// The two kinds of numbers of an equation-system run and their text on the
// page.
//
// Exact mode: a field text is a fraction "p" or "p/q" (GMP, any length). A
// text that is no such fraction takes part with its leading number (runs
// never stop at a bad field): "2x" counts 2, "3/4x" 3/4, "abc" and an
// empty field 0, "3/0" 3. A well-formed entry keeps the form it was typed in
// ("3/6" stays "3/6" on the page, blanks and a leading "+" dropped); any other
// entry is shown as its value, so no typed character reaches the page markup.
//
// Decimal mode: a field text is read with BruchWert ("0,5", "1/3",
// "sqr(2)") into a double; every number text follows the cell-text
// rule: the shortest form with up to 15 significant digits, no blank, "."
// as the decimal sign, "0" before a leading "." ("0.5", "-0.25", "2", "1E+20").
#include <gmpxx.h>

#include <string>
#include <string_view>

namespace orvalo {

// A number of the run together with the text the page shows for it.
template <class Zahl>
struct Eintrag {
  Zahl wert{};
  std::string text = "0";
};

// Canonical fraction text of an exact value: "0", "-7", "3/4".
std::string BruchText(const mpq_class& wert);

// The cell-text rule of the decimal mode.
std::string DezimalText(double wert);

// A field text read in the exact mode.
Eintrag<mpq_class> ExaktLesen(std::string_view feld);

// A field text read in the decimal mode ("," counts as "."); a text without
// a finite value counts as its leading decimal number.
Eintrag<double> DezimalLesen(std::string_view feld);

}  // namespace orvalo

namespace orvalo {

// The page text and the zero test of either kind ("the value of a text is 0").
inline std::string ZahlText(const mpq_class& wert) { return BruchText(wert); }
inline std::string ZahlText(double wert) { return DezimalText(wert); }
inline bool IstNull(const mpq_class& wert) { return sgn(wert) == 0; }
inline bool IstNull(double wert) { return wert == 0; }

}  // namespace orvalo
