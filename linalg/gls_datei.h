#pragma once
// Stored equation systems, ".gls": plain text, CR LF, Windows-1252.
//   line 1       n (2 … 10), blanks around it allowed
//   lines 2–111  the 110 entry fields, row 1 fields 1 … 11, then row 2 …;
//                "," written as "."; an empty field is an empty line
// Example (2 × 2: 2x + y = 5, x − y = 1):  "2", "2", "1", "5", "", … "1",
// "-1", "1", "", … (the fields beyond n + 1 and the rows beyond n empty).
//
// Reading accepts any bytes (Windows-1252 or UTF-8): a field text is its
// line without leading blanks; a short file fills the fields it reaches and
// empties the others; an n that is no whole number from 2 to 10 is ignored.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "linalg/gleichungssystem.h"

namespace orvalo {

inline constexpr std::string_view kGlsEndung = ".gls";

// The size line of a ".gls" or ".MTX" file: a whole number from 2 to 10,
// blanks around it allowed; nothing for anything else.
std::optional<int> GroesseLesen(std::string_view zeile);

// The file text (UTF-8; the writer converts to Windows-1252).
std::string GlsDateiText(const GlsEingabe& eingabe);

// A stored system as read: n when it is usable, and the 110 field texts.
struct GlsGelesen {
  std::optional<int> n;
  std::array<std::array<std::string, kGlsFelder>, kGlsZeilen> felder;
};
GlsGelesen GlsTextLesen(std::string_view text);

// "Speichern": false when the file could not be written (the window ignores
// it, the command line reports it).
bool GlsSpeichern(const std::filesystem::path& datei, const GlsEingabe& eingabe);

// Reads the file; nothing when it cannot be read.
std::optional<GlsGelesen> GlsDateiLesen(const std::filesystem::path& datei);

// "Laden" into the equation-system window: the fields, the result fields
// emptied, n when usable. A missing file empties every entry and result
// field and leaves n. False when the file could not be read.
bool GlsLaden(const std::filesystem::path& datei, GlsFenster& fenster);

// The ".gls" files of a folder, as the list shows them.
std::vector<std::string> GlsDateien(const std::filesystem::path& ordner);

}  // namespace orvalo
