#include "linalg/gauss.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "linalg/gls_tabellen.h"
#include "linalg/gls_texte.h"
#include "linalg/probe.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

std::string Nummer(int i) { return std::to_string(i); }

std::string UnveraendertMarke(int i) { return "(" + Nummer(i) + ")=(" + Nummer(i) + ")"; }

// `Swappp` (exact mode) and `Swapp` (decimal mode): rows p and q of the
// entries exchange; the labels stay where they are.
void Swappp(Gleichungen<mpq_class>& a, int p, int q) { std::swap(a.zeilen[p], a.zeilen[q]); }
void Swapp(Gleichungen<double>& a, int p, int q) { std::swap(a.zeilen[p], a.zeilen[q]); }

// The pivot search of stage m for row i: while the pivot counts as zero,
// rows whose entry in column m is exactly zero are passed over (labelled as
// unchanged), the first other one is exchanged with row m. False when the
// search ran past row n, which ends the stage.
template <class Zahl, class PivotNull>
bool PivotSuchen(Gleichungen<Zahl>& a, int m, int& i, PivotNull pivotNull) {
  while (pivotNull(a(m, m).wert)) {
    if (!IstNull(a(m, i).wert)) {
      if constexpr (std::is_same_v<Zahl, mpq_class>)
        Swappp(a, m, i);
      else
        Swapp(a, m, i);
      return true;
    }
    a.marken[i] = UnveraendertMarke(i);
    if (++i > a.n) return false;
  }
  return true;
}

// The label cleaning of the exact mode; the order matters ("--1(" → "+(").
std::string MarkeBereinigen(std::string marke) {
  Ersetzen("--", "+", marke);
  Ersetzen(" ", "", marke);
  Ersetzen("-1(", "-(", marke);
  Ersetzen("+1(", "+(", marke);
  Ersetzen("=1(", "=(", marke);
  Ersetzen("=-1(", "=-(", marke);
  return marke;
}

// ziel = b·x − a·y for integers a, b and fractions x, y, with one gcd at
// most (none when x and y are integers, the usual case with integer factors).
struct Zwischenwerte {
  mpz_class zaehler, nenner, t;
};

void Kombinieren(mpq_class& ziel, const mpz_class& b, const mpq_class& x, const mpz_class& a,
                 const mpq_class& y, Zwischenwerte& z) {
  mpz_srcptr px = x.get_num_mpz_t(), qx = x.get_den_mpz_t();
  mpz_srcptr py = y.get_num_mpz_t(), qy = y.get_den_mpz_t();
  if (mpz_cmp(qx, qy) == 0) {
    mpz_mul(z.zaehler.get_mpz_t(), b.get_mpz_t(), px);
    mpz_submul(z.zaehler.get_mpz_t(), a.get_mpz_t(), py);
    mpz_set(z.nenner.get_mpz_t(), qx);
  } else {
    mpz_mul(z.t.get_mpz_t(), px, qy);
    mpz_mul(z.zaehler.get_mpz_t(), b.get_mpz_t(), z.t.get_mpz_t());
    mpz_mul(z.t.get_mpz_t(), py, qx);
    mpz_submul(z.zaehler.get_mpz_t(), a.get_mpz_t(), z.t.get_mpz_t());
    mpz_mul(z.nenner.get_mpz_t(), qx, qy);
  }
  mpz_swap(ziel.get_num_mpz_t(), z.zaehler.get_mpz_t());
  mpz_swap(ziel.get_den_mpz_t(), z.nenner.get_mpz_t());
  if (mpz_cmp_ui(ziel.get_den_mpz_t(), 1) != 0) ziel.canonicalize();
}

void ExaktEliminieren(Gleichungen<mpq_class>& a, int m, int i, bool ganzzahlig) {
  const mpq_class q = a(m, m).wert / a(m, i).wert;
  const std::string mi = "(" + Nummer(i) + "_" + Nummer(m) + ")";
  const std::string mm = "(" + Nummer(m) + "_" + Nummer(m) + ")";
  std::string marke = "(" + Nummer(i) + "_" + Nummer(m + 1) + ") = ";
  Zwischenwerte z;
  if (ganzzahlig) {
    // Row i becomes b·row m − a·row i, q = a/b.
    for (int c = m; c <= a.n + 1; ++c)
      Kombinieren(a(c, i).wert, q.get_den(), a(c, m).wert, q.get_num(), a(c, i).wert, z);
    marke += BruchText(q.get_den()) + mm + "-" + BruchText(q.get_num()) + mi;
  } else {
    // Row i becomes row m − q·row i.
    mpq_class produkt;
    for (int c = m; c <= a.n + 1; ++c) {
      mpq_mul(produkt.get_mpq_t(), q.get_mpq_t(), a(c, i).wert.get_mpq_t());
      mpq_sub(a(c, i).wert.get_mpq_t(), a(c, m).wert.get_mpq_t(), produkt.get_mpq_t());
    }
    marke += mm + "-" + BruchText(q) + mi;
  }
  for (int c = m; c <= a.n + 1; ++c) a(c, i).text = BruchText(a(c, i).wert);
  a.marken[i] = MarkeBereinigen(marke);
}

void DezimalEliminieren(Gleichungen<double>& a, int m, int i) {
  const double q = a(m, i).wert / a(m, m).wert;
  if (q == 0) {
    a.marken[i] = UnveraendertMarke(i);
    return;
  }
  for (int c = m; c <= a.n + 1; ++c) {
    double& ziel = a(c, i).wert;
    ziel -= q * a(c, m).wert;
    if (ziel == 0) ziel = 0;  // no "-0"
    a(c, i).text = DezimalText(ziel);
  }
  std::string marke = "(" + Nummer(i) + "_" + Nummer(m + 1) + ")=(" + Nummer(i) + "_" +
                      Nummer(m) + ")-" + PunktFormat(q, "####0.0##") + "(" + Nummer(m) + "_" +
                      Nummer(m) + ")";
  Ersetzen(" ", "", marke);
  a.marken[i] = marke;
}

// Whether a diagonal entry after the elimination leaves the system without a
// unique solution. Exact mode: the entry is 0. Decimal mode: rounding leaves
// a rest instead of 0 (0.1, 0.2, 0.3 / 0.4, 0.5, 0.6 / 0.7, 0.8, 0.9 ends
// with about 1E-17), which would give solutions like 4.5E+15; an entry within
// 1E-12 of the largest coefficient counts as 0.
bool DiagonaleNull(const mpq_class& wert, const Gleichungen<mpq_class>&) { return sgn(wert) == 0; }

bool DiagonaleNull(double wert, const Gleichungen<double>& o) {
  double groesste = 0;
  for (int r = 1; r <= o.n; ++r)
    for (int c = 1; c <= o.n; ++c) groesste = std::max(groesste, std::fabs(o(c, r).wert));
  return std::fabs(wert) <= 1e-12 * groesste;
}

// `auflösen`: x(k) and s(k) from the last row up; false when a diagonal
// entry counts as zero (not uniquely solvable). `o` holds the entries as read.
template <class Zahl>
bool Aufloesen(const Gleichungen<Zahl>& a, const Gleichungen<Zahl>& o,
               std::vector<Eintrag<Zahl>>& s, std::vector<Eintrag<Zahl>>& x) {
  const int n = a.n;
  s.assign(n + 1, {});
  x.assign(n + 1, {});
  for (int k = n; k >= 1; --k) {
    Zahl bekannt{};
    for (int j = k + 1; j <= n; ++j) bekannt += a(j, k).wert * x[j].wert;
    if (DiagonaleNull(a(k, k).wert, o)) return false;
    s[k].wert = a(n + 1, k).wert - bekannt;
    x[k].wert = s[k].wert / a(k, k).wert;
    if constexpr (std::is_same_v<Zahl, double>) {
      if (s[k].wert == 0) s[k].wert = 0;
      if (x[k].wert == 0) x[k].wert = 0;
    }
    s[k].text = ZahlText(s[k].wert);
    x[k].text = ZahlText(x[k].wert);
  }
  return true;
}

// `o` holds the entries as read (for the check); `a` is the working matrix.
template <class Zahl, class Stufe>
GlsLoesung Loesen(const Gleichungen<Zahl>& o, const GlsOptionen& optionen, Stufe subtrahieren) {
  Gleichungen<Zahl> a = o;
  const int n = a.n;
  GlsLoesung loesung;
  std::string& text = loesung.schritte;
  // Every stage table shows all n rows: about n² cells of some 70 bytes.
  text.reserve(static_cast<std::size_t>(n * n * (n + 1)) * 80);
  text = "<table>\r\n";
  Startzeilen(text, a, optionen.verkuerzt);
  for (int m = 1; m <= n - 1; ++m) {
    subtrahieren(a, m);
    Stufentabelle(text, a, m, optionen.verkuerzt);
  }
  std::vector<Eintrag<Zahl>> s, x;
  if (!Aufloesen(a, o, s, x)) {
    if constexpr (std::is_same_v<Zahl, mpq_class>) {
      text = gls_texte::kNichtLoesbar;
    } else {
      text += "</table>\r\n";
      loesung.meldung = gls_texte::kNichtEindeutigMeldung;
    }
    return loesung;
  }
  loesung.eindeutig = true;
  Aufloesetabelle(text, a, s, x);
  for (int k = 1; k <= n; ++k) loesung.x[k - 1] = x[k].text;
  if (optionen.probe) text += Probe(o, x).text;
  return loesung;
}

}  // namespace

void Subtrahieren(Gleichungen<mpq_class>& a, int m, bool ganzzahligeFaktoren) {
  for (int i = m + 1; i <= a.n; ++i) {
    if (!PivotSuchen(a, m, i, [](const mpq_class& w) { return sgn(w) == 0; })) return;
    if (IstNull(a(m, i).wert))
      a.marken[i] = UnveraendertMarke(i);
    else
      ExaktEliminieren(a, m, i, ganzzahligeFaktoren);
  }
}

void Subtrahieren(Gleichungen<double>& a, int m) {
  for (int i = m + 1; i <= a.n; ++i) {
    if (!PivotSuchen(a, m, i, [](double w) { return std::fabs(w) < 1e-8; })) return;
    DezimalEliminieren(a, m, i);
  }
}

GlsLoesung GaussLoesung(const GlsEingabe& eingabe, const GlsOptionen& optionen) {
  return GaussLoesung(KoefEinlesen(eingabe), optionen);
}

GlsLoesung GaussLoesung(const GlsSystem& system, const GlsOptionen& optionen) {
  if (system.exakt)
    return Loesen(system.bruch, optionen, [&](Gleichungen<mpq_class>& a, int m) {
      Subtrahieren(a, m, optionen.ganzzahligeFaktoren);
    });
  return Loesen(system.dezimal, optionen,
                [](Gleichungen<double>& a, int m) { Subtrahieren(a, m); });
}

}  // namespace orvalo
