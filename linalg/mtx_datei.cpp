/*
 * Saves and loads the matrix window's three tables as .MTX text. Saving first reads the grids into
 * the tables so that typed cells are stored. Loading parses the text through MtxTextLesen and then
 * redraws all three grids from the tables in plain form. AllesSchlichtZeigen does the same redraw
 * when the file cannot be read.
 */
#include "linalg/mtx_datei.h"

#include <optional>

#include "common/textdatei.h"
#include "linalg/dateiname.h"
#include "linalg/gls_datei.h"

namespace orvalo {
namespace {

void AllesSchlichtZeigen(MatrixFenster& f) {
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < kMatrixMax; ++r)
      for (int c = 0; c < kMatrixMax; ++c) f.gitter[g][r][c] = Schlichtform(f.tabellen[g][r][c]);
}

}  // namespace

std::string MtxText(const MatrixFenster& f) {
  std::string text = std::to_string(f.n) + "\r\n";
  for (const MatrixTabelle& t : f.tabellen)
    for (const auto& zeile : t)
      for (double wert : zeile) text += Schlichtform(wert) + "\r\n";
  return text;
}

void MtxTextLesen(std::string_view text, MatrixFenster& f) {
  const std::vector<std::string> zeilen = Zeilen(text);
  std::size_t i = 0;
  if (i < zeilen.size())
    if (std::optional<int> n = GroesseLesen(zeilen[i++])) f.n = *n;
  for (MatrixTabelle& t : f.tabellen)
    for (auto& zeile : t)
      for (double& wert : zeile)
        if (i < zeilen.size()) wert = ZelleLesen(zeilen[i++]);
  AllesSchlichtZeigen(f);
}

bool MtxSpeichern(const std::filesystem::path& datei, MatrixFenster& f) {
  GitterEinlesen(f);
  return TextDateiSchreiben(datei, MtxText(f), Kodierung::Windows1252);
}

bool MtxLaden(const std::filesystem::path& datei, MatrixFenster& f) {
  std::error_code ec;
  std::optional<std::string> inhalt;
  // is_regular_file with an error code does not throw; a missing path or a folder counts as
  // unreadable.
  if (std::filesystem::is_regular_file(datei, ec)) inhalt = TextDateiLesen(datei);
  if (!inhalt) {
    AllesSchlichtZeigen(f);
    return false;
  }
  MtxTextLesen(*inhalt, f);
  return true;
}

std::vector<std::string> MtxDateien(const std::filesystem::path& ordner) {
  return DateienImOrdner(ordner, kMtxEndung);
}

std::filesystem::path MatrizenOrdner(const std::filesystem::path& programmverzeichnis) {
  std::filesystem::path ordner = programmverzeichnis / kMatrizenOrdner;
  std::error_code ec;
  // A creation failure is ignored, and the path is returned either way.
  std::filesystem::create_directories(ordner, ec);
  return ordner;
}

}  // namespace orvalo
