// The record of the directory for temporary files in 3d.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "numbers/zahltext.h"
#include "kit/einstellungsdatei.h"

namespace fs = std::filesystem;
using namespace orvalo;

namespace {

struct EintragFall {
  const char* name;
  std::string vorher;
  std::string verzeichnis;
  std::optional<std::string> nachher;
};

void PrintTo(const EintragFall& f, std::ostream* os) { *os << f.name; }

class TmpSpeicherEintragenTest : public testing::TestWithParam<EintragFall> {};

TEST_P(TmpSpeicherEintragenTest, ErsetztNurDenSchwanz) {
  const EintragFall& f = GetParam();
  EXPECT_EQ(TmpSpeicherEintragen(f.vorher, f.verzeichnis), f.nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TmpSpeicherEintragenTest,
    testing::Values(
        EintragFall{"Windowspfad", "#KS\r\n1\r\n0\r\nTMPSPEICHER:XXX\r\n", "D:\\tmp",
                    "#KS\r\n1\r\n0\r\nTMPSPEICHER:D:\\tmp\r\n"},
        EintragFall{"ohneZeilenendeAmSchluss", "1\r\nTMPSPEICHER:/alt", "/home/anna/tmp",
                    "1\r\nTMPSPEICHER:/home/anna/tmp\r\n"},
        // Everything after the first marker goes, even further records.
        EintragFall{"nachfolgendesFaelltWeg", "1\r\nTMPSPEICHER:a\r\nrest\r\nTMPSPEICHER:b\r\n",
                    "c", "1\r\nTMPSPEICHER:c\r\n"},
        EintragFall{"ohneMarke", "1\r\n2\r\n", "/tmp", std::nullopt},
        EintragFall{"markeAmAnfang", "TMPSPEICHER:XXX\r\n", "/tmp", std::nullopt},
        EintragFall{"leer", "", "/tmp", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TmpVerzeichnisPfad, UngesetztHeisstProgrammverzeichnis) {
  EXPECT_EQ(TmpVerzeichnisPfad("XXX", "/p"), fs::path("/p"));
  EXPECT_EQ(TmpVerzeichnisPfad("", "/p"), fs::path("/p"));
  EXPECT_EQ(TmpVerzeichnisPfad("/tmp/w", "/p"), fs::path("/tmp/w"));
}

class TmpSpeicherDatei : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tmpspeicher_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    datei_ = dir_ / "3d.txt";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Schreiben(const std::string& bytes) { std::ofstream(datei_, std::ios::binary) << bytes; }
  std::string Bytes() {
    std::ifstream in(datei_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The directory as a reader of the file sees it: the last record, decoded,
  // without its marker.
  std::string TmpSpeicherLesen(const fs::path& datei) {
    const auto text = TextDateiLesen(datei);
    if (!text || Zeilen(*text).empty()) return {};
    std::string wert = Zeilen(*text).back();
    Ersetzen(kTmpMarke, "", wert);
    return wert;
  }
  fs::path dir_, datei_;
};

// The settings file stays in Windows-1252: "ä" of the old file and of the
// new directory are both one byte 0xE4.
TEST_F(TmpSpeicherDatei, SchreibtWindows1252) {
  Schreiben("Gr\xE4" "ber\r\nTMPSPEICHER:XXX\r\n");
  ASSERT_TRUE(TmpSpeicherSpeichern(datei_, "/home/b\xC3\xA4r"));
  EXPECT_EQ(Bytes(), "Gr\xE4" "ber\r\nTMPSPEICHER:/home/b\xE4r\r\n");
  EXPECT_EQ(TmpSpeicherLesen(datei_), "/home/b\xC3\xA4r");
}

// A directory name that Windows-1252 cannot hold must not turn into '?':
// the file is written in UTF-8 then, which every reader accepts.
TEST_F(TmpSpeicherDatei, PfadAusserhalbVon1252GehtNichtVerloren) {
  Schreiben("1\r\nTMPSPEICHER:XXX\r\n");
  const std::string kyrillisch = "/home/\xD0\x96urnal";
  ASSERT_TRUE(TmpSpeicherSpeichern(datei_, kyrillisch));
  EXPECT_EQ(TmpSpeicherLesen(datei_), kyrillisch);
}

TEST_F(TmpSpeicherDatei, OhneMarkeOderDateiBleibtAllesWieEsWar) {
  Schreiben("1\r\n2\r\n");
  EXPECT_FALSE(TmpSpeicherSpeichern(datei_, "/tmp"));
  EXPECT_EQ(Bytes(), "1\r\n2\r\n");
  fs::remove(datei_);
  EXPECT_FALSE(TmpSpeicherSpeichern(datei_, "/tmp"));
  EXPECT_FALSE(fs::exists(datei_));
  EXPECT_EQ(TmpSpeicherLesen(datei_), "");
}

}  // namespace
