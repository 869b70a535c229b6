// The geometry calculator's task reader and solver on arbitrary task texts:
// no crash, hang or sanitizer report; the page always ends with its end tags
// and every solved line has its world. Seeds: lines such as
// "Lage(Gerade(1,2,3,4,5,6)|Ebene(2x+3y-z=5))".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "geometry/bericht.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 65536) return 0;
  std::string text(reinterpret_cast<const char*>(daten), groesse);
  orvalo::Objekttabelle namen;
  orvalo::ObjektEintrag p;
  p.spalte[1] = "P1";
  p.spalte[2] = "1", p.spalte[3] = "-2", p.spalte[4] = "3/4";
  namen.eintraege.push_back(p);
  orvalo::GeometrieOptionen optionen;
  auto e = orvalo::GeometrieBerechnen(text, optionen, namen, orvalo::VrmlZustand{});
  if (!e.seite.ends_with("</body>\r\n</html>\r\n")) std::abort();
  for (const auto& w : e.welten)
    if (w.nummer < 1 || w.nummer > e.aufgaben || !w.welt.starts_with("#VRML V2.0 utf8")) std::abort();
  return 0;
}
