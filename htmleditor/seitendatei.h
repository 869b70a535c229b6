#pragma once
// The editor's files as they are on disk. A file is read into text with "\n"
// line ends and the form it came in (encoding, line end, byte order mark), and
// written back in that same form, so opening and saving an unchanged file
// gives the same bytes:
//   auto datei = SeiteLesen("seite.htm");        // Windows-1252, CR LF
//   SeiteSchreiben("seite.htm", Kodieren(MitZeilenende(datei->text, "\r\n"),
//                                        datei->form, true));
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/textdatei.h"

namespace orvalo {

struct DateiForm {
  Kodierung kodierung = Kodierung::Windows1252;
  std::string zeilenende = "\r\n";
  bool bom = false;  // UTF-8 with a byte order mark
};

struct GeleseneDatei {
  std::string text;  // UTF-8, every line end "\n"
  DateiForm form;
};

// Valid UTF-8 with non-ASCII bytes is UTF-8, other non-ASCII Windows-1252,
// pure ASCII as FormFuerNeu says; the line end is the first one met (CR LF,
// LF or CR), CR LF when there is none.
GeleseneDatei DateiZerlegen(std::string_view bytes, const std::filesystem::path& datei);
std::optional<GeleseneDatei> SeiteLesen(const std::filesystem::path& datei);
// The text exactly as in the file (its own line ends, no byte order mark).
std::string RohText(std::string_view bytes);
std::optional<std::string> DateiBytes(const std::filesystem::path& datei);

// The form for a file that was not read: UTF-8 when the text declares it or
// the kind of file has it as default (.wrl, .svg, .xml), else Windows-1252 (the
// page templates declare iso-8859-1); CR LF.
DateiForm FormFuerNeu(std::string_view text, const std::filesystem::path& datei);

// Text with "\n" line ends in the file's line end.
std::string MitZeilenende(std::string_view text, std::string_view zeilenende);

// Pages, SVG and XML files (characters that Windows-1252 lacks become
// numeric character references there).
bool IstAuszeichnung(const std::filesystem::path& datei);

// The bytes of a text (already in its line ends) in the file's form. A
// character that Windows-1252 has not is written as "&#N;" in markup files;
// any other file then switches to UTF-8 (form changes), so nothing is lost.
std::string Kodieren(std::string_view text, DateiForm& form, bool auszeichnung);

// Writes atomically; a file that already holds exactly these bytes is left
// untouched (so previewing a read-only page needs no write). False on failure.
bool SeiteSchreiben(const std::filesystem::path& datei, std::string_view bytes);

}  // namespace orvalo
