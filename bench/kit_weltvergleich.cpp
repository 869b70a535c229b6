// Writes every world and text that the model update produces for a set of
// scripts into one folder, so that two builds of the kit (before and after a
// change) can be compared byte for byte (scripts/kit-vorher-nachher).
//
//   kit_weltvergleich AUSGABEORDNER [SKRIPT.wrs …]
//
// Each script file is loaded as the kit loads a file and compiled with and
// without the touch sensor, and once more with axes as cylinders, a world
// rotation and a text rotation set. Generated scripts follow: the statement
// mix of the benchmark (1,000 lines) and random variants of it; a last case
// compiles several of them one after the other with the same state, as the
// window does. Beside each world "<name>.txt" holds the texts the update
// leaves: object table, point table and list, Faktor, text rotation, group
// visibilities.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/kit_skripte.h"
#include "common/textdatei.h"
#include "kit/modell.h"

namespace fs = std::filesystem;
using namespace orvalo;

namespace {

void Schreiben(const fs::path& datei, const std::string& text) {
  std::ofstream aus(datei, std::ios::binary);
  aus << text;
}

std::string Texte(const VrmlZustand& vrml, const KitZustand& kit) {
  std::string t = "Objekte\n";
  for (const ObjektEintrag& e : kit.objekttabelle.eintraege) {
    for (int i = 1; i <= 10; ++i) t += e.spalte[i] + "|";
    t += "\n";
  }
  t += "Punkte\n";
  for (const DefinierterPunkt& p : vrml.definiertePunkte) t += p.name + " " + p.tripel + "\n";
  t += "Liste\n" + vrml.punktDefinitionsListe + "\n";
  char zahl[64];
  std::snprintf(zahl, sizeof zahl, "%.17g", vrml.faktor);
  t += std::string("Faktor ") + zahl + "\nTextDrehung " + vrml.textDrehung + "\nGruppen\n";
  for (const auto& [g, s] : vrml.gruppenSichtbarkeit) {
    std::snprintf(zahl, sizeof zahl, "%d %.17g\n", g, s);
    t += zahl;
  }
  return t;
}

struct Fall {
  std::string name;
  std::string skript;
};

// The ways a script is compiled: sensor on, sensor off, and a changed look.
void Uebersetzen(const fs::path& ordner, const Fall& fall, int& anzahl) {
  for (int art = 0; art < 3; ++art) {
    VrmlZustand vrml;
    KitZustand kit;
    if (art == 2) {
      vrml.achsenZylinder = 1;
      vrml.weltDrehung = {"0", "1", "0", "0.5"};
      vrml.weltVerschiebung = {"1.5", ""};
      vrml.textDrehung = "0.25";
    }
    const std::string welt = SkriptUebersetzen(fall.skript, art != 1, vrml, kit);
    const std::string stamm = fall.name + "_" + std::to_string(art);
    Schreiben(ordner / (stamm + ".wrl"), welt);
    Schreiben(ordner / (stamm + ".txt"), Texte(vrml, kit));
    ++anzahl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Aufruf: kit_weltvergleich AUSGABEORDNER [SKRIPT.wrs …]\n";
    return 2;
  }
  const fs::path ordner = argv[1];
  fs::create_directories(ordner);
  std::vector<Fall> faelle;
  for (int i = 2; i < argc; ++i) {
    std::optional<std::string> inhalt = TextDateiLesen(argv[i]);
    if (!inhalt) {
      std::cerr << "kit_weltvergleich: " << argv[i] << " ist nicht lesbar\n";
      return 1;
    }
    std::string skript;  // as the kit loads a file: every line followed by CR LF
    for (const std::string& zeile : Zeilen(*inhalt)) skript += zeile + "\r\n";
    faelle.push_back({std::to_string(i - 1) + "_" + fs::path(argv[i]).stem().string(), skript});
  }
  faelle.push_back({"mix_1000", kitskripte::Skript(1000)});
  for (std::uint64_t saat = 1; saat <= 40; ++saat)
    faelle.push_back({"zufall_" + std::to_string(saat), kitskripte::ZufallsSkript(1000, saat)});

  int anzahl = 0;
  for (const Fall& fall : faelle) Uebersetzen(ordner, fall, anzahl);

  // One window session: the same state through several updates.
  VrmlZustand vrml;
  KitZustand kit;
  std::string folge;
  for (std::uint64_t saat = 100; saat < 110; ++saat) {
    folge += SkriptUebersetzen(kitskripte::ZufallsSkript(300, saat), saat % 2 == 0, vrml, kit);
    folge += Texte(vrml, kit);
  }
  Schreiben(ordner / "sitzung.wrl", folge);
  ++anzahl;
  std::cout << anzahl << " Welten in " << ordner.string() << "\n";
  return 0;
}
