#pragma once
// The last record of the settings file 3d.txt names the directory for
// temporary files: "TMPSPEICHER:" followed by the path, e.g.
//   ...
//   TMPSPEICHER:XXX          ("XXX": not set, the program directory is used)
// The main window reads it with the rest of the file (EinstellungenLesen);
// here is its rewriting, without Qt. The marker is the writer's kTmpMarke;
// TmpVerzeichnisPfad (vrml/vrmlzustand.h) resolves the unset directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vrml/vrmlzustand.h"

namespace orvalo {

// The settings text with its tail replaced: everything before the first
// "TMPSPEICHER:" is kept, then "TMPSPEICHER:" + directory + CR LF. Nothing
// when the marker is missing or stands at the very beginning.
std::optional<std::string> TmpSpeicherEintragen(std::string_view einstellungen,
                                                std::string_view verzeichnis);

// "Speichern" of the directory window: rewrites the file's last record
// atomically. The file is written in Windows-1252 unless the directory has a
// character that code page lacks; then in UTF-8, so that no path is mangled.
// False when the file is missing, has no marker or cannot be written.
bool TmpSpeicherSpeichern(const std::filesystem::path& einstellungsdatei,
                          std::string_view verzeichnis);

}  // namespace orvalo
