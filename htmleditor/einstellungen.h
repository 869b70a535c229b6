#pragma once
// The HTML editor's settings file "quillon.txt" in the program directory: one
// whole number a line, in this order. Sizes and positions are in twips
// (1/1440 inch); the window state is 0 normal, 1 minimised, 2 maximised.
//   1        layout type (1 übereinander, 2 nebeneinander, 3 nur Browser, 4 nur Text)
//   0        window state
//   9000     width        7000  height       500  top     500  left
//   4000     browser area width               3000  browser area height
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalo {

enum class Ansicht { Uebereinander = 1, Nebeneinander = 2, NurBrowser = 3, NurText = 4 };

struct QuillonEinstellungen {
  Ansicht ansicht = Ansicht::Uebereinander;
  int fensterzustand = 0;
  int breite = 9000;
  int hoehe = 7000;
  int oben = 500;
  int links = 500;
  int browserBreite = 4000;
  int browserHoehe = 3000;
  bool operator==(const QuillonEinstellungen&) const = default;
};

// Reads the eight lines; a line that is missing or not a number, a layout
// type outside 1…4, a window state outside 0…2 or a size below 300 twips
// keeps its default value.
QuillonEinstellungen EinstellungenAusText(std::string_view text);
// The eight lines, each ending in CR LF.
std::string EinstellungenText(const QuillonEinstellungen& e);

QuillonEinstellungen EinstellungenLaden(const std::filesystem::path& datei);
bool EinstellungenSpeichern(const std::filesystem::path& datei, const QuillonEinstellungen& e);

}  // namespace orvalo
