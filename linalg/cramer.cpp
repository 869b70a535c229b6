#include "linalg/cramer.h"

#include <cmath>
#include <utility>

#include "linalg/probe.h"
#include "linalg/gls_texte.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

template <class Zahl>
DetMatrix<Zahl> DetMatrixAus(const Gleichungen<Zahl>& o, int spalte) {
  DetMatrix<Zahl> p;
  p.n = o.n;
  p.p.assign(p.n + 1, std::vector<Zahl>(p.n + 1));
  for (int r = 1; r <= p.n; ++r)
    for (int c = 1; c <= p.n; ++c) p.p[r][c] = o(c == spalte ? p.n + 1 : c, r).wert;
  return p;
}

// Pivot search as in `Subtrahieren`, every exchange negating f; false when
// the search ran past row n.
template <class Zahl, class PivotNull>
bool PivotSuchen(DetMatrix<Zahl>& p, int m, int& i, PivotNull pivotNull) {
  while (pivotNull(p.p[m][m])) {
    if (!IstNull(p.p[i][m])) {
      std::swap(p.p[m], p.p[i]);
      p.f = -p.f;
      return true;
    }
    if (++i > p.n) return false;
  }
  return true;
}

template <class Zahl>
Zahl DetWert(const Gleichungen<Zahl>& o, int spalte) {
  DetMatrix<Zahl> p = DetMatrixAus(o, spalte);
  for (int m = 1; m <= p.n - 1; ++m) DetSubtrahieren(p, m);
  Zahl det = p.f;
  for (int k = 1; k <= p.n; ++k) det *= p.p[k][k];
  if constexpr (std::is_same_v<Zahl, double>) {
    if (det == 0) det = 0;
  }
  return det;
}

// D and D_1 … D_n of an exact system from one fraction-free (Bareiss)
// elimination of the augmented matrix, each row first multiplied by the
// common denominator of its entries: D is the determinant of the integer
// matrix divided by those factors, x follows by back substitution and
// D_k = D·x_k. The values are those `Determinante` gives, found in one pass
// instead of n + 1 (a test compares the two).
template <class Zahl>
struct CramerWerte {
  Zahl d{};
  std::vector<Zahl> dk;  // [1 … n]; empty when D = 0
};

// The augmented matrix with every row multiplied by the common denominator
// of its entries; `skalierung` is the product of those factors.
std::vector<std::vector<mpz_class>> GanzeZeilen(const Gleichungen<mpq_class>& o,
                                                mpz_class& skalierung) {
  const int n = o.n;
  std::vector<std::vector<mpz_class>> m(n, std::vector<mpz_class>(n + 1));
  mpz_class nenner, faktor;
  skalierung = 1;
  for (int r = 0; r < n; ++r) {
    nenner = 1;
    for (int c = 0; c <= n; ++c)
      mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), o(c + 1, r + 1).wert.get_den_mpz_t());
    for (int c = 0; c <= n; ++c) {
      const mpq_class& w = o(c + 1, r + 1).wert;
      mpz_divexact(faktor.get_mpz_t(), nenner.get_mpz_t(), w.get_den_mpz_t());
      m[r][c] = w.get_num() * faktor;
    }
    skalierung *= nenner;
  }
  return m;
}

// Fraction-free elimination: after step k every entry below row k is a
// minor of the matrix, divided exactly by the previous pivot. The sign of the
// row exchanges is returned; 0 when a column has no pivot (D = 0).
int Bareiss(std::vector<std::vector<mpz_class>>& m) {
  const int n = static_cast<int>(m.size());
  int vorzeichen = 1;
  mpz_class vorher = 1, t;
  for (int k = 0; k < n; ++k) {
    if (m[k][k] == 0) {
      int i = k + 1;
      while (i < n && m[i][k] == 0) ++i;
      if (i == n) return 0;
      std::swap(m[k], m[i]);
      vorzeichen = -vorzeichen;
    }
    for (int i = k + 1; i < n; ++i) {
      for (int j = k + 1; j <= n; ++j) {
        mpz_mul(t.get_mpz_t(), m[i][j].get_mpz_t(), m[k][k].get_mpz_t());
        mpz_submul(t.get_mpz_t(), m[i][k].get_mpz_t(), m[k][j].get_mpz_t());
        mpz_divexact(m[i][j].get_mpz_t(), t.get_mpz_t(), vorher.get_mpz_t());
      }
      m[i][k] = 0;
    }
    vorher = m[k][k];
  }
  return vorzeichen;
}

CramerWerte<mpq_class> AlleDeterminanten(const Gleichungen<mpq_class>& o) {
  const int n = o.n;
  mpz_class skalierung;
  std::vector<std::vector<mpz_class>> m = GanzeZeilen(o, skalierung);
  CramerWerte<mpq_class> werte;
  const int vorzeichen = Bareiss(m);
  if (vorzeichen == 0) return werte;
  werte.d = mpq_class(vorzeichen * m[n - 1][n - 1], skalierung);
  werte.d.canonicalize();
  std::vector<mpq_class> x(n);
  for (int k = n - 1; k >= 0; --k) {
    mpq_class rest(m[k][n]);
    for (int j = k + 1; j < n; ++j) rest -= m[k][j] * x[j];
    x[k] = rest / m[k][k];
  }
  werte.dk.assign(n + 1, 0);
  for (int k = 0; k < n; ++k) werte.dk[k + 1] = werte.d * x[k];
  return werte;
}

// "mat(" + rows joined by "|", entries by ";" + ")"; column k (> 0) holds
// the right sides.
template <class Zahl>
std::string MatrixMarkup(const Gleichungen<Zahl>& o, int spalte) {
  std::string t = "mat(";
  for (int r = 1; r <= o.n; ++r) {
    if (r > 1) t += "|";
    for (int c = 1; c <= o.n; ++c) {
      if (c > 1) t += ";";
      t += o(c == spalte ? o.n + 1 : c, r).text;
    }
  }
  return t + ")";
}

// The system as a table: "(r)", the terms "3x_1", "-2x_2" …, "= 7".
template <class Zahl>
std::string SystemTabelle(const Gleichungen<Zahl>& o) {
  std::string t = "<table>\r\n";
  for (int r = 1; r <= o.n; ++r) {
    t += "<tr><td align=right>$(" + std::to_string(r) + ")$</td>";
    for (int j = 1; j <= o.n; ++j) {
      std::string term = "+" + o(j, r).text + "x_" + std::to_string(j);
      Ersetzen(" ", "", term);
      Ersetzen("++", "+", term);
      Ersetzen("+-", "-", term);
      if (j == 1 && term.rfind('+', 0) == 0) term.erase(0, 1);
      t += "<td align=right>$" + term + "$</td>";
    }
    t += "<td align=right>$= " + o(o.n + 1, r).text + "$</td></tr>\r\n";
  }
  return t + "</table>\r\n<br><br><br>\r\n";
}

// Decimal mode: D counts as 0 when it is within 1E-12 of the largest value a
// determinant of these rows can have (the product of the row lengths), so a
// singular system whose elimination leaves a rounding rest (6.7E-18) gets the
// determinant sentence instead of solutions of size 1E+15.
bool DeterminanteNull(const mpq_class& d, const Gleichungen<mpq_class>&) { return sgn(d) == 0; }

bool DeterminanteNull(double d, const Gleichungen<double>& o) {
  double schranke = 1;
  for (int r = 1; r <= o.n; ++r) {
    double laenge = 0;
    for (int c = 1; c <= o.n; ++c) laenge += o(c, r).wert * o(c, r).wert;
    schranke *= std::sqrt(laenge);
  }
  return std::fabs(d) <= 1e-12 * schranke;
}

// The determinants of the decimal mode, each by its own elimination.
CramerWerte<double> AlleDeterminanten(const Gleichungen<double>& o) {
  CramerWerte<double> werte;
  werte.d = DetWert(o, 0);
  if (DeterminanteNull(werte.d, o)) return werte;
  werte.dk.assign(o.n + 1, 0);
  for (int k = 1; k <= o.n; ++k) werte.dk[k] = DetWert(o, k);
  return werte;
}

template <class Zahl>
GlsLoesung Cramer(const Gleichungen<Zahl>& o, const GlsOptionen& optionen) {
  GlsLoesung loesung;
  const auto werte = AlleDeterminanten(o);
  const Zahl& d = werte.d;
  if (DeterminanteNull(d, o)) {
    loesung.schritte = gls_texte::kDeterminanteNull;
    return loesung;
  }
  const std::string dText = ZahlText(d), m0 = MatrixMarkup(o, 0);
  std::string& text = loesung.schritte;
  text = SystemTabelle(o);
  std::vector<Eintrag<Zahl>> x(o.n + 1);
  for (int k = 1; k <= o.n; ++k) {
    const Zahl& dk = werte.dk[k];
    x[k].wert = dk / d;
    if constexpr (std::is_same_v<Zahl, double>) {
      if (x[k].wert == 0) x[k].wert = 0;
    }
    x[k].text = ZahlText(x[k].wert);
    text += "$x_" + std::to_string(k) + " = (" + MatrixMarkup(o, k) + ")/(" + m0 + ") =  (" +
            ZahlText(dk) + ")/(" + dText + ") = " + x[k].text + "   $<br><br>\r\n";
    loesung.x[k - 1] = x[k].text;
  }
  loesung.eindeutig = true;
  if (optionen.probe) text += Probe(o, x).text;
  return loesung;
}

}  // namespace

void DetSubtrahieren(DetMatrix<mpq_class>& p, int m) {
  mpq_class links, rechts;
  for (int i = m + 1; i <= p.n; ++i) {
    if (!PivotSuchen(p, m, i, [](const mpq_class& w) { return sgn(w) == 0; })) return;
    if (IstNull(p.p[i][m])) continue;
    const mpq_class q = p.p[m][m] / p.p[i][m];
    const mpq_class a(q.get_num()), b(q.get_den());
    for (int c = m; c <= p.n; ++c) {
      mpq_mul(links.get_mpq_t(), b.get_mpq_t(), p.p[m][c].get_mpq_t());
      mpq_mul(rechts.get_mpq_t(), a.get_mpq_t(), p.p[i][c].get_mpq_t());
      mpq_sub(p.p[i][c].get_mpq_t(), links.get_mpq_t(), rechts.get_mpq_t());
    }
    p.f /= -a;
  }
}

void DetSubtrahieren(DetMatrix<double>& p, int m) {
  for (int i = m + 1; i <= p.n; ++i) {
    if (!PivotSuchen(p, m, i, [](double w) { return std::fabs(w) < 1e-8; })) return;
    const double q = p.p[i][m] / p.p[m][m];
    for (int c = m; c <= p.n; ++c) p.p[i][c] -= q * p.p[m][c];
  }
}

std::string Determinante(const GlsEingabe& eingabe, int spalte) {
  if (RationalTest(eingabe) == 0) return ZahlText(DetWert(KoefEinlesenExakt(eingabe), spalte));
  return ZahlText(DetWert(KoefEinlesenDezimal(eingabe), spalte));
}

GlsLoesung CramerLoesung(const GlsEingabe& eingabe, const GlsOptionen& optionen) {
  return CramerLoesung(KoefEinlesen(eingabe), optionen);
}

GlsLoesung CramerLoesung(const GlsSystem& system, const GlsOptionen& optionen) {
  return system.exakt ? Cramer(system.bruch, optionen) : Cramer(system.dezimal, optionen);
}

}  // namespace orvalo
