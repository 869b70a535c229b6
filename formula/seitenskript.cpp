#include "formula/seitenskript.h"

#include "common/programmverzeichnis.h"

namespace orvalo {

std::string DateiUrl(const std::filesystem::path& datei) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code ec;
  std::filesystem::path absolut = std::filesystem::absolute(datei, ec);
  if (ec) absolut = datei;
  std::string url = "file://";
  for (unsigned char c : absolut.lexically_normal().generic_string()) {
    bool frei = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (frei) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string SeitenSkriptZeile() {
  return "<script src=\"" + DateiUrl(WebVerzeichnis() / "seite.js") + "\"></script>";
}

}  // namespace orvalo
