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
// The settings file "3d.txt" fills parts of this state; its one description
// (records, homes, reading and writing) is the kit's (kit/einstellungsdatei.h).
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
  std::string gruppe;  // the group number as the latest button wrote it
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

// The last record holds this marker and the directory for temporary files;
// kTmpUngesetzt (or an empty text) there means "not set": the program
// directory is used.
inline constexpr std::string_view kTmpMarke = "TMPSPEICHER:";
inline constexpr std::string_view kTmpUngesetzt = "XXX";

// The directory to write into: the program directory when not set.
std::filesystem::path TmpVerzeichnisPfad(std::string_view tmpSpeicher,
                                         const std::filesystem::path& programmverzeichnis);

// The colours of axes and grids until the kit's "KS" tab sets them.
inline constexpr Farbe kAchsenFarbe{65, 65, 65};
inline constexpr Farbe kRasterFarbe{200, 200, 200};

struct VrmlZustand {
  // Look of the world (read by the writers).
  std::string skriptText;                       // SkriptText: comment block of VrmlKopf
  Farbe hintergrundFarbe{0, 0, 0};              // Hintergrundfarbe
  std::array<std::string, 4> weltDrehung{"1", "0", "0", "0"};  // axis x, y, z, angle
  std::array<std::string, 2> weltVerschiebung{"0", "0"};       // x, z; "" counts as "0"
  std::string textDrehung = "0";                // radians about the vertical axis
  std::string tmpSpeicher;                      // "XXX": not set (program directory)
  double achsenZylinder = 0;                    // 1: axes as cylinders with cones
  Farbe achsenFarbe = kAchsenFarbe;
  Farbe rasterFarbe = kRasterFarbe;

  double faktor = 1;              // Faktor: scale of all coordinates
  double zylinderRadius = 0.025;  // the kit's default cylinder radius
  // The vector window's arrow colours p, q, r and nine further values that
  // the settings file carries along.
  std::array<Farbe, 3> vektorFarben{{{255, 0, 0}, {0, 160, 0}, {0, 0, 255}}};
  std::array<std::string, 9> vektorfensterWerte{"0", "0", "0", "0", "0", "0", "0", "0", "0"};

  // Defined points and the text of the kit's list of point definitions.
  PunktTabelle definiertePunkte;
  std::string punktDefinitionsListe;

  // Visibility (1 shown, 0 hidden) stored by the kit at each group end, by number.
  std::map<int, double> gruppenSichtbarkeit;

  SkriptSammlungen skripte;
  // While set, a rotation button only adds its pieces to its group, and
  // DrehSkripteSchreiben builds each group's script once when all buttons are
  // in (the kit's model update: rebuilding the whole script after every button
  // costs time that grows with the square of a group's buttons).
  bool drehSkripteAmEnde = false;
};

}  // namespace orvalo
