// The statement catalogue of the scene script as one table: keyword forms →
// handler, in the order in which the tests run on every line.
#include "common/textkodierung.h"
#include "kit/anweisungen.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

namespace a = anweisung;

constexpr bool kErste = false, kZweite = true;

constexpr Anweisung kKatalog[] = {
    // First group: exactly the listed forms, on the line as written.
    {"Punktdefinition", {"#Definition Punkte", "#DEFINITION PUNKTE"}, kErste, a::DefinitionPunkte},
    {"Global", {"#GLOBAL", "#Global", "#global"}, kErste, a::Global},
    {"Text", {"#TEXT", "#Text", "#text"}, kErste, a::Text},
    {"Kugel", {"#KUGEL", "#Kugel", "#kugel"}, kErste, a::Kugel},
    {"Kegel", {"#KEGEL", "#Kegel", "#kegel"}, kErste, a::Kegel},
    {"Zylinder", {"#ZYLINDER", "#Zylinder", "#zylinder"}, kErste, a::Zylinder},
    {"Neck", {"#NECK", "#NEck", "#neck", "#nECK", "#nEck"}, kErste, a::Neck},
    {"Vektor", {"#VEKTOR", "#Vektor", "#vektor"}, kErste, a::Vektor},
    {"3DLayerAnfang",
     {"#3DLAYERANFANG", "#3DLayerAnfang", "#3DLayeranfang", "#3dLayerAnfang", "#3dLayeranfang"},
     kErste, a::LayerAnfang},
    {"3DLayerEnde",
     {"#3DLAYERENDE", "#3DLayerEnde", "#3DLayerende", "#3dLayerEnde", "#3dLayerende"}, kErste,
     a::LayerEnde},
    {"SchiebereglerTransparenz",
     {"#SCHIEBEREGLERTRANSPARENZ", "#Schiebereglertransparenz", "#SchiebeReglerTransparenz",
      "#SchiebereglerTransparenz"},
     kErste, a::SchieberTransparenz},
    {"SchiebereglerVerschiebung",
     {"#SCHIEBEREGLERVERSCHIEBUNG", "#Schiebereglerverschiebung", "#SchiebeReglerVerschiebung",
      "#SchiebereglerVerschiebung"},
     kErste, a::SchieberVerschiebung},
    {"benanntes Objekt", {":"}, kErste, a::BenanntesObjekt},
    {"TasterTransparenzAnfang1",
     {"#TASTERTRANSPARENZANFANG1", "#TasterTransparenzAnfang1", "#tastertransparenzanfang1"},
     kErste, a::TransparenzAnfang1},
    {"TasterVektorAnfang1",
     {"#TASTERVEKTORANFANG1", "#TasterVektorAnfang1", "#tastervektoranfang1"}, kErste,
     a::VektorAnfang1},
    {"TasterTranslationAnfang1",
     {"#TASTERTRANSLATIONANFANG1", "#TasterTranslationAnfang1", "#tastertranslationanfang1"},
     kErste, a::TranslationAnfang1},
    {"TasterTransparenzAnfang2",
     {"#TASTERTRANSPARENZANFANG2", "#TasterTransparenzAnfang2", "#tastertransparenzanfang2"},
     kErste, a::TransparenzAnfang2},
    {"TasterVektorAnfang2",
     {"#TASTERVEKTORANFANG2", "#TasterVektorAnfang2", "#tastervektoranfang2"}, kErste,
     a::VektorAnfang2},
    {"TasterTranslationAnfang2",
     {"#TASTERTRANSLATIONANFANG2", "#TasterTranslationAnfang2", "#tastertranslationanfang2"},
     kErste, a::TranslationAnfang2},
    // Second group: on the normalised line, so any mix of upper and lower case.
    {"DefiniertePunkteZeichnen", {"#DEFINIERTEPUNKTEZEICHNEN"}, kZweite, a::DefiniertePunkte},
    {"GruppeAnfang", {"#GRUPPEANFANG", "#GRAN"}, kZweite, a::GruppeAnfang},
    {"SchalterAnfang", {"#SCHALTERANFANG", "#SEA"}, kZweite, a::SchalterAnfang},
    {"TasterRotationAnfang", {"#TASTERROTATIONANFANG"}, kZweite, a::RotationAnfang},
    {"SchalterEinAnfang", {"#SCHALTEREINANFANG"}, kZweite, a::SchalterEinAnfang},
    {"SchalterEnde", {"#SCHALTERENDE", "#SEE"}, kZweite, a::SchalterEnde},
    {"TasterRotationEnde", {"#TASTERROTATIONENDE"}, kZweite, a::RotationEnde},
    {"TasterTransparenzEnde", {"#TASTERTRANSPARENZENDE"}, kZweite, a::TransparenzEnde},
    {"TasterVektorEnde", {"#TASTERVEKTORENDE"}, kZweite, a::VektorEnde},
    {"TasterTranslationEnde", {"#TASTERTRANSLATIONENDE"}, kZweite, a::TranslationEnde},
    {"SchalterEinEnde", {"#SCHALTEREINENDE"}, kZweite, a::SchalterEinEnde},
    {"SchalterAusAnfang", {"#SCHALTERAUSANFANG", "#SAA"}, kZweite, a::SchalterAusAnfang},
    {"SchalterAusEnde", {"#SCHALTERAUSENDE", "#SAE"}, kZweite, a::SchalterAusEnde},
    {"GruppeEnde", {"#GRUPPEENDE", "#GREN"}, kZweite, a::GruppeEnde},
    {"KS", {"#KS"}, kZweite, a::Ks},
    {"Punkt", {"#PUNKT"}, kZweite, a::Punkt},
    {"Strecke", {"#STRECKE"}, kZweite, a::Strecke},
    {"Gerade", {"#GERADE"}, kZweite, a::Gerade},
    {"Spat", {"#SPAT"}, kZweite, a::Spat},
    {"Fläche", {"#FLÄCHE"}, kZweite, a::Flaeche},
    {"Ebene", {"#EBENE"}, kZweite, a::Ebene},
};

// The places of "#" in a line (most lines have one); found once for each
// state of the line, as the tests of the catalogue only read it.
void RautenSuchen(const std::string& zeile, std::vector<std::size_t>& rauten) {
  rauten.clear();
  for (std::size_t p = zeile.find('#'); p != std::string::npos; p = zeile.find('#', p + 1))
    rauten.push_back(p);
}

// A form is looked for at each "#" of the line, which is cheaper than a
// search for each of the catalogue's forms; the character after "#" rules out
// nearly every form before the compare.
bool Trifft(const std::string& zeile, const std::vector<std::size_t>& rauten,
            const std::array<std::string_view, 5>& formen) {
  for (std::string_view form : formen) {
    if (form.empty()) continue;
    if (form[0] != '#') {
      if (zeile.find(form) != std::string::npos) return true;
      continue;
    }
    for (std::size_t p : rauten)
      if (p + 1 < zeile.size() && zeile[p + 1] == form[1] &&
          zeile.compare(p, form.size(), form) == 0)
        return true;
  }
  return false;
}

// Between the two groups: every blank removed, upper case, every "RGB" removed.
void Normalisieren(std::string& zeile) {
  std::erase(zeile, ' ');
  zeile = Grossbuchstaben(zeile);
  Ersetzen("RGB", "", zeile);
}

}  // namespace

std::span<const Anweisung> AnweisungsKatalog() { return kKatalog; }

void ZeileUebersetzen(Uebersetzung& u, std::string zeile) {
  u.zeile = std::move(zeile);
  std::vector<std::size_t>& rauten = u.rauten;
  RautenSuchen(u.zeile, rauten);
  bool normalisiert = false;
  for (const Anweisung& anweisung : kKatalog) {
    if (anweisung.zweiteGruppe && !normalisiert) {
      Normalisieren(u.zeile);
      RautenSuchen(u.zeile, rauten);
      normalisiert = true;
    }
    if (!Trifft(u.zeile, rauten, anweisung.formen)) continue;
    if (anweisung.formen[0] != ":")
      for (std::string_view form : anweisung.formen)
        if (!form.empty()) Ersetzen(form, "", u.zeile);
    anweisung.ausfuehren(u);
    RautenSuchen(u.zeile, rauten);  // the handler may have changed the line
  }
}

Punkt WertPunkt(const Werte& w, int i) { return {w[i], w[i + 1], w[i + 2]}; }
Farbe WertFarbe(const Werte& w, int i) { return {w[i], w[i + 1], w[i + 2]}; }
void Einlesen(Uebersetzung& u) { einlesen(u.zeile, u.werte); }

}  // namespace orvalo
