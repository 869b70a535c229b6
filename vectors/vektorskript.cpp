#include "vectors/vektorskript.h"

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "kit/anweisungen.h"
#include "kit/geometrie.h"
#include "kit/modell.h"
#include "numbers/zahltext.h"
#include "vrml/vrml.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// The window's "Global": support face colour W4-6, border colour W7-9,
// transparency W10 (a fraction), border flag W11. W1-3, the support colour,
// is not drawn.
void Global(Uebersetzung& u) { anweisung::GlobalStuetzLesen(u); }

// The window's "Gerade": point W1-3, direction W4-6, colour W7-9, t1 W10,
// t2 W11, support W12, thickness W13; the segment from t1 to t2.
void Gerade(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  auto [p1, p2] = GeradenEnden(WertPunkt(w, 1), WertPunkt(w, 4), w[10], w[11]);
  u.welt += Strecke(p1, p2, u.faktor, WertFarbe(w, 7), w[12], w[13], 0);
}

constexpr bool kErste = false, kZweite = true;

constexpr Anweisung kKatalog[] = {
    {"Global", {"#GLOBAL", "#Global", "#global"}, kErste, Global},
    {"Text", {"#TEXT", "#Text", "#text"}, kErste, anweisung::Text},
    {"KS", {"#KS"}, kZweite, anweisung::Ks},
    {"Punkt", {"#PUNKT"}, kZweite, anweisung::Punkt},
    {"Vektor", {"#VEKTOR"}, kZweite, anweisung::Vektor},
    {"Strecke", {"#STRECKE"}, kZweite, anweisung::Strecke},
    {"Gerade", {"#GERADE"}, kZweite, Gerade},
    {"Fläche", {"#FLÄCHE"}, kZweite, anweisung::Flaeche},
    {"Ebene", {"#EBENE"}, kZweite, anweisung::Ebene},
};

bool Trifft(const std::string& zeile, const std::array<std::string_view, 5>& formen) {
  for (std::string_view form : formen) {
    if (form.empty()) continue;
    for (std::size_t p = zeile.find('#'); p != std::string::npos; p = zeile.find('#', p + 1))
      if (zeile.compare(p, form.size(), form) == 0) return true;
  }
  return false;
}

// Runs the statement tests on one "#"-prefixed line, as the kit does: the
// second group sees the line without blanks, in upper case, without "RGB".
void ZeileZeichnen(Uebersetzung& u, std::string zeile) {
  u.zeile = std::move(zeile);
  bool normalisiert = false;
  for (const Anweisung& anweisung : kKatalog) {
    if (anweisung.zweiteGruppe && !normalisiert) {
      std::erase(u.zeile, ' ');
      u.zeile = Grossbuchstaben(u.zeile);
      Ersetzen("RGB", "", u.zeile);
      normalisiert = true;
    }
    if (!Trifft(u.zeile, anweisung.formen)) continue;
    for (std::string_view form : anweisung.formen)
      if (!form.empty()) Ersetzen(form, "", u.zeile);
    anweisung.ausfuehren(u);
  }
}

}  // namespace

std::string VektorSkriptUebersetzen(std::string_view skript, bool sensor, double ksGroesse,
                                    const VrmlZustand& vrml, const StuetzLook& stuetz) {
  VrmlZustand zustand = vrml;
  zustand.skriptText = MitCrLf(skript);
  KitZustand kit;
  kit.stuetzLook = stuetz;
  kit.ksGroesse = ksGroesse;

  Uebersetzung u(zustand, kit);
  u.sensor = sensor ? 1 : 0;
  u.welt = VrmlKopf(zustand, u.sensor);
  u.stuetzFlaeche = kit.stuetzLook.flaeche;
  u.stuetzRand = kit.stuetzLook.rand;
  u.stuetzUmrandung = kit.stuetzLook.umrandung;
  u.stuetzTransparenz = kit.stuetzLook.transparenzProzent / 100;
  u.faktor = zustand.faktor;
  for (std::string& zeile : Zeilen(skript)) {
    std::size_t text = zeile.find_first_not_of(' ');
    if (text == std::string::npos || zeile[text] == '/') continue;
    zeile.erase(0, text);
    ZeileZeichnen(u, zeile.starts_with('#') ? std::move(zeile) : "#" + zeile);
  }
  u.welt += VrmlEnde(zustand, u.sensor);
  return std::move(u.welt);
}

std::optional<fs::path> VektorWeltSchreiben(const std::string& welt, const VrmlZustand& vrml,
                                            const fs::path& programm) {
  fs::path datei = TmpVerzeichnisPfad(vrml.tmpSpeicher, programm) / "tmp1.wrl";
  if (!TextDateiSchreiben(datei, welt + "\r\n", Kodierung::Utf8)) return std::nullopt;
  return datei;
}

}  // namespace orvalo
