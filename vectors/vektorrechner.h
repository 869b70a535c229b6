#pragma once
// The vector calculator `vektorrechner` without its controls: three space
// vectors a, b, c, the result, the four length labels and the calculation
// line. Each button is one function on the state, so a window only copies its
// fields into a Vektorrechner, calls the function and copies the fields back:
//
//   Vektorrechner rechner;
//   rechner.a = {"1/2", "0", "0"};
//   rechner.b = {"2/3", "0", "0"};
//   Skalarprodukt(rechner, ",");   // rechner.ergebnis[0] == "1/3"
//
// Number mode: exact fraction texts while none of the nine component fields
// holds "," or "."; decimal numbers written with the user's decimal separator
// otherwise. A result that fails (a zero denominator, an overflow) leaves its
// field empty; the buttons never stop on bad input.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "vectors/komponenten.h"

namespace orvalo {

inline constexpr std::string_view kVektorrechnerTitel = " Vektorrechner";

struct Vektorrechner {
  Komponenten a, b, c;                 // Text1-3, Text6-4, Text9-7 (top to bottom)
  Komponenten ergebnis;                // Text12, Text11, Text10
  std::array<std::string, 4> laengen;  // Label1 … Label4: |a|, |b|, |c|, |Ergebnis|
  std::string rechenzeile;             // Text13, "Rechenzeile:"
  int runden = 3;                      // "Runden" 1 … 6, shown by Bezeichnung5
  bool grad = true;                    // "Grad" (else "rad")
  bool exakt = false;                  // "exakt": lengths as W(…) in exact mode
};

// True when the calculator computes with fraction texts.
bool ExakterModus(const Vektorrechner& rechner);

// "a * b": r1 = a·b; Text11 and Text10 emptied.
void Skalarprodukt(Vektorrechner& rechner, std::string_view dezimalzeichen);
// "a x b": the vector product in the three result fields.
void Vektorprodukt(Vektorrechner& rechner, std::string_view dezimalzeichen);
// "(a x b) c": the triple product in r1; Text11 and Text10 emptied.
void Spatprodukt(Vektorrechner& rechner, std::string_view dezimalzeichen);
// "Winkel (a,b)": degrees with three decimals and "°"; "0°" for parallel
// vectors and when a or b has length 0, "180°" for opposite ones.
void WinkelAB(Vektorrechner& rechner, std::string_view dezimalzeichen);
// "Betrag": the lengths of a, b, c and the result into the four labels.
void Betrag(Vektorrechner& rechner, std::string_view dezimalzeichen);
// "CE": empties components, result and calculation line; the labels stay.
void CE(Vektorrechner& rechner);
// "Berechnen" or "=" in the calculation line: appends " = " and the value.
void Berechnen(Vektorrechner& rechner, std::string_view dezimalzeichen);

// The operation buttons with their captions, in the order of the window.
struct RechnerKnopf {
  std::string_view beschriftung;
  void (*ausfuehren)(Vektorrechner&, std::string_view dezimalzeichen);
};
std::span<const RechnerKnopf> RechnerKnoepfe();

// What a key typed into the calculation line does: "*" types "·" instead,
// "=" evaluates the line; neither of the two is typed itself.
struct Tastenwirkung {
  bool abfangen = false;   // the key itself is not typed
  std::string einfuegen;   // text typed instead
  bool berechnen = false;  // run Berechnen
};
Tastenwirkung RechenzeileTaste(char taste);

}  // namespace orvalo
