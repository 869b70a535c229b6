#pragma once
// The state of the VRML scene writer: the look of every world (background,
// axis and grid colours, world rotation and translation, text rotation), the
// directory for temporary files, the current scene script, the table of
// defined points, the group visibilities and the script collections that the
// interactive controls fill while one world is built.
//
// One VrmlZustand is owned by the application and passed by reference to every
// writer that reads or changes it; the writers never touch files.
//
// Also here: the one description of the settings file "3d.txt", eleven
// sections of records whose values feed this state and the kit's tools: the
// section table, the splitting into records (EinstellungenZerlegen) and the
// one writer of the whole file (EinstellungenZusammensetzen). The kit's typed
// records (kit/einstellungsdatei.h) build on these.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/zahltext.h"

namespace orvalo {

// A point or direction in mathematical coordinates (z upwards).
struct Punkt {
  double x = 0, y = 0, z = 0;
};

// A colour as red, green, blue from 0 to 255 (written into VRML as value/255).
struct Farbe {
  double rot = 0, gruen = 0, blau = 0;
};

// The rotation script of one group is rebuilt from these five pieces each time
// a further rotation button of that group is added.
struct DrehBausteine {
  std::string timer, variablen, ereignisse, funktionen, routen;
};

// Numbered slots 1 to 20; index 0 and numbers beyond 20 have no slot.
inline constexpr int kSkriptPlaetze = 20;
using SkriptPlaetze = std::array<std::string, kSkriptPlaetze + 1>;

// Texts collected while one world is built; VrmlKopf empties them, VrmlEnde
// writes them behind the scene.
struct SkriptSammlungen {
  std::string schalter;                // switch scripts, interpolators, routes
  SkriptPlaetze drehen;                // rotation script of group g (slot g)
  SkriptPlaetze transparenz;           // transparency button pair n
  SkriptPlaetze vektor;                // vector arrow n
  SkriptPlaetze translation;           // translation button pair n
  std::array<DrehBausteine, kSkriptPlaetze + 1> drehBausteine;
  std::string schieberTransparenz;     // routes of transparency sliders
  std::string schieberVerschiebung;    // routes of translation sliders
};

// The settings file as records: eleven sections, each a marker record and a
// fixed number of value records (table kEinstellungsAbschnitte). Values are
// kept as the text read; an empty text means "not read" and counts as 0.
inline constexpr int kEinstellungsAbschnittAnzahl = 11;
struct EinstellungsAbschnitt {
  std::string_view marke;  // marker record, written exactly so
  int werte;               // number of value records
};
extern const std::array<EinstellungsAbschnitt, kEinstellungsAbschnittAnzahl> kEinstellungsAbschnitte;

// The last record holds this marker and the directory for temporary files;
// kTmpUngesetzt (or an empty text) there means "not set": the program
// directory is used.
inline constexpr std::string_view kTmpMarke = "TMPSPEICHER:";
inline constexpr std::string_view kTmpUngesetzt = "XXX";

// The directory to write into: the program directory when not set.
std::filesystem::path TmpVerzeichnisPfad(std::string_view tmpSpeicher,
                                         const std::filesystem::path& programmverzeichnis);

struct Einstellungen {
  // werte[a][i]: section a (0-based), value record i (0-based), as text.
  std::array<std::vector<std::string>, kEinstellungsAbschnittAnzahl> werte;
  Einstellungen();
};

struct VrmlZustand {
  // Look of the world (read by the writers).
  std::string skriptText;                       // SkriptText: comment block of VrmlKopf
  Farbe hintergrundFarbe{0, 0, 0};              // Hintergrundfarbe
  std::array<std::string, 4> weltDrehung{"1", "0", "0", "0"};  // axis x, y, z, angle
  std::array<std::string, 2> weltVerschiebung{"0", "0"};       // x, z; "" counts as "0"
  std::string textDrehung = "0";                // radians about the vertical axis
  std::string tmpSpeicher;                      // "XXX": not set (program directory)
  double achsenZylinder = 0;                    // 1: axes as cylinders with cones
  Farbe achsenFarbe{65, 65, 65};
  Farbe rasterFarbe{200, 200, 200};

  // Further values of the settings file used by the kit (see EinstellungenLesen).
  double schriftgroesseKS = 8;    // record 1.12, label size of the "KS" tab
  double dreiDTextKS = 0;         // record 1.13
  double dreiDTextText = 0;       // record 8.5, also the labels of defined points
  double faktor = 1;              // record 9.11, Faktor: scale of all coordinates
  double merker913 = 0;           // record 9.13, carried from reading to writing
  double zylinderRadius = 0.025;  // record 9.15, the kit's default cylinder radius
  Einstellungen einstellungen;    // every record as text (tool colours, defaults)

  // Defined points and the text of the kit's list of point definitions.
  PunktTabelle definiertePunkte;
  std::string punktDefinitionsListe;

  // Visibility (1 shown, 0 hidden) stored by the kit at each group end, by number.
  std::map<int, double> gruppenSichtbarkeit;

  SkriptSammlungen skripte;
};

// Splits the settings text into the records of the layout: records are
// separated by line ends and commas, blanks around them dropped, marker
// records skipped unchecked. Fills `einstellungen` in file order and stops at
// the first missing record; records not in the text keep their value.
// Returns the number of records taken, markers included (130 for a whole file).
int EinstellungenZerlegen(std::string_view text, Einstellungen& einstellungen);

// The whole settings text: every marker as written in the table, every
// record on a line of its own with CR LF. An empty record is written "0";
// decimal commas become points (a comma would split the record), except in
// the last record, the directory for temporary files, which goes as it is.
std::string EinstellungenZusammensetzen(const Einstellungen& einstellungen);

// Reads the settings text (the whole file, lines and commas separate records)
// into the state. Reading stops at the first missing record: what was read is
// in force, the rest keeps its value. Marker records are skipped unchecked.
// Takes the axis-cylinder flag, background, world translation and rotation,
// text rotation, TmpSpeicher ("TMPSPEICHER:" removed), the label size and 3D
// flags, Faktor, record 9.13, the cylinder radius and keeps every record text.
void EinstellungenAusText(VrmlZustand& zustand, std::string_view text);

// The same from the file (Windows-1252 or UTF-8). A missing file changes
// nothing and gives false.
bool EinstellungenLesen(VrmlZustand& zustand, const std::filesystem::path& datei);

// The settings text in the same layout (CR LF after every record), records
// from zustand.einstellungen, with records 1.12, 1.13, 8.5, 9.11, 9.13 to
// 9.15 and 11.10 to 11.20 taken from the typed state. The caller writes it in Windows-1252.
std::string EinstellungenText(const VrmlZustand& zustand);

// Record access by 1-based section and record number as in the file layout
// (section 9, record 11 is Faktor). Out-of-range access reads "" / does nothing.
std::string EinstellungWert(const VrmlZustand& zustand, int abschnitt, int nummer);
void EinstellungSetzen(VrmlZustand& zustand, int abschnitt, int nummer, std::string wert);
// Three consecutive records read as a colour (each value rounded).
Farbe EinstellungFarbe(const VrmlZustand& zustand, int abschnitt, int ersteNummer);

}  // namespace orvalo
