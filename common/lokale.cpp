/*
 * Finds the decimal separator from the environment: LokaleName takes the first non-empty of
 * LC_ALL, LC_NUMERIC and LANG. The C/POSIX names and an empty result go through DezimalzeichenFuer
 * with `cLokale` set, other names are asked of the C library, and a locale the system cannot load
 * falls back to a short list of languages that use a point.
 */
#include "common/lokale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace orvalo {
namespace {

std::string LokaleName() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* wert = std::getenv(name);
    if (wert && *wert) return wert;
  }
  return {};
}

}  // namespace

std::string DezimalzeichenFuer(bool cLokale, std::string zeichen) {
  if (cLokale || zeichen.empty()) return ",";
  return zeichen;
}

std::string SystemDezimalzeichen() {
  std::string name = LokaleName();
  if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
    return DezimalzeichenFuer(true, {});
  if (locale_t lokale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(0))) {
    std::string zeichen = nl_langinfo_l(RADIXCHAR, lokale);
    freelocale(lokale);
    if (!zeichen.empty()) return DezimalzeichenFuer(false, zeichen);
  }
  // Locale not generated on this machine: decide by the language.
  std::string_view sprache = std::string_view(name).substr(0, name.find('_'));
  for (std::string_view punkt : {"en", "ja", "zh", "ko", "he", "th", "ga", "cy"})
    if (sprache == punkt) return ".";
  return ",";
}

}  // namespace orvalo
