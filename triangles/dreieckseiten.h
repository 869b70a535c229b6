#pragma once
// The texts that the arbitrary-triangles window writes: the table row and the
// SVG picture of the current triangle, the table page and the picture page of
// the collected triangles, and the files they go into. Writers return text;
// only the *Schreiben functions touch files (atomically, CR LF line ends).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "triangles/beliebig.h"

namespace orvalo {

// The page that "Tabelle HTML" and "Grafik HTML" both write.
inline constexpr std::string_view kDreieckSeite = "dreieckBeliebig.htm";

// The current triangle as the collection takes it: its table row, its SVG
// picture and the picture's size in pixels (pattern "000").
struct AktuellesDreieck {
  std::string zeile, bild, breite, hoehe;
  bool Leer() const { return zeile.empty(); }
};

// What "S&ammeln" keeps of one triangle; the picture itself goes to a file.
struct GesammeltesDreieck {
  std::string zeile, breite, hoehe;
};
struct DreieckSammlung {
  std::vector<GesammeltesDreieck> dreiecke;  // numbered from 1
};

// The table row: one cell per part in field order, input cells dark red on
// light yellow. Values with "0.00" and the user's decimal separator.
std::string TabellenZeile(const BeliebigesDreieck& d, const std::array<bool, 6>& eingabe,
                          std::string_view dezimalzeichen);

// The SVG picture in centimetres: A at (2, hc + 1), B at (c + 2, hc + 1) and C
// at (b·cos alfa + 2, 1), the y axis pointing down. Each line ends in CR LF.
// The root names the SVG namespace: without it browsers show the XML tree
// instead of the picture.
std::string DreieckSvg(const BeliebigesDreieck& d);

// Row, picture and size of a solved triangle.
AktuellesDreieck AktuellesBilden(const BeliebigesDreieck& d, const std::array<bool, 6>& eingabe,
                                 std::string_view dezimalzeichen);

// "Dreieck01.svg" for number 1: the file of a collected picture.
std::string SammelbildName(int nummer);

// Adds the current triangle (the "HTML löschen" of the window is a clear()).
// Returns its number.
int Sammeln(DreieckSammlung& sammlung, const AktuellesDreieck& aktuell);

std::string TabellenSeite(const DreieckSammlung& sammlung);

// Each collected triangle's table and its picture, embedded by the file name
// "S&ammeln" wrote ("Dreieck01.svg": file names are case-sensitive here) with
// the registered type image/svg+xml, which browsers display themselves.
std::string GrafikSeite(const DreieckSammlung& sammlung);

// A picture file: the SVG text followed by CR LF. False when not writable.
bool SvgSchreiben(const std::filesystem::path& datei, std::string_view bild);

// The picture of collected triangle `nummer` into `verzeichnis`.
bool SammelbildSchreiben(const std::filesystem::path& verzeichnis, int nummer,
                         std::string_view bild);

// A page as "dreieckBeliebig.htm" into `verzeichnis` (Windows-1252, as its
// meta line says); the path written, or an empty path on failure.
std::filesystem::path SeiteSchreiben(const std::filesystem::path& verzeichnis,
                                     std::string_view seite);

}  // namespace orvalo
