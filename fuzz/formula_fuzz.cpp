// libFuzzer target of the formula converter. The bytes are used
//  - as a formula in all three output forms: whatever the input, the output
//    is made of readable XML pieces (UTF-8 of XML characters, tags,
//    references that the pages know);
//  - against the frozen reference converter: where it gave well-formed
//    MathML of the right arity that kept every script, the output is the
//    same byte for byte;
//  - for the entity step: the one-pass table and the step-by-step one agree;
//  - as a page for FormelnErsetzen (which must agree with the step-by-step
//    form) and as TeX input;
//  - as the choices of the grammar of whole constructs: the formula built
//    from them gives well-formed MathML that keeps every script.
// Any violation aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"
#include "formula/tests/referenz/referenz.h"
#include "formula/tests/xml_wohlgeformt.h"
#include "formula/tests/zufallsformeln.h"
#include "formula/texseite.h"

namespace {

[[noreturn]] void Abbruch(const char* was, std::string_view formel, const std::string& meldung) {
  std::fprintf(stderr, "formula_fuzz: %s: %s\nFormel: %.*s\n", was, meldung.c_str(),
               int(std::min<std::size_t>(formel.size(), 2000)), formel.data());
  std::abort();
}

// The grammar's choices from the bytes; 0 once they are used up, which
// picks the smallest expansions, so every input gives a finite formula.
struct Bytewahl {
  const std::uint8_t* daten;
  std::size_t groesse, pos = 0;
  std::uint32_t operator()(std::uint32_t n) { return pos < groesse ? daten[pos++] % n : 0; }
};

void Umwandlungen(std::string_view text) {
  for (std::string_view modus : {"", "1", "2"}) {
    const std::string aus = orvalo::MathMLUmwandeln(text, modus);
    if (std::string fehler = pruefung::ZeichenFehler(aus); !fehler.empty())
      Abbruch("unlesbare Ausgabe", text, fehler);
    // "1" differs from "2" only by the line ends after each fragment.
    if (modus == "1") continue;
    const std::string alt = orvalo::referenz::MathMLUmwandeln(text, modus);
    if (aus != alt && pruefung::MathMLFehler(alt).empty() && pruefung::SinnFehler(text, alt).empty())
      Abbruch("anders als die Referenz", text, "Modus '" + std::string(modus) + "'");
  }
}

void Entitaeten(std::string_view text) {
  orvalo::formel::Text ein = orvalo::formel::Dekodieren(text), schritt = ein;
  orvalo::formel::Entitaeten tabelleEin, tabelleSchritt;
  orvalo::formel::EntitaetenErsetzen(ein, tabelleEin);
  orvalo::referenz::EntitaetenSchrittweise(schritt, tabelleSchritt);
  if (ein != schritt || tabelleEin.texte != tabelleSchritt.texte)
    Abbruch("Entitaeten anders als schrittweise", text, "");
}

void GanzeKonstrukte(const std::uint8_t* daten, std::size_t groesse) {
  // At most 2 KB of choices: the grammar recurses once per unit.
  Bytewahl wahl{daten, std::min<std::size_t>(groesse, 2048)};
  const int tiefe = 1 + int(wahl(4));
  const std::string formel = pruefung::Zufallsformel(wahl, tiefe);
  for (std::string_view modus : {"", "1"}) {
    const std::string aus = orvalo::MathMLUmwandeln(formel, modus);
    std::string fehler = pruefung::MathMLFehler(aus);
    if (fehler.empty()) fehler = pruefung::SinnFehler(formel, aus);
    if (!fehler.empty()) Abbruch("ganze Konstrukte nicht wohlgeformt", formel, fehler);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  Umwandlungen(text);
  Entitaeten(text);
  if (orvalo::FormelnErsetzen(text) != orvalo::formel::FormelnErsetzenSchrittweise(text))
    Abbruch("FormelnErsetzen anders als schrittweise", text, "");
  orvalo::TexText(text);
  GanzeKonstrukte(daten, groesse);
  return 0;
}
