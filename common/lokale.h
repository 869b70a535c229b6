#pragma once
// The user's decimal separator outside Qt (command line, tests). The windows
// ask QLocale::system(); both give "," for the C/POSIX locale because the
// interface is German.
#include <string>

namespace orvalo {

std::string SystemDezimalzeichen();

}  // namespace orvalo
