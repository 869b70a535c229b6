// Handlers of the statements that draw shapes: text, sphere, cone, cylinder,
// polygon, vector, defined points, coordinate system, point, segment, line,
// parallelepiped, quadrilateral and plane. Positions W1 … W44 are u.werte[1…].
#include "kit/anweisungen.h"
#include "kit/geometrie.h"
#include "kit/modell.h"
#include "vrml/vrml.h"

namespace orvalo {
namespace {

// Adds componentwise; Vektor uses it to turn the anchor plus the direction into the arrow's tip.
Punkt Summe(Punkt p, Punkt q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }

// The support faces under the edge PQ in the support look of this update.
void StuetzflaechenZeichnen(Uebersetzung& u, Punkt p, Punkt q) {
  // Draws one quadrilateral per corner set from Stuetzflaechen, in the support look that
  // GlobalStuetzLesen stored in u, not in the statement's own colours.
  for (const Ecken4& e : Stuetzflaechen(p, q))
    u.welt += orvalo::Viereck(e[0], e[1], e[2], e[3], u.stuetzFlaeche, u.stuetzRand,
                              u.stuetzTransparenz, u.stuetzUmrandung, 0, u.faktor);
}

}  // namespace

namespace anweisung {

void Text(Uebersetzung& u) {
  std::string text = ZitatText(u.zeile, false, true);
  Einlesen(u);
  const Werte& w = u.werte;
  // The values are W1–3 for the point, W4–6 for the colour and W7–9, passed on as they are.
  u.welt += Beschriftung(u.vrml, WertPunkt(w, 1), WertFarbe(w, 4), w[7], w[8], w[9], u.faktor,
                         text);
}

void Kugel(Uebersetzung& u) {
  std::string name = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  // The quoted text is taken before Einlesen reads the values and becomes the sphere's name.
  u.welt += orvalo::Kugel(WertPunkt(w, 1), u.faktor, WertFarbe(w, 4), w[7], w[8], w[9], name);
}

void Kegel(Uebersetzung& u) {
  std::string name = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  // W4–6 is passed before W1–3; W7–9 is the colour and W10–13 are passed on.
  u.welt += orvalo::Kegel(WertPunkt(w, 4), WertPunkt(w, 1), u.faktor, WertFarbe(w, 7), w[10],
                          w[11], w[12], w[13], name);
}

void Zylinder(Uebersetzung& u) {
  std::string name = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += orvalo::Zylinder(WertPunkt(w, 4), WertPunkt(w, 1), u.faktor, WertFarbe(w, 7), w[10],
                             w[11], w[12], w[13], name);
}

// The quoted text names the polygon's material, which transparency controls
// address as "a" + name; a text with "." is a picture file and keeps its name.
void Neck(Uebersetzung& u) {
  // The quote is looked for on the line as it stands before ZitatText runs.
  bool mitZitat = u.zeile.find('"') != std::string::npos;
  std::string text = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  std::array<orvalo::Punkt, 10> ecken;
  // The ten corners are W12–14, W15–17, …, W39–41 (i = 9 gives 12 + 27 = 39).
  for (int i = 0; i < 10; ++i) ecken[i] = WertPunkt(w, 12 + 3 * i);
  std::string letztes;
  // For example, "rot" becomes "arot" and "bild.png" stays as it is; a line without quotes leaves
  // letztes empty.
  if (mitZitat) letztes = (text.find('.') != std::string::npos) ? text : "a" + text;
  u.welt += Vieleck(w[1], WertFarbe(w, 2), WertFarbe(w, 5), w[8], w[9], w[10], w[11], ecken,
                    u.faktor, letztes);
}

void Vektor(Uebersetzung& u) {
  std::string text = ZitatText(u.zeile, true, false);
  Einlesen(u);
  const Werte& w = u.werte;
  // a is W1–3 and v is W4–6. The supports run under a to a+v; for example, a = (1|0|0) and v =
  // (0|2|0) give the edge (1|0|0)–(1|2|0).
  orvalo::Punkt a = WertPunkt(w, 1), v = WertPunkt(w, 4);
  if (Ein(w[11])) StuetzflaechenZeichnen(u, a, Summe(a, v));
  u.welt += Vektorpfeil(u.vrml, v, a, u.faktor, WertFarbe(w, 7), w[10], w[12], w[13], w[14],
                        w[15], w[16], w[17], w[18], text);
}

void DefiniertePunkte(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += DefiniertePunkteZeichnen(u.vrml, u.faktor, WertPunkt(w, 1), w[4], w[5], w[6],
                                     WertFarbe(w, 7), WertFarbe(w, 10), w[13]);
}

void Ks(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += Koordinatensystem(u.vrml, WertFarbe(w, 1), w[4], w[5], w[6], w[7], w[8], w[9],
                              w[10], w[11], u.faktor, w[12], w[13]);
}

void Punkt(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  // W6 chooses between a sphere and a cross; both get W4, W5 and the colour W7–9.
  if (Ein(w[6]))
    u.welt += PunktKugel(WertPunkt(w, 1), u.faktor, w[4], w[5], WertFarbe(w, 7));
  else
    u.welt += PunktKreuz(WertPunkt(w, 1), u.faktor, w[4], w[5], WertFarbe(w, 7));
}

void Strecke(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  orvalo::Punkt p = WertPunkt(w, 1), q = WertPunkt(w, 4);
  if (Ein(w[11])) StuetzflaechenZeichnen(u, p, q);
  // The second point W4–6 is passed first.
  u.welt += orvalo::Strecke(q, p, u.faktor, WertFarbe(w, 7), w[10], w[12], w[13]);
}

void Gerade(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  // GeradenEnden turns the two points and W10, W11 into the two drawn ends, and the supports are
  // drawn under these ends, not under W1 and W4.
  auto [p1, p2] = GeradenEnden(WertPunkt(w, 1), WertPunkt(w, 4), w[10], w[11]);
  if (Ein(w[13])) StuetzflaechenZeichnen(u, p1, p2);
  u.welt += orvalo::Strecke(p1, p2, u.faktor, WertFarbe(w, 7), w[12], w[14], w[15]);
}

// Parallelepiped: the arrows a, b, c (W20), the twelve edges (W22; the three
// at O only without arrows), the six faces (W21).
void Spat(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  // The edge vectors a, b, c are W4–6, W7–9 and W10–12, starting at W1–3. SpatBerechnen gives the
  // corners o and a1 … a10 used below.
  orvalo::Punkt a = WertPunkt(w, 4), b = WertPunkt(w, 7), c = WertPunkt(w, 10);
  SpatEcken e = SpatBerechnen(WertPunkt(w, 1), a, b, c);
  Farbe flaeche = WertFarbe(w, 13), kante = WertFarbe(w, 16);
  double radius = u.vrml.zylinderRadius;
  // The arrows start at corner o, use the edge colour and the module's cylinder radius, and carry
  // no label.
  if (Ein(w[20]))
    for (orvalo::Punkt v : {a, b, c})
      u.welt += Vektorpfeil(u.vrml, v, e.o, u.faktor, kante, 0, radius, 0, 0, 0, 0, 0, 0, "");
  if (Ein(w[22])) {
    auto kanteZeichnen = [&](orvalo::Punkt p, orvalo::Punkt q) {
      u.welt += orvalo::Strecke(p, q, u.faktor, kante, 0, radius, w[24]);
    };
    if (!Ein(w[20])) {  // the arrows stand in for these three edges
      kanteZeichnen(e.o, e.a1);
      kanteZeichnen(e.o, e.a2);
      kanteZeichnen(e.o, e.a3);
    }
    // These nine edges, plus the three at o, make the twelve.
    kanteZeichnen(e.a1, e.a4);
    kanteZeichnen(e.a1, e.a5);
    kanteZeichnen(e.a2, e.a4);
    kanteZeichnen(e.a2, e.a7);
    kanteZeichnen(e.a3, e.a5);
    kanteZeichnen(e.a3, e.a7);
    kanteZeichnen(e.a5, e.a10);
    kanteZeichnen(e.a7, e.a10);
    kanteZeichnen(e.a4, e.a10);
  }
  if (Ein(w[21])) {
    // Each face is four corners in order around its border; all six share the colours W13–15 and
    // W16–18.
    const Ecken4 seiten[] = {{e.o, e.a1, e.a5, e.a3},   {e.o, e.a2, e.a7, e.a3},
                             {e.a5, e.a10, e.a7, e.a3}, {e.o, e.a1, e.a4, e.a2},
                             {e.a4, e.a2, e.a7, e.a10}, {e.a1, e.a4, e.a10, e.a5}};
    for (const Ecken4& s : seiten)
      u.welt += orvalo::Viereck(s[0], s[1], s[2], s[3], flaeche, kante, w[19], w[23], w[23],
                                u.faktor);
  }
}

void Flaeche(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  u.welt += orvalo::Viereck(WertPunkt(w, 1), WertPunkt(w, 4), WertPunkt(w, 7), WertPunkt(w, 10),
                            WertFarbe(w, 13), WertFarbe(w, 16), w[19], w[20], w[21], u.faktor);
}

void Ebene(Uebersetzung& u) {
  Einlesen(u);
  const Werte& w = u.werte;
  // The pairs are W5/W6, W7/W8, W9/W10 and W11/W12.
  std::array<std::array<double, 2>, 4> werte;
  for (int i = 0; i < 4; ++i) werte[i] = {w[5 + 2 * i], w[6 + 2 * i]};
  auto ecken = EbenenEcken(w[1], w[2], w[3], w[4], werte, u.kit.ksGroesse);
  // Without corners from EbenenEcken the statement writes nothing, not even supports.
  if (!ecken) return;
  const Ecken4& p = *ecken;
  // The four supports follow the border p0–p1–p2–p3 of the quadrilateral drawn below.
  if (Ein(w[22])) {
    StuetzflaechenZeichnen(u, p[0], p[1]);
    StuetzflaechenZeichnen(u, p[0], p[3]);
    StuetzflaechenZeichnen(u, p[1], p[2]);
    StuetzflaechenZeichnen(u, p[2], p[3]);
  }
  u.welt += orvalo::Viereck(p[0], p[1], p[2], p[3], WertFarbe(w, 13), WertFarbe(w, 16), w[19],
                            w[20], w[21], u.faktor);
}

}  // namespace anweisung
}  // namespace orvalo
