// The scene compiler on arbitrary scripts: no crash, hang or sanitizer report,
// and the world always starts with the VRML header. Seeds: data/Script/*.wrs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kit/modell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 65536) return 0;
  std::string skript(reinterpret_cast<const char*>(daten), groesse);
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  std::string welt = orvalo::SkriptUebersetzen(skript, true, vrml, kit);
  // A second update with the state the first left (Global, group visibilities).
  std::string nochmal = orvalo::SkriptUebersetzen(skript, false, vrml, kit);
  if (welt.rfind("#VRML V2.0 utf8", 0) != 0 || nochmal.rfind("#VRML V2.0 utf8", 0) != 0) std::abort();
  return 0;
}
