#pragma once
// Tests check generated worlds with the project's VRML check
// (scripts/vrml-pruefen: a real VRML parser, any message is a failure).
// Each world goes into a scratch file of its own process, so parallel test
// runs never read each other's worlds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvalo::vrmlpruefung {

struct Ergebnis {
  int status = -1;         // exit code of the check; 0 = clean
  std::string meldungen;   // what it printed
  bool gueltig() const { return status == 0 && meldungen.empty(); }
};

// Checks a world file; `mitErweiterungen` declares the extension nodes first.
inline Ergebnis DateiPruefen(const std::filesystem::path& datei, bool mitErweiterungen = true) {
  const std::string befehl = std::string("sh '") + ORVALO_VRML_PRUEFER + "' " +
                             (mitErweiterungen ? "--ext '" : "'") + datei.string() + "' 2>&1";
  Ergebnis e;
  if (FILE* rohr = ::popen(befehl.c_str(), "r")) {
    char puffer[4096];
    while (std::size_t n = std::fread(puffer, 1, sizeof puffer, rohr)) e.meldungen.append(puffer, n);
    const int status = ::pclose(rohr);
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return e;
}

// Writes the world text to <temp>/orvalo_<pid>_<name>.wrl, checks it, removes it.
inline Ergebnis Pruefen(const std::string& welt, const std::string& name) {
  const std::filesystem::path datei = std::filesystem::temp_directory_path() /
                                      ("orvalo_" + std::to_string(::getpid()) + "_" + name + ".wrl");
  std::ofstream(datei, std::ios::binary) << welt << "\r\n";
  Ergebnis e = DateiPruefen(datei);
  std::filesystem::remove(datei);
  return e;
}

}  // namespace orvalo::vrmlpruefung
