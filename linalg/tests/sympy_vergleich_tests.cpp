// Cross-check against an independent exact computation: SymPy (through the
// system's python3) solves the same random systems, up to 10 × 10, with
// fractions and with 12-digit integers. Solutions, the page's final line,
// Cramer's determinants and the determinant of `Determinante` must equal
// SymPy's exactly; the double-precision matrix calculator must be
// close to SymPy's determinant and inverse.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "linalg/cramer.h"
#include "linalg/gauss.h"
#include "linalg/matrix.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;

namespace {

// Holds SymPy's results for one system as exact texts, so they are compared as strings.
struct Referenz {
  std::string det;
  std::vector<std::string> x;    // empty when singular
  std::vector<std::string> inv;  // n·n entries, empty when singular
};

// Splits a line into its space-separated words.
std::vector<std::string> Woerter(const std::string& zeile) {
  std::istringstream s(zeile);
  std::vector<std::string> w;
  for (std::string t; s >> t;) w.push_back(t);
  return w;
}

// One python run for all systems (SymPy's start-up is the slow part).
std::vector<Referenz> SymPy(const std::vector<GlsEingabe>& systeme) {
#if defined(ORVALO_PYTHON3)
  const gls_test::EigenerOrdner ordner("sympy");
  {
    // Each system is written as n followed by n lines of n + 1 field texts. SymPy answers with
    // three lines per system: the determinant, the solution or "singulaer", and the inverse row by
    // row or "singulaer".
    std::ofstream ein(ordner / "ein.txt");
    for (const GlsEingabe& e : systeme) {
      ein << e.n << "\n";
      for (int r = 1; r <= e.n; ++r) {
        for (int k = 1; k <= e.n + 1; ++k) ein << e.Feld(r, k) << " ";
        ein << "\n";
      }
    }
  }
  const std::string befehl = std::string(ORVALO_PYTHON3) + " " + ORVALO_SYMPY_ORAKEL + " < " +
                             (ordner / "ein.txt").string() + " > " +
                             (ordner / "aus.txt").string();
  // A failed run returns no references, which makes the test skip.
  if (std::system(befehl.c_str()) != 0) return {};
  std::ifstream aus(ordner / "aus.txt");
  std::vector<Referenz> refs;
  // Reading stops at the first incomplete triple, and the later size check catches a shortfall.
  for (std::string det, x, inv; std::getline(aus, det) && std::getline(aus, x) &&
                                std::getline(aus, inv);) {
    Referenz r{det, {}, {}};
    if (x != "singulaer") r.x = Woerter(x);
    if (inv != "singulaer") r.inv = Woerter(inv);
    refs.push_back(r);
  }
  return refs;
#else
  (void)systeme;
  return {};
#endif
}

// The numerator is uniform in −zaehler…zaehler (for 9, z() mod 19 − 9), and the denominator lies
// in 1…nenner. The result is a plain integer when the denominator is 1 or on a one-in-three draw.
std::string Bruch(std::mt19937& z, int zaehler, int nenner) {
  int p = static_cast<int>(z() % (2 * zaehler + 1)) - zaehler;
  int q = static_cast<int>(z() % nenner) + 1;
  return q == 1 || z() % 3 == 0 ? std::to_string(p) : std::to_string(p) + "/" + std::to_string(q);
}

std::string ZwoelfStellen(std::mt19937_64& z) {
  // 100000000000 plus less than 900000000000 always has 12 digits, and the sign is random.
  std::string t = std::to_string(100000000000ULL + z() % 900000000000ULL);
  return z() % 2 ? "-" + t : t;
}

std::vector<GlsEingabe> Systeme() {
  std::vector<GlsEingabe> systeme;
  // The fixed seeds give the same systems on every run.
  std::mt19937 z(20241213);
  std::mt19937_64 z64(4711);
  // Three rounds for each n from 2 to 10 make 27 systems: small fractions, fractions with
  // numerators up to 99, and 12-digit integers.
  for (int runde = 0; runde < 3; ++runde)
    for (int n = 2; n <= 10; ++n) {
      GlsEingabe e;
      e.n = n;
      for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= n + 1; ++k)
          e.Feld(r, k) = runde == 2 ? ZwoelfStellen(z64) : Bruch(z, runde == 0 ? 9 : 99, 12);
      systeme.push_back(e);
    }
  // Singular ones: a row that is the sum of two others (same right side too,
  // or not), and zeros in the first column.
  for (int n = 3; n <= 10; n += 7) {
    // Runs for n = 3 and n = 10 only. Index n − 2 is the round-0 system of that size, and its last
    // row becomes the sum of rows 1 and 2 on the left side only.
    GlsEingabe e = systeme[static_cast<std::size_t>(n - 2)];
    for (int k = 1; k <= n; ++k) {
      mpq_class a(e.Feld(1, k)), b(e.Feld(2, k));
      // GMP arithmetic needs canonical fractions, and text such as "3/6" is not canonical when
      // read.
      a.canonicalize();
      b.canonicalize();
      e.Feld(n, k) = mpq_class(a + b).get_str();
    }
    systeme.push_back(e);
  }
  GlsEingabe nullen = systeme[3];
  // Index 3 is the round-0 system with n = 5. Every row except the last gets 0 in the first
  // column.
  for (int r = 1; r < nullen.n; ++r) nullen.Feld(r, 1) = "0";
  systeme.push_back(nullen);
  return systeme;
}

double Wert(const std::string& t) {
  mpq_class q(t);
  // Reduces the fraction first, so the conversion to double starts from a canonical value.
  q.canonicalize();
  return q.get_d();
}

// The "(Dk)/(D)" of Cramer line k.
std::pair<std::string, std::string> CramerDeterminanten(const std::string& text, int k) {
  // The determinants sit between ") =  (" and ")/(" and between ")/(" and ") = ". For example, "…)
  // =  (12)/(-6) = …" gives {"12", "-6"}.
  std::size_t p = text.find("$x_" + std::to_string(k) + " = (mat(");
  p = text.find(") =  (", p) + 6;
  std::size_t strich = text.find(")/(", p);
  std::size_t ende = text.find(") = ", strich);
  return {text.substr(p, strich - p), text.substr(strich + 3, ende - strich - 3)};
}

TEST(SymPyVergleich, LoesungenDeterminantenInverse) {
  const std::vector<GlsEingabe> systeme = Systeme();
  const std::vector<Referenz> refs = SymPy(systeme);
  if (refs.empty()) GTEST_SKIP() << "python3 mit SymPy nicht verfügbar";
  ASSERT_EQ(refs.size(), systeme.size());
  for (std::size_t s = 0; s < systeme.size(); ++s) {
    const GlsEingabe& e = systeme[s];
    const Referenz& ref = refs[s];
    const int n = e.n;
    SCOPED_TRACE("System " + std::to_string(s) + ", n = " + std::to_string(n));
    // Index 0 gives the coefficient determinant, and index k gives the one that Cramer's line k
    // divides.
    EXPECT_EQ(Determinante(e, 0), ref.det);

    // Both settings of integer factors must give the same exact solution. When SymPy reports
    // singular, only the "not unique" flag is checked.
    for (bool ganzzahlig : {true, false}) {
      GlsOptionen o;
      o.ganzzahligeFaktoren = ganzzahlig;
      GlsLoesung g = GaussLoesung(e, o);
      if (ref.x.empty()) {
        EXPECT_FALSE(g.eindeutig);
        continue;
      }
      // The solutions are checked both as returned values and as the last solution line of the
      // page text.
      EXPECT_EQ(gls_test::Ergebnisse(g, n), ref.x);
      EXPECT_EQ(gls_test::Loesungsmenge(g.schritte), ref.x);
      EXPECT_EQ(g.schritte.find("(falsch)"), std::string::npos);
    }

    GlsLoesung c = CramerLoesung(e, GlsOptionen{});
    if (ref.x.empty()) {
      EXPECT_FALSE(c.eindeutig);
    } else {
      EXPECT_EQ(gls_test::Ergebnisse(c, n), ref.x);
      EXPECT_EQ(gls_test::Loesungsmenge(c.schritte), ref.x);
      for (int k = 1; k <= n; ++k) {
        auto [dk, d] = CramerDeterminanten(c.schritte, k);
        EXPECT_EQ(d, ref.det);
        EXPECT_EQ(dk, Determinante(e, k)) << "k = " << k;
      }
    }

    // The matrix calculator in double precision.
    MatrixTabelle m{};
    for (int r = 1; r <= n; ++r)
      for (int k = 1; k <= n; ++k) m[r - 1][k - 1] = Wert(e.Feld(r, k));
    const double det = Wert(ref.det);
    if (det != 0) {
      // The determinant gets a relative tolerance. Each inverse entry is checked within 1e-7 times
      // the largest reference entry, so tiny entries are judged on the matrix's own scale.
      EXPECT_NEAR(MatrixDeterminante(m, n), det, 1e-9 * std::fabs(det));
      std::optional<MatrixTabelle> inv = MatrixInverse(m, n);
      ASSERT_TRUE(inv.has_value());
      double groesste = 0;
      for (const std::string& t : ref.inv) groesste = std::max(groesste, std::fabs(Wert(t)));
      for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k)
          EXPECT_NEAR((*inv)[r][k], Wert(ref.inv[static_cast<std::size_t>(r * n + k)]),
                      1e-7 * groesste);
    }
  }
}

}  // namespace
