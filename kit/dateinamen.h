#pragma once
// File names and file texts of the kit's "Grafik" and "Script" menus and of
// the object library.
//
// The save and open dialogs share one proposed name. A name is cut from the
// first "." of the file's own name on (the folders of the path keep their
// dots), and the extension of the command is appended:
//   "/home/a/mein.projekt/kugel.txt"  →  "/home/a/mein.projekt/kugel.wrs"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// The name without everything from the first "." of its last part on.
std::string NameOhneEndung(std::string_view pfad);
// NameOhneEndung plus the extension (".wrs", ".wrl").
std::string NameMitEndung(std::string_view pfad, std::string_view endung);

// A script file holds the script box's text followed by one CR LF.
std::string SkriptDateiText(std::string_view skript);
// A world file holds the latest world followed by one CR LF.
std::string WeltDateiText(std::string_view welt);
// Loading reads a file line by line: every line followed by CR LF.
std::string ZeilenMitCrLf(std::string_view dateiText);

// Reads a script file (Windows-1252 or UTF-8) as the new script text; nothing
// when it cannot be read.
std::optional<std::string> SkriptDateiLaden(const std::filesystem::path& datei);
// Writes a script (Windows-1252) or world (UTF-8) file atomically.
bool SkriptDateiSpeichern(const std::filesystem::path& datei, std::string_view skript);
bool WeltDateiSpeichern(const std::filesystem::path& datei, std::string_view welt);

}  // namespace orvalo
