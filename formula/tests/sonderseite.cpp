// Writes the reference page of the formula editor (data/Formel/sonder.htm)
// from the converter's entity table.
#include <fstream>
#include <iostream>

#include "formula/sonderzeichen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Aufruf: formula_sonderseite sonder.htm\n";
    return 2;
  }
  std::ofstream(argv[1], std::ios::binary) << orvalo::SonderzeichenSeite();
  return std::cout ? 0 : 1;
}
