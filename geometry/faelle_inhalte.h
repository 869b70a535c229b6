#pragma once
// The results of the object pairs, shared by the task kinds that show them
// (a distance task of a point and a line shows what the position task shows).
#include <string>

#include "geometry/faelle.h"

namespace orvalo::fall {

// Object cells.
std::string PunktZelle(const Vektor& p);
enum class GeradenForm { Erste, Zweite, MitPunkt, MitEbene };
std::string GeradeZelle(const Objekt& g, GeradenForm form);
std::string EbeneZelle(const Objekt& e, bool mitDollar);

// The result row with its label cell.
std::string Ergebnis(std::string_view label, std::string_view inhalt);

struct Inhalt {
  std::string text;    // content of the result row (or the whole row)
  std::string grafik;  // object lines
  int klasse = 0;      // lines: 1 identical, 2 parallel, 3 intersecting, 4 skew
  bool null = false;   // the distance is zero / the line is parallel to the plane
};

Inhalt PunktPunkt(const Vektor& a, const Vektor& b, const Fallkontext& k);
Inhalt PunktGerade(const Vektor& p, const Objekt& g, const Fallkontext& k);
Inhalt GeradeGerade(const Objekt& g, const Objekt& h, const Fallkontext& k);
Inhalt PunktEbene(const Vektor& p, const Objekt& e, const Fallkontext& k);
Inhalt GeradeEbene(const Objekt& g, const Objekt& e, const Fallkontext& k);  // text: whole row
Inhalt EbeneEbene(const Objekt& e, const Objekt& f, const Fallkontext& k);

}  // namespace orvalo::fall
