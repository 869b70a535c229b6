// Handlers of the statements that define points, set the global look, open
// and close layers, groups, switches, buttons and sliders, and record named
// objects. Positions W1 … W44 are u.werte[1…].
#include <cmath>

#include "common/textkodierung.h"
#include "kit/anweisungen.h"
#include "kit/modell.h"
#include "numbers/zahltext.h"
#include "vrml/vrml.h"

namespace orvalo {
namespace {

// A group number as the key of the visibility table (whole, finite, bounded).
int Nummer(float wert) {
  if (!std::isfinite(wert)) return 0;
  double begrenzt = std::fmax(-1e9, std::fmin(1e9, static_cast<double>(wert)));
  return static_cast<int>(std::lround(begrenzt));
}

}  // namespace

namespace anweisung {

// "Definition Punkte [m1, m2,] A(1|2|3) # B(4;5;6)": the optional numbers
// before the first point are m1 (unused) and m2, the size of the labels.
void DefinitionPunkte(Uebersetzung& u) {
  const std::string& zeile = u.zeile;
  double m1 = 5, m2 = 0.2;
  std::size_t klammer = zeile.find('('), komma = zeile.find(',');
  std::string_view punkte = zeile;
  if (klammer != std::string::npos && komma != std::string::npos && komma < klammer) {
    m1 = ZahlLesen(std::string_view(zeile).substr(0, komma));
    std::size_t zweites = zeile.find(',', komma + 1);
    // m2 only when it stands before the first point too: in "5, A(1,2,3)"
    // the text up to the next comma is the point, not a size.
    if (zweites != std::string::npos && zweites < klammer)
      m2 = ZahlLesen(std::string_view(zeile).substr(komma + 1, zweites - komma - 1));
    std::size_t letztes = zeile.rfind(',', klammer);
    punkte = std::string_view(zeile).substr(letztes + 1);
  }
  u.welt += PunktDefinitionenLesen(u.vrml, punkte, u.faktor, m1, m2);
}

void GlobalStuetzLesen(Uebersetzung& u) {
  for (std::string_view weg : {"(", ")", " "}) Ersetzen(weg, "", u.zeile);
  u.zeile = Grossbuchstaben(u.zeile);
  Ersetzen("RGB", "", u.zeile);
  Einlesen(u);
  const Werte& w = u.werte;
  u.stuetzFlaeche = WertFarbe(w, 4);
  u.stuetzRand = WertFarbe(w, 7);
  u.stuetzTransparenz = w[10];
  u.stuetzUmrandung = w[11];
}

// "Global …": support look of this update, background, text rotation and
// Faktor (module-wide), then the world restarts with a fresh head.
void Global(Uebersetzung& u) {
  GlobalStuetzLesen(u);
  const Werte& w = u.werte;
  u.vrml.hintergrundFarbe = WertFarbe(w, 12);
  u.vrml.textDrehung = PunktFormat(w[15], "0##.0###");
  u.faktor = w[16];
  u.vrml.faktor = w[16];
  u.welt.clear();  // keeps the room reserved for the whole world
  u.welt += VrmlKopf(u.vrml, u.sensor);
}

void LayerAnfang(Uebersetzung& u) { u.welt += Layer3DAnfang(); }
void LayerEnde(Uebersetzung& u) { u.welt += Layer3DEnde(); }

void SchieberTransparenz(Uebersetzung& u) {
  std::string liste = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += SchiebereglerTransparenz(u.vrml, u.faktor, w[1], WertFarbe(w, 2), WertFarbe(w, 5),
                                     w[8], w[9], w[10], w[11], w[12], WertPunkt(w, 13), liste);
}

void SchieberVerschiebung(Uebersetzung& u) {
  std::string liste = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += SchiebereglerVerschiebung(u.vrml, u.faktor, w[1], WertFarbe(w, 2), WertFarbe(w, 5),
                                      w[8], w[9], w[10], w[11], w[12], WertPunkt(w, 13), liste);
}

void BenanntesObjekt(Uebersetzung& u) { ObjektEintragen(u.kit.objekttabelle, u.zeile); }

void TransparenzAnfang1(Uebersetzung& u) {
  std::string objekte = ZitatText(u.zeile, false, true);
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += TasterTransparenzAnfang1(u.vrml, w[1], w[2], w[3], w[4], w[5], w[6], objekte);
}

void VektorAnfang1(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterVektorAnfang1(u.werte[1]);
}

// "TasterTranslationAnfang1 N , G , vx , vy , vz , …": button N first, as the
// solid tool writes it and as part 2 and the end of the pair read it.
void TranslationAnfang1(Uebersetzung& u) {
  std::string text = ZitatText(u.zeile, false, true);
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += TasterTranslationAnfang1(u.vrml, u.faktor, w[2], w[1], WertPunkt(w, 3), w[6], text);
}

void TransparenzAnfang2(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterTransparenzAnfang2(u.werte[1]);
}

void VektorAnfang2(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterVektorAnfang2(u.werte[1]);
}

void TranslationAnfang2(Uebersetzung& u) {
  u.zeile = Grossbuchstaben(u.zeile);
  Einlesen(u);
  u.welt += TasterTranslationAnfang2(u.werte[1]);
}

void GruppeAnfang(Uebersetzung& u) {
  Einlesen(u);
  u.gruppe = Nummer(u.werte[1]);
  u.welt += orvalo::GruppeAnfang(u.werte[1]);
}

void SchalterAnfang(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterAnfang(u.vrml, u.werte[1]);
}

void RotationAnfang(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += TasterRotationAnfang(u.vrml, w[1], WertPunkt(w, 2), w[5], w[6], w[7], w[8]);
}

void SchalterEinAnfang(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterEinAnfang(u.werte[1]);
}

void SchalterEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterEnde(u.werte[1]);
}

void RotationEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterRotationEnde(u.werte[1]);
}

void TransparenzEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterTransparenzEnde(u.werte[1]);
}

void VektorEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterVektorEnde(u.werte[1]);
}

void TranslationEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += TasterTranslationEnde(u.werte[1]);
}

void SchalterEinEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterEinEnde(u.vrml, u.werte[1]);
}

void SchalterAusAnfang(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterAusAnfang(u.vrml, u.werte[1]);
}

void SchalterAusEnde(Uebersetzung& u) {
  Einlesen(u);
  u.welt += orvalo::SchalterAusEnde(u.werte[1], u.werte[2]);
}

// "gruppeende Sichtbarkeit=1(sichtbar)": 1 shown, 0 hidden; the value is also
// kept as the visibility of the current group, which switches read.
void GruppeEnde(Uebersetzung& u) {
  Ersetzen("(SICHTBAR)", "", u.zeile);
  Ersetzen("(UNSICHTBAR)", "", u.zeile);
  Einlesen(u);
  u.vrml.gruppenSichtbarkeit[u.gruppe] = u.werte[1];
  u.welt += orvalo::GruppeEnde(u.werte[1]);
}

}  // namespace anweisung
}  // namespace orvalo
