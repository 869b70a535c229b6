/*
 * Scans a script line by line to propose the next free number for each kind of block the solid
 * tool writes, and puts a new Global line at the script's top. Each line is normalised and matched
 * against a keyword table, and its first value marks a bit in one set per kind. The sets are then
 * combined so that switch and button numbers avoid every taken group number. The Global line
 * replaces the first line only when that line is itself a Global statement.
 */
#include "kit/werkzeugskript.h"

#include <array>
#include <bitset>
#include <cmath>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "kit/werte.h"

namespace orvalo {
namespace {

enum class Art { Gruppe, Schalter, Taster, Schieberegler };

// Keywords on the normalised line (no blanks, upper case) and the kind of the
// number that follows them.
struct Schluessel {
  std::string_view wort;
  Art art;
};
constexpr std::array<Schluessel, 14> kSchluessel{{
    {"GRUPPEANFANG", Art::Gruppe},
    {"GRAN", Art::Gruppe},
    {"SCHALTERANFANG", Art::Schalter},
    {"SCHALTEREINANFANG", Art::Schalter},
    {"SCHALTERAUSANFANG", Art::Schalter},
    {"SEA", Art::Schalter},
    {"SAA", Art::Schalter},
    {"TASTERROTATIONANFANG", Art::Taster},
    {"TASTERTRANSPARENZANFANG1", Art::Taster},
    {"TASTERTRANSLATIONANFANG1", Art::Taster},
    {"TASTERVEKTORANFANG1", Art::Taster},
    {"SCHIEBEREGLERTRANSPARENZ", Art::Schieberegler},
    {"SCHIEBEREGLERVERSCHIEBUNG", Art::Schieberegler},
    {"SCHIEBEREGLERROTATION", Art::Schieberegler},
}};

constexpr int kHoechste = 99;  // the tool's number bars run from 1 to 99
using Belegt = std::bitset<kHoechste + 1>;

// The statement text without leading blanks and "#"; "" for a comment line.
std::string_view Anweisung(std::string_view zeile) {
  while (!zeile.empty() && zeile.front() == ' ') zeile.remove_prefix(1);
  // Lines starting with '/', a quote or a backslash are comments and yield nothing, so their
  // numbers are never counted.
  if (!zeile.empty() && (zeile[0] == '/' || zeile[0] == '\'' || zeile[0] == '\\')) return {};
  if (!zeile.empty() && zeile[0] == '#') zeile.remove_prefix(1);
  return zeile;
}

void Eintragen(std::string_view zeile, std::array<Belegt, 4>& belegt) {
  std::string text(Anweisung(zeile));
  std::erase(text, ' ');
  text = Grossbuchstaben(text);
  for (const Schluessel& s : kSchluessel) {
    // Only the first matching keyword counts, and a match ends the line even when its number lies
    // outside 1 … 99.
    if (!text.starts_with(s.wort)) continue;
    std::string rest = text.substr(s.wort.size());
    Werte werte;
    einlesen(rest, werte);
    // W1 is the first value after the keyword, since einlesen skips keys such as "NUMMER="; it is
    // rounded to a whole number.
    const double nummer = std::round(werte[1]);
    if (nummer >= 1 && nummer <= kHoechste) belegt[static_cast<int>(s.art)].set(static_cast<int>(nummer));
    return;
  }
}

// Proposes one above the highest taken number and falls back to the smallest gap only when 99 is
// taken: {1, 99} gives 2, and a full set gives 99.
int Naechste(const Belegt& belegt) {
  int hoechste = 0;
  for (int n = 1; n <= kHoechste; ++n)
    if (belegt[n]) hoechste = n;
  if (hoechste < kHoechste) return hoechste + 1;
  for (int n = 1; n <= kHoechste; ++n)
    if (!belegt[n]) return n;
  return kHoechste;
}

bool IstGlobalZeile(std::string_view zeile) {
  const std::string_view text = Anweisung(zeile);
  for (std::string_view form : {"GLOBAL", "Global", "global"})
    if (text.starts_with(form)) return true;
  return false;
}

}  // namespace

FreieNummern NaechsteFreieNummern(std::string_view skript) {
  std::array<Belegt, 4> belegt;
  for (const std::string& zeile : Zeilen(skript)) Eintragen(zeile, belegt);
  const Belegt& gruppen = belegt[static_cast<int>(Art::Gruppe)];
  FreieNummern f;
  f.gruppe = Naechste(gruppen);
  f.schalter = Naechste(gruppen | belegt[static_cast<int>(Art::Schalter)]);
  f.taster = Naechste(gruppen | belegt[static_cast<int>(Art::Taster)]);
  f.schieberegler = Naechste(belegt[static_cast<int>(Art::Schieberegler)]);
  return f;
}

std::string GlobalZeileEinsetzen(std::string_view skript, std::string_view zeile) {
  // Without a newline the whole script is the first line, so a lone Global statement is replaced
  // entirely by the new line.
  const std::size_t ende = skript.find('\n');
  const std::string_view erste = skript.substr(0, ende);
  if (!IstGlobalZeile(erste)) return std::string(zeile).append(skript);
  const std::string_view rest = ende == std::string_view::npos ? std::string_view{} : skript.substr(ende + 1);
  return std::string(zeile).append(rest);
}

}  // namespace orvalo
