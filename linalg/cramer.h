#pragma once
// Cramer's rule with determinants: x_k = D_k / D, where D is the
// determinant of the coefficient matrix and D_k that of the matrix whose
// column k holds the right sides. On the page each x_k is one line
//   x_1 = (mat(5;1|6;2))/(mat(2;1|3;2)) =  (4)/(1) = 4
// in the formula markup ("mat(a;b|c;d)" is a determinant). D = 0 gives the
// determinant sentence and nothing more.
//
// `Determinante` eliminates like the Gaussian stages (`DetSubtrahieren`):
// every row exchange negates the factor f, and a row replaced by
// b·row m − a·row i divides f by −a; the determinant is f times the product
// of the diagonal. Exact in the exact mode, double in the decimal mode.
#include <string>

#include "linalg/gleichungssystem.h"

namespace orvalo {

// The determinant as text: of the coefficient matrix when spalte is 0, else
// with column spalte replaced by the right sides.
std::string Determinante(const GlsEingabe& eingabe, int spalte);

GlsLoesung CramerLoesung(const GlsEingabe& eingabe, const GlsOptionen& optionen);
GlsLoesung CramerLoesung(const GlsSystem& system, const GlsOptionen& optionen);

// The matrix of a determinant computation: P(c, r) for c, r = 1 … n, and f.
template <class Zahl>
struct DetMatrix {
  int n = 0;
  std::vector<std::vector<Zahl>> p;  // [r][c], index 0 unused
  Zahl f = 1;
};

// One stage of the determinant's elimination with pivot row m.
void DetSubtrahieren(DetMatrix<mpq_class>& p, int m);
void DetSubtrahieren(DetMatrix<double>& p, int m);

}  // namespace orvalo
