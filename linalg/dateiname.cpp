/*
 * Checks typed file names and maps them to files in one folder, matching the extension without
 * regard to case. DateiImOrdner first runs DateinameFehler, cuts the name at its first dot with
 * NameVorPunkt, then searches the DateienImOrdner listing for stem plus extension or, failing
 * that, a file whose extension differs only in case. Case folding through Klein covers ASCII
 * letters only.
 */
#include "linalg/dateiname.h"

#include <algorithm>

namespace orvalo {
namespace fs = std::filesystem;
namespace {

// Only A–Z are folded; every other byte, including those of multibyte UTF-8 letters, compares
// unchanged.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool GleichOhneGross(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Klein(x) == Klein(y); });
}

// Strict ordering for std::sort: "a.gls" comes before "B.gls", which a plain byte comparison would
// put first.
bool KleinerOhneGross(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Klein(x) < Klein(y); });
}

}  // namespace

// The first failing check gives the message: "../x" is refused for its slash before the ".." test
// is reached.
std::optional<std::string> DateinameFehler(std::string_view name) {
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return "Der Dateiname darf keine Steuerzeichen enthalten.";
  if (name.find_first_of("/\\") != std::string_view::npos)
    return "Der Dateiname darf keine Ordnerangabe enthalten (\xE2\x80\x9E/\xE2\x80\x9C oder "
           "\xE2\x80\x9E\\\xE2\x80\x9C); die Datei liegt immer im angezeigten Ordner.";
  // Any "..", so "a..b" is refused as well.
  if (name.find("..") != std::string_view::npos)
    return "Der Dateiname darf nicht \xE2\x80\x9E..\xE2\x80\x9C enthalten.";
  // Only the stem must hold a non-space: "", ".gls" and "  .txt" all get the request to enter a
  // name.
  std::string stamm = NameVorPunkt(name);
  if (stamm.find_first_not_of(' ') == std::string::npos)
    return "Bitte geben Sie einen Dateinamen ein.";
  return std::nullopt;
}

// Without a dot, find gives npos and substr keeps the whole name.
std::string NameVorPunkt(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

DateiWahl DateiImOrdner(const fs::path& ordner, std::string_view name, std::string_view endung) {
  DateiWahl wahl;
  if (auto fehler = DateinameFehler(name)) {
    wahl.meldung = *fehler;
    return wahl;
  }
  const std::string stamm = NameVorPunkt(name);
  const std::string gesucht = stamm + std::string(endung);
  for (const std::string& vorhanden : DateienImOrdner(ordner, endung)) {
    if (vorhanden == gesucht) {
      wahl.datei = ordner / gesucht;
      return wahl;
    }
    // The stem must match byte for byte, and only the extension may differ in case. The first such
    // file in sorted order is kept, but the loop goes on in case an exact match follows.
    if (!wahl.datei && vorhanden.size() == gesucht.size() &&
        vorhanden.compare(0, stamm.size(), stamm) == 0 &&
        GleichOhneGross(std::string_view(vorhanden).substr(stamm.size()), endung))
      wahl.datei = ordner / vorhanden;
  }
  // No file exists yet, so the result is the path that saving will create.
  if (!wahl.datei) wahl.datei = ordner / gesucht;
  return wahl;
}

std::vector<std::string> DateienImOrdner(const fs::path& ordner, std::string_view endung) {
  std::vector<std::string> namen;
  std::error_code ec;
  // The error code ends the loop on an unreadable folder or a failed step, keeping the names
  // collected so far.
  for (auto it = fs::directory_iterator(ordner, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code fehler;
    if (!it->is_regular_file(fehler)) continue;
    std::string name = it->path().filename().string();
    // The name must be strictly longer than the extension, so a file named only ".gls" is not
    // listed.
    if (name.size() > endung.size() &&
        GleichOhneGross(std::string_view(name).substr(name.size() - endung.size()), endung))
      namen.push_back(std::move(name));
  }
  std::sort(namen.begin(), namen.end(), KleinerOhneGross);
  return namen;
}

void DateiLoeschen(const fs::path& datei) {
  std::error_code ec;
  fs::remove(datei, ec);
}

}  // namespace orvalo
