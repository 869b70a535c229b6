/*
 * Turns a plane from parameter form into integer coordinate form, both as bare coefficients and as
 * a table of working steps. RechnungUmEbene builds its table from the cross product and primitive
 * factor of bruchvektor. It then compares its constant with the reduced one from UmrechnungEbene
 * to decide whether a simplification row follows.
 */
#include "geometry/ebenenumrechnung.h"

#include "kit/ebenenform.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr std::string_view kZE = "\r\n";

// Every `zeichen` surrounded by blanks, through "#" so that Ersetzen can
// replace a text by one that contains it.
void Umgeben(char zeichen, std::string& text) {
  Ersetzen(std::string(1, zeichen), "#", text);
  Ersetzen("#", std::string(" ") + zeichen + " ", text);
}

std::string Satzzeile(std::string_view satz) {
  return "<tr><td colspan=3>" + std::string(satz) + "</td></tr>";
}

}  // namespace

std::array<std::string, 4> UmrechnungEbene(const Vektor& p, const Vektor& u, const Vektor& v) {
  Parameterfelder felder{p[0], p[1], p[2], u[0], u[1], u[2], v[0], v[1], v[2]};
  // The " 0" defaults stand when GanzzahligeKoordinaten gives no result.
  std::array<std::string, 4> ergebnis{" 0", " 0", " 0", " 0"};
  if (auto ganz = GanzzahligeKoordinaten(felder))
    for (int i = 0; i < 4; ++i) ergebnis[i] = MitVorzeichenstelle((*ganz)[i]);
  return ergebnis;
}

std::string UmrechnungEbeneFP(const Vektor& p, const Vektor& u, const Vektor& v, int art) {
  // Any art outside 1 to 4 gives an empty text.
  if (art < 1 || art > 4) return "";
  return UmrechnungEbene(p, u, v)[art - 1];
}

std::string GleichungAufraeumen(std::string text, bool mal) {
  // Blanks go first so that "+ -" becomes "+-" and merges. With mal set, "$1  *  (-2) + D$" ends
  // as "$1 * ( - 2) + D$".
  std::erase(text, ' ');
  Ersetzen("+-", "-", text);
  Umgeben('-', text);
  Umgeben('+', text);
  if (mal) Umgeben('*', text);
  return text;
}

std::string RechnungUmEbene(const Vektor& p, const Vektor& u, const Vektor& v) {
  // Take p = (0,0,1/2), u = (2,0,0) and v = (0,2,0). Then n = (0,0,4), f = "4", n1 = (0,0,1) and D
  // = −1/2. The reduced constant −1 differs from D, so the simplification row is added.
  Vektor n = Kreuzprodukt(u, v);
  std::string f = VektorFaktor(n);
  Vektor n1 = DurchFaktor(n, f);
  std::string d = BruchNegativ(Skalarprodukt(n1, p));
  std::array<std::string, 4> abce = UmrechnungEbene(p, u, v);

  std::string t = "<b>Umrechnung Parameterform - paramterfreie Ebenengleichung</b><br><br>"
                  "<center><table cellpadding=3 cellspacing=3 width=100%>";
  t += kZE;
  t += Satzzeile("Wir berechnen zunächst mittels Vektorprodukt den Normalenvektor der Ebene.");
  t += "<tr><td align=right width=40%>$ " + VecText(u) + " &times; " + VecText(v) +
       "$</td><td>=</td><td width=60%>$ " + VecText(n) + "$";
  // The factored form appears only when n1 differs from n. For parallel directions n is the zero
  // vector, and the table still goes on with it.
  if (f != "1" && f != "t") t += " $ = " + f + " * " + VecText(n1) + "$";
  t += "</td></tr>";
  t += kZE;
  if (f == "t")
    t += Satzzeile("Die Richtungsvektoren sind zueinander parallel und spannen keine Ebene auf.");
  t += Satzzeile("Das Einsetzen der Koordinaten des Stützvektors liefert den Koeffizienten D.");
  std::string s = "$" + n1[0] + "  *  " + Par(p[0]) + " + " + n1[1] + "  *  " + Par(p[1]) +
                  " + " + n1[2] + "  *  " + Par(p[2]) + " + D$";
  t += "<tr><td align=right>" + GleichungAufraeumen(s, true) + "</td><td>=</td><td>0</td></tr>";
  t += kZE;
  t += "<tr><td align=right>D</td><td>=</td><td>$ " + d + " $</td></tr>";
  t += kZE;
  t += Satzzeile("Damit erhalten wir nun die parameterfreie Form der Ebenengleichung.");
  std::string g = "$" + n1[0] + " x + " + n1[1] + " y + " + n1[2] + " z + " + d + "$";
  t += "<tr><td align=right>" + GleichungAufraeumen(g, false) + "</td><td>=</td><td>0</td></tr>";
  t += kZE;
  if (!WertGleich(abce[3], d)) {
    t += Satzzeile("Diese Gleichung kann vereinfacht werden.");
    std::string h = "$" + abce[0] + "x + " + abce[1] + "y + " + abce[2] + "z + " + abce[3] + "$";
    t += "<tr><td align=right>" + GleichungAufraeumen(h, false) + "</td><td>=</td><td>0</td></tr>";
    t += kZE;
  }
  t += "</table></center>";
  t += kZE;
  return t;
}

}  // namespace orvalo
