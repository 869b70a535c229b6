// The table of task cases: (kind, first object, second object) → handler.
// Each handler names the heading, the cells, the result row and the working
// steps of its case; the results themselves come from faelle_inhalte.
#include "geometry/berechnungen.h"
#include "geometry/ebenenumrechnung.h"
#include "geometry/faelle_inhalte.h"
#include "geometry/rechenwege.h"

namespace orvalo {
namespace {

using namespace fall;
using O = Objektart;
using A = Aufgabenart;

// These are the two separators a step can stand behind, stored in Rechenschritt.vorher.
constexpr const char* kBrBr = "<br><br>\r\n";
constexpr const char* kBr = "<br>\r\n";

Abschnitt Neu(std::string ueberschrift) {
  Abschnitt s;
  s.ueberschrift = std::move(ueberschrift);
  return s;
}

// Steps are kept in call order; zeilenende defaults to a trailing CR LF.
void Schritt(Abschnitt& s, const char* vorher, std::string text, bool zeilenende = true) {
  s.schritte.push_back({vorher, std::move(text), zeilenende});
}

// Only a plane entered in parameter form gets the conversion steps, built from its support vector
// a and its directions b and c.
void UmEbeneSchritt(Abschnitt& s, const Objekt& e) {
  if (e.parameterform) Schritt(s, kBrBr, RechnungUmEbene(e.a, e.b, e.c));
}

Abschnitt LagePP(const Objekt& p, const Objekt& q, const Fallkontext& k) {
  Inhalt i = PunktPunkt(p.a, q.a, k);
  Abschnitt s = Neu("<font size=+><u><b>Lage Punkt - Punkt</b></u></font>");
  s.zelle1 = PunktZelle(p.a), s.zelle2 = PunktZelle(q.a);
  s.ergebniszeile = Ergebnis("<b>Abstand:</b>", i.text);
  s.grafik = i.grafik;
  // The single step has no separator before it and no CR LF after it.
  Schritt(s, "", RechnungPunktPunkt(p.a, q.a), false);
  return s;
}

Abschnitt AbstandPP(const Objekt& p, const Objekt& q, const Fallkontext& k) {
  Abschnitt s = Neu("<u><b>Abstand Punkt - Punkt</b></u>");
  s.zelle1 = PunktZelle(p.a), s.zelle2 = PunktZelle(q.a);
  // Equal points show the distance text too (sqr(0) = 0).
  s.ergebniszeile = Ergebnis("<b>Lage:</b> ", DistanzText(AbstandPunktPunkt(p.a, q.a), k.dezimalzeichen));
  // Only the graphic of PunktPunkt is used; its result text is replaced by the distance text
  // above.
  s.grafik = PunktPunkt(p.a, q.a, k).grafik;
  Schritt(s, kBr, RechnungPunktPunkt(p.a, q.a), false);
  return s;
}

// Shared by the position task and the distance task, which differ only in heading and label.
Abschnitt PunktGeradeFall(const char* kopf, const char* label, const Objekt& p, const Objekt& g,
                          const Fallkontext& k) {
  Inhalt i = PunktGerade(p.a, g, k);
  Abschnitt s = Neu(kopf);
  s.zelle1 = PunktZelle(p.a), s.zelle2 = GeradeZelle(g, GeradenForm::MitPunkt);
  s.ergebniszeile = Ergebnis(label, i.text);
  s.grafik = i.grafik;
  Schritt(s, kBrBr, RechnungAbstandPG(p.a, g.a, g.b, k.dezimalzeichen));
  // The distance steps always appear, but the foot point steps are skipped when the distance is
  // zero, that is, when the point lies on the line.
  if (!i.null) Schritt(s, kBr, RechnungLFPPG(p.a, g.a, g.b));
  return s;
}

Abschnitt LagePG(const Objekt& p, const Objekt& g, const Fallkontext& k) {
  return PunktGeradeFall("<font size=+1><u><b>Lage Punkt - Gerade</font></b></u>", "<b>Abstand:</b> ",
                         p, g, k);
}

Abschnitt AbstandPG(const Objekt& p, const Objekt& g, const Fallkontext& k) {
  return PunktGeradeFall("<font size=+1><u><b>Abstand Punkt - Gerade</font></b></u>",
                         "<b>Lage:</b> ", p, g, k);
}

// Line-line: the position task shows every step of its class, the
// intersection task only those of intersecting lines, the distance task only
// the distance of skew lines.
Abschnitt GeradeGeradeFall(A art, const Objekt& g, const Objekt& h, const Fallkontext& k) {
  Inhalt i = GeradeGerade(g, h, k);
  Abschnitt s = Neu(art == A::Lage      ? "<font size=+1><u><b>Lage Gerade - Gerade</b></u></font>"
              : art == A::Schnitt ? "<font size=+1><u><b>Schnittpunkt Gerade - Gerade</b></u></font>"
                                  : "<font size=+1><u><b>Abstand Gerade - Gerade</b></u></font>");
  s.zelle1 = GeradeZelle(g, GeradenForm::Erste), s.zelle2 = GeradeZelle(h, GeradenForm::Zweite);
  s.ergebniszeile = Ergebnis("<b>Lage:</b> ", i.text);
  s.grafik = i.grafik;
  // The short names follow the step routines: g is a + s·r and h is b + t·q.
  const Vektor &a = g.a, &r = g.b, &b = h.a, &q = h.b;
  bool lage = art == A::Lage;
  if (lage) Schritt(s, kBrBr, RechnungLageGerade(a, r, b, q), false);
  // By kind: Lage with skew lines (klasse 4) gets position, intersection, distance and foot point
  // steps. Lage with intersecting lines gets position, intersection and angle steps. Schnitt gets
  // intersection and angle steps only for klasse 3. Abstand gets only the distance steps, and only
  // for klasse 4. Identical or parallel lines get just the position step of Lage.
  if ((lage && i.klasse == 4) || ((lage || art == A::Schnitt) && i.klasse == 3))
    Schritt(s, kBrBr, RechnungSchnittGG(a, r, b, q));
  if (art != A::Abstand && i.klasse == 3) Schritt(s, kBrBr, RechnungWinkelGG(r, q, k.dezimalzeichen));
  if (art != A::Schnitt && i.klasse == 4)
    Schritt(s, kBrBr, RechnungAbstandGG(a, r, b, q, k.dezimalzeichen), false);
  if (lage && i.klasse == 4) Schritt(s, kBrBr, RechnungLFPGG(a, r, b, q), false);
  return s;
}

Abschnitt LageGG(const Objekt& g, const Objekt& h, const Fallkontext& k) { return GeradeGeradeFall(A::Lage, g, h, k); }
Abschnitt SchnittGG(const Objekt& g, const Objekt& h, const Fallkontext& k) { return GeradeGeradeFall(A::Schnitt, g, h, k); }
Abschnitt AbstandGG(const Objekt& g, const Objekt& h, const Fallkontext& k) { return GeradeGeradeFall(A::Abstand, g, h, k); }

// The distance task differs only in a borderless frame and a differently coloured result cell.
// Both tasks show the same result and the same steps.
Abschnitt PunktEbeneFall(bool abstand, const Objekt& p, const Objekt& e, const Fallkontext& k) {
  Inhalt i = PunktEbene(p.a, e, k);
  Abschnitt s = Neu(abstand ? "<u><b><font size=+1>Abstand Punkt - Ebene</font></b></u>"
                      : "<u><b><font size=+1>Lage Punkt - Ebene</font></b></u>");
  s.zelle1 = PunktZelle(p.a), s.zelle2 = EbeneZelle(e, true);
  s.ergebniszeile = Ergebnis("<b>Lage:</b> ", i.text);
  if (abstand) {
    s.rahmen = "<table border=0 cellspacing=4 cellpadding=8 width=100% bgcolor=rgb(240,240,240)>";
    s.ergebniszeile = "<tr><td colspan=2 bgcolor=rgb(250,200,200)><b>Lage:</b> " + i.text + "</td></tr>";
  }
  s.grafik = i.grafik;
  // Conversion steps come before the distance and foot point steps, which work on the coordinate
  // form e.n, e.e. Those two steps follow even when the point lies in the plane.
  UmEbeneSchritt(s, e);
  Schritt(s, kBrBr, RechnungAbstandPE(p.a, e.n, e.e, k.dezimalzeichen));
  Schritt(s, kBrBr, RechnungLFPPE(p.a, e.n, e.e));
  return s;
}

Abschnitt LagePE(const Objekt& p, const Objekt& e, const Fallkontext& k) { return PunktEbeneFall(false, p, e, k); }
Abschnitt AbstandPE(const Objekt& p, const Objekt& e, const Fallkontext& k) { return PunktEbeneFall(true, p, e, k); }

// Both kinds share one heading. GeradeEbene returns a whole row, so its text becomes the result
// row without a label.
Abschnitt GeradeEbeneFall(bool lage, const Objekt& g, const Objekt& e, const Fallkontext& k) {
  Inhalt i = GeradeEbene(g, e, k);
  Abschnitt s = Neu("<u><b><font size=+1>Lage Gerade - Ebene</font></b></u>");
  s.zelle1 = GeradeZelle(g, GeradenForm::MitEbene), s.zelle2 = EbeneZelle(e, false);
  s.ergebniszeile = i.text;
  s.grafik = i.grafik;
  // Only the position task adds the position steps. The intersection and angle steps follow unless
  // the direction is orthogonal to the normal.
  if (lage) Schritt(s, kBrBr, RechnungLageGE(g.a, g.b, e.n, e.e, k.dezimalzeichen));
  if (!i.null) {
    Schritt(s, kBrBr, RechnungSchnittGE(g.a, g.b, e.n, e.e));
    Schritt(s, kBrBr, RechnungWinkelGE(g.b, e.n, k.dezimalzeichen), false);
  }
  return s;
}

Abschnitt LageGE(const Objekt& g, const Objekt& e, const Fallkontext& k) { return GeradeEbeneFall(true, g, e, k); }
Abschnitt SchnittGE(const Objekt& g, const Objekt& e, const Fallkontext& k) { return GeradeEbeneFall(false, g, e, k); }

// Serves both the position task and the intersection task of two planes, so both show identical
// sections.
Abschnitt EbeneEbeneFall(const Objekt& e, const Objekt& f, const Fallkontext& k) {
  Inhalt i = EbeneEbene(e, f, k);
  Abschnitt s = Neu("<u><b><font size=+1>Lage Ebene - Ebene</font></b></u>");
  s.zelle1 = EbeneZelle(e, true), s.zelle2 = EbeneZelle(f, true);
  s.ergebniszeile = Ergebnis("<b>Lage:</b> ", i.text);
  s.grafik = i.grafik;
  // Each plane in parameter form gets its conversion steps, e before f. The angle and
  // intersection-line steps appear only when EbeneEbene found that the planes intersect.
  UmEbeneSchritt(s, e);
  UmEbeneSchritt(s, f);
  if (!i.null) {
    Schritt(s, kBrBr, RechnungWinkelEE(e.n, f.n, k.dezimalzeichen));
    Schritt(s, kBrBr, RechnungSchnittEE(e.n, e.e, f.n, f.e));
  }
  return s;
}

// One row of the case table: the task kind, the first and second object kind, and the handler that
// builds the section.
struct Fall {
  A art;
  O erstes, zweites;
  Abschnitt (*loesen)(const Objekt&, const Objekt&, const Fallkontext&);
};

// Thirteen cases, each combination once. Objects match only in the listed order, so a pair such as
// line then point finds no entry. Distances between a line or a plane and a plane have no entry at
// all.
constexpr Fall kFaelle[] = {
    {A::Lage, O::Punkt, O::Punkt, LagePP},       {A::Lage, O::Punkt, O::Gerade, LagePG},
    {A::Lage, O::Gerade, O::Gerade, LageGG},     {A::Lage, O::Punkt, O::Ebene, LagePE},
    {A::Lage, O::Gerade, O::Ebene, LageGE},      {A::Lage, O::Ebene, O::Ebene, EbeneEbeneFall},
    {A::Schnitt, O::Gerade, O::Gerade, SchnittGG}, {A::Schnitt, O::Gerade, O::Ebene, SchnittGE},
    {A::Schnitt, O::Ebene, O::Ebene, EbeneEbeneFall},
    {A::Abstand, O::Punkt, O::Punkt, AbstandPP}, {A::Abstand, O::Punkt, O::Gerade, AbstandPG},
    {A::Abstand, O::Gerade, O::Gerade, AbstandGG}, {A::Abstand, O::Punkt, O::Ebene, AbstandPE},
};

}  // namespace

// A linear search over the table: the first entry whose kind and both object kinds match gives the
// section, otherwise nullopt.
std::optional<Abschnitt> FallLoesen(Aufgabenart art, const ObjektPaar& paar, const Fallkontext& kontext) {
  for (const Fall& f : kFaelle)
    if (f.art == art && f.erstes == paar.erstes.art && f.zweites == paar.zweites.art)
      return f.loesen(paar.erstes, paar.zweites, kontext);
  return std::nullopt;
}

}  // namespace orvalo
