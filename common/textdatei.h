#pragma once
// Reading and writing the program's text files. Readers accept Windows-1252 and
// UTF-8 and take at most kHoechsteDateigroesse bytes; writers go through a
// temporary file and an atomic rename so that a crash or a full disk never
// leaves a half-written file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

enum class Kodierung { Utf8, Windows1252 };

// No file the programs read (scripts, task files, systems, pages, settings)
// may be larger: a bigger one, or an endless device, is refused.
inline constexpr std::uintmax_t kHoechsteDateigroesse = 64u << 20;

enum class LeseFehler { Keiner, NichtLesbar, ZuGross };

// The whole file as UTF-8, or nothing when it cannot be read (missing,
// unreadable, a directory) or is larger than kHoechsteDateigroesse; `grund`,
// when given, says which.
std::optional<std::string> TextDateiLesen(const std::filesystem::path& datei,
                                          LeseFehler* grund = nullptr);

// The German message for a file that TextDateiLesen refused, without the
// program's name: "Die Datei "…" kann nicht gelesen werden." or "… ist zu groß …".
std::string LeseFehlerMeldung(const std::filesystem::path& datei, LeseFehler grund);

// Writes the UTF-8 text in the given encoding, atomically. False on failure.
bool TextDateiSchreiben(const std::filesystem::path& datei, std::string_view utf8,
                        Kodierung kodierung);

// Bytes as they are, atomically: a temporary file "<name>.trivox-tmp-XXXXXX"
// beside the target (created exclusively), synced, renamed over the target,
// and the directory synced. A symbolic link is followed (its target is
// replaced, the link stays); an existing file keeps its permissions; a
// character device or FIFO (/dev/null, /dev/stdout) is written directly. A
// directory is refused.
bool DateiSchreibenAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Removes the temporary files of DateiSchreibenAtomar in `ordner` and its
// subfolders that are older than `alter` (left behind by a killed program).
void AlteTempDateienEntfernen(const std::filesystem::path& ordner,
                              std::chrono::seconds alter = std::chrono::minutes(10));

// Splits at CR LF, LF or lone CR; a final line break gives no empty last line.
std::vector<std::string> Zeilen(std::string_view text);

// Turns every line end into CR LF.
std::string MitCrLf(std::string_view text);

}  // namespace orvalo
