// Writes a result page with every school formula of schulformeln.h and 300
// random formulas of whole constructs nested three deep, each converted by
// FormelnErsetzen inside the page frame that the page writers use. The
// browser test schulformeln_test.mjs opens it.
#include <fstream>
#include <iostream>
#include <random>

#include "formula/mathml.h"
#include "formula/seitenskript.h"
#include "schulformeln.h"
#include "zufallsformeln.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Aufruf: formula_schulseite SEITE.htm\n";
    return 2;
  }
  std::string seite =
      "<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\r\n<HEAD>\r\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
      "   <OBJECT\r\n      Id = MathPlayer\r\n"
      "      CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"\r\n   >\r\n   </OBJECT>\r\n"
      "   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n" +
      orvalo::SeitenSkriptZeile() + "\r\n<TITLE>Schulformeln</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
  for (const char* f : orvalo::kSchulformeln) seite += std::string("<p>$") + f + "$</p>\r\n";
  std::mt19937 zufall(3);
  auto wahl = [&](std::uint32_t n) { return zufall() % n; };
  for (int i = 0; i < 300; ++i) seite += "<p>$" + pruefung::Zufallsformel(wahl, 3) + "$</p>\r\n";
  seite += "</BODY>\r\n</HTML>\r\n";
  std::ofstream(argv[1], std::ios::binary) << orvalo::FormelnErsetzen(seite);
  return std::cout ? 0 : 1;
}
