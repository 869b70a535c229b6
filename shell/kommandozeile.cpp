#include "shell/kommandozeile.h"

#include <ostream>
#include <string_view>

#include "common/lokale.h"
#include "formula/mathml.h"
#include "kit/kompilieren.h"
#include "numbers/rechenzeile.h"

namespace orvalo {
namespace {

// One command-line job: its option, its usage line and its handler. The
// handler gets the arguments after the option.
struct Auftrag {
  std::string_view option;
  std::string_view aufruf;
  int (*ausfuehren)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

int Falsch(std::ostream& fehler, std::string_view meldung) {
  fehler << "trivox: " << meldung << "\n" << Hilfetext();
  return 2;
}

// --eval AUSDRUCK [--degrees] [--decimals N]
int Auswerten(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  std::string ausdruck;
  bool ausdruckGesehen = false, grad = false;
  int stellen = 3;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--degrees") {
      grad = true;
    } else if (args[i] == "--decimals") {
      if (i + 1 >= args.size()) return Falsch(fehler, "--decimals braucht eine Zahl von 1 bis 8.");
      const std::string& n = args[++i];
      if (n.size() != 1 || n[0] < '1' || n[0] > '8')
        return Falsch(fehler, "--decimals braucht eine Zahl von 1 bis 8.");
      stellen = n[0] - '0';
    } else if (!ausdruckGesehen) {
      ausdruck = args[i];
      ausdruckGesehen = true;
    } else {
      return Falsch(fehler, "Zu viele Angaben: " + args[i]);
    }
  }
  if (!ausdruckGesehen) return Falsch(fehler, "--eval braucht einen Ausdruck.");
  RechenzeileErgebnis ergebnis = RechenzeileAuswerten(ausdruck, grad);
  aus << ergebnis.zeile << RechenzeileErgebnisText(ergebnis.wert, stellen, SystemDezimalzeichen())
      << "\n";
  return 0;
}

// --mathml FORMEL [--mode 1|2]: without --mode the prefixed form of the pages.
int MathMLAusgeben(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  std::string formel, modus;
  bool formelGesehen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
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

int Hilfe(const std::vector<std::string>&, std::ostream& aus, std::ostream&) {
  aus << Hilfetext();
  return 0;
}

const Auftrag kAuftraege[] = {
    {"--compile", kKompilierenAufruf, SkriptKompilieren},
    {"--eval", "trivox --eval AUSDRUCK [--degrees] [--decimals N]\n"
               "    rechnet wie die Rechenzeile und gibt die Zeile mit \" = \" und dem Wert aus\n",
     Auswerten},
    {"--mathml", "trivox --mathml FORMEL [--mode 1|2]\n"
                 "    gibt das MathML einer Formel aus (ohne --mode mit dem Pr\xC3\xA4" "fix m:)\n",
     MathMLAusgeben},
    {"--help", "trivox --help\n    zeigt diese Hilfe\n", Hilfe},
};

}  // namespace

std::string Hilfetext() {
  std::string text =
      "Aufruf:\n"
      "trivox [SKRIPT.wrs]\n"
      "    startet das Programm (mit einem Szenenskript im 3D-Baukasten)\n";
  for (const Auftrag& a : kAuftraege) text += a.aufruf;
  return text;
}

bool IstKommandozeilenAufruf(const std::vector<std::string>& argumente) {
  return !argumente.empty() && argumente[0].rfind("--", 0) == 0;
}

int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler) {
  if (argumente.empty()) return Falsch(fehler, "Keine Option angegeben.");
  for (const Auftrag& a : kAuftraege)
    if (argumente[0] == a.option)
      return a.ausfuehren({argumente.begin() + 1, argumente.end()}, aus, fehler);
  return Falsch(fehler, "Unbekannte Option: " + argumente[0]);
}

}  // namespace orvalo
