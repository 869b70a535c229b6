/*
 * Shows a separate window with the three trace points of a line, labelled Syz, Sxz and Sxy, and
 * buttons to compute, clear and close. The stored callback supplies the support vector and the
 * direction as text. Berechnen hands them to SpurpunkteBerechnen and writes its three strings into
 * the fields. Showing the window computes first, so it reflects the kit's input each time it
 * opens.
 */
#include "kit/fenster/spurpunktefenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/spurpunkte.h"

namespace orvalo {

SpurPunkte::SpurPunkte(Gerade gerade, QWidget* eltern)
    : QWidget(eltern, Qt::Window), gerade_(std::move(gerade)) {
  setObjectName(QStringLiteral("SpurPunkte"));
  setWindowTitle(QStringLiteral("Spurpunkte"));
  auto* g = new QGridLayout(this);
  // Pointers to the member pointers let one loop create each field and store it in syz, sxz or
  // sxy, in the same order as namen.
  QLineEdit** felder[] = {&syz, &sxz, &sxy};
  const char* namen[] = {"Syz", "Sxz", "Sxy"};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(namen[i]), this), i, 0);
    *felder[i] = new QLineEdit(this);
    (*felder[i])->setObjectName(QString::fromUtf8(namen[i]));
    (*felder[i])->setMinimumWidth(220);
    // The field spans columns 1 to 3 so it lines up with the three buttons in row 3.
    g->addWidget(*felder[i], i, 1, 1, 3);
  }
  auto* berechnen = new QPushButton(QStringLiteral("&Berechnen"), this);
  auto* ce = new QPushButton(QStringLiteral("CE"), this);
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  g->addWidget(berechnen, 3, 1);
  g->addWidget(ce, 3, 2);
  g->addWidget(schliessen, 3, 3);
  connect(berechnen, &QPushButton::clicked, this, &SpurPunkte::Berechnen);
  connect(ce, &QPushButton::clicked, this, [this] {
    for (QLineEdit* f : {syz, sxz, sxy}) f->clear();
  });
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
}

void SpurPunkte::showEvent(QShowEvent* ereignis) {
  Berechnen();
  QWidget::showEvent(ereignis);
}

void SpurPunkte::Berechnen() {
  const auto [a, u] = gerade_();
  const Spurpunkte s = SpurpunkteBerechnen(a, u);
  syz->setText(QString::fromStdString(s.syz));
  sxz->setText(QString::fromStdString(s.sxz));
  sxy->setText(QString::fromStdString(s.sxy));
}

}  // namespace orvalo
