/*
 * Reads the arguments after "--mathml": one formula and an optional "--mode" of "1" or "2", then
 * prints its MathML plus a line end. A usage error writes a message and the usage text to the
 * error stream and returns 2.
 */
#include "formula/mathml_aufruf.h"

#include <ostream>

#include "formula/mathml.h"

namespace orvalo {
namespace {

int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kMathMLAufruf;
  return 2;
}

}  // namespace

int MathMLAufruf(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  std::string formel, modus;
  bool formelGesehen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--mode" may stand before or after the formula; a repeated one overrides.
    if (args[i] == "--mode") {
      if (i + 1 >= args.size() || (args[i + 1] != "1" && args[i + 1] != "2"))
        return Falsch(fehler, "--mode braucht 1 oder 2.");
      modus = args[++i];
    } else if (!formelGesehen) {
      formel = args[i];
      formelGesehen = true;
    } else {
      return Falsch(fehler, "Zu viele Angaben: " + args[i]);
    }
  }
  if (!formelGesehen) return Falsch(fehler, "--mathml braucht eine Formel.");
  aus << MathMLUmwandeln(formel, modus) << "\n";
  return 0;
}

}  // namespace orvalo
