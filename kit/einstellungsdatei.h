#pragma once
// The settings file "3d.txt": the look of the construction kit, its tools and
// the vector window, and the directory for temporary files. It is a sequence
// of records, one a line, in eleven sections that each start with a marker
// record ("**************KS******************" …). Readers take the values in
// order and split at line ends and at commas, so no value may hold a comma:
// decimal numbers are written with a point.
//
// The layout itself (markers, records per section, splitting, writing the
// whole file) is the scene writer's (vrml/vrmlzustand.h); this file adds the
// typed meaning of every value record for the kit. `KitEinstellungen` is a
// transfer object, not state: the kit window fills it from its controls and
// the shared state before writing and applies it to them after reading
// (`DreiDLaden`).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "kit/kitfarben.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

struct KitEinstellungen {
  // The colours of the tabs (sections 1 to 8) and of the solid tool and the
  // world background (section 11).
  KitFarben farben;

  // 1 "KS" tab
  int ksGroesse = 6;
  int ksTransparenz = 80;
  std::array<bool, 3> ksFlaechen{true, false, false};
  std::array<bool, 3> ksRaster{true, false, false};
  double ksSchriftgroesse = 8;
  bool ksDreiD = false;
  // 2 "Punkt" tab
  std::string punktLaenge = "0,25";
  bool punktStuetze = false;
  // 3 "Strecke" tab
  bool streckeStuetze = false;
  bool streckeStuetzflaeche = false;
  // 4 "Fläche" tab
  int flaecheTransparenz = 80;
  bool flaecheUmrandung = true;
  bool flaecheStuetze = false;
  bool flaecheStuetzflaeche = false;
  // 5 "Vektor" tab
  bool vektorStuetze = false;
  bool vektorStuetzflaeche = false;
  // 6 "Gerade" tab
  bool geradeStuetze = false;
  bool geradeStuetzflaeche = false;
  // 7 "Ebene" tab (record 7.7 is written from the "Fläche" slider, never read)
  bool ebeneUmrandung = true;
  bool ebeneStuetze = true;
  bool ebeneStuetzflaeche = false;
  std::array<std::string, 8> ebeneEcken{"-6", "-6", "-6", "6", "6", "-6", "6", "6"};
  // 8 "Text" tab
  std::string textSchriftgroesse = "12";
  bool textDreiD = false;
  // 9 global look (solid tool)
  RgbFarbe stuetzFlaeche;
  RgbFarbe stuetzRand;
  RgbFarbe stuetzFarbe;
  bool stuetzUmrandung = false;
  double faktor = 0.2;
  int stuetzTransparenz = 80;
  std::string merker = "0";  // record 9.13, carried from reading to writing
  bool achsenZylinder = false;
  double zylinderradius = 0.025;
  // 10 vector window: nine colour components and nine carried values
  std::array<std::string, 18> vektorfenster{"0", "0", "0", "0", "0", "0", "0", "0", "0",
                                            "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  // 11 solid tool and world (sphere, cylinder, cone and background colours are
  // in `farben`)
  std::array<std::string, 2> weltVerschiebung{"0", "0"};
  std::array<std::string, 4> weltDrehung{"0", "0", "1", "0"};
  std::string textDrehung = "0";
  std::string tmpSpeicher;
};

// The typed table has one entry per value record of the layout (119).
int KitSatzAnzahl();
// The first `anzahl` records of the file (markers counted, as
// EinstellungenZerlegen returns it) into `e`; the rest keep their value.
void KitEinstellungenAusSaetzen(const Einstellungen& saetze, int anzahl, KitEinstellungen& e);
// Every value record from `e`.
void KitEinstellungenInSaetze(const KitEinstellungen& e, Einstellungen& saetze);

// Reads the records in order into `e`. Reading stops at the first missing
// record; what was read so far is in force. Returns the number of records
// read (markers included).
int EinstellungenAusText(std::string_view text, KitEinstellungen& e);

// The whole file text, CR LF after every record.
std::string EinstellungenDateiText(const KitEinstellungen& e);

// Reads the file (Windows-1252 or UTF-8); false when it cannot be read, and
// `e` keeps its values.
bool DreiDDateiLesen(const std::filesystem::path& datei, KitEinstellungen& e);
// Writes the file in Windows-1252, atomically; false when that fails.
bool DreiDDateiSchreiben(const std::filesystem::path& datei, const KitEinstellungen& e);

}  // namespace orvalo
