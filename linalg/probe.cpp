/*
 * Checks a solved linear system by substituting the solutions back into each equation, and writes
 * the check as an HTML table. For each row r, Probe builds the left side from the entered
 * coefficient texts and the solution texts. Summe evaluates that left side, exactly with GMP
 * fractions or in double. Wahr compares the value with the right side in column n+1. The result
 * flag stays true only while every row passes. After the table comes either the error sentence or
 * the solution set line. Both number types are instantiated at the end.
 */
#include "linalg/probe.h"

#include <cmath>

#include "linalg/gls_tabellen.h"
#include "linalg/gls_texte.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

std::string SummenText(const mpq_class& summe) { return BruchText(summe); }
// Decimal sums keep at least one decimal place, so a sum of 8 is written "8.0" next to the right
// side's text.
std::string SummenText(double summe) { return PunktFormat(summe, "########0.0#######"); }

// "(wahr)" when the values differ by less than 1E-6. The exact difference is
// formed before it becomes a double, so fractions beyond the range of a
// double compare correctly.
bool Wahr(const mpq_class& summe, const mpq_class& rechts) {
  return std::fabs(mpq_class(summe - rechts).get_d()) < 1e-6;
}
// Plain absolute tolerance of 1e-6 on the double difference; no relative scaling, so large values
// need the same absolute closeness.
bool Wahr(double summe, double rechts) { return std::fabs(summe - rechts) < 1e-6; }

// The left side's value Σ O(i, r)·x(i). The exact sum is collected over the
// product of the denominators and reduced once at the end.
mpq_class Summe(const Gleichungen<mpq_class>& o, int r, const std::vector<Eintrag<mpq_class>>& x) {
  // The running sum is zaehler/nenner with nenner starting at 1; term and termNenner hold the
  // current product's numerator and denominator.
  mpz_class zaehler = 0, nenner = 1, term, termNenner;
  for (int i = 1; i <= o.n; ++i) {
    const mpq_class& a = o(i, r).wert;
    const mpq_class& b = x[i].wert;
    mpz_mul(term.get_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
    // Zero products are skipped before their denominator is formed, so they never enlarge nenner.
    if (sgn(term) == 0) continue;
    mpz_mul(termNenner.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
    // Equal denominators need no common multiple; this covers integer systems, where every
    // denominator is 1.
    if (termNenner == nenner) {
      zaehler += term;
    } else {
      // zaehler/nenner + term/termNenner over nenner·termNenner / g.
      mpz_class g;
      // Worked example: nenner 6 and termNenner 4 give g = 2, then termNenner 2 and g 3, so
      // zaehler·2 + term·3 lies over the new nenner 12, the least common multiple.
      mpz_gcd(g.get_mpz_t(), nenner.get_mpz_t(), termNenner.get_mpz_t());
      mpz_divexact(termNenner.get_mpz_t(), termNenner.get_mpz_t(), g.get_mpz_t());
      mpz_divexact(g.get_mpz_t(), nenner.get_mpz_t(), g.get_mpz_t());
      zaehler *= termNenner;
      zaehler += term * g;
      nenner *= termNenner;
    }
  }
  // Building an mpq_class from a numerator and denominator does not reduce it, so canonicalize is
  // required, e.g. 6/12 becomes 1/2.
  mpq_class summe(zaehler, nenner);
  summe.canonicalize();
  return summe;
}

double Summe(const Gleichungen<double>& o, int r, const std::vector<Eintrag<double>>& x) {
  double summe = 0;
  // The double variant accumulates in entry order; the rounding in this order is what Wahr's
  // tolerance has to absorb.
  for (int i = 1; i <= o.n; ++i) summe += o(i, r).wert * x[i].wert;
  return summe;
}

}  // namespace

template <class Zahl>
ProbeErgebnis Probe(const Gleichungen<Zahl>& o, const std::vector<Eintrag<Zahl>>& x) {
  const int n = o.n;
  ProbeErgebnis ergebnis;
  std::string& text = ergebnis.text;
  text = std::string(gls_texte::kProbe) + "\r\n<table>\r\n";
  for (int r = 1; r <= n; ++r) {
    std::string links;
    for (int i = 1; i <= n; ++i) {
      const std::string& koeffizient = o(i, r).text;
      // A "+" is inserted only before later terms whose coefficient text does not start with '-',
      // so coefficients 3 and -1 give "3*2-1*1".
      if (i > 1 && koeffizient.rfind('-', 0) != 0) links += "+";
      links += koeffizient + "*" + InKlammern(x[i].text);
    }
    // The value comes from the numbers, while links shows the entered texts; both use the same
    // column order i = 1 … n.
    const Zahl summe = Summe(o, r, x);
    // Column n+1 of row r holds the right side.
    const Eintrag<Zahl>& rechts = o(n + 1, r);
    const bool wahr = Wahr(summe, rechts.wert);
    // Once any row fails, richtig stays false for the rest of the loop.
    ergebnis.richtig = ergebnis.richtig && wahr;
    text += "<tr><td>(" + std::to_string(r) + ")</td><td align=right>$" + links +
            "$</td><td>$ = $</td><td align=left>$" + rechts.text + "$</td></tr>";
    text += "\r\n<tr><td>&nbsp;</td><td align=right>$" + SummenText(summe) +
            "$</td><td> = </td><td align=left>$" + rechts.text + "     $" +
            std::string(wahr ? gls_texte::kWahr : gls_texte::kFalsch) + "</td></tr>";
    // The spacer row goes only between equations, not after the last one.
    if (r < n) text += "\r\n<tr><td colspan=3>&nbsp;</td></tr>";
  }
  text += "</table><br>\r\n";
  // On a failed check the solution set is not written; the error sentence replaces it.
  if (!ergebnis.richtig) {
    text += gls_texte::kProbeFehler;
    return ergebnis;
  }
  text += std::string(gls_texte::kLoesungsmenge) + "$ L = {(";
  // Solutions are joined with " | ", e.g. x = (2, 1) gives "L = {(2 | 1)}".
  for (int i = 1; i <= n; ++i) text += (i > 1 ? " | " : "") + x[i].text;
  text += ")} $ ";
  return ergebnis;
}

// Explicit instantiation for the two number types, so that the template body can stay in this
// source file.
template ProbeErgebnis Probe(const Gleichungen<mpq_class>&, const std::vector<Eintrag<mpq_class>>&);
template ProbeErgebnis Probe(const Gleichungen<double>&, const std::vector<Eintrag<double>>&);

}  // namespace orvalo
