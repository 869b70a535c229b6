#pragma once
// Reading the values of one scene-script statement.
//
// A statement is a keyword followed by comma-separated values, e.g.
//   Kugel Mittelpunkt=(1,2,3),Kugelfarbe=rgb(255,0,0),Radius=0.5,Name="k1"
// Values count by position: "(1,2,3)" fills three positions, "rgb(…)" three,
// and a key such as "Radius=" is decoration. `einlesen` evaluates every
// position into `Werte` (single precision, as the kit always stored them);
// `NeuEinlesen` keeps the raw texts for the object table.
#include <array>
#include <string>
#include <string_view>

namespace orvalo {

// Werte[1] … Werte[44]; index 0 is unused so that the positions read as in
// the statement catalogue (W1 is Werte[1]).
inline constexpr int kWerteAnzahl = 44;
using Werte = std::array<float, kWerteAnzahl + 1>;

// Felder[1] … Felder[20], raw texts of a named-object line.
inline constexpr int kFelderAnzahl = 20;
using Felder = std::array<std::string, kFelderAnzahl + 1>;

// Fills `werte` from a statement text (all positions first set to 0). The text
// is changed in place as the kit did it (", " appended, "RGB", "DREHVEKTOR"
// and "DREHWINKEL" removed). Fields beyond the 44th are not evaluated.
void einlesen(std::string& befehl, Werte& werte);

// The value of one field as `einlesen` computes it (blanks removed, "·" → "*",
// ":" → "/", one missing bracket added, no digit → 0, then BruchWert).
float FeldWert(std::string_view feld);

// Fills `felder` with the raw fields of a named-object text: blanks removed,
// "·" → "*", ":" → "/", an empty field "0". Fields beyond the 20th are dropped.
void NeuEinlesen(std::string& befehl, Felder& felder);

// A flag of the script is on only when its value is exactly 1.
inline bool Ein(float wert) { return wert == 1.0f; }

// The quoted text of a statement line: from the first double quote to the
// end of the line without its last character, every double quote removed.
// `ohneLeerzeichen` also removes the blanks. A line without a double quote
// gives "" unless `ganzeZeileOhneZitat`, which takes the whole line without
// its last character.
std::string ZitatText(std::string_view zeile, bool ohneLeerzeichen, bool ganzeZeileOhneZitat);

}  // namespace orvalo
