/*
 * Locates the per-user program directory and the read-only shipped folders, and fills the first
 * from the second. Programmverzeichnis lets environment variables decide; TeilOrdner tries the
 * share folder beside the executable, then a source tree, then the configured share prefix.
 * ProgrammverzeichnisEinrichten walks the data folder, hands each file to Seeden, and records in
 * ".mitgeliefert" every name that is in place, so later runs leave out files the user deleted.
 */
#include "common/programmverzeichnis.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "common/textdatei.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

fs::path Umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return (wert && *wert) ? fs::path(wert) : fs::path();
}

// The installed share folder next to bin/ (so a relocated install works),
// else the configured prefix, else the source tree.
fs::path TeilOrdner(const char* teil) {
  std::error_code ec;
  fs::path neben = ProgrammOrdner().parent_path() / "share" / "trivox" / teil;
  // When /proc/self/exe cannot be read, the parent path is empty and `neben` would be a relative
  // "share/trivox/…" under the working directory, so that case is excluded first.
  if (!ProgrammOrdner().empty() && fs::is_directory(neben, ec)) return neben;
  fs::path quelle = Umgebung("ORVALO_SOURCE_DIR");
  // The ORVALO_SOURCE_DIR macro applies only when the variable of the same name is unset or empty.
  if (quelle.empty()) quelle = ORVALO_SOURCE_DIR;
  if (fs::is_directory(quelle / teil, ec)) return quelle / teil;
  return fs::path(ORVALO_SHARE_DIR) / teil;
}

}  // namespace

fs::path ProgrammOrdner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An error gives an empty path, which TeilOrdner checks for.
  return ec ? fs::path() : exe.parent_path();
}

fs::path Programmverzeichnis() {
  fs::path home = Umgebung("TRIVOX_HOME");
  if (!home.empty()) return home;
  fs::path xdg = Umgebung("XDG_DATA_HOME");
  if (!xdg.empty()) return xdg / "trivox";
  fs::path benutzer = Umgebung("HOME");
  if (benutzer.empty()) benutzer = fs::temp_directory_path();
  return benutzer / ".local" / "share" / "trivox";
}

fs::path EinstellungsDatei() { return Programmverzeichnis() / "3d.txt"; }

fs::path DatenQuelle() { return TeilOrdner("data"); }
fs::path WebVerzeichnis() { return TeilOrdner("web"); }

namespace {

constexpr const char* kGeliefertListe = ".mitgeliefert";

std::set<std::string> GeliefertLesen(const fs::path& ziel) {
  std::set<std::string> liste;
  if (auto text = TextDateiLesen(ziel / kGeliefertListe))
    for (std::string& zeile : Zeilen(*text)) liste.insert(std::move(zeile));
  return liste;
}

bool Leer(const fs::path& datei) {
  std::error_code ec;
  // On an error file_size returns the largest uintmax_t, and `!ec` is also required, so a missing
  // or unreadable file never counts as empty.
  return fs::file_size(datei, ec) == 0 && !ec;
}

// Copies one shipped file unless the user has it (or deleted it); true when
// the file is in place afterwards.
bool Seeden(const fs::path& quelle, const fs::path& dort, bool schonGeliefert) {
  std::error_code ec;
  // symlink_status counts a dangling link as present, so it is not copied over.
  const bool da = fs::exists(fs::symlink_status(dort, ec));
  const bool kaputt = da && fs::is_regular_file(dort, ec) && Leer(dort) && !Leer(quelle);
  // Example: a file that exists and is not broken, or one that is missing but already listed,
  // needs no copy and counts as in place, so it stays on the list.
  if ((da && !kaputt) || (!da && schonGeliefert)) return true;
  std::ifstream in(quelle, std::ios::binary);
  if (!in) return false;
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // Only bad() counts as a read error; reaching end of file is normal.
  return !in.bad() && DateiSchreibenAtomar(dort, bytes);
}

}  // namespace

bool ProgrammverzeichnisEinrichten(std::vector<fs::path>* fehlgeschlagen) {
  std::error_code ec;
  fs::path ziel = Programmverzeichnis();
  fs::create_directories(ziel, ec);
  if (!fs::is_directory(ziel, ec)) return false;
  AlteTempDateienEntfernen(ziel);
  fs::path quelle = DatenQuelle();
  // A missing data folder is not a failure: there is simply nothing to seed.
  if (!fs::is_directory(quelle, ec)) return true;
  const std::set<std::string> geliefert = GeliefertLesen(ziel);
  // Starting from the old list keeps names that are no longer in the source listed.
  std::set<std::string> jetzt = geliefert;
  for (auto it = fs::recursive_directory_iterator(quelle, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code fehler;
    const fs::path relativ = fs::relative(it->path(), quelle, fehler);
    const fs::path dort = ziel / relativ;
    // Folders are only created; if creation fails, the files inside fail in Seeden and are
    // reported there.
    if (it->is_directory(fehler)) {
      fs::create_directories(dort, fehler);
      continue;
    }
    const std::string name = relativ.generic_string();
    if (Seeden(it->path(), dort, geliefert.contains(name)))
      jetzt.insert(name);
    else if (fehlgeschlagen)
      fehlgeschlagen->push_back(dort);
  }
  // The list is rewritten only when it changed, with CR LF line ends that Zeilen splits back.
  if (jetzt != geliefert) {
    std::string text;
    for (const std::string& name : jetzt) text += name + "\r\n";
    DateiSchreibenAtomar(ziel / kGeliefertListe, text);
  }
  return true;
}

}  // namespace orvalo
