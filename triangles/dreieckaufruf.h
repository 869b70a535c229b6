#pragma once
// `trivox --dreieck NAME=WERT ... [--rechtwinklig] [--svg DATEI]`: solves a
// triangle like its window and prints one line per part and derived value,
// "NAME = WERT", in the window's order and with the texts its fields show.
// Example: `trivox --dreieck a=7 b=5 alfa=30` prints "a = 7,00" … "hc = 3,57".
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

inline constexpr std::string_view kDreieckAufruf =
    "trivox --dreieck NAME=WERT ... [--rechtwinklig] [--svg DATEI]\n"
    "    berechnet ein Dreieck wie sein Fenster aus drei Gr\xC3\xB6\xC3\x9F" "en (a b c alfa beta gamma)\n"
    "    oder mit --rechtwinklig aus zwei L\xC3\xA4ngen (a b c p q h); eine Zeile je Gr\xC3\xB6\xC3\x9F" "e,\n"
    "    NAME = WERT; --svg schreibt das Bild des Dreiecks\n";

// The arguments after "--dreieck". Exit code 0; 1 when the window would
// refuse the task (its message is printed) or the picture cannot be written;
// 2 for wrong usage.
int DreieckBerechnen(const std::vector<std::string>& argumente, std::ostream& aus,
                     std::ostream& fehler);

// The same with a given decimal separator (the one above takes the user's).
int DreieckBerechnen(const std::vector<std::string>& argumente, std::string_view dezimalzeichen,
                     std::ostream& aus, std::ostream& fehler);

}  // namespace orvalo
