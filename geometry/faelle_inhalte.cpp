/*
 * Computes the result of each object pair once and packs it as a result text, graphic object lines
 * and, for lines, a class and a zero flag. The case handlers wrap these into sections and use the
 * class and flag to pick working steps. The cell builders format points, lines and planes for the
 * object table, and GleichungText tidies a plane's coordinate equation for display.
 */
#include "geometry/faelle_inhalte.h"

#include "geometry/berechnungen.h"
#include "geometry/ebenenumrechnung.h"
#include "geometry/grafik.h"
#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo::fall {
namespace {

constexpr std::string_view kZE = "\r\n";

// "2x + 3y - 1z - 5 = 0" from "2 x +3 y + -1 z + -5 = 0".
std::string GleichungText(std::string t) {
  // The "+-" pairs become " - " before the lone pluses are handled, so only true additions get " +
  // ". The detour through "#" keeps each replacement from containing the text it replaces, and the
  // same holds for "=".
  std::erase(t, ' ');
  Ersetzen("+-", " - ", t);
  Ersetzen("+", " # ", t);
  Ersetzen("#", "+", t);
  Ersetzen("=", " # ", t);
  Ersetzen("#", "=", t);
  return t;
}

}  // namespace

std::string PunktZelle(const Vektor& p) {
  return "<b>Punkt </b><br><br> $P(" + p[0] + " | " + p[1] + " | " + p[2] + ")$";
}

std::string GeradeZelle(const Objekt& g, GeradenForm form) {
  std::string a = g.a[0] + "|" + g.a[1] + "|" + g.a[2], r = g.b[0] + "|" + g.b[1] + "|" + g.b[2];
  switch (form) {
    case GeradenForm::Erste:
      return "<b>Gerade:</b><br><br> $ vek(X )= vec(" + a + ")  +  s  vec(" + r + ")$";
    case GeradenForm::Zweite:
      return "<b>Gerade:</b><br><br> $ vek(X )= vec(" + a + ")  +  t  vec(" + r + ")$";
    case GeradenForm::MitPunkt:
      return "<b>Gerade:</b><br><br> $ vek(X )= vec(" + a + ") + t  vec(" + r + ")$";
    case GeradenForm::MitEbene:
      return "<b>Gerade g:</b><br><br> $ vek(X )= vec(" + a + ") + t vec(" + r + ")$";
  }
  return "";
}

std::string EbeneZelle(const Objekt& e, bool mitDollar) {
  std::string t = "<b>Ebene:</b><br><br>";
  // The parameter form is shown only for planes entered that way; the coordinate form built from n
  // and e is always added.
  if (e.parameterform)
    t += "$ vek(X ) =  " + VecText(e.a) + " + s " + VecText(e.b) + " + t " + VecText(e.c) + "$<br><br>";
  std::string g = e.n[0] + " x +" + e.n[1] + " y + " + e.n[2] + " z + " + e.e + " = 0";
  return t + (mitDollar ? "$ " + GleichungText(g) + " $" : GleichungText(g));
}

std::string Ergebnis(std::string_view label, std::string_view inhalt) {
  return "<tr><td colspan=2 bgcolor=#FFEAAA>" + std::string(label) + std::string(inhalt) + "</td></tr>";
}

Inhalt PunktPunkt(const Vektor& a, const Vektor& b, const Fallkontext& k) {
  // q is the squared distance. The graphic draws both points and their segment even when the
  // points coincide.
  std::string q = AbstandPunktPunkt(a, b);
  Inhalt i;
  i.null = IstNull(q);
  i.text = i.null ? " Die Punkte sind identisch." : DistanzText(q, k.dezimalzeichen);
  i.grafik = GrafikPunkt(a) + GrafikPunkt(b) + GrafikStrecke(a, b);
  return i;
}

Inhalt PunktGerade(const Vektor& p, const Objekt& g, const Fallkontext& k) {
  std::string q = AbstandQuadratPunktGerade(p, g.a, g.b);
  Inhalt i;
  i.null = IstNull(q);
  // The foot point and the perpendicular segment are drawn only when the point is off the line.
  i.grafik = GrafikPunkt(p) + GrafikGerade(g.a, g.b, k.k);
  if (i.null) {
    i.text = "Der Punkt liegt auf der Geraden.";
    return i;
  }
  Vektor f = LotfusspunktPG(p, g.a, g.b);
  i.text = DistanzText(q, k.dezimalzeichen) + "<br><br><b>Lotfußpunkt:</b> $  P_o (" + f[0] +
           " | " + f[1] + " | " + f[2] + ")$";
  i.grafik += GrafikPunkt(f) + GrafikStrecke(p, f);
  return i;
}

Inhalt GeradeGerade(const Objekt& g, const Objekt& h, const Fallkontext& k) {
  const Vektor &a = g.a, &r = g.b, &b = h.a, &q = h.b;
  std::string d = AbstandGeradeGerade(a, r, b, q);
  // Parallel lines (r × q zero) get class 1 at distance 0 and 2 otherwise; other lines get 3 at
  // distance 0 and 4 otherwise. For example, r = (1,0,0) and q = (0,1,0) give r × q = (0,0,1), so
  // d decides between 3 and 4.
  bool parallel = IstNullvektor(Kreuzprodukt(r, q)), abstand = !IstNull(d);
  Inhalt i;
  i.klasse = parallel ? (abstand ? 2 : 1) : (abstand ? 4 : 3);
  i.grafik = GrafikGerade(a, r, k.k) + GrafikGerade(b, q, k.k);
  // The approximation is made for every class, but only classes 2 and 4 show it.
  std::string wert = NaeherungText(d, k.dezimalzeichen);
  switch (i.klasse) {
    case 1: i.text = "Die Geraden sind identisch."; break;
    case 2:
      i.text = "Die Geraden sind zueinander echt parallel.<br><br><b>Abstand:</b> $ d = " + d +
               " = " + d + " &asymp; " + wert + " $";
      break;
    case 3: {
      Vektor s = SchnittpunktGG(a, r, b, q);
      i.text = "Die Geraden schneiden sich.<br><br><b>Schnittpunkt:</b> $  S" + PunktText(s) +
               "$<br><br><b>Schnittwinkel:</b> $ &alpha; =" +
               WinkelText(SchnittWinkelGG(r, q), k.dezimalzeichen) + "$°";
      i.grafik += GrafikPunkt(s);
      break;
    }
    case 4: {
      Lotfusspunkte l = LotfusspunkteGG(a, r, b, q);
      i.text = "Die Geraden sind zueinander windschief.<br><br><b>Abstand:</b> $ d = " + d +
               " &asymp; " + wert + " $<br><br><b>Lotfußpunkte:</b> $P_1" + PunktText(l.p1) +
               "          P_2" + PunktText(l.p2) + " $";
      i.grafik += GrafikPunkt(l.p1, "rgb(255,0,0") + GrafikPunkt(l.p2) + GrafikStrecke(l.p1, l.p2);
      break;
    }
  }
  return i;
}

Inhalt PunktEbene(const Vektor& p, const Objekt& e, const Fallkontext& k) {
  std::string d = AbstandPunktEbene(p, e.n, e.e);
  Inhalt i;
  i.null = IstNull(d);
  i.grafik = GrafikPunkt(p);
  if (i.null) {
    i.text = "Der Punkt liegt in der Ebene.";
  } else {
    // The foot point is the intersection of the plane with the line through p in the normal
    // direction.
    Vektor f = SchnittpunktGE(p, e.n, e.n, e.e);
    i.text = "Der Punkt liegt außerhalb der Ebene." + std::string(kZE) +
             "<br><br><b>Abstand:</b>$ d =  " + d + " = $ &asymp; " +
             NaeherungText(d, k.dezimalzeichen) + std::string(kZE) +
             "<br><br><b>Lotfußpunkt:</b> $  P_o " + PunktText(f) + "$";
    i.grafik += GrafikPunkt(f) + GrafikStrecke(p, f);
  }
  // The plane is appended after any foot point lines.
  i.grafik += GrafikEbene(e.n, e.e, k.k);
  return i;
}

Inhalt GeradeEbene(const Objekt& g, const Objekt& e, const Fallkontext& k) {
  Inhalt i;
  // A zero dot product of normal and direction means the line has no single intersection point
  // with the plane.
  i.null = IstNull(Skalarprodukt(e.n, g.b));
  i.grafik = GrafikGerade(g.a, g.b, k.k);
  if (i.null) {
    i.text = "<tr><td colspan=2 bgcolor=#FFEAAA>Die Gerade liegt parallel zur Ebene.";
  } else {
    Vektor s = SchnittpunktGE(g.a, g.b, e.n, e.e);
    i.text = "<tr><td colspan=2 bgcolor=#FFEAAA><b>Schnittpunkt</b> $ S" + PunktText(s) + " $ " +
             std::string(kZE) + "<br><br><b>Schnittwinkel</b>  &alpha; = " +
             WinkelText(WinkelGeradeEbene(g.b, e.n), k.dezimalzeichen) + "°</td></tr>";
    i.grafik += GrafikPunkt(s);
  }
  i.grafik += GrafikEbene(e.n, e.e, k.k);
  return i;
}

Inhalt EbeneEbene(const Objekt& e, const Objekt& f, const Fallkontext& k) {
  // faktor is the k with e.n = k·f.n. The value "t" means the normals are not multiples, so the
  // planes intersect.
  std::string faktor = VektorTest(e.n, f.n);
  Inhalt i;
  i.grafik = GrafikEbene(e.n, e.e, k.k) + GrafikEbene(f.n, f.e, k.k);
  if (faktor == "t") {
    Schnittgerade g = SchnittgeradeEE(e.n, e.e, f.n, f.e);
    i.text = "Die Ebenen schneiden sich.<br><br><b>Schnittgerade:</b> " + std::string(kZE) +
             SchnittEbeneEbene(e.n, e.e, f.n, f.e) + "<b>Schnittwinkel:</b> $  &alpha; = " +
             WinkelText(SchnittwinkelEE(e.n, f.n), k.dezimalzeichen) + "$°";
    i.grafik += GrafikGerade(g.punkt, g.richtung, k.k);
    return i;
  }
  // Scaling f's constant by k puts both equations on the same normal. For 2x+4y+6z+2 = 0 and
  // x+2y+3z+1 = 0: k = 2 and kf = 2, so the planes are identical.
  std::string kf = Mal(faktor, f.e);
  // null marks both the identical and the parallel case, so the handler skips the angle and
  // intersection-line steps.
  i.null = true;
  if (WertGleich(e.e, kf)) {
    i.text = "Die Ebenen sind identisch.";
    return i;
  }
  // The distance is |e.e − k·f.e| / |e.n|. With f.e = 5 the numerator is 2 − 10 = −8, nn = 56, and
  // the squared distance has the value 64/56.
  std::string zaehler = Minus(e.e, kf), nn = Betragsquadrat(e.n);
  std::string quadrat = Durch(Mal(zaehler, zaehler), nn);
  i.text = "Die Ebenen sind parallel zueinander.<br><br> d = $(" + Betrag(zaehler) + ")/(sqr(" + nn +
           ")) = " + Wurzel(quadrat) + " $";
  return i;
}

}  // namespace orvalo::fall
