#include "linalg/matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// The work matrix W: rows 1 … 10, columns 1 … 11 (index 0 unused); column
// n + 1 holds the right side of an inverse's column.
using Arbeitsmatrix = std::array<std::array<double, kMatrixMax + 2>, kMatrixMax + 1>;

Arbeitsmatrix AusTabelle(const MatrixTabelle& m) {
  Arbeitsmatrix w{};
  for (int r = 1; r <= kMatrixMax; ++r)
    for (int c = 1; c <= kMatrixMax; ++c) w[r][c] = m[r - 1][c - 1];
  return w;
}

// `Subtrahieren`(m): a pivot below 1E-8 is exchanged with the next row that
// has an entry other than exactly 0 (s negated), and the rows after that one
// are eliminated with the new pivot; rows are never divided by a pivot below
// 1E-8.
void Subtrahieren(Arbeitsmatrix& w, int n, int m, double& s) {
  for (int i = m + 1; i <= n; ++i) {
    if (std::fabs(w[m][m]) < 1e-8) {
      if (w[i][m] != 0) {
        std::swap(w[m], w[i]);
        s = -s;
      }
      continue;
    }
    const double q = w[i][m] / w[m][m];
    for (int c = m; c <= kMatrixMax + 1; ++c) w[i][c] -= q * w[m][c];
  }
}

// `Einsetzen`: back substitution; false when a diagonal entry counts as 0:
// exactly 0, or a rounding rest within 1E-12 of the matrix's largest entry
// (a singular matrix such as rows 0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9
// would otherwise get an "inverse" with entries near 1E+16).
bool Einsetzen(const Arbeitsmatrix& w, int n, double groesste,
               std::array<double, kMatrixMax + 1>& x) {
  for (int i = n; i >= 1; --i) {
    double t = 0;
    for (int c = i + 1; c <= n; ++c) t += w[i][c] * x[c];
    if (std::fabs(w[i][i]) <= 1e-12 * groesste) return false;
    x[i] = (w[i][n + 1] - t) / w[i][i];
  }
  return true;
}

double OhneMinusNull(double x) { return x == 0 ? 0 : x; }

// Writes the n × n block of a grid in result form.
void BlockZeigen(MatrixGitter& gitter, const MatrixTabelle& m, int n, std::string_view dz) {
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) gitter[r][c] = Ergebnisform(m[r][c], dz);
}

void GanzSchlichtZeigen(MatrixGitter& gitter, const MatrixTabelle& m) {
  for (int r = 0; r < kMatrixMax; ++r)
    for (int c = 0; c < kMatrixMax; ++c) gitter[r][c] = Schlichtform(m[r][c]);
}

int Groesse(const MatrixFenster& f) { return f.n < 2 ? 2 : f.n > kMatrixMax ? kMatrixMax : f.n; }

void Determinante(MatrixFenster& f, int welche) {
  GitterEinlesen(f);
  f.ergebnis = Schlichtform(MatrixDeterminante(f.tabellen[welche], Groesse(f)));
  f.detTitel = welche == 0 ? "Det(Matrix1)" : "Det(Matrix2)";
}

// "1/M1", "1/M2": false (and the message) when the inverse is not defined.
bool Invertieren(MatrixFenster& f, int welche, std::string_view dz) {
  f.ergebnis.clear();
  GitterEinlesen(f);
  std::optional<MatrixTabelle> inverse = MatrixInverse(f.tabellen[welche], Groesse(f));
  if (!inverse) {
    f.ergebnis = kNichtDefiniert;
    return false;
  }
  f.tabellen[welche] = *inverse;
  BlockZeigen(f.gitter[welche], f.tabellen[welche], Groesse(f), dz);
  return true;
}

template <class Verknuepfung>
void Elementweise(MatrixFenster& f, std::string_view dz, Verknuepfung verknuepfen) {
  GitterEinlesen(f);
  const int n = Groesse(f);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      f.tabellen[2][r][c] = verknuepfen(f.tabellen[0][r][c], f.tabellen[1][r][c]);
  BlockZeigen(f.gitter[2], f.tabellen[2], n, dz);
}

void Produkt(MatrixFenster& f, std::string_view dz) {
  GitterEinlesen(f);
  const int n = Groesse(f);
  MatrixTabelle p = MatrixProdukt(f.tabellen[0], f.tabellen[1], n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) f.tabellen[2][r][c] = p[r][c];
  BlockZeigen(f.gitter[2], f.tabellen[2], n, dz);
}

// "M1/M2" = M1 · M2⁻¹. The product uses the inverse as computed, not as the
// M2 grid would show it after "1/M2" (six decimals): 1000000 / 3 gives
// 333333,333333, not 333333,0. M2 is left as it was and shown in result form.
void Quotient(MatrixFenster& f, std::string_view dz) {
  f.ergebnis.clear();
  GitterEinlesen(f);
  const int n = Groesse(f);
  std::optional<MatrixTabelle> inverse = MatrixInverse(f.tabellen[1], n);
  if (!inverse) {
    f.ergebnis = kNichtDefiniert;
    return;
  }
  MatrixTabelle p = MatrixProdukt(f.tabellen[0], *inverse, n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) f.tabellen[2][r][c] = p[r][c];
  BlockZeigen(f.gitter[2], f.tabellen[2], n, dz);
  BlockZeigen(f.gitter[1], f.tabellen[1], n, dz);
}

void Transponieren(MatrixFenster& f, int welche) {
  GitterEinlesen(f);
  MatrixTabelle& m = f.tabellen[welche];
  for (int r = 0; r < kMatrixMax; ++r)
    for (int c = r + 1; c < kMatrixMax; ++c) std::swap(m[r][c], m[c][r]);
  GanzSchlichtZeigen(f.gitter[welche], m);
}

void Tauschen(MatrixFenster& f, int a, int b) {
  GitterEinlesen(f);
  std::swap(f.tabellen[a], f.tabellen[b]);
  GanzSchlichtZeigen(f.gitter[a], f.tabellen[a]);
  GanzSchlichtZeigen(f.gitter[b], f.tabellen[b]);
}

void AllesNull(MatrixFenster& f) {
  for (MatrixTabelle& t : f.tabellen)
    for (auto& zeile : t) zeile.fill(0);
  for (int g = 0; g < 2; ++g)
    for (auto& zeile : f.gitter[g]) zeile.fill("0");
  for (int r = 0; r < Groesse(f); ++r) f.gitter[2][r].fill("0");
}

}  // namespace

MatrixFenster::MatrixFenster() {
  for (MatrixGitter& g : gitter)
    for (auto& zeile : g) zeile.fill("0");
}

std::string Ergebnisform(double wert, std::string_view dezimalzeichen) {
  return ZahlFormat(OhneMinusNull(wert), "#####0.0#####", dezimalzeichen);
}

std::string Schlichtform(double wert) { return StrZahl(wert); }

double ZelleLesen(std::string_view text) { return ZahlLesen(text); }

void GitterEinlesen(MatrixFenster& f) {
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < kMatrixMax; ++r)
      for (int c = 0; c < kMatrixMax; ++c) f.tabellen[g][r][c] = ZelleLesen(f.gitter[g][r][c]);
}

double MatrixDeterminante(const MatrixTabelle& m, int n) {
  Arbeitsmatrix w = AusTabelle(m);
  double s = 1;
  for (int k = 1; k <= n; ++k) Subtrahieren(w, n, k, s);
  double det = s;
  for (int i = 1; i <= n; ++i) det *= w[i][i];
  return OhneMinusNull(det);
}

std::optional<MatrixTabelle> MatrixInverse(const MatrixTabelle& m, int n) {
  MatrixTabelle r = m;
  double groesste = 0;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < n; ++c) groesste = std::max(groesste, std::fabs(m[i][c]));
  for (int k = 1; k <= n; ++k) {
    Arbeitsmatrix w{};
    for (int i = 1; i <= n; ++i) {
      for (int c = 1; c <= n; ++c) w[i][c] = m[i - 1][c - 1];
      w[i][n + 1] = i == k ? 1 : 0;
    }
    double s = 1;
    for (int stufe = 1; stufe <= n; ++stufe) Subtrahieren(w, n, stufe, s);
    std::array<double, kMatrixMax + 1> x{};
    if (!Einsetzen(w, n, groesste, x)) return std::nullopt;
    for (int i = 1; i <= n; ++i) r[i - 1][k - 1] = OhneMinusNull(x[i]);
  }
  return r;
}

MatrixTabelle MatrixProdukt(const MatrixTabelle& a, const MatrixTabelle& b, int n) {
  MatrixTabelle p{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      for (int k = 0; k < n; ++k) p[r][c] += a[r][k] * b[k][c];
  return p;
}

void MatrixAusfuehren(MatrixFenster& f, MatrixBefehl befehl, std::string_view dz) {
  switch (befehl) {
    case MatrixBefehl::DetM1: return Determinante(f, 0);
    case MatrixBefehl::DetM2: return Determinante(f, 1);
    case MatrixBefehl::InversM1: Invertieren(f, 0, dz); return;
    case MatrixBefehl::InversM2: Invertieren(f, 1, dz); return;
    case MatrixBefehl::Summe: return Elementweise(f, dz, [](double a, double b) { return a + b; });
    case MatrixBefehl::Differenz: return Elementweise(f, dz, [](double a, double b) { return a - b; });
    case MatrixBefehl::Produkt: return Produkt(f, dz);
    case MatrixBefehl::Quotient: return Quotient(f, dz);
    case MatrixBefehl::TransponiereM1: return Transponieren(f, 0);
    case MatrixBefehl::TransponiereM2: return Transponieren(f, 1);
    case MatrixBefehl::TauscheM1M2: return Tauschen(f, 0, 1);
    case MatrixBefehl::TauscheM1M3: return Tauschen(f, 0, 2);
    case MatrixBefehl::TauscheM2M3: return Tauschen(f, 1, 2);
    case MatrixBefehl::CE: return AllesNull(f);
  }
}

}  // namespace orvalo
