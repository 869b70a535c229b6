#pragma once
// The command line of trivox: every option works without a display and ends
// with exit 0 (success), 1 (a file could not be read or written) or 2 (wrong
// usage). Messages are German.
#include <iosfwd>
#include <string>
#include <vector>

namespace orvalo {

// True when the arguments ask for a command-line job (they start with "--").
bool IstKommandozeilenAufruf(const std::vector<std::string>& argumente);

// Runs the job; `argumente` without the program name.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler);

// The German usage text of `trivox --help`.
std::string Hilfetext();

}  // namespace orvalo
