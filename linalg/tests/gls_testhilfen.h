#pragma once
// Helpers of the linear-algebra tests: systems from tables of texts, a
// scratch folder per test, raw file bytes, the solution set of a page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "linalg/gleichungssystem.h"

namespace orvalo::gls_test {

// Rows of texts "a1 … an b" as the entry fields of a system with n = rows.
inline GlsEingabe Eingabe(const std::vector<std::vector<std::string>>& zeilen) {
  GlsEingabe e;
  e.n = static_cast<int>(zeilen.size());
  for (std::size_t r = 0; r < zeilen.size(); ++r)
    for (std::size_t k = 0; k < zeilen[r].size(); ++k) e.felder[r][k] = zeilen[r][k];
  return e;
}

inline std::string Bytes(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// An empty folder <temp>/<praefix>_<pid>_<test name> of the running test,
// removed again when the test is done.
class EigenerOrdner {
 public:
  explicit EigenerOrdner(const std::string& praefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    pfad_ = std::filesystem::temp_directory_path() /
            (praefix + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "ohne_test"));
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
  }
  ~EigenerOrdner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
  }
  EigenerOrdner(const EigenerOrdner&) = delete;
  EigenerOrdner& operator=(const EigenerOrdner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }
  operator const std::filesystem::path&() const { return pfad_; }
  std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

 private:
  std::filesystem::path pfad_;
};

// The solutions named by the last "$ L = {(… | …)} $" of a page text.
inline std::vector<std::string> Loesungsmenge(const std::string& seite) {
  const std::string anfang = "$ L = {(";
  std::size_t p = seite.rfind(anfang);
  if (p == std::string::npos) return {};
  p += anfang.size();
  std::size_t ende = seite.find(")} $", p);
  std::vector<std::string> x;
  std::string rest = seite.substr(p, ende - p);
  for (std::size_t s; (s = rest.find(" | ")) != std::string::npos; rest.erase(0, s + 3))
    x.push_back(rest.substr(0, s));
  x.push_back(rest);
  return x;
}

inline std::vector<std::string> Ergebnisse(const GlsLoesung& l, int n) {
  return {l.x.begin(), l.x.begin() + n};
}

}  // namespace orvalo::gls_test
