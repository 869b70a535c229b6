#include "common/programmverzeichnis.h"

#include <cstdlib>
#include <system_error>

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
  if (!ProgrammOrdner().empty() && fs::is_directory(neben, ec)) return neben;
  fs::path quelle = Umgebung("ORVALO_SOURCE_DIR");
  if (quelle.empty()) quelle = ORVALO_SOURCE_DIR;
  if (fs::is_directory(quelle / teil, ec)) return quelle / teil;
  return fs::path(ORVALO_SHARE_DIR) / teil;
}

}  // namespace

fs::path ProgrammOrdner() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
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

bool ProgrammverzeichnisEinrichten() {
  std::error_code ec;
  fs::path ziel = Programmverzeichnis();
  fs::create_directories(ziel, ec);
  if (!fs::is_directory(ziel, ec)) return false;
  fs::path quelle = DatenQuelle();
  if (!fs::is_directory(quelle, ec)) return true;
  for (auto it = fs::recursive_directory_iterator(quelle, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::path relativ = fs::relative(it->path(), quelle, ec);
    fs::path dort = ziel / relativ;
    if (it->is_directory(ec)) {
      fs::create_directories(dort, ec);
    } else if (!fs::exists(dort, ec)) {
      fs::copy_file(it->path(), dort, ec);
    }
  }
  return true;
}

}  // namespace orvalo
