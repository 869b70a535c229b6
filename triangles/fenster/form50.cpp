/*
 * Builds the arbitrary-triangles window around the logic's state `zustand_`. Berechnen copies the
 * six fields in and lets BeliebigBerechnen solve. Zeigen then copies the fields with their input
 * colours, the five area values, the drawing and the second-solution button back out; AndereZeigen
 * and Loeschen reuse Zeigen the same way. Collected triangles stay in zustand_.sammlung until
 * HtmlLoeschen, and the two HTML buttons turn them into a page written to the program directory
 * and opened through starter. Beeps, printing and the preview dialog go through replaceable
 * members, as in the right-triangles window.
 */
#include "triangles/fenster/form50.h"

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

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "gui/lokale.h"
#include "triangles/fenster/dreieckbild.h"
#include "triangles/fenstertexte.h"

namespace orvalo {
namespace {

namespace t = dreieckfenster;

// A field that held input at the last "&Berechnen".
const QColor kEingabeSchrift{200, 0, 0};
// Fields marked in zustand_.eingabe take this red on pale yellow; all others are black on white.
const QColor kEingabeHintergrund{255, 255, 230};

// Turns a path into a QString through its narrow native string.
QString Pfad(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// The initialisers give the real effects and tests replace them; zustand_ comes from
// Form50Oeffnen.
Form50::Form50(QWidget* eltern)
    : QWidget(eltern),
      piepen([] { QApplication::beep(); }),
      drucken(AufStandarddrucker),
      vorschauZeigen([](QPrintPreviewDialog& d) { d.exec(); }),
      starter(SystemStarter()),
      dezimalzeichen_(Dezimalzeichen()),
      zustand_(Form50Oeffnen()) {
  setWindowTitle(Q(t::kForm50Titel));
  Picture1 = new DreieckBild(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Text7 = VerlaufKasten(this);
  // CR LF line ends in the stored history become bare newlines for the box.
  Text7->setPlainText(Q(zustand_.verlauf).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Label1 = MeldungsLabel(this, QStringLiteral("Label1"));
  // The message line keeps a light yellow background from the start.
  Faerben(Label1, Qt::black, kHellGelb);
  andereLoesung = Knopf(this, QStringLiteral("Command12"), Q(t::kAndereLoesung));
  // Hidden until Zeigen finds a second solution in zustand_.andere.
  andereLoesung->hide();
  connect(andereLoesung, &QPushButton::clicked, this, &Form50::AndereZeigen);

  auto* anzeige = new QGridLayout;
  anzeige->addWidget(Picture1, 0, 0);
  anzeige->addWidget(Text7, 0, 0);
  auto* mitte = new QHBoxLayout;
  mitte->addLayout(anzeige, 1);
  mitte->addWidget(KnopfSpalte());
  // The message and the second-solution button share the bottom row, and the message takes the
  // spare width.
  auto* unten = new QHBoxLayout;
  unten->addWidget(Label1, 1);
  unten->addWidget(andereLoesung);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(EingabeBereich());
  layout->addLayout(mitte, 1);
  layout->addLayout(unten);

  // Zeigen reads Text, Flaeche, Picture1 and andereLoesung, so it must follow their creation
  // above; it fills the controls from the opened state. AnzeigeWaehlen then needs Option1 from
  // KnopfSpalte.
  Zeigen();
  AnzeigeWaehlen();
  resize(Twips(11000), Twips(9000));
}

// The frame "gegebene Größen" and, at its right, the toggle that shows the
// area, the perimeter and the altitudes.
QWidget* Form50::EingabeBereich() {
  auto* bereich = new QWidget(this);
  auto* zeile = new QHBoxLayout(bereich);
  zeile->setContentsMargins(0, 0, 0, 0);
  auto* rahmen = new QGroupBox(Q(t::kGegebeneGroessen), bereich);
  auto* gitter = new QGridLayout(rahmen);
  for (int i = 0; i < 6; ++i) {
    // The same three-per-row grid as the right-triangles window: i = 5 (gamma) lands in row 1,
    // name in column 4, field in column 5. Colours come later from Zeigen.
    Text[i] = Feld(rahmen, QStringLiteral("Text%1").arg(i + 1));
    connect(Text[i], &QLineEdit::returnPressed, this, &Form50::Berechnen);
    auto* name = new QLabel(Q(t::kForm50Feldnamen[i]), rahmen);
    name->setBuddy(Text[i]);
    gitter->addWidget(name, i / 3, 2 * (i % 3), Qt::AlignRight);
    gitter->addWidget(Text[i], i / 3, 2 * (i % 3) + 1);
  }
  zeile->addWidget(rahmen, 1);
  zeile->addWidget(FlaechenBereich());
  return bereich;
}

QWidget* Form50::FlaechenBereich() {
  auto* bereich = new QWidget(this);
  auto* spalte = new QVBoxLayout(bereich);
  spalte->setContentsMargins(0, 0, 0, 0);
  Check1 = Knopf(bereich, QStringLiteral("Check1"), Q(t::kFlaecheUmfangHoehen));
  Check1->setCheckable(true);
  spalte->addWidget(Check1);
  flaechenTafel = new QWidget(bereich);
  auto* gitter = new QGridLayout(flaechenTafel);
  gitter->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    // Named Text8 … Text12 (i + 8), which leaves Text7 to the history box.
    Flaeche[i] = Feld(flaechenTafel, QStringLiteral("Text%1").arg(i + 8));
    Flaeche[i]->setReadOnly(true);
    Faerben(Flaeche[i], Qt::black, kHellGelb);
    // Unlike the input grid, this one fills columns first, three rows high: i = 3 (hb) goes to row
    // 0, name in column 2, field in column 3.
    gitter->addWidget(new QLabel(Q(t::kForm50Flaechennamen[i]), flaechenTafel), i % 3,
                      2 * (i / 3), Qt::AlignRight);
    gitter->addWidget(Flaeche[i], i % 3, 2 * (i / 3) + 1);
  }
  // The panel starts hidden, and the toggle's state drives its visibility directly; nothing about
  // it is kept in zustand_.
  flaechenTafel->hide();
  connect(Check1, &QPushButton::toggled, flaechenTafel, &QWidget::setVisible);
  spalte->addWidget(flaechenTafel);
  spalte->addStretch();
  return bereich;
}

QWidget* Form50::KnopfSpalte() {
  auto* spalte = new QWidget(this);
  auto* layout = new QVBoxLayout(spalte);
  layout->setContentsMargins(0, 0, 0, 0);
  auto knopf = [&](int nummer, std::string_view text, const std::function<void()>& aktion) {
    QPushButton* k = Knopf(spalte, QStringLiteral("Command%1").arg(nummer), Q(text));
    connect(k, &QPushButton::clicked, this, aktion);
    layout->addWidget(k);
    return k;
  };
  knopf(1, t::kBerechnen, [this] { Berechnen(); });
  knopf(2, t::kCE, [this] { Loeschen(); })->setToolTip(Q(t::kCETipp));
  knopf(3, t::kSammeln, [this] { Sammeln(); })->setToolTip(Q(t::kSammelnTipp));
  knopf(4, t::kTabelleHtml, [this] { TabelleHtml(); });
  knopf(5, t::kGrafikHtml, [this] { GrafikHtml(); });
  knopf(6, t::kHtmlLoeschen, [this] { HtmlLoeschen(); });
  knopf(7, t::kFormeln, [this] { Formeln(); });
  knopf(8, t::kAnimation, [this] { Animation(); });
  knopf(9, t::kDrucken, [this] { Drucken(); });
  // Command11 comes before the display choice and Command10 (close) sits at the bottom, so tests
  // must find buttons by number, not by position.
  knopf(11, t::kDruckvorschau, [this] { Druckvorschau(); });
  layout->addWidget(AnzeigeWahl(spalte, Option1, Option2));
  // Only Option1 is connected; choosing Option2 unchecks it, and that toggle runs AnzeigeWaehlen
  // too.
  connect(Option1, &QRadioButton::toggled, this, &Form50::AnzeigeWaehlen);
  layout->addStretch();
  knopf(10, t::kSchliessen, [this] { close(); });
  return spalte;
}

void Form50::AnzeigeWaehlen() {
  zustand_.grafik = Option1->isChecked();
  Picture1->setVisible(zustand_.grafik);
  Text7->setVisible(!zustand_.grafik);
}

// Copies the state into the controls: fields with their input colours, the
// panel's values, the drawing and the second-solution button.
void Form50::Zeigen() {
  for (int i = 0; i < 6; ++i) {
    Text[i]->setText(Q(zustand_.felder[i]));
    // eingabe marks the fields that held input at the last solve, so given values stand out from
    // computed ones.
    if (zustand_.eingabe[i])
      Faerben(Text[i], kEingabeSchrift, kEingabeHintergrund);
    else
      Faerben(Text[i], Qt::black, kHellWeiss);
  }
  // Copies the area, the perimeter and the three altitudes, shown or not.
  for (int i = 0; i < 5; ++i) Flaeche[i]->setText(Q(zustand_.flaeche[i]));
  Picture1->Setzen(zustand_.zeichnung);
  // The button shows only while the solver has left a second solution in zustand_.andere.
  andereLoesung->setVisible(zustand_.andere.has_value());
}

void Form50::Berechnen() {
  // The typed text goes into the state first, because the solver reads it from there.
  for (int i = 0; i < 6; ++i) zustand_.felder[i] = S(Text[i]);
  // Marks where the new history text starts, so VerlaufAnhaengen adds only what the solve
  // appended.
  const std::size_t bisher = zustand_.verlauf.size();
  const bool geloest = BeliebigBerechnen(zustand_, dezimalzeichen_);
  Zeigen();
  VerlaufAnhaengen(Text7, zustand_.verlauf, bisher);
  // The message follows Zeigen; a failed solve then beeps as well.
  MeldungZeigen(Label1, zustand_.meldung, zustand_.meldungHervorgehoben);
  if (!geloest) piepen();
}

void Form50::AndereZeigen() {
  // When no other solution can be shown, the window stays as it is. Otherwise the state now holds
  // the other triangle, and Zeigen and the message show it; nothing is added to the history.
  if (!AndereLoesungZeigen(zustand_, dezimalzeichen_)) return;
  Zeigen();
  MeldungZeigen(Label1, zustand_.meldung, zustand_.meldungHervorgehoben);
}

void Form50::Loeschen() {
  BeliebigLoeschen(zustand_);
  Zeigen();
  // Unlike the right-triangles CE, this one refreshes the message too, from whatever
  // BeliebigLoeschen left.
  MeldungZeigen(Label1, zustand_.meldung, zustand_.meldungHervorgehoben);
  Text[0]->setFocus();
}

// Hands the state and the program directory to DreieckSammeln; the collection then feeds both HTML
// pages.
void Form50::Sammeln() { DreieckSammeln(zustand_, Programmverzeichnis()); }

// Empties the collection the pages are built from.
void Form50::HtmlLoeschen() { SammlungLoeschen(zustand_); }

// Builds the table page from the collection; SeiteZeigen writes and opens it.
void Form50::TabelleHtml() { SeiteZeigen(TabellenSeite(zustand_.sammlung)); }

void Form50::GrafikHtml() { SeiteZeigen(GrafikSeite(zustand_.sammlung)); }

// The page goes beside the collected pictures, which it names by bare file
// names; quillon shows it, or the user's browser when quillon is missing.
void Form50::SeiteZeigen(const std::string& seite) {
  // An empty path means the page was not written, and nothing is started then.
  const std::filesystem::path datei = SeiteSchreiben(Programmverzeichnis(), seite);
  if (datei.empty()) return;
  // An empty name from QuillonProgramm selects the document fallback below.
  const QString quillon = QuillonProgramm(Pfad(ProgrammOrdner()));
  if (!quillon.isEmpty())
    ProgrammStarten(starter, quillon, {Pfad(datei)});
  else
    DokumentOeffnen(starter, Pfad(datei));
}

// Prints the history box as it stands, for printing and for the preview alike.
void Form50::VerlaufDrucken(QPrinter& drucker) const { TextDrucken(drucker, Text7->toPlainText()); }

void Form50::Drucken() {
  // The job prints onto whatever printer drucken supplies.
  drucken([this](QPrinter& drucker) { VerlaufDrucken(drucker); });
}

void Form50::Druckvorschau() {
  // The dialog lives on the stack, so vorschauZeigen must be done with it before this returns.
  QPrintPreviewDialog dialog(this);
  VorschauVerbinden(dialog, [this](QPrinter& drucker) { VerlaufDrucken(drucker); });
  vorschauZeigen(dialog);
}

// Both go through starter, so tests can record instead of opening pages.
void Form50::Formeln() { FormelnOeffnen(starter, t::kForm50Formeln); }
void Form50::Animation() { AnimationOeffnen(starter, t::kForm50Animation); }

}  // namespace orvalo
