/*
 * Turns a typed library name into a file inside one folder, then lists, saves, loads or deletes
 * such files. Every name goes through BibliotheksNameZulaessig (via Datei) before any path is
 * formed. Saving and deleting first append ".wrs" to a name without a ".", while loading uses the
 * name exactly as typed. The file contents go through SkriptDateiSpeichern and SkriptDateiLaden.
 */
#include "kit/skriptbibliothek.h"

#include <algorithm>
#include <system_error>

#include "kit/dateinamen.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

std::string MitWrs(std::string_view name) {
  std::string n(name);
  // Any "." keeps the name as typed: "Würfel" becomes "Würfel.wrs", but "a.b" stays "a.b".
  if (n.find('.') == std::string::npos) n += ".wrs";
  return n;
}

bool IstWrs(const std::string& name) {
  if (name.size() < 4) return false;
  std::string endung = name.substr(name.size() - 4);
  // The extension is compared in lower case, so "HAUS.WRS" is listed too.
  std::transform(endung.begin(), endung.end(), endung.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return endung == ".wrs";
}

// The file for a name that passed the check, inside the folder.
std::optional<fs::path> Datei(const fs::path& ordner, const std::string& name) {
  if (!BibliotheksNameZulaessig(name)) return std::nullopt;
  return ordner / fs::path(name);
}

}  // namespace

bool BibliotheksNameZulaessig(std::string_view name) {
  if (name.empty() || name == ".") return false;
  // A ".." anywhere is refused, also inside a name such as "a..b".
  if (name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

std::vector<std::string> BibliothekListe(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code ec;
  // An error ends the listing without a message; names gathered so far are still sorted and
  // returned.
  for (auto it = fs::directory_iterator(ordner, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IstWrs(name) && it->is_regular_file(ec)) namen.push_back(name);
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

bool BibliothekSpeichern(const fs::path& ordner, std::string_view name, std::string_view skript) {
  std::optional<fs::path> datei = Datei(ordner, MitWrs(name));
  if (!datei) return false;
  std::error_code ec;
  // An error creating the folder is ignored; only the write's result is returned.
  fs::create_directories(ordner, ec);
  return SkriptDateiSpeichern(*datei, skript);
}

std::optional<std::string> BibliothekLaden(const fs::path& ordner, std::string_view name) {
  std::optional<fs::path> datei = Datei(ordner, std::string(name));
  if (!datei) return std::nullopt;
  return SkriptDateiLaden(*datei);
}

bool BibliothekLoeschen(const fs::path& ordner, std::string_view name) {
  std::optional<fs::path> datei = Datei(ordner, MitWrs(name));
  if (!datei) return false;
  std::error_code ec;
  // Only a regular file is removed: a missing file or a directory named "x.wrs" gives false.
  if (!fs::is_regular_file(*datei, ec)) return false;
  return fs::remove(*datei, ec);
}

}  // namespace orvalo
