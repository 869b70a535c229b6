#pragma once
// Conversion between the program's internal UTF-8 and the Windows-1252 files
// that the original program wrote, plus German-aware upper-casing.
#include <string>
#include <string_view>

namespace orvalo {

// Valid UTF-8 containing non-ASCII bytes is taken as UTF-8; anything else is
// read as Windows-1252. Pure ASCII is the same in both.
std::string NachUtf8(std::string_view bytes);

// Windows-1252 for every character it has; others become '?'.
std::string NachWindows1252(std::string_view utf8);

bool IstGueltigesUtf8(std::string_view bytes);

// Upper case for ASCII and the Latin-1 letters (ä→Ä, ö→Ö, ü→Ü, é→É …);
// "ß" stays as it is. Other characters pass unchanged.
std::string Grossbuchstaben(std::string_view utf8);

// One code point from UTF-8 at pos (advancing pos); invalid bytes come back as
// themselves (0x80..0xFF), so nothing is ever lost.
char32_t NaechstesZeichen(std::string_view utf8, std::size_t& pos);
void ZeichenAnhaengen(std::string& utf8, char32_t c);

}  // namespace orvalo
