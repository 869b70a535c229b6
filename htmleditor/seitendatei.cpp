/*
 * Reads editor files into UTF-8 text with "\n" line ends, plus a DateiForm recording the encoding,
 * the first line end and a byte order mark, and encodes text back into that form. DateiZerlegen
 * detects the form and defers to FormFuerNeu for pure ASCII. RohText decodes through NachUtf8
 * after dropping a mark. On writing, Kodieren turns characters outside Windows-1252 into numeric
 * references for markup files, or switches the caller's form to UTF-8 for others. SeiteSchreiben
 * skips the write when the file already holds the same bytes.
 */
#include "htmleditor/seitendatei.h"

#include <fstream>
#include <sstream>

#include "common/textkodierung.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Only ASCII letters are lowered; bytes of 0x80 and above pass unchanged.
std::string Klein(std::string_view s) {
  std::string k(s);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

// extension() includes the dot, so results compare against ".htm"; a name without a dot gives "".
std::string Endung(const fs::path& datei) { return Klein(datei.extension().string()); }

// Whether Windows-1252 has the character (as NachWindows1252 writes it).
bool InWindows1252(char32_t c) {
  // Every code point up to 0xFF counts as present. Above that, a character counts as missing when
  // NachWindows1252 turns it into "?".
  if (c < 0x80 || (c >= 0x80 && c <= 0xFF)) return true;
  std::string utf8;
  ZeichenAnhaengen(utf8, c);
  return NachWindows1252(utf8) != "?";
}

// The encoding a page or XML file names ("charset=…", "encoding=…"), lower
// case without quotes, or "".
std::string ErklaerteKodierung(const std::string& klein) {
  // "charset=" is tried before "encoding=", and only the first occurrence of the key that is found
  // is read.
  for (std::string_view schluessel : {"charset=", "encoding="}) {
    std::size_t p = klein.find(schluessel);
    if (p == std::string::npos) continue;
    p += schluessel.size();
    while (p < klein.size() && (klein[p] == '"' || klein[p] == '\'' || klein[p] == ' ')) ++p;
    // The value ends at a quote, blank, ";", ">" or "?": encoding='utf-8'?> gives "utf-8".
    std::size_t e = klein.find_first_of("\"' ;>?", p);
    return klein.substr(p, e == std::string::npos ? std::string::npos : e - p);
  }
  return {};
}

}  // namespace

std::optional<std::string> DateiBytes(const fs::path& datei) {
  std::error_code ec;
  // With ec, is_directory reports a failure instead of throwing; a missing file falls through to
  // the open below.
  if (fs::is_directory(datei, ec)) return std::nullopt;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return std::nullopt;
  std::ostringstream puffer;
  puffer << ein.rdbuf();
  // Only a hard read error fails; reaching the end of the file is normal.
  if (ein.bad()) return std::nullopt;
  return puffer.str();
}

std::string RohText(std::string_view bytes) {
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  return NachUtf8(bytes);
}

GeleseneDatei DateiZerlegen(std::string_view bytes, const fs::path& datei) {
  GeleseneDatei d;
  if (bytes.starts_with(kBom)) {
    d.form.bom = true;
    bytes.remove_prefix(kBom.size());
  }
  // Invalid UTF-8 with high bytes is taken as Windows-1252. Valid UTF-8 counts as UTF-8 only when
  // it has a byte of 0x80 or above, or had a byte order mark.
  const bool utf8 = IstGueltigesUtf8(bytes);
  bool hoch = false;
  for (unsigned char c : bytes) hoch = hoch || c >= 0x80;
  d.form.kodierung = (utf8 && (hoch || d.form.bom)) ? Kodierung::Utf8 : Kodierung::Windows1252;
  // Pure ASCII fits both: what the page declares decides how new characters
  // are written.
  if (!hoch && !d.form.bom) d.form.kodierung = FormFuerNeu(bytes, datei).kodierung;
  // The first CR or LF decides. A file without any line end keeps the default "\r\n".
  const std::size_t ende = bytes.find_first_of("\r\n");
  if (ende != std::string_view::npos)
    d.form.zeilenende = bytes[ende] == '\n' ? "\n" : bytes.substr(ende, 2) == "\r\n" ? "\r\n" : "\r";
  const std::string text = RohText(bytes);
  d.text.reserve(text.size());
  // CR LF and a lone CR both become "\n": "a\r\nb\rc" gives "a\nb\nc".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      d.text += text[i];
    } else {
      d.text += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return d;
}

std::optional<GeleseneDatei> SeiteLesen(const fs::path& datei) {
  std::optional<std::string> bytes = DateiBytes(datei);
  if (!bytes) return std::nullopt;
  return DateiZerlegen(*bytes, datei);
}

DateiForm FormFuerNeu(std::string_view text, const fs::path& datei) {
  DateiForm form;
  // Only the first 4096 bytes are searched, lower-cased so that "CHARSET=UTF-8" matches.
  const std::string klein = Klein(text.substr(0, 4096));
  const std::string endung = Endung(datei);
  const std::string erklaert = ErklaerteKodierung(klein);
  // An explicit declaration other than UTF-8 wins even for .svg or .xml. An .xml declaring
  // iso-8859-1 stays Windows-1252; one without a declaration becomes UTF-8.
  const bool utf8Art = endung == ".wrl" || endung == ".svg" || endung == ".xml";
  if (erklaert == "utf-8" || erklaert == "utf8" || klein.starts_with("#vrml v2.0 utf8") ||
      (utf8Art && erklaert.empty()))
    form.kodierung = Kodierung::Utf8;
  return form;
}

std::string MitZeilenende(std::string_view text, std::string_view zeilenende) {
  if (zeilenende == "\n") return std::string(text);
  std::string aus;
  // The extra sixteenth allows for line ends longer than one byte.
  aus.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') aus += zeilenende;
    else aus += c;
  }
  return aus;
}

bool IstAuszeichnung(const fs::path& datei) {
  const std::string e = Endung(datei);
  return e == ".htm" || e == ".html" || e == ".htx" || e == ".svg" || e == ".xml" ||
         e == ".xhtml";
}

std::string Kodieren(std::string_view text, DateiForm& form, bool auszeichnung) {
  // The mark is added only on the UTF-8 returns; Windows-1252 output never gets one.
  std::string bom = form.bom ? std::string(kBom) : std::string();
  if (form.kodierung == Kodierung::Utf8) return bom + std::string(text);
  std::string vorbereitet;
  vorbereitet.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t anfang = pos;
    const char32_t c = NaechstesZeichen(text, pos);
    if (InWindows1252(c)) {
      // Characters that Windows-1252 holds are copied as their UTF-8 bytes; the whole prepared
      // text is converted at the end.
      vorbereitet.append(text.substr(anfang, pos - anfang));
    } else if (auszeichnung) {
      // For example, U+2212 (minus) becomes "&#8722;".
      vorbereitet += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    } else {
      // This changes the caller's form, so the caller writes in UTF-8 from then on.
      form.kodierung = Kodierung::Utf8;
      return bom + std::string(text);
    }
  }
  return NachWindows1252(vorbereitet);
}

bool SeiteSchreiben(const fs::path& datei, std::string_view bytes) {
  std::optional<std::string> alt = DateiBytes(datei);
  // A missing or unreadable file goes straight to the atomic write.
  if (alt && *alt == bytes) return true;
  return DateiSchreibenAtomar(datei, bytes);
}

}  // namespace orvalo
