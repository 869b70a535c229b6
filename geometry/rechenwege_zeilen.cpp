/*
 * Builds the HTML rows of the working-step tables. Kopf opens a headed, centred table, Satz adds a
 * sentence row spanning three cells, Breit and Schmal add equation rows, and Fuss closes the
 * table, so callers put their rows between Kopf and Fuss. Every equation row comes from Zeile: a
 * row start, the left cell, a relation cell and the right cell. The relation cell is taken from
 * kRelation by the Rel value or, in the comparison variants, from Vergleich; Tidy1 and Tidy2 only
 * rewrite formula text.
 */
#include "geometry/rechenwege_zeilen.h"

#include <array>

#include "numbers/zahltext.h"

namespace orvalo::rechenweg {
namespace {

// Indexed by static_cast<int>(Rel), so its order must match the enum marks a … j, one entry for
// each of the ten.
constexpr std::array<std::string_view, 10> kRelation{
    "</td><td>=</td><td width=60%>",
    "</td><td>=</td><td>",
    "</td><td>=</td><td width=50%>",
    "</td><td>&asymp;</td><td>",
    "</td><td>=</td><td width=60% align=left>",
    "</td><td>=</td><td align=left>",
    "</td><td>&asymp;</td><td align=left>",
    "</td><td>$&neq;$</td><td width=60% align=left>",
    "</td><td  width=5% align=center>=</td><td align=left>",
    "</td><td width=5% align=center>=</td><td align=left>",
};

constexpr std::string_view kBreit = "<tr><td align=right width=40%>";
constexpr std::string_view kSchmal = "<tr><td align=right>";

std::string Zeile(std::string_view start, std::string_view links, std::string_view relation,
                  std::string_view rechts) {
  std::string z(start);
  z += links;
  z += relation;
  z += rechts;
  z += "</td></tr>";
  z += kZE;
  return z;
}

std::string Vergleich(bool gleich) { return gleich ? "=" : "$&neq;$"; }

}  // namespace

std::string Kopf(std::string_view ueberschrift) {
  return "<b>" + std::string(ueberschrift) +
         "</b><br><br><center><table cellpadding=3 cellspacing=3 width=100%>" + std::string(kZE);
}

std::string Fuss() { return "</table></center>" + std::string(kZE); }

std::string Satz(std::string_view satz) {
  return "<tr><td colspan=3>" + std::string(satz) + "</td></tr>";
}

std::string Breit(std::string_view links, Rel rel, std::string_view rechts) {
  return Zeile(kBreit, links, kRelation[static_cast<int>(rel)], rechts);
}

std::string Schmal(std::string_view links, Rel rel, std::string_view rechts) {
  return Zeile(kSchmal, links, kRelation[static_cast<int>(rel)], rechts);
}

std::string BreitVergleich(std::string_view links, bool gleich, std::string_view rechts) {
  return Zeile(kBreit, links, "</td><td>" + Vergleich(gleich) + "</td><td width=60%>", rechts);
}

std::string SchmalVergleich(std::string_view links, bool gleich, std::string_view rechts) {
  return Zeile(kSchmal, links, "</td><td>" + Vergleich(gleich) + "</td><td>", rechts);
}

std::string Tidy1(std::string text) {
  // Blanks are removed first, so "+ -" also becomes "+-" before it is replaced: "$ 3 + -1t $"
  // turns into "$3 - 1t$".
  std::erase(text, ' ');
  Ersetzen("+-", " - ", text);
  return text;
}

std::string Tidy2(std::string text) {
  text = Tidy1(std::move(text));
  // The detour over "#" keeps the inserted " + " from holding the pattern being replaced. Any "#"
  // already in the text also turns into " + ", while the " - " written by Tidy1 is left as it is.
  Ersetzen("+", "#", text);
  Ersetzen("#", " + ", text);
  return text;
}

}  // namespace orvalo::rechenweg
