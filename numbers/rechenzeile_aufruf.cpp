/*
 * Parses the arguments of the evaluation command, runs the same evaluation as the calculation line
 * and prints the evaluated line followed by its result text. Usage errors go to the error stream
 * together with the usage text.
 */
#include "numbers/rechenzeile_aufruf.h"

#include <ostream>

#include "common/lokale.h"
#include "numbers/rechenzeile.h"

namespace orvalo {
namespace {

// Every usage error returns 2, apart from the exit codes 0 and 1 of an evaluation.
int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kAuswertenAufruf;
  return 2;
}

}  // namespace

int RechenzeileAufruf(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  std::string ausdruck;
  bool ausdruckGesehen = false, grad = false;
  int stellen = 3;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--degrees") {
      grad = true;
    } else if (args[i] == "--decimals") {
      if (i + 1 >= args.size()) return Falsch(fehler, "--decimals braucht eine Zahl von 1 bis 8.");
      const std::string& n = args[++i];
      // Only a single character from 1 to 8 passes, so "0", "9" and "10" are rejected.
      if (n.size() != 1 || n[0] < '1' || n[0] > '8')
        return Falsch(fehler, "--decimals braucht eine Zahl von 1 bis 8.");
      stellen = n[0] - '0';
    } else if (!ausdruckGesehen) {
      // An empty argument still counts as the expression and evaluates as "0".
      ausdruck = args[i];
      ausdruckGesehen = true;
    } else {
      return Falsch(fehler, "Zu viele Angaben: " + args[i]);
    }
  }
  if (!ausdruckGesehen) return Falsch(fehler, "--eval braucht einen Ausdruck.");
  const RechenzeileErgebnis ergebnis = RechenzeileAuswerten(ausdruck, grad);
  // The user's system decimal separator is used here, where the window takes its own.
  aus << ergebnis.zeile << RechenzeileErgebnisText(ergebnis, stellen, SystemDezimalzeichen())
      << "\n";
  return ergebnis.fehler ? 1 : 0;
}

}  // namespace orvalo
