/*
 * Evaluates a typed line: it normalizes the text, prepares it with TermAufbereiten and evaluates
 * it with a Termrechner. It then formats either the value with a fixed number of decimals or the
 * reason the evaluator gives for failing.
 */
#include "numbers/rechenzeile.h"

#include <algorithm>

#include "numbers/term.h"
#include "numbers/zahltext.h"

namespace orvalo {

RechenzeileErgebnis RechenzeileAuswerten(std::string_view zeile, bool grad) {
  RechenzeileErgebnis e;
  e.zeile = std::string(zeile);
  Ersetzen(" ", "", e.zeile);
  if (e.zeile.empty()) e.zeile = "0";
  // The notes window inserts "·" for "*", so it is turned back before evaluation.
  Ersetzen("\u00B7", "*", e.zeile);
  Ersetzen(":", "/", e.zeile);
  // A copy is prepared, so e.zeile keeps the readable form that is printed in front of the result.
  std::string term = e.zeile;
  TermAufbereiten(term);
  Termrechner rechner;
  double x = 1;
  e.wert = rechner.TermBerechnen(term, x, grad ? 3 : 2);
  e.fehler = x == 1000;
  if (e.fehler) e.grund = rechner.Fehler();
  return e;
}

// " = 0,333" for 1/3 with three decimals and ",".
std::string RechenzeileErgebnisText(const RechenzeileErgebnis& ergebnis, int stellen,
                                    std::string_view dezimalzeichen) {
  if (ergebnis.fehler) {
    std::string text = " = nicht berechenbar";
    // The reason is added only when TermfehlerText gives a non-empty text.
    if (*TermfehlerText(ergebnis.grund)) text += std::string(": ") + TermfehlerText(ergebnis.grund);
    return text;
  }
  // For stellen = 3 the pattern is "0.000"; values outside 1 to 8 are clamped.
  std::string muster = "0." + std::string(static_cast<std::size_t>(std::clamp(stellen, 1, 8)), '0');
  return " = " + ZahlFormat(ergebnis.wert, muster, dezimalzeichen);
}

}  // namespace orvalo
