// What the solid tool reads of the script: free numbers for its blocks and
// the place of its "Global" line.
#include <gtest/gtest.h>

#include <string>

#include "kit/werkzeugskript.h"
#include "kit/werkzeugzeilen.h"

namespace orvalo {
namespace {

// Each case gives a script, the four numbers expected back and a label. In "Rotationstaster 3",
// group 3 and button 3 are taken, so groups, switches and buttons all get 4, while sliders, which
// are counted apart, stay at 1.
TEST(NaechsteFreieNummern, TabelleVonSkripten) {
  struct Fall {
    const char* skript;
    FreieNummern soll;  // gruppe, schalter, taster, schieberegler
    const char* was;
  } faelle[] = {
      {"", {1, 1, 1, 1}, "leer"},
      {"KS 6\r\nKugel (1,2,3),rgb(0,0,0),1,0,0\r\n", {1, 1, 1, 1}, "ohne Nummern"},
      // a standard switch: group 1 and switch 1
      {"\r\ngruppeanfang Nummer=1\r\n/Objekt einfügen\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n"
       "schalteranfang Nummer=1\r\nschalterende Nummer=1\r\n",
       {2, 2, 2, 1}, "Standardschalter 1"},
      // a rotation button 3 with its group 3; button numbers skip groups
      {"gruppeanfang Nummer=3\r\n\r\ngruppeende Sichtbarkeit=1(sichtbar)\r\n\r\n"
       "TasterRotationAnfang 3,Drehvektor=(0,0,1),Drehwinkel=10,DrehwinkelMax=10,Art=2,Objekte=3\r\n"
       "\r\nTasterRotationEnde 3\r\n",
       {4, 4, 4, 1}, "Rotationstaster 3"},
      {"TasterTransparenzAnfang1 5 , 0 , 0.01, 0 , 1 , 1 \"k1\"\r\n", {1, 1, 6, 1}, "nur ein Taster"},
      {"TasterTranslationAnfang1 2 , 7 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"\r\n", {1, 1, 3, 1},
       "Translation: erste Zahl ist der Taster"},
      {"#GRAN 4\r\n  GRUPPEANFANG 2\r\nSEA 6\r\nschalterEINanfang 8\r\n", {5, 9, 5, 1},
       "Kurzformen, Groß- und Kleinschreibung, #"},
      {"// gruppeanfang 9\r\n'schalteranfang 9\r\n", {1, 1, 1, 1}, "Kommentare zählen nicht"},
      {"SchiebereglerTransparenz Nummer=2,Kugelfarbe=rgb(0,0,200)\r\n"
       "SchiebereglerVerschiebung Nummer=4,Kugelfarbe=rgb(0,0,200)\r\n",
       {1, 1, 1, 5}, "Schieberegler"},
      {"gruppeanfang 99\r\ngruppeanfang 1\r\n", {2, 2, 2, 1}, "über 99: die kleinste freie"},
      {"gruppeanfang 0\r\ngruppeanfang 250\r\n", {1, 1, 1, 1}, "außerhalb 1 … 99"},
  };
  // Each number is checked on its own, with the case's label in the failure message, so one wrong
  // kind does not hide the others.
  for (const Fall& f : faelle) {
    const FreieNummern ist = NaechsteFreieNummern(f.skript);
    EXPECT_EQ(ist.gruppe, f.soll.gruppe) << f.was;
    EXPECT_EQ(ist.schalter, f.soll.schalter) << f.was;
    EXPECT_EQ(ist.taster, f.soll.taster) << f.was;
    EXPECT_EQ(ist.schieberegler, f.soll.schieberegler) << f.was;
  }
}

// The tool's own blocks, written with the proposed numbers one after the
// other, never open the same group twice.
TEST(NaechsteFreieNummern, BloeckeDesWerkzeugsTeilenKeineGruppe) {
  // The script grows block by block, and each number is asked of the script as written so far, the
  // way the tool proposes them.
  std::string skript;
  SchalterFelder schalter;
  schalter.anzahl = 2;
  schalter.nummer = NaechsteFreieNummern(skript).schalter;
  skript += Standardschalter(schalter);
  TasterRotationFelder rotation;
  // After two standard switches, groups 1 and 2 are taken, so the button gets 3, and its block
  // opens group 3 as well.
  rotation.nummer = NaechsteFreieNummern(skript).taster;
  skript += TasterRotationText(rotation);
  schalter.anzahl = 1;
  // Now groups 1 to 3 and switches 1 and 2 are taken; switch numbers skip taken groups, so the
  // next switch is 4.
  schalter.nummer = NaechsteFreieNummern(skript).schalter;
  skript += Standardschalter(schalter);
  EXPECT_EQ(rotation.nummer, 3);
  EXPECT_EQ(schalter.nummer, 4);
  // Each group opening must appear exactly once: the second search starts just past the first hit.
  for (const char* g : {"gruppeanfang Nummer=1\r\n", "gruppeanfang Nummer=2\r\n",
                        "gruppeanfang Nummer=3\r\n", "gruppeanfang Nummer=4\r\n"}) {
    const std::size_t erste = skript.find(g);
    ASSERT_NE(erste, std::string::npos) << g;
    EXPECT_EQ(skript.find(g, erste + 1), std::string::npos) << g << " doppelt";
  }
}

// Only the script's first line can be replaced, and only when it is a Global statement after
// blanks and "#". Any other first line, even an empty one or a comment, keeps the new line in
// front of it.
TEST(GlobalZeileEinsetzen, AmAnfangStattAmEnde) {
  const std::string global = "Global rgb(0,0,0),rgb(1,1,1),rgb(2,2,2),0.80, 1 , rgb(255,255,235)\r\n";
  struct Fall {
    std::string skript, soll;
    const char* was;
  } faelle[] = {
      {"", global, "leeres Skript"},
      {"KS 6\r\nPunkt (1,2,3)\r\n", global + "KS 6\r\nPunkt (1,2,3)\r\n", "davor"},
      {"Global rgb(9,9,9)\r\nKS 6\r\n", global + "KS 6\r\n", "ersetzt die alte"},
      {"  #GLOBAL rgb(9,9,9)\nKS 6\n", global + "KS 6\n", "Großschreibung, #, LF"},
      {"global rgb(9,9,9)", global, "nur die alte Zeile"},
      {"\r\nGlobal rgb(9,9,9)\r\n", global + "\r\nGlobal rgb(9,9,9)\r\n",
       "nur die erste Zeile wird ersetzt"},
      {"KS 6\r\nGlobal rgb(9,9,9)\r\n", global + "KS 6\r\nGlobal rgb(9,9,9)\r\n",
       "eine spätere bleibt"},
      {"// Global\r\nKS 6\r\n", global + "// Global\r\nKS 6\r\n", "Kommentar bleibt"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(GlobalZeileEinsetzen(f.skript, global), f.soll) << f.was;
}

}  // namespace
}  // namespace orvalo
