/*
 * Turns the editor's settings and formula lists into CR LF text and back, and builds the MathML
 * script and its two preview pages. The settings file is positional: FormelEinstellungenText
 * writes a fixed line order that FormelEinstellungenLesen reads by index, so the two must change
 * together. Colours are written as three decimal numbers by FarbZahlen and rebuilt into hex by
 * FarbText. MathMLSkript wraps MathMLUmwandeln's output in a font tag and comment lines or, split
 * at the first "=", in a three-cell table.
 */
#include "formula/formeleditor.h"

#include <cstdio>
#include <cstdlib>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "formula/mathml.h"
#include "formula/formelzeichen.h"
#include "formula/seitenskript.h"
#include "common/programmverzeichnis.h"

namespace orvalo {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// A colour text as its three numbers: last, middle, first digit pair.
std::string FarbZahlen(const std::string& farbe) {
  // "FFFFE7" gives "231", "255", "255", each on its own line. A pair beyond the text's end is
  // written as 0, and digits that are not hex give 0.
  std::string aus;
  for (int paar = 2; paar >= 0; --paar) {
    std::string teil = farbe.size() >= std::size_t(2 * paar + 2) ? farbe.substr(std::size_t(2 * paar), 2) : "0";
    aus += std::to_string(std::strtol(teil.c_str(), nullptr, 16)) + std::string(kCrLf);
  }
  return aus;
}

// first + 256 · second + 65536 · third as six hex digits (the last six of
// the zero-padded hex text).
std::string FarbText(const std::vector<std::string>& z, std::size_t ab) {
  // Reverses FarbZahlen: 231 + 255·256 + 255·65536 = 0xFFFFE7, giving "FFFFE7" in upper case.
  // Missing lines count as 0.
  long wert = 0, faktor = 1;
  for (std::size_t i = ab; i < ab + 3; ++i, faktor *= 256)
    wert += std::strtol(i < z.size() ? z[i].c_str() : "0", nullptr, 10) * faktor;
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%06lX", wert);
  std::string text = puffer;
  return text.substr(text.size() - 6);
}

// Turns "<td align='right'>" into align="right".
std::string Strich(std::string text) {
  for (char& c : text)
    if (c == '\'') c = '"';
  return text;
}

std::string Leer(const std::string& wert) { return wert == "keine" ? std::string() : wert; }

std::string SchriftTag(const MathMLOptionen& o) {
  return "<font size=\"" + Leer(o.groesse) + "\" face=\"" + Leer(o.schriftart) + "\">" +
         std::string(kCrLf);
}

std::string Zeile(std::string_view text) { return std::string(text) + std::string(kCrLf); }

}  // namespace

std::string FormelEinstellungenText(const FormelEinstellungen& e) {
  std::string aus = FarbZahlen(e.formelFarbe) + FarbZahlen(e.hintergrund);
  for (const std::string* wert : {&e.hintergrund, &e.formelFarbe, &e.codebase, &e.archive,
                                  &e.schrift1, &e.schrift2, &e.schrift3, &e.schrift4})
    aus += Zeile(*wert);
  aus += Zeile("center") + Zeile("middle") + Zeile(e.mathmlGroesse) + Zeile(e.mathmlSchriftart);
  aus += Zeile(e.automatischAktualisieren ? "1" : "0") + Zeile(e.automatischKopieren ? "1" : "0");
  return aus;
}

FormelEinstellungen FormelEinstellungenLesen(std::string_view text) {
  const std::vector<std::string> z = Zeilen(text);
  FormelEinstellungen e;
  // With fewer than six lines even the colours stay at their defaults.
  if (z.size() < 6) return e;
  e.formelFarbe = FarbText(z, 0);
  e.hintergrund = FarbText(z, 3);
  std::string* felder[] = {nullptr,     nullptr,     &e.codebase, &e.archive,
                           &e.schrift1, &e.schrift2, &e.schrift3, &e.schrift4};
  for (std::size_t i = 0; i < std::size(felder); ++i)
    if (felder[i] && 6 + i < z.size()) *felder[i] = z[6 + i];
  if (z.size() > 16) e.mathmlGroesse = z[16];
  if (z.size() > 17) e.mathmlSchriftart = z[17];
  // These two differ: updating stays on unless the line is "0", while copying turns on only when
  // the line is "1".
  if (z.size() > 18) e.automatischAktualisieren = z[18] != "0";
  if (z.size() > 19) e.automatischKopieren = z[19] == "1";
  return e;
}

std::string FormelListeText(const std::vector<std::string>& formeln) {
  std::string aus;
  for (const std::string& f : formeln) aus += Zeile(f);
  return aus;
}

std::vector<std::string> FormelListeLesen(std::string_view text) { return Zeilen(text); }

bool PasstInWindows1252(std::string_view utf8) {
  // True when converting to Windows-1252 and back returns the same bytes.
  return NachUtf8(NachWindows1252(utf8)) == utf8;
}

std::string MitFxtEndung(const std::string& name) {
  // Only the part after the last slash or backslash is checked: "C:\a.b\liste" gets ".fxt",
  // "liste.txt" is kept as it is.
  const std::size_t schraeg = name.find_last_of("/\\");
  const std::string datei = schraeg == std::string::npos ? name : name.substr(schraeg + 1);
  return datei.find('.') == std::string::npos ? name + ".fxt" : name;
}

std::string MathMLSkript(std::string_view formel, const MathMLOptionen& o) {
  const std::string tag = SchriftTag(o);
  const std::size_t gleich = formel.find('=');
  // The table needs both "=" and the table option. "a = b = c" splits into "a " and " b = c".
  if (gleich != std::string_view::npos && o.tabelle) {
    std::string aus = Zeile("<table>") + Zeile("<tr>");
    aus += Zeile(Strich("<td align='right'>")) + tag + Zeile(MathMLUmwandeln(formel.substr(0, gleich), "1"));
    aus += Zeile("</font>") + Zeile("</td>");
    aus += Zeile(Strich("<td align='center'>")) + tag + Zeile(" = ") + Zeile("</font>") + Zeile("</td>");
    aus += Zeile(Strich("<td align='left'>")) + tag + Zeile(MathMLUmwandeln(formel.substr(gleich + 1), "1"));
    aus += Zeile("</font>") + Zeile("</td>") + Zeile("</tr>") + Zeile("</table>");
    return aus;
  }
  // The second argument of MathMLUmwandeln depends on the mode: "\r\n" or "" for the player, "1"
  // or "2" for plain MathML.
  const std::string mathml =
      o.mathPlayer ? MathMLUmwandeln(formel, o.zeilenumbruch ? "\r\n" : "")
                   : MathMLUmwandeln(formel, o.zeilenumbruch ? "1" : "2");
  return Zeile("<!-- Beginn Formel:  " + formel::KommentarText(formel) + "  -->") + tag +
         Zeile(mathml) + Zeile("</font>") + Zeile("<!--  ++++++++++Ende Formel+++++++++++++  -->");
}

std::string MathMLVorschauSeite(std::string_view skript) {
  return Zeile("<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">") + Zeile("<HEAD>") +
         Zeile("   <OBJECT") + Zeile("      Id = MathPlayer") +
         Zeile("      CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"") + Zeile("   >") +
         Zeile("   </OBJECT>") +
         Zeile("   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >") +
         Zeile(SeitenSkriptZeile()) + Zeile("</HEAD>") + Zeile("<BODY bgcolor=\"#FFFFE7\">") +
         std::string(skript) + Zeile("</BODY>") + Zeile("</HTML>");
}

std::string MathMLXhtmlSeite(std::string_view skript) {
  // MathJax is loaded from the local node_modules folder as a file URL.
  const std::string mathjax =
      DateiUrl(WebVerzeichnis() / "node_modules" / "mathjax" / "es5" / "mml-chtml.js");
  return Zeile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
         Zeile("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\"") +
         Zeile("               \"http://www.w3.org/Math/DTD/mathml2/xhtml-math11-f.dtd\" [") +
         Zeile("  <!ENTITY mathml \"http://www.w3.org/1998/Math/MathML\">") + Zeile("]>") +
         Zeile("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">") + Zeile("<head>") +
         Zeile("<script src=\"" + mathjax + "\"></script>") + Zeile("</head>") +
         Zeile("<body bgcolor=\"#ffffe7\">") + std::string(skript) + Zeile("</body>") +
         Zeile("</html>");
}

}  // namespace orvalo
