#pragma once
// The matrix calculator (window `Matrix`, "Matrizen und
// Determinanten") without Qt: three 10 × 10 tables M1, M2, M3 of doubles,
// the three grids of cell texts that are their master copy, the size n and
// the result label. Every operation first reads all three grids (a cell is
// its leading decimal number, "," or "."; "abc", "" and "3/4" read 0, 0, 3),
// works on the top-left n × n block, and writes the grids back in one of
// two display forms:
//   result form  "#####0.0#####" with the user's decimal sign: 2 → "2,0",
//                1/3 → "0,333333"
//   plain form   shortest text, 15 digits, ".": 2 → " 2", −1.5 → "-1.5",
//                0.25 → " .25", 1E20 → " 1E+20"
// All arithmetic is double precision; nothing is exact here (unlike the
// equation-system page).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvalo {

inline constexpr int kMatrixMax = 10;
using MatrixTabelle = std::array<std::array<double, kMatrixMax>, kMatrixMax>;  // [r-1][c-1]
using MatrixGitter = std::array<std::array<std::string, kMatrixMax>, kMatrixMax>;

struct MatrixFenster {
  int n = 3;                            // HScroll1, 2 … 10
  std::array<MatrixGitter, 3> gitter;   // the grids of M1, M2, M3
  std::array<MatrixTabelle, 3> tabellen{};
  std::string ergebnis;                 // result label (red)
  std::string detTitel = "Determinante:";
  MatrixFenster();                      // every cell "0", as at Load
};

enum class MatrixBefehl {
  DetM1, DetM2,              // "&Det(Matrix1)", "Det(Matrix2)"
  InversM1, InversM2,        // "1/M1", "1/M2"
  Summe, Differenz, Produkt, // "M1 + M2", "M1 - M2", "M1 * M2"
  Quotient,                  // "M1/M2"
  TransponiereM1, TransponiereM2,
  TauscheM1M2, TauscheM1M3, TauscheM2M3,
  CE,
};

// Runs one button of the window; `dezimalzeichen` is the user's decimal
// sign for the result form ("," under a German locale).
void MatrixAusfuehren(MatrixFenster& fenster, MatrixBefehl befehl,
                      std::string_view dezimalzeichen);

// The display forms.
std::string Ergebnisform(double wert, std::string_view dezimalzeichen);
std::string Schlichtform(double wert);

// `einlesen`: all three grids into the tables.
void GitterEinlesen(MatrixFenster& fenster);
// One cell text as a number.
double ZelleLesen(std::string_view text);

// The calculations on the n × n block, usable on their own.
double MatrixDeterminante(const MatrixTabelle& m, int n);
// Nothing ("1/M nicht definiert") when elimination leaves a diagonal entry
// that is 0 or a rounding rest below 1E-12 of the largest entry; cells
// outside the block are those of m.
std::optional<MatrixTabelle> MatrixInverse(const MatrixTabelle& m, int n);
MatrixTabelle MatrixProdukt(const MatrixTabelle& a, const MatrixTabelle& b, int n);

inline constexpr std::string_view kNichtDefiniert = "1/M nicht definiert";

}  // namespace orvalo
