#pragma once
// Interactive controls: groups, switches, buttons and sliders. The bracket
// writers return text for the scene; the script writers store JavaScript
// Script nodes, timers, interpolators and routes in zustand.skripte, which
// VrmlEnde writes behind the scene. Numbers (n, g, k) are whole numbers tying
// DEF names and routes together; slots exist for 1 to 20 only.
//
// A button pair is written as Anfang1, geometry of button 1, Anfang2,
// geometry of button 2, Ende; button 1 decreases, button 2 increases.
#include <string>
#include <string_view>
#include <vector>

#include "vrml/vrmlzustand.h"

namespace orvalo {

// Group g: "DEF Gruppe<g> Transform"; GruppeEnde closes it with scale s s s
// (1 shown, 0 hidden). The kit also stores s in zustand.gruppenSichtbarkeit[g].
std::string GruppeAnfang(double g);
std::string GruppeEnde(double sichtbarkeit);

// A toggle switch n for group n: the button's transform; also appends
// SkriptSchalter(n) to the switch collection.
std::string SchalterAnfang(VrmlZustand& zustand, double n);
std::string SchalterEnde(double n);
// The toggle script of switch n; its start state follows the visibility of
// group n (shown when unknown).
std::string SkriptSchalter(const VrmlZustand& zustand, double n);

// An on/off switch pair for group n: Ein button, then Aus button. The Ein
// button starts collapsed when group n starts shown. SchalterAusAnfang adds
// the interpolators and routes to the switch collection.
std::string SchalterEinAnfang(double n);
std::string SchalterEinEnde(const VrmlZustand& zustand, double n);
std::string SchalterAusAnfang(VrmlZustand& zustand, double n);
std::string SchalterAusEnde(double n, double skala);

// Rotation button n turning group g about `achse` by `schritt` degrees;
// art 1: per touch; art 2: toggles a continuous turn, stopping after `maximum`
// degrees when that is not 0. Adds to group g's rotation script (SkriptDrehen).
std::string TasterRotationAnfang(VrmlZustand& zustand, double n, Punkt achse, double schritt,
                                 double maximum, double art, double g);
std::string TasterRotationEnde(double n);
void SkriptDrehen(VrmlZustand& zustand, double n, Punkt achse, double schritt, double maximum,
                  double art, double g);
// Builds the rotation script of every group that has buttons; needed after
// buttons were added with zustand.drehSkripteAmEnde set.
void DrehSkripteSchreiben(VrmlZustand& zustand);

// Transparency button pair n fading the materials of `liste` (comma-separated
// names, each addressed as "a" + name) from `start` by `schritt` per timer tick.
std::string TasterTransparenzAnfang1(VrmlZustand& zustand, double n, double start,
                                     double schritt, double ignoriert1, double ignoriert2,
                                     double ignoriert3, std::string_view liste);
std::string TasterTransparenzAnfang2(double n);
std::string TasterTransparenzEnde(double n);
void SkriptTransparenz(VrmlZustand& zustand, double n, double start, double schritt,
                       std::string_view liste);

// Vector button pair n driving the arrow script of Vektorpfeil.
std::string TasterVektorAnfang1(double n);
std::string TasterVektorAnfang2(double n);
std::string TasterVektorEnde(double n);

// Translation button pair n moving group g along faktor·richtung.
std::string TasterTranslationAnfang1(VrmlZustand& zustand, double faktor, double g, double n,
                                     Punkt richtung, double ignoriert, std::string_view text);
std::string TasterTranslationAnfang2(double n);
std::string TasterTranslationEnde(double n);
void SkriptTranslation(VrmlZustand& zustand, double faktor, double n, double g,
                       Punkt richtung);

// Sliders of length `laenge` at `position` (scale s), knob k mapping its place
// onto minimum … maximum. The transparency slider sets the transparency of
// the comma-separated materials of `liste`; the translation slider moves the
// groups of `liste` ("g;x,y,z" entries separated by "|") by value·direction.
// Return the slider and its Script; the routes go to the slider collections.
std::string SchiebereglerTransparenz(VrmlZustand& zustand, double skala, double k,
                                     Farbe knopf, Farbe schiene, double laenge,
                                     double ignoriert, double minimum, double maximum,
                                     double start, Punkt position, std::string_view liste);
std::string SchiebereglerVerschiebung(VrmlZustand& zustand, double skala, double k,
                                      Farbe knopf, Farbe schiene, double laenge,
                                      double ignoriert, double minimum, double maximum,
                                      double start, Punkt position, std::string_view liste);

// One entry of a translation slider's list: group number and direction texts.
struct VerschiebungsEintrag {
  std::string gruppe, x, y, z;
};
std::vector<VerschiebungsEintrag> VerschiebungsListe(std::string_view liste);

}  // namespace orvalo
