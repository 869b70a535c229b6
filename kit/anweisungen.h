#pragma once
// The statements of the scene script and the local state of one compilation.
//
// Every script line is tested against the statement catalogue in a fixed
// order. A test looks for "#" followed by a keyword form anywhere in the line
// (the update puts "#" in front of each line, so "Kugel …" and "#Kugel …"
// both count). The first group of tests takes exactly the listed forms
// ("Kugel", "KUGEL", "kugel" but not "KuGel"); then the line is normalised
// (blanks removed, upper case, "RGB" removed) and the second group accepts
// any case. Tests are not exclusive: each sees the line as the previous
// handlers left it, and a handler removes its keyword, so a line normally
// triggers one statement ("g: Gerade …" triggers the named object and then
// the line).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/werte.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

struct KitZustand;

// Local state of one model update: the world being built, the current line
// and its values, the working copies of the support look and Faktor.
struct Uebersetzung {
  Uebersetzung(VrmlZustand& v, KitZustand& k) : vrml(v), kit(k) {}
  VrmlZustand& vrml;
  KitZustand& kit;
  double sensor = 1;  // "Berührungssensor für Drehung"
  std::string welt;
  std::string zeile;
  Werte werte{};
  Farbe stuetzFlaeche, stuetzRand;
  double stuetzTransparenz = 0;  // a fraction 0 … 1
  double stuetzUmrandung = 0;
  double faktor = 1;
  int gruppe = 0;  // the group opened by the latest group start
  std::vector<std::size_t> rauten;  // places of "#" in zeile (the catalogue's tests)
};

// One statement: its keyword forms (with the leading "#"; the named object
// uses ":") and its handler. `zweiteGruppe`: tested on the normalised line.
// Before the handler runs, every form of the statement is removed from the
// line (the named object keeps its line: its handler splits it at ":").
struct Anweisung {
  std::string_view name;
  std::array<std::string_view, 5> formen;
  bool zweiteGruppe;
  void (*ausfuehren)(Uebersetzung&);
};

// The catalogue in test order.
std::span<const Anweisung> AnweisungsKatalog();

// Runs the tests of the catalogue on one prepared ("#"-prefixed) line and
// appends what the matching statements write to u.welt.
void ZeileUebersetzen(Uebersetzung& u, std::string zeile);

// Handlers, grouped by the files that hold them.
namespace anweisung {
// Shapes (anweisungen_formen.cpp).
void Text(Uebersetzung& u);
void Kugel(Uebersetzung& u);
void Kegel(Uebersetzung& u);
void Zylinder(Uebersetzung& u);
void Neck(Uebersetzung& u);
void Vektor(Uebersetzung& u);
void DefiniertePunkte(Uebersetzung& u);
void Ks(Uebersetzung& u);
void Punkt(Uebersetzung& u);
void Strecke(Uebersetzung& u);
void Gerade(Uebersetzung& u);
void Spat(Uebersetzung& u);
void Flaeche(Uebersetzung& u);
void Ebene(Uebersetzung& u);
// Definitions, global look, layers, groups, switches, buttons and sliders
// (anweisungen_steuerung.cpp).
void DefinitionPunkte(Uebersetzung& u);
void Global(Uebersetzung& u);
// The support look of a "Global" line (W4-9 colours, W10 transparency, W11
// border) into this update; the vector window's short "Global" stops there.
void GlobalStuetzLesen(Uebersetzung& u);
void LayerAnfang(Uebersetzung& u);
void LayerEnde(Uebersetzung& u);
void SchieberTransparenz(Uebersetzung& u);
void SchieberVerschiebung(Uebersetzung& u);
void BenanntesObjekt(Uebersetzung& u);
void TransparenzAnfang1(Uebersetzung& u);
void VektorAnfang1(Uebersetzung& u);
void TranslationAnfang1(Uebersetzung& u);
void TransparenzAnfang2(Uebersetzung& u);
void VektorAnfang2(Uebersetzung& u);
void TranslationAnfang2(Uebersetzung& u);
void GruppeAnfang(Uebersetzung& u);
void SchalterAnfang(Uebersetzung& u);
void RotationAnfang(Uebersetzung& u);
void SchalterEinAnfang(Uebersetzung& u);
void SchalterEnde(Uebersetzung& u);
void RotationEnde(Uebersetzung& u);
void TransparenzEnde(Uebersetzung& u);
void VektorEnde(Uebersetzung& u);
void TranslationEnde(Uebersetzung& u);
void SchalterEinEnde(Uebersetzung& u);
void SchalterAusAnfang(Uebersetzung& u);
void SchalterAusEnde(Uebersetzung& u);
void GruppeEnde(Uebersetzung& u);
}  // namespace anweisung

// Shared by the handlers: positions of u.werte as point and colour (W_i,
// W_i+1, W_i+2), and reading the values of the current line.
Punkt WertPunkt(const Werte& w, int i);
Farbe WertFarbe(const Werte& w, int i);
void Einlesen(Uebersetzung& u);

}  // namespace orvalo
