// Working steps about a point: distances and feet of perpendiculars to a
// point, a line and a plane, and the intersection of a line with a plane
// (the foot on a plane is that intersection for the line along the normal).
#include "geometry/berechnungen.h"
#include "geometry/rechenwege.h"
#include "geometry/rechenwege_zeilen.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

using namespace rechenweg;

// Builds one difference text and multiplies it by itself; RechnungPunktPunkt adds three of these
// to get the squared distance.
std::string Quadrat(const std::string& a, const std::string& b) {
  std::string d = Minus(a, b);
  return Mal(d, d);
}

// "$ nx * (Px) + ny * (Py) + nz * (Pz) + D $": the auxiliary plane through P.
std::string Hilfsebene(const Vektor& n, const Vektor& p) {
  // Only P's coordinates go through Par; the normal's parts are written bare, so each coordinate
  // becomes a bracketed factor in the auxiliary plane's equation.
  return "$ " + n[0] + " * " + Par(p[0]) + " + " + n[1] + " * " + Par(p[1]) + " + " + n[2] +
         " * " + Par(p[2]) + " + D $";
}

std::string BetragNenner(const Vektor& n) {
  // Ends with " $", which closes the formula that the caller opened with "$ (| …"; each part goes
  // through Betrag before it is squared.
  return "(sqr(" + Betrag(n[0]) + "^2 + " + Betrag(n[1]) + "^2 + " + Betrag(n[2]) + "^2)) $";
}

// The intersection of the line a + t·r with the plane n·x + e = 0, shared by
// RechnungSchnittGE and RechnungLFPPE (auxiliary = the line along the normal).
std::string SchnittZeilen(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e,
                          bool hilfsgerade) {
  // m = n·a + e and p = n·r: putting a + t·r into the plane gives m + p·t = 0, so t = −m/p.
  // Example: a = (−1,4,2), r = (3,1,−2), n = (2,1,3), e = −5 gives m = 8 − 5 = 3, p = 6 + 1 − 6 =
  // 1, t = −3 and S = (−10 | 1 | 8).
  std::string m = Plus(Skalarprodukt(n, a), e);
  std::string p = Skalarprodukt(n, r);
  // When n·r is zero, no division is made; t becomes "0" and S is the support point a itself.
  std::string t = IstNull(p) ? "0" : Durch(BruchNegativ(m), p);
  Vektor s = Summe(a, Vielfaches(t, r));
  // sigma and gross split t into a sign and a magnitude for the position-vector row: t = −3 gives
  // "-" and " 3". A t of zero also takes "-", because only a value above zero gets "+".
  std::string sigma = ZahlLesen(t) > 0 ? "+" : "-";
  std::string gross = t.starts_with('-') ? " " + t.substr(1) : " " + t;
  std::string z = Satz(hilfsgerade ? "Einsetzen der Koordinaten der Hilfsgeraden in die Ebenengleichung"
                                   : "Einsetzen der Koordinaten der Gerade in die Ebenengleichung");
  std::string einsetzen = "$" + n[0] + "(" + a[0] + "+" + r[0] + "t)+" + n[1] + "(" + a[1] + "+" +
                          r[1] + "t)+" + n[2] + "(" + a[2] + "+" + r[2] + "t)+" + e + "$";
  // The rows run from the substituted equation to the collected form m + p·t = 0 and then to t.
  // Tidy1 drops the blanks and turns "+-" into " - ", so a negative term reads as a subtraction.
  z += Breit(Tidy1(einsetzen), Rel::a, "$ 0 $");
  z += Schmal(Tidy1("$" + m + "+" + p + "t$"), Rel::b, "$ 0 $");
  z += Schmal(Tidy1("$ t $"), Rel::b, "$" + t + "$");
  z += Satz("Berechnen des Ortsvektors sowie des Schnittpunktes");
  z += Schmal("$ vek(OS )= " + VecText(a) + " " + sigma + " " + gross + "  " + VecText(r) + "$",
              Rel::b, "$ " + VecText(s) + "$");
  z += Satz("$ &rArr;   S (" + s[0] + " | " + s[1] + " | " + s[2] + ")$");
  return z;
}

// The distance of a truly parallel line from the plane, through the
// auxiliary plane that holds the line's support point a.
std::string AbstandGeradeEbeneZeilen(const Vektor& a, const Vektor& n, const std::string& e,
                                     std::string_view dezimalzeichen) {
  // The auxiliary plane n·x + D = 0 through a has D = −k with k = n·a, so the planes are |e + k| /
  // |n| apart; the root is taken of mm² / |n|². Example: a = (0,0,3), n = (0,0,1), e = −1 gives k
  // = 3, mm = 2 and the root of 4/1, that is 2.
  std::string k = Skalarprodukt(n, a);
  std::string mm = Betrag(Plus(e, k));
  std::string wurzel = Wurzel(Durch(Mal(mm, mm), Betragsquadrat(n)));
  std::string t = Satz("Wir nutzen den Punkt  $ P(" + a[0] + "|" + a[1] + "|" + a[2] +
                       ") $ und bestimmen ine zur gegebenen Ebene parallele Hilfsebene, welche den "
                       "Punkt P enthält.");
  t += Breit(Hilfsebene(n, a), Rel::i, " 0 ");
  t += Schmal(k + " + D ", Rel::j, " 0 ");
  t += Schmal(" D ", Rel::j, BruchNegativ(k));
  t += Satz("Nun wird der Abstand d der beiden Ebenen und damit der Abstand Gerade(Punkt) - Ebene "
            "berechnet.");
  t += Schmal(" d ", Rel::j, "$ (| " + e + " - " + Par(BruchNegativ(k)) + " |)/" + BetragNenner(n));
  t += Schmal(" d ", Rel::j,
              "$(" + mm + ")/(sqr(" + Betragsquadrat(n) + ")) = " + wurzel + " &asymp; " +
                  ZahlFormat(BruchWert(wurzel), "##0.000", dezimalzeichen) + " $");
  return t;
}

// Returns an empty centred table with line ends; RechnungLFPPG appends it after its own closing
// Fuss.
std::string LeereTabelle() {
  return "<center><table cellpadding=3 cellspacing=3>" + std::string(kZE) + "</table></center>" +
         std::string(kZE);
}

}  // namespace

std::string RechnungPunktPunkt(const Vektor& a, const Vektor& b) {
  // Sums the three squared coordinate differences. For (0,0,0) and (0,3,4) this is 0 + 9 + 16 =
  // 25, and the last line shows sqr(25) = 5. This block uses <br> lines rather than a Kopf/Fuss
  // table.
  std::string q = Plus(Plus(Quadrat(a[0], b[0]), Quadrat(a[1], b[1])), Quadrat(a[2], b[2]));
  std::string t = "<b>Abstandberechnung</b><br><br>Für den Abstand d der Punkte gilt<br><br>";
  t += "$  d = sqr((" + a[0] + " - " + Par(b[0]) + ")^2 + (" + a[1] + " - " + Par(b[1]) +
       ")^2 + (" + a[2] + " - " + Par(b[2]) + ")^2) $<br><br>";
  t += "$  d = sqr(" + Betrag(Minus(a[0], b[0])) + "^2 + " + Betrag(Minus(a[1], b[1])) + "^2 + " +
       Betrag(Minus(a[2], b[2])) + "^2 )$<br><br>";
  t += "  $  d = sqr(" + q + ") = " + Wurzel(q) + " $ <br><br>";
  return t;
}

std::string RechnungAbstandPG(const Vektor& p, const Vektor& a, const Vektor& r,
                              std::string_view dezimalzeichen) {
  // d = |(p − a) × r| / |r|. A zero cross product, for example when p lies on the line, returns no
  // steps at all.
  Vektor c = Kreuzprodukt(Differenz(p, a), r);
  if (IstNullvektor(c)) return "";
  std::string nr = Betragsquadrat(r), nc = Betragsquadrat(c);
  // Both lengths stay squared until the end: d = sqrt(|c|² / |r|²). Example: p = (1,2,3), a = 0, r
  // = (1,0,0) give c = (0,3,−2), |c|² = 13, |r|² = 1, so d = sqr(13) ≈ 3.606.
  std::string wurzel = Wurzel(Durch(nc, nr));
  std::string t = Kopf("Berechnung Abstand Punkt - Gerade");
  t += Satz("Wir nutzen die Gleichung $ d = (| ( vek(v_r) - vek(v_o )) x vek(a ) |)/(| vek(a ) |)  "
            "$mit $ vek(v_r ) = " + VecText(p) + " $ ; $vek(v_0 ) = " + VecText(a) +
            " $ und $ vek(a ) = " + VecText(r) + "$");
  t += Breit("$ d  $", Rel::e,
             "$ (| [" + VecText(p) + " - " + VecText(a) + "]  x  " + VecText(r) + " |)/(sqr(" + nr + "))$ ");
  t += Schmal("$ d  $", Rel::f, "$ (sqr(" + nc + "))/(sqr(" + nr + "))$");
  t += Schmal("$ d  $", Rel::f, "$" + wurzel + "$ ");
  t += Schmal("$ d  $", Rel::g, "$" + ZahlFormat(BruchWert(wurzel), "##0.000", dezimalzeichen) + "$ ");
  return t + Fuss();
}

std::string RechnungLFPPG(const Vektor& p, const Vektor& a, const Vektor& r) {
  // The foot F = a + t·r must satisfy (v − t·r)·r = 0 with v = p − a, so t = (v·r) / |r|².
  // Example: p = (1,2,3), a = 0, r = (1,0,0) give w = 1, nr = 1, t = 1 and F = (1 | 0 | 0).
  Vektor v = Differenz(p, a);
  std::string w = Skalarprodukt(v, r), nr = Betragsquadrat(r);
  std::string t = Durch(w, nr);
  Vektor f = Summe(a, Vielfaches(t, r));
  std::string s = Kopf("Berechnung Lotfußpunkt für den Abstand Punkt - Gerade");
  s += Satz("Es sei G ein Punkt der Geraden und $vek(r ) $der Richtungsvektor der Geraden.");
  s += Satz("Mit dem Ansatz $vek(GP ) * vek(r ) = 0 $ und $vek(GP ) = " + VecText(v) + " - t " +
            VecText(r) + " $sowie $vek(r ) = " + VecText(r) + " $erhält man");
  s += Breit("$vek(GP ) * vek(r ) $", Rel::a, " 0");
  s += Schmal("$[ " + VecText(v) + " - t " + VecText(r) + " ] * " + VecText(r) + "$", Rel::c, " 0 ");
  s += Schmal("$" + w + " - " + nr + "t $", Rel::b, " 0 ");
  s += Schmal("$ t $", Rel::b, "$ " + t + " $ ");
  s += Satz("Durch Einsetzen von $t = " + t +
            "   $in die Geradengleichung ergibt sich der gesuchte Lotfußpunkt $P_o $.");
  s += Schmal("$vek(OP_o )$", Rel::b, "$" + VecText(a) + " +   " + Par(t) + "   " + VecText(r) + " $<br><br>");
  s += Schmal("$vek(OP_o )$", Rel::b, "$" + VecText(f) + "$");
  s += Satz("$&rArr;  P_o (" + f[0] + " | " + f[1] + " | " + f[2] + ")$<br><br>");
  return s + Fuss() + LeereTabelle();
}

std::string RechnungAbstandPE(const Vektor& p, const Vektor& n, const std::string& e,
                              std::string_view dezimalzeichen) {
  // Follows the same auxiliary-plane route as AbstandGeradeEbeneZeilen, with P in place of a; the
  // exact distance comes from AbstandPunktEbene. Example: P = (1,2,3), n = (2,3,−1), e = −4 give k
  // = 5, D = −5, m = 1 and |n|² = 14, so d = 1/sqrt(14) ≈ 0.267.
  std::string k = Skalarprodukt(n, p);
  std::string d = BruchNegativ(k);
  std::string m = Betrag(Plus(e, k));
  std::string abstand = AbstandPunktEbene(p, n, e);
  std::string t = Kopf("Berechnung Abstand Punkt - Ebene");
  t += Satz("Wir bestimmen zunächst eine zur gegebenen Ebene parallele Hilfsebene, welche den "
            "gegebenen Punkt enthält.");
  t += Breit(Hilfsebene(n, p), Rel::e, " 0 ");
  t += Schmal(k + " + D ", Rel::f, " 0 ");
  t += Schmal(" D ", Rel::f, d);
  t += Satz("Nun wird der Abstand d der beiden Ebenen und damit der Abstand Punkt - Ebene berechnet.");
  t += Schmal(" d ", Rel::f, "$ (| " + e + " - " + Par(d) + " |)/" + BetragNenner(n));
  t += Schmal(" d ", Rel::f,
              "$(" + m + ")/(sqr(" + Betragsquadrat(n) + ")) = " + abstand + " &asymp; " +
                  ZahlFormat(BruchWert(abstand), "##0.000", dezimalzeichen) + " $");
  return t + Fuss();
}

std::string RechnungLFPPE(const Vektor& p, const Vektor& n, const std::string& e) {
  std::string t = Kopf("Berechnung Lotfußpunkt Punkt - Ebene");
  t += Satz("Die Berechnung des Lotfußpunktes ist die Berechnung des Schnittpunktes einer "
            "Hilfsgeraden mit der Ebene.<br>" + std::string(kZE) +
            "Die Hilfsgerade enthält den gegebenen Punkt und verläuft orthogonal zur gegebenen "
            "Ebene.<br><br>" + std::string(kZE) +
            "Hilfsgerade:  $ vek(X )= " + VecText(p) + " + t " + VecText(n) + "$");
  // n serves both as the auxiliary line's direction and as the plane's normal, so p in
  // SchnittZeilen is |n|². Example: P = (1,2,3), n = (2,3,−1), e = −4 give m = 1, p = 14, t =
  // −1/14 and the foot (6/7 | 25/14 | 43/14).
  t += SchnittZeilen(p, n, n, e, true);
  return t + Fuss();
}

std::string RechnungSchnittGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e) {
  return Kopf("Berechnung Schnittpunkt Gerade - Ebene") + SchnittZeilen(a, r, n, e, false) + Fuss();
}

std::string RechnungLageGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e,
                           std::string_view dezimalzeichen) {
  std::string p = Skalarprodukt(n, r);
  std::string t = "<b>Untersuchung Lage Gerade - Ebene</b><br><br>";
  // A nonzero n·r means the line is not parallel to the plane. This branch returns sentences only,
  // opens no table and so takes no Fuss.
  if (!IstNull(p))
    return t + "Wegen $ " + VecText(n) + " *  " + VecText(r) + " $ = " + p +
           " $&neq; 0 $ liegen Gerade und Ebene nicht parallel. <br><br>"
           "Folglich existiert ein Schnittpunkt von Gerade und Ebene.";
  std::string punkt = "$ P(" + a[0] + "|" + a[1] + "|" + a[2] + ") $";
  t += "Wegen $ " + VecText(n) + " *  " + VecText(r) + " = 0  $liegen Gerade und Ebene parallel.";
  t += "Wir führen mit " + punkt + " die Punktprobe durch.<br><br>";
  t += "<center><table cellpadding=3 cellspacing=3 width=100%>" + std::string(kZE);
  // Point test: a is put into the plane equation, and m = n·a + e is zero exactly when the
  // parallel line lies in the plane. Example: a = 0, r = (1,0,1), n = (1,0,−1), e = 0 give n·r = 0
  // and m = 0, so the line lies in the plane.
  std::string m = Plus(Skalarprodukt(n, a), e);
  t += Breit(Tidy1("$" + n[0] + "*" + Par(a[0]) + "+" + n[1] + "*" + Par(a[1]) + " + " + n[2] +
                   "*" + Par(a[2]) + " + " + e + "$"),
             Rel::j, "0");
  t += Breit(m, Rel::j, "0");
  if (IstNull(m)) return t + Satz("Folglich liegt die Gerade in der Ebene.") + Fuss();
  t += Satz("Da diese Aussage offensichtlich falsch ist, liegt die Gerade nicht in der Ebene. Sie "
            "ist also echt parallel. Der Abstand der Geraden von der Ebene kann als Abstand eines "
            "beliebigen Punktes der Geraden von der Ebene berechnet werden.");
  return t + AbstandGeradeEbeneZeilen(a, n, e, dezimalzeichen) + Fuss();
}

}  // namespace orvalo
