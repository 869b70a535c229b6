#pragma once
// The result page of the geometry calculator: the page frame, one section per
// task line (heading, table of objects and result, embedded world, working
// steps) and the page end, written in formula markup; plus the graphic script
// and world of every solved task line. Takes values and returns text; the
// files are written by geometrierechner.h.
#include <string>
#include <string_view>
#include <vector>

#include "geometry/faelle.h"
#include "kit/objekttabelle.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The check boxes and the size field of the window.
struct GeometrieOptionen {
  bool ergebnisuebersicht = true;  // Check1 "Ergebnisübersicht"
  bool rechenwege = true;          // Check2 "Rechenwege"
  bool grafikAnzeigen = true;      // Check3 "Grafik anzeigen"
  std::string text21 = "6";        // Text21 "KS": half size of the coordinate system
  std::string dezimalzeichen = ",";  // the user's decimal separator
};

struct GeometrieWelt {
  int nummer = 0;      // n of "tmp" n ".wrl"
  std::string skript;  // the graphic script
  std::string welt;    // the compiled world
};

struct GeometrieErgebnis {
  std::string seite;                  // the page in formula markup
  std::vector<GeometrieWelt> welten;  // one per solved task line
  std::string quelltext;              // Text2: sections, three line ends, scripts
  int aufgaben = 0;                   // number of task lines
};

// The frame lines up to "<BODY BGCOLOR = "#FFFFFF">" with their CR LF.
std::string SeitenRahmen();
// The page written when the window opens and by "CE".
std::string LeereSeite();
// The block of an unrecognised task line; the line is shown as written.
std::string UnbekannteAufgabe(std::string_view zeile);
// One section of task line n (without the graphic step, which writes no text).
std::string AbschnittText(const Abschnitt& abschnitt, int n, const GeometrieOptionen& optionen);

// "&Berechnen": every task line of the text solved into the page and worlds.
// Names of `objekte` are replaced by their values; `vrml` gives the look of
// the worlds and is not changed.
GeometrieErgebnis GeometrieBerechnen(std::string_view aufgabentext, const GeometrieOptionen& optionen,
                                     const Objekttabelle& objekte, const VrmlZustand& vrml);

}  // namespace orvalo
