// The settings reader ("3d.txt") on arbitrary text: no crash or sanitizer
// report; every record taken is counted, and what it wrote back reads again
// to the same state. Seeds: data/3d.txt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/einstellungsdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 65536) return 0;
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  orvalo::VrmlZustand vrml;
  orvalo::KitZustand kit;
  orvalo::KitFarben farben;
  const int gelesen = orvalo::EinstellungenAusText(text, {vrml, kit, farben});
  if (gelesen < 0 || gelesen > orvalo::EinstellungsSatzAnzahl() + orvalo::kEinstellungsAbschnittAnzahl)
    std::abort();
  // Written and read again, the state must write the same text.
  const std::filesystem::path programm = "/nirgends";
  const std::string geschrieben = orvalo::EinstellungenText({vrml, kit, farben}, programm);
  orvalo::VrmlZustand vrml2;
  orvalo::KitZustand kit2;
  orvalo::KitFarben farben2;
  orvalo::EinstellungenAusText(geschrieben, {vrml2, kit2, farben2});
  if (orvalo::EinstellungenText({vrml2, kit2, farben2}, programm) != geschrieben) std::abort();
  return 0;
}
