#pragma once
// The per-user, writable program directory and the installed read-only files.
//  - Program directory: $TRIVOX_HOME, else $XDG_DATA_HOME/trivox, else
//    ~/.local/share/trivox. Seeded on first use with a copy of the data files.
//  - Installed data and viewer: <prefix>/share/trivox/{data,web}, or, when the
//    programs run from the build tree, the source tree's data/ and web/.
#include <filesystem>
#include <vector>

namespace orvalo {

std::filesystem::path Programmverzeichnis();

// Creates the program directory when missing and copies every data file that
// is not there yet, each atomically. A shipped file is seeded once: the list
// ".mitgeliefert" in the program directory remembers it, so a sample the user
// deleted stays deleted. A file that is empty where the shipped one is not (a
// copy cut short by a full disk) is copied again; nothing else the user has is
// ever overwritten. A failed copy does not stop the others; `fehlgeschlagen`,
// when given, receives the files that could not be copied. Temporary files
// left behind by a killed program are removed. False when the directory
// cannot be created.
bool ProgrammverzeichnisEinrichten(std::vector<std::filesystem::path>* fehlgeschlagen = nullptr);

// The settings file "3d.txt" in the program directory.
std::filesystem::path EinstellungsDatei();

// Folder with the shipped data files (3d.txt, html/, Script/ …).
std::filesystem::path DatenQuelle();

// Folder with the viewer pages and scripts (web/, with node_modules).
std::filesystem::path WebVerzeichnis();

// Directory of the running executable (for finding quillon beside trivox).
std::filesystem::path ProgrammOrdner();

}  // namespace orvalo
