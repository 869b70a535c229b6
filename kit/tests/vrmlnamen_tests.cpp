// Object names a user types (digits only, "#", blanks) compile into a world
// whose every DEF and ROUTE name is a VRML identifier that the viewer accepts,
// and whose routes reach the objects of the same name.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "kit/modell.h"
#include "vrml/tests/vrml_pruefung.h"

namespace orvalo {
namespace {

std::string Uebersetzt(const std::string& skript) {
  VrmlZustand vrml;
  KitZustand kit;
  return SkriptUebersetzen(skript, true, vrml, kit);
}

// The identifier of the VRML grammar: no digit, "+" or "-" first; none of
// blanks, control characters, quotes, "#", ",", ".", brackets, braces,
// backslash anywhere.
bool Bezeichner(const std::string& name) {
  static const std::regex kId(
      R"([^\x30-\x39\x00-\x20"#'+,\-.\[\\\]{}\x7f][^\x00-\x20"#',.\[\\\]{}\x7f]*)");
  return std::regex_match(name, kId);
}

struct Namen {
  std::set<std::string> definiert, geroutet;
};

Namen NamenDerWelt(const std::string& welt) {
  Namen n;
  static const std::regex kDef(R"(DEF\s+(\S+))");
  static const std::regex kRoute(R"(ROUTE\s+([^\s.]+)\.\S+\s+TO\s+([^\s.]+)\.)");
  for (std::sregex_iterator it(welt.begin(), welt.end(), kDef), ende; it != ende; ++it)
    n.definiert.insert((*it)[1]);
  for (std::sregex_iterator it(welt.begin(), welt.end(), kRoute), ende; it != ende; ++it) {
    n.geroutet.insert((*it)[1]);
    n.geroutet.insert((*it)[2]);
  }
  return n;
}

const char* const kSkript =
    "KS 6\r\n"
    "Kugel Mittelpunkt=(1,2,3),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 0,Transparenz=0.80,"
    "Name=\"1\"\r\n"
    "Kegel MGrundfläche=(0,0,0),Spitze=(0,0,2),Kegelfrabe=rgb( 0, 0, 255),Radius=1,Stütze= 0,"
    "HöheZeichnen= 0,Transparenz=0.50, Name=\"k#1\"\r\n"
    "Zylinder MGrundfläche=(2,0,0),MDeckfläche=(2,0,2),Farbe=rgb( 0, 255, 0),Radius=0.5,Stütze= 0,"
    "Höhe= 0,Transparenz=0.50,Name=\"k_1\"\r\n"
    "Zylinder MGrundfläche=(3,0,0),MDeckfläche=(3,0,2),Farbe=rgb( 0, 255, 0),Radius=0.5,Stütze= 0,"
    "Höhe= 0,Transparenz=0.50,Name=\"#2\"\r\n"
    "Kugel (0,3,0),rgb(255,0,0),0.3,0,0,\"7#-t\"\r\n"
    "NEck 3,rgb(255,0,0),rgb(0,0,0),0.5,1,0,0,(0,0,0),(1,0,0),(0,1,0),\"3\"\r\n"
    "SchiebereglerTransparenz 1,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,3,1,\"1, k#1, k_1, 7\"\r\n"
    "TasterTransparenzAnfang1 1 , 0.5 , 0.01, 0 , 1 , 1 \"3\"\r\n"
    "Kugel (-3,-3,0),rgb(255,0,0),0.2,0,0\r\n"
    "TasterTransparenzAnfang2 1 , 0.5 , 0.01, 0 , 1 , 1 \"3\"\r\n"
    "Kugel (-2,-3,0),rgb(0,255,0),0.2,0,0\r\n"
    "TasterTransparenzEnde 1\r\n";

TEST(VrmlNamen, ZiffernUndRauteGebenGueltigeVerbundeneNamen) {
  const std::string welt = Uebersetzt(kSkript);
  const Namen n = NamenDerWelt(welt);
  for (const std::string& name : n.definiert) EXPECT_TRUE(Bezeichner(name)) << "DEF " << name;
  for (const std::string& name : n.geroutet) {
    EXPECT_TRUE(Bezeichner(name)) << "ROUTE " << name;
    EXPECT_TRUE(n.definiert.count(name)) << "ROUTE auf " << name << " ohne DEF";
  }
  // The names as the objects and their controls share them.
  for (const char* teil : {"material DEF _1 Material", "material DEF k1 Material",
                           "material DEF k_1 Material", "DEF _2 Transform", "DEF _-t Transform",
                           "material DEF _7 Material", "material DEF a3 Material",
                           "ROUTE SchieberScript1.xx TO _1.set_transparency",
                           "ROUTE SchieberScript1.xx TO k1.set_transparency",
                           "ROUTE SchieberScript1.xx TO k_1.set_transparency",
                           "ROUTE Trans1.transparenz TO a3.set_transparency"})
    EXPECT_NE(welt.find(teil), std::string::npos) << teil;
  const vrmlpruefung::Ergebnis p = vrmlpruefung::Pruefen(welt, "vrmlnamen");
  EXPECT_TRUE(p.gueltig()) << p.meldungen;
}

}  // namespace
}  // namespace orvalo
