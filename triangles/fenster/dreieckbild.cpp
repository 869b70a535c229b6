#include "triangles/fenster/dreieckbild.h"

#include <QPainter>

#include "gui/bausteine.h"

namespace orvalo {
namespace {

// Texts are placed by their upper left corner; this rectangle is large
// enough for any label and is never drawn.
constexpr double kTextRaum = 1000;

}  // namespace

void ZeichnungMalen(QPainter& maler, const Zeichnung& z, const QRectF& kasten) {
  if (z.Leer() || kasten.isEmpty()) return;
  const double w = kasten.width(), h = kasten.height();
  // The figure fills the box along one axis; centre it along the other.
  Bildpunkt ende = Abbilden(z, {z.rechts, z.unten}, w, h);
  QPointF ursprung = kasten.topLeft() + QPointF((w - ende.x) / 2, (h - ende.y) / 2);
  auto pixel = [&](Zeichenpunkt p) {
    Bildpunkt b = Abbilden(z, p, w, h);
    return ursprung + QPointF(b.x, b.y);
  };
  maler.save();
  maler.setClipRect(kasten);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setPen(QPen(Qt::black, 1.2));
  for (const Linie& l : z.linien) maler.drawLine(pixel(l.von), pixel(l.bis));
  for (const Beschriftung& t : z.texte)
    maler.drawText(QRectF(pixel(t.ecke), QSizeF(kTextRaum, kTextRaum)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Q(t.text));
  maler.restore();
}

DreieckBild::DreieckBild(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, Qt::white);
  farben.setColor(QPalette::WindowText, Qt::black);
  setPalette(farben);
  setMinimumSize(160, 120);
}

void DreieckBild::Setzen(const Zeichnung& zeichnung) {
  zeichnung_ = zeichnung;
  update();
}

void DreieckBild::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  ZeichnungMalen(maler, zeichnung_, QRectF(rect()).adjusted(4, 4, -4, -4));
}

DreieckSkizze::DreieckSkizze(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, Qt::white);
  setPalette(farben);
  setMinimumSize(150, 95);
}

// A right triangle with q = 100 and p = 60 units, so h = √(p·q) ≈ 77.5, in a
// 190 × 125 frame scaled to the widget.
void DreieckSkizze::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  double faktor = std::min(width() / 190.0, height() / 125.0);
  maler.translate((width() - 190 * faktor) / 2, (height() - 125 * faktor) / 2);
  maler.scale(faktor, faktor);
  const QPointF a(15, 100), b(175, 100), c(115, 22.5), fuss(115, 100);
  maler.setPen(QPen(Qt::black, 1.5));
  maler.drawPolygon(QPolygonF({a, b, c}));
  maler.setPen(QPen(Qt::black, 1, Qt::DashLine));
  maler.drawLine(c, fuss);
  maler.setPen(QPen(Qt::black, 1));
  // The right angle at C, between C–A (218°) and C–B (308°).
  maler.drawArc(QRectF(c - QPointF(9, 9), QSizeF(18, 18)), 218 * 16, 90 * 16);
  QFont schrift = font();
  schrift.setPointSizeF(8);
  maler.setFont(schrift);
  struct Text {
    QPointF ort;
    const char* text;
  };
  const Text texte[] = {{{3, 112}, "A"}, {{178, 112}, "B"},  {{112, 16}, "C"},
                        {{150, 58}, "a"}, {{58, 55}, "b"},   {{118, 70}, "h"},
                        {{142, 114}, "p"}, {{62, 114}, "q"}};
  for (const Text& t : texte) maler.drawText(t.ort, QString::fromLatin1(t.text));
}

}  // namespace orvalo
