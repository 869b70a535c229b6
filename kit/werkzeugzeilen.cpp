/*
 * Builds the script text of each tool tab from the tab's typed field texts. Sphere, cylinder, cone
 * and parallelepiped come back as single lines. Sliders, switches and buttons come back as blocks,
 * and Block ends every one of their lines with CR LF. The global tab works in both directions.
 * GlobalFelderAus fills the fields from the shared state that WerkzeugZustand references, and
 * GlobalStandard presets them. GlobalUebernehmen writes the fields back into that state and then
 * builds the "Global" line from what was stored.
 */
#include "kit/werkzeugzeilen.h"

#include <initializer_list>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Lines each followed by CR LF.
std::string Block(std::initializer_list<std::string> zeilen) {
  std::string text;
  // Empty entries still get CR LF, so they become blank lines: {"a", ""} gives "a\r\n\r\n".
  for (const std::string& zeile : zeilen) {
    text += zeile;
    text += kCrLf;
  }
  return text;
}

// The pairs run in order on a copy, so later pairs see earlier results. With {",", "."} before
// {";", ","}, "1,5;2" becomes "1.5;2" and then "1.5,2", not "1,5,2".
std::string Ersetzt(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> paare) {
  for (const auto& [finde, ersatz] : paare) Ersetzen(finde, ersatz, text);
  return text;
}

// "rgb( 255, 0, 0)": the ' 1' form of the sphere, cylinder and cone tabs.
std::string RgbMitBlank(const std::array<std::string, 3>& farbe) {
  return RgbText(ZahlMitBlank(farbe[0]), ZahlMitBlank(farbe[1]), ZahlMitBlank(farbe[2]));
}

// Components go in exactly as typed, with no blank added, which is the form the Global line uses.
std::string RgbWieGetippt(const std::array<std::string, 3>& farbe) {
  return RgbText(farbe[0], farbe[1], farbe[2]);
}


std::string Koordinate(double wert, std::string_view muster = "0.000") {
  // Adding 0.0 turns a negative zero into positive zero, so PunktFormat never receives -0.0.
  return PunktFormat(wert + 0.0, muster);
}

// The white face and the number label of one standard switch.
std::string SchalterFlaeche(double x, double y, double z, double breite) {
  auto punkt = [](double px, double py, double pz) {
    return "(" + Koordinate(px) + "," + Koordinate(py) + "," + Koordinate(pz) + ")";
  };
  // The face stands in the plane x and runs from z down by 0.25 and from y across by breite. For
  // x=4, y=6, z=0, breite=0.5 the corners are (4,6,0), (4,6,-0.25), (4,6.5,-0.25) and (4,6.5,0),
  // each written with three decimals.
  std::string ecken = punkt(x, y, z) + "," + punkt(x, y, z - 0.25) + "," +
                      punkt(x, y + breite, z - 0.25) + "," + punkt(x, y + breite, z);
  return "    NEck 4,rgb( 255, 255, 255),rgb( 200, 200, 200),0.5, 1, 0, 0," + ecken +
         ",(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),(0,0,0),\"\"";
}

std::string SchalterBeschriftung(double x, double y, double z, double breite, int k) {
  // Built with apostrophes, which then become double quotes.
  std::string text = "    Text(" + Koordinate(x) + "," + Koordinate(y + breite / 2 - 0.1, "0.00") +
                     "," + Koordinate(z - 0.22) + "),rgb( 50,  50,  50),2.5,1,'" +
                     std::to_string(k) + "'";
  Ersetzen("'", "\"", text);
  return text;
}

}  // namespace

bool SchriftWeiss(const WerkzeugFarbe& f) { return WeisseSchrift(f); }



std::string KugelZeile(const KugelFelder& f) {
  return "Kugel Mittelpunkt=" + PunktFeld(f.mittelpunkt) + ",Kugelfarbe=" + RgbMitBlank(f.farbe) +
         ",Radius=" + DezimalFeld(f.radius) + ",Stütze=" + FlagZahl(f.stuetze) +
         ",Transparenz=" + ProzentText(f.transparenz) + ",Name=\"" + f.name + "\"";
}

std::string ZylinderZeile(const ZylinderFelder& f) {
  return "Zylinder MGrundfläche=" + PunktFeld(f.grundflaeche) + ",MDeckfläche=" +
         PunktFeld(f.deckflaeche) + ",Farbe=" + RgbMitBlank(f.farbe) + ",Radius=" +
         DezimalFeld(f.radius) + ",Stütze=" + FlagZahl(f.stuetze) + ",Höhe=" + FlagZahl(f.hoehe) +
         ",Transparenz=" + ProzentText(f.transparenz) + ",Name=\"" + f.name + "\"";
}

std::string KegelZeile(const KegelFelder& f) {
  // "Kegelfrabe" and the blank before "Name" are the statement's stored form.
  return "Kegel MGrundfläche=" + PunktFeld(f.grundflaeche) + ",Spitze=" + PunktFeld(f.spitze) +
         ",Kegelfrabe=" + RgbMitBlank(f.farbe) + ",Radius=" + DezimalFeld(f.radius) +
         ",Stütze=" + FlagZahl(f.stuetze) + ",HöheZeichnen=" + FlagZahl(f.hoehe) +
         ",Transparenz=" + ProzentText(f.transparenz) + ", Name=\"" + f.name + "\"";
}

std::string SchiebereglerVerknuepfung(const SchiebereglerFelder& f) {
  std::string text;
  // The fields are stored as row1 left, row1 right, row2 left, row2 right. The order 0,2,1,3 takes
  // the left column top to bottom, then the right column.
  for (std::size_t i : {0u, 2u, 1u, 3u}) {
    if (f.gruppen[i].empty()) continue;
    // Pairs with an empty group are skipped, and "|" only separates pairs. For gruppen
    // {"2","","5",""} and vektoren {"1,0,0","","0,0,1",""} the result is "2;1,0,0|5;0,0,1".
    text += (text.empty() ? "" : "|") + f.gruppen[i] + ";" + f.vektoren[i];
  }
  return text;
}

std::string SchiebereglerText(const SchiebereglerFelder& f) {
  // The transparency slider links object names, the translation slider the
  // group/vector pairs.
  std::string verknuepfung =
      f.art == SchiebereglerArt::Transparenz ? f.objekte : SchiebereglerVerknuepfung(f);
  // Decimal commas become points and ";" becomes ",", and brackets are dropped. The default
  // "6;3;1" gives "6,3,1", and "(1,5;2)" gives "1.5,2".
  std::string verschiebung = Ersetzt(f.verschiebung, {{",", "."}, {";", ","}, {"(", ""}, {")", ""}});
  std::string rumpf = "Kugelfarbe=" + RgbMuster(f.kugel) + ",Zylinderfarbe=" + RgbMuster(f.zylinder) +
                      ",Länge=" + DezimalFeld(f.laenge) + ",Radius=" + DezimalFeld(f.radius) +
                      ",Minimum=" + DezimalFeld(f.minimum) + ",Maximum=" + DezimalFeld(f.maximum) +
                      ",Startwert=" + DezimalFeld(f.startwert) + ",Verschiebung=" + verschiebung +
                      ",Verknüpfung=\"" + verknuepfung + "\"";
  switch (f.art) {
    case SchiebereglerArt::Transparenz:
      return Block({"SchiebereglerTransparenz Nummer=" + std::to_string(f.nummerTransparenz) + "," + rumpf});
    case SchiebereglerArt::Verschiebung:
      // The translation slider is preceded by an empty, visible group numbered f.gruppe.
      return Block({"gruppeanfang Nummer=" + std::to_string(f.gruppe), "",
                    "gruppeende Sichtbarkeit=1(sichtbar)", "",
                    "SchiebereglerVerschiebung Nummer=" + std::to_string(f.nummerVerschiebung) + "," + rumpf});
    case SchiebereglerArt::Rotation:
      break;
  }
  return Block({"SchiebereglerRotation Nummer=" + std::to_string(f.nummerTransparenz) + "," + rumpf});
}

std::string LeereSchalterobjekte(const SchalterFelder& f) {
  std::string text;
  // One invisible empty group and one empty switch is written per number, from nummer up to nummer
  // + anzahl − 1. For nummer 3 and anzahl 2 that is 3 and 4. If anzahl is 0 or less, only the
  // closing CR LF remains.
  for (int k = f.nummer; k < f.nummer + f.anzahl; ++k) {
    std::string n = std::to_string(k);
    text += Block({"gruppeanfang Nummer=" + n, "", "gruppeende Sichtbarkeit=0(unsichtbar)", "",
                   "schalteranfang " + n, "", "schalterende " + n, "", ""});
  }
  return text + std::string(kCrLf);
}

// The switches are numbered from the tab's "Nummer" (the tool proposes the
// next free one, so that a second block never reuses group 1); the faces
// stand side by side from the position on.
std::string Standardschalter(const SchalterFelder& f) {
  // Field texts such as "0.5" are read as numbers here. The block lines format them again through
  // Koordinate.
  double x = ZahlLesen(f.x), y = ZahlLesen(f.y), z = ZahlLesen(f.z), breite = ZahlLesen(f.breite);
  std::string text;
  for (int i = 1; i <= f.anzahl; ++i) {
    const int k = f.nummer + i - 1;
    std::string n = std::to_string(k);
    // The faces sit side by side along y. With y=6 and breite=0.5 the third switch starts at 7.0.
    // Each block opens with a blank line and, unlike LeereSchalterobjekte, has no closing extra
    // line.
    double yk = y + (i - 1) * breite;
    text += Block({"", "gruppeanfang Nummer=" + n, "/Objekt einfügen",
                   "gruppeende Sichtbarkeit=0(unsichtbar)", "schalteranfang Nummer=" + n,
                   SchalterFlaeche(x, yk, z, breite), SchalterBeschriftung(x, yk, z, breite, k),
                   "schalterende Nummer=" + n});
  }
  return text;
}

std::string TasterRotationText(const TasterRotationFelder& f) {
  std::string n = std::to_string(f.nummer);
  // Stepwise rotation writes Art=1, and both touch and animated write Art=2. A touch button always
  // gets DrehwinkelMax=0, whatever the field says.
  std::string art = f.art == RotationsArt::Schrittweise ? "1" : "2";
  std::string maximum = f.art == RotationsArt::Beruehrung ? "0" : DezimalFeld(f.drehwinkelMax);
  std::string anfang = "TasterRotationAnfang " + n + ",Drehvektor=(" + DezimalFeld(f.drehvektor[0]) +
                       "," + DezimalFeld(f.drehvektor[1]) + "," + DezimalFeld(f.drehvektor[2]) +
                       "),Drehwinkel=" + DezimalFeld(f.drehwinkel) + ",DrehwinkelMax=" + maximum +
                       ",Art=" + art + ",Objekte=" + DezimalFeld(f.objekt);
  // The button opens a visible empty group that carries the button's own number.
  return Block({"gruppeanfang Nummer=" + n, "", "gruppeende Sichtbarkeit=1(sichtbar)", "", anfang,
                "", "TasterRotationEnde " + n, ""}) +
         std::string(kCrLf);
}

std::string TasterTranslationText(const TasterTranslationFelder& f) {
  std::string n = std::to_string(f.nummer), g = DezimalFeld(f.gruppe), s = DezimalFeld(f.schritt);
  // Each half is followed by a placeholder comment line for the object that acts as the button.
  // The second half leaves the group slot empty and repeats only the step.
  return Block({"gruppeanfang " + g, "", "gruppeende 1",
                "TasterTranslationAnfang1 " + n + " , " + g + " , " + DezimalFeld(f.vektor[0]) + " , " +
                    DezimalFeld(f.vektor[1]) + " , " + DezimalFeld(f.vektor[2]) + " , " + s +
                    ", 0 , 1 , 1 \"\"",
                "// Objekt als Taster einfügen",
                "TasterTranslationAnfang2 " + n + " ,  , " + s + ", 0 , 1 , 1 \"\"",
                "// Objekt als Taster einfügen", "TasterTranslationEnde " + n, ""}) +
         std::string(kCrLf);
}

std::string TasterTransparenzText(const TasterTransparenzFelder& f) {
  std::string n = std::to_string(f.nummer), t0 = DezimalFeld(f.anfangswert);
  // Both halves share this tail: the start value, a fixed step of 0.01 and the linked names in
  // double quotes.
  std::string rest = " , " + t0 + " , 0.01, 0 , 1 , 1 \"" + f.namen + "\"";
  return Block({"TasterTransparenzAnfang1 " + n + rest, "// Objekt als Taster einfügen",
                "TasterTransparenzAnfang2 " + n + rest, "// Objekt als Taster einfügen",
                "TasterTransparenzEnde " + n, "", ""}) +
         std::string(kCrLf);
}

std::string SpatEckpunkt(std::string_view feld) {
  // An empty field counts as the origin. Blanks are removed, ";" and "|" become ",", and a missing
  // bracket is added. So " 1 | 2 | 3" gives "(1,2,3)". Decimal commas are not converted here.
  std::string t = feld.empty() ? "(0,0,0)" : std::string(feld);
  t = Ersetzt(t, {{" ", ""}, {";", ","}, {"|", ","}});
  if (t.find('(') == std::string::npos) t = "(" + t;
  if (t.find(')') == std::string::npos) t += ")";
  return t;
}

std::string SpatZeile(const SpatFelder& f) {
  auto vektor = [&](std::size_t i) {
    return "(" + DezimalFeld(f.vektoren[i][0]) + "," + DezimalFeld(f.vektoren[i][1]) + "," +
           DezimalFeld(f.vektoren[i][2]) + ")";
  };
  return "Spat Anfangspunkt=" + SpatEckpunkt(f.anfangspunkt) + ",Vektor1=" + vektor(0) +
         ",Vektor2=" + vektor(1) + ",Vektor3=" + vektor(2) + ",Flächenfarbe=" + RgbMuster(f.flaeche) +
         ",Randfarbe=" + RgbMuster(f.rand) + ",TransparenzFläche=" + ProzentText(f.transparenzFlaeche) +
         ",Vektor=" + FlagMuster(f.vektorenZeichnen) + ",Fläche=" + FlagMuster(f.flaechen) +
         ",Strecke=" + FlagMuster(f.strecken) + ",Stütze=" + FlagMuster(f.stuetzen) +
         ",TransparenzRand=" + ProzentText(f.transparenzStrecke);
}

std::string FaktorText(double faktor) {
  std::string t = StrZahl(faktor);
  Ersetzen(" ", "", t);
  // A leading point gets a zero in front, so ".35" becomes "0.35". The next line does the same
  // after a minus sign, so "-.5" becomes "-0.5".
  if (!t.empty() && t.front() == '.') t = "0" + t;
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  return t;
}

GlobalFelder GlobalFelderAus(const WerkzeugZustand& z) {
  auto texte = [](const Farbe& farbe) {
    const RgbFarbe f = AlsRgb(farbe);
    return std::array<std::string, 3>{std::to_string(f.rot), std::to_string(f.gruen),
                                      std::to_string(f.blau)};
  };
  GlobalFelder f;
  f.stuetze = texte(z.stuetz.stuetze);
  f.flaeche = texte(z.stuetz.flaeche);
  f.rand = texte(z.stuetz.rand);
  // The stored percentage is truncated to a whole number.
  f.transparenz = static_cast<int>(z.stuetz.transparenzProzent);
  f.umrandung = z.stuetz.umrandung == 1;
  f.faktor = FaktorText(z.vrml.faktor);
  f.verschiebungX = z.vrml.weltVerschiebung[0];
  f.verschiebungZ = z.vrml.weltVerschiebung[1];
  const auto& d = z.vrml.weltDrehung;
  // Swapping indices 1 and 2 inverts the swap in EinstellungenUebernehmen. A round trip therefore
  // puts every axis component back in the field it came from.
  f.drehachse = {d[0], d[2], d[1]};
  f.winkel = d[3];
  f.textDrehung = z.vrml.textDrehung;
  return f;
}

void GlobalStandard(GlobalFelder& f, WerkzeugZustand& zustand) {
  // Only the background goes into the state at once. Colours, transparency and border stay
  // unchanged.
  zustand.vrml.hintergrundFarbe = {255, 255, 235};
  // These texts use decimal commas as a user would type them. They are converted only when
  // "Übernehmen" runs DezimalFeld or ZahlLesen on them.
  f.textDrehung = "1,57";
  f.verschiebungX = f.verschiebungZ = "0";
  f.faktor = "0,35";
  f.drehachse = {"-0.115", "0.15", "1"};
  f.winkel = "-1.9";
}

void EinstellungenUebernehmen(const GlobalFelder& f, WerkzeugZustand& z) {
  z.vrml.weltVerschiebung = {DezimalFeld(f.verschiebungX), DezimalFeld(f.verschiebungZ)};
  // The state keeps the scale as a number, while the Global line writes the field through
  // DezimalFeld.
  z.vrml.faktor = ZahlLesen(f.faktor);
  // The fields from top to bottom hold the axis components x, z and y.
  z.vrml.weltDrehung = {DezimalFeld(f.drehachse[0]), DezimalFeld(f.drehachse[2]),
                        DezimalFeld(f.drehachse[1]), DezimalFeld(f.winkel)};
  z.vrml.textDrehung = DezimalFeld(f.textDrehung);
}

std::string GlobalUebernehmen(const GlobalFelder& f, WerkzeugZustand& z) {
  auto farbe = [](const std::array<std::string, 3>& t) {
    return AlsFarbe(WerkzeugFarbe{FarbAnteil(t[0]), FarbAnteil(t[1]), FarbAnteil(t[2])});
  };
  const int umrandung = f.umrandung ? 1 : 0;
  z.stuetz.umrandung = umrandung;
  z.stuetz.transparenzProzent = f.transparenz;
  z.stuetz.stuetze = farbe(f.stuetze);
  z.stuetz.flaeche = farbe(f.flaeche);
  z.stuetz.rand = farbe(f.rand);
  // This must run before the line is built, because v and d below are read back from the state it
  // has just written.
  EinstellungenUebernehmen(f, z);
  const auto& v = z.vrml.weltVerschiebung;
  const auto& d = z.vrml.weltDrehung;
  // The background colour comes from the state, as GlobalStandard or the "HG" chooser set it,
  // because the tab has no fields for it.
  std::string zeile = "Global " + RgbWieGetippt(f.stuetze) + "," + RgbWieGetippt(f.flaeche) + "," +
                      RgbWieGetippt(f.rand) + "," + ProzentText(f.transparenz) + "," +
                      FlagZahl(umrandung != 0) + " , " + RgbMuster(AlsRgb(z.vrml.hintergrundFarbe)) + "," +
                      DezimalFeld(f.textDrehung) + " , " + DezimalFeld(f.faktor) + " , " + v[0] + " , " +
                      v[1] + " , " + d[0] + " , " + d[1] + " , " + d[2] + " , " + d[3];
  return Block({zeile});
}

}  // namespace orvalo
