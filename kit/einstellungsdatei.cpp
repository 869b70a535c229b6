#include "kit/einstellungsdatei.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "numbers/zahltext.h"

namespace orvalo {

const std::array<EinstellungsAbschnitt, kEinstellungsAbschnittAnzahl> kEinstellungsAbschnitte{{
    {"**************KS******************", 13},
    {"***************Punkt*****************", 5},
    {"***************Strecke*****************", 5},
    {"***************Fläche*****************", 10},
    {"*************Vektor*******************", 5},
    {"************Gerade********************", 5},
    {"************Ebene********************", 18},
    {"*************Text*******************", 5},
    {"**************Global******************", 15},
    {"Vektoren - Analytische Geometrie", 18},
    {"Kugel Zylinder Kegel Hintergrund", 20},
    {kFensterMarke, 2},
}};

namespace {

using Z = EinstellungsZiele;

// One value record: how it is read into its home and written from it. The
// table below lists the value records in file order.
struct Satz {
  std::function<void(const Z&, const std::string&)> lesen;
  std::function<std::string(const Z&)> schreiben;
  bool wieEsIst = false;  // written with its commas (the directory)
};
using Saetze = std::vector<Satz>;

int GanzLesen(const std::string& t, int min, int max) {
  const double w = ZahlLesen(t);
  if (!(w > min)) return min;
  if (w > max) return max;
  return static_cast<int>(std::lround(w));
}

std::string MitPunkt(std::string t) {
  Ersetzen(",", ".", t);
  return t;
}

// A whole number min … max (int or double home).
template <class Zugriff>
void Ganz(Saetze& s, Zugriff z, int min, int max) {
  s.push_back({[z, min, max](const Z& e, const std::string& t) { z(e) = GanzLesen(t, min, max); },
               [z](const Z& e) { return std::to_string(std::lround(z(e))); }});
}

// Three records red, green, blue 0 … 255 (RgbFarbe or the writer's Farbe).
template <class Zugriff>
void Farbe(Saetze& s, Zugriff z) {
  Ganz(s, [z](const Z& e) -> auto& { return z(e).rot; }, 0, 255);
  Ganz(s, [z](const Z& e) -> auto& { return z(e).gruen; }, 0, 255);
  Ganz(s, [z](const Z& e) -> auto& { return z(e).blau; }, 0, 255);
}

// 0 or 1 (bool or a number home).
template <class Zugriff>
void Flag(Saetze& s, Zugriff z) {
  s.push_back({[z](const Z& e, const std::string& t) { z(e) = std::lround(ZahlLesen(t)) != 0; },
               [z](const Z& e) { return std::string(z(e) ? "1" : "0"); }});
}

// A text as typed; `punkt` turns decimal commas into points on writing.
template <class Zugriff>
void Text(Saetze& s, Zugriff z, bool punkt) {
  s.push_back({[z](const Z& e, const std::string& t) { z(e) = t; },
               [z, punkt](const Z& e) { return punkt ? MitPunkt(z(e)) : z(e); }});
}

// A decimal number read with "," or "." and written by `schreiben`.
template <class Zugriff>
void Dezimal(Saetze& s, Zugriff z, std::string (*schreiben)(double)) {
  s.push_back({[z](const Z& e, const std::string& t) { z(e) = ZahlLesen(t); },
               [z, schreiben](const Z& e) { return schreiben(z(e)); }});
}

#define FELD(ausdruck) [](const Z& e) -> auto& { return e.ausdruck; }

void KitAbschnitte(Saetze& s) {
  Farbe(s, FELD(farben.ksFlaeche));
  Ganz(s, FELD(kit.ksGroesse), 3, 30);
  Ganz(s, FELD(kit.reiter.ksTransparenz), 0, 100);
  for (int i = 0; i < 3; ++i) Flag(s, [i](const Z& e) -> auto& { return e.kit.reiter.ksFlaechen[i]; });
  for (int i = 0; i < 3; ++i) Flag(s, [i](const Z& e) -> auto& { return e.kit.reiter.ksRaster[i]; });
  Dezimal(s, FELD(kit.reiter.ksSchriftgroesse), [](double w) { return PunktFormat(w, "##0.000"); });
  Flag(s, FELD(kit.reiter.ksDreiD));

  // The point colour is also the colour of the point labels.
  Farbe(s, FELD(farben.punkt));
  s.back().lesen = [](const Z& e, const std::string& t) {
    e.farben.punkt.blau = GanzLesen(t, 0, 255);
    e.farben.punktBeschriftung = e.farben.punkt;
  };
  Text(s, FELD(kit.reiter.punktLaenge), true);
  Flag(s, FELD(kit.reiter.punktStuetze));

  Farbe(s, FELD(farben.strecke));
  Flag(s, FELD(kit.reiter.streckeStuetze));
  Flag(s, FELD(kit.reiter.streckeStuetzflaeche));

  Farbe(s, FELD(farben.flaecheFlaeche));
  Farbe(s, FELD(farben.flaecheRand));
  Ganz(s, FELD(kit.reiter.flaecheTransparenz), 0, 100);
  Flag(s, FELD(kit.reiter.flaecheUmrandung));
  Flag(s, FELD(kit.reiter.flaecheStuetze));
  Flag(s, FELD(kit.reiter.flaecheStuetzflaeche));

  Farbe(s, FELD(farben.vektor));
  Flag(s, FELD(kit.reiter.vektorStuetze));
  Flag(s, FELD(kit.reiter.vektorStuetzflaeche));

  Farbe(s, FELD(farben.gerade));
  Flag(s, FELD(kit.reiter.geradeStuetze));
  Flag(s, FELD(kit.reiter.geradeStuetzflaeche));

  Farbe(s, FELD(farben.ebeneFlaeche));
  Farbe(s, FELD(farben.ebeneRand));
  // Written from the "Fläche" slider; no reader takes it.
  s.push_back({[](const Z&, const std::string&) {},
               [](const Z& e) { return std::to_string(e.kit.reiter.flaecheTransparenz); }});
  Flag(s, FELD(kit.reiter.ebeneUmrandung));
  Flag(s, FELD(kit.reiter.ebeneStuetze));
  Flag(s, FELD(kit.reiter.ebeneStuetzflaeche));
  for (int i = 0; i < 8; ++i) Text(s, [i](const Z& e) -> auto& { return e.kit.reiter.ebeneEcken[i]; }, true);

  Farbe(s, FELD(farben.text));
  Text(s, FELD(kit.reiter.textSchriftgroesse), true);
  Flag(s, FELD(kit.reiter.textDreiD));
}

void GlobaleAbschnitte(Saetze& s) {
  Farbe(s, FELD(kit.stuetzLook.flaeche));
  Farbe(s, FELD(kit.stuetzLook.rand));
  Farbe(s, FELD(kit.stuetzLook.stuetze));
  Flag(s, FELD(kit.stuetzLook.umrandung));
  Dezimal(s, FELD(vrml.faktor), [](double w) { return StrZahl(w); });
  Ganz(s, FELD(kit.stuetzLook.transparenzProzent), 0, 100);
  Text(s, FELD(kit.merker913), false);
  Flag(s, FELD(vrml.achsenZylinder));
  Dezimal(s, FELD(vrml.zylinderRadius), [](double w) { return StrZahl(w); });

  for (int i = 0; i < 3; ++i) Farbe(s, [i](const Z& e) -> auto& { return e.vrml.vektorFarben[i]; });
  for (int i = 0; i < 9; ++i)
    Text(s, [i](const Z& e) -> auto& { return e.vrml.vektorfensterWerte[i]; }, false);

  Farbe(s, FELD(farben.kugel));
  Farbe(s, FELD(farben.zylinder));
  Farbe(s, FELD(farben.kegel));
  Farbe(s, FELD(vrml.hintergrundFarbe));
  for (int i = 0; i < 2; ++i) Text(s, [i](const Z& e) -> auto& { return e.vrml.weltVerschiebung[i]; }, true);
  for (int i = 0; i < 4; ++i) Text(s, [i](const Z& e) -> auto& { return e.vrml.weltDrehung[i]; }, true);
  Text(s, FELD(vrml.textDrehung), true);
  // The directory: written as it is (read back up to its first comma).
  s.push_back({[](const Z& e, const std::string& t) {
                 e.vrml.tmpSpeicher = t;
                 Ersetzen(kTmpMarke, "", e.vrml.tmpSpeicher);
               },
               [](const Z& e) { return std::string(kTmpMarke) + e.vrml.tmpSpeicher; }, true});
}

// Records that came after the directory: the kit window's split.
void FensterAbschnitte(Saetze& s) {
  for (int i = 0; i < 2; ++i) Ganz(s, [i](const Z& e) -> auto& { return e.kit.fensterTeilung[i]; }, 0, 1000);
}

#undef FELD

const Saetze& Tabelle() {
  static const Saetze saetze = [] {
    Saetze s;
    KitAbschnitte(s);
    GlobaleAbschnitte(s);
    FensterAbschnitte(s);
    return s;
  }();
  return saetze;
}

std::string Getrimmt(std::string_view t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = t.find_last_not_of(" \t");
  return std::string(t.substr(a, b - a + 1));
}

// Every record of the text in order: lines split at commas, blanks trimmed.
std::vector<std::string> Datensaetze(std::string_view text) {
  std::vector<std::string> saetze;
  for (const std::string& zeile : Zeilen(text)) {
    std::size_t anfang = 0;
    for (std::size_t komma; (komma = zeile.find(',', anfang)) != std::string::npos; anfang = komma + 1)
      saetze.push_back(Getrimmt(std::string_view(zeile).substr(anfang, komma - anfang)));
    saetze.push_back(Getrimmt(std::string_view(zeile).substr(anfang)));
  }
  return saetze;
}

}  // namespace

int EinstellungsSatzAnzahl() { return static_cast<int>(Tabelle().size()); }

// The sections after the directory record are found by their marker: a
// directory with a comma is two records, and a file of an older version
// ends with the directory.
int EinstellungenAusText(std::string_view text, const EinstellungsZiele& ziele) {
  const std::vector<std::string> saetze = Datensaetze(text);
  const Saetze& tabelle = Tabelle();
  std::size_t pos = 0, k = 0, genommen = 0;
  for (std::size_t nr = 0; nr < kEinstellungsAbschnitte.size(); ++nr) {
    const EinstellungsAbschnitt& a = kEinstellungsAbschnitte[nr];
    if (nr >= kAbschnitteBisVerzeichnis)
      pos = std::find(saetze.begin() + static_cast<std::ptrdiff_t>(pos), saetze.end(), a.marke) - saetze.begin();
    if (pos >= saetze.size()) break;
    ++pos;  // the marker record (checked only for the later sections)
    ++genommen;
    for (int i = 0; i < a.werte && pos < saetze.size(); ++i, ++genommen) tabelle[k + i].lesen(ziele, saetze[pos++]);
    k += a.werte;
  }
  return static_cast<int>(genommen);
}

std::string EinstellungenText(const EinstellungsZiele& ziele, const std::filesystem::path& programm) {
  const Saetze& tabelle = Tabelle();
  std::string text;
  std::size_t k = 0;
  for (const EinstellungsAbschnitt& a : kEinstellungsAbschnitte) {
    text.append(a.marke).append("\r\n");
    for (int i = 0; i < a.werte; ++i, ++k) {
      std::string wert = tabelle[k].schreiben(ziele);
      if (wert.empty()) wert = "0";
      // A comma would split the record in two and shift every later one; the
      // directory goes as it is.
      if (!tabelle[k].wieEsIst) Ersetzen(",", ".", wert);
      text.append(wert).append("\r\n");
    }
  }
  // The update names the program directory itself when TmpSpeicher is not
  // set; the file keeps "XXX" then, so that it does not pin this folder.
  const std::string& tmp = ziele.vrml.tmpSpeicher;
  if (tmp.empty() || std::filesystem::path(tmp) == programm) {
    const std::size_t marke = text.rfind(kTmpMarke);
    const std::size_t ende = text.find("\r\n", marke);
    text.replace(marke, ende - marke, std::string(kTmpMarke) + std::string(kTmpUngesetzt));
  }
  return text;
}

bool EinstellungenLesen(const std::filesystem::path& datei, const EinstellungsZiele& ziele) {
  const std::optional<std::string> text = TextDateiLesen(datei);
  if (!text) return false;
  EinstellungenAusText(*text, ziele);
  return true;
}

namespace {

// Windows-1252 unless the text has a character that code page lacks (a
// directory name); then UTF-8, so that no path is mangled.
bool Schreiben(const std::filesystem::path& datei, const std::string& text) {
  const bool darstellbar = NachUtf8(NachWindows1252(text)) == text;
  return TextDateiSchreiben(datei, text, darstellbar ? Kodierung::Windows1252 : Kodierung::Utf8);
}

}  // namespace

bool EinstellungenSchreiben(const std::filesystem::path& datei, const EinstellungsZiele& ziele,
                            const std::filesystem::path& programm) {
  return Schreiben(datei, EinstellungenText(ziele, programm));
}

std::optional<std::string> TmpSpeicherEintragen(std::string_view einstellungen,
                                                std::string_view verzeichnis) {
  const auto p = einstellungen.find(kTmpMarke);
  if (p == std::string_view::npos || p == 0) return std::nullopt;
  std::string neu(einstellungen.substr(0, p));
  neu.append(kTmpMarke).append(verzeichnis).append("\r\n");
  // The sections that follow the directory stay.
  const auto fenster = einstellungen.find(kFensterMarke, p);
  if (fenster != std::string_view::npos) neu.append(einstellungen.substr(fenster));
  return neu;
}

bool TmpSpeicherSpeichern(const std::filesystem::path& einstellungsdatei,
                          std::string_view verzeichnis) {
  const std::optional<std::string> text = TextDateiLesen(einstellungsdatei);
  if (!text) return false;
  const std::optional<std::string> neu = TmpSpeicherEintragen(*text, verzeichnis);
  return neu && Schreiben(einstellungsdatei, *neu);
}

}  // namespace orvalo
