// Stored systems (.gls), stored matrices (.MTX), the
// names typed into the two file windows, and the shipped sample systems.
#include <gtest/gtest.h>

#include <random>

#include "linalg/dateiname.h"
#include "linalg/gauss.h"
#include "linalg/gls_datei.h"
#include "linalg/gls_texte.h"
#include "linalg/mtx_datei.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps "\r\n" exactly as given; the temporary stream is flushed and closed at the end
// of the statement.
void Anlegen(const fs::path& datei, const std::string& bytes) {
  std::ofstream(datei, std::ios::binary) << bytes;
}

TEST(Dateiname, FremdeOrteWerdenAbgelehnt) {
  struct Fall {
    const char* name;
    bool erlaubt;
  };
  // Rejected cases: folder separators, "..", control characters, the empty name, a bare extension
  // and blanks only.
  const Fall faelle[] = {
      {"beispiel", true},   {"beispiel.txt", true}, {"Meine Aufgabe 3", true},
      {"b\xC3\xBC" "cher", true},
      {"../geheim", false}, {"a/b", false},         {"a\\b", false},
      {"..", false},        {"x..y", false},        {"a\x01" "b", false},
      {"a\nb", false},      {"", false},            {".gls", false},
      {"  ", false},        {"/etc/passwd", false},
  };
  for (const Fall& f : faelle) {
    std::optional<std::string> fehler = DateinameFehler(f.name);
    EXPECT_EQ(!fehler.has_value(), f.erlaubt) << f.name;
    if (fehler) {
      // Every rejection message starts with one of these two prefixes.
      EXPECT_TRUE(fehler->rfind("Der Dateiname", 0) == 0 || fehler->rfind("Bitte", 0) == 0);
    }
  }
  EXPECT_EQ(*DateinameFehler("../x"),
            "Der Dateiname darf keine Ordnerangabe enthalten (\xE2\x80\x9E/\xE2\x80\x9C oder "
            "\xE2\x80\x9E\\\xE2\x80\x9C); die Datei liegt immer im angezeigten Ordner.");
  EXPECT_EQ(*DateinameFehler(".."), "Der Dateiname darf nicht \xE2\x80\x9E..\xE2\x80\x9C enthalten.");
}

TEST(Dateiname, NamenImOrdner) {
  const gls_test::EigenerOrdner ordner("gls_namen");
  // The typed extension is replaced by the window's own, so "beispiel.txt" becomes beispiel.gls
  // and "test.txt" becomes test.MTX.
  EXPECT_EQ(*DateiImOrdner(ordner, "beispiel.txt", ".gls").datei, ordner / "beispiel.gls");
  EXPECT_EQ(*DateiImOrdner(ordner, "test.txt", ".MTX").datei, ordner / "test.MTX");
  // A rejected name yields no path, only a message for the user.
  DateiWahl abgelehnt = DateiImOrdner(ordner, "../x", ".gls");
  EXPECT_FALSE(abgelehnt.datei);
  EXPECT_FALSE(abgelehnt.meldung.empty());
  // A file of the original program with an upper-case extension is found.
  Anlegen(ordner / "Alt.GLS", "2\r\n");
  // Lookup ignores the case of the extension, so the existing "Alt.GLS" is returned instead of a
  // new "Alt.gls".
  EXPECT_EQ(*DateiImOrdner(ordner, "Alt", ".gls").datei, ordner / "Alt.GLS");
  Anlegen(ordner / "b.gls", "");
  Anlegen(ordner / "C.gls", "");
  Anlegen(ordner / "d.txt", "");
  fs::create_directory(ordner / "ordner.gls");
  // Only regular files ending in .gls, in any case, are listed; the folder "ordner.gls" and d.txt
  // are not. The order ignores case, since "b" comes before "C".
  EXPECT_EQ(GlsDateien(ordner), (std::vector<std::string>{"Alt.GLS", "b.gls", "C.gls"}));
  DateiLoeschen(ordner / "b.gls");
  // Deleting a file that does not exist must pass quietly.
  DateiLoeschen(ordner / "fehlt.gls");
  EXPECT_EQ(GlsDateien(ordner), (std::vector<std::string>{"Alt.GLS", "C.gls"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(GlsDateien(ordner / "gibt_es_nicht").empty());
}

TEST(GlsDatei, FormatUndRundreise) {
  GlsEingabe e;
  e.n = 2;
  e.Feld(1, 1) = "0,5";
  e.Feld(1, 2) = "3/4";
  e.Feld(1, 3) = "1";
  e.Feld(2, 1) = "\xC3\xA4";  // Windows-1252 0xE4
  const std::string text = GlsDateiText(e);
  // The file starts with n, then one field per line; "0,5" is stored as "0.5", and unused fields
  // of row 1 are written as empty lines.
  const std::string anfang = "2\r\n0.5\r\n3/4\r\n1\r\n\r\n\r\n";
  EXPECT_EQ(text.substr(0, anfang.size()), anfang);
  // 111 lines = 1 size line + 10 rows · 11 fields, written in full whatever n is.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 111);

  const gls_test::EigenerOrdner ordner("gls_datei");
  const fs::path datei = *DateiImOrdner(ordner, "beispiel.txt", kGlsEndung).datei;
  ASSERT_TRUE(GlsSpeichern(datei, e));
  EXPECT_EQ(gls_test::Bytes(ordner / "beispiel.gls").substr(0, anfang.size()), anfang);
  // The stored byte for the field differs from its in-memory text; loading turns it back into the
  // same text.
  EXPECT_NE(gls_test::Bytes(datei).find("\r\n\xE4\r\n"), std::string::npos);

  GlsFenster f;
  f.ergebnisse[0] = "alt";
  f.eingabe.n = 7;
  // Loading with the bare name finds the file that was saved with the extension added.
  ASSERT_TRUE(GlsLaden(*DateiImOrdner(ordner, "beispiel", kGlsEndung).datei, f));
  EXPECT_EQ(f.eingabe.n, 2);
  EXPECT_EQ(f.eingabe.Feld(1, 1), "0.5");
  EXPECT_EQ(f.eingabe.Feld(1, 2), "3/4");
  EXPECT_EQ(f.eingabe.Feld(2, 1), "\xC3\xA4");
  // A successful load also clears the results left from an earlier calculation.
  EXPECT_EQ(f.ergebnisse[0], "");
}

TEST(GlsDatei, ZehnVariablenAlleElfFelder) {
  GlsEingabe e;
  e.n = 10;
  for (int r = 1; r <= 10; ++r)
    for (int k = 1; k <= 11; ++k) e.Feld(r, k) = std::to_string(r * 100 + k) + "/7";
  // At the largest size all 110 fields have to survive the text round trip.
  GlsGelesen g = GlsTextLesen(GlsDateiText(e));
  EXPECT_EQ(g.n, 10);
  EXPECT_EQ(g.felder, e.felder);
}

TEST(GlsDatei, KurzeUndKaputteDateien) {
  // Blanks around n, a bare "\n" as line end and a file that stops early are accepted; the missing
  // fields become empty.
  GlsGelesen g = GlsTextLesen("  4 \r\n1\n   2\r\n");
  EXPECT_EQ(g.n, 4);
  EXPECT_EQ(g.felder[0][0], "1");
  EXPECT_EQ(g.felder[0][1], "2");  // leading blanks dropped
  EXPECT_EQ(g.felder[0][2], "");
  for (const char* n : {"11", "1", "x", "3.5", "", "-3", "99999999999"})
    EXPECT_FALSE(GlsTextLesen(std::string(n) + "\r\n1\r\n").n.has_value()) << n;

  const gls_test::EigenerOrdner ordner("gls_kaputt");
  GlsFenster f;
  f.eingabe.n = 5;
  f.eingabe.Feld(3, 3) = "9";
  f.ergebnisse[2] = "1";
  // A missing file fails the load, yet fields and results are already cleared; n keeps its value
  // 5.
  EXPECT_FALSE(GlsLaden(ordner / "fehlt.gls", f));
  EXPECT_EQ(f.eingabe.n, 5);
  EXPECT_EQ(f.eingabe.Feld(3, 3), "");
  EXPECT_EQ(f.ergebnisse[2], "");
  Anlegen(ordner / "gross.gls", "12\r\n1\r\n");
  // An invalid size still counts as a successful load: n stays 5 while the fields are read.
  EXPECT_TRUE(GlsLaden(ordner / "gross.gls", f));
  EXPECT_EQ(f.eingabe.n, 5);
  EXPECT_EQ(f.eingabe.Feld(1, 1), "1");

  // Any bytes: no crash, fields of single lines.
  std::mt19937 z(3);
  for (int runde = 0; runde < 200; ++runde) {
    std::string bytes;
    for (int i = int(z() % 400); i > 0; --i) bytes += static_cast<char>(z() % 256);
    GlsGelesen zufall = GlsTextLesen(bytes);
    for (const auto& zeile : zufall.felder)
      for (const std::string& feld : zeile) EXPECT_EQ(feld.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(MtxDatei, FormatUndRundreise) {
  MatrixFenster f;
  f.n = 4;
  f.gitter[0][0][0] = "2";
  f.gitter[0][0][1] = "-1,5";
  f.gitter[1][9][9] = "0.25";
  f.gitter[2][5][3] = "1E20";
  const gls_test::EigenerOrdner ordner("mtx_datei");
  const fs::path datei = *DateiImOrdner(ordner, "test.txt", kMtxEndung).datei;
  EXPECT_EQ(datei, ordner / "test.MTX");
  ASSERT_TRUE(MtxSpeichern(datei, f));
  const std::string bytes = gls_test::Bytes(datei);
  // 301 line breaks = 1 size line + 3 tables · 10 · 10 values.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 301);
  // Non-negative numbers get a leading blank, so 0 is " 0"; "-1,5" is written "-1.5".
  EXPECT_EQ(bytes.substr(0, 15), "4\r\n 2\r\n-1.5\r\n 0");
  EXPECT_NE(bytes.find("\r\n .25\r\n"), std::string::npos);
  // Fractions below 1 lose the leading zero (" .25"), and large values are written as " 1E+20".
  EXPECT_NE(bytes.find("\r\n 1E+20\r\n"), std::string::npos);

  MatrixFenster g;
  ASSERT_TRUE(MtxLaden(datei, g));
  EXPECT_EQ(g.n, 4);
  EXPECT_EQ(g.tabellen, f.tabellen);
  EXPECT_EQ(g.gitter[0][0][1], "-1.5");
  // After loading, the grid texts show the file's written form, not the typed text.
  EXPECT_EQ(g.gitter[1][9][9], " .25");
  EXPECT_EQ(g.gitter[0][5][5], " 0");
}

TEST(MtxDatei, KurzeFehlendeUndKaputteDateien) {
  MatrixFenster f;
  f.tabellen[0][0][1] = 7;
  f.tabellen[2][9][9] = 8;
  // "12" is no valid size, so n is 3; "abc" reads as 0 and overwrites the 7.
  MtxTextLesen("12\r\n 1\r\nabc\r\n", f);
  EXPECT_EQ(f.n, 3);  // 12 is no size
  EXPECT_EQ(f.tabellen[0][0][0], 1);
  EXPECT_EQ(f.tabellen[0][0][1], 0);
  EXPECT_EQ(f.tabellen[2][9][9], 8);  // not reached: stays
  EXPECT_EQ(f.gitter[2][9][9], " 8");

  const gls_test::EigenerOrdner ordner("mtx_kaputt");
  f.gitter[0][0][0] = "5";
  EXPECT_FALSE(MtxLaden(ordner / "fehlt.MTX", f));
  // Even a failed load redraws the grid from the numeric tables, which replaces the "5".
  EXPECT_EQ(f.gitter[0][0][0], " 1");  // redrawn from the tables
  // Saving into a folder that does not exist fails instead of creating it.
  EXPECT_FALSE(MtxSpeichern(ordner / "fehlt" / "x.MTX", f));
  EXPECT_EQ(MatrizenOrdner(ordner), ordner / "Matrizen");
  // MatrizenOrdner creates the subfolder "Matrizen" when it is missing.
  EXPECT_TRUE(fs::is_directory(ordner / "Matrizen"));

  std::mt19937 z(5);
  for (int runde = 0; runde < 200; ++runde) {
    std::string bytes;
    for (int i = int(z() % 2000); i > 0; --i) bytes += static_cast<char>(z() % 256);
    MatrixFenster zufall;
    MtxTextLesen(bytes, zufall);
    // Whatever the bytes, the size stays within 2 … 10.
    EXPECT_GE(zufall.n, 2);
    EXPECT_LE(zufall.n, 10);
  }
}

// The shipped sample systems: name, the solution (empty: not uniquely solvable).
struct Beispiel {
  const char* datei;
  std::vector<std::string> x;
};
// Listed in the order GlsDateien returns the folder's files.
const Beispiel kBeispiele[] = {
    {"01_Zwei_Unbekannte.gls", {"4", "2"}},
    {"02_Drei_Unbekannte.gls", {"1", "2", "3"}},
    {"03_Brueche.gls", {"2", "3", "2"}},
    {"04_Erstes_Pivot_Null.gls", {"1", "2", "3"}},
    {"05_Vier_Unbekannte.gls", {"2", "-1", "3", "1"}},
    {"06_Fuenf_Unbekannte_Brueche.gls", {"1", "1/2", "-2", "3", "0"}},
    {"07_Keine_Loesung.gls", {}},
    {"08_Unendlich_viele_Loesungen.gls", {}},
    {"09_Zehn_Unbekannte.gls", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    {"10_Dezimalzahlen.gls", {"2", "1.5"}},
};

TEST(Beispielsysteme, LadenUndLoesen) {
  const fs::path daten = ORVALO_DATEN_DIR;
  std::vector<std::string> erwartet;
  for (const Beispiel& b : kBeispiele) erwartet.push_back(b.datei);
  // The folder holds exactly these ten .gls files, in this order.
  EXPECT_EQ(GlsDateien(daten), erwartet);
  for (const Beispiel& b : kBeispiele) {
    SCOPED_TRACE(b.datei);
    EXPECT_FALSE(DateinameFehler(b.datei));
    const std::string bytes = gls_test::Bytes(daten / b.datei);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 111);
    // Equal counts of CR and LF, 111 each: every line ends in "\r\n".
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 111);
    GlsFenster f;
    ASSERT_TRUE(GlsLaden(daten / b.datei, f));
    // Writing the loaded input again reproduces the shipped bytes exactly.
    EXPECT_EQ(GlsDateiText(f.eingabe), bytes);  // stored exactly as the writer writes
    GlsLoesung l = GaussLoesung(f.eingabe, f.optionen);
    if (b.x.empty()) {
      // Systems with no unique solution produce only the sentence, with no stage tables.
      EXPECT_EQ(l.schritte, gls_texte::kNichtLoesbar);
    } else {
      EXPECT_EQ(gls_test::Ergebnisse(l, f.eingabe.n), b.x);
      EXPECT_NE(l.schritte.find("(wahr)"), std::string::npos);
      EXPECT_EQ(l.schritte.find("(falsch)"), std::string::npos);
    }
  }
}

}  // namespace
