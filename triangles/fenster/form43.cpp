/*
 * Builds the right-triangles window and ties its controls to the solver state `zustand_`. Every
 * action goes through that state: Berechnen copies the six fields in, lets RechtwinkligBerechnen
 * fill it, then copies fields, angles, the new history text, the drawing and the message back out.
 * The picture and the history box share one grid cell, and AnzeigeWaehlen keeps one of them
 * visible. Beeps, printing, the preview dialog and starting pages go through the replaceable
 * members piepen, drucken, vorschauZeigen and starter, so each outside effect can be swapped
 * without touching the window.
 */
#include "triangles/fenster/form43.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "gui/lokale.h"
#include "triangles/fenster/dreieckbild.h"
#include "triangles/fenstertexte.h"

namespace orvalo {
namespace {

namespace t = dreieckfenster;

// Makes the result box for an angle: a sunken panel on light yellow, at least 80 pixels wide,
// carrying the object name by which tests look it up.
QLabel* Ergebnis(QWidget* eltern, const char* name) {
  auto* label = new QLabel(eltern);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMinimumWidth(80);
  Faerben(label, Qt::black, kHellGelb);
  return label;
}

}  // namespace

// The initialisers give the real outside effects; tests overwrite the public members after
// construction. zustand_ comes from Form43Oeffnen, whose history text seeds Text7.
Form43::Form43(QWidget* eltern)
    : QWidget(eltern),
      piepen([] { QApplication::beep(); }),
      drucken(AufStandarddrucker),
      vorschauZeigen([](QPrintPreviewDialog& d) { d.exec(); }),
      starter(SystemStarter()),
      dezimalzeichen_(Dezimalzeichen()),
      zustand_(Form43Oeffnen()) {
  setWindowTitle(Q(t::kForm43Titel));
  Picture1 = new DreieckBild(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Text7 = VerlaufKasten(this);
  // CR LF line ends in the state's history become bare newlines, so the box holds a single kind of
  // line end.
  Text7->setPlainText(Q(zustand_.verlauf).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Label21 = MeldungsLabel(this, QStringLiteral("Label21"));
  // The window starts with an empty, unhighlighted message.
  MeldungZeigen(Label21, {}, false);

  auto* anzeige = new QGridLayout;
  // Picture1 and Text7 share cell 0,0; AnzeigeWaehlen hides one of them, so they take turns in the
  // same space.
  anzeige->addWidget(Picture1, 0, 0);
  anzeige->addWidget(Text7, 0, 0);
  auto* mitte = new QHBoxLayout;
  mitte->addLayout(anzeige, 1);
  mitte->addWidget(KnopfSpalte());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(EingabeBereich());
  layout->addLayout(mitte, 1);
  layout->addWidget(Label21);

  // Must run after KnopfSpalte has created Option1, which it reads to set zustand_.grafik and
  // which display is visible.
  AnzeigeWaehlen();
  resize(Twips(10500), Twips(8600));
}

// The frame "gegebene Größen" with the six lengths, the angles under it and
// the sketch that names the parts at the right.
QWidget* Form43::EingabeBereich() {
  auto* bereich = new QWidget(this);
  auto* zeile = new QHBoxLayout(bereich);
  zeile->setContentsMargins(0, 0, 0, 0);
  auto* rahmen = new QGroupBox(Q(t::kGegebeneGroessen), bereich);
  auto* gitter = new QGridLayout(rahmen);
  // Fields lie three per row, each after its name: i = 4 (q) goes to row 1, name in column 2,
  // field in column 3. The angles fill row 2 below.
  for (int i = 0; i < 6; ++i) {
    Text[i] = Feld(rahmen, QStringLiteral("Text%1").arg(i + 1));
    Faerben(Text[i], Qt::black, kHellWeiss);
    // Enter in any field solves, just as the button does.
    connect(Text[i], &QLineEdit::returnPressed, this, &Form43::Berechnen);
    auto* name = new QLabel(Q(t::kForm43Feldnamen[i]), rahmen);
    // The buddy lets the label's mnemonic move focus to its field.
    name->setBuddy(Text[i]);
    gitter->addWidget(name, i / 3, 2 * (i % 3), Qt::AlignRight);
    gitter->addWidget(Text[i], i / 3, 2 * (i % 3) + 1);
  }
  Label1 = Ergebnis(rahmen, "Label1");
  Label2 = Ergebnis(rahmen, "Label2");
  Label20 = Ergebnis(rahmen, "Label20");
  Label20->setText(Q(t::kRechterWinkel));
  Label20->setAlignment(Qt::AlignCenter);
  Faerben(Label20, QColor(255, 69, 0), kHellGelb);  // orange-red
  // alfa, beta and the fixed 90° label sit in row 2, under a, b and c.
  QLabel* winkel[] = {Label1, Label2, Label20};
  for (int i = 0; i < 3; ++i) {
    gitter->addWidget(new QLabel(Q(t::kForm43Winkelnamen[i]), rahmen), 2, 2 * i, Qt::AlignRight);
    gitter->addWidget(winkel[i], 2, 2 * i + 1);
  }
  zeile->addWidget(rahmen, 1);
  Picture2 = new DreieckSkizze(bereich);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  zeile->addWidget(Picture2);
  return bereich;
}

QWidget* Form43::KnopfSpalte() {
  auto* spalte = new QWidget(this);
  auto* layout = new QVBoxLayout(spalte);
  layout->setContentsMargins(0, 0, 0, 0);
  // Each button gets the object name CommandN, by which tests find it. The numbers do not follow
  // the column order: 7 comes before the display choice, and 6 (close) sits at the bottom after
  // the stretch.
  auto knopf = [&](int nummer, std::string_view text, const std::function<void()>& aktion) {
    QPushButton* k = Knopf(spalte, QStringLiteral("Command%1").arg(nummer), Q(text));
    connect(k, &QPushButton::clicked, this, aktion);
    layout->addWidget(k);
    return k;
  };
  knopf(1, t::kBerechnen, [this] { Berechnen(); });
  knopf(2, t::kCE, [this] { Loeschen(); })->setToolTip(Q(t::kCETipp));
  knopf(3, t::kFormeln, [this] { Formeln(); });
  knopf(4, t::kAnimation, [this] { Animation(); });
  knopf(5, t::kDrucken, [this] { Drucken(); });
  knopf(7, t::kDruckvorschau, [this] { Druckvorschau(); });
  layout->addWidget(AnzeigeWahl(spalte, Option1, Option2));
  // Only Option1 is connected: choosing Option2 unchecks Option1, whose toggled signal then runs
  // AnzeigeWaehlen as well.
  connect(Option1, &QRadioButton::toggled, this, &Form43::AnzeigeWaehlen);
  layout->addStretch();
  knopf(6, t::kSchliessen, [this] { close(); });
  return spalte;
}

void Form43::AnzeigeWaehlen() {
  zustand_.grafik = Option1->isChecked();
  Picture1->setVisible(zustand_.grafik);
  Text7->setVisible(!zustand_.grafik);
}

void Form43::FelderZeigen() {
  // Copies the six field texts and both angles from the state; after a solve these are the
  // formatted results, so 3 shows as 3,00.
  for (int i = 0; i < 6; ++i) Text[i]->setText(Q(zustand_.felder[i]));
  Label1->setText(Q(zustand_.alfa));
  Label2->setText(Q(zustand_.beta));
}

void Form43::Berechnen() {
  // The typed text goes into the state first, because the solver reads its input from
  // zustand_.felder.
  for (int i = 0; i < 6; ++i) zustand_.felder[i] = S(Text[i]);
  // The history length before solving marks where the new text starts; VerlaufAnhaengen adds only
  // what follows it to Text7.
  const std::size_t bisher = zustand_.verlauf.size();
  const bool geloest = RechtwinkligBerechnen(zustand_, dezimalzeichen_);
  FelderZeigen();
  VerlaufAnhaengen(Text7, zustand_.verlauf, bisher);
  Picture1->Setzen(zustand_.zeichnung);
  MeldungZeigen(Label21, zustand_.meldung, zustand_.meldungHervorgehoben);
  // A failed solve only beeps here; its message was already shown above.
  if (!geloest) piepen();
}

void Form43::Loeschen() {
  // Clears the entries and angles only. Picture1 and Text7 are not touched, so the last drawing
  // and the history stay.
  RechtwinkligLoeschen(zustand_);
  FelderZeigen();
  Text[0]->setFocus();
}

// Prints the text as it stands in the box, the same for printing and for the preview.
void Form43::VerlaufDrucken(QPrinter& drucker) const { TextDrucken(drucker, Text7->toPlainText()); }

void Form43::Drucken() {
  // drucken receives a job that prints onto whatever printer it is handed; the default sends it to
  // the standard printer, tests send it to a PDF.
  drucken([this](QPrinter& drucker) { VerlaufDrucken(drucker); });
}

void Form43::Druckvorschau() {
  // The dialog lives on the stack, so vorschauZeigen must be done with it before this returns; the
  // default shows it modally.
  QPrintPreviewDialog dialog(this);
  // VorschauVerbinden hooks the history printout to the dialog's page requests.
  VorschauVerbinden(dialog, [this](QPrinter& drucker) { VerlaufDrucken(drucker); });
  vorschauZeigen(dialog);
}

// Both go through starter, so tests can record what would be opened instead of opening it.
void Form43::Formeln() { FormelnOeffnen(starter, t::kForm43Formeln); }
void Form43::Animation() { AnimationOeffnen(starter, t::kForm43Animation); }

}  // namespace orvalo
