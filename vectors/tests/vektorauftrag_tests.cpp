// `trivox --vektor`: the lines for school exercises in both number modes and
// every kind of wrong usage.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/lokale.h"
#include "vectors/vektorauftrag.h"

namespace orvalo {
namespace {

// The exit code and both captured streams of one call.
struct Lauf {
  int code;
  std::string aus, fehler;
};

// String streams stand in for the console, so each run's output can be compared as text.
Lauf Starten(const std::vector<std::string>& argumente) {
  std::ostringstream aus, fehler;
  int code = VektorRechnen(argumente, aus, fehler);
  return {code, aus.str(), fehler.str()};
}

// "12,933" in the user's locale.
std::string D(std::string text) {
  // Only the first comma is replaced, and each expected number here has at most one.
  std::size_t komma = text.find(',');
  if (komma != std::string::npos) text.replace(komma, 1, SystemDezimalzeichen());
  return text;
}

TEST(VektorAuftrag, ZweiVektorenExakt) {
  Lauf l = Starten({"a=1,2,3", "b=4,5,6"});
  EXPECT_EQ(l.code, 0);
  // Without c there is no "(a x b) c" line, so two vectors give five lines.
  EXPECT_EQ(l.aus, "a * b = 32\n"
                   "a x b = (-3 | 6 | -3)\n"
                   "Winkel (a,b) = " + D("12,933") + "\u00B0\n"
                   "|a| = " + D("3,74") + "\n"
                   "|b| = " + D("8,77") + "\n");
  EXPECT_EQ(l.fehler, "");
}

TEST(VektorAuftrag, DreiVektorenMitBruechen) {
  Lauf l = Starten({"a=1/2,1/3,1/4", "b=2,3,4", "c=5,6,7"});
  EXPECT_EQ(l.code, 0);
  // With c the triple product (a x b)·c = 35/12 − 9 + 35/6 = −1/4 is added after the cross
  // product.
  EXPECT_EQ(l.aus, "a * b = 3\n"
                   "a x b = (7/12 | -3/2 | 5/6)\n"
                   "(a x b) c = -1/4\n"
                   "Winkel (a,b) = " + D("31,137") + "\u00B0\n"
                   "|a| = " + D("0,65") + "\n"
                   "|b| = " + D("5,39") + "\n"
                   "|c| = " + D("10,49") + "\n");
}

TEST(VektorAuftrag, DezimalMitSemikolonOderPunkt) {
  // With decimal commas the components are separated by ";". Both spellings must print the same
  // lines.
  Lauf komma = Starten({"a=0,5;0;0", "b=2/3;0;0"});
  Lauf punkt = Starten({"a=0.5,0,0", "b=2/3,0,0"});
  EXPECT_EQ(komma.code, 0);
  EXPECT_EQ(komma.aus, punkt.aus);
  EXPECT_EQ(komma.aus.substr(0, komma.aus.find('\n')), "a * b = " + D("0,333"));
  // a and b are parallel, so the angle is 0°.
  EXPECT_NE(komma.aus.find("Winkel (a,b) = 0\u00B0\n"), std::string::npos);
}

TEST(VektorAuftrag, NullvektorGibtNullGrad) {
  // b may come before a, and a zero vector gives an angle of 0°.
  Lauf l = Starten({"b=0,0,0", "a=1,0,0"});
  EXPECT_EQ(l.code, 0);
  EXPECT_NE(l.aus.find("Winkel (a,b) = 0\u00B0\n"), std::string::npos);
}

TEST(VektorAuftrag, FalscherAufruf) {
  const std::vector<std::vector<std::string>> faelle = {
      {},
      {"a=1,2,3"},
      {"a=1,2,3", "b=4,5"},
      {"a=0,5,1,2", "b=1,1,1"},  // decimal commas need ";"
      {"a=1,x,3", "b=1,1,1"},
      {"a=1/0,1,1", "b=1,1,1"},
      {"a=1,2,3", "b=1,1,1", "a=1,1,1"},
      {"a=1,2,3", "b=1,1,1", "d=1,1,1"},
      {"a=1,2,3", "b=1,1,1", "--exakt"},
      {"a=1,,3", "b=1,1,1"},
      {"a=,", "b=1,1,1"},
  };
  for (const auto& argumente : faelle) {
    Lauf l = Starten(argumente);
    // Each misuse returns 2 and prints nothing to the output. Its error text starts with the
    // program name and contains the usage line.
    EXPECT_EQ(l.code, 2) << (argumente.empty() ? "" : argumente[0]);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.fehler.rfind("trivox: ", 0), 0u) << l.fehler;
    EXPECT_NE(l.fehler.find(kVektorAufruf), std::string::npos);
  }
  // One exact message, for a component that is not a number.
  EXPECT_NE(Starten({"a=1,x,3", "b=1,1,1"}).fehler.find("Die Komponente \"x\" von a ist keine Zahl."),
            std::string::npos);
}

}  // namespace
}  // namespace orvalo
