#pragma once
// Files in the kit's tests: a file's raw bytes, and a scratch folder of the
// running test that no parallel test run (another build folder, another
// process) shares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvalo::testdateien {

inline std::string Bytes(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empty folder <temp>/<praefix>_<pid>_<test name>, created anew.
inline std::filesystem::path EigenerOrdner(const std::string& praefix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path ordner = std::filesystem::temp_directory_path() /
                                 (praefix + "_" + std::to_string(::getpid()) + "_" +
                                  (test ? test->name() : "ohne_test"));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  return ordner;
}

}  // namespace orvalo::testdateien
