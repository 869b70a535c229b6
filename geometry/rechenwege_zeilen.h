#pragma once
// Building blocks of the working-step tables (used by the step routines only).
//
// A step is "<b>heading</b><br><br><center><table …>" CR LF, rows, and
// "</table></center>" CR LF. A sentence row spans the three cells and ends
// without a line end; an equation row is a start (wide: with width=40%), the
// left cell, a relation cell, the right cell and "</td></tr>" CR LF.
#include <string>
#include <string_view>

namespace orvalo::rechenweg {

inline constexpr std::string_view kZE = "\r\n";

// The relation cells by their marks a … j; k and l take the relation.
enum class Rel { a, b, c, d, e, f, g, h, i, j };

std::string Kopf(std::string_view ueberschrift);
std::string Fuss();
std::string Satz(std::string_view satz);
std::string Breit(std::string_view links, Rel rel, std::string_view rechts);
std::string Schmal(std::string_view links, Rel rel, std::string_view rechts);
// Marks k (wide) and l (plain): "=" when `gleich`, else "$&neq;$".
std::string BreitVergleich(std::string_view links, bool gleich, std::string_view rechts);
std::string SchmalVergleich(std::string_view links, bool gleich, std::string_view rechts);

// tidy1: blanks removed, "+-" → " - ". tidy2: also " + " around every "+".
std::string Tidy1(std::string text);
std::string Tidy2(std::string text);

}  // namespace orvalo::rechenweg
