#pragma once
// A vector of the scene as an arrow: shaft (a line, or a cylinder of radius r
// when r > 0), cone head, optional height lines. With number n > 0 the arrow
// gets DEF names and a Script "Vektor<n>" (stored in vector slot n) that the
// vector button pair b drives: it stretches the arrow by a factor, flips the
// head below 0, shows "<text> = factor" on label t and moves group g along.
#include <string>
#include <string_view>

#include "vrml/vrmlzustand.h"

namespace orvalo {

// v: the vector, start: its point of application (mathematical coordinates),
// c: scale, hoehe = 1: height lines, s: step per timer tick, runden 0..3:
// decimals shown. Empty text (and nothing stored) for a vector of length 0.
std::string Vektorpfeil(VrmlZustand& zustand, Punkt v, Punkt start, double c, Farbe f,
                        double hoehe, double r, double n, double g, double b, double t,
                        double s, double runden, std::string_view text);

}  // namespace orvalo
