#pragma once
// The calculation line: evaluates a typed line and appends " = " and the
// value, or " = nicht berechenbar: " and the reason when it has none.
#include <string>
#include <string_view>

#include "numbers/term.h"

namespace orvalo {

struct RechenzeileErgebnis {
  std::string zeile;  // the line as it was evaluated (blanks removed, · and :)
  double wert = 0;
  bool fehler = false;  // the evaluator reported an error (x = 1000)
  Termfehler grund = Termfehler::Keiner;
};

// Blanks removed (empty → "0"), "·" → "*", ":" → "/", evaluated with x = 1 in
// degrees (`grad`) or radians.
RechenzeileErgebnis RechenzeileAuswerten(std::string_view zeile, bool grad);

// The text appended behind the line: " = " and the value with `stellen`
// decimals (1 to 8) and the given decimal separator; for a failed evaluation
// " = nicht berechenbar: " and the reason, never a number.
std::string RechenzeileErgebnisText(const RechenzeileErgebnis& ergebnis, int stellen,
                                    std::string_view dezimalzeichen);

}  // namespace orvalo
