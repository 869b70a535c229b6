#include "kit/objekttabelle.h"

#include "kit/werte.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Keys, keywords and brackets that a named line loses before its fields are
// split, so that "g: Gerade Stützvektor=(1,2,3),…" gives the fields 1, 2, 3 ….
constexpr std::string_view kWegfallend[] = {
    "Gerade=", "Stützvektor=", "Richtungsvektor=", "Farbe=", "tmin=", "tmax=", "Stütze=",
    "Stützfläche=", "Zylinderradius=", "Transparenz=", "Koeffizienten=", "Ecke1=", "Ecke2=",
    "Ecke3=", "Ecke4=", "Ebenenfarbe=", "Randfarbe=", "Umrandung=", "#", "PUNKT", "Punkt",
    "punkt", "GERADE", "Gerade", "gerade", "EBENE", "Ebene", "ebene", " ", "(", ")",
};

}  // namespace

void ObjektEintragen(Objekttabelle& tabelle, std::string& zeile) {
  std::size_t anfang = (!zeile.empty() && zeile[0] == '#') ? 1 : 0;
  std::size_t doppelpunkt = zeile.find(':', anfang);
  if (doppelpunkt == std::string::npos) return;
  ObjektEintrag eintrag;
  eintrag.spalte[1] = zeile.substr(anfang, doppelpunkt - anfang);
  zeile = "#" + zeile.substr(doppelpunkt + 1);

  std::string kopie = zeile;
  for (std::string_view weg : kWegfallend) Ersetzen(weg, "", kopie);
  Felder felder;
  NeuEinlesen(kopie, felder);
  for (int i = 2; i <= 10; ++i) eintrag.spalte[i] = felder[i - 1];
  tabelle.eintraege.push_back(std::move(eintrag));
}

}  // namespace orvalo
