/*
 * Maps the colour chooser's target names to fields of KitFarben through member pointers, and
 * converts between the kit's whole-number colours and the writer's double colours. A lookup scans
 * the table by name, and FarbeVonZiel turns a hit into the field of the given KitFarben. The "HG"
 * target has no field and is routed to the VrmlZustand background instead. Setting "KSAchse" or
 * "KSRaster" writes both the kit field and the writer's colour, so the two stay in step.
 */
#include "kit/kitfarben.h"

#include <cmath>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// The order of this table is the order that FarbZiele hands to the chooser.
constexpr FarbZiel kZiele[] = {
    {"KSFläche", "Farbe Flächen wählen", &KitFarben::ksFlaeche},
    {"KSRaster", "Farbe Raster wählen", &KitFarben::ksRaster},
    {"KSAchse", "Farbe Achse wählen", &KitFarben::ksAchse},
    {"Punkt", "Farbe Punkt wählen", &KitFarben::punkt},
    {"PunktB", "Farbe Beschriftung wählen", &KitFarben::punktBeschriftung},
    {"Strecke", "Streckenfarbe wählen", &KitFarben::strecke},
    {"FlächeF", "Flächenfarbe wählen", &KitFarben::flaecheFlaeche},
    {"FlächeR", "Randfarbe wählen", &KitFarben::flaecheRand},
    {"Vektor", "Farbe Vektor wählen", &KitFarben::vektor},
    {"Gerade", "Geradenfarbe wählen", &KitFarben::gerade},
    {"EbeneF", "Flächenfarbe wählen", &KitFarben::ebeneFlaeche},
    {"EbeneR", "Randfarbe wählen", &KitFarben::ebeneRand},
    {"Text", "Textfarbe wählen", &KitFarben::text},
    {"Kugel", "Kugelfarbe wählen", &KitFarben::kugel},
    {"Zylinder", "Zylinderfarbe wählen", &KitFarben::zylinder},
    {"Schiebekugel", "Farbe Kugel wählen", &KitFarben::schiebekugel},
    {"Schiebezylinder", "Farbe Zylinder wählen", &KitFarben::schiebezylinder},
    {"SpatFläche", "Farbe Fläche wählen", &KitFarben::spatFlaeche},
    {"SpatRand", "Farbe Rand wählen", &KitFarben::spatRand},
    {"HG", "Hintergrundfarbe wählen", nullptr},
};

}  // namespace

std::span<const FarbZiel> FarbZiele() { return kZiele; }

const FarbZiel* FarbZielSuchen(std::string_view ziel) {
  // The names are compared exactly and case-sensitively, so "punkt" finds nothing; the first match
  // wins.
  for (const FarbZiel& z : kZiele)
    if (z.name == ziel) return &z;
  return nullptr;
}

RgbFarbe* FarbeVonZiel(KitFarben& farben, std::string_view ziel) {
  const FarbZiel* z = FarbZielSuchen(ziel);
  // A null result comes either from an unknown name or from the "HG" entry, whose member pointer
  // is null.
  return z && z->farbe ? &(farben.*(z->farbe)) : nullptr;
}

Farbe AlsFarbe(const RgbFarbe& f) { return {double(f.rot), double(f.gruen), double(f.blau)}; }
RgbFarbe AlsRgb(const Farbe& f) {
  return {FarbWertBegrenzen(f.rot), FarbWertBegrenzen(f.gruen), FarbWertBegrenzen(f.blau)};
}

RgbFarbe ZielFarbeLesen(const KitFarben& farben, const VrmlZustand& vrml, std::string_view ziel) {
  if (ziel == "HG") return AlsRgb(vrml.hintergrundFarbe);
  // const_cast only reuses the lookup here, because the field it returns is only read.
  if (const RgbFarbe* f = FarbeVonZiel(const_cast<KitFarben&>(farben), ziel)) return *f;
  return {};
}

void ZielFarbeSetzen(KitFarben& farben, VrmlZustand& vrml, std::string_view ziel,
                     const RgbFarbe& farbe) {
  if (ziel == "HG") vrml.hintergrundFarbe = AlsFarbe(farbe);
  // For "HG" this does nothing, because its entry has no field.
  if (RgbFarbe* f = FarbeVonZiel(farben, ziel)) *f = farbe;
  if (ziel == "KSAchse") vrml.achsenFarbe = AlsFarbe(farbe);
  if (ziel == "KSRaster") vrml.rasterFarbe = AlsFarbe(farbe);
}

bool WeisseSchrift(const RgbFarbe& farbe) {
  // For example, (100,100,100) sums to 300 and gets white text, while (128,128,128) sums to 384
  // and does not.
  return farbe.rot + farbe.gruen + farbe.blau < 331.5;
}

int FarbWertBegrenzen(double wert) {
  // The negated comparison also sends zero and negative values to 0.
  if (!(wert > 0)) return 0;  // also NaN
  if (wert > 255) return 255;
  // lround rounds halves away from zero, so 127.5 becomes 128.
  return static_cast<int>(std::lround(wert));
}

std::string RgbText(std::string_view rot, std::string_view gruen, std::string_view blau) {
  std::string s = "rgb(";
  s.append(rot).append(",").append(gruen).append(",").append(blau).append(")");
  return s;
}

std::string RgbMuster(const RgbFarbe& f) {
  return RgbText(PunktFormat(f.rot, "##0"), PunktFormat(f.gruen, "##0"), PunktFormat(f.blau, "##0"));
}

std::string RgbZahl(const RgbFarbe& f) {
  return RgbText(StrZahl(f.rot), StrZahl(f.gruen), StrZahl(f.blau));
}

}  // namespace orvalo
