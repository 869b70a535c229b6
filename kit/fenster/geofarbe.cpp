/*
 * A colour chooser window with three sliders and value fields. A slider change goes through
 * ReglerGeaendert, which paints the strip, updates the fields and hands the colour to setzen_ for
 * the current target. A typed value goes through WertGetippt to its slider and from there the same
 * way. Oeffnen loads the target's colour through lesen_ while setztGerade_ blocks storing. Before
 * the first Oeffnen the target is empty, so nothing is stored.
 */
#include "kit/fenster/geofarbe.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QGroupBox>

#include "numbers/zahltext.h"

namespace orvalo {

GeoFarbe::GeoFarbe(Lesen lesen, Setzen setzen, QWidget* eltern)
    : QWidget(eltern, Qt::Tool), lesen_(std::move(lesen)), setzen_(std::move(setzen)) {
  setObjectName(QStringLiteral("GeoFarbe"));
  setWindowTitle(QStringLiteral("  Farbwahl"));
  auto* aussen = new QGridLayout(this);
  auto* rahmen = new QGroupBox(QStringLiteral("Farbwahl"), this);
  auto* g = new QGridLayout(rahmen);
  const char* namen[] = {"Rot", "Grün", "Blau"};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(namen[i]), rahmen), i, 0);
    regler[i] = new QSlider(Qt::Horizontal, rahmen);
    regler[i]->setObjectName(QStringLiteral("Regler%1").arg(i));
    regler[i]->setRange(0, 255);
    regler[i]->setMinimumWidth(200);
    werte[i] = new QLineEdit(QStringLiteral("0"), rahmen);
    werte[i]->setObjectName(QStringLiteral("Wert%1").arg(i));
    werte[i]->setMaximumWidth(50);
    g->addWidget(regler[i], i, 1);
    g->addWidget(werte[i], i, 2);
    // Every slider calls the same handler, which reads all three sliders.
    connect(regler[i], &QSlider::valueChanged, this, [this] { ReglerGeaendert(); });
    connect(werte[i], &QLineEdit::textEdited, this, [this, i] { WertGetippt(i); });
  }
  streifen = new QLabel(rahmen);
  streifen->setObjectName(QStringLiteral("Farbstreifen"));
  streifen->setAutoFillBackground(true);
  streifen->setMinimumHeight(24);
  g->addWidget(streifen, 3, 0, 1, 3);
  aussen->addWidget(rahmen, 0, 0);
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  aussen->addWidget(schliessen, 1, 0, Qt::AlignRight);
  // Paints the first strip and fields. No target is set yet, so nothing is stored.
  ReglerGeaendert();
}

void GeoFarbe::Oeffnen(const std::string& ziel) {
  ziel_ = ziel;
  // With setztGerade_ set, the valueChanged signals from the setValue calls below show the colour
  // but store nothing.
  setztGerade_ = true;
  show();
  raise();
  const RgbFarbe f = lesen_(ziel);
  regler[0]->setValue(f.rot);
  regler[1]->setValue(f.gruen);
  regler[2]->setValue(f.blau);
  ReglerGeaendert();  // the strip and fields also when the values did not change
  setztGerade_ = false;
}

void GeoFarbe::ReglerGeaendert() {
  const RgbFarbe f{regler[0]->value(), regler[1]->value(), regler[2]->value()};
  QPalette p = streifen->palette();
  p.setColor(QPalette::Window, QColor(f.rot, f.gruen, f.blau));
  streifen->setPalette(p);
  const int werteNr[] = {f.rot, f.gruen, f.blau};
  for (int i = 0; i < 3; ++i) {
    const QString text = QString::fromStdString(PunktFormat(werteNr[i], "##0"));
    // A field with focus is left alone, so text still being typed is not replaced while its slider
    // follows it.
    if (werte[i]->text() != text && !werte[i]->hasFocus()) werte[i]->setText(text);
  }
  if (!setztGerade_ && !ziel_.empty()) setzen_(ziel_, f);
}

// A typed value is clamped to 0 … 255 and written back ("300" → "255").
void GeoFarbe::WertGetippt(int i) {
  // setText does not emit textEdited, so this cannot loop. setValue reaches ReglerGeaendert only
  // if the value actually changes, and that call stores the colour.
  const int wert = FarbWertBegrenzen(ZahlLesen(werte[i]->text().toStdString()));
  const QString text = QString::number(wert);
  if (werte[i]->text() != text) werte[i]->setText(text);
  regler[i]->setValue(wert);
}

}  // namespace orvalo
