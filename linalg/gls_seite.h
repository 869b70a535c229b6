#pragma once
// The page of the equation-system window: head, the body that
// collects the solutions of every "Berechnen", tail; and the two files
// gls.htx (the source with the formula markup, for the HTML editor) and
// gls.htm (formulas converted to MathML with FormelnErsetzen), both in
// Windows-1252 as the meta line says, each written atomically.
//
// The head is the original one, plus the line that loads the page script right
// after the "<?IMPORT …>" line (design §6), so the formulas render in the
// window and in any browser.
#include <filesystem>
#include <string>
#include <string_view>

#include "linalg/gleichungssystem.h"

namespace orvalo {

// Head lines, each followed by CR LF; the script line as given (by default
// SeitenSkriptZeile()).
std::string GlsKopf();
std::string GlsKopf(std::string_view skriptzeile);
// "</BODY>" CR LF "</HTML>" CR LF.
std::string GlsFuss();

// The source box and gls.htx: head + body + tail.
std::string GlsQuelltext(std::string_view koerper);
// gls.htm after "Berechnen": head + FormelnErsetzen(body) + tail + CR LF.
std::string GlsAnzeigeseite(std::string_view koerper);
// The empty page of Load, "CE" and "CE Text": head + CR LF CR LF + tail.
std::string GlsLeereSeite();

// "Berechnen": the Gaussian and/or the Cramer solution as the check boxes
// say, appended to the body; result fields and message label updated.
void Berechnen(GlsFenster& fenster);
// "CE": every entry and result field and the body emptied.
void AllesLoeschen(GlsFenster& fenster);
// "CE Text": only the body emptied.
void TextLoeschen(GlsFenster& fenster);

inline constexpr std::string_view kGlsHtm = "gls.htm";
inline constexpr std::string_view kGlsHtx = "gls.htx";

// Writes gls.htx (GlsQuelltext) and gls.htm (GlsAnzeigeseite) into the
// folder. False when either could not be written.
bool GlsSeitenSchreiben(const std::filesystem::path& ordner, std::string_view koerper);
// Writes the empty page as gls.htm (Load, "CE", "CE Text").
bool GlsLeereSeiteSchreiben(const std::filesystem::path& ordner);
// "im Standardbrowser anzeigen": the source box's text as gls.htx.
bool GlsQuelltextSchreiben(const std::filesystem::path& ordner, std::string_view quelltext);

}  // namespace orvalo
