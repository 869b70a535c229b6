#pragma once
// "&Aktualisieren" and "&Speichern" of the HTML editor: store the editor's
// text and say which file the preview shows.
//   seite.htx  the text as typed into seite.htx; seite.htm beside it gets the
//              formulas converted (MathMLSeite) and one line end more; the
//              preview shows seite.htm.
//   seite.htm  the text into seite.htm; its "$…$" spans are converted only
//              when the page declares the MathML prefix ("XMLNS:m=", as the
//              MathML template does), so "5 $ und 10 $" on a plain page stays.
//   other      the text as typed (SVG, VRML, XML, a name without ".").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "htmleditor/seitendatei.h"

namespace orvalo {

bool IstHtx(const std::filesystem::path& datei);  // ".htx" in any case
// The .htm beside a .htx page: the file name's extension replaced.
std::filesystem::path HtmNeben(const std::filesystem::path& htx);
// The page declares the MathML namespace with the prefix "m".
bool DeklariertMathML(std::string_view text);

// The .htm of a .htx page's text (in its own line ends): every formula
// converted, the page-script line added, followed by one line end.
std::string HtmAusHtx(std::string_view htx, std::string_view zeilenende);

struct Schreibauftrag {
  std::filesystem::path datei;
  std::string text;  // in the file's line ends, not yet encoded
};

// What storing writes, in this order, and what the preview shows.
struct Speicherplan {
  std::vector<Schreibauftrag> dateien;
  std::filesystem::path ziel;
};
Speicherplan SpeicherplanFuer(const std::filesystem::path& datei, std::string_view editorText,
                              std::string_view zeilenende);

struct Speicherergebnis {
  std::filesystem::path ziel;                   // what the preview shows
  std::optional<std::filesystem::path> fehler;  // first file that could not be written
};

// Stores the editor's text (with "\n" line ends) in the form of `form`, which
// may switch to UTF-8 when Windows-1252 cannot hold a character of a
// non-markup file. A file that cannot be written keeps its old content.
Speicherergebnis SeiteSpeichern(const std::filesystem::path& datei, std::string_view editorText,
                                DateiForm& form);

}  // namespace orvalo
