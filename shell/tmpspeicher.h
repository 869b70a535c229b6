#pragma once
// The last record of the settings file 3d.txt names the directory for
// temporary files: "TMPSPEICHER:" followed by the path, e.g.
//   ...
//   TMPSPEICHER:XXX          ("XXX": not set, the program directory is used)
// Reading and rewriting that record, without Qt.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvalo {

inline constexpr std::string_view kTmpMarke = "TMPSPEICHER:";

// The last line of the settings text with every "TMPSPEICHER:" removed.
std::string TmpSpeicherAusText(std::string_view einstellungen);

// The settings text with its tail replaced: everything before the first
// "TMPSPEICHER:" is kept, then "TMPSPEICHER:" + directory + CR LF. Nothing
// when the marker is missing or stands at the very beginning.
std::optional<std::string> TmpSpeicherEintragen(std::string_view einstellungen,
                                                std::string_view verzeichnis);

// Reads <program directory>/3d.txt; "" when the file cannot be read.
std::string TmpSpeicherLesen(const std::filesystem::path& einstellungsdatei);

// "Speichern" of the directory window: rewrites the file's last record
// atomically. The file is written in Windows-1252 unless the directory has a
// character that code page lacks; then in UTF-8, so that no path is mangled.
// False when the file is missing, has no marker or cannot be written.
bool TmpSpeicherSpeichern(const std::filesystem::path& einstellungsdatei,
                          std::string_view verzeichnis);

// The directory to write into: the program directory when not set.
std::filesystem::path TmpVerzeichnisPfad(std::string_view tmpSpeicher,
                                         const std::filesystem::path& programmverzeichnis);

}  // namespace orvalo
