#pragma once
// The task cases: for a task kind and an object pair, the section parts that
// the report assembles: heading, object cells, result row, working steps and
// the objects of the graphic. The cases are one table (kind, pair → handler).
#include <optional>
#include <string>
#include <vector>

#include "geometry/aufgaben.h"

namespace orvalo {

struct Fallkontext {
  double k = 6;                    // half size of the coordinate system
  std::string dezimalzeichen = ",";
};

// A working step with what stands before it ("<br><br>" CR LF, "<br>" CR LF
// or nothing) and whether a CR LF follows it.
struct Rechenschritt {
  std::string vorher;
  std::string text;
  bool zeilenende = true;
};

inline constexpr const char* kTabellenRahmen =
    "<table border=1 cellspacing=1 cellpadding=8 width=100% bgcolor=rgb(240,240,240)>";

struct Abschnitt {
  std::string ueberschrift;
  std::string rahmen = kTabellenRahmen;
  std::string zelle1, zelle2;
  std::string ergebniszeile;  // the whole result row, "<tr>…"
  std::vector<Rechenschritt> schritte;
  std::string grafik;         // object lines of the graphic script
};

// The section parts of the case, or nothing when the kind does not handle
// the pair (distance of a line and a plane, intersection with a point …).
std::optional<Abschnitt> FallLoesen(Aufgabenart art, const ObjektPaar& paar, const Fallkontext& kontext);

}  // namespace orvalo
