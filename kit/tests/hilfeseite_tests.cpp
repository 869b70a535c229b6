// The kit's help page hgeo.htm shows one example script per statement. Every
// statement of the catalogue has an example, the example uses the statement,
// and every example compiles into a world with objects that a real VRML parser
// accepts: a teacher who copies an example gets what the page promises.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "kit/anweisungen.h"
#include "kit/modell.h"
#include "vrml/tests/vrml_pruefung.h"

namespace orvalo {
namespace {

namespace fs = std::filesystem;

struct Beispiel {
  std::vector<std::string> anweisungen;  // catalogue names from data-anweisungen
  std::string skript;
};

// The <pre class="beispiel" data-anweisungen="A|B"> blocks of the page.
std::vector<Beispiel> Beispiele(const std::string& seite) {
  const std::string marke = "<pre class=\"beispiel\" data-anweisungen=\"";
  std::vector<Beispiel> liste;
  for (std::size_t p = seite.find(marke); p != std::string::npos; p = seite.find(marke, p + 1)) {
    const std::size_t namenAnfang = p + marke.size();
    const std::size_t namenEnde = seite.find('"', namenAnfang);
    const std::size_t textAnfang = seite.find('>', namenEnde) + 1;
    const std::size_t textEnde = seite.find("</pre>", textAnfang);
    Beispiel b;
    const std::string namen = seite.substr(namenAnfang, namenEnde - namenAnfang);
    for (std::size_t a = 0, e; a <= namen.size(); a = e + 1) {
      e = namen.find('|', a);
      if (e == std::string::npos) e = namen.size();
      b.anweisungen.push_back(namen.substr(a, e - a));
    }
    b.skript = seite.substr(textAnfang, textEnde - textAnfang);
    liste.push_back(b);
  }
  return liste;
}

std::string OhneKommentare(const std::string& welt) {
  std::string aus;
  for (const std::string& z : Zeilen(welt))
    if (z.empty() || z[0] != '#') aus += z + "\n";
  return aus;
}

bool VrmlGueltig(const std::string& welt, std::string& meldungen) {
  const vrmlpruefung::Ergebnis e = vrmlpruefung::Pruefen(welt, "hilfeseite");
  meldungen = e.meldungen;
  return e.gueltig();
}

class Hilfeseite : public testing::Test {
 protected:
  void SetUp() override {
    const auto text = TextDateiLesen(fs::path(ORVALO_SKRIPT_DIR).parent_path() / "html" / "hgeo.htm");
    ASSERT_TRUE(text);
    beispiele_ = Beispiele(*text);
    ASSERT_FALSE(beispiele_.empty());
  }
  std::vector<Beispiel> beispiele_;
};

TEST_F(Hilfeseite, JedeAnweisungHatEinBeispielDasSieBenutzt) {
  for (const Anweisung& a : AnweisungsKatalog()) {
    const std::string name(a.name);
    // The keyword as the line writes it, in any case ("#KUGEL" → "KUGEL").
    std::string wort(a.formen[0]);
    if (!wort.empty() && wort[0] == '#') wort.erase(0, 1);
    std::erase(wort, ' ');
    bool gefunden = false;
    for (const Beispiel& b : beispiele_)
      for (const std::string& n : b.anweisungen)
        if (n == name) {
          gefunden = true;
          std::string skript = Grossbuchstaben(b.skript);
          std::erase(skript, ' ');
          EXPECT_NE(skript.find(Grossbuchstaben(wort)), std::string::npos) << name;
        }
    EXPECT_TRUE(gefunden) << "kein Beispiel für " << name;
  }
}

TEST_F(Hilfeseite, JedesBeispielZeichnetEineGueltigeWelt) {
  VrmlZustand leerVrml;
  KitZustand leerKit;
  const std::string leer = OhneKommentare(SkriptUebersetzen("", true, leerVrml, leerKit));
  for (const Beispiel& b : beispiele_) {
    VrmlZustand vrml;
    KitZustand kit;
    const std::string welt = SkriptUebersetzen(b.skript, true, vrml, kit);
    EXPECT_NE(OhneKommentare(welt), leer) << b.anweisungen.front();
    std::string meldungen;
    EXPECT_TRUE(VrmlGueltig(welt, meldungen)) << b.anweisungen.front() << "\n" << meldungen;
    if (b.anweisungen.front() == "benanntes Objekt") {
      EXPECT_EQ(kit.objekttabelle.ObjektAnzahl(), 1u);
    }
  }
}

}  // namespace
}  // namespace orvalo
