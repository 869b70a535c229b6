#pragma once
// The graphic of a task: a small scene script (a coordinate system of half
// size K and one line per object) that the kit's compiler turns into a world.
//
//   KS RGB(255, 255, 255), 0.8, 6, 1, 0, 0, 1, 0, 0, 8, 0
//   Punkt(1,2,3),0.12, 1, 1,rgb(255,0,0)
//   Gerade(0.000000,…),(1.000000,…),rgb(0,0,255),-6.00000000,6.00000000,1 ,0, 0.025, 0
#include <string>
#include <string_view>

#include "geometry/bruchvektor.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The text of Text21 limited to 2 … 100 (unreadable counts as 0, so 2).
double KsGroesse(std::string_view text21);
std::string KsText(double k);

// The first line of every graphic script.
std::string GrafikKopf(double k);

// Script lines, each followed by CR LF. `farbe` of a point is a script colour
// such as "rgb(255,0,0)".
std::string GrafikPunkt(const Vektor& p, std::string_view farbe = "rgb(255,0,0)");
std::string GrafikGerade(const Vektor& a, const Vektor& r, double k);
std::string GrafikStrecke(const Vektor& a, const Vektor& b);
std::string GrafikEbene(const Vektor& n, const std::string& e, double k);

// Compiles a graphic script into a world with the rotation sensor on, with
// the look of `vrml` (axis colour 65,65,65 and grid 200,200,200, as the
// calculator sets them). Neither `vrml` nor the kit's object table change.
std::string GrafikUebersetzen(std::string_view skript, const VrmlZustand& vrml, double k);

}  // namespace orvalo
