#include "kit/werte.h"

#include <charconv>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr std::string_view kMittelpunkt = "\xC2\xB7";  // "·", the middle dot

bool HatZiffer(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos;
}

// The common cleaning of a field: blanks removed, "·" → "*", ":" → "/".
std::string FeldSaeubern(std::string_view roh) {
  std::string feld;
  feld.reserve(roh.size());
  for (char c : roh)
    if (c != ' ') feld += (c == ':') ? '/' : c;
  Ersetzen(kMittelpunkt, "*", feld);
  return feld;
}

// A plain decimal number ("-2", "0.5", ".25"), optionally behind a key
// ("Radius=0.5") and inside one pair of brackets ("(1)"), gives the value that
// the evaluator would give, without running it. Most script values look like
// this, and the update is what users wait for.
bool SchnellerWert(std::string_view feld, double& wert) {
  std::size_t gleich = feld.find('=');
  if (gleich != std::string_view::npos) feld.remove_prefix(gleich + 1);
  if (feld.size() >= 2 && feld.front() == '(' && feld.back() == ')')
    feld = feld.substr(1, feld.size() - 2);
  bool negativ = !feld.empty() && feld.front() == '-';
  if (negativ) feld.remove_prefix(1);
  int ziffern = 0, punkte = 0;
  for (char c : feld) {
    if (c >= '0' && c <= '9') ++ziffern;
    else if (c == '.') ++punkte;
    else return false;
  }
  if (ziffern == 0 || punkte > 1) return false;
  double betrag = 0;
  auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), betrag);
  if (fehler != std::errc() || ende != feld.data() + feld.size()) return false;
  wert = negativ ? 0.0 - betrag : betrag;  // as the evaluator: "-x" is 0 − x
  return true;
}

// The text without its last character: all bytes of a multi-byte UTF-8
// character ("…ä"), a single byte otherwise.
std::string_view OhneLetztesZeichen(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (static_cast<unsigned char>(text[n - 1]) & 0xC0) == 0x80) --n;
  if (n > 0 && static_cast<unsigned char>(text[n - 1]) >= 0xC0) return text.substr(0, n - 1);
  return text.empty() ? text : text.substr(0, text.size() - 1);
}

}  // namespace

float FeldWert(std::string_view roh) {
  std::string feld = FeldSaeubern(roh);
  if (feld.empty()) return 0.0f;
  int tiefe = 0;
  for (char c : feld) tiefe += (c == '(') - (c == ')');
  if (tiefe == 1) feld += ')';
  if (tiefe == -1) feld.insert(feld.begin(), '(');
  if (!HatZiffer(feld)) return 0.0f;
  double wert = 0;
  if (!SchnellerWert(feld, wert)) wert = BruchWert(feld);
  return static_cast<float>(wert);
}

void einlesen(std::string& befehl, Werte& werte) {
  werte.fill(0.0f);
  befehl += ", ";
  Ersetzen("RGB", "", befehl);
  Ersetzen("DREHVEKTOR", "", befehl);
  Ersetzen("DREHWINKEL", "", befehl);
  std::string_view rest = befehl;
  for (int k = 1; k <= kWerteAnzahl; ++k) {
    std::size_t komma = rest.find(',');
    if (komma == std::string_view::npos) break;
    werte[k] = FeldWert(rest.substr(0, komma));
    rest.remove_prefix(komma + 1);
  }
}

void NeuEinlesen(std::string& befehl, Felder& felder) {
  felder.fill(std::string());
  befehl = "," + befehl;
  Ersetzen("RGB", "", befehl);
  // Every text after a comma is a field, the last one too: "E: Ebene
  // (1,2,3,4)" keeps its fourth coefficient.
  std::string_view rest = std::string_view(befehl).substr(1);
  for (int k = 1; k <= kFelderAnzahl; ++k) {
    std::size_t komma = rest.find(',');
    std::string feld = FeldSaeubern(rest.substr(0, komma));
    felder[k] = feld.empty() ? "0" : feld;
    if (komma == std::string_view::npos) break;
    rest.remove_prefix(komma + 1);
  }
}

std::string ZitatText(std::string_view zeile, bool ohneLeerzeichen, bool ganzeZeileOhneZitat) {
  std::size_t zitat = zeile.find('"');
  if (zitat == std::string_view::npos && !ganzeZeileOhneZitat) return {};
  std::string_view teil = OhneLetztesZeichen(zeile.substr(zitat == std::string_view::npos ? 0 : zitat));
  std::string text;
  text.reserve(teil.size());
  for (char c : teil)
    if (c != '"' && !(ohneLeerzeichen && c == ' ')) text += c;
  return text;
}

}  // namespace orvalo
