/*
 * Text helpers shared by the VRML writers. Numbers are formatted by PunktFormatAnhaengen with sign
 * and failure handling; colours and triples are written as blank-separated texts, and mathematical
 * points are mapped to VRML axes. Linienform, Flaechenform and FlaechenGeometrie share Kopf and
 * Geometrie and reserve their size up front with Groesse, while Textform writes a label shape.
 * ZahlFeld, VrmlName and NamensListe turn user texts into numbers or names that cannot leave their
 * field. Nothing here keeps state; VrmlZustand is only read.
 */
#include "vrml/skelett.h"

#include <cmath>

namespace orvalo::vrml {

void ZahlAnhaengen(std::string& t, double wert, std::string_view muster) {
  // A NaN or infinite value appends nothing, so Zahl returns the empty text for it.
  if (!std::isfinite(wert)) return;
  const std::size_t anfang = t.size();
  // Adding 0.0 turns -0.0 into +0.0. The check below handles values that only round to zero:
  // -0.001 with "0.00" is first written "-0.00", then becomes "0.00".
  PunktFormatAnhaengen(t, wert + 0.0, muster);
  // A negative value that rounds to zero is written without its sign.
  if (t.size() > anfang && t[anfang] == '-' &&
      t.find_first_not_of("-0.", anfang) == std::string::npos)
    t.erase(anfang, 1);
}

std::string Zahl(double wert, std::string_view muster) {
  std::string t;
  ZahlAnhaengen(t, wert, muster);
  return t;
}

std::string Nummer(double n) {
  std::string t = Zahl(n, "#0");
  Ersetzen(" ", "", t);
  return t;
}

// Rounds before the range test: 2.4 gives slot 2, 0.4 gives 0, and anything above kSkriptPlaetze
// gives 0.
int Platz(double n) {
  if (!std::isfinite(n)) return 0;
  const double r = std::round(n);
  return (r >= 1 && r <= kSkriptPlaetze) ? static_cast<int>(r) : 0;
}

std::string FarbText(Farbe f) {
  return Tripel3(f.rot / 255, f.gruen / 255, f.blau / 255, "0.00");
}

VrmlPunkt Abbilden(Punkt p, double skala) {
  // Swaps to VRML's y-up axes: (1,2,3) at scale 2 becomes (2,6,-4).
  return {p.x * skala, p.z * skala, -p.y * skala};
}

void Tripel3Anhaengen(std::string& t, double a, double b, double c, std::string_view muster) {
  ZahlAnhaengen(t, a, muster);
  t += ' ';
  ZahlAnhaengen(t, b, muster);
  t += ' ';
  ZahlAnhaengen(t, c, muster);
}

std::string Tripel3(double a, double b, double c, std::string_view muster) {
  std::string t;
  Tripel3Anhaengen(t, a, b, c, muster);
  return t;
}

namespace {

void Zeile(std::string& t, std::string_view z) {
  t += z;
  t += NL;
}

void Kopf(std::string& t, std::string_view transparenz) {
  for (std::string_view z : {"Shape {", "appearance Appearance{", "material Material {",
                             "diffuseColor 1.0 1.0 1.0"})
    Zeile(t, z);
  t += "transparency ";
  Zeile(t, transparenz);
  for (std::string_view z : {"}", "}", ""}) Zeile(t, z);
}

// The bytes of a whole shape: the fixed lines (under 400 bytes) and the given ones.
std::size_t Groesse(const FormDaten& d) {
  // Groesse is only a capacity hint; a longer text simply makes the string grow.
  return 400 + d.punkte.size() + d.segmente.size() + d.farben.size() + d.farbIndex.size();
}

// Steps 2 to 10 of the skeleton; faces differ in the node and "solid FALSE".
void Geometrie(std::string& t, const FormDaten& d, bool flaechen) {
  Zeile(t, flaechen ? "geometry IndexedFaceSet {" : "geometry IndexedLineSet {");
  Zeile(t, "coord Coordinate {");
  Zeile(t, "point [");
  t += d.punkte;
  Zeile(t, "]");
  Zeile(t, "}");
  if (flaechen) Zeile(t, "solid FALSE");
  Zeile(t, "coordIndex  [");
  t += d.segmente;
  Zeile(t, "]");
  Zeile(t, "          ");
  // With colorPerVertex FALSE, each colorIndex entry picks the colour of one whole polyline or
  // face from farben.
  Zeile(t, "colorPerVertex FALSE");
  Zeile(t, "");
  Zeile(t, "color Color {");
  Zeile(t, "color [");
  t += d.farben;
  Zeile(t, "]");
  Zeile(t, "");
  Zeile(t, "}");
  t += "colorIndex ";
  Zeile(t, d.farbIndex);
  Zeile(t, "");
  Zeile(t, "}");
  Zeile(t, "}");
}

}  // namespace

std::string Linienform(const FormDaten& d) {
  std::string t;
  t.reserve(Groesse(d));
  Kopf(t, "0.0");
  Geometrie(t, d, false);
  return t;
}

std::string Flaechenform(const FormDaten& d, double transparenz) {
  std::string t;
  t.reserve(Groesse(d));
  Kopf(t, Zahl(transparenz, "0.00"));
  Geometrie(t, d, true);
  return t;
}

std::string FlaechenGeometrie(const FormDaten& d) {
  std::string t;
  t.reserve(Groesse(d));
  Geometrie(t, d, true);
  return t;
}

std::string Textform(const TextDaten& d) {
  std::string t;
  t.reserve(400 + d.geometrie.size() + d.text.size() + d.drehung.size() + d.position.size());
  for (std::string_view z :
       {"Transform {", "children [", "Shape {", "appearance Appearance {", "material Material {"})
    Zeile(t, z);
  Zeile(t, "diffuseColor " + FarbText(d.farbe));
  Zeile(t, "transparency 0.0 ");
  Zeile(t, "}");
  Zeile(t, "}");
  // A given geometrie line replaces the node chosen by dreiD, but the depth line still follows
  // dreiD alone.
  Zeile(t, !d.geometrie.empty() ? d.geometrie
                                : (d.dreiD ? "geometry Text3D {" : "geometry Text {"));
  Zeile(t, "");
  Zeile(t, "");
  Zeile(t, "string \"" + VrmlString(d.text) + "\"");
  Zeile(t, "fontStyle FontStyle {");
  Zeile(t, "size " + d.groesse);
  Zeile(t, "");
  Zeile(t, "}");
  if (d.dreiD) Zeile(t, "depth " + d.tiefe);
  Zeile(t, "}");
  Zeile(t, "}");
  Zeile(t, "]");
  Zeile(t, d.drehung);
  Zeile(t, d.position);
  Zeile(t, "}");
  return t;
}

std::string VrmlString(std::string_view text) {
  std::string t;
  for (char c : text) {
    // A backslash goes before each quote and each backslash: a"b becomes a\"b.
    if (c == '"' || c == '\\') t += '\\';
    t += c;
  }
  return t;
}

void Zeilen(std::string& text, std::initializer_list<std::string_view> zeilen) {
  std::size_t groesse = text.size();
  for (auto z : zeilen) groesse += z.size() + NL.size();
  text.reserve(groesse);  // at least doubles the room when it grows: stays linear
  for (auto z : zeilen) {
    text += z;
    text += NL;
  }
}

std::vector<std::string> NamensListe(std::string_view liste, std::size_t hoechstens,
                                     std::string_view praefix) {
  std::vector<std::string> namen;
  // The appended comma makes the last name end like the others; blanks go first, so "k 2" becomes
  // "k2".
  std::string rest = std::string(liste) + ",";
  Ersetzen(" ", "", rest);
  for (std::size_t anfang = 0, ende; (ende = rest.find(',', anfang)) != std::string::npos;
       anfang = ende + 1) {
    // Empty items are skipped without counting. An item whose own VrmlName is empty is dropped
    // even when praefix alone would form a name.
    if (ende > anfang && namen.size() < hoechstens) {
      const std::string_view roh = std::string_view(rest).substr(anfang, ende - anfang);
      if (!VrmlName(roh).empty()) namen.push_back(VrmlName(std::string(praefix).append(roh)));
    }
  }
  return namen;
}

double Sichtbarkeit(const VrmlZustand& zustand, double g) {
  if (!std::isfinite(g)) return 1.0;
  // The number is rounded half away from zero, so 2.5 looks up group 3.
  const auto it = zustand.gruppenSichtbarkeit.find(static_cast<int>(std::lround(g)));
  return it == zustand.gruppenSichtbarkeit.end() ? 1.0 : it->second;
}

std::string TextDrehungText(const VrmlZustand& zustand) {
  return ZahlFeld(zustand.textDrehung);
}

std::string OhneBlanks(std::string_view text) {
  std::string t(text);
  Ersetzen(" ", "", t);
  return t;
}

std::string LeerAlsNull(std::string t) { return t.empty() ? std::string("0") : t; }

namespace {
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point, optional exponent: nothing else.
bool SchlichteZahl(std::string_view t) {
  // Accepts "-1.5", ".5", "5." and "2E3"; rejects "", ".", "1e", "1,5" and "1 5".
  std::size_t i = 0, ziffern = 0;
  const auto vorzeichen = [&] {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  };
  vorzeichen();
  for (; i < t.size() && Ziffer(t[i]); ++i) ++ziffern;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && Ziffer(t[i]); ++i) ++ziffern;
  if (ziffern == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    vorzeichen();
    const std::size_t anfang = i;
    while (i < t.size() && Ziffer(t[i])) ++i;
    if (i == anfang) return false;
  }
  return i == t.size();
}

bool NamensZeichen(unsigned char c) {
  // Blanks, control characters and DEL are refused; bytes from 0x80 on pass, so UTF-8 letters stay
  // in names.
  if (c <= 0x20 || c == 0x7F) return false;
  return std::string_view("\"#',.[\\]{}").find(static_cast<char>(c)) == std::string_view::npos;
}
}  // namespace

std::string ZahlFeld(std::string_view text) {
  if (text.empty()) return "0";
  if (SchlichteZahl(text)) return std::string(text);
  // Anything other than a plain number is reformatted with at most six decimals, so only digits, a
  // sign and a point reach the world.
  return Zahl(ZahlLesen(text), "0.######");
}

std::string VrmlName(std::string_view text) {
  std::string t;
  for (char c : text)
    if (NamensZeichen(static_cast<unsigned char>(c))) t += c;
  // A leading sign also gets the prefix: "-x" becomes "_-x".
  if (!t.empty() && (Ziffer(t[0]) || t[0] == '+' || t[0] == '-')) t.insert(0, 1, '_');
  return t;
}

}  // namespace orvalo::vrml
