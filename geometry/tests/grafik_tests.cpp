// The object lines of the graphic scripts: formats, the parameter range of a
// line inside the square −K … K, and the planes' corners.
#include <gtest/gtest.h>

#include "geometry/grafik.h"

namespace orvalo {
namespace {

TEST(Grafik, GeradeEndetAmQuadrat) {
  struct Fall {
    Vektor a, r;
    double k;
    const char* grenzen;  // tmin,tmax
  };
  const Fall faelle[] = {
      {{"0", "0", "0"}, {"1", "1", "0"}, 6, "-6.00000000,6.00000000"},
      {{"0", "0", "0"}, {"2", "-1", "0"}, 6, "-3.00000000,3.00000000"},
      {{"1", "1", "0"}, {"0", "1", "0"}, 6, "5.00000000,-7.00000000"},  // rx = 0: the rule's order
      {{"0", "0", "0"}, {"0", "0", "1"}, 6, "-2.00000000,2.00000000"},
      {{"1/2", "0", "0"}, {"1", "0", "0"}, 100, "-100.50000000,99.50000000"},
  };
  for (const Fall& f : faelle) {
    std::string zeile = GrafikGerade(f.a, f.r, f.k);
    EXPECT_NE(zeile.find(std::string("rgb(0,0,255),") + f.grenzen + ",1 ,0, 0.025, 0\r\n"), std::string::npos)
        << zeile;
  }
  EXPECT_TRUE(GrafikGerade({"1/2", "-1", "3"}, {"1", "2", "-1/3"}, 6)
                  .starts_with("Gerade(0.500000,-1.000000,3.000000),(1.000000,2.000000,-0.333333),rgb(0,0,255),"));
}

TEST(Grafik, PunkteStreckenEbenen) {
  EXPECT_EQ(GrafikPunkt({"6/7", "25/14", "-1"}), "Punkt(6/7,25/14,-1),0.12, 1, 1,rgb(255,0,0)\r\n");
  EXPECT_EQ(GrafikStrecke({"1/3", "0", "0"}, {"0", "-2", "1"}),
            "Strecke (0.3333,0.0000,0.0000),(0.0000,-2.0000,1.0000),rgb( 155, 155, 155), 0, 0, 0.025, 0\r\n");
  EXPECT_EQ(GrafikEbene({" 0", " 0", " 2"}, "-1", 8),
            "Ebene( 0, 0, 2,-1),(-8,-8),(-8,8),(8,8),(8,-8),rgb( 255, 255, 0),rgb( 255, 150, 0),0.80, 1, 1, 0\r\n");
  // The compiled world draws what the script names and leaves the kit's
  // writer state as it was.
  VrmlZustand vrml;
  std::string welt = GrafikUebersetzen(GrafikKopf(6) + GrafikEbene({"0", "0", "1"}, "-1", 6), vrml, 6);
  EXPECT_TRUE(welt.starts_with("#VRML V2.0 utf8"));
  EXPECT_NE(welt.find("# Ebene(0,0,1,-1)"), std::string::npos);
  EXPECT_NE(welt.find("IndexedFaceSet"), std::string::npos);
  EXPECT_TRUE(vrml.skriptText.empty());
}

}  // namespace
}  // namespace orvalo
