#pragma once
// File names of the two file windows of the linear-algebra subsystem: the
// stored systems (".gls") and the stored matrices (".MTX"). A typed name names a file inside the window's folder only:
//   "beispiel.txt" → "<ordner>/beispiel.gls"   (cut before the first ".")
//   "../x", "a/b", "a\b", a name with a control character → refused with a
//   German message, nothing is touched.
// The extension's case does not matter: "Beispiel" finds "Beispiel.GLS" of
// the original program, and saving replaces that file instead of making a
// second one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// The German message for a name that may not be used, or nothing.
std::optional<std::string> DateinameFehler(std::string_view name);

// The name cut before its first "." ("beispiel.txt" → "beispiel").
std::string NameVorPunkt(std::string_view name);

// The file that a typed name means in the folder: stem + extension, or the
// existing file whose extension differs only in case. Nothing (and the
// message) when the name is refused.
struct DateiWahl {
  std::optional<std::filesystem::path> datei;
  std::string meldung;
};
DateiWahl DateiImOrdner(const std::filesystem::path& ordner, std::string_view name,
                        std::string_view endung);

// The names ("x.gls") of the regular files in the folder whose extension is
// `endung` in any case, sorted without regard to case. Empty when the folder
// cannot be read.
std::vector<std::string> DateienImOrdner(const std::filesystem::path& ordner,
                                         std::string_view endung);

// Deletes the file without asking; a missing file does nothing.
void DateiLoeschen(const std::filesystem::path& datei);

}  // namespace orvalo
