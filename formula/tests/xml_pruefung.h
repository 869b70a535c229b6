#pragma once
// Well-formedness of MathML output with a real XML parser (xmllint): the
// output is wrapped in a document that declares the prefix "m" and every
// named entity it uses.
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace pruefung {

inline std::string XmlDokument(const std::string& mathml) {
  std::set<std::string> namen;
  static const std::regex kEntitaet("&([A-Za-z][A-Za-z0-9]*);");
  for (std::sregex_iterator it(mathml.begin(), mathml.end(), kEntitaet), ende; it != ende; ++it)
    namen.insert((*it)[1]);
  std::string dok = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE seite [\n";
  for (const std::string& n : namen)
    if (n != "amp" && n != "lt" && n != "gt" && n != "quot" && n != "apos") dok += "<!ENTITY " + n + " \"&#x2218;\">\n";
  dok += "]>\n<seite xmlns:m=\"http://www.w3.org/1998/Math/MathML\">" + mathml + "</seite>\n";
  return dok;
}

// Empty when well-formed, else xmllint's messages.
inline std::string XmlFehler(const std::string& mathml) {
#ifdef XMLLINT
  // A file of its own per call: tests run in parallel processes.
  std::string vorlage = ::testing::TempDir() + "formel_pruefung_XXXXXX";
  int fd = mkstemp(vorlage.data());
  if (fd < 0) return "Hilfsdatei nicht anlegbar";
  close(fd);
  const std::string datei = vorlage;
  std::ofstream(datei, std::ios::binary) << XmlDokument(mathml);
  std::string befehl = std::string(XMLLINT) + " --noout " + datei + " 2>&1";
  std::string meldung;
  if (FILE* rohr = popen(befehl.c_str(), "r")) {
    char puffer[512];
    while (std::fgets(puffer, sizeof puffer, rohr)) meldung += puffer;
    if (pclose(rohr) != 0 && meldung.empty()) meldung = "xmllint fehlgeschlagen";
  }
  std::remove(datei.c_str());
  return meldung;
#else
  (void)mathml;
  return "xmllint nicht gefunden (Debian-Paket libxml2-utils)";
#endif
}

}  // namespace pruefung
