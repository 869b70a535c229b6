/*
 * Tests the encoding conversions, line splitting, atomic writing and capped reading, seeding a
 * program directory chosen through TRIVOX_HOME, and the locale-based decimal separator. Tests that
 * set environment variables restore or unset them at the end, because Programmverzeichnis and
 * SystemDezimalzeichen read them on every call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "common/textkodierung.h"

namespace fs = std::filesystem;
using namespace orvalo;

TEST(Textkodierung, LiestUtf8UndWindows1252) {
  EXPECT_EQ(NachUtf8("Fl\xC3\xA4" "che"), "Fl\xC3\xA4" "che");       // UTF-8 stays
  EXPECT_EQ(NachUtf8("Fl\xE4" "che"), "Fl\xC3\xA4" "che");            // 1252 ä
  EXPECT_EQ(NachUtf8("\x80 \xB7"), "\xE2\x82\xAC \xC2\xB7");          // € and ·
  EXPECT_EQ(NachWindows1252("St\xC3\xBCtze \xE2\x82\xAC"), "St\xFCtze \x80");
  EXPECT_EQ(NachWindows1252("\xE2\x88\x9A"), "?");                    // √ has no byte
}

TEST(Textkodierung, RundreiseAllerBytes) {
  std::string alle;
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  // The mixed bytes are not valid UTF-8, so NachUtf8 reads them as Windows-1252, and
  // NachWindows1252 must give back every byte, including the unassigned ones kept as C1 controls.
  EXPECT_EQ(NachWindows1252(NachUtf8(alle)), alle);
}

TEST(Textkodierung, GrossbuchstabenMitUmlauten) {
  EXPECT_EQ(Grossbuchstaben("#fl\xC3\xA4" "che st\xC3\xBCtze \xC3\xB6l \xC3\x9F"),
            "#FL\xC3\x84" "CHE ST\xC3\x9CTZE \xC3\x96L \xC3\x9F");
}

TEST(Textdatei, ZeilenUndCrLf) {
  EXPECT_EQ(Zeilen("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Zeilen("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(MitCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r\n");
}

TEST(Textdatei, SchreibtAtomarUndLiestZurueck) {
  // The process id in the folder name keeps runs at the same time apart.
  fs::path ordner = fs::temp_directory_path() / ("orvalo_td_" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  fs::path datei = ordner / "x.txt";
  ASSERT_TRUE(TextDateiSchreiben(datei, "gr\xC3\xBCn\r\n", Kodierung::Windows1252));
  std::ifstream roh(datei, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(roh)), {});
  EXPECT_EQ(bytes, "gr\xFCn\r\n");
  EXPECT_EQ(TextDateiLesen(datei).value(), "gr\xC3\xBCn\r\n");
  // The missing parent folder makes creating the temporary file fail, so the write returns false.
  EXPECT_FALSE(TextDateiSchreiben(ordner / "fehlt" / "y.txt", "x", Kodierung::Utf8));
  EXPECT_FALSE(TextDateiLesen(ordner / "fehlt.txt").has_value());
  // A single entry shows that the successful write left no temporary file beside x.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
  fs::remove_all(ordner);
}

TEST(Programmverzeichnis, TrivoxHomeWirdEingerichtet) {
  fs::path ordner = fs::temp_directory_path() / ("orvalo_pv_" + std::to_string(::getpid()));
  // Removing the folder first makes ProgrammverzeichnisEinrichten create it from nothing.
  fs::remove_all(ordner);
  ::setenv("TRIVOX_HOME", ordner.c_str(), 1);
  EXPECT_EQ(Programmverzeichnis(), ordner);
  ASSERT_TRUE(ProgrammverzeichnisEinrichten());
  fs::path beispiel;
  for (auto& e : fs::recursive_directory_iterator(DatenQuelle()))
    if (e.is_regular_file()) {
      beispiel = fs::relative(e.path(), DatenQuelle());
      EXPECT_TRUE(fs::exists(ordner / beispiel)) << beispiel;
    }
  // Makes sure the data folder held at least one file, otherwise the loop would have checked
  // nothing.
  ASSERT_FALSE(beispiel.empty());
  // A file the user changed is never overwritten by a later start.
  { std::ofstream(ordner / beispiel) << "eigen"; }
  // On the second run the changed file exists and is not empty, so Seeden keeps it.
  ASSERT_TRUE(ProgrammverzeichnisEinrichten());
  EXPECT_EQ(TextDateiLesen(ordner / beispiel).value(), "eigen");
  ::unsetenv("TRIVOX_HOME");
  fs::remove_all(ordner);
}

#include "common/lokale.h"

TEST(Lokale, DezimalzeichenNachSprache) {
  const char* alt = std::getenv("LC_ALL");
  std::string gemerkt = alt ? alt : "";
  struct Fall { const char* lokale; const char* zeichen; };
  for (Fall f : {Fall{"C", ","}, Fall{"POSIX", ","}, Fall{"en_US.UTF-8", "."},
                 Fall{"de_DE.UTF-8", ","}, Fall{"fr_FR", ","}}) {
    ::setenv("LC_ALL", f.lokale, 1);
    // "fr_FR" gives a comma either way: through the C library when that locale is generated, else
    // through the language fallback.
    EXPECT_EQ(SystemDezimalzeichen(), f.zeichen) << f.lokale;
  }
  if (alt) ::setenv("LC_ALL", gemerkt.c_str(), 1); else ::unsetenv("LC_ALL");
}
