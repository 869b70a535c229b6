#include "common/textdatei.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "common/textkodierung.h"

namespace orvalo {

std::optional<std::string> TextDateiLesen(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream puffer;
  puffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  std::string bytes = puffer.str();
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  return NachUtf8(bytes);
}

bool DateiSchreibenAtomar(const std::filesystem::path& datei, std::string_view bytes) {
  std::random_device zufall;
  auto temp = datei;
  temp += ".tmp" + std::to_string(zufall() % 1000000);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, datei, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool TextDateiSchreiben(const std::filesystem::path& datei, std::string_view utf8,
                        Kodierung kodierung) {
  if (kodierung == Kodierung::Utf8) return DateiSchreibenAtomar(datei, utf8);
  return DateiSchreibenAtomar(datei, NachWindows1252(utf8));
}

std::vector<std::string> Zeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::string aktuell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(std::move(aktuell));
      aktuell.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      aktuell += c;
    }
  }
  if (!aktuell.empty()) zeilen.push_back(std::move(aktuell));
  return zeilen;
}

std::string MitCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace orvalo
