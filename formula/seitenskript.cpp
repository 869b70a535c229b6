#include "formula/seitenskript.h"

#include "common/programmverzeichnis.h"
#include "formula/mathml.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Inserts the page-script line after the line that holds "<?IMPORT" (any
// case), with that line's own line end; a page that already loads the page
// script, or has no such line, stays as it is.
void SeitenSkriptEinfuegen(std::string& seite) {
  if (seite.find("/seite.js\"></script>") != std::string::npos) return;
  std::size_t p = std::string::npos;
  for (std::size_t i = seite.find("<?"); i != std::string::npos; i = seite.find("<?", i + 2)) {
    static constexpr std::string_view kImport = "IMPORT";
    std::string_view rest = std::string_view(seite).substr(i + 2, kImport.size());
    bool gleich = rest.size() == kImport.size();
    for (std::size_t k = 0; gleich && k < kImport.size(); ++k)
      gleich = (rest[k] & ~0x20) == kImport[k];
    if (gleich) {
      p = i;
      break;
    }
  }
  if (p == std::string::npos) return;
  std::size_t ende = seite.find('\n', p);
  if (ende == std::string::npos) {
    seite += "\r\n" + SeitenSkriptZeile();
    return;
  }
  bool crlf = ende > 0 && seite[ende - 1] == '\r';
  seite.insert(ende + 1, SeitenSkriptZeile() + (crlf ? "\r\n" : "\n"));
}

// "bgcolor=rgb(240,240,240)" was understood by the old browser only; every
// current browser reads such a value by the legacy colour rules as a dark
// green. The shown page gets "bgcolor=#F0F0F0"; anything else stays.
void HintergrundFarbenHex(std::string& htm) {
  static constexpr std::string_view kMuster = "bgcolor=rgb(";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t p = htm.find(kMuster); p != std::string::npos; p = htm.find(kMuster, p + 1)) {
    std::size_t ende = htm.find(')', p);
    if (ende == std::string::npos) return;
    std::string werte = htm.substr(p + kMuster.size(), ende - p - kMuster.size());
    std::string hex = "#";
    std::size_t a = 0;
    for (int i = 0; i < 3 && a <= werte.size(); ++i) {
      std::size_t b = werte.find(',', a);
      if (b == std::string::npos) b = werte.size();
      std::string zahl = werte.substr(a, b - a);
      if (zahl.empty() || zahl.size() > 3 || zahl.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(zahl) > 255)
        break;
      hex += kHex[std::stoi(zahl) / 16];
      hex += kHex[std::stoi(zahl) % 16];
      a = b + 1;
    }
    if (hex.size() != 7 || a != werte.size() + 1) continue;
    htm.replace(p + 8, ende + 1 - (p + 8), hex);
  }
}

}  // namespace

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

std::string MathMLSeite(std::string_view seite) {
  std::string htm = FormelnErsetzen(seite);
  // The geometry steps write the relation "not equal" as "&neq;", which no
  // browser knows as an entity; the shown page gets the real one.
  Ersetzen("&neq;", "&ne;", htm);
  HintergrundFarbenHex(htm);
  SeitenSkriptEinfuegen(htm);
  return htm;
}

}  // namespace orvalo
