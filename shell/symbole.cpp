/*
 * Draws the main window's button pictures with QPainter on a 64 × 64 grid and packs each into a
 * QIcon at several pixel sizes. SymbolBild finds the painting function for a Symbol by its enum
 * value in kMaler. For 32, 64 and 128 pixels it then fills a transparent pixmap, scales the
 * painter by size / 64 and lets that function draw. Because kMaler is indexed by the enum value,
 * its seven functions must stay in the enum's order.
 */
#include "shell/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvalo {
namespace {

using Maler = void (*)(QPainter&);

// Every picture is drawn on a 64 × 64 grid.
void Wuerfel(QPainter& p) {
  const QPointF v[] = {{14, 24}, {38, 24}, {38, 50}, {14, 50}};  // front
  // Adding d moves a front corner 14 right and 12 up, which gives the matching corner of the back
  // face.
  const QPointF d(14, -12);                                       // depth
  p.setPen(QPen(QColor(30, 60, 120), 2.5));
  p.setBrush(QColor(120, 170, 230));
  p.drawPolygon(v, 4);
  p.setBrush(QColor(80, 130, 200));
  // The right face joins the front's right edge (v[1], v[2]) to the same edge moved by d.
  QPointF seite[] = {v[1], v[1] + d, v[2] + d, v[2]};
  p.drawPolygon(seite, 4);
  p.setBrush(QColor(170, 210, 250));
  // The top face joins the front's top edge (v[0], v[1]) to that edge moved by d; it is drawn last
  // so it overlaps the side's outline.
  QPointF oben[] = {v[0], v[0] + d, v[1] + d, v[1]};
  p.drawPolygon(oben, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 40, 40));
  // The red dot sits on the front's top right corner, v[1] = (38, 24).
  p.drawEllipse(QPointF(38, 24), 4, 4);
}

// All three lines start at (32, 38): one goes up, one goes right and one goes down-left as the
// slanted depth axis.
void Achsen(QPainter& p) {
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(32, 38, 32, 6);
  p.drawLine(32, 38, 60, 38);
  p.drawLine(32, 38, 10, 58);
}

void Geometrie(QPainter& p) {
  p.setPen(QPen(QColor(40, 120, 60), 2));
  p.setBrush(QColor(140, 210, 150, 200));
  QPointF ebene[] = {{6, 40}, {40, 30}, {58, 46}, {22, 58}};
  p.drawPolygon(ebene, 4);
  Achsen(p);
  p.setPen(QPen(QColor(200, 30, 30), 3));
  p.drawLine(14, 10, 50, 60);
}

// The barbs come from the line reversed from the tip back toward the start: two copies cut to 12
// units and turned 25° either way end at the barb points. The tip triangle is filled over the
// thick shaft.
void Pfeil(QPainter& p, QPointF von, QPointF nach, QColor farbe) {
  p.setPen(QPen(farbe, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(von, nach);
  QLineF l(nach, von);
  QLineF a = l;
  a.setLength(12);
  a.setAngle(l.angle() + 25);
  QLineF b = l;
  b.setLength(12);
  b.setAngle(l.angle() - 25);
  p.setBrush(farbe);
  p.setPen(QPen(farbe, 1));
  QPointF spitze[] = {nach, a.p2(), b.p2()};
  p.drawPolygon(spitze, 3);
}

void Vektoren(QPainter& p) {
  // The dashed lines close the parallelogram: red (36, −8) plus blue (10, −36) from (8, 56) gives
  // green's tip (54, 12).
  p.setPen(QPen(Qt::gray, 1.5, Qt::DashLine));
  p.drawLine(QPointF(44, 48), QPointF(54, 12));
  p.drawLine(QPointF(18, 20), QPointF(54, 12));
  Pfeil(p, {8, 56}, {44, 48}, QColor(200, 30, 30));
  Pfeil(p, {8, 56}, {18, 20}, QColor(30, 80, 200));
  Pfeil(p, {8, 56}, {54, 12}, QColor(30, 140, 60));
}

void Dreieck(QPainter& p) {
  p.setPen(QPen(QColor(120, 60, 0), 3));
  p.setBrush(QColor(250, 200, 120));
  QPointF ecken[] = {{6, 54}, {58, 54}, {22, 12}};
  p.drawPolygon(ecken, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 60, 0), 1.5));
  // Arc angles are in 1/16 degree: 0 to 68° around the corner (6, 54) with radius 10, marking the
  // angle at that corner.
  p.drawArc(QRectF(-4, 44, 20, 20), 0, 68 * 16);
}

void Buch(QPainter& p, QColor farbe) {
  p.setPen(QPen(farbe.darker(160), 2));
  p.setBrush(farbe);
  p.drawRoundedRect(QRectF(10, 6, 42, 52), 4, 4);
  p.setBrush(Qt::white);
  // The white strip on the right edge draws the pages.
  p.drawRect(QRectF(46, 10, 8, 46));
}

// A book with a white bold sign on its cover.
void BuchMitZeichen(QPainter& p, const QColor& farbe, int pixel, const QString& zeichen) {
  Buch(p, farbe);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(pixel);
  f.setBold(true);
  p.setFont(f);
  // The text box is 36 wide (x 10 to 46), so the sign is centred on the cover and not on the page
  // strip.
  p.drawText(QRectF(10, 6, 36, 52), Qt::AlignCenter, zeichen);
}

void Formelsammlung(QPainter& p) {
  BuchMitZeichen(p, QColor(60, 120, 80), 26, QStringLiteral("∑"));
}

void Handbuch(QPainter& p) { BuchMitZeichen(p, QColor(40, 80, 170), 32, QStringLiteral("?")); }

void Beenden(QPainter& p) {
  p.setPen(QPen(QColor(190, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
  // The arc runs from 120° through 300° and leaves a 60° gap at the top, where the vertical stroke
  // of the next line goes.
  p.drawArc(QRectF(12, 14, 40, 40), 120 * 16, 300 * 16);
  p.drawLine(32, 8, 32, 32);
}

constexpr Maler kMaler[] = {Wuerfel, Geometrie, Vektoren, Dreieck,
                            Formelsammlung, Handbuch, Beenden};

}  // namespace

QIcon SymbolBild(Symbol art) {
  QIcon bild;
  for (int groesse : {32, 64, 128}) {
    QPixmap pixmap(groesse, groesse);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 64 maps the grid onto the pixmap; for 32 pixels the factor is 0.5.
    p.scale(groesse / 64.0, groesse / 64.0);
    kMaler[static_cast<int>(art)](p);
    bild.addPixmap(pixmap);
  }
  return bild;
}

}  // namespace orvalo
