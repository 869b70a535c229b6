#pragma once
// The fixed texts of the HTML editor: the two page templates of "&Neu" and
// "Neu &MathML", the formula block of "MathML", the file filter of the open
// and save dialogs, the captions and the info text. Lines end in CR LF.
#include <string>
#include <string_view>

namespace orvalo {

inline constexpr std::string_view kQuillonTitel = "Orvalo 3D HTML-Editor";
inline constexpr std::string_view kQuillonInfo =
    "Der kleine HTML-Editor ist Teil des Mathematikprogrammes 'Orvalo 3D' und dient dem "
    "Anzeigen und Bearbeiten von Bildern (SVG) und Text (HTML/XML).";
inline constexpr std::string_view kStartseite = "willkommen.htm";
inline constexpr std::string_view kEinstellungsdatei = "quillon.txt";
inline constexpr std::string_view kNotizdatei = "qnotiz.txt";
inline constexpr std::string_view kTippSeite = "html/tipp.htm";
inline constexpr std::string_view kNeueSeite = "neu.htm";

// "&Neu": HTML page in Windows-1252 with an empty body.
std::string SeitenVorlage();
// "Neu &MathML": the page frame that binds the prefix "m" to the MathML
// renderer, so formulas converted into it are shown.
std::string MathMLVorlage();

// "MathML": the selected formula text s as a commented block of prefixed
// MathML, CR LF before and after:
//   <!-- Beginn Formel:  s  -->  <font size="" face="">  MathML  </font>  <!-- …Ende… -->
std::string FormelBlock(std::string_view formel);

// One entry of the open and save dialogs' filter: what the list shows and
// the pattern.
struct Dateifilter {
  std::string_view beschreibung;
  std::string_view muster;
};
inline constexpr Dateifilter kDateifilter[] = {
    {"*.htm (HTML)", "*.htm"},
    {"*.htx (HTML mit Formel)", "*.htx"},
    {"*.svg (Scalable Vector Graphics)", "*.svg"},
    {"*.wrl (VRML)", "*.wrl"},
    {"*.xml (XML-Dateien)", "*.xml"},
    {"*.* (alle Dateien)", "*"},
};

}  // namespace orvalo
