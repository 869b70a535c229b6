#pragma once
// The one vocabulary of the entry tabs and the solid tool: how a field as
// the user typed it becomes text of a script line. Scene scripts always get
// the decimal point; flags and numbers come in two forms ("1" from the
// pattern "0", " 1" from the number-to-text conversion), and each statement
// keeps the form its stored lines have.
//   KoordinatenFeld(" (1,5 | 2 ; 3) ")  →  "(1.5,2,3)"
//   PunktFeld("((1|2|3))")              →  "((1,2,3))" (outer brackets only)
//   ProzentText(80) → "0.80"   FlagMuster(true) → "1"   FlagZahl(true) → " 1"
#include <string>
#include <string_view>

namespace orvalo {

// A point typed as "x | y | z", "x;y;z" or "(x|y|z)": blanks and brackets
// removed, "," → "." (decimal comma), "|" and ";" → ","; returned as "(x,y,z)".
std::string KoordinatenFeld(std::string_view feld);
// The same without the brackets around it: "x,y,z".
std::string KoordinatenInhalt(std::string_view feld);
// The solid tool's point fields: blanks and one outer pair of brackets off,
// otherwise as KoordinatenFeld.
std::string PunktFeld(std::string_view feld);
// Decimal comma allowed: every "," becomes ".".
std::string DezimalFeld(std::string_view feld);
// A percent value (slider or typed) divided by 100 with the pattern "0.00".
std::string ProzentText(double prozent);
// Flags: pattern "0" ("1") or the number-to-text form (" 1").
std::string FlagMuster(bool an);
std::string FlagZahl(bool an);
// A typed number in the number-to-text form: "255" → " 255", "-3" → "-3".
std::string ZahlMitBlank(std::string_view zahlFeld);
// A typed colour component as a whole number 0 … 255 (unreadable gives 0).
int FarbAnteil(std::string_view feld);

}  // namespace orvalo
