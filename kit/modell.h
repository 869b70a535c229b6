#pragma once
// The model update of the construction kit: a scene script becomes one VRML
// world. The window, the geometry calculator's graphics and the command line
// all compile through SkriptUebersetzen; the kit window's own steps (undo
// buffer, the script copy "$tmp.wrl", writing "tmp.wrl") are the functions on
// Baukasten below, so a Qt window only wires its controls to them:
//
//   Baukasten kasten;                       // Text4, Check21, undo buffer …
//   kasten.skript = "KS rgb(0,0,0),0.8,6,1,0,0,1,0,0,8,0\r\n";
//   auto datei = ModellAktualisieren(kasten, vrml, kit, Programmverzeichnis());
//   // navigate the browser to *datei; kasten.letzteWelt holds the world text
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kit/objekttabelle.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The look of the faces that drop from edges to the x-y plane (loaded from
// the settings, changed by the solid tool; a "Global" line overrides it for
// one update).
struct StuetzLook {
  Farbe flaeche{200, 200, 200};
  Farbe rand{100, 100, 100};
  Farbe stuetze{100, 100, 100};  // written by the solid tool, not drawn
  double transparenzProzent = 80;  // 0 … 100
  double umrandung = 1;
};

// What the entry tabs start with and the settings file keeps: the tab
// controls show these values and write them back before the file is saved.
struct ReiterVorgaben {
  // "KS"
  int ksTransparenz = 80;
  std::array<bool, 3> ksFlaechen{true, false, false};
  std::array<bool, 3> ksRaster{true, false, false};
  double ksSchriftgroesse = 8;
  bool ksDreiD = false;
  // "Punkt"
  std::string punktLaenge = "0,25";
  bool punktStuetze = false;
  // "Strecke"
  bool streckeStuetze = false;
  bool streckeStuetzflaeche = false;
  // "Fläche"
  int flaecheTransparenz = 80;
  bool flaecheUmrandung = true;
  bool flaecheStuetze = false;
  bool flaecheStuetzflaeche = false;
  // "Vektor", "Gerade"
  bool vektorStuetze = false;
  bool vektorStuetzflaeche = false;
  bool geradeStuetze = false;
  bool geradeStuetzflaeche = false;
  // "Ebene"
  bool ebeneUmrandung = true;
  bool ebeneStuetze = true;
  bool ebeneStuetzflaeche = false;
  std::array<std::string, 8> ebeneEcken{"-6", "-6", "-6", "6", "6", "-6", "6", "6"};
  // "Text"
  std::string textSchriftgroesse = "12";
  bool textDreiD = false;
};

// Module state of the kit that lives as long as the program. The world's
// look, Faktor, TextDrehung, TmpSpeicher and the defined points live in the
// writer's VrmlZustand, which the update receives beside this.
struct KitZustand {
  Objekttabelle objekttabelle;  // read by the geometry calculator
  StuetzLook stuetzLook;
  double ksGroesse = 6;  // size K of the "KS" tab: planes parallel to z span -K … K
  ReiterVorgaben reiter;
  std::string merker913 = "0";  // a settings record that is only carried along
  // The kit window's split in per mille (0: the window's default): the world
  // view's share of the width, the tabs' share of the input column's height.
  std::array<int, 2> fensterTeilung{};
  // 11: the next change of the script box runs the update; 1: idle. The
  // vector window uses 2 and 22.
  int autoStatus = 1;
};

// Compiles a script into the world text (VrmlKopf … VrmlEnde). Line ends may
// be CR LF, LF or CR. Empties and refills the defined points and the object
// table; a "Global" line changes background, text rotation and Faktor for
// good. Writes no file.
std::string SkriptUebersetzen(std::string_view skript, bool sensor, VrmlZustand& vrml,
                              KitZustand& kit);

// State of the kit window without its controls.
struct Baukasten {
  std::string skript;              // Text4
  bool beruehrungssensor = true;   // Check21 "Berührungssensor für Drehung"
  bool automatisch = true;         // Check23 "automatisch aktualisieren"
  std::array<std::string, 2> scriptPuffer;  // [0] latest update, [1] the one before
  std::string letzteWelt;          // LetzteWelt, saved by "speichern unter... (wrl)"
  int sicherungAktiv = 0;          // 1 after the first update: then "$tmp.wrl" is written
};

// "Modell aktualisieren": undo buffer, "$tmp.wrl" (from the second update on),
// compilation, then VRMLAnzeige. Returns the world file to show, or nothing
// when it could not be written (the previous file stays).
std::optional<std::filesystem::path> ModellAktualisieren(Baukasten& kasten, VrmlZustand& vrml,
                                                         KitZustand& kit,
                                                         const std::filesystem::path& programm);

// Keeps the text as LetzteWelt and writes it with a final CR LF to "tmp.wrl"
// in TmpSpeicher ("XXX" or empty: the program directory, which TmpSpeicher
// then names).
std::optional<std::filesystem::path> VRMLAnzeige(Baukasten& kasten, VrmlZustand& vrml,
                                                 const std::string& welt,
                                                 const std::filesystem::path& programm);

// "Rückgängig": the script before the latest update comes back and the
// update runs; a second undo restores the first (one level that toggles).
std::optional<std::filesystem::path> Rueckgaengig(Baukasten& kasten, VrmlZustand& vrml,
                                                  KitZustand& kit,
                                                  const std::filesystem::path& programm);

// "Script löschen": empty script, then the update.
std::optional<std::filesystem::path> ScriptLoeschen(Baukasten& kasten, VrmlZustand& vrml,
                                                    KitZustand& kit,
                                                    const std::filesystem::path& programm);

// Change of the script box: true when the update is to run now (AutoStatus
// was 11, set by a tool just before it appended its text); AutoStatus is then
// back at 1.
bool SkriptGeaendert(KitZustand& kit);

}  // namespace orvalo
