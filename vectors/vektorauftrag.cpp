/*
 * Runs the vector calculator from the command line. AngabenLesen checks the a=, b= and c=
 * arguments and puts their component texts into a Vektorrechner. VektorRechnen then runs the
 * calculator buttons in table order and prints one "caption = value" line for each, followed by
 * the lengths from Betrag. Any wrong argument stops before the calculation, with a message and the
 * usage text on the error stream and exit code 2.
 */
#include "vectors/vektorauftrag.h"

#include <optional>
#include <ostream>

#include "common/lokale.h"
#include "vectors/vektorrechner.h"

namespace orvalo {
namespace {

// Returns the usage exit code, so callers can end with its result.
int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kVektorAufruf;
  return 2;
}

// True only for a non-empty run of ASCII digits.
bool Ziffern(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// "-3", "5/6", "-0,75", ".5": what the calculator's fields take. Letters and
// a zero denominator, which the window would read as 0 or leave empty, are
// refused here, so that a script does not go on with a wrong result.
bool GueltigeKomponente(std::string_view t) {
  // One leading sign is allowed; "+-3" then fails on its second sign.
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  std::size_t strich = t.find('/');
  if (strich != std::string_view::npos) {
    std::string_view nenner = t.substr(strich + 1);
    if (!nenner.empty() && (nenner[0] == '+' || nenner[0] == '-')) nenner.remove_prefix(1);
    // "5/6" and "-3/-4" pass. "/3" fails on its empty numerator, and "1/00" fails because its
    // denominator has no digit other than 0.
    return Ziffern(t.substr(0, strich)) && Ziffern(nenner) &&
           nenner.find_first_not_of('0') != std::string_view::npos;
  }
  // Only the first separator splits: ".5" and "5," pass, while "." alone fails.
  std::size_t trenner = t.find_first_of(",.");
  if (trenner == std::string_view::npos) return Ziffern(t);
  std::string_view ganz = t.substr(0, trenner), bruch = t.substr(trenner + 1);
  return (ganz.empty() || Ziffern(ganz)) && (bruch.empty() || Ziffern(bruch)) &&
         !(ganz.empty() && bruch.empty());
}

std::string OhneBlanks(std::string_view t) {
  std::string s;
  for (char c : t)
    if (c != ' ') s += c;
  return s;
}

// "1,2,3" or "0,5;1;2" into three components; the message of a wrong one.
std::optional<std::string> VektorLesen(char name, std::string_view wert, Komponenten& v) {
  // Any ';' makes ';' the separator, so "0,5;1;2" gives three parts, while "0,5,1,2" gives four
  // and is refused.
  char trenner = wert.find(';') != std::string_view::npos ? ';' : ',';
  std::vector<std::string> teile;
  for (std::size_t anfang = 0;;) {
    std::size_t ende = wert.find(trenner, anfang);
    // On the last part ende is npos and substr takes the rest. Blanks are dropped, so "1, 2, 3"
    // works.
    teile.push_back(OhneBlanks(wert.substr(anfang, ende - anfang)));
    if (ende == std::string_view::npos) break;
    anfang = ende + 1;
  }
  std::string vektor(1, name);
  if (teile.size() != 3)
    return vektor + " braucht drei Komponenten (mit Dezimalkomma durch \";\" getrennt).";
  for (int i = 0; i < 3; ++i) {
    if (!GueltigeKomponente(teile[i]))
      return "Die Komponente \"" + teile[i] + "\" von " + vektor + " ist keine Zahl.";
    // Components are kept as text; the calculator reads their values itself.
    v[i] = teile[i];
  }
  return std::nullopt;
}

std::optional<std::string> AngabenLesen(const std::vector<std::string>& args, Vektorrechner& r,
                                        bool& mitC) {
  // Each of a, b and c may appear only once; a second one is refused.
  bool gesehen[3] = {false, false, false};
  for (const std::string& a : args) {
    // An argument must be one of a, b or c followed by '='.
    if (a.size() < 2 || a[1] != '=' || (a[0] != 'a' && a[0] != 'b' && a[0] != 'c'))
      return "Unbekannte Angabe: " + a;
    int i = a[0] - 'a';
    if (gesehen[i]) return std::string(1, a[0]) + " ist doppelt angegeben.";
    gesehen[i] = true;
    Komponenten* ziel[] = {&r.a, &r.b, &r.c};
    if (auto meldung = VektorLesen(a[0], std::string_view(a).substr(2), *ziel[i])) return meldung;
  }
  // a and b are required; c is optional.
  if (!gesehen[0] || !gesehen[1]) return "--vektor braucht die Vektoren a und b.";
  mitC = gesehen[2];
  return std::nullopt;
}

}  // namespace

int VektorRechnen(const std::vector<std::string>& argumente, std::ostream& aus,
                  std::ostream& fehler) {
  Vektorrechner r;
  bool mitC = false;
  if (auto meldung = AngabenLesen(argumente, r, mitC)) return Falsch(fehler, *meldung);

  const std::string dezimalzeichen = SystemDezimalzeichen();
  for (const RechnerKnopf& knopf : RechnerKnoepfe()) {
    // The "(a x b) c" button runs only when c was given.
    if (!mitC && knopf.beschriftung == "(a x b) c") continue;
    knopf.ausfuehren(r, dezimalzeichen);
    const Komponenten& e = r.ergebnis;
    // Only "a x b" gives a vector; every other result is the first result field.
    std::string wert = knopf.beschriftung == "a x b"
                           ? "(" + e[0] + " | " + e[1] + " | " + e[2] + ")"
                           : e[0];
    aus << knopf.beschriftung << " = " << wert << "\n";
  }
  // Lengths come after the buttons, from their own call.
  Betrag(r, dezimalzeichen);
  aus << "|a| = " << r.laengen[0] << "\n|b| = " << r.laengen[1] << "\n";
  if (mitC) aus << "|c| = " << r.laengen[2] << "\n";
  aus.flush();
  // Exit code 1 if the stream failed while writing or flushing.
  return aus ? 0 : 1;
}

}  // namespace orvalo
