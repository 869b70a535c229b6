// DEF and ROUTE names made from the names a user types.
#include <gtest/gtest.h>

#include <set>

#include "vrml/skelett.h"

namespace orvalo::vrml {
namespace {

TEST(VrmlName, GueltigeNamenBleibenWieSieSind) {
  for (const char* name : {"k1", "M1", "aF1", "k_1", "Kugel_rot", "x-1", "a+b", "_1", "ä1", "N:1"})
    EXPECT_EQ(VrmlName(name), name);
}

TEST(VrmlName, UngueltigeNamenWerdenGueltig) {
  struct Fall {
    const char* ein;
    const char* aus;
  } faelle[] = {
      {"1", "_1"},      {"12a", "_12a"},  {"-x", "_-x"},     {"+1", "_+1"},  {"k#1", "k1"},
      {"#1", "_1"},     {"k 1", "k1"},    {" 2 b", "_2b"},   {"a.b,c", "abc"}, {"{x}", "x"},
      {"\"q\"", "q"},   {"#", ""},        {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(VrmlName(f.ein), f.aus) << f.ein;
}

// Names that gave distinct DEF names before still do: forbidden characters
// are dropped (not replaced by "_"), so "k#1" and "k_1" stay apart.
TEST(VrmlName, VerschiedeneNamenBleibenVerschieden) {
  const char* namen[] = {"k#1", "k_1", "1", "k1#", "a1", "2", "12", "1_2"};
  std::set<std::string> ergebnisse;
  for (const char* n : namen) ergebnisse.insert(VrmlName(n));
  // "k#1" and "k1#" both were "k1" before, so 7 distinct names remain.
  EXPECT_EQ(ergebnisse.size(), 7u);
  EXPECT_NE(VrmlName("k#1"), VrmlName("k_1"));
  EXPECT_NE(VrmlName("1"), VrmlName("a1"));
}

// A list's names reach the DEF name the same text gives an object, with or
// without the prefix that polygons carry ("a" & name).
TEST(NamensListe, WieDieDefNamen) {
  EXPECT_EQ(NamensListe("k1, 1 ,,k#2", 50), (std::vector<std::string>{"k1", "_1", "k2"}));
  EXPECT_EQ(NamensListe("k1, 1 ,,k#2,#", 50, "a"),
            (std::vector<std::string>{"ak1", "a1", "ak2"}));
  EXPECT_EQ(NamensListe("a,b,c", 2), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace orvalo::vrml
