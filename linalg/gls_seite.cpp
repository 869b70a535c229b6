/*
 * Builds the equation-system page and grows the window's page body. Berechnen reads the fields
 * once through KoefEinlesen and runs the Gaussian and/or the Cramer solution on that same system.
 * Uebernehmen then appends each heading, step text and section end to koerper. A page is always
 * head + body + tail in one of two forms: GlsQuelltext keeps the formula markup, while
 * GlsAnzeigeseite passes the body through FormelnErsetzen. The clearing functions only empty
 * state; the writers put the texts into files.
 */
#include "linalg/gls_seite.h"

#include "common/textdatei.h"
#include "formula/mathml.h"
#include "formula/seitenskript.h"
#include "linalg/cramer.h"
#include "linalg/gauss.h"
#include "linalg/gls_texte.h"

namespace orvalo {
namespace {

const char* const kContentType =
    "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=iso-8859-1'>";

void Uebernehmen(GlsFenster& fenster, const GlsLoesung& loesung, std::string_view ueberschrift) {
  // Each run is appended and earlier runs stay. The result fields take the solution copied last,
  // so with both boxes checked the Cramer results replace the Gaussian ones.
  fenster.koerper.append(ueberschrift).append("\r\n").append(loesung.schritte);
  fenster.koerper.append(gls_texte::kAbschnittEnde);
  if (fenster.optionen.seitenumbruch) fenster.koerper += gls_texte::kSeitenumbruch;
  fenster.ergebnisse = loesung.x;
}

}  // namespace

// The web folder does not move while the program runs; looking it up once
// keeps the file-system checks out of every page.
std::string GlsKopf() {
  static const std::string skriptzeile = SeitenSkriptZeile();
  return GlsKopf(skriptzeile);
}

std::string GlsKopf(std::string_view skriptzeile) {
  // The content-type line appears twice, before and after the script line; the loop below ends
  // every line with CR LF.
  const std::string zeilen[] = {
      "<HTML XMLNS:m='http://www.w3.org/1998/Math/MathML'>",
      "<HEAD>",
      kContentType,
      "<OBJECT",
      "Id = MathPlayer",
      "CLASSID = 'clsid:32F66A20-7614-11D4-BD11-00104BD3F987'",
      ">",
      "</OBJECT>",
      "<?IMPORT NAMESPACE='m' IMPLEMENTATION='#MathPlayer' >",
      std::string(skriptzeile),
      kContentType,
      "<META NAME='Author' CONTENT='Calvio'>",
      "<META NAME='GENERATOR' CONTENT='Orvalo 3.1'>",
      "<TITLE>Lineare Gleichungssysteme</TITLE>",
      "</HEAD>",
      "<BODY BGCOLOR = '#FFFFFF'>",
  };
  std::string kopf;
  for (const std::string& zeile : zeilen) kopf += zeile + "\r\n";
  return kopf;
}

std::string GlsFuss() { return "</BODY>\r\n</HTML>\r\n"; }

std::string GlsQuelltext(std::string_view koerper) {
  std::string seite = GlsKopf();
  // Reserving room for the body plus 32 bytes covers the short tail, so the two appends need no
  // further growth.
  seite.reserve(seite.size() + koerper.size() + 32);
  return seite.append(koerper).append(GlsFuss());
}

std::string GlsAnzeigeseite(std::string_view koerper) {
  return GlsKopf() + FormelnErsetzen(koerper) + GlsFuss() + "\r\n";
}

std::string GlsLeereSeite() { return GlsKopf() + "\r\n\r\n" + GlsFuss(); }

void Berechnen(GlsFenster& fenster) {
  // With neither box checked nothing is read, and the body, result fields and message stay as they
  // were.
  if (!fenster.optionen.gauss && !fenster.optionen.cramer) return;
  const GlsSystem system = KoefEinlesen(fenster.eingabe);
  if (fenster.optionen.gauss) {
    GlsLoesung loesung = GaussLoesung(system, fenster.optionen);
    // Only the Gaussian run sets the message label, and it is empty unless the decimal mode finds
    // no unique solution, so an older message is cleared.
    fenster.meldung = loesung.meldung;
    Uebernehmen(fenster, loesung, gls_texte::kGaussUeberschrift);
  }
  if (fenster.optionen.cramer)
    Uebernehmen(fenster, CramerLoesung(system, fenster.optionen), gls_texte::kCramerUeberschrift);
}

void AllesLoeschen(GlsFenster& fenster) {
  // Unlike the failure path of GlsLaden, this leaves n and the options as they are.
  for (auto& zeile : fenster.eingabe.felder) zeile.fill("");
  fenster.ergebnisse.fill("");
  fenster.koerper.clear();
}

void TextLoeschen(GlsFenster& fenster) { fenster.koerper.clear(); }

bool GlsSeitenSchreiben(const std::filesystem::path& ordner, std::string_view koerper) {
  // Both files are attempted even when the first write fails; the result is false if either fails.
  bool htx = TextDateiSchreiben(ordner / kGlsHtx, GlsQuelltext(koerper), Kodierung::Windows1252);
  bool htm =
      TextDateiSchreiben(ordner / kGlsHtm, GlsAnzeigeseite(koerper), Kodierung::Windows1252);
  return htx && htm;
}

bool GlsLeereSeiteSchreiben(const std::filesystem::path& ordner) {
  return TextDateiSchreiben(ordner / kGlsHtm, GlsLeereSeite(), Kodierung::Windows1252);
}

bool GlsQuelltextSchreiben(const std::filesystem::path& ordner, std::string_view quelltext) {
  return TextDateiSchreiben(ordner / kGlsHtx, quelltext, Kodierung::Windows1252);
}

}  // namespace orvalo
