// Dependencies point one way: windows → logic → common. The test reads every
// #include of the source tree and checks it against the layout:
//   logic folders   no Qt, no gui/, no windows, only the logic below them
//   <sub>/fenster/  its own logic, other logic, gui/; no other subsystem's windows
//   gui/            common/ and Qt only
//   shell/          anything; nothing outside shell/ includes from shell/
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The logic folders and the logic folders each may include.
const std::map<std::string, std::set<std::string>> kLogik = {
    {"common", {}},
    {"numbers", {"common"}},
    {"vrml", {"numbers", "common"}},
    {"formula", {"numbers", "common"}},
    {"kit", {"vrml", "numbers", "common"}},
    {"geometry", {"kit", "vrml", "formula", "numbers", "common"}},
    {"linalg", {"formula", "numbers", "common"}},
    {"vectors", {"kit", "vrml", "formula", "numbers", "common"}},
    {"triangles", {"formula", "numbers", "common"}},
    {"htmleditor", {"formula", "numbers", "common"}},
};

struct Einbindung {
  std::string datei;  // relative to the source tree
  std::string ziel;   // what is included
  bool qt;            // <Q…> or <Qt…/…>
};

std::vector<Einbindung> AlleEinbindungen(const fs::path& wurzel, int& dateien) {
  const std::regex muster(R"re(^\s*#\s*include\s*([<"])([^">]+)[">])re");
  std::vector<Einbindung> alle;
  for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name == "node_modules" || name[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string endung = it->path().extension().string();
    if (!it->is_regular_file() || (endung != ".cpp" && endung != ".h")) continue;
    ++dateien;
    std::ifstream ein(it->path());
    const std::string datei = fs::relative(it->path(), wurzel).generic_string();
    for (std::string zeile; std::getline(ein, zeile);) {
      std::smatch m;
      if (!std::regex_search(zeile, m, muster)) continue;
      const std::string ziel = m[2];
      alle.push_back({datei, ziel, m[1] == "<" && ziel.size() > 1 && ziel[0] == 'Q' &&
                                       (std::isupper(static_cast<unsigned char>(ziel[1])) ||
                                        ziel.rfind("Qt", 0) == 0)});
    }
  }
  return alle;
}

std::string Erster(const std::string& pfad) { return pfad.substr(0, pfad.find('/')); }
bool IstFenster(const std::string& pfad) { return pfad.find("/fenster/") != std::string::npos; }

// The rule that the include breaks, or "" when it is allowed.
std::string Verstoss(const Einbindung& e) {
  const std::string ordner = Erster(e.datei);
  const bool projektKopf = !e.qt && e.ziel.find('/') != std::string::npos &&
                           fs::path(e.ziel).extension() == ".h";
  const std::string zielOrdner = projektKopf ? Erster(e.ziel) : "";
  if (zielOrdner == "shell" && ordner != "shell") return "nur shell/ bindet shell/ ein";
  if (ordner == "gui") {
    // System headers such as <sys/socket.h> are no project folders.
    if (projektKopf && kLogik.count(zielOrdner) && zielOrdner != "common")
      return "gui/ hängt nur von common/ ab";
    return "";
  }
  const auto logik = kLogik.find(ordner);
  if (logik == kLogik.end()) return "";  // shell/, manual/, bench/, fuzz/
  if (IstFenster(e.datei)) {
    if (projektKopf && IstFenster(e.ziel) && zielOrdner != ordner && ordner != "htmleditor")
      return "ein Fenster bindet keine Fenster anderer Teile ein";
    return "";
  }
  if (e.qt) return "Logik ohne Qt";
  if (!projektKopf) return "";
  if (zielOrdner == "gui" || IstFenster(e.ziel)) return "Logik bindet keine Fenster ein";
  if (zielOrdner != ordner && !logik->second.count(zielOrdner) && kLogik.count(zielOrdner))
    return "Logik nur von tieferer Logik abhängig";
  return "";
}

TEST(Architektur, AbhaengigkeitenZeigenNachUnten) {
  int dateien = 0;
  const std::vector<Einbindung> alle = AlleEinbindungen(ORVALO_QUELLEN, dateien);
  ASSERT_GT(dateien, 100) << "Quellbaum nicht gefunden: " ORVALO_QUELLEN;
  for (const Einbindung& e : alle) {
    const std::string v = Verstoss(e);
    EXPECT_EQ(v, "") << e.datei << " bindet " << e.ziel << " ein";
  }
}

// The checker itself: one allowed and one forbidden include of each rule.
TEST(Architektur, RegelnErkennenVerstoesse) {
  struct Fall {
    Einbindung e;
    bool erlaubt;
  };
  const Fall faelle[] = {
      {{"kit/modell.cpp", "vrml/vrml.h", false}, true},
      {{"kit/modell.cpp", "QString", true}, false},
      {{"kit/modell.cpp", "gui/browser.h", false}, false},
      {{"kit/modell.cpp", "shell/kommandozeile.h", false}, false},
      {{"vrml/formen.cpp", "kit/modell.h", false}, false},
      {{"numbers/tests/x.cpp", "kit/modell.h", false}, false},
      {{"kit/fenster/baukasten.cpp", "QWidget", true}, true},
      {{"kit/fenster/baukasten.cpp", "gui/browser.h", false}, true},
      {{"kit/fenster/baukasten.cpp", "numbers/fenster/form72.h", false}, false},
      {{"kit/fenster/baukasten.cpp", "shell/anwendungszustand.h", false}, false},
      {{"gui/browser.cpp", "common/programmverzeichnis.h", false}, true},
      {{"gui/browser.cpp", "kit/modell.h", false}, false},
      {{"shell/orvalo.cpp", "kit/fenster/baukasten.h", false}, true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Verstoss(f.e).empty(), f.erlaubt) << f.e.datei << " → " << f.e.ziel;
}

}  // namespace
