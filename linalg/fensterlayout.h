#pragma once
// The size-dependent layout rules of the two linear-algebra windows, in
// twips (1/1440 inch), for the thin Qt windows to apply.
//
// Form35, n = 3:   (1) [  ] X1+ [  ] X2+ [  ] X3= [  ]
// The label after field k reads " X1+", " X2+", " X3+", "X4+" … "X9+",
// "X10="; the one after field n ends in "=" (" X2=", "X3=" … "X9=").
#include <string>

namespace orvalo {

// Label after entry field k (1 … 10) with n variables.
std::string VariablenBeschriftung(int k, int n);
// Entry field k (1 … 11) of row r (1 … 10) is shown: r ≤ n and k ≤ n + 1.
bool GlsFeldSichtbar(int r, int k, int n);
// The row panels are n·1100 + 2000 wide; the result panel starts there.
int GlsZeilenBreite(int n);

// Matrix: a matrix panel is n·750 + 375 wide and n·510 + 525
// high; the next one starts 200 to the right; the title sits at width / 2 −
// 770; a row strip is n·750 + 195 wide with cells 675 wide, 750 apart.
struct MatrixPanelMasse {
  int breite, hoehe, titelLinks, streifenBreite;
};
MatrixPanelMasse MatrixPanel(int n);
// Left edge of panel 0, 1, 2 (M1, M2, M3) in the strip.
int MatrixPanelLinks(int panel, int n);
inline constexpr int kMatrixZellenBreite = 675;
inline constexpr int kMatrixZellenAbstand = 750;

}  // namespace orvalo
