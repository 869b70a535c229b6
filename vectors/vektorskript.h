#pragma once
// The drawing script of the vector window and its compilation into a world.
//
// The window's script knows nine statements, one a line:
//   Global rgb(220,220,220),rgb(100,100,100),rgb(120,120,120),0.80,1
//   KS rgb(200,200,255), 0.80 , 6 , 1 , 0 , 0 , 1 , 0 , 0 , 8 , 0
//   Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 0, 0, 0.025
//   Text, Punkt, Strecke, Gerade, Fläche, Ebene
// The statements are the construction kit's, read by the kit's value reader
// and drawn by the kit's handlers, with two of the window's own: its "Global"
// line sets only the look of the support faces (it has no background, text
// rotation or scale), and its "Gerade" line ends in support flag and
// thickness. A line that starts with "/" is skipped. The first two keywords
// count in the forms "GLOBAL", "Global", "global" and "TEXT", "Text", "text",
// the others in any case; a keyword counts at the start of a line or after
// a "#".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The world text of a script (VrmlKopf, the pieces in script order,
// VrmlEnde). `vrml` gives the look and the scale (Faktor); the compilation
// works on a copy, so the kit's defined points, object table and collected
// scripts stay as they are. `ksGroesse` is the size N that planes parallel to
// the z-axis span (-N … N); `stuetz` the kit's support look. Writes no file.
std::string VektorSkriptUebersetzen(std::string_view skript, bool sensor, double ksGroesse,
                                    const VrmlZustand& vrml, const StuetzLook& stuetz = {});

// Writes the world with a final CR LF as "tmp1.wrl" into the directory for
// temporary files (the program directory when not set). The file to show, or
// nothing when it could not be written (the previous world stays).
std::optional<std::filesystem::path> VektorWeltSchreiben(const std::string& welt,
                                                         const VrmlZustand& vrml,
                                                         const std::filesystem::path& programm);

}  // namespace orvalo
