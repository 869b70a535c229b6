#include "kit/modell.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/textdatei.h"
#include "kit/anweisungen.h"
#include "numbers/zahltext.h"
#include "vrml/rahmen.h"
#include "vrml/steuerung.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

constexpr std::string_view kZeilenende = "\r\n";

// Substitution of defined points: every "(name)" of the line becomes the
// point's triple, entry by entry in table order. A script of thousands of
// lines and points would be slow if every line were searched for every name,
// so the line's bracketed texts are looked up instead: the next entry to
// replace is the first one (in table order, after the last replaced) whose
// "(name)" occurs in the line. That is exactly the entry the table-order
// loop would replace next.
class PunktErsetzung {
 public:
  explicit PunktErsetzung(const PunktTabelle& tabelle) : tabelle_(tabelle) {}

  void Anwenden(std::string& zeile) {
    Nachziehen();
    if (tabelle_.empty() || zeile.find('(') == std::string::npos) return;
    for (std::size_t ab = 0;;) {
      std::size_t eintrag = NaechsterEintrag(zeile, ab);
      if (eintrag == kKeiner) return;
      const DefinierterPunkt& p = tabelle_[eintrag];
      Ersetzen("(" + p.name + ")", p.tripel, zeile);
      ab = eintrag + 1;
    }
  }

 private:
  static constexpr std::size_t kKeiner = static_cast<std::size_t>(-1);

  // Entries are only ever appended (by point-definition lines).
  void Nachziehen() {
    for (; bekannt_ < tabelle_.size(); ++bekannt_) {
      const std::string& name = tabelle_[bekannt_].name;
      namen_[name].push_back(bekannt_);
      laengsterName_ = std::max(laengsterName_, name.size());
    }
  }

  // Names hold no "(" (a name is the text before its point's "("), so an
  // occurrence of "(name)" starts at a "(" and holds no further "(".
  std::size_t NaechsterEintrag(const std::string& zeile, std::size_t ab) const {
    std::size_t bester = kKeiner;
    for (std::size_t auf = zeile.find('('); auf != std::string::npos;
         auf = zeile.find('(', auf + 1)) {
      for (std::size_t zu = auf + 1; zu < zeile.size() && zu - auf - 1 <= laengsterName_; ++zu) {
        if (zeile[zu] == '(') break;
        if (zeile[zu] != ')') continue;
        auto it = namen_.find(std::string_view(zeile).substr(auf + 1, zu - auf - 1));
        if (it == namen_.end()) continue;
        auto pos = std::lower_bound(it->second.begin(), it->second.end(), ab);
        if (pos != it->second.end()) bester = std::min(bester, *pos);
      }
    }
    return bester;
  }

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const PunktTabelle& tabelle_;
  std::unordered_map<std::string, std::vector<std::size_t>, Hash, std::equal_to<>> namen_;
  std::size_t bekannt_ = 0;
  std::size_t laengsterName_ = 0;
};

// Leading blanks (at most ten, tabs stay), comment test, defined points.
// False for a comment line.
bool ZeileVorbereiten(std::string& zeile, PunktErsetzung& punkte) {
  std::size_t blanks = 0;
  while (blanks < 10 && blanks < zeile.size() && zeile[blanks] == ' ') ++blanks;
  zeile.erase(0, blanks);
  if (!zeile.empty() && (zeile[0] == '/' || zeile[0] == '\'' || zeile[0] == '\\')) return false;
  punkte.Anwenden(zeile);
  return true;
}

// The support transparency of an update: the percent value as a fraction with
// two decimals, as the kit read it back from its "00.00" text.
double StuetzTransparenz(double prozent) {
  return ZahlLesen(PunktFormat(prozent / 100, "00.00"));
}

// The bytes the world will need beyond its head: the sample scenes and a mix
// of every statement write 22 to 40 bytes of world per byte of script. Room
// that stays unused is never touched, so it costs no memory pages.
std::size_t WeltSchaetzung(std::string_view skript) { return 4096 + skript.size() * 40; }

// Rotation buttons add their pieces while the lines are compiled; each
// group's script is built once at the end. The mode ends with the update,
// also when a line throws.
class DrehSkripteAmEnde {
 public:
  explicit DrehSkripteAmEnde(VrmlZustand& vrml) : vrml_(vrml) { vrml_.drehSkripteAmEnde = true; }
  ~DrehSkripteAmEnde() { vrml_.drehSkripteAmEnde = false; }
  void Schreiben() { DrehSkripteSchreiben(vrml_); }

 private:
  VrmlZustand& vrml_;
};

fs::path TmpVerzeichnis(VrmlZustand& vrml, const fs::path& programm) {
  // An unset directory (the settings say "XXX", or there were no settings)
  // means the program directory.
  vrml.tmpSpeicher = TmpVerzeichnisPfad(vrml.tmpSpeicher, programm).string();
  return fs::path(vrml.tmpSpeicher);
}

}  // namespace

std::string SkriptUebersetzen(std::string_view skript, bool sensor, VrmlZustand& vrml,
                              KitZustand& kit) {
  // A script typed in a modern editor may end its lines in LF alone; the
  // comment block of the world must still give every line its "# ".
  std::string text = MitCrLf(skript);
  vrml.skriptText = text;
  vrml.definiertePunkte.clear();
  kit.objekttabelle.Leeren();

  Uebersetzung u(vrml, kit);
  u.sensor = sensor ? 1 : 0;
  u.welt = VrmlKopf(vrml, u.sensor);
  // One allocation for the whole world: pieces are appended to it, and a
  // "Global" line restarts it in place.
  u.welt.reserve(u.welt.size() + WeltSchaetzung(text));
  u.stuetzFlaeche = kit.stuetzLook.flaeche;
  u.stuetzRand = kit.stuetzLook.rand;
  u.stuetzUmrandung = kit.stuetzLook.umrandung;
  u.stuetzTransparenz = StuetzTransparenz(kit.stuetzLook.transparenzProzent);
  u.faktor = vrml.faktor;

  // Seven blanks and a line end, so that the last line is terminated too.
  text += "       ";
  text += kZeilenende;
  PunktErsetzung punkte(vrml.definiertePunkte);
  DrehSkripteAmEnde drehSkripte(vrml);
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find(kZeilenende, anfang)) != std::string::npos;
       anfang = ende + kZeilenende.size()) {
    std::string zeile = text.substr(anfang, ende - anfang);
    if (!ZeileVorbereiten(zeile, punkte)) continue;
    // "#" in front, so that a keyword counts with or without the user's "#".
    // A line that has one already gets no second: "##GRAN 3" would leave a
    // "#" before the 3, which the value reader takes for a square root.
    ZeileUebersetzen(u, zeile.starts_with('#') ? std::move(zeile) : "#" + zeile);
  }
  drehSkripte.Schreiben();
  u.welt += VrmlEnde(vrml, u.sensor);
  return std::move(u.welt);
}

std::optional<fs::path> VRMLAnzeige(Baukasten& kasten, VrmlZustand& vrml, const std::string& welt,
                                    const fs::path& programm) {
  kasten.letzteWelt = welt;
  fs::path datei = TmpVerzeichnis(vrml, programm) / "tmp.wrl";
  std::string inhalt = welt;
  inhalt += kZeilenende;
  if (!TextDateiSchreiben(datei, inhalt, Kodierung::Utf8)) return std::nullopt;
  return datei;
}

std::optional<fs::path> ModellAktualisieren(Baukasten& kasten, VrmlZustand& vrml,
                                            KitZustand& kit, const fs::path& programm) {
  kasten.scriptPuffer[1] = kasten.scriptPuffer[0];
  kasten.scriptPuffer[0] = kasten.skript;
  fs::path tmp = TmpVerzeichnis(vrml, programm);
  if (kasten.sicherungAktiv == 1) {
    // The script copy "$tmp.wrl": the script as compiled (with the seven
    // blanks and the line end of the last line) and one more CR LF.
    std::string kopie = MitCrLf(kasten.skript);
    kopie += "       \r\n\r\n";
    TextDateiSchreiben(tmp / "$tmp.wrl", kopie, Kodierung::Utf8);
  }
  kasten.sicherungAktiv = 1;
  std::string welt = SkriptUebersetzen(kasten.skript, kasten.beruehrungssensor, vrml, kit);
  return VRMLAnzeige(kasten, vrml, welt, programm);
}

std::optional<fs::path> Rueckgaengig(Baukasten& kasten, VrmlZustand& vrml, KitZustand& kit,
                                     const fs::path& programm) {
  kasten.skript = kasten.scriptPuffer[1];
  return ModellAktualisieren(kasten, vrml, kit, programm);
}

std::optional<fs::path> ScriptLoeschen(Baukasten& kasten, VrmlZustand& vrml, KitZustand& kit,
                                       const fs::path& programm) {
  kasten.skript.clear();
  return ModellAktualisieren(kasten, vrml, kit, programm);
}

bool SkriptGeaendert(KitZustand& kit) {
  if (kit.autoStatus != 11) return false;
  kit.autoStatus = 1;
  return true;
}

}  // namespace orvalo
