#pragma once
// The colours of the construction kit and its tools. Every colour that a tab
// writes into a script line lives here as three whole numbers 0 to 255 and is
// changed through the colour chooser by a target name ("KSFläche", "Punkt",
// "HG" …). Each target also names the caption of the label that shows it.
#include <span>
#include <string>
#include <string_view>

#include "vrml/vrmlzustand.h"

namespace orvalo {

struct RgbFarbe {
  int rot = 0;
  int gruen = 0;
  int blau = 0;
  bool operator==(const RgbFarbe&) const = default;
};

// One colour per chooser target, with the colours a new user starts with.
// Grid and axis start as the kit sets them when it opens; the slider colours
// as the solid tool sets them when it opens. The background of the world
// ("HG") is the writer's Hintergrundfarbe (vrml/vrmlzustand.h).
struct KitFarben {
  RgbFarbe ksFlaeche;
  RgbFarbe ksRaster{int(kRasterFarbe.rot), int(kRasterFarbe.gruen), int(kRasterFarbe.blau)};
  RgbFarbe ksAchse{int(kAchsenFarbe.rot), int(kAchsenFarbe.gruen), int(kAchsenFarbe.blau)};
  RgbFarbe punkt;
  RgbFarbe punktBeschriftung;
  RgbFarbe strecke;
  RgbFarbe flaecheFlaeche;
  RgbFarbe flaecheRand;
  RgbFarbe vektor;
  RgbFarbe gerade;
  RgbFarbe ebeneFlaeche;
  RgbFarbe ebeneRand;
  RgbFarbe text;
  RgbFarbe kugel;
  RgbFarbe zylinder;
  RgbFarbe kegel;
  RgbFarbe schiebekugel{0, 0, 200};
  RgbFarbe schiebezylinder{150, 150, 150};
  RgbFarbe spatFlaeche{120, 160, 255};
  RgbFarbe spatRand{0, 0, 120};
};

// A chooser target: its name, the caption of the label that shows the colour
// and where the colour lives (nullptr: the world's background).
struct FarbZiel {
  std::string_view name;
  std::string_view beschriftung;
  RgbFarbe KitFarben::*farbe;
};

// Every target in the order of the colour chooser's table.
std::span<const FarbZiel> FarbZiele();

// The colour of a target in KitFarben, or nullptr for "HG" and for a name
// that is no target.
RgbFarbe* FarbeVonZiel(KitFarben& farben, std::string_view ziel);
const FarbZiel* FarbZielSuchen(std::string_view ziel);

// A target's colour in the running program, "HG" included; setting "KSAchse"
// or "KSRaster" also sets the writer's axis or grid colour. Unknown targets
// read black and set nothing.
RgbFarbe ZielFarbeLesen(const KitFarben& farben, const VrmlZustand& vrml, std::string_view ziel);
void ZielFarbeSetzen(KitFarben& farben, VrmlZustand& vrml, std::string_view ziel,
                     const RgbFarbe& farbe);

// The writer's colours (0 … 255 as double) and the kit's whole numbers.
Farbe AlsFarbe(const RgbFarbe& f);
RgbFarbe AlsRgb(const Farbe& f);

// A label that shows a colour writes its text white on dark colours:
// red + green + blue < 331.5.
bool WeisseSchrift(const RgbFarbe& farbe);

// A typed component clamped to 0 … 255 ("300" → 255, "-4" → 0, "abc" → 0);
// decimals are rounded.
int FarbWertBegrenzen(double wert);

// Script text of a colour: "rgb(" + the three parts, comma-separated, + ")".
// The parts are written as given; the two usual forms of whole numbers are
// the pattern "##0" ("rgb(255,0,0)") and number-to-text ("rgb( 255, 0, 0)").
std::string RgbText(std::string_view rot, std::string_view gruen, std::string_view blau);
std::string RgbMuster(const RgbFarbe& f);
std::string RgbZahl(const RgbFarbe& f);

}  // namespace orvalo
