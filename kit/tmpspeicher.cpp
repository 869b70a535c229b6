/*
 * Rewrites the settings file's last record, which names the directory for temporary files, by
 * cutting the text at its marker and appending the new path. The file is read first and is written
 * only when the marker was found.
 */
#include "kit/tmpspeicher.h"

#include "common/textdatei.h"
#include "common/textkodierung.h"

namespace orvalo {

std::optional<std::string> TmpSpeicherEintragen(std::string_view einstellungen,
                                                std::string_view verzeichnis) {
  auto p = einstellungen.find(kTmpMarke);
  if (p == std::string_view::npos || p == 0) return std::nullopt;
  std::string neu(einstellungen.substr(0, p));
  neu += kTmpMarke;
  neu += verzeichnis;
  neu += "\r\n";
  return neu;
}

bool TmpSpeicherSpeichern(const std::filesystem::path& einstellungsdatei,
                          std::string_view verzeichnis) {
  auto text = TextDateiLesen(einstellungsdatei);
  if (!text) return false;
  auto neu = TmpSpeicherEintragen(*text, verzeichnis);
  if (!neu) return false;
  // Converting to Windows-1252 and back returns the same text only when every character of the new
  // text exists in that code page.
  bool darstellbar = NachUtf8(NachWindows1252(*neu)) == *neu;
  return TextDateiSchreiben(einstellungsdatei, *neu,
                            darstellbar ? Kodierung::Windows1252 : Kodierung::Utf8);
}

}  // namespace orvalo
