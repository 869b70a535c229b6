/*
 * Picks the temporary-file directory: the given text as a path, or the program directory when it
 * is empty or unset.
 */
#include "vrml/vrmlzustand.h"

namespace orvalo {

std::filesystem::path TmpVerzeichnisPfad(std::string_view tmpSpeicher,
                                         const std::filesystem::path& programmverzeichnis) {
  if (tmpSpeicher.empty() || tmpSpeicher == kTmpUngesetzt) return programmverzeichnis;
  return std::filesystem::path(std::string(tmpSpeicher));
}

}  // namespace orvalo
