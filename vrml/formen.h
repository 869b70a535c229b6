#pragma once
// Shapes: points, labels, segments, faces, spheres, cylinders and cones.
// Points are mathematical (x, y, z), written into VRML as (x, z, -y) after
// multiplication by the scale; colours 0..255 written as value/255.
// Every writer returns text; an empty text where noted.
// Flags are script values: on when equal to 1.
#include <span>
#include <string>
#include <string_view>

#include "vrml/vrmlzustand.h"

namespace orvalo {

// Small smooth sphere of radius·scale; a grey support line down to the x-y
// plane when stuetze = 1.
std::string PunktKugel(Punkt p, double skala, double radius, double stuetze, Farbe f);

// Three axis-parallel strokes of length arm through the point (+ support).
std::string PunktKreuz(Punkt p, double skala, double arm, double stuetze, Farbe f);

// Every entry of zustand.definiertePunkte as sphere (kugel = 1) or cross, with
// a 3D label (text number 0) at the point + versatz showing the entry's name.
std::string DefiniertePunkteZeichnen(const VrmlZustand& zustand, double skala, Punkt versatz,
                                     double radius, double stuetze, double kugel,
                                     Farbe punktFarbe, Farbe textFarbe, double groesse);

// Reads point definitions such as "A=(1;2;3)", "B(0|0,5|1)" separated by line
// ends or "#", appends them to zustand.definiertePunkte (name without "=",
// triple "(1.5,2,3)"), rewrites zustand.punktDefinitionsListe and returns one
// black name label per definition. `ignoriert` is not used.
std::string PunktDefinitionenLesen(VrmlZustand& zustand, std::string_view text, double skala,
                                   double ignoriert, double groesse);

// A label "DEF tex<textnummer>" (Text3D when dreiD = 1, else Text), size
// 0.1·groesse·skala, turned by zustand.textDrehung.
std::string Beschriftung(const VrmlZustand& zustand, Punkt p, Farbe f, double groesse,
                         double dreiD, double textnummer, double skala, std::string_view text);

// Segment P1 P2; with dicke > 0 drawn as a cylinder of that radius.
std::string Strecke(Punkt p1, Punkt p2, double skala, Farbe f, double stuetze, double dicke,
                    double transparenz);

// Quadrilateral face, with border lines (umrandung = 1) and supports.
std::string Viereck(Punkt e1, Punkt e2, Punkt e3, Punkt e4, Farbe flaeche, Farbe rand,
                    double transparenz, double umrandung, double stuetze, double skala);

// Polygon of n corners (1 to 10, from ecken). nameOderBild: empty gives the
// empty text; a text with "." is a picture file (texture); else the material's
// DEF name. `ignoriert` is not used.
std::string Vieleck(double n, Farbe flaeche, Farbe rand, double transparenz, double umrandung,
                    double stuetze, double ignoriert, std::span<const Punkt> ecken,
                    double skala, std::string_view nameOderBild);

// Sphere. Name "M#T": M names the material, T the transform; "M" the material.
std::string Kugel(Punkt p, double skala, Farbe f, double radius, double stuetze,
                  double transparenz, std::string_view name);

// Cylinder from p1 to p2 (empty text for length 0). Name "#T" names the inner
// transform T, any other name the material. hoehe = 1: height lines; achse = 1:
// axis line.
std::string Zylinder(Punkt p1, Punkt p2, double skala, Farbe f, double radius, double hoehe,
                     double achse, double transparenz, std::string_view name);

// Cone with its apex at `spitze` and base centre `grund` (empty for length 0).
// The name names the material.
std::string Kegel(Punkt spitze, Punkt grund, double skala, Farbe f, double radius, double hoehe,
                  double achse, double transparenz, std::string_view name);

}  // namespace orvalo
