// trivox without windows (sanitizer and headless builds): the command line only.
#include <iostream>

#include "shell/kommandozeile.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (!orvalo::IstKommandozeilenAufruf(argumente)) {
    std::cerr << "trivox: Diese Ausgabe ist ohne Fenster gebaut.\n" << orvalo::Hilfetext();
    return 2;
  }
  return orvalo::KommandozeileAusfuehren(argumente, std::cout, std::cerr);
}
