/*
 * Turns the variable count n into the labels, field visibility and twip sizes of the two
 * linear-algebra windows; every result comes from the arguments alone.
 */
#include "linalg/fensterlayout.h"

namespace orvalo {

std::string VariablenBeschriftung(int k, int n) {
  const std::string x = "X" + std::to_string(k);
  if (k == 10) return x + "=";
  if (k == n) return (k == 2 ? " " : "") + x + "=";
  return (k <= 3 ? " " : "") + x + "+";
}

bool GlsFeldSichtbar(int r, int k, int n) { return r <= n && k <= n + 1; }

int GlsZeilenBreite(int n) { return n * 1100 + 2000; }

MatrixPanelMasse MatrixPanel(int n) {
  const int breite = n * 750 + 375;
  // For n = 3: width 2625, height 2055, title at 1312 − 770 = 542, strip 2445.
  return {breite, n * 510 + 525, breite / 2 - 770, n * 750 + 195};
}

int MatrixPanelLinks(int panel, int n) { return panel * (MatrixPanel(n).breite + 200); }

}  // namespace orvalo
