#pragma once
// The frame of every world: head, end, coordinate system and 3D layer
// brackets. A world is VrmlKopf, any pieces of the writers, then VrmlEnde;
// the caller concatenates the returned texts (lines end in CR LF) and writes
// the file itself.
//
// Flags are script values: on when equal to 1 (plane and grid flags: > 0).
#include <string>

#include "vrml/vrmlzustand.h"

namespace orvalo {

// Head: empties the script collections, writes "#VRML V2.0 utf8", the scene
// script as comment lines, background, four viewpoints, the light and opens
// the scene transforms ("DEF Wurfel" only with sensor = 1).
std::string VrmlKopf(VrmlZustand& zustand, double sensor);

// End: closes the transforms (world rotation; with sensor = 1 the translation,
// the SphereSensor and its route), then every collected script.
std::string VrmlEnde(const VrmlZustand& zustand, double sensor);

// Coordinate system of size N from -N to N in steps of the scale g: planes
// (flags xy, xz, yz), grids (flags rxy, rxz, ryz), axes, ticks and labels of
// font size F (3D text when dreiD = 1); cylinder axes when achsenZylinder = 1.
std::string Koordinatensystem(const VrmlZustand& zustand, Farbe ebene, double transparenz,
                              double groesse, double xy, double xz, double yz, double rxy,
                              double rxz, double ryz, double skala, double schrift,
                              double dreiD);

// Brackets of a separately navigable 3D layer.
std::string Layer3DAnfang();
std::string Layer3DEnde();

}  // namespace orvalo
