/*
 * Reads the entry fields into a working matrix: exact fractions when no field holds "." or ",",
 * doubles otherwise. KoefEinlesen makes that choice once and fills only the matching member of
 * GlsSystem, so the other member stays empty.
 */
#include "linalg/gleichungssystem.h"

#include <algorithm>

namespace orvalo {
namespace {

template <class Zahl, class Leser>
Gleichungen<Zahl> Einlesen(const GlsEingabe& eingabe, Leser lesen) {
  Gleichungen<Zahl> a;
  a.n = eingabe.Variablen();
  // Row 0 and column 0 stay unused so that A(c, r) counts from 1, and n + 2 columns reach the
  // right side at n + 1.
  a.zeilen.assign(a.n + 1, std::vector<Eintrag<Zahl>>(a.n + 2));
  a.marken.assign(a.n + 1, "");
  for (int r = 1; r <= a.n; ++r)
    for (int c = 1; c <= a.n + 1; ++c) a(c, r) = lesen(eingabe.Feld(r, c));
  return a;
}

}  // namespace

// A stored n of 0 reads as 2, and 15 reads as 10.
int GlsEingabe::Variablen() const { return std::clamp(n, kGlsMinVariablen, kGlsMaxVariablen); }

int RationalTest(const GlsEingabe& eingabe) {
  int anzahl = 0;
  for (const auto& zeile : eingabe.felder)
    for (const std::string& feld : zeile)
      if (feld.find_first_of(".,") != std::string::npos) ++anzahl;
  return anzahl;
}

Gleichungen<mpq_class> KoefEinlesenExakt(const GlsEingabe& eingabe) {
  return Einlesen<mpq_class>(eingabe, ExaktLesen);
}

Gleichungen<double> KoefEinlesenDezimal(const GlsEingabe& eingabe) {
  return Einlesen<double>(eingabe, DezimalLesen);
}

GlsSystem KoefEinlesen(const GlsEingabe& eingabe) {
  GlsSystem system;
  system.exakt = RationalTest(eingabe) == 0;
  if (system.exakt)
    system.bruch = KoefEinlesenExakt(eingabe);
  else
    system.dezimal = KoefEinlesenDezimal(eingabe);
  return system;
}

}  // namespace orvalo
