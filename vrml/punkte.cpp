// Defined points: reading definitions such as "A=(1;2;3)" into the table and
// drawing every entry of the table with its name.
#include "numbers/bruch.h"
#include "vrml/formen.h"
#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

// Draws every entry of zustand.definiertePunkte: each stored triple text is split by TripelLesen
// and each part turned into a number by BruchWert, so the drawing works from the stored text and
// not from the numbers computed when it was read. The name label sits at the unscaled point moved
// by versatz.
std::string DefiniertePunkteZeichnen(const VrmlZustand& zustand, double skala, Punkt versatz,
                                     double radius, double stuetze, double kugel,
                                     Farbe punktFarbe, Farbe textFarbe, double groesse) {
  std::string t;
  for (const DefinierterPunkt& e : zustand.definiertePunkte) {
    const Tripel teile = TripelLesen(e.tripel);
    const Punkt p{BruchWert(teile.x), BruchWert(teile.y), BruchWert(teile.z)};
    // Only kugel exactly 1 draws a ball; any other value, including 0 or 1.5, draws a cross.
    t += kugel == 1 ? PunktKugel(p, skala, radius, stuetze, punktFarbe)
                    : PunktKreuz(p, skala, radius, stuetze, punktFarbe);
    t += Beschriftung(zustand, {p.x + versatz.x, p.y + versatz.y, p.z + versatz.z}, textFarbe,
                      groesse, 1, 0, skala, e.name);
  }
  return t;
}

namespace {

// The black name label of one definition; its layout (the blanks before the
// closing brackets) is the one the kit has always written.
std::string NamensLabel(const VrmlZustand& zustand, const std::string& name, Punkt p,
                        double skala, double groesse) {
  // The label is placed at the VRML point (x, z, -y) times skala; the text itself goes through
  // VrmlString, so a quote or backslash in a name cannot end the string.
  const VrmlPunkt v = Abbilden(p, skala);
  const std::string leer20(20, ' '), leer22(22, ' ');
  std::string t;
  for (const std::string& z :
       {std::string("Transform {"), std::string("children ["), std::string("Shape {"),
        std::string("appearance Appearance {"), std::string("material Material {"),
        "diffuseColor " + FarbText({0, 0, 0}), std::string("transparency 0.0 "), leer20 + "}",
        leer22 + "}", std::string("geometry Text {"), std::string(), std::string(),
        "string \"" + VrmlString(name) + "\"", std::string("fontStyle FontStyle {"),
        std::string(18, ' ') + "size " + Zahl(groesse, "##0.00"), std::string(),
        std::string(38, ' ') + "}", std::string(28, ' ') + "}", std::string(14, ' ') + "}",
        std::string("]"), "rotation  0 1 0 " + TextDrehungText(zustand) + " ",
        "translation  " + Zahl(v.x, "0.00") + " , " + Zahl(v.y, "0.00") + " , " +
            Zahl(v.z, "0.00") + " ",
        std::string("}")}) {
    t += z;
    t += NL;
  }
  return t;
}

}  // namespace

// Splits the text into definition lines, with "#" counting as a line end. Each line with a "("
// adds one entry to definiertePunkte and one line to punktDefinitionsListe, which is emptied first
// while definiertePunkte keeps what it held. It returns one black name label per entry.
std::string PunktDefinitionenLesen(VrmlZustand& zustand, std::string_view text, double skala,
                                   double /*ignoriert*/, double groesse) {
  std::string rest(text);
  Ersetzen("#", "\r\n", rest);
  // A trailing CR LF lets the loop find the last line, which otherwise has no line end after it.
  rest += "\r\n";
  zustand.punktDefinitionsListe.clear();
  std::string labels;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = rest.find("\r\n", anfang)) != std::string::npos;
       anfang = ende + 2) {
    const std::string zeile = rest.substr(anfang, ende - anfang);
    const auto klammer = zeile.find('(');
    // Lines without "(" are skipped without any entry, and so are empty lines.
    if (zeile.empty() || klammer == std::string::npos) continue;
    std::string name = zeile.substr(0, klammer), tripel = zeile.substr(klammer);
    Ersetzen(" ", "", name);
    Ersetzen(" ", "", tripel);
    // A triple with ";" or "|" is taken to use a decimal comma. For example, "A = (1;2,5;3)" gives
    // the name "A=" and the triple "(1,2.5,3)". A triple that already uses commas as separators is
    // kept unchanged.
    if (tripel.find_first_of(";|") != std::string::npos) {
      Ersetzen(",", ".", tripel);
      Ersetzen("|", ",", tripel);
      Ersetzen(";", ",", tripel);
    }
    std::string eintrag = name;
    Ersetzen("=", "", eintrag);
    // The stored name loses its "=" ("A"), while the list line and the label keep it
    // ("A=(1;2.5;3)").
    zustand.definiertePunkte.push_back({eintrag, tripel});
    std::string liste = tripel;
    Ersetzen(",", ";", liste);
    zustand.punktDefinitionsListe += name + liste + "\r\n";
    const Tripel teile = TripelLesen(tripel);
    // The label position is read with ZahlLesen, whereas DefiniertePunkteZeichnen reads the same
    // text with BruchWert.
    const Punkt p{ZahlLesen(teile.x), ZahlLesen(teile.y), ZahlLesen(teile.z)};
    labels += NamensLabel(zustand, name, p, skala, groesse);
  }
  return labels;
}

}  // namespace orvalo
