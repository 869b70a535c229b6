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
#include <string_view>

namespace pruefung {

template <class Wahl>
std::string Zufallsformel(Wahl& wahl, int tiefe, char art = 'E', bool inTabelle = false) {
  static const char* const kAtome[] = {"x", "2", "3,5", "&alpha;", "H\xC3\xB6he", "%", "a_1", "pi",
                                       "&#8712;", "1/2", "a/(b)"};
  static const char* const kEinheiten[] = {
      "sqrt(E)", "sqr(E)^(E)", "vek(E)", "over(E)", "vec(E|E|E)", "mat(E;E|E;E)", "(E)/(E)",
      "(E)#(3)", "(E)", "U^(E)", "U^2", "U_(E)", "x_(E)^(E)", "(#/#(&sum;)(E)(E))", "(E)/#(E)",
      "(E)#/(E)", "|E|",
      // stacked scripts and scripted units as numerator or denominator
      "U^(E)^(E)", "U_(E)_(E)", "U^(E)_(E)", "U^2^(E)", "U_(E)^(E)^2", "x^(E)/(E)", "x_(E)/2",
      "2/3^(E)", "sqrt(E)^(E)/(E)", "2/sqrt(E)^(E)", "x\xC2\xB2_(E)"};
  static const char* const kAusdruecke[] = {"U", "U + E", "U * E", "U = E", "U <= E", "U - U", "U U"};
  const char* vorlage;
  if (art == 'E')
    vorlage = tiefe == 0 ? "U" : kAusdruecke[wahl(std::uint32_t(std::size(kAusdruecke)))];
  else if (tiefe == 0 || wahl(3u) == 0)
    vorlage = kAtome[wahl(std::uint32_t(std::size(kAtome)))];
  else
    vorlage = kEinheiten[wahl(std::uint32_t(std::size(kEinheiten)))];
  // Inside a vector or determinant "|" separates entries, so an absolute
  // value there is written in parentheses.
  const std::string_view v = vorlage;
  const bool betrag = inTabelle && v == "|E|";
  inTabelle = inTabelle || v.starts_with("vec(") || v.starts_with("mat(");
  std::string aus = betrag ? "(" : "";
  for (char c : v)
    aus += c == 'E' || c == 'U' ? Zufallsformel(wahl, tiefe - (c == 'E'), c, inTabelle) : std::string(1, c);
  return betrag ? aus + ")" : aus;
}

// What a well-formed output of such a formula can still lose: every "^",
// "_", "²" and "³" is one script element (<msubsup> stands for two), and no
// group is empty (the grammar writes none). Empty when nothing is lost.
inline std::string SinnFehler(std::string_view formel, std::string_view mathml) {
  auto anzahl = [](std::string_view text, std::string_view teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string_view::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  };
  const std::size_t operatoren = anzahl(formel, "^") + anzahl(formel, "_") +
                                 anzahl(formel, "\xC2\xB2") + anzahl(formel, "\xC2\xB3");
  const std::size_t skripte = anzahl(mathml, "<msup>") + anzahl(mathml, "<m:msup>") +
                              anzahl(mathml, "<msub>") + anzahl(mathml, "<m:msub>") +
                              2 * (anzahl(mathml, "<msubsup>") + anzahl(mathml, "<m:msubsup>"));
  if (operatoren != skripte)
    return std::to_string(operatoren) + " Hoch/Tief-Zeichen, " + std::to_string(skripte) + " Skripte";
  for (std::string_view auf : {"<mrow>", "<m:mrow>"})
    for (std::size_t p = mathml.find(auf); p != std::string_view::npos; p = mathml.find(auf, p + 1)) {
      std::size_t q = mathml.find_first_not_of(" \r\n", p + auf.size());
      if (q != std::string_view::npos && mathml.substr(q, auf.size() + 1) == "</" + std::string(auf.substr(1)))
        return "leere Gruppe";
    }
  return {};
}

}  // namespace pruefung
