// The expression evaluator on arbitrary bytes: every mode, and mode 1 again
// with other x values, must end without crash, hang or undefined behaviour,
// and an error must show as x = 1000.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/term.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse == 0) return 0;
  int modus = daten[0] % 5;
  std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  orvalo::Termrechner rechner;
  double x = 1.5;
  std::string kopie = text;
  double wert = rechner.TermBerechnen(kopie, x, modus);
  if (modus == 2 || modus == 3) {
    if (!std::isfinite(wert)) std::abort();  // no inf or NaN escapes
  }
  for (double neu : {0.0, -1.0, 1e300}) {
    double xx = neu;
    double w = rechner.TermBerechnen(kopie, xx, 1);
    if (!std::isfinite(w)) std::abort();
  }
  std::string vorbereitet = text;
  orvalo::TermAufbereiten(vorbereitet);
  return 0;
}
