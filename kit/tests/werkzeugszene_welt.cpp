// Writes the solid tool's example scene and the world the model update makes
// of it into a folder, for the browser test:  werkzeugszene_welt ORDNER
#include <filesystem>
#include <fstream>

#include "kit/modell.h"
#include "kit/tests/werkzeugszene.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::path ordner = argv[1];
  std::filesystem::create_directories(ordner);
  // The tool's "Übernehmen" stores the world's look in the writer's state,
  // which the update then uses.
  orvalo::SzenenZustand zustand;
  std::string skript = orvalo::WerkzeugSzene(zustand);
  orvalo::VrmlZustand vrml;
  vrml.weltDrehung = zustand.vrml.weltDrehung;
  vrml.weltVerschiebung = zustand.vrml.weltVerschiebung;
  orvalo::KitZustand kit;
  std::string welt = orvalo::SkriptUebersetzen(skript, true, vrml, kit);
  std::ofstream(ordner / "werkzeugszene.wrs", std::ios::binary) << skript;
  std::ofstream(ordner / "werkzeugszene.wrl", std::ios::binary) << welt << "\r\n";
  return 0;
}
