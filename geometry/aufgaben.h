#pragma once
// The task language of the geometry calculator: a task text holds one task a
// line, such as
//
//   Lage(Gerade(1,2,3,4,5,6)|Ebene(2x+3y-z=5))     // a comment
//   Abstand(Punkt(P1);Punkt(0,0,0))                  (P1 named in the kit)
//   Schnitt(Gerade(X=(1,2,3)+s*(4,5,6));Ebene(0,0,1,-2))
//
// A line becomes task kinds (ABSTAND, SCHNITT, LAGE) and two objects whose
// texts are normalised into comma-separated values, ordered point before line
// before plane, with the names of the kit's object table replaced by values.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/bruchvektor.h"
#include "kit/objekttabelle.h"

namespace orvalo {

// One task line: as the user wrote it (comment cut off, blanks kept) for the
// message of an unrecognised task, and with keywords in upper case and every
// blank removed for solving.
struct AufgabenZeile {
  std::string original;
  std::string zeile;
};

// "punkt"/"Punkt" → "PUNKT" and the same for GERADE, EBENE, LAGE, ABSTAND,
// SCHNITT (exact case forms only, also inside longer words).
void SchluesselwoerterErsetzen(std::string& text);

// Cuts the task text into task lines; comment marks "//" and "'" from the
// third character on cut a line; empty lines are dropped.
std::vector<AufgabenZeile> AufgabenZeilen(std::string_view text);

enum class Aufgabenart { Abstand, Schnitt, Lage };
enum class Objektart { Punkt, Gerade, Ebene };

// A read object. A plane in parameter form keeps its nine values for display
// and its coordinate form a, b, c, e (converted) for the computations.
struct Objekt {
  Objektart art = Objektart::Punkt;
  Vektor a, b, c;           // point; line a + s·b; plane a + s·b + t·c
  bool parameterform = false;
  Vektor n;                 // plane: normal (a, b, c) of a·x + b·y + c·z + e = 0
  std::string e = "0";
};

// The two object texts of a task line for the kind, or nothing when the
// line holds no separator between two objects.
std::optional<std::array<std::string, 2>> ObjektTexte(Aufgabenart art, const std::string& zeile);

// Normalisation of one object text: parameter names and "X=" go, an equation
// a·x + b·y + c·z = d becomes its values a, b, c, −d (a term without
// coefficient counts 1): "EBENE2x+3y-z=5" → "EBENE2,3,-1,-5".
std::string ObjektNormalisieren(std::string text);

// True when neither text contains a Latin letter.
bool ObjektTest(std::string_view text1, std::string_view text2);

// Splits at "," into up to 20 values, blanks removed, an empty piece "0".
std::vector<std::string> EinLesenObjekt(std::string_view text);

// The two objects of a task, point before line before plane; nothing when a
// keyword is missing or letters remain after the names of the table were
// replaced. In intersection tasks of two lines or of a line and a plane a
// name is also found written in upper case.
struct ObjektPaar {
  Objekt erstes, zweites;
};
std::optional<ObjektPaar> ObjektPaarLesen(Aufgabenart art, std::array<std::string, 2> texte,
                                          const Objekttabelle& tabelle);

// What the input form shows for the object pair chosen in Combo2: the labels
// Label2 and Label3 over the objects and how many vector columns (a, b, c)
// of each object are visible. Nothing for any other text (the form stays).
struct FormularAnsicht {
  std::string_view paar, label2, label3;
  int spalten1, spalten2;
};
std::optional<FormularAnsicht> FormularFuerPaar(std::string_view paar);
// The six pairs in the order of Combo2's list.
std::span<const FormularAnsicht> FormularAnsichten();

// The task line that the input form ("Objekte" tab) writes: art is the text of
// Combo1, paar that of Combo2, felder the contents of Text3 … Text20 (a
// decimal comma in a box becomes a point). Empty for an unknown pair.
std::string FormularAufgabe(std::string_view art, std::string_view paar,
                            const std::array<std::string, 18>& felder);

}  // namespace orvalo
