#pragma once
// Reading and writing the program's text files. Readers accept Windows-1252 and
// UTF-8; writers go through a temporary file and an atomic rename so that a
// crash or a full disk never leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

enum class Kodierung { Utf8, Windows1252 };

// The whole file as UTF-8, or nothing when it cannot be read.
std::optional<std::string> TextDateiLesen(const std::filesystem::path& datei);

// Writes the UTF-8 text in the given encoding, atomically. False on failure.
bool TextDateiSchreiben(const std::filesystem::path& datei, std::string_view utf8,
                        Kodierung kodierung);

// Bytes as they are, atomically.
bool DateiSchreibenAtomar(const std::filesystem::path& datei, std::string_view bytes);

// Splits at CR LF, LF or lone CR; a final line break gives no empty last line.
std::vector<std::string> Zeilen(std::string_view text);

// Turns every line end into CR LF.
std::string MitCrLf(std::string_view text);

}  // namespace orvalo
