#pragma once
// A scene built the way a user builds it with the solid tool: two standard
// switches whose groups hold a sphere and a cone, a rotation button that
// turns a group with a cylinder, a transparency slider linked to that
// cylinder, and a parallelepiped. Every line comes from the tool's line
// functions; the user's only edit is putting the sphere and the cone where
// the switch blocks say "/Objekt einfügen".
#include <string>

#include "kit/werkzeugzeilen.h"

namespace orvalo {

// Puts text in place of the first occurrence of platz.
inline void Einsetzen(std::string& block, const std::string& platz, const std::string& text) {
  block.replace(block.find(platz), platz.size(), text);
}

// The kit's state that the scene's tool works on: a black support look, as a
// tool shows it before any settings were read.
struct SzenenZustand {
  KitFarben farben;
  StuetzLook stuetz{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 80, 1};
  VrmlZustand vrml;
};

// The scene starts with the global look of "Standard" + "Übernehmen", which
// also stores the world's look (rotation, position …) in the state.
inline std::string WerkzeugSzene(SzenenZustand& zustand) {
  WerkzeugZustand global{zustand.farben, zustand.stuetz, zustand.vrml};
  GlobalFelder felder = GlobalFelderAus(global);
  GlobalStandard(felder, global);
  std::string globalZeile = GlobalUebernehmen(felder, global);

  KugelFelder kugel;
  kugel.mittelpunkt = "0 | 0 | 1";
  kugel.radius = "1";
  kugel.name = "k1";
  kugel.transparenz = 0;
  kugel.farbe = {"220", "30", "30"};

  KegelFelder kegel;
  kegel.grundflaeche = "0 | 3 | 0";
  kegel.spitze = "0 | 3 | 2,5";
  kegel.radius = "1";
  kegel.name = "c1";
  kegel.transparenz = 0;
  kegel.farbe = {"30", "160", "30"};

  SchalterFelder schalter;
  schalter.anzahl = 2;
  std::string schalterText = Standardschalter(schalter);
  Einsetzen(schalterText, "/Objekt einfügen", KugelZeile(kugel));
  Einsetzen(schalterText, "/Objekt einfügen", KegelZeile(kegel));

  // Rotation button 3 turns group 3 by 45° per click; its button is a small
  // yellow sphere, the group holds a cylinder.
  TasterRotationFelder dreh;
  dreh.nummer = 3;
  dreh.objekt = "3";
  dreh.drehwinkel = "45";
  dreh.art = RotationsArt::Schrittweise;
  ZylinderFelder zylinder;
  zylinder.grundflaeche = "-3 | -3 | 0";
  zylinder.deckflaeche = "-3 | -1 | 0";
  zylinder.radius = "0,5";
  zylinder.name = "z1";
  zylinder.transparenz = 0;
  zylinder.farbe = {"40", "80", "220"};
  KugelFelder knopf;
  knopf.mittelpunkt = "4 | -3 | 0";
  knopf.radius = "0,3";
  knopf.name = "t3";
  knopf.transparenz = 0;
  knopf.farbe = {"240", "200", "0"};
  std::string drehText = TasterRotationText(dreh);
  Einsetzen(drehText, "Nummer=3\r\n\r\n", "Nummer=3\r\n" + ZylinderZeile(zylinder) + "\r\n");
  Einsetzen(drehText, "\r\n\r\nTasterRotationEnde", "\r\n" + KugelZeile(knopf) + "\r\nTasterRotationEnde");

  SchiebereglerFelder regler;
  regler.objekte = "z1";
  regler.verschiebung = "6;-3;1";

  SpatFelder spat;
  spat.anfangspunkt = "-5 | 2 | 0";
  spat.vektoren = {{{"2", "0", "0"}, {"0", "2", "0"}, {"0,5", "0", "1,5"}}};
  spat.flaechen = true;
  spat.flaeche = {120, 160, 255};

  return globalZeile + schalterText + drehText + SchiebereglerText(regler) + SpatZeile(spat) + "\r\n";
}

inline std::string WerkzeugSzene() {
  SzenenZustand zustand;
  return WerkzeugSzene(zustand);
}

}  // namespace orvalo
