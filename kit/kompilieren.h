#pragma once
// `trivox --compile SKRIPT.wrs [--output WELT.wrl] [--no-sensor]`: compiles a
// scene script exactly as the model update does, with the settings of the
// program directory's 3d.txt, and writes the world text that the update
// writes to "tmp.wrl" (UTF-8, CR LF), by default to standard output.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// German usage lines for the help text.
inline constexpr std::string_view kKompilierenAufruf =
    "trivox --compile SKRIPT.wrs [--output WELT.wrl] [--no-sensor]\n"
    "    übersetzt ein Szenenskript wie \"Modell aktualisieren\" mit den Einstellungen\n"
    "    der 3d.txt des Programmverzeichnisses; schreibt die Welt (sonst auf die Ausgabe)\n";

// The arguments after "--compile". Exit code 0, 1 (a file could not be read
// or written, or is too large; the message names it) or 2 (wrong usage, also
// an output that is a directory or the script itself).
int SkriptKompilieren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler);

}  // namespace orvalo
