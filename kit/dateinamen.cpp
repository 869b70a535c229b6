/*
 * Derives proposed file names from a path and writes or loads script and world file texts through
 * the common text-file functions. Saving appends one CR LF; loading ends each line with CR LF.
 * Scripts are written as Windows-1252, worlds as UTF-8.
 */
#include "kit/dateinamen.h"

#include "common/textdatei.h"

namespace orvalo {

std::string NameOhneEndung(std::string_view pfad) {
  // The file's own name starts after the last separator ("/" or "\").
  const std::size_t trenner = pfad.find_last_of("/\\");
  const std::size_t start = trenner == std::string_view::npos ? 0 : trenner + 1;
  // Dots before the last separator belong to folders and are skipped; without a dot the whole path
  // stays: "/a/b.c/kugel.tar.txt" gives "/a/b.c/kugel".
  const std::size_t punkt = pfad.find('.', start);
  return std::string(pfad.substr(0, punkt));
}

std::string NameMitEndung(std::string_view pfad, std::string_view endung) {
  return NameOhneEndung(pfad) + std::string(endung);
}

std::string SkriptDateiText(std::string_view skript) { return std::string(skript) + "\r\n"; }

std::string WeltDateiText(std::string_view welt) { return std::string(welt) + "\r\n"; }

std::string ZeilenMitCrLf(std::string_view dateiText) {
  std::string text;
  for (const std::string& zeile : Zeilen(dateiText)) text += zeile + "\r\n";
  return text;
}

std::optional<std::string> SkriptDateiLaden(const std::filesystem::path& datei) {
  std::error_code ec;
  // The error_code form reports a missing path or a folder as false instead of throwing.
  if (!std::filesystem::is_regular_file(datei, ec)) return std::nullopt;
  std::optional<std::string> inhalt = TextDateiLesen(datei);
  if (!inhalt) return std::nullopt;
  return ZeilenMitCrLf(*inhalt);
}

bool SkriptDateiSpeichern(const std::filesystem::path& datei, std::string_view skript) {
  return TextDateiSchreiben(datei, SkriptDateiText(skript), Kodierung::Windows1252);
}

bool WeltDateiSpeichern(const std::filesystem::path& datei, std::string_view welt) {
  return TextDateiSchreiben(datei, WeltDateiText(welt), Kodierung::Utf8);
}

}  // namespace orvalo
