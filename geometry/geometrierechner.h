#pragma once
// The files of the geometry calculator in the directory for temporary files:
// "geometrierechner.htx" (the page in formula markup), "geometrierechner.htm"
// (formulas as MathML, with the page-script line), "tmp" n ".wrl" (the world
// of task line n, beside the page that embeds it) and "tmp.wrl" (the empty
// world on opening). A window calls these with its TmpSpeicher folder:
//
//   GeometrieOptionen o;  o.dezimalzeichen = ",";
//   auto ergebnis = GeometrieBerechnen(text1, o, kit.objekttabelle, vrml);
//   GeometrieSchreiben(ergebnis, tmp);   // then refresh the browser control
#include <filesystem>
#include <optional>
#include <string>

#include "formula/seitenskript.h"  // MathMLSeite: the .htm of the .htx page
#include "geometry/bericht.h"

namespace orvalo {

// Writes the worlds, then the .htx and the .htm (Windows-1252, each text
// followed by one line end; worlds UTF-8), every file atomically. A file that
// cannot be written is skipped; returns the first such path, or nothing.
std::optional<std::filesystem::path> GeometrieSchreiben(const GeometrieErgebnis& ergebnis,
                                                        const std::filesystem::path& ordner);

// The empty world: VrmlKopf and VrmlEnde with the rotation sensor on.
std::string LeereWelt(const VrmlZustand& vrml);

// Opening the window: the empty world "tmp.wrl" and the empty page
// "geometrierechner.htm". False when a file could not be written.
bool GeometrieOeffnen(const std::filesystem::path& ordner, const VrmlZustand& vrml);

// "CE": deletes tmp1.wrl … tmp99.wrl in the folder where they are written and
// writes the empty world ("tmp.wrl") and the empty page again.
bool GeometrieLeeren(const std::filesystem::path& ordner, const VrmlZustand& vrml);

}  // namespace orvalo
