#pragma once
// Numbers as text: the replace-all operation, reading a decimal number, writing
// one with a format pattern, the decimal-separator tests, coordinate triples
// and the table of defined points.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// Replaces every occurrence of `finde` in `ziel`, searching again from the
// start after each replacement ("abb", "ab" → "a" gives "a"). Does nothing when
// `finde` is empty or `ersatz` contains `finde` (that guard keeps it finite).
void Ersetzen(std::string_view finde, std::string_view ersatz, std::string& ziel);

// The leading decimal number of a text ("," or "." as decimal separator,
// blanks skipped, optional exponent E/D); 0 for anything unreadable.
double ZahlLesen(std::string_view text);

// The reader behind ZahlLesen, without the comma conversion: false (and 0)
// when the number is too large for a double ("1E999", a 400-digit integer),
// so that the evaluator can treat that as an error; a number too small to
// represent reads as 0.
bool DezimalzahlLesen(std::string_view text, double& wert);

// Formats with a pattern of "0" (always written) and "#" (written when
// significant) digits, rounding half away from zero, with the given decimal
// separator. No grouping, no exponent.
std::string ZahlFormat(double wert, std::string_view muster, std::string_view dezimalzeichen);

// ZahlFormat with "." as the separator: the form of every number written into
// worlds, scripts, pages and the settings file.
std::string PunktFormat(double wert, std::string_view muster);
// PunktFormat appended to `ziel`, for texts built of many numbers.
void PunktFormatAnhaengen(std::string& ziel, double wert, std::string_view muster);

// The classic number-to-text form: one blank before a number that is not
// negative, no zero before the decimal point (" 1", " .5", "-.25", " 1E+20").
std::string StrZahl(double wert);

// True when any field holds "," or "." (decimal input instead of fractions).
bool KommaTest(std::span<const std::string> felder);
bool KommaTestEbene(std::span<const std::string> felder);

// Coordinate triple "(x,y,z)": brackets removed, split at the first two commas.
struct Tripel {
  std::string x, y, z;
};
Tripel TripelLesen(std::string_view text);
std::string TripelText(std::string_view x, std::string_view y, std::string_view z);

// The table of defined points that a scene script fills: name and triple text.
struct DefinierterPunkt {
  std::string name;
  std::string tripel;
};
using PunktTabelle = std::vector<DefinierterPunkt>;

}  // namespace orvalo
