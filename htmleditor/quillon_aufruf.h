#pragma once
// The command line of quillon.
//   quillon [DATEI]            the editor with that file (quotes removed; a
//                              path with blanks may arrive in pieces);
//                              without one the start page "willkommen.htm"
//                              of the program directory
//   quillon --convert SEITE.htx  writes SEITE.htm beside it, every formula
//                              converted, without any display
//   quillon --help
// Jobs end with 0 (success), 1 (a file could not be read or written; the
// message names it) or 2 (wrong usage); messages are German.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace orvalo {

// True when the arguments ask for a job (they start with "--").
bool IstQuillonAuftrag(const std::vector<std::string>& argumente);

// Runs the job; `argumente` without the program name.
int QuillonAuftragAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                             std::ostream& fehler);

// `quillon --convert`: the arguments after the option.
int HtxUmwandeln(const std::vector<std::string>& argumente, std::ostream& aus,
                 std::ostream& fehler);

std::string QuillonHilfetext();

// The file the editor opens: the arguments joined by blanks, every quotation
// mark removed; the start page of the program directory when that is empty.
std::filesystem::path StartDatei(const std::vector<std::string>& argumente,
                                 const std::filesystem::path& programmverzeichnis);

}  // namespace orvalo
