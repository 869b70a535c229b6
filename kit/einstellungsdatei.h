#pragma once
// The settings file "3d.txt": the look of the construction kit, its tabs and
// tools, the vector window and the world, and the directory for temporary
// files. It is a sequence of records, one a line, in twelve sections that
// each start with a marker record ("**************KS******************" …).
// Readers take the values in order and split at line ends and at commas, so
// no value may hold a comma: decimal numbers are written with a point.
//   **************KS******************
//   200          (1.1 plane colour, red)
//   …
//   TMPSPEICHER:XXX   (11.20 the directory for temporary files; XXX: not set)
//   **************Fenster******************
//   620          (12.1 the kit window's split: world view share of the width, per mille)
//   560          (12.2 the tabs' share of the input column's height, per mille; 0: default)
// Section 12 came later: it is found by its marker (older files end with the
// directory, which may itself hold commas), and older readers stop before it.
//
// One table (einstellungsdatei.cpp) lists every value record with its home in
// the program's state, how it is read and how it is written; the state
// objects are the only place where the values live:
//   colours of the tabs and tools      KitFarben
//   tab presets, size of the KS,
//   support look, record 9.13          KitZustand
//   Faktor, axes, cylinder radius,
//   vector window, background, world
//   position and rotation, TmpSpeicher VrmlZustand
//   the kit window's split             KitZustand
// Reading stops at the first missing record: what was read is in force, every
// other value keeps what it had.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kit/kitfarben.h"
#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The homes of the records: the application's state, by reference.
struct EinstellungsZiele {
  VrmlZustand& vrml;
  KitZustand& kit;
  KitFarben& farben;
};

// The sections: marker record and number of value records.
inline constexpr int kEinstellungsAbschnittAnzahl = 12;
// Sections 1 to 11 are read by position; the later ones by their marker.
inline constexpr std::size_t kAbschnitteBisVerzeichnis = 11;
inline constexpr std::string_view kFensterMarke = "**************Fenster******************";
struct EinstellungsAbschnitt {
  std::string_view marke;  // written exactly so, not checked when read
  int werte;
};
extern const std::array<EinstellungsAbschnitt, kEinstellungsAbschnittAnzahl> kEinstellungsAbschnitte;

// Number of value records that the table describes (121).
int EinstellungsSatzAnzahl();

// Reads the text into the state. Returns the number of records taken,
// markers included (133 for a whole file; 130 for one of the older layout
// without section 12).
int EinstellungenAusText(std::string_view text, const EinstellungsZiele& ziele);

// The whole file text, CR LF after every record. `programm` is the program
// directory: a TmpSpeicher that names it (or is empty) is written "XXX", so
// the file does not pin this folder.
std::string EinstellungenText(const EinstellungsZiele& ziele, const std::filesystem::path& programm);

// The file (Windows-1252 or UTF-8). A missing file changes nothing: false.
bool EinstellungenLesen(const std::filesystem::path& datei, const EinstellungsZiele& ziele);
// Writes the file in Windows-1252 (UTF-8 when the directory has a character
// that code page lacks), atomically; false when that fails.
bool EinstellungenSchreiben(const std::filesystem::path& datei, const EinstellungsZiele& ziele,
                            const std::filesystem::path& programm);

// The directory window's "Speichern" rewrites only the directory record. The
// settings text with its tail replaced: everything before the first
// "TMPSPEICHER:" is kept, then "TMPSPEICHER:" + directory + CR LF, then the
// text from the section 12 marker on when there is one. Nothing when the
// marker is missing or stands at the very beginning.
std::optional<std::string> TmpSpeicherEintragen(std::string_view einstellungen,
                                                std::string_view verzeichnis);
// The same on the file, atomically; false when the file is missing, has no
// marker or cannot be written.
bool TmpSpeicherSpeichern(const std::filesystem::path& einstellungsdatei,
                          std::string_view verzeichnis);

}  // namespace orvalo
