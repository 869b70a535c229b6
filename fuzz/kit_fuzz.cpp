// The scene compiler on arbitrary scripts, in memory (no file, no program
// directory): no crash, hang or sanitizer report, and the world always starts
// with the VRML header. Seeds: data/Script/*.wrs and the kit's test scripts.
//
// One compile per run, as one model update of the kit window:
//   even length  fresh state, touch sensor on (the first update, --compile)
//   odd length   the state an earlier update left (non-default Faktor,
//                background, text rotation, support look, a hidden group),
//                touch sensor off (a later update in the window)
// The state is prepared once in LLVMFuzzerInitialize and copied per run, so
// both paths cost one compile; a script's own "Global" and group lines reach
// the same carried state within the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kit/modell.h"

namespace {

struct Zustand {
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
};

Zustand& Vorher() {
  static Zustand z;
  return z;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Zustand& z = Vorher();
  orvalo::SkriptUebersetzen(
      "Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.5,1 , rgb(10,20,30),0.7 , 2\r\n"
      "Definition Punkte A(1|2|3) # B(0;0,5;1)\r\n"
      "gruppeanfang 3\r\nKugel (A),rgb(255,0,0),0.2,0,0\r\ngruppeende 0\r\n",
      true, z.vrml, z.kit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view skript(reinterpret_cast<const char*>(daten), groesse);
  const bool spaeter = groesse % 2 == 1;
  Zustand z = spaeter ? Vorher() : Zustand{};
  const std::string welt = orvalo::SkriptUebersetzen(skript, !spaeter, z.vrml, z.kit);
  if (!welt.starts_with("#VRML V2.0 utf8")) std::abort();
  return 0;
}
