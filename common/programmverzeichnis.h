#pragma once
// The per-user, writable program directory and the installed read-only files.
//  - Program directory: $TRIVOX_HOME, else $XDG_DATA_HOME/trivox, else
//    ~/.local/share/trivox. Seeded on first use with a copy of the data files.
//  - Installed data and viewer: <prefix>/share/trivox/{data,web}, or, when the
//    programs run from the build tree, the source tree's data/ and web/.
#include <filesystem>

namespace orvalo {

std::filesystem::path Programmverzeichnis();

// Creates the program directory when missing and copies every data file that
// is not there yet (never overwrites what the user changed). False when the
// directory cannot be created.
bool ProgrammverzeichnisEinrichten();

// The settings file "3d.txt" in the program directory.
std::filesystem::path EinstellungsDatei();

// Folder with the shipped data files (3d.txt, html/, Script/ …).
std::filesystem::path DatenQuelle();

// Folder with the viewer pages and scripts (web/, with node_modules).
std::filesystem::path WebVerzeichnis();

// Directory of the running executable (for finding quillon beside trivox).
std::filesystem::path ProgrammOrdner();

}  // namespace orvalo
