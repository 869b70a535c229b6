// Long and many lines: the reader and the solver stay linear and never crash.
// (Timing goals are in bench/; these only have to finish.)
#include <gtest/gtest.h>

#include "geometry/aufgaben.h"
#include "geometry/bericht.h"

namespace orvalo {
namespace {

TEST(Robustheit, MillionenZeichenInEinerZeile) {
  const std::string stuecke[] = {"(", "-", "x=", ",", "EBENE", "Punkt(", ");E", "1/", "sqr("};
  for (const std::string& s : stuecke) {
    std::string zeile = "Lage(";
    while (zeile.size() < 1000000) zeile += s;
    GeometrieErgebnis e = GeometrieBerechnen(zeile, {}, {}, VrmlZustand{});
    EXPECT_EQ(e.aufgaben, 1) << s;
    EXPECT_TRUE(e.seite.ends_with("</html>\r\n")) << s;
  }
  // A valid task with a 2000-digit coordinate is computed exactly. (Far longer
  // numbers are slow in Wurzel, whose trial division runs to 10^6.)
  std::string punkt = "Abstand(Punkt(1,2,3);Punkt(0,0," + std::string(2000, '7') + "))";
  EXPECT_EQ(GeometrieBerechnen(punkt, {}, {}, VrmlZustand{}).welten.size(), 1u);
}

TEST(Robustheit, HunderttausendZeilen) {
  std::string text;
  for (int i = 0; i < 100000; ++i)
    text += i % 2 ? "Lage(Gerade(1,2,3,4,5,6)|Ebene(2x+3y-z=" + std::to_string(i) + "))\r\n" : "// x\n";
  std::vector<AufgabenZeile> zeilen = AufgabenZeilen(text);
  ASSERT_EQ(zeilen.size(), 100000u);
  std::size_t gelesen = 0;
  for (const AufgabenZeile& z : zeilen)
    if (auto texte = ObjektTexte(Aufgabenart::Lage, z.zeile))
      gelesen += ObjektPaarLesen(Aufgabenart::Lage, *texte, {}).has_value();
  EXPECT_EQ(gelesen, 50000u);
}

// Found by fuzzing: a UTF-8 continuation byte without its lead byte made the
// page writer shift by a negative count (undefined; the sanitizer build
// reports it). Broken sequences become "?", whole ones numeric references.
TEST(Robustheit, KaputteUtf8FolgenImBericht) {
  const GeometrieErgebnis e =
      GeometrieBerechnen("Lage(\x80\xBF\xC3 \xE2\x86\x92)\r\n", {}, {}, VrmlZustand{});
  EXPECT_EQ(e.aufgaben, 1);
  EXPECT_NE(e.seite.find("Lage(??? &#8594;)"), std::string::npos) << e.seite;
}

}  // namespace
}  // namespace orvalo
