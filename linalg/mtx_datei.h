#pragma once
// Stored matrices, ".MTX": plain text, one value per line, CR LF.
//   line 1         n, a whole number (blanks around it allowed)
//   lines 2–101    M1 row by row (row 1 columns 1 … 10, then row 2 …)
//   lines 102–201  M2;  lines 202–301  M3
// Every value in plain form (" 2", "-1.5", " .25"); all 10 × 10 cells are
// stored whatever n is. The files live in the program directory's
// "Matrizen" folder.
//
// Reading accepts any bytes: each line is read as its leading decimal number
// (unreadable lines are 0); a short file fills the cells it reaches and
// leaves the others; an n that is no whole number from 2 to 10 is ignored.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "linalg/matrix.h"

namespace orvalo {

inline constexpr std::string_view kMtxEndung = ".MTX";
inline constexpr std::string_view kMatrizenOrdner = "Matrizen";

// The file text of the three tables and n (the grids are not read here).
std::string MtxText(const MatrixFenster& fenster);

// Reads a file text into the tables (and n when usable), then shows every
// cell of the three grids in plain form.
void MtxTextLesen(std::string_view text, MatrixFenster& fenster);

// "S&peichern": reads the grids, writes the file; false when it could not be
// written (the window stays silent about it).
bool MtxSpeichern(const std::filesystem::path& datei, MatrixFenster& fenster);

// "L&aden": false when the file could not be read; the tables then stay as
// they were and the grids are redrawn in plain form.
bool MtxLaden(const std::filesystem::path& datei, MatrixFenster& fenster);

// The ".MTX" files of a folder, as the file list shows them.
std::vector<std::string> MtxDateien(const std::filesystem::path& ordner);

// The folder of the .MTX files in a program directory (created when missing).
std::filesystem::path MatrizenOrdner(const std::filesystem::path& programmverzeichnis);

}  // namespace orvalo
