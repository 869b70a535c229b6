/*
 * Turns fields as the user typed them into script text. Coordinate fields lose blanks and brackets
 * and swap the decimal comma and the separators. Flags, percents and numbers go through the shared
 * number formatting.
 */
#include "kit/feldtexte.h"

#include "kit/kitfarben.h"
#include "numbers/zahltext.h"

namespace orvalo {

std::string KoordinatenInhalt(std::string_view feld) {
  std::string s(feld);
  Ersetzen(" ", "", s);
  Ersetzen("(", "", s);
  Ersetzen(")", "", s);
  // The decimal comma comes first: if "|" and ";" became "," before this step, they too would be
  // turned into ".".
  Ersetzen(",", ".", s);
  Ersetzen("|", ",", s);
  Ersetzen(";", ",", s);
  return s;
}

std::string KoordinatenFeld(std::string_view feld) { return "(" + KoordinatenInhalt(feld) + ")"; }

std::string PunktFeld(std::string_view feld) {
  std::string t(feld);
  Ersetzen(" ", "", t);
  // Only one bracket comes off each end, so inner brackets stay.
  if (!t.empty() && t.front() == '(') t.erase(0, 1);
  if (!t.empty() && t.back() == ')') t.pop_back();
  Ersetzen(",", ".", t);
  Ersetzen(";", ",", t);
  Ersetzen("|", ",", t);
  return "(" + t + ")";
}

std::string DezimalFeld(std::string_view feld) {
  std::string s(feld);
  Ersetzen(",", ".", s);
  return s;
}

std::string ProzentText(double prozent) { return PunktFormat(prozent / 100.0, "0.00"); }

std::string FlagMuster(bool an) { return PunktFormat(an ? 1 : 0, "0"); }

std::string FlagZahl(bool an) { return StrZahl(an ? 1 : 0); }

std::string ZahlMitBlank(std::string_view zahlFeld) { return StrZahl(ZahlLesen(zahlFeld)); }

int FarbAnteil(std::string_view feld) { return FarbWertBegrenzen(ZahlLesen(feld)); }

}  // namespace orvalo
