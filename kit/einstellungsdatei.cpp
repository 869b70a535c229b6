#include "kit/einstellungsdatei.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/textdatei.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

using E = KitEinstellungen;

// One value record of the file: how it is read into the settings and how it
// is written from them. The table below lists the value records in file
// order; the markers, the number of records per section, the splitting into
// records and the writing of the whole file are the writer's
// (vrml/vrmlzustand.h), so the kit and the writer share one layout.
struct Satz {
  std::function<void(E&, const std::string&)> lesen;
  std::function<std::string(const E&)> schreiben;
};
using Saetze = std::vector<Satz>;

int GanzLesen(const std::string& t, int min, int max) {
  double w = ZahlLesen(t);
  if (!(w > min)) return min;
  if (w > max) return max;
  return static_cast<int>(std::lround(w));
}

std::string MitPunkt(std::string t) {
  Ersetzen(",", ".", t);
  return t;
}

template <class Zugriff>
void Ganz(Saetze& s, Zugriff z, int min, int max) {
  s.push_back({[z, min, max](E& e, const std::string& t) { z(e) = GanzLesen(t, min, max); },
               [z](const E& e) { return std::to_string(z(e)); }});
}

template <class Zugriff>
void Farbe(Saetze& s, Zugriff z) {
  Ganz(s, [z](auto& e) -> auto& { return z(e).rot; }, 0, 255);
  Ganz(s, [z](auto& e) -> auto& { return z(e).gruen; }, 0, 255);
  Ganz(s, [z](auto& e) -> auto& { return z(e).blau; }, 0, 255);
}

template <class Zugriff>
void Flag(Saetze& s, Zugriff z) {
  s.push_back({[z](E& e, const std::string& t) { z(e) = std::lround(ZahlLesen(t)) != 0; },
               [z](const E& e) { return std::string(z(e) ? "1" : "0"); }});
}

// A text as typed; `punkt` turns decimal commas into points on writing.
template <class Zugriff>
void Text(Saetze& s, Zugriff z, bool punkt) {
  s.push_back({[z](E& e, const std::string& t) { z(e) = t; },
               [z, punkt](const E& e) { return punkt ? MitPunkt(z(e)) : z(e); }});
}

// A decimal number read with "," or "." and written by `schreiben`.
template <class Zugriff>
void Dezimal(Saetze& s, Zugriff z, std::string (*schreiben)(double)) {
  s.push_back({[z](E& e, const std::string& t) { z(e) = ZahlLesen(t); },
               [z, schreiben](const E& e) { return schreiben(z(e)); }});
}

#define FELD(ausdruck) [](auto& e) -> auto& { return e.ausdruck; }

void KitAbschnitte(Saetze& s) {
  Farbe(s, FELD(farben.ksFlaeche));
  Ganz(s, FELD(ksGroesse), 3, 30);
  Ganz(s, FELD(ksTransparenz), 0, 100);
  for (int i = 0; i < 3; ++i) Flag(s, [i](auto& e) -> auto& { return e.ksFlaechen[i]; });
  for (int i = 0; i < 3; ++i) Flag(s, [i](auto& e) -> auto& { return e.ksRaster[i]; });
  Dezimal(s, FELD(ksSchriftgroesse), [](double w) { return PunktFormat(w, "##0.000"); });
  Flag(s, FELD(ksDreiD));

  // The point colour is also the colour of the point labels.
  Farbe(s, FELD(farben.punkt));
  s.back().lesen = [](E& e, const std::string& t) {
    e.farben.punkt.blau = GanzLesen(t, 0, 255);
    e.farben.punktBeschriftung = e.farben.punkt;
  };
  Text(s, FELD(punktLaenge), true);
  Flag(s, FELD(punktStuetze));

  Farbe(s, FELD(farben.strecke));
  Flag(s, FELD(streckeStuetze));
  Flag(s, FELD(streckeStuetzflaeche));

  Farbe(s, FELD(farben.flaecheFlaeche));
  Farbe(s, FELD(farben.flaecheRand));
  Ganz(s, FELD(flaecheTransparenz), 0, 100);
  Flag(s, FELD(flaecheUmrandung));
  Flag(s, FELD(flaecheStuetze));
  Flag(s, FELD(flaecheStuetzflaeche));

  Farbe(s, FELD(farben.vektor));
  Flag(s, FELD(vektorStuetze));
  Flag(s, FELD(vektorStuetzflaeche));

  Farbe(s, FELD(farben.gerade));
  Flag(s, FELD(geradeStuetze));
  Flag(s, FELD(geradeStuetzflaeche));

  Farbe(s, FELD(farben.ebeneFlaeche));
  Farbe(s, FELD(farben.ebeneRand));
  // Written from the "Fläche" slider; no reader takes it.
  s.push_back({[](E&, const std::string&) {},
               [](const E& e) { return std::to_string(e.flaecheTransparenz); }});
  Flag(s, FELD(ebeneUmrandung));
  Flag(s, FELD(ebeneStuetze));
  Flag(s, FELD(ebeneStuetzflaeche));
  for (int i = 0; i < 8; ++i) Text(s, [i](auto& e) -> auto& { return e.ebeneEcken[i]; }, true);

  Farbe(s, FELD(farben.text));
  Text(s, FELD(textSchriftgroesse), true);
  Flag(s, FELD(textDreiD));
}

void GlobaleAbschnitte(Saetze& s) {
  Farbe(s, FELD(stuetzFlaeche));
  Farbe(s, FELD(stuetzRand));
  Farbe(s, FELD(stuetzFarbe));
  Flag(s, FELD(stuetzUmrandung));
  Dezimal(s, FELD(faktor), [](double w) { return StrZahl(w); });
  Ganz(s, FELD(stuetzTransparenz), 0, 100);
  Text(s, FELD(merker), false);
  Flag(s, FELD(achsenZylinder));
  Dezimal(s, FELD(zylinderradius), [](double w) { return StrZahl(w); });

  for (int i = 0; i < 18; ++i) Text(s, [i](auto& e) -> auto& { return e.vektorfenster[i]; }, false);

  Farbe(s, FELD(farben.kugel));
  Farbe(s, FELD(farben.zylinder));
  Farbe(s, FELD(farben.kegel));
  Farbe(s, FELD(farben.hintergrund));
  for (int i = 0; i < 2; ++i) Text(s, [i](auto& e) -> auto& { return e.weltVerschiebung[i]; }, true);
  for (int i = 0; i < 4; ++i) Text(s, [i](auto& e) -> auto& { return e.weltDrehung[i]; }, true);
  Text(s, FELD(textDrehung), true);
  s.push_back({[](E& e, const std::string& t) {
                 e.tmpSpeicher = t;
                 Ersetzen(kTmpMarke, "", e.tmpSpeicher);
               },
               [](const E& e) { return std::string(kTmpMarke) + e.tmpSpeicher; }});
}

#undef FELD

const Saetze& Aufbau() {
  static const Saetze saetze = [] {
    Saetze s;
    KitAbschnitte(s);
    GlobaleAbschnitte(s);
    return s;
  }();
  return saetze;
}

// Walks the value records of the layout in file order: f(section, record, k)
// with k the index into the kit's table.
template <class F>
void JederSatz(F f) {
  std::size_t k = 0;
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a)
    for (int i = 0; i < kEinstellungsAbschnitte[a].werte; ++i) f(a, i, k++);
}

}  // namespace

int KitSatzAnzahl() { return static_cast<int>(Aufbau().size()); }

void KitEinstellungenAusSaetzen(const Einstellungen& saetze, int anzahl, KitEinstellungen& e) {
  const Saetze& tabelle = Aufbau();
  int pos = 0;  // records of the file, markers counted
  JederSatz([&](int a, int i, std::size_t k) {
    if (i == 0) ++pos;
    if (pos++ < anzahl && k < tabelle.size()) tabelle[k].lesen(e, saetze.werte[a][i]);
  });
}

void KitEinstellungenInSaetze(const KitEinstellungen& e, Einstellungen& saetze) {
  const Saetze& tabelle = Aufbau();
  JederSatz([&](int a, int i, std::size_t k) {
    if (k < tabelle.size()) saetze.werte[a][i] = tabelle[k].schreiben(e);
  });
}

int EinstellungenAusText(std::string_view text, KitEinstellungen& e) {
  Einstellungen saetze;
  const int anzahl = EinstellungenZerlegen(text, saetze);
  KitEinstellungenAusSaetzen(saetze, anzahl, e);
  return anzahl;
}

std::string EinstellungenDateiText(const KitEinstellungen& e) {
  Einstellungen saetze;
  KitEinstellungenInSaetze(e, saetze);
  return EinstellungenZusammensetzen(saetze);
}

bool DreiDDateiLesen(const std::filesystem::path& datei, KitEinstellungen& e) {
  std::optional<std::string> text = TextDateiLesen(datei);
  if (!text) return false;
  EinstellungenAusText(*text, e);
  return true;
}

bool DreiDDateiSchreiben(const std::filesystem::path& datei, const KitEinstellungen& e) {
  return TextDateiSchreiben(datei, EinstellungenDateiText(e), Kodierung::Windows1252);
}

}  // namespace orvalo
