#pragma once
// Random formulas built only from whole constructs, for the unit tests and
// the fuzz target: every such formula must give well-formed MathML.
//
// A unit (an atom or a construct) is what a power, an index or an operator
// takes; an expression is a unit or units joined by operators. "x_(a)/(b)",
// whose group is index and numerator at once, is not built. The choices come
// from `wahl(n)` (a value below n), so a seeded generator and the bytes of a
// fuzz input drive the same grammar.
#include <cstdint>
#include <iterator>
#include <string>

namespace pruefung {

template <class Wahl>
std::string Zufallsformel(Wahl& wahl, int tiefe, char art = 'E') {
  static const char* const kAtome[] = {"x", "2", "3,5", "&alpha;", "H\xC3\xB6he", "%", "a_1", "pi",
                                       "&#8712;", "1/2", "a/(b)"};
  static const char* const kEinheiten[] = {
      "sqrt(E)", "sqr(E)^(E)", "vek(E)", "over(E)", "vec(E|E|E)", "mat(E;E|E;E)", "(E)/(E)",
      "(E)#(3)", "(E)", "U^(E)", "U^2", "U_(E)", "x_(E)^(E)", "(#/#(&sum;)(E)(E))", "(E)/#(E)",
      "(E)#/(E)", "|E|"};
  static const char* const kAusdruecke[] = {"U", "U + E", "U * E", "U = E", "U <= E", "U - U", "U U"};
  const char* vorlage;
  if (art == 'E')
    vorlage = tiefe == 0 ? "U" : kAusdruecke[wahl(std::uint32_t(std::size(kAusdruecke)))];
  else if (tiefe == 0 || wahl(3u) == 0)
    vorlage = kAtome[wahl(std::uint32_t(std::size(kAtome)))];
  else
    vorlage = kEinheiten[wahl(std::uint32_t(std::size(kEinheiten)))];
  std::string aus;
  for (const char* c = vorlage; *c; ++c)
    aus += *c == 'E' || *c == 'U' ? Zufallsformel(wahl, tiefe - (*c == 'E'), *c) : std::string(1, *c);
  return aus;
}

}  // namespace pruefung
