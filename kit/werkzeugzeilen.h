#pragma once
// The script lines of the solid tool: spheres, cylinders, cones, sliders,
// switches, buttons, parallelepipeds and the global look of the world.
//
// Every function takes the texts of one tab's fields as typed and returns the
// exact text that the tool appends to the kit's script box, line ends (CR LF)
// included. Conventions of the tool's fields:
//   point field   " (1,5 ; 2 | 3) " → "(1.5,2,3)"   blanks, outer brackets off,
//                                                   "," → ".", ";" and "|" → ","
//   number field  "0,11" → "0.11"
//   percent       slider 80 → "0.80"
//   ' 1' form     colour components and flags of the sphere, cylinder and cone
//                 tabs: one blank before a number that is not negative
//                 ("rgb( 255, 0, 0)", "Stütze= 0").
// Also the tool's share of the kit's module state (colours, support look,
// position and scale of the world) and what its buttons store there.
// No Qt here.
#include <array>
#include <string>
#include <string_view>

#include "kit/feldtexte.h"
#include "kit/kitfarben.h"
#include "kit/modell.h"

namespace orvalo {

// Colours are the kit's: three whole numbers 0 to 255.
using WerkzeugFarbe = RgbFarbe;

// What the tool reads and changes of the kit's module state, by reference:
// the kit's colours (sphere, cylinder, cone, sliders, parallelepiped), the
// support look and the writer's look of the world (background "HG", world
// position and rotation, text rotation, Faktor).
struct WerkzeugZustand {
  KitFarben& farben;
  StuetzLook& stuetz;
  VrmlZustand& vrml;
};

// The colour chooser targets of the tool, in the order of its tabs.
inline constexpr std::array<std::string_view, 7> kWerkzeugFarbziele{
    "Kugel", "Zylinder", "Schiebekugel", "Schiebezylinder", "SpatFläche", "SpatRand", "HG"};

// Text colour of a label that shows a colour: white on dark colours.
bool SchriftWeiss(const WerkzeugFarbe& farbe);

// Field conventions: kit/feldtexte.h.

// Number labels beside the scroll bars: a bar 1..99 shows 100 − value, the
// switch count bar 1..9 shows 10 − value.
inline int NummerAusLeiste(int leiste) { return 100 - leiste; }
inline int AnzahlAusLeiste(int leiste) { return 10 - leiste; }

struct KugelFelder {
  std::string mittelpunkt, radius, name;
  std::array<std::string, 3> farbe{"0", "0", "0"};
  int transparenz = 80;
  bool stuetze = false;
};
std::string KugelZeile(const KugelFelder& f);  // one line, without CR LF

struct ZylinderFelder {
  std::string grundflaeche, deckflaeche, radius, name;
  std::array<std::string, 3> farbe{"0", "0", "0"};
  int transparenz = 80;
  bool stuetze = false, hoehe = false;
};
std::string ZylinderZeile(const ZylinderFelder& f);

struct KegelFelder {
  std::string grundflaeche, spitze, radius, name;
  std::array<std::string, 3> farbe{"0", "0", "0"};
  int transparenz = 80;
  bool stuetze = false, hoehe = false;
};
std::string KegelZeile(const KegelFelder& f);

// The slider tab. Its inner tab decides the kind of slider.
enum class SchiebereglerArt { Transparenz, Verschiebung, Rotation };
struct SchiebereglerFelder {
  std::string laenge = "4,0", radius = "0,11", minimum = "0", maximum = "1", startwert = "0",
              verschiebung = "6;3;1";
  SchiebereglerArt art = SchiebereglerArt::Transparenz;
  int nummerTransparenz = 1;   // "Nummer:" of the inner tab "Transparenz"
  std::string objekte;         // "verknüpfte Objekte (a,b...)"
  int nummerVerschiebung = 1;  // "Nummer:" of the inner tab "Verschiebung"
  // "Gruppen/Vektoren": group and vector fields, first row then second row,
  // left pair before right pair: {row1 left, row1 right, row2 left, row2 right}.
  std::array<std::string, 4> gruppen, vektoren;
  std::string rotationGruppe;
  int tasternummer = 1;
  int gruppe = 1;  // the group that the translation slider's block opens
  WerkzeugFarbe kugel = KitFarben{}.schiebekugel, zylinder = KitFarben{}.schiebezylinder;
};
// The link text of the four group/vector pairs: "2;1,0,0|5;0,0,1".
std::string SchiebereglerVerknuepfung(const SchiebereglerFelder& f);
std::string SchiebereglerText(const SchiebereglerFelder& f);  // with CR LF

// The switch tab. Both buttons number their switches from "Nummer" on.
struct SchalterFelder {
  int nummer = 1, anzahl = 1;
  std::string x = "4", y = "6", z = "0", breite = "0.5";
};
std::string LeereSchalterobjekte(const SchalterFelder& f);
std::string Standardschalter(const SchalterFelder& f);

// The button tab's three kinds.
enum class RotationsArt { Schrittweise, Beruehrung, Animiert };
struct TasterRotationFelder {
  int nummer = 1;
  std::array<std::string, 3> drehvektor{"0", "0", "1"};
  std::string drehwinkel = "10", drehwinkelMax = "10", objekt = "1";
  RotationsArt art = RotationsArt::Animiert;
};
std::string TasterRotationText(const TasterRotationFelder& f);

struct TasterTranslationFelder {
  int nummer = 1;
  std::array<std::string, 3> vektor{"0", "0", "1"};
  std::string schritt = "10", gruppe = "1";
};
std::string TasterTranslationText(const TasterTranslationFelder& f);

struct TasterTransparenzFelder {
  int nummer = 1;
  std::string namen, anfangswert = "0";
};
std::string TasterTransparenzText(const TasterTransparenzFelder& f);

// The parallelepiped tab: a corner and three spanning vectors.
struct SpatFelder {
  std::string anfangspunkt = "x | y | z";
  std::array<std::array<std::string, 3>, 3> vektoren;  // a, b, c
  bool strecken = true, vektorenZeichnen = false, stuetzen = false, flaechen = false;
  int transparenzFlaeche = 80, transparenzStrecke = 10;
  WerkzeugFarbe flaeche, rand;
};
std::string SpatEckpunkt(std::string_view feld);
std::string SpatZeile(const SpatFelder& f);

// The global settings tab.
struct GlobalFelder {
  std::array<std::string, 3> stuetze, flaeche, rand;
  int transparenz = 80;
  bool umrandung = true;
  std::string faktor = "0,2", verschiebungX, verschiebungZ;
  // Rotation fields from top to bottom (axis x, axis z, axis y) and the angle.
  std::array<std::string, 3> drehachse;
  std::string winkel, textDrehung;
};
// "Faktor:" as shown: without blanks, "0" before a leading point (‘0.2’).
std::string FaktorText(double faktor);
// The fields as the tool fills them from the state when it opens.
GlobalFelder GlobalFelderAus(const WerkzeugZustand& zustand);
// "Standard": the suggested look of a new world; the background colour goes
// into the state at once (it has no fields, only the chooser target "HG"), the
// rest waits for "Übernehmen".
void GlobalStandard(GlobalFelder& f, WerkzeugZustand& zustand);
// "Übernehmen": stores the fields in the state and gives the line with CR LF.
std::string GlobalUebernehmen(const GlobalFelder& f, WerkzeugZustand& zustand);
// "Einstellungen Übernehmen": position, rotation, text rotation and scale.
void EinstellungenUebernehmen(const GlobalFelder& f, WerkzeugZustand& zustand);

}  // namespace orvalo
