/*
 * Runs the command-line compile. It reads the options, checks the output target, reads the scene
 * script, loads the settings the kit window would use, and translates the script into a world
 * written to a file or to the output stream. It returns 2 for wrong usage (the message plus the
 * usage text), 1 for a failed read or write, and 0 on success. The options and the output target
 * are checked before the script is read, and the program directory is set up before
 * EinstellungsDatei is asked for the settings file.
 */
#include "kit/kompilieren.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "kit/einstellungsdatei.h"
#include "kit/modell.h"

namespace orvalo {
namespace {

// An empty ausgabe means the world goes to the output stream; the sensor stays on unless
// --no-sensor is given.
struct KompilierAngaben {
  std::string skript, ausgabe;
  bool sensor = true;
};

int Falsch(std::ostream& fehler, const std::string& meldung) {
  // Every usage error ends with the usage text and exit code 2.
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kKompilierenAufruf;
  return 2;
}

// Reads the options; the message of a wrong usage, or nothing.
std::optional<std::string> AngabenLesen(const std::vector<std::string>& args,
                                        KompilierAngaben& angaben) {
  bool ausgabeGesehen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-sensor") {
      angaben.sensor = false;
    } else if (a == "--output") {
      // "--output" given as the last argument has no name after it.
      if (i + 1 >= args.size()) return "--output braucht einen Dateinamen.";
      if (ausgabeGesehen) return "--output ist doppelt angegeben.";
      angaben.ausgabe = args[++i];
      ausgabeGesehen = true;
    } else if (a.rfind("--", 0) == 0) {
      return "Unbekannte Option: " + a;
    } else if (!angaben.skript.empty()) {
      return "Zu viele Angaben: " + a;
    } else {
      angaben.skript = a;
    }
  }
  if (angaben.skript.empty()) return "--compile braucht ein Szenenskript.";
  // An explicitly empty name is caught here, because an empty ausgabe would otherwise silently
  // mean the output stream.
  if (ausgabeGesehen && angaben.ausgabe.empty()) return "--output braucht einen Dateinamen.";
  return std::nullopt;
}

// A directory or the script itself is no place for the world; the message, or nothing.
std::optional<std::string> AusgabeUngeeignet(const std::string& ausgabe, const std::string& skript) {
  if (ausgabe.empty()) return std::nullopt;
  std::error_code ec;
  // ec absorbs the errors, so a path that does not exist yet is neither a directory nor
  // equivalent, and a new file passes.
  if (std::filesystem::is_directory(ausgabe, ec))
    return "Die Ausgabe \"" + ausgabe + "\" ist ein Ordner.";
  if (std::filesystem::equivalent(ausgabe, skript, ec))
    return "Die Ausgabe \"" + ausgabe + "\" ist das Szenenskript selbst.";
  return std::nullopt;
}

// The script as the kit loads a file: every line followed by CR LF.
std::string SkriptAusDatei(const std::string& inhalt) {
  std::string skript;
  for (const std::string& zeile : Zeilen(inhalt)) {
    skript += zeile;
    // CR LF follows every line whatever the file's own line endings are, so the translation sees
    // the same text as a script loaded in the kit.
    skript += "\r\n";
  }
  return skript;
}

}  // namespace

int SkriptKompilieren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler) {
  KompilierAngaben angaben;
  if (auto meldung = AngabenLesen(argumente, angaben)) return Falsch(fehler, *meldung);

  if (auto meldung = AusgabeUngeeignet(angaben.ausgabe, angaben.skript))
    return Falsch(fehler, *meldung);
  LeseFehler grund = LeseFehler::Keiner;
  std::optional<std::string> inhalt = TextDateiLesen(angaben.skript, &grund);
  if (!inhalt) {
    fehler << "trivox: " << LeseFehlerMeldung(angaben.skript, grund) << "\n";
    return 1;
  }

  // Settings as the kit window reads them; without a 3d.txt the defaults hold.
  ProgrammverzeichnisEinrichten();
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  EinstellungenLesen(EinstellungsDatei(), {vrml, kit, farben});

  std::string welt = SkriptUebersetzen(SkriptAusDatei(*inhalt), angaben.sensor, vrml, kit);
  // The world ends with one more CR LF after the translated text.
  welt += "\r\n";
  if (angaben.ausgabe.empty()) {
    aus << welt;
    aus.flush();
    // A failed write leaves the stream in a failed state, which turns the result into exit code 1.
    return aus ? 0 : 1;
  }
  // The file is always written as UTF-8.
  if (!TextDateiSchreiben(angaben.ausgabe, welt, Kodierung::Utf8)) {
    fehler << "trivox: Die Datei \"" << angaben.ausgabe << "\" kann nicht geschrieben werden.\n";
    return 1;
  }
  return 0;
}

}  // namespace orvalo
