/*
 * Writes and reads stored equation systems as one line per field. GlsDateiText flattens n and the
 * 110 fields, and GlsTextLesen parses them back, with GroesseLesen checking the size line.
 * GlsDateiLesen and GlsLaden wrap this with file access and the update of the window. GlsLaden
 * empties the result fields whether or not the read succeeds.
 */
#include "linalg/gls_datei.h"

#include "common/textdatei.h"
#include "linalg/dateiname.h"
#include "numbers/zahltext.h"

namespace orvalo {

// A whole number from 2 to 10 with blanks around it, else nothing.
std::optional<int> GroesseLesen(std::string_view zeile) {
  const std::size_t anfang = zeile.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return std::nullopt;
  zeile.remove_prefix(anfang);
  // The npos check above guarantees a non-blank character, so find_last_not_of cannot return npos
  // here and the trailing blanks are cut exactly.
  zeile.remove_suffix(zeile.size() - zeile.find_last_not_of(" \t") - 1);
  // Allowing at most three digits keeps n from overflowing; "010" still reads as 10.
  if (zeile.empty() || zeile.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : zeile) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // "1", "11" or "999" parse but fall outside 2 … 10 and give nothing.
  if (n < kGlsMinVariablen || n > kGlsMaxVariablen) return std::nullopt;
  return n;
}

std::string GlsDateiText(const GlsEingabe& eingabe) {
  std::string text = std::to_string(eingabe.n) + "\r\n";
  for (const auto& zeile : eingabe.felder)
    for (std::string feld : zeile) {
      // Decimal commas become points, so "0,5" is saved as "0.5".
      Ersetzen(",", ".", feld);
      // A field is one line: a line break typed into it would shift the rest.
      for (char& c : feld)
        if (c == '\r' || c == '\n') c = ' ';
      text += feld + "\r\n";
    }
  return text;
}

GlsGelesen GlsTextLesen(std::string_view text) {
  GlsGelesen gelesen;
  const std::vector<std::string> zeilen = Zeilen(text);
  if (zeilen.empty()) return gelesen;
  gelesen.n = GroesseLesen(zeilen[0]);
  std::size_t i = 1;
  for (auto& zeile : gelesen.felder)
    for (std::string& feld : zeile) {
      // A short file returns here, and the fields not reached keep their default empty strings.
      if (i >= zeilen.size()) return gelesen;
      const std::string& z = zeilen[i++];
      const std::size_t anfang = z.find_first_not_of(' ');
      // Only leading spaces are stripped, not tabs; a line of nothing but spaces leaves the field
      // empty.
      if (anfang != std::string::npos) feld = z.substr(anfang);
    }
  return gelesen;
}

bool GlsSpeichern(const std::filesystem::path& datei, const GlsEingabe& eingabe) {
  return TextDateiSchreiben(datei, GlsDateiText(eingabe), Kodierung::Windows1252);
}

std::optional<GlsGelesen> GlsDateiLesen(const std::filesystem::path& datei) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(datei, ec)) return std::nullopt;
  std::optional<std::string> inhalt = TextDateiLesen(datei);
  if (!inhalt) return std::nullopt;
  return GlsTextLesen(*inhalt);
}

bool GlsLaden(const std::filesystem::path& datei, GlsFenster& fenster) {
  std::optional<GlsGelesen> gelesen = GlsDateiLesen(datei);
  fenster.ergebnisse.fill("");
  if (!gelesen) {
    for (auto& zeile : fenster.eingabe.felder) zeile.fill("");
    return false;
  }
  fenster.eingabe.felder = gelesen->felder;
  // An unusable size line keeps the window's current n while the fields are still replaced.
  if (gelesen->n) fenster.eingabe.n = *gelesen->n;
  return true;
}

std::vector<std::string> GlsDateien(const std::filesystem::path& ordner) {
  return DateienImOrdner(ordner, kGlsEndung);
}

}  // namespace orvalo
