#pragma once
// Building blocks shared by the writers (not called from outside vrml/):
// number and colour texts, the coordinate mapping and the three skeletons
// Linienform (coloured line segments), Flaechenform (faces) and Textform (a
// label). Every line of a world ends in CR LF.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vrml/vrmlzustand.h"

namespace orvalo::vrml {

inline constexpr std::string_view NL = "\r\n";

// PunktFormat that never writes "-0" for a negative zero and gives the empty
// text for a value that failed (NaN, infinity).
std::string Zahl(double wert, std::string_view muster);
// Zahl appended to t.
void ZahlAnhaengen(std::string& t, double wert, std::string_view muster);

// Whole number of a DEF name or route ("#0", blanks removed): 3 → "3".
std::string Nummer(double n);

// Slot 1..20 of a number, or 0 when it has no slot.
int Platz(double n);

// "R G B" with each value/255 written "0.00".
std::string FarbText(Farbe f);

// The VRML point (x, z, -y) of a mathematical point times the scale.
struct VrmlPunkt {
  double x, y, z;
};
VrmlPunkt Abbilden(Punkt p, double skala);

// Three values with one pattern, separated by blanks ("1.00 2.00 -3.00").
std::string Tripel3(double a, double b, double c, std::string_view muster);
// Tripel3 appended to t.
void Tripel3Anhaengen(std::string& t, double a, double b, double c, std::string_view muster);

// Contents of a Linienform or Flaechenform: the lines of each list, each
// ending in CR LF (filled with Zeilen), written as given: punkte "X Y Z,"
// (also empty or blank separator lines), segmente "a, b, -1,", farben
// "R G B,"; farbIndex is the text after "colorIndex ".
struct FormDaten {
  std::string punkte;
  std::string segmente;
  std::string farben;
  std::string farbIndex;
};
std::string Linienform(const FormDaten& d);
std::string Flaechenform(const FormDaten& d, double transparenz);
// The geometry part of a Flaechenform, from "geometry IndexedFaceSet {" to the
// closing "}" of the shape (Vieleck writes its own appearance).
std::string FlaechenGeometrie(const FormDaten& d);

// Values of a Textform.
struct TextDaten {
  Farbe farbe;
  bool dreiD = false;
  std::string geometrie;   // "geometry Text3D {" line; empty: chosen by dreiD
  std::string text;        // without quotes
  std::string groesse;     // size text
  std::string tiefe;       // depth text (Text3D only)
  std::string drehung;     // whole rotation line
  std::string position;    // whole translation line
};
std::string Textform(const TextDaten& d);

// Text for inside a VRML string: '"' and '\\' get a backslash, so a label
// text can never end the string early.
std::string VrmlString(std::string_view text);

// The text with every blank removed (DEF names, group numbers).
std::string OhneBlanks(std::string_view text);

// An empty value text read as "0".
std::string LeerAlsNull(std::string t);

// A value text as a number that the writer formats itself, for fields and
// scripts: a plain decimal number ("-1.5", "2E3") stays as written, an empty
// text is "0", anything else is read as the scene language reads numbers
// (its leading number, else 0), so no text of the value reaches the world.
std::string ZahlFeld(std::string_view text);

// A DEF or ROUTE name: blanks and every character that could end the name and
// start other VRML text (quotes, "#", ",", ".", brackets, braces, backslash,
// control characters) removed; a name that would then start with a digit,
// "+" or "-" (which VRML viewers refuse, and with them the whole world) gets
// "_" in front ("1" → "_1", "k#1" → "k1"). A name that was valid stays as it is.
std::string VrmlName(std::string_view text);

// TextDrehung with an empty text read as "0".
std::string TextDrehungText(const VrmlZustand& zustand);

// Appends each line and CR LF.
void Zeilen(std::string& text, std::initializer_list<std::string_view> zeilen);

// Names of a comma-separated list, each the VrmlName of `praefix` and the
// name, empty names left out, at most `hoechstens` of them ("k1, k 2,,k3" →
// k1, k2, k3; with the prefix "a": ak1, ak2, ak3), so that a route reaches the
// DEF name that the same text gives an object.
std::vector<std::string> NamensListe(std::string_view liste, std::size_t hoechstens,
                                     std::string_view praefix = {});

// The group visibility stored for number g, 1 (shown) when none is known.
double Sichtbarkeit(const VrmlZustand& zustand, double g);

}  // namespace orvalo::vrml
