/*
 * Builds the HTML result page for a geometry task text. GeometrieBerechnen passes each task line
 * through every task kind whose keyword the line contains, and solves it through ObjektTexte,
 * ObjektPaarLesen and FallLoesen. A solved kind adds a section from AbschnittText, a graphics
 * script and its translated world. A line that fails to solve, or has no keyword, adds the error
 * block instead. All page parts are joined with CRLF line ends, and the page that SeitenRahmen
 * opens is closed only at the end of GeometrieBerechnen.
 */
#include "geometry/bericht.h"

#include "geometry/aufgaben.h"
#include "geometry/grafik.h"

namespace orvalo {
namespace {

constexpr std::string_view kZE = "\r\n";

// Every piece, the last one included, is followed by CRLF.
std::string MitZeilenenden(std::initializer_list<std::string_view> zeilen) {
  std::string t;
  for (std::string_view z : zeilen) {
    t += z;
    t += kZE;
  }
  return t;
}

// The first nine lines: namespace, content type, the MathML renderer's object
// and the import of the prefix "m".
std::string Kopfzeilen() {
  return MitZeilenenden({"<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">", "<HEAD>",
                 "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">",
                 "   <OBJECT", "      Id = MathPlayer",
                 "      CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"", "   >",
                 "   </OBJECT>",
                 "   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >"});
}

// n chooses the file tmp<n>.wrl for both the embedded view and the full-screen link, so it must
// match the number the world is stored under.
std::string GrafikBlock(int n) {
  std::string nr = std::to_string(n);
  return MitZeilenenden({"<center>", "<embed WIDTH='100%' HEIGHT='350'", "SRC = 'tmp" + nr + ".wrl'>",
                 "<br>", "<font size=-1>", "<a href='tmp" + nr + ".wrl' target='xxx'>Vollbild</a>",
                 "</font>"});
}

// The line as typed, safe inside the page: markup characters escaped, "$"
// written as an entity so that it cannot open a formula, and every non-ASCII
// character as a numeric reference, so that it survives the page's 8-bit code
// page ("→" becomes "&#8594;").
std::string HtmlText(std::string_view zeile) {
  std::string t;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(zeile[i]);
    switch (c) {
      case '<': t += "&lt;"; continue;
      case '>': t += "&gt;"; continue;
      case '&': t += "&amp;"; continue;
      case '$': t += "&#36;"; continue;
    }
    if (c < 0x80) {
      t += static_cast<char>(c);
      continue;
    }
    // A continuation byte without its lead byte has no length (and no bits).
    int laenge = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned long code = c & (0x3F >> laenge);
    // The test i + laenge < size makes sure every continuation byte exists. A cut-off or broken
    // sequence gives one "?" and scanning goes on at the next byte, so each leftover continuation
    // byte also turns into "?".
    bool gueltig = laenge > 0 && i + laenge < zeile.size();
    for (int k = 1; gueltig && k <= laenge; ++k) {
      unsigned char f = static_cast<unsigned char>(zeile[i + k]);
      gueltig = (f & 0xC0) == 0x80;
      code = (code << 6) | (f & 0x3F);
    }
    if (!gueltig) {
      t += '?';
      continue;
    }
    t += "&#" + std::to_string(code) + ";";
    i += laenge;
  }
  return t;
}

struct Art {
  std::string_view wort;
  Aufgabenart art;
};
constexpr Art kArten[] = {
    {"ABSTAND", Aufgabenart::Abstand}, {"SCHNITT", Aufgabenart::Schnitt}, {"LAGE", Aufgabenart::Lage}};

// Either stage can fail, through a missing separator, a missing keyword or a name left unreplaced.
// The caller then writes the unknown-task block for this kind.
std::optional<Abschnitt> Loesen(Aufgabenart art, const AufgabenZeile& zeile, const Objekttabelle& objekte,
                                const Fallkontext& kontext) {
  auto texte = ObjektTexte(art, zeile.zeile);
  if (!texte) return std::nullopt;
  auto paar = ObjektPaarLesen(art, *texte, objekte);
  if (!paar) return std::nullopt;
  return FallLoesen(art, *paar, kontext);
}

}  // namespace

// Unlike LeereSeite, this leaves body and html open; GeometrieBerechnen closes them after the last
// task.
std::string SeitenRahmen() {
  return Kopfzeilen() +
         "<META NAME='Author' CONTENT='calvio-online'><META NAME='GENERATOR' CONTENT='Calvio 6.3'>"
         "<TITLE>Analytische Geometrie</TITLE><STYLE type=text/css>" +
         std::string(kZE) +
         MitZeilenenden({"A {COLOR: #0000CC; CURSOR: hand; TEXT-DECORATION: none}",
                 "A:hover {COLOR: #CC0000; CURSOR: hand; TEXT-DECORATION: none;font:bold}",
                 "</STYLE>", "</HEAD>", "<BODY BGCOLOR = \"#FFFFFF\">"});
}

std::string LeereSeite() {
  return Kopfzeilen() + MitZeilenenden({"</HEAD>", "<BODY BGCOLOR = \"#FFFFFF\">", "</body>", "</html>"});
}

std::string UnbekannteAufgabe(std::string_view zeile) {
  // The user's line goes through HtmlText because it is placed inside markup.
  return MitZeilenenden({"<font size=+1><b>Unbekannte Aufgabenstellung</b></font>", "<br><br>",
                 kTabellenRahmen}) +
         "<tr><td width=100% valign=top bgcolor=rgb(255,100,100)><b><center>" + HtmlText(zeile) +
         "</b><tr><td width=100% valign=top bgcolor=rgb(255,255,200)><b>Es wurde kein "
         "Lösungsverfahren zur Problemstellung gefunden.</b><br><br> Überprüfen Sie bitte:"
         "<br><br> - Sind Schreibweise und Trennungszeichen korrekt?"
         "<br> - Ist die Aufgabe mathematisch sinnvoll?"
         "<br> - Sind die Objekte richtig deklariert?"
         "<br> - Wurden im 3D-Baukasten definierte Objektenamen exakt verwendet?</td></tr>" +
         std::string(kZE) + MitZeilenenden({"</table>", "<br><hr><br><br>"});
}

std::string AbschnittText(const Abschnitt& a, int n, const GeometrieOptionen& optionen) {
  // The order is fixed: heading, table frame, the two result cells, the optional result line, the
  // optional graphics row, the table end, the optional calculation steps and the rule. A step adds
  // a line end only when its flag asks for one.
  std::string t = MitZeilenenden({a.ueberschrift, "<br><br>", a.rahmen});
  t += "<tr><td width=50% valign=top bgcolor=rgb(255,255,200)>" + a.zelle1 +
       "</td><td width=50% valign=top bgcolor=rgb(255,255,200)>" + a.zelle2 + "</td></tr>";
  t += kZE;
  if (optionen.ergebnisuebersicht) t += a.ergebniszeile + std::string(kZE);
  if (optionen.grafikAnzeigen)
    t += "<tr><td colspan=2 bgcolor=rgb(255,255,235)>" + std::string(kZE) + GrafikBlock(n) +
         "</td></tr>" + std::string(kZE);
  t += MitZeilenenden({"</table>"});
  if (optionen.rechenwege)
    for (const Rechenschritt& s : a.schritte) {
      t += s.vorher + s.text;
      if (s.zeilenende) t += kZE;
    }
  return t + MitZeilenenden({"<br><hr><br><br>"});
}

GeometrieErgebnis GeometrieBerechnen(std::string_view aufgabentext, const GeometrieOptionen& optionen,
                                     const Objekttabelle& objekte, const VrmlZustand& vrml) {
  GeometrieErgebnis e;
  Fallkontext kontext{KsGroesse(optionen.text21), optionen.dezimalzeichen};
  e.seite = SeitenRahmen();
  // n counts every non-empty task line, recognised or not, so graphics file numbers follow line
  // positions and can have gaps.
  int n = 0;
  for (const AufgabenZeile& zeile : AufgabenZeilen(aufgabentext)) {
    ++n;
    std::string abschnitte, skript;
    bool erkannt = false;
    // There is no break after a match. A line that names several keywords gets a section for each
    // kind, and skript keeps only the last solved script.
    for (const Art& art : kArten) {
      if (zeile.zeile.find(art.wort) == std::string::npos) continue;
      erkannt = true;
      std::optional<Abschnitt> a = Loesen(art.art, zeile, objekte, kontext);
      if (!a) {
        abschnitte += UnbekannteAufgabe(zeile.original);
        continue;
      }
      abschnitte += AbschnittText(*a, n, optionen);
      skript = GrafikKopf(kontext.k) + a->grafik;
      e.welten.push_back({n, skript, GrafikUebersetzen(skript, vrml, kontext.k)});
    }
    // A line with none of the three keywords gets only the error block; a recognised line that
    // failed to solve already got its block inside the loop.
    if (!erkannt) abschnitte = UnbekannteAufgabe(zeile.original);
    e.seite += abschnitte;
    // quelltext gets the same sections, then three empty lines, then the line's script, which is
    // empty when nothing was solved.
    e.quelltext += abschnitte + "\r\n\r\n\r\n" + skript;
  }
  e.aufgaben = n;
  e.seite += MitZeilenenden({"</body>", "</html>"});
  return e;
}

}  // namespace orvalo
