// The entity step done the slow, plain way, as the reference of the one-pass
// table in formula/umschreiben.cpp: one replace-all per distinct entity text.
#include <string>

#include "formula/entitaeten.h"
#include "formula/tests/referenz/referenz.h"

namespace orvalo::referenz {
namespace {

using formel::Text;

bool Ziffern(const Text& s, bool hex) {
  if (s.empty() || s.size() > 8) return false;
  for (char32_t c : s)
    if (!((c >= U'0' && c <= U'9') || (hex && ((c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F')))))
      return false;
  return true;
}

// The text between "&" and ";" names an entity: a known name, or "#" and
// one to eight decimal digits, or "#x" and one to eight hexadecimal digits,
// of a character that XML allows.
bool IstEntitaet(const Text& innen) {
  if (innen.size() >= 2 && innen[0] == U'#') {
    const bool hex = innen[1] == U'x';
    const Text ziffern = innen.substr(hex ? 2 : 1);
    if (!Ziffern(ziffern, hex)) return false;
    return XmlZeichen(char32_t(std::stoul(formel::Kodieren(ziffern), nullptr, hex ? 16 : 10)));
  }
  if (innen.empty() || !formel::IstBuchstabe(innen[0])) return false;
  for (char32_t c : innen)
    if (!formel::IstBuchstabe(c) && !formel::IstZiffer(c)) return false;
  return EntitaetNamens(innen) != nullptr;
}

// The first entity of the text ("&" up to the next ";"), empty when none.
Text ErsteEntitaet(const Text& t) {
  for (std::size_t p = t.find(U'&'); p != Text::npos; p = t.find(U'&', p + 1)) {
    const std::size_t ende = t.find(U';', p);
    if (ende == Text::npos) return {};
    if (IstEntitaet(t.substr(p + 1, ende - p - 1))) return t.substr(p, ende - p + 1);
  }
  return {};
}

}  // namespace

void EntitaetenSchrittweise(formel::Text& t, formel::Entitaeten& tabelle) {
  for (Text entitaet = ErsteEntitaet(t); !entitaet.empty(); entitaet = ErsteEntitaet(t)) {
    const Text seite = EntitaetFuerSeite(entitaet);
    std::size_t slot = 0;
    while (slot < tabelle.texte.size() && tabelle.texte[slot] != seite) ++slot;
    if (slot == tabelle.texte.size()) tabelle.texte.push_back(seite);
    formel::ErsetzenText(entitaet, Text(1, formel::Platzhalter(int(slot) + 1)), t);
  }
}

}  // namespace orvalo::referenz
