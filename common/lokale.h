#pragma once
// The user's decimal separator. The interface is German, so the C/POSIX
// locale (no number settings chosen) gives the German comma; any other
// locale gives its own separator. The command line asks the environment
// (SystemDezimalzeichen); the windows ask QLocale::system() (gui/lokale.h);
// both go through DezimalzeichenFuer, the one rule.
#include <string>

namespace orvalo {

// `cLokale`: the locale is C/POSIX; `zeichen`: the locale's own separator.
std::string DezimalzeichenFuer(bool cLokale, std::string zeichen);

std::string SystemDezimalzeichen();

}  // namespace orvalo
