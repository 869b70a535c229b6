// Reading statement values: positions, keys, points and colours, fractions and
// expressions, the quoted text, the raw fields of named objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/werte.h"
#include "numbers/bruch.h"

namespace orvalo {
namespace {

struct EinleseFall {
  std::string befehl;
  std::vector<float> erwartet;  // W1, W2, …; later positions must be 0
};

class EinlesenTest : public ::testing::TestWithParam<EinleseFall> {};

TEST_P(EinlesenTest, PositionenUndWerte) {
  const EinleseFall& fall = GetParam();
  std::string befehl = fall.befehl;
  Werte werte;
  werte.fill(99);  // must all be reset
  einlesen(befehl, werte);
  for (int k = 1; k <= kWerteAnzahl; ++k) {
    float soll = k <= static_cast<int>(fall.erwartet.size()) ? fall.erwartet[k - 1] : 0.0f;
    EXPECT_FLOAT_EQ(werte[k], soll) << "W" << k << " von " << fall.befehl;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, EinlesenTest,
    ::testing::Values(
        // Keys are decoration; a point and a colour fill three positions each.
        EinleseFall{" Mittelpunkt=(1,2,3),Kugelfarbe=rgb(255,0,0),Radius=0.5,Stütze= 0,"
                    "Transparenz=0.25,Name=\"ab\"",
                    {1, 2, 3, 255, 0, 0, 0.5f, 0, 0.25f}},
        EinleseFall{" (0,0,0), rgb(255,0,0), 1, 0, 0, \"ab\"", {0, 0, 0, 255, 0, 0, 1, 0, 0}},
        EinleseFall{"(1,1,1),RGB(0,128,255),-2", {1, 1, 1, 0, 128, 255, -2}},
        // A decimal comma splits the value and shifts the later positions.
        EinleseFall{" Radius=0,5,Stütze=1", {0, 5, 1}},
        // Fractions, ":" for division, the middle dot, roots, negative values.
        EinleseFall{"2/3, 1:4, 2·3, sqr(16), sqrt(9), -1.5, (-2", {2.0f / 3, 0.25f, 6, 4, 3, -1.5f, -2}},
        // Fields without a digit read as 0; empty fields as 0.
        EinleseFall{"abc, , Name=x, 7", {0, 0, 0, 7}},
        EinleseFall{"", {}},
        // Keys of the rotation button are removed before splitting.
        EinleseFall{"1,DREHVEKTOR=(0,0,1),DREHWINKEL=90,MAX=0,ART=1,OBJEKTE=3",
                    {1, 0, 0, 1, 90, 0, 1, 3}}));

TEST(Einlesen, MehrAls44WerteWerdenIgnoriert) {
  std::string befehl;
  for (int i = 1; i <= 60; ++i) befehl += std::to_string(i) + ",";
  Werte werte;
  einlesen(befehl, werte);
  EXPECT_FLOAT_EQ(werte[1], 1);
  EXPECT_FLOAT_EQ(werte[44], 44);
}

TEST(Einlesen, EinzelneGenauigkeit) {
  std::string befehl = "0.1";
  Werte werte;
  einlesen(befehl, werte);
  EXPECT_EQ(werte[1], 0.1f);
  EXPECT_NE(static_cast<double>(werte[1]), 0.1);
}

// Plain numbers take a short way around the evaluator; both ways must agree.
TEST(FeldWert, SchnellerWegGleichBruchWert) {
  const char* felder[] = {"0.5",    "-2",   ".25",        "(1",   "3)",      "Radius=0.5",
                          "-0",     "007",  "12345.678",  "1.",   "x=(-4.5", "Farbe=(200",
                          "0.0001", "-.75", "100000000", "2.50)"};
  for (const char* roh : felder) {
    std::string feld = roh;
    int tiefe = 0;
    for (char c : feld) tiefe += (c == '(') - (c == ')');
    if (tiefe == 1) feld += ')';
    if (tiefe == -1) feld.insert(feld.begin(), '(');
    EXPECT_EQ(FeldWert(roh), static_cast<float>(BruchWert(feld))) << roh;
  }
}

TEST(NeuEinlesen, RoheFelder) {
  std::string befehl = "1, 2 ,3:4,a·b,RGB0,,7";
  Felder felder;
  NeuEinlesen(befehl, felder);
  EXPECT_EQ(felder[1], "1");
  EXPECT_EQ(felder[2], "2");
  EXPECT_EQ(felder[3], "3/4");
  EXPECT_EQ(felder[4], "a*b");
  EXPECT_EQ(felder[5], "0");
  EXPECT_EQ(felder[6], "0");
  EXPECT_EQ(felder[7], "7");  // the field after the last comma counts
  EXPECT_EQ(felder[8], "");
}

TEST(NeuEinlesen, HoechstensZwanzigFelder) {
  std::string befehl;
  for (int i = 1; i <= 30; ++i) befehl += std::to_string(i) + ",";
  Felder felder;
  NeuEinlesen(befehl, felder);
  EXPECT_EQ(felder[20], "20");
}

struct ZitatFall {
  std::string zeile;
  bool ohneLeerzeichen, ganzeZeile;
  std::string erwartet;
};

TEST(ZitatText, Regeln) {
  const ZitatFall faelle[] = {
      {"(0,0,0),1,Name=\"a b\"", true, false, "ab"},
      {"(0,0,0),1,\"a b\"", false, false, "a b"},
      // The last line carries the seven blanks of the update: one is cut.
      {"1,\"a\"       ", false, false, "a      "},
      {"1,2,3", true, false, ""},
      {"1,2,3", false, true, "1,2,"},
      {"", false, true, ""},
      {"1,\"Fuß", false, false, "Fu"},  // a two-byte last character goes whole
      {"1,\"a\"b\"", false, false, "ab"},
  };
  for (const ZitatFall& f : faelle)
    EXPECT_EQ(ZitatText(f.zeile, f.ohneLeerzeichen, f.ganzeZeile), f.erwartet) << f.zeile;
}

}  // namespace
}  // namespace orvalo
