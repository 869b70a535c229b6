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

// Module state of the kit that lives as long as the program. The world's
// look, Faktor, TextDrehung, TmpSpeicher and the defined points live in the
// writer's VrmlZustand, which the update receives beside this.
struct KitZustand {
  Objekttabelle objekttabelle;  // read by the geometry calculator
  StuetzLook stuetzLook;
  double ksGroesse = 6;  // size K of the "KS" tab: planes parallel to z span -K … K
  // 11: the next change of the script box runs the update; 1: idle. The
  // vector window uses 2 and 22.
  int autoStatus = 1;
};

// Takes the kit's values from the settings records that EinstellungenLesen
// has read into vrml.einstellungen: the support look (section 9), the size of
// the coordinate system (record 1.4). Records that are missing keep the value.
void KitEinstellungenUebernehmen(const VrmlZustand& vrml, KitZustand& kit);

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
