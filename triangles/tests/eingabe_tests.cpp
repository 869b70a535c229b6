// Bad input in any field: a solution or one of the window's messages, never
// a crash, a hang or a value that is not a number.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "triangles/beliebigzustand.h"
#include "triangles/rechenregeln.h"
#include "triangles/rechtwinklig.h"

namespace orvalo {
namespace {

const std::string kTexte[] = {
    "", " ", "0", "-3", "abc", "((", ")", "1/0", "0/0", "sqr(-1)", "-", ",", ".", "3,4,5",
    "1e999", "10^400", "10^-400", "2^1000", "x", "=", "3=4", "sin(", "#", "1..2", "9999999999999",
    "0,0000001", "180", "179,9999", "1/3", "\xC3\xA4\xC3\xB6", std::string(300, '9')};

bool IstZahlText(const std::string& text) {
  return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// Every pair of bad texts in every pair of fields, with a good third value.
TEST(Eingabe, RechtwinkligAntwortetImmer) {
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      for (const std::string& t1 : kTexte)
        for (const std::string& t2 : kTexte) {
          Form43Zustand z = Form43Oeffnen();
          z.felder[i] = t1;
          z.felder[j] = t2;
          if (RechtwinkligBerechnen(z, ",")) {
            for (const std::string& f : z.felder) EXPECT_TRUE(IstZahlText(f)) << t1 << "|" << t2;
            EXPECT_TRUE(z.meldung.empty());
          } else {
            EXPECT_TRUE(z.meldung == kZweiWerteMeldung || z.meldung == kNichtLoesbar);
          }
        }
}

TEST(Eingabe, BeliebigAntwortetImmer) {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (const std::string& t1 : kTexte)
        for (const std::string& t2 : kTexte) {
          Form50Zustand z = Form50Oeffnen();
          z.felder = {"4", "5", "", "", "", "60"};
          z.felder[i] = t1;
          z.felder[j] = t2;
          if (BeliebigBerechnen(z, ",")) {
            for (const std::string& f : z.felder) EXPECT_TRUE(IstZahlText(f)) << t1 << "|" << t2;
            for (double teil : z.gezeigt->teile) EXPECT_GT(teil, 0);
            EXPECT_FALSE(z.zeichnung.Leer());
          } else {
            EXPECT_TRUE(z.meldung == kDreiWerteMeldung || z.meldung == kNichtLoesbar);
            EXPECT_TRUE(z.zeichnung.Leer());
          }
        }
}

}  // namespace
}  // namespace orvalo
