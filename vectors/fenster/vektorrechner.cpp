/*
 * Builds the vector calculator: four three-field frames (a, b, c and the result) with a length
 * label under each, one button per entry of RechnerKnoepfe, a length button, an "exakt" switch,
 * CE, and a calculation line with rounding and Grad/rad choices. Every action follows the same
 * round trip. Zustand copies all fields and switches into a Vektorrechner value, a free function
 * changes that value using the decimal sign, and ZustandZeigen writes the fields back. The widget
 * itself does no arithmetic. An event filter on the calculation line turns single keys into
 * inserts or evaluations.
 */
#include "vectors/fenster/vektorrechner.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "gui/lokale.h"

namespace orvalo {
namespace {

// Every push button in the window is made through this helper.
QPushButton* Taste(QWidget* eltern, const QString& name, const QString& text) {
  QPushButton* k = Knopf(eltern, name, text);
  k->setAutoDefault(false);
  return k;
}

Komponenten Lesen(const std::array<QLineEdit*, 3>& felder) {
  return {S(felder[0]), S(felder[1]), S(felder[2])};
}

void Schreiben(const std::array<QLineEdit*, 3>& felder, const Komponenten& werte) {
  for (int i = 0; i < 3; ++i) felder[i]->setText(Q(werte[i]));
}

// Copies the widget's palette and changes only the Base role, the background behind the text.
void Hintergrund(QLineEdit* feld, const QColor& farbe) {
  QPalette pal = feld->palette();
  pal.setColor(QPalette::Base, farbe);
  feld->setPalette(pal);
}

}  // namespace

// The decimal sign is read once, here, and passed unchanged to every function that Ausfuehren
// runs.
vektorrechner::vektorrechner(QWidget* eltern) : QWidget(eltern), dezimalzeichen_(Dezimalzeichen()) {
  setObjectName(QStringLiteral("vektorrechner"));
  setWindowTitle(Q(kVektorrechnerTitel));
  // Makes the calculator its own top-level window even when it has a parent.
  setWindowFlag(Qt::Window);

  auto* spalte = new QVBoxLayout(this);
  auto* vektoren = new QHBoxLayout;
  // The last argument picks the length label, so a, b, c and the result fill laengen[0] to
  // laengen[3].
  vektoren->addWidget(Vektorrahmen(QStringLiteral("a"), a, {"Text1", "Text2", "Text3"}, 0));
  vektoren->addWidget(Vektorrahmen(QStringLiteral("b"), b, {"Text6", "Text5", "Text4"}, 1));
  vektoren->addWidget(Vektorrahmen(QStringLiteral("c"), c, {"Text9", "Text8", "Text7"}, 2));
  vektoren->addWidget(Vektorrahmen(QStringLiteral("Ergebnis"), ergebnis, {"Text12", "Text11", "Text10"}, 3));
  spalte->addLayout(vektoren);

  auto* knoepfe = new QGridLayout;
  const auto liste = RechnerKnoepfe();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // Button i is named Command(i+1). The length button takes the next name after these, Command5.
    QPushButton* k = Taste(this, QStringLiteral("Command%1").arg(i + 1), Q(liste[i].beschriftung));
    operationen.push_back(k);
    knoepfe->addWidget(k, 0, int(i));
    const auto funktion = liste[i].ausfuehren;
    connect(k, &QPushButton::clicked, this, [this, funktion] { Ausfuehren(funktion); });
  }
  betrag = Taste(this, QStringLiteral("Command5"), QStringLiteral("Betrag"));
  exakt = Haken(this, QStringLiteral("Check1"), QStringLiteral("exakt"));
  exakt->setToolTip(QStringLiteral("Beträge exakt als W(Quadratsumme) zeigen, wenn alle Eingaben "
                                   "ganze Zahlen oder Brüche sind"));
  ce = Taste(this, QStringLiteral("Command6"), QStringLiteral("CE"));
  knoepfe->addWidget(betrag, 1, 0);
  knoepfe->addWidget(exakt, 1, 1);
  knoepfe->addWidget(ce, 1, 3);
  connect(betrag, &QPushButton::clicked, this, [this] { Ausfuehren(Betrag); });
  connect(ce, &QPushButton::clicked, this, &vektorrechner::Loeschen);
  spalte->addLayout(knoepfe);
  spalte->addWidget(Rechenzeile());

  // Must run after Rechenzeile, because it colours Text13, which is created there.
  Faerben();
  move(Twips(100, this), Twips(100, this));
}

QWidget* vektorrechner::Vektorrahmen(const QString& titel, std::array<QLineEdit*, 3>& felder,
                                     const std::array<const char*, 3>& namen, int label) {
  auto* rahmen = new QGroupBox(titel, this);
  auto* l = new QVBoxLayout(rahmen);
  l->setContentsMargins(4, 2, 4, 2);
  for (int i = 0; i < 3; ++i) {
    felder[i] = Feld(rahmen, QString::fromLatin1(namen[i]));
    felder[i]->setMinimumWidth(Twips(1300, this));
    l->addWidget(felder[i]);
  }
  // Every frame shares the window's single laengen array, each filling its own slot given by
  // label.
  laengen[label] = new QLabel(rahmen);
  laengen[label]->setObjectName(QStringLiteral("Label%1").arg(label + 1));
  laengen[label]->setAlignment(Qt::AlignCenter);
  l->addWidget(laengen[label]);
  return rahmen;
}

QWidget* vektorrechner::Rechenzeile() {
  auto* w = new QWidget(this);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Rechenzeile:"), w), 0, 0);
  Text13 = Feld(w, QStringLiteral("Text13"));
  // Without this filter, eventFilter would never see the keys of the calculation line.
  Text13->installEventFilter(this);
  g->addWidget(Text13, 0, 1, 1, 4);
  berechnen = Taste(w, QStringLiteral("Command7"), QStringLiteral("Berechnen"));
  g->addWidget(berechnen, 0, 5);
  connect(berechnen, &QPushButton::clicked, this, [this] { Ausfuehren(Berechnen); });

  auto* rundenRahmen = new QGroupBox(QStringLiteral("Runden"), w);
  auto* lr = new QHBoxLayout(rundenRahmen);
  runden = new QScrollBar(Qt::Horizontal, rundenRahmen);
  runden->setObjectName(QStringLiteral("HScroll1"));
  // The label is set to "3" by hand because setValue runs before the connect, so no valueChanged
  // reaches it.
  runden->setRange(1, 6);
  runden->setPageStep(1);
  runden->setValue(3);
  runden->setMinimumWidth(Twips(1200, this));
  Bezeichnung5 = new QLabel(QStringLiteral("3"), rundenRahmen);
  Bezeichnung5->setObjectName(QStringLiteral("Bezeichnung5"));
  connect(runden, &QScrollBar::valueChanged, Bezeichnung5, [this](int v) { Bezeichnung5->setNum(v); });
  lr->addWidget(runden);
  lr->addWidget(Bezeichnung5);
  auto* winkel = new QGroupBox(w);
  auto* lw = new QHBoxLayout(winkel);
  grad = new QRadioButton(QStringLiteral("Grad"), winkel);
  grad->setObjectName(QStringLiteral("Option1"));
  grad->setChecked(true);
  rad = new QRadioButton(QStringLiteral("rad"), winkel);
  rad->setObjectName(QStringLiteral("Option2"));
  lw->addWidget(grad);
  lw->addWidget(rad);
  schliessen = Taste(w, QStringLiteral("Command8"), QStringLiteral("Schließen"));
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  g->addWidget(rundenRahmen, 1, 0, 1, 2);
  g->addWidget(winkel, 1, 2, 1, 2);
  g->addWidget(schliessen, 1, 5, Qt::AlignBottom);
  g->setColumnStretch(4, 1);
  return w;
}

// Takes the lengths as the labels' current text, so a function that does not touch them hands them
// back unchanged.
Vektorrechner vektorrechner::Zustand() const {
  Vektorrechner r;
  r.a = Lesen(a);
  r.b = Lesen(b);
  r.c = Lesen(c);
  r.ergebnis = Lesen(ergebnis);
  for (int i = 0; i < 4; ++i) r.laengen[i] = laengen[i]->text().toStdString();
  r.rechenzeile = S(Text13);
  r.runden = runden->value();
  r.grad = grad->isChecked();
  r.exakt = exakt->isChecked();
  return r;
}

// Rounding, angle unit and the exakt switch are only read, never written back.
void vektorrechner::ZustandZeigen(const Vektorrechner& r) {
  Schreiben(a, r.a);
  Schreiben(b, r.b);
  Schreiben(c, r.c);
  Schreiben(ergebnis, r.ergebnis);
  for (int i = 0; i < 4; ++i) laengen[i]->setText(Q(r.laengen[i]));
  // Rewrites the line only when it changed, so typing that the function left alone keeps its
  // cursor.
  if (S(Text13) != r.rechenzeile) Text13->setText(Q(r.rechenzeile));
}

// funktion must not be null.
void vektorrechner::Ausfuehren(void (*funktion)(Vektorrechner&, std::string_view)) {
  Vektorrechner r = Zustand();
  funktion(r, dezimalzeichen_);
  ZustandZeigen(r);
}

void vektorrechner::Loeschen() {
  Vektorrechner r = Zustand();
  CE(r);
  ZustandZeigen(r);
}

// Inputs white, results light yellow, set at every activation.
void vektorrechner::Faerben() {
  for (auto* felder : {&a, &b, &c})
    for (QLineEdit* feld : *felder) Hintergrund(feld, kHellWeiss);
  Hintergrund(Text13, kHellWeiss);
  for (QLineEdit* feld : ergebnis) Hintergrund(feld, kHellGelb);
}

// Colours are reapplied each time the window becomes active, and the base class still handles the
// event.
void vektorrechner::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Faerben();
  QWidget::changeEvent(ereignis);
}

// In the calculation line "*" types "·" and "=" evaluates.
bool vektorrechner::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only key presses on the calculation line are handled here.
  if (objekt != Text13 || ereignis->type() != QEvent::KeyPress)
    return QWidget::eventFilter(objekt, ereignis);
  const QString text = static_cast<QKeyEvent*>(ereignis)->text();
  // Empty, multi-character or non-ASCII key text is passed on, so the field handles it as usual.
  if (text.size() != 1 || text[0].unicode() > 127) return false;
  const Tastenwirkung wirkung = RechenzeileTaste(static_cast<char>(text[0].unicode()));
  // The insert comes before the evaluation, so Berechnen sees the line with the inserted text.
  if (!wirkung.einfuegen.empty()) Text13->insert(Q(wirkung.einfuegen));
  if (wirkung.berechnen) Ausfuehren(Berechnen);
  // When abfangen is set, the key is swallowed, so a "*" does not appear next to the inserted "·".
  return wirkung.abfangen;
}

}  // namespace orvalo
