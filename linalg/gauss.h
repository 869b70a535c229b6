#pragma once
// The Gaussian solution with every transformation shown.
//
// Stage m (`Subtrahieren`) makes the entries below the pivot A(m, m) zero.
// With "ganzzahlige Faktoren" the factor q = A(m, m) / A(m, i) = a/b gives
// row i the new entries b·A(c, m) − a·A(c, i), so an integer system stays
// integer; the label names the step:  pivot 2, entry 3 below it →
// "(2_2)=3(1_1)-2(2_1)". Without, the new entries are A(c, m) − q·A(c, i)
// and the label is "(2_2)=(1_1)-2/3(2_1)". A zero pivot is exchanged with
// the first row below that has a non-zero entry (`Swappp`; decimal mode
// `Swapp`, pivot below 1E-8 counts as zero). Then `auflösen` substitutes
// back from the last row and `Probe` checks the solution.
//
// Two choices (linalg/README.md lists all of them):
//  - A row that the pivot search passes over (zero in the pivot column) stays
//    as it is and is labelled like every unchanged row, "(i)=(i)".
//  - `Swappp`/`Swapp` exchange the entries of the working matrix only; the
//    label column does not move (every moved row gets its label afterwards,
//    so this is not visible). O keeps the entries as read.
#include "linalg/gleichungssystem.h"

namespace orvalo {

// Exact mode when RationalTest finds no "." or ",", else the decimal mode.
GlsLoesung GaussLoesung(const GlsEingabe& eingabe, const GlsOptionen& optionen);
GlsLoesung GaussLoesung(const GlsSystem& system, const GlsOptionen& optionen);

// One stage of the elimination: rows m + 1 … n
// of `a` transformed, their labels set.
void Subtrahieren(Gleichungen<mpq_class>& a, int m, bool ganzzahligeFaktoren);
void Subtrahieren(Gleichungen<double>& a, int m);

}  // namespace orvalo
