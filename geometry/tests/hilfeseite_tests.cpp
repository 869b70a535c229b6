// The help page "angeo.htm": every task line it shows as an example is one
// that the calculator solves, and the results it quotes are the page's.
#include <gtest/gtest.h>

#include <regex>

#include "common/textdatei.h"
#include "geometry/bericht.h"

namespace orvalo {
namespace {

TEST(Hilfeseite, BeispieleWerdenGeloest) {
  std::optional<std::string> seite = TextDateiLesen(GEOMETRIE_HILFESEITE);
  ASSERT_TRUE(seite);
  // Task lines in <pre> blocks and in <code> cells.
  static const std::regex kAufgabe("(Lage|Abstand|Schnitt)\\((Punkt|Gerade|Ebene)\\([^<\\r\\n]*\\)\\)");
  std::vector<std::string> aufgaben;
  for (std::sregex_iterator it(seite->begin(), seite->end(), kAufgabe), ende; it != ende; ++it)
    if (it->str().find("…") == std::string::npos && it->str().find("P1") == std::string::npos)
      aufgaben.push_back(it->str());
  ASSERT_GE(aufgaben.size(), 15u);
  for (const std::string& a : aufgaben) {
    GeometrieErgebnis e = GeometrieBerechnen(a, {}, {}, VrmlZustand{});
    EXPECT_EQ(e.seite.find("Unbekannte Aufgabenstellung"), std::string::npos) << a;
    EXPECT_EQ(e.welten.size(), 1u) << a;
  }
  // Results quoted on the help page, as the calculator writes them.
  auto ergebnis = [](const char* aufgabe) {
    return GeometrieBerechnen(aufgabe, {}, {}, VrmlZustand{}).seite;
  };
  EXPECT_NE(ergebnis("Schnitt(Gerade(-1,4,2,3,1,-2);Ebene(2x+1y+3z=5))").find("S(-10 | 1 | 8) $ \r\n<br><br><b>Schnittwinkel</b>  &alpha; = 4,10°"),
            std::string::npos);
  EXPECT_NE(ergebnis("Schnitt(Ebene(2x-y+3z=6);Ebene(x+y-z=-2))").find("vec(4/3|-10/3| 0 ) + t vec(-2|5|3) $<br><br><b>Schnittwinkel:</b> $  &alpha; = 72,02$°"),
            std::string::npos);
  EXPECT_NE(ergebnis("Abstand(Punkt(1,2,4);Ebene(X=(0,0,1)+s(1,0,0)+t(0,1,1)))").find("d =  1/2 sqr(2) = $ &asymp; 0,707\r\n<br><br><b>Lotfußpunkt:</b> $  P_o (1 | 5/2 | 7/2)$"),
            std::string::npos);
}

}  // namespace
}  // namespace orvalo
