// The drawing data: the figure of 3, 4, 5 point by point, every vertex and
// vertex name inside the box for thin, obtuse, tiny and huge triangles, and
// the mapping onto a picture box.
#include <algorithm>

#include <gtest/gtest.h>

#include "triangles/beliebig.h"
#include "triangles/rechtwinklig.h"
#include "triangles/zeichnung.h"

namespace orvalo {
namespace {

bool Gleich(Zeichenpunkt p, float x, float y) {
  return std::abs(p.x - x) < 1e-5f && std::abs(p.y - y) < 1e-5f;
}

TEST(Zeichnung, RechtwinkligDreiVierFuenf) {
  std::optional<Zeichnung> z = RechtwinkligZeichnen(5, 1.8, 2.4);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->links, 7);
  EXPECT_EQ(z->oben, 4.5f);
  EXPECT_EQ(z->rechts, 0);
  EXPECT_EQ(z->unten, 0);
  ASSERT_EQ(z->linien.size(), 5u);
  EXPECT_TRUE(Gleich(z->linien[0].von, 0.5f, 4) && Gleich(z->linien[0].bis, 1.5f, 4));  // 1 cm
  EXPECT_TRUE(Gleich(z->linien[1].von, 1, 1) && Gleich(z->linien[1].bis, 6, 1));        // B–A
  EXPECT_TRUE(Gleich(z->linien[2].bis, 2.8f, 3.4f));                                    // B–C
  EXPECT_TRUE(Gleich(z->linien[3].von, 6, 1) && Gleich(z->linien[3].bis, 2.8f, 3.4f));  // A–C
  EXPECT_TRUE(Gleich(z->linien[4].von, 2.8f, 1) && Gleich(z->linien[4].bis, 2.8f, 3.4f));
  ASSERT_EQ(z->texte.size(), 4u);
  EXPECT_EQ(z->texte[0].text, " 1 cm");
  EXPECT_TRUE(Gleich(z->texte[0].ecke, 1.5f, 4.3f));
  EXPECT_TRUE(Gleich(z->texte[1].ecke, 0.9f, 0.9f) && z->texte[1].text == "B");
  EXPECT_TRUE(Gleich(z->texte[2].ecke, 6.3f, 0.9f) && z->texte[2].text == "A");
  EXPECT_TRUE(Gleich(z->texte[3].ecke, 3.1f, 3.7f) && z->texte[3].text == "C");
}

// Every line end but the scale bar's and every vertex name inside the box.
void PruefeImKasten(const Zeichnung& z) {
  float x0 = std::min(z.links, z.rechts), x1 = std::max(z.links, z.rechts);
  float y0 = std::min(z.unten, z.oben), y1 = std::max(z.unten, z.oben);
  auto drin = [&](Zeichenpunkt p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
  for (std::size_t i = 1; i < z.linien.size(); ++i)
    EXPECT_TRUE(drin(z.linien[i].von) && drin(z.linien[i].bis)) << "Linie " << i;
  for (std::size_t i = 1; i < z.texte.size(); ++i)
    EXPECT_TRUE(drin(z.texte[i].ecke)) << z.texte[i].text;
}

TEST(Zeichnung, BeliebigBleibtImKasten) {
  const std::array<double, 6> faelle[] = {
      {3, 4, 5, 0, 0, 0},         {0, 0, 1, 0, 179, 0.5},   // thin, obtuse at B
      {1, 0, 0.1, 0, 179, 0},     {0, 1, 0.1, 179, 0, 0},   // obtuse at B / at A, short c
      {1000, 1000, 0.001, 0, 0, 0}, {1e-3, 1e-3, 1e-3, 0, 0, 0},
      {0, 0, 1e30, 30, 60, 0},    {7, 5, 0, 30, 0, 0}};
  for (const auto& werte : faelle) {
    BeliebigeLoesung l = BeliebigLoesen(werte);
    ASSERT_EQ(l.dreiecke.size(), 1u) << werte[0] << " " << werte[2];
    const auto& t = l.dreiecke[0].teile;
    std::optional<Zeichnung> z = BeliebigZeichnen(t[kSeiteA], t[kSeiteB], t[kSeiteC], t[kAlfa]);
    ASSERT_TRUE(z);
    SCOPED_TRACE(std::to_string(werte[0]) + " " + std::to_string(werte[2]));
    PruefeImKasten(*z);
    EXPECT_EQ(z->linien.size(), 4u);
  }
}

TEST(Zeichnung, RechtwinkligBleibtImKasten) {
  const std::array<const char*, 2> faelle[] = {{"100", "0,01"}, {"1/1000", "1/3000"},
                                               {"1000000", "499999"}};
  for (const auto& f : faelle) {
    Form43Zustand z = Form43Oeffnen();
    z.felder[2] = f[0];
    z.felder[5] = f[1];
    ASSERT_TRUE(RechtwinkligBerechnen(z, ",")) << f[0];
    PruefeImKasten(z.zeichnung);
  }
}

TEST(Zeichnung, ZuGrossFuerEinfacheGenauigkeit) {
  EXPECT_FALSE(RechtwinkligZeichnen(1e39, 1e38, 1e38));
  EXPECT_FALSE(BeliebigZeichnen(1e39, 1e39, 1e39, 60));
  EXPECT_FALSE(RechtwinkligZeichnen(1e-50, 1e-51, 1e-51));  // the box would have no width
  EXPECT_TRUE(BeliebigZeichnen(3e37, 4e37, 5e37, 36.87));
}

TEST(Zeichnung, AbbildenBehaeltDieForm) {
  Zeichnung z = *RechtwinkligZeichnen(5, 1.8, 2.4);  // box 7 × 4.5 units
  // 700 × 900 pixels: the width limits, 100 pixels per unit, x mirrored.
  Bildpunkt oben = Abbilden(z, {7, 4.5f}, 700, 900);
  Bildpunkt b = Abbilden(z, {1, 1}, 700, 900);
  EXPECT_NEAR(oben.x, 0, 1e-9);
  EXPECT_NEAR(oben.y, 0, 1e-9);
  EXPECT_NEAR(b.x, 600, 1e-4);
  EXPECT_NEAR(b.y, 350, 1e-4);
  // 1400 × 450: the height limits, 100 pixels per unit again.
  EXPECT_NEAR(Abbilden(z, {0, 0}, 1400, 450).x, 700, 1e-4);
  Bildpunkt leer = Abbilden(Zeichnung{}, {1, 1}, 100, 100);
  EXPECT_TRUE(leer.x == 0 && leer.y == 0);
}

}  // namespace
}  // namespace orvalo
