// Exact texts of the working steps: one row per routine and case, with the
// lines that a teacher reads (system rows, solutions, results).
#include <gtest/gtest.h>

#include "geometry/ebenenumrechnung.h"
#include "geometry/rechenwege.h"

namespace orvalo {
namespace {

// These are the origin and the unit vectors, used as the base points and directions of most cases.
const Vektor O{"0", "0", "0"}, EX{"1", "0", "0"}, EY{"0", "1", "0"}, EZ{"0", "0", "1"};

struct Fall {
  const char* name;
  std::string text;
  std::vector<std::string> zeilen;  // pieces that must occur in the text, in this order
};

// Each piece is searched from the end of the previous match, so the pieces must occur in order and
// must not overlap. A missing piece leaves the position where it was, so the pieces after it are
// still checked.
void Pruefen(const Fall& f) {
  std::size_t ab = 0;
  for (const std::string& z : f.zeilen) {
    std::size_t p = f.text.find(z, ab);
    EXPECT_NE(p, std::string::npos) << f.name << ": fehlt (nach Stelle " << ab << "): " << z
                                    << "\nText:\n" << f.text;
    if (p != std::string::npos) ab = p + z.size();
  }
}

// The whole text is compared. From (1,2,3) to (4,-2,3) the squares 9 + 16 + 0 give sqr(25) = 5.
TEST(Rechenwege, PunktPunktOhneTabelle) {
  EXPECT_EQ(RechnungPunktPunkt({"1", "2", "3"}, {"4", "-2", "3"}),
            "<b>Abstandberechnung</b><br><br>Für den Abstand d der Punkte gilt<br><br>"
            "$  d = sqr((1 - 4)^2 + (2 - (-2))^2 + (3 - 3)^2) $<br><br>"
            "$  d = sqr(3^2 + 4^2 + 0^2 )$<br><br>  $  d = sqr(25) =  5 $ <br><br>");
}

TEST(Rechenwege, GeradenUndEbenen) {
  // In the first case the directions are (1,1,0) = 1/2·(2,2,0), so the lines are parallel. The
  // text then shows that the base points do not fit, and it calls the lines strictly parallel.
  const Fall faelle[] = {
      {"LageGerade parallel", RechnungLageGerade(O, {"1", "1", "0"}, EX, {"2", "2", "0"}),
       {"<b>Lageuntersuchung der Geraden</b><br><br><center><table cellpadding=3 cellspacing=3 width=100%>\r\n",
        "<tr><td align=right width=40%>$vec(1|1|0) $</td><td>=</td><td width=60%>$ 1/2   *   vec(2|2|0) $</td></tr>\r\n",
        "liefert aus Zeile 1    t = $-1/2   $ und damit",
        "<tr><td align=right width=40%>$vec(0|0|0) $</td><td>$&neq;$</td><td width=60%>$vec(0|-1|0)    $.</td></tr>\r\n",
        "Folglich sind die Geraden nicht identisch, also echt parallel.</td></tr></table></center>\r\n"}},
      {"LageGerade identisch", RechnungLageGerade(EX, EZ, {"1", "0", "4"}, {"0", "0", "-2"}),
       {"liefert aus Zeile 3    t = $2   $ und damit", "<td>=</td><td width=60%>$vec(1|0|0)    $.",
        "Folglich sind die Geraden identisch."}},
      {"LageGerade nicht parallel", RechnungLageGerade(O, EX, EY, EZ),
       {"<td>$&neq;$</td><td width=60% align=left>$ t * vec(0|0|1) $",
        "nicht zueinander parallel. Die Geraden schneiden sich oder liegen zueinander windschief."}},
      {"SchnittGG y-z", RechnungSchnittGG({"1", "1", "0"}, EY, {"1", "0", "1"}, EZ),
       {"<tr><td align=right>$ 1 s + (-0) t $</td><td>=</td><td>$ -1 $</td></tr>\r\n",
        "<tr><td align=right>$ 0 s + (-1) t $</td><td>=</td><td>$ 1 $</td></tr>\r\n",
        "$ s $</td><td>=</td><td>$ -1 $", "$ t $</td><td>=</td><td>$ -1    $ .",
        "$ vek(OS ) = vec(1|1|0) +  (-1)  vec(0|1|0)$</td><td>=</td><td>$ vec(1|0|1) +  (-1)  vec(0|0|1)$",
        "<tr><td align=right>$ vec(1|0|0) $</td><td>=</td><td>$ vec(1|0|0) $</td></tr>",
        "$ &rArr; S( 1 | 0 | 0  ) $"}},
      {"SchnittGG windschief", RechnungSchnittGG(O, EX, EY, EZ),
       {"$ vec(0|0|0) $</td><td>$&neq;$</td><td>$ vec(0|1|0) $",
        "$ &rArr; $ Es gibt keinen Schnittpunkt beider Geraden."}},
      {"AbstandGG", RechnungAbstandGG(O, EX, EY, EZ, "."),
       {"$ vek(n ) = vec(0|-1|0) $ (Normalenvektor)", "$ (1)/(sqr(1))$", "$1$", "&asymp;</td><td align=left>$1.000$ "}},
      {"LFPGG", RechnungLFPGG(O, EX, EY, EZ),
       {"$ 1 s + (-0) t $</td><td>=</td><td>$ -0 $", "$ 0 s + (-1) t $</td><td>=</td><td>$ -0 $",
        "$&rArr;  P_1 (0 | 0 | 0) $ und $ P_2 (0 | 1 | 0) $",
        "</table></center>\r\n<center><table cellpadding=3 cellspacing=3>\r\n</table></center>\r\n"}},
      {"SchnittEE", RechnungSchnittEE(EZ, "-1", EX, "-2"),
       {"$ vec(0|0| 1 ) &times; vec(1|0| 0 ) $</td><td>=</td><td width=60%>$ vec(0|1| 0 ) $</td>",
        "Mit y = 0 können", ">0x + 1z</td><td>=</td><td width=60%>1</td>",
        ">1x + 0z</td><td>=</td><td width=60%>2</td>", ">x</td><td>=</td><td width=60%>$2$",
        ">z</td><td>=</td><td width=60%>$1$", "Dies ergibt den Punkt $ P( 2 | 0 | 1 ) $",
        "$ vec(2|0| 1 ) + t vec(0|1|0)   $."}},
      {"SchnittEE Faktor", RechnungSchnittEE({"2", "0", "0"}, "-2", {"0", "4", "0"}, "0"),
       {"$ vec(0|0| 8 ) $ $ = 8 * vec(0|0|1)$", "Mit z = 0 können", ">2x + 0y</td>"}},
  };
  // Each case reports its own missing pieces, so one failing routine does not hide the others.
  for (const Fall& f : faelle) Pruefen(f);
}

// These cases show how the decimal separator comes from the last argument. An obtuse cosine of
// -1/(1·√2) gives 135°, which is then reported as α' = 45°, and opposite directions give 0°.
TEST(Rechenwege, Winkel) {
  const Fall faelle[] = {
      {"rechter Winkel", RechnungWinkelGG(EX, EY, "."),
       {" Wir nutzen die Vektoren $vek(a ) = vec(1|0|0) $ und $ vek(b ) = vec(0|1|0) $sowie die Formel $ cos",
        "$(0)/(sqr(1) * sqr(1)) &asymp; 0.000 $", "$90.00$°</td>"}},
      {"stumpf", RechnungWinkelGG(EX, {"-1", "1", "0"}, ","),
       {"$(-1)/(sqr(1) * sqr(2)) &asymp; -0,707 $", "$135,00$°$ &rArr; &alpha;' &asymp;  45,00$°"}},
      {"antiparallel", RechnungWinkelGG({"1", "2", "3"}, {"-2", "-4", "-6"}, "."), {"$0.00$°"}},
      {"Ebenen", RechnungWinkelEE(EZ, {"0", "1", "1"}, "."),
       {" Wir nutzen die Normalenvektoren $vek(a ) = ", "&asymp; 0.707$</td>", "$45.00$°"}},
      {"Gerade-Ebene", RechnungWinkelGE({"0", "0", "-1"}, {"1", "0", "1"}, "."),
       {"$ sin &alpha; = (| vek(a ) * vek(b ) |)", "<td align=right width=40%>$ sin &alpha; $",
        "$(1)/(sqr(1) * sqr(2)) &asymp; 0.707 $", "$45.00$°"}},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST(Rechenwege, PunktGeradeUndEbene) {
  // The plane used with P is 2x + 3y − z − 4 = 0.
  const Vektor P{"1", "2", "3"}, N{"2", "3", "-1"};
  // In AbstandPE, putting P into the plane gives 2 + 6 − 3 + D = 0, so D = −5. The distance is
  // then |−4 − (−5)|/√14 = 1/√14 ≈ 0.267. LFPPE gives S = P − 1/14·N = (6/7 | 25/14 | 43/14).
  const Fall faelle[] = {
      {"AbstandPG", RechnungAbstandPG(P, O, EX, "."),
       {"$ (sqr(13))/(sqr(1))$", "$sqr( 13)$ ", "$3.606$ "}},
      {"LFPPG", RechnungLFPPG(P, O, EX),
       {"$1 - 1t $", "$ t $</td><td>=</td><td>$ 1 $ ", "$vec(0|0|0) +   1   vec(1|0|0) $<br><br>",
        "$&rArr;  P_o (1 | 0 | 0)$<br><br>", "</table></center>\r\n<center><table cellpadding=3 cellspacing=3>\r\n"}},
      {"AbstandPE", RechnungAbstandPE(P, N, "-4", "."),
       {"$ 2 * 1 + 3 * 2 + -1 * 3 + D $</td><td>=</td><td width=60% align=left> 0 </td>",
        "<tr><td align=right>5 + D </td>", "<tr><td align=right> D </td><td>=</td><td align=left>-5</td>",
        "$ (| -4 - (-5) |)/(sqr(2^2 + 3^2 + 1^2)) $", "$(1)/(sqr(14)) = 1/14 sqr(14) &asymp; 0.267 $"}},
      {"LFPPE", RechnungLFPPE(P, N, "-4"),
       {"Hilfsgerade:  $ vek(X )= vec(1|2|3) + t vec(2|3|-1)$",
        "Einsetzen der Koordinaten der Hilfsgeraden in die Ebenengleichung",
        "$2(1+2t)+3(2+3t) - 1(3 - 1t) - 4$", "$1+14t$", "$-1/14$", "$ vek(OS )= vec(1|2|3) -  1/14  vec(2|3|-1)$",
        "$ &rArr;   S (6/7 | 25/14 | 43/14)$"}},
      {"SchnittGE", RechnungSchnittGE(EX, {"1", "1", "0"}, EX, "-3"),
       {"Einsetzen der Koordinaten der Gerade in die Ebenengleichung", "$-2+1t$",
        "<tr><td align=right>$t$</td><td>=</td><td>$2$</td></tr>",
        "$ vek(OS )= vec(1|0|0) +  2  vec(1|1|0)$</td><td>=</td><td>$ vec(3|2|0)$",
        "$ &rArr;   S (3 | 2 | 0)$"}},
      {"SchnittGE negativ", RechnungSchnittGE({"0", "0", "5"}, EZ, EZ, "0"),
       {"$ vek(OS )= vec(0|0|5) -  5  vec(0|0|1)$"}},
      {"LageGE parallel", RechnungLageGE(O, {"1", "-1", "0"}, {"1", "1", "0"}, "-2", "."),
       {"Wegen $ vec(1|1|0) *  vec(1|-1|0) = 0  $liegen Gerade und Ebene parallel.Wir führen mit $ P(0|0|0) $",
        ">$1*0+1*0+0*0 - 2$</td><td width=5% align=center>=</td><td align=left>0</td>",
        ">-2</td><td width=5% align=center>=</td>", "Sie ist also echt parallel.",
        "</td><td  width=5% align=center>=</td><td align=left> 0 </td>",
        "<tr><td align=right> D </td><td width=5% align=center>=</td><td align=left>-0</td>",
        "$(2)/(sqr(2)) = sqr( 2) &asymp; 1.414 $"}},
      {"LageGE in der Ebene", RechnungLageGE(O, {"1", "0", "1"}, {"1", "0", "-1"}, "0", "."),
       {"Folglich liegt die Gerade in der Ebene.</td></tr></table></center>\r\n"}},
  };
  // In SchnittGE, the line (1,0,0) + t(1,1,0) in x − 3 = 0 gives −2 + t = 0, so t = 2 and S =
  // (3,2,0). The negative case shows a minus sign before the factor 5.
  for (const Fall& f : faelle) Pruefen(f);
  // The point (2,0,0) lies on the x-axis, so its distance is zero and no working steps are
  // written.
  EXPECT_EQ(RechnungAbstandPG({"2", "0", "0"}, O, EX, "."), "");
  // Here the product n·r = 1 ≠ 0, so the text stops after stating that an intersection point
  // exists.
  EXPECT_EQ(RechnungLageGE(EX, {"1", "1", "0"}, EX, "-3", "."),
            "<b>Untersuchung Lage Gerade - Ebene</b><br><br>Wegen $ vec(1|0|0) *  vec(1|1|0) $ = 1 "
            "$&neq; 0 $ liegen Gerade und Ebene nicht parallel. <br><br>Folglich existiert ein "
            "Schnittpunkt von Gerade und Ebene.");
}

TEST(Rechenwege, UmrechnungDerParameterform) {
  // (1,0,0) × (0,1,0) = (0,0,1). Putting the point in gives 3 + D = 0, so the equation is z − 3 =
  // 0.
  std::string einfach = RechnungUmEbene({"1", "2", "3"}, EX, EY);
  EXPECT_NE(einfach.find("$ vec(1|0|0) &times; vec(0|1|0)$</td><td>=</td><td width=60%>$ vec(0|0|1)$</td></tr>"),
            std::string::npos);
  EXPECT_NE(einfach.find("<td align=right>$0 * 1 + 0 * 2 + 1 * 3 + D$</td>"), std::string::npos) << einfach;
  EXPECT_NE(einfach.find("<td align=right>$0x + 0y + 1z - 3$</td>"), std::string::npos);
  // The normal (0,0,1) needs no reducing, so no simplification step appears.
  EXPECT_EQ(einfach.find("vereinfacht"), std::string::npos);

  // Here the cross product is (0,0,4) = 4·(0,0,1), and D = −1/2, which is then simplified to 2z −
  // 1 = 0.
  std::string halb = RechnungUmEbene({"0", "0", "1/2"}, {"2", "0", "0"}, {"0", "2", "0"});
  for (std::string_view z : {"$ vec(0|0|4)$ $ = 4 * vec(0|0|1)$</td>", "<td>$ -1/2 $</td>",
                             "Diese Gleichung kann vereinfacht werden.",
                             "<td align=right>$0x + 0y + 2z - 1$</td>"})
    EXPECT_NE(halb.find(z), std::string::npos) << z << "\n" << halb;

  std::string negativ = RechnungUmEbene({"-1", "2", "0"}, EX, EY);
  // A negative coordinate is written in parentheses inside the substitution.
  EXPECT_NE(negativ.find("$0 * ( - 1) + 0 * 2 + 1 * 0 + D$"), std::string::npos) << negativ;

  // The last argument picks a, b, c or e as 1 to 4, and non-negative values start with a space.
  // Here the parallel directions give a zero cross product, so a is " 0".
  EXPECT_EQ(UmrechnungEbeneFP({"1", "2", "3"}, {"1", "1", "1"}, {"2", "2", "2"}, 1), " 0");
  EXPECT_EQ(UmrechnungEbeneFP({"0", "0", "1/2"}, {"2", "0", "0"}, {"0", "2", "0"}, 3), " 2");
  EXPECT_EQ(UmrechnungEbeneFP({"0", "0", "1/2"}, {"2", "0", "0"}, {"0", "2", "0"}, 4), "-1");
  // The sign of u × v is kept: v × u gives the opposite coefficients.
  EXPECT_EQ(UmrechnungEbeneFP({"0", "0", "1/2"}, {"0", "2", "0"}, {"2", "0", "0"}, 3), "-2");
  // (1,0,0) and (3,0,0) are parallel, so the text says they do not span a plane.
  EXPECT_NE(RechnungUmEbene(O, EX, {"3", "0", "0"}).find("spannen keine Ebene auf"), std::string::npos);
}

}  // namespace
}  // namespace orvalo
