// The solid tool's lines compiled by the kit's model update: the interactive
// world they make is valid VRML and wires every switch, button and slider.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit/modell.h"
#include "vrml/tests/vrml_pruefung.h"
#include "kit/tests/werkzeugszene.h"

namespace orvalo {
namespace {

namespace fs = std::filesystem;

std::string Uebersetzt(const std::string& skript) {
  VrmlZustand vrml;
  KitZustand kit;
  return SkriptUebersetzen(skript, true, vrml, kit);
}

TEST(Werkzeugszene, WeltIstGueltigUndVerdrahtet) {
  std::string welt = Uebersetzt(WerkzeugSzene());
  // Both switches toggle their groups, which start hidden.
  for (const char* teil : {"DEF Gruppe1 Transform", "DEF Schalter1 Transform", "DEF Gruppe2 Transform",
                           "DEF Schalter2 Transform", "ROUTE Schalter1.status   TO Gruppe1.set_scale",
                           "ROUTE Schalter2.status   TO Gruppe2.set_scale",
                           // the sphere and cone inside the groups, named for the controls
                           "material DEF k1 Material", "material DEF c1 Material",
                           // the rotation button turns group 3
                           "DEF TasterR3 Transform", "DEF TasterRotation3 TouchSensor{}]",
                           "ROUTE TasterRotation3.isActive TO Drehen3.z3",
                           "ROUTE Drehen3.drehung TO Gruppe3.set_rotation",
                           // the slider fades the cylinder
                           "DEF SchieberSensor1 PlaneSensor", "ROUTE SchieberScript1.xx TO z1.set_transparency"})
    EXPECT_NE(welt.find(teil), std::string::npos) << teil;

  const vrmlpruefung::Ergebnis p = vrmlpruefung::Pruefen(welt, "werkzeugszene");
  EXPECT_TRUE(p.gueltig()) << p.meldungen;
}

// The example script of the help page on switches is this very scene.
TEST(Werkzeugszene, HilfeseiteZeigtDieseSzene) {
  std::ifstream datei("data/html/schalterbeispiel.htm", std::ios::binary);
  ASSERT_TRUE(datei.good());
  std::string seite((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  std::string skript = WerkzeugSzene();
  while (skript.starts_with("\r\n")) skript.erase(0, 2);
  while (skript.ends_with("\r\n")) skript.resize(skript.size() - 2);
  EXPECT_NE(seite.find(skript), std::string::npos);
}

// The tool's statements are read by position: the sphere of the sphere tab
// lands at its centre with its radius, whatever the keys say.
TEST(Werkzeugszene, KugelzeileWirdGezeichnet) {
  KugelFelder f;
  f.mittelpunkt = "1 | 2 | 3";
  f.radius = "0,5";
  f.farbe = {"255", "0", "0"};
  f.name = "k7";
  std::string welt = Uebersetzt(KugelZeile(f) + "\r\n");
  EXPECT_NE(welt.find("material DEF k7 Material"), std::string::npos);
  EXPECT_NE(welt.find("diffuseColor 1.00 0.00 0.00"), std::string::npos);
  EXPECT_NE(welt.find("radius 0.500000"), std::string::npos);
  EXPECT_NE(welt.find("translation 1.000000 3.000000 -2.00000"), std::string::npos);
}

}  // namespace
}  // namespace orvalo
