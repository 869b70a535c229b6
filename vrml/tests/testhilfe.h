#pragma once
// Helpers of the writer tests: a world text as its lines, and counting.
#include <algorithm>
#include <string>
#include <vector>

namespace orvalo::test {

// Lines of a text whose every line ends in CR LF (a lone LF stays in its line,
// so a missing CR shows up as a mismatch).
inline std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t a = 0;
  for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
    z.push_back(text.substr(a, e - a));
  if (a < text.size()) z.push_back(text.substr(a));
  return z;
}

inline int Anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = 0; (p = text.find(teil, p)) != std::string::npos; p += teil.size()) ++n;
  return n;
}

inline bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
  return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// The lines from the first line equal to `von` on, `anzahl` of them.
inline std::vector<std::string> Ab(const std::vector<std::string>& zeilen, const std::string& von,
                                   std::size_t anzahl) {
  auto it = std::find(zeilen.begin(), zeilen.end(), von);
  std::vector<std::string> r;
  for (; it != zeilen.end() && r.size() < anzahl; ++it) r.push_back(*it);
  return r;
}

}  // namespace orvalo::test
