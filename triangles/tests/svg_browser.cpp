// Browser check of the triangle pictures: writes the SVG of a few triangles
// with `--dreieck … --svg`, loads each as an image in headless Chromium and
// expects the browser to decode it as a picture of the declared size.
// Arguments: CHROMIUM WORK_FOLDER. Exit 0 when every picture loads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "triangles/dreieckaufruf.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: svg_browser CHROMIUM ORDNER\n";
    return 2;
  }
  fs::path ordner = argv[2];
  fs::create_directories(ordner);
  const std::vector<std::vector<std::string>> aufgaben = {
      {"a=3", "b=4", "c=5"}, {"a=5", "b=7", "alfa=30"}, {"b=2", "c=3", "gamma=120"},
      {"--rechtwinklig", "c=4", "h=2"}};
  std::string seite = "<html><body>\n";
  for (std::size_t i = 0; i < aufgaben.size(); ++i) {
    std::string name = "bild" + std::to_string(i) + ".svg";
    std::vector<std::string> argumente = aufgaben[i];
    argumente.insert(argumente.end(), {"--svg", (ordner / name).string()});
    std::ostringstream aus, fehler;
    if (orvalo::DreieckBerechnen(argumente, ",", aus, fehler) != 0) {
      std::cerr << fehler.str();
      return 1;
    }
    seite += "<img src='" + name + "' onload=\"document.body.setAttribute('data-b" +
             std::to_string(i) + "', this.naturalWidth > 500 ? 'geladen' : 'leer')\">\n";
  }
  seite += "</body></html>\n";
  std::ofstream(ordner / "bilder.htm") << seite;

  std::string befehl = std::string(argv[1]) +
                       " --headless --no-sandbox --disable-gpu --dump-dom file://" +
                       fs::absolute(ordner / "bilder.htm").string() + " 2>/dev/null";
  std::string dom;
  if (FILE* rohr = popen(befehl.c_str(), "r")) {
    char puffer[4096];
    while (std::fgets(puffer, sizeof puffer, rohr)) dom += puffer;
    pclose(rohr);
  }
  int fehlend = 0;
  for (std::size_t i = 0; i < aufgaben.size(); ++i) {
    if (dom.find("data-b" + std::to_string(i) + "=\"geladen\"") != std::string::npos) continue;
    std::cerr << "Bild " << i << " wird nicht als SVG angezeigt\n";
    ++fehlend;
  }
  if (fehlend) std::cerr << dom.substr(0, 400) << "\n";
  return fehlend ? 1 : 0;
}
