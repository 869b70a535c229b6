/*
 * Converts plane equations in both directions. The nine parameter-form fields (A, u, v) and the
 * four general-form fields take input. Typing in either side runs AllgemeineAusParameterform or
 * ParameterformAusAllgemeiner, which fill the other side and the read-only Hesse and intercept
 * fields. Writing those results fires textChanged again, so zustand_ marks which conversion is
 * running and keeps the other one from starting. CE empties everything with the guard set.
 * EbenenToolOeffnen keeps at most one window through a QPointer.
 */
#include "kit/fenster/ebenentool.h"

#include "gui/bausteine.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvalo {
namespace {

// Input fields are 70 pixels wide; with ausgabe the field becomes a 90-pixel read-only result
// field that cannot be typed into.
QLineEdit* Zahlfeld(QWidget* eltern, const QString& name, bool ausgabe = false) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setFixedWidth(ausgabe ? 90 : 70);
  feld->setAlignment(Qt::AlignRight);
  if (ausgabe) {
    // Result fields: light yellow and not for typing.
    feld->setReadOnly(true);
    feld->setStyleSheet("QLineEdit { background: rgb(255, 255, 230); }");
  }
  return feld;
}

QLabel* Text(const QString& text, QWidget* eltern) {
  auto* label = new QLabel(text, eltern);
  label->setAlignment(Qt::AlignCenter);
  return label;
}


}  // namespace

// SetFixedSize keeps the window at the size its layout needs, so the user cannot resize it.
EbenenTool::EbenenTool(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
  setWindowTitle("Umrechnen von Ebenengleichungen (rational)");
  auto* spalte = new QVBoxLayout(this);
  spalte->setSizeConstraint(QLayout::SetFixedSize);
  spalte->addWidget(ParameterRahmen());
  spalte->addWidget(ParameterfreiRahmen());

  auto* knoepfe = new QHBoxLayout;
  auto* ce = new QPushButton("CE", this);
  ce->setObjectName("ce");
  auto* schliessen = new QPushButton("Schließen", this);
  schliessen->setObjectName("schliessen");
  knoepfe->addStretch();
  knoepfe->addWidget(ce);
  knoepfe->addWidget(schliessen);
  spalte->addLayout(knoepfe);
  connect(ce, &QPushButton::clicked, this, &EbenenTool::AllesLoeschen);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* EbenenTool::ParameterRahmen() {
  auto* rahmen = new QGroupBox("Parametergleichung", this);
  auto* gitter = new QGridLayout(rahmen);
  // X = A + s·u + t·v, each vector a column of three fields.
  gitter->addWidget(Text("X =", rahmen), 1, 0);
  const char* vor[3] = {"", "+ s ·", "+ t ·"};
  const char* kopf[3] = {"A", "u", "v"};
  // Vector v fills column 2v+1 with its three components as fields i = 3v+k. For example, the z
  // component of u (v 1, k 2) is field 5, named Text6. The sign labels sit in the even columns of
  // the middle row.
  for (int v = 0; v < 3; ++v) {
    if (v > 0) gitter->addWidget(Text(vor[v], rahmen), 1, 2 * v);
    gitter->addWidget(Text(kopf[v], rahmen), 0, 2 * v + 1);
    for (int k = 0; k < 3; ++k) {
      int i = 3 * v + k;
      parameter[i] = Zahlfeld(rahmen, QString("Text%1").arg(i + 1));
      gitter->addWidget(parameter[i], k, 2 * v + 1);
      // Only the idle state converts; while a conversion writes these fields, zustand_ is nonzero
      // and the signal is ignored.
      connect(parameter[i], &QLineEdit::textChanged, this, [this] {
        if (zustand_ == 0) ParameterGeaendert();
      });
    }
  }
  return rahmen;
}

QWidget* EbenenTool::ParameterfreiRahmen() {
  auto* rahmen = new QGroupBox("parameterfreie Gleichungen", this);
  auto* spalte = new QVBoxLayout(rahmen);

  auto* allg = new QGroupBox("allgemeine Gleichung", rahmen);
  auto* zeile = new QHBoxLayout(allg);
  const char* hinter[4] = {"x +", "y +", "z +", "= 0"};
  const char* namen[4] = {"a", "b", "c", "d"};
  // Each coefficient field is followed by its label, so the row reads a, "x +", b, "y +", c, "z
  // +", d, "= 0".
  for (int i = 0; i < 4; ++i) {
    allgemein[i] = Zahlfeld(allg, namen[i]);
    zeile->addWidget(allgemein[i]);
    zeile->addWidget(Text(hinter[i], allg));
    connect(allgemein[i], &QLineEdit::textChanged, this, [this] {
      if (zustand_ == 0) AllgemeinGeaendert();
    });
  }
  spalte->addWidget(allg);

  auto* hesse = new QGroupBox("Hessesche Normalform", rahmen);
  auto* gitter = new QGridLayout(hesse);
  for (int i = 0; i < 4; ++i) {
    hesseZaehler[i] = Zahlfeld(hesse, QString("hesse%1").arg(namen[i]), true);
    gitter->addWidget(hesseZaehler[i], 0, 2 * i);
    // The last numerator gets an empty label because its "= 0" is placed beside the fraction bar
    // in row 1, column 7.
    gitter->addWidget(Text(hinter[i] == std::string("= 0") ? "" : hinter[i], hesse), 0, 2 * i + 1);
  }
  auto* strich = new QFrame(hesse);
  strich->setFrameShape(QFrame::HLine);
  gitter->addWidget(strich, 1, 0, 1, 7);
  // The denominator is wider and is centred under the middle numerators, across columns 2 to 4.
  hesseNenner = Zahlfeld(hesse, "hesseNenner", true);
  hesseNenner->setFixedWidth(140);
  hesseNenner->setAlignment(Qt::AlignCenter);
  gitter->addWidget(hesseNenner, 2, 2, 1, 3, Qt::AlignCenter);
  gitter->addWidget(Text("= 0", hesse), 1, 7);
  spalte->addWidget(hesse);

  auto* abschnitt = new QGroupBox("Achsenabschnittsgleichung", rahmen);
  auto* agitter = new QGridLayout(abschnitt);
  const char* achse[3] = {"x", "y", "z"};
  const char* gross[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    achsen[i] = Zahlfeld(abschnitt, QString("achse%1").arg(gross[i]), true);
    agitter->addWidget(Text(achse[i], abschnitt), 0, 2 * i);
    agitter->addWidget(achsen[i], 1, 2 * i);
    // Each axis label sits above its intercept field, and the "+" or "= 1" spans both rows between
    // them.
    agitter->addWidget(Text(i < 2 ? "+" : "= 1", abschnitt), 0, 2 * i + 1, 2, 1);
  }
  spalte->addWidget(abschnitt);
  return rahmen;
}

void EbenenTool::ParameterGeaendert() {
  // Skips while the general form is being turned into the parameter form. Setting zustand_ to 2
  // keeps the writes below from converting back.
  if (zustand_ == 1) return;
  zustand_ = 2;
  Parameterfelder felder;
  for (int i = 0; i < 9; ++i) felder[i] = parameter[i]->text().toStdString();
  std::optional<EbenenAusgabe> aus = AllgemeineAusParameterform(felder);
  if (!aus) {
    // u parallel to v: no plane; the other outputs stay as they were.
    for (QLineEdit* feld : allgemein) feld->clear();
  } else {
    for (int i = 0; i < 4; ++i) {
      allgemein[i]->setText(Q(aus->allgemein[i]));
      hesseZaehler[i]->setText(Q(aus->hesseZaehler[i]));
    }
    hesseNenner->setText(Q(aus->hesseNenner));
    for (int i = 0; i < 3; ++i) achsen[i]->setText(Q(aus->achsen[i]));
  }
  zustand_ = 0;
}

void EbenenTool::AllgemeinGeaendert() {
  // Mirrors ParameterGeaendert with zustand_ 1. Here the converter always returns a result, so
  // every output, including the nine parameter fields, is rewritten.
  if (zustand_ == 2) return;
  zustand_ = 1;
  Koordinatenfelder felder;
  for (int i = 0; i < 4; ++i) felder[i] = allgemein[i]->text().toStdString();
  EbenenAusgabe aus = ParameterformAusAllgemeiner(felder);
  for (int i = 0; i < 9; ++i) parameter[i]->setText(Q(aus.parameter[i]));
  for (int i = 0; i < 4; ++i) hesseZaehler[i]->setText(Q(aus.hesseZaehler[i]));
  hesseNenner->setText(Q(aus.hesseNenner));
  for (int i = 0; i < 3; ++i) achsen[i]->setText(Q(aus.achsen[i]));
  zustand_ = 0;
}

void EbenenTool::AllesLoeschen() {
  zustand_ = 1;  // no conversion while the fields empty one by one
  // findChildren also returns the read-only outputs, so every field of the window is emptied.
  for (QLineEdit* feld : findChildren<QLineEdit*>()) feld->clear();
  zustand_ = 0;
}

void EbenenTool::ParameterformSetzen(const Parameterfelder& felder) {
  // zustand_ stays 0, so each setText runs ParameterGeaendert: nine conversions, where the earlier
  // ones see a partly copied form and the last sees all fields set.
  for (int i = 0; i < 9; ++i) parameter[i]->setText(Q(felder[i]));
}

EbenenTool* EbenenToolOeffnen(QPointer<EbenenTool>& fenster, QWidget* eltern) {
  // The QPointer becomes null once the window is closed and deleted through WA_DeleteOnClose, so a
  // later call creates a new window; otherwise the open one is only shown and brought forward.
  if (!fenster) {
    fenster = new EbenenTool(eltern);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
  }
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
  return fenster;
}

}  // namespace orvalo
