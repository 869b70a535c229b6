#pragma once
// The table of named objects of a scene script.
//
// A script line "g: Gerade (0,0,0),(1,1,1),rgb(0,0,200),-5,5" both draws the
// line and records it under the name "g" with its raw fields, so that the
// geometry calculator can write "g" in a task and get the line's values:
// a point takes columns 2 to 4, a line columns 2 to 7, a plane columns 2 to 5.
// Every model update empties the table and fills it again; it grows with the
// script, so thousands of named objects never overflow it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

struct ObjektEintrag {
  // spalte[1] the name as written (blanks included), spalte[2] … spalte[10]
  // the raw fields 1 to 9 of the line; spalte[0] is unused.
  std::array<std::string, 11> spalte;
  const std::string& name() const { return spalte[1]; }
};

struct Objekttabelle {
  std::vector<ObjektEintrag> eintraege;

  std::size_t ObjektAnzahl() const { return eintraege.size(); }
  void Leeren() { eintraege.clear(); }
};

// Records a named-object line. `zeile` is the "#"-prefixed line holding ":";
// it becomes "#" followed by the text after the first ":", so that the
// statement after the name is compiled too ("g: Gerade …" is recorded and
// drawn).
void ObjektEintragen(Objekttabelle& tabelle, std::string& zeile);

}  // namespace orvalo
