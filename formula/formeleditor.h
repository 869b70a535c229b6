#pragma once
// What the formula editor writes and reads, without any window: its settings
// file "formel.txt", formula lists (".fxt"), the MathML script it hands out
// and the preview pages of that script.
//
//   FormelEinstellungen e = FormelEinstellungenLesen(text);   // formel.txt
//   MathMLSkript("a = b", {.tabelle = true})  →  a one-row table a | = | b
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// The fields that "Einstellungen speichern" keeps. Colours as six hex digits
// (red, green, blue); font sizes and names as the controls show them.
struct FormelEinstellungen {
  std::string formelFarbe = "FFFFFF", hintergrund = "FFFFE7";
  std::string codebase, archive;
  std::string schrift1 = "14", schrift2 = "10", schrift3 = "8", schrift4 = "8";
  std::string halign = "center", valign = "middle";
  std::string mathmlGroesse = "keine", mathmlSchriftart = "keine";
  bool automatischAktualisieren = true, automatischKopieren = false;
};

// "formel.txt": one value a line, CR LF. A colour is kept as three numbers,
// the value of its last, middle and first digit pair; halign and valign are
// always written as "center" and "middle".
std::string FormelEinstellungenText(const FormelEinstellungen& e);
// Reads what FormelEinstellungenText wrote; missing or unreadable lines keep
// the defaults. Colours are rebuilt from their three numbers; halign and
// valign are set to center and middle.
FormelEinstellungen FormelEinstellungenLesen(std::string_view text);

// A formula list: one formula a line.
std::string FormelListeText(const std::vector<std::string>& formeln);
std::vector<std::string> FormelListeLesen(std::string_view text);

// Windows-1252 as the original program wrote its files, unless the text
// holds a character that code page lacks ("→", "ℝ"): then UTF-8, which every
// reader accepts, so nothing typed is lost.
bool PasstInWindows1252(std::string_view utf8);

// A file name from a dialog: without "." it gets ".fxt".
std::string MitFxtEndung(const std::string& name);

struct MathMLOptionen {
  bool mathPlayer = true;       // "für MathML Player" (else "nur MathML")
  bool zeilenumbruch = false;   // "Formel mit Zeilenumbruch"
  bool tabelle = false;         // "Formel in Tabelle einbinden"
  std::string groesse = "keine", schriftart = "keine";  // "keine": empty in the tag
};

// The text of the "MathML - Script" page.
std::string MathMLSkript(std::string_view formel, const MathMLOptionen& o);

// The preview page of a MathML script in the MathML-player frame (the "m:"
// form; the page script makes it real MathML), and the XHTML page of a script
// in plain MathML.
std::string MathMLVorschauSeite(std::string_view skript);
std::string MathMLXhtmlSeite(std::string_view skript);

}  // namespace orvalo
