// Hostile paths and files: writing through links and to devices, keeping
// permissions, temporary files, the size limit of every reader, and seeding
// the program directory after a full disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"

namespace fs = std::filesystem;
using namespace orvalo;

namespace {

fs::path Ordner(const std::string& name) {
  fs::path ordner = fs::temp_directory_path() / ("orvalo_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  return ordner;
}

std::string Bytes(const fs::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned Rechte(const fs::path& datei) {
  struct stat info {};
  ::stat(datei.c_str(), &info);
  return info.st_mode & 07777;
}

}  // namespace

TEST(DateiSchreiben, FolgtLinksUndBehaeltRechte) {
  const fs::path o = Ordner("schreiben");
  std::ofstream(o / "ziel.txt") << "alt";
  fs::permissions(o / "ziel.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("ziel.txt", o / "link.txt");
  fs::create_symlink(o / "neu.txt", o / "haengt.txt");
  ASSERT_TRUE(DateiSchreibenAtomar(o / "link.txt", "neu"));
  EXPECT_TRUE(fs::is_symlink(o / "link.txt"));
  EXPECT_EQ(Bytes(o / "ziel.txt"), "neu");
  EXPECT_EQ(Rechte(o / "ziel.txt"), 0600u);
  ASSERT_TRUE(DateiSchreibenAtomar(o / "haengt.txt", "da"));
  EXPECT_TRUE(fs::is_symlink(o / "haengt.txt"));
  EXPECT_EQ(Bytes(o / "neu.txt"), "da");
  EXPECT_FALSE(DateiSchreibenAtomar(o, "x"));
  EXPECT_TRUE(fs::is_directory(o));
  // Nothing but the files and links themselves is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(o), fs::directory_iterator()), 4);
  fs::remove_all(o);
}

// Devices are cloned into a scratch folder (mknod needs root), so that a
// writer that replaced them could never harm the real /dev/null.
TEST(DateiSchreiben, GeraeteUndFifosDirekt) {
  const fs::path o = Ordner("geraet");
  const fs::path nul = o / "null", voll = o / "full", rohr = o / "rohr";
  if (::mknod(nul.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
      ::mknod(voll.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0) {
    EXPECT_TRUE(DateiSchreibenAtomar(nul, "weg"));
    EXPECT_TRUE(fs::is_character_file(nul));
    EXPECT_FALSE(DateiSchreibenAtomar(voll, "voll"));
    EXPECT_TRUE(fs::is_character_file(voll));
  }
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  std::string gelesen;
  std::thread leser([&] { gelesen = Bytes(rohr); });
  EXPECT_TRUE(DateiSchreibenAtomar(rohr, "durch das Rohr"));
  leser.join();
  EXPECT_EQ(gelesen, "durch das Rohr");
  EXPECT_TRUE(fs::is_fifo(rohr));
  fs::remove_all(o);
}

TEST(DateiSchreiben, AlteTempDateienWerdenEntfernt) {
  const fs::path o = Ordner("temp");
  fs::create_directories(o / "Script");
  for (const char* name : {"3d.txt.trivox-tmp-aB3xYz", "Script/a.wrs.trivox-tmp-000000",
                           "frisch.txt.trivox-tmp-QQQQQQ", "fremd.trivox-tmp-zu-lang", "eigen.txt"})
    std::ofstream(o / name) << "x";
  const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const char* name : {"3d.txt.trivox-tmp-aB3xYz", "Script/a.wrs.trivox-tmp-000000",
                           "fremd.trivox-tmp-zu-lang", "eigen.txt"})
    fs::last_write_time(o / name, alt);
  AlteTempDateienEntfernen(o);
  EXPECT_FALSE(fs::exists(o / "3d.txt.trivox-tmp-aB3xYz"));
  EXPECT_FALSE(fs::exists(o / "Script/a.wrs.trivox-tmp-000000"));
  for (const char* bleibt : {"frisch.txt.trivox-tmp-QQQQQQ", "fremd.trivox-tmp-zu-lang", "eigen.txt"})
    EXPECT_TRUE(fs::exists(o / bleibt)) << bleibt;
  fs::remove_all(o);
}

TEST(DateiLesen, OrdnerUndUebergrosseDateienWerdenAbgelehnt) {
  const fs::path o = Ordner("lesen");
  LeseFehler grund = LeseFehler::Keiner;
  EXPECT_FALSE(TextDateiLesen(o, &grund));
  EXPECT_EQ(grund, LeseFehler::NichtLesbar);
  EXPECT_EQ(LeseFehlerMeldung("/a b", grund), "Die Datei \"/a b\" kann nicht gelesen werden.");
  // A sparse file just over the limit, and an endless device.
  { std::ofstream gross(o / "gross.wrs"); }
  fs::resize_file(o / "gross.wrs", kHoechsteDateigroesse + 1);
  for (const fs::path& datei : {o / "gross.wrs", fs::path("/dev/zero")}) {
    grund = LeseFehler::Keiner;
    EXPECT_FALSE(TextDateiLesen(datei, &grund)) << datei;
    EXPECT_EQ(grund, LeseFehler::ZuGross) << datei;
  }
  EXPECT_EQ(LeseFehlerMeldung("x.wrs", LeseFehler::ZuGross),
            "Die Datei \"x.wrs\" ist zu gro\xC3\x9F (h\xC3\xB6" "chstens 64 MB).");
  fs::resize_file(o / "gross.wrs", 3);
  EXPECT_EQ(TextDateiLesen(o / "gross.wrs", &grund), std::string(3, '\0'));
  EXPECT_EQ(grund, LeseFehler::Keiner);
  fs::remove_all(o);
}

TEST(Programmverzeichnis, SeedenNachVollerPlatte) {
  const fs::path o = Ordner("seed");
  ::setenv("TRIVOX_HOME", o.c_str(), 1);
  // A file where the Script folder belongs: its samples cannot be copied.
  std::ofstream(o / "Script") << "";
  std::ofstream(o / "3d.txt") << "";  // cut short by a full disk
  std::vector<fs::path> fehlgeschlagen;
  ASSERT_TRUE(ProgrammverzeichnisEinrichten(&fehlgeschlagen));
  EXPECT_EQ(Bytes(o / "3d.txt"), Bytes(DatenQuelle() / "3d.txt"));
  EXPECT_TRUE(fs::exists(o / "willkommen.htm"));
  ASSERT_FALSE(fehlgeschlagen.empty());
  for (const fs::path& datei : fehlgeschlagen)
    EXPECT_EQ(datei.parent_path(), o / "Script") << datei;

  // Once the folder can be made, the samples come; a deleted one stays away,
  // a changed one stays as it is, an empty one is repaired.
  fs::remove(o / "Script");
  fehlgeschlagen.clear();
  ASSERT_TRUE(ProgrammverzeichnisEinrichten(&fehlgeschlagen));
  EXPECT_TRUE(fehlgeschlagen.empty());
  std::vector<fs::path> proben;
  for (const auto& e : fs::directory_iterator(o / "Script")) proben.push_back(e.path());
  ASSERT_GE(proben.size(), 3u);
  fs::remove(proben[0]);
  std::ofstream(proben[1]) << "eigen";
  std::ofstream(proben[2]) << "";
  ASSERT_TRUE(ProgrammverzeichnisEinrichten());
  EXPECT_FALSE(fs::exists(proben[0]));
  EXPECT_EQ(Bytes(proben[1]), "eigen");
  EXPECT_EQ(Bytes(proben[2]), Bytes(DatenQuelle() / "Script" / proben[2].filename()));
  ::unsetenv("TRIVOX_HOME");
  fs::remove_all(o);
}
