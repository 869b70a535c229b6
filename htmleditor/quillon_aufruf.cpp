/*
 * Handles quillon's command line. IstQuillonAuftrag decides whether the arguments are a job,
 * QuillonAuftragAusfuehren dispatches "--convert" and "--help", and StartDatei picks the file the
 * editor opens otherwise. HtxUmwandeln reads a .htx page and takes its encoding and line end from
 * DateiZerlegen. It then converts the page with HtmAusHtx and writes the .htm beside it through
 * Kodieren and SeiteSchreiben. Usage errors go through Falsch, which appends the whole help text
 * and returns 2; a read or write failure prints only its message and returns 1.
 */
#include "htmleditor/quillon_aufruf.h"

#include <ostream>
#include <string_view>

#include "htmleditor/seitendatei.h"
#include "htmleditor/speichern.h"
#include "htmleditor/vorlagen.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Spliced into the help text between the editor entry and the "--help" entry.
constexpr std::string_view kUmwandelnAufruf =
    "quillon --convert SEITE.htx\n"
    "    schreibt SEITE.htm daneben, jede Formel zwischen $-Zeichen als MathML\n";

int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "quillon: " << meldung << "\n" << QuillonHilfetext();
  return 2;
}

}  // namespace

std::string QuillonHilfetext() {
  return "Aufruf:\n"
         "quillon [DATEI]\n"
         "    startet den HTML-Editor mit der Datei (ohne Angabe: willkommen.htm\n"
         "    im Programmverzeichnis)\n" +
         std::string(kUmwandelnAufruf) +
         "quillon --help\n"
         "    zeigt diese Hilfe\n";
}

bool IstQuillonAuftrag(const std::vector<std::string>& argumente) {
  // rfind("--", 0) only searches at position 0, so this is a prefix test on the first argument
  // alone; "seite.htm --help" is therefore not a job.
  return !argumente.empty() && argumente[0].rfind("--", 0) == 0;
}

int QuillonAuftragAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                             std::ostream& fehler) {
  if (argumente.empty()) return Falsch(fehler, "Keine Option angegeben.");
  // For "--help" any leftover argument is a usage error; for "--convert" the leftovers are the
  // page.
  const std::vector<std::string> rest(argumente.begin() + 1, argumente.end());
  if (argumente[0] == "--convert") return HtxUmwandeln(rest, aus, fehler);
  if (argumente[0] == "--help") {
    if (!rest.empty()) return Falsch(fehler, "Zu viele Angaben: " + rest[0]);
    aus << QuillonHilfetext();
    return 0;
  }
  return Falsch(fehler, "Unbekannte Option: " + argumente[0]);
}

int HtxUmwandeln(const std::vector<std::string>& argumente, std::ostream& aus,
                 std::ostream& fehler) {
  if (argumente.empty()) return Falsch(fehler, "--convert braucht eine .htx-Seite.");
  // Exactly one page is accepted; a second argument is named in the message.
  if (argumente.size() > 1) return Falsch(fehler, "Zu viele Angaben: " + argumente[1]);
  const fs::path htx = argumente[0];
  // The extension check ignores case, so "GLS.HTX" is accepted.
  if (!IstHtx(htx))
    return Falsch(fehler, "\"" + argumente[0] +
                              "\" ist keine .htx-Seite. --convert wandelt nur Seiten mit der "
                              "Endung .htx um (Formeln zwischen $-Zeichen).");
  std::optional<std::string> bytes = DateiBytes(htx);
  if (!bytes) {
    fehler << "quillon: Die Datei \"" << htx.string() << "\" kann nicht gelesen werden.\n";
    return 1;
  }
  const fs::path htm = HtmNeben(htx);
  // The page's own text, line ends as they are; written in the page's form.
  DateiForm form = DateiZerlegen(*bytes, htx).form;
  // RohText keeps CR LF as it is, and HtmAusHtx appends one more line end of the same kind; the
  // normalized text of DateiZerlegen is not used.
  std::string htmText = HtmAusHtx(RohText(*bytes), form.zeilenende);
  // The true flag makes characters that Windows-1252 lacks become "&#N;" instead of switching the
  // encoding. An .htm already holding these bytes is not rewritten.
  if (!SeiteSchreiben(htm, Kodieren(htmText, form, true))) {
    fehler << "quillon: Die Datei \"" << htm.string() << "\" kann nicht geschrieben werden.\n";
    return 1;
  }
  aus << htm.string() << " geschrieben.\n";
  return 0;
}

fs::path StartDatei(const std::vector<std::string>& argumente, const fs::path& programmverzeichnis) {
  std::string text;
  // For example, {"\"/tmp/mein", "Blatt.htx\""} joins to "\"/tmp/mein Blatt.htx\"" and becomes
  // "/tmp/mein Blatt.htx" once the quotes are erased.
  for (const std::string& a : argumente) text += (text.empty() ? "" : " ") + a;
  std::erase(text, '"');
  // The check comes after erasing, so a lone "\"\"" argument also gives the start page.
  if (text.empty()) return programmverzeichnis / kStartseite;
  return text;
}

}  // namespace orvalo
