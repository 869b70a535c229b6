#pragma once
// The object library: scene scripts kept as "*.wrs" files in the program
// directory's "Script" folder, saved, loaded and deleted by a typed name.
//
// A typed name can only name a file inside that folder: names with a path
// separator ("/", "\"), with ".." or with control characters are refused, so
// outside input never chooses where a file is written, read or deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// True for a plain file name inside the library folder.
bool BibliotheksNameZulaessig(std::string_view name);

// The "*.wrs" files of the folder (extension in any case), sorted by name.
std::vector<std::string> BibliothekListe(const std::filesystem::path& ordner);

// "Speichern": ".wrs" is appended to a name without "."; the script is written
// followed by CR LF. False for a refused name or when writing fails.
bool BibliothekSpeichern(const std::filesystem::path& ordner, std::string_view name,
                         std::string_view skript);

// "Laden": the file named exactly as typed, every line followed by CR LF.
std::optional<std::string> BibliothekLaden(const std::filesystem::path& ordner,
                                           std::string_view name);

// "Löschen": ".wrs" is appended to a name without "."; false when refused or
// when nothing was deleted.
bool BibliothekLoeschen(const std::filesystem::path& ordner, std::string_view name);

}  // namespace orvalo
