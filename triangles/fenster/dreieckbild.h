#pragma once
// The picture boxes of the two triangle windows: `DreieckBild` paints the
// drawing data of the logic (triangles/zeichnung.h) to scale, white on white
// when nothing is solved; `DreieckSkizze` is the fixed sketch of the right
// triangle that names its vertices, sides and segments.
#include <QWidget>

#include "triangles/zeichnung.h"

class QPainter;

namespace orvalo {

// Paints `zeichnung` into `kasten`: one scale for both axes, so the triangle
// keeps its shape, the figure centred in the box and clipped to it (the 1 cm
// bar of a tiny triangle is longer than the whole box). Texts in the
// painter's font, their upper left corner at the point the drawing gives.
void ZeichnungMalen(QPainter& maler, const Zeichnung& zeichnung, const QRectF& kasten);

class DreieckBild : public QWidget {
 public:
  explicit DreieckBild(QWidget* eltern = nullptr);
  void Setzen(const Zeichnung& zeichnung);
  const Zeichnung& Inhalt() const { return zeichnung_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  Zeichnung zeichnung_;
};

class DreieckSkizze : public QWidget {
 public:
  explicit DreieckSkizze(QWidget* eltern = nullptr);
  QSize sizeHint() const override { return {190, 120}; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace orvalo
