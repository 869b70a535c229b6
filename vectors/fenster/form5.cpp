/*
 * Implements the vector window by wiring its controls to the vector logic. The constructor builds
 * the tabs, the button column, the checkbox row and a splitter holding the world browser and the
 * script box, then calls Starten. Every action reads the controls into one VektorFenster with
 * Zustand, hands it to a logic function and writes the result back with ZustandZeigen or part of
 * it. The arrow colours live in the shared vrml_ state, not in the window. They are re-read on
 * every activation, when the window also marks itself active in kit_.autoStatus.
 */
#include "vectors/fenster/form5.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "gui/lokale.h"
#include "kit/feldtexte.h"
#include "vectors/zeichnung.h"

namespace orvalo {
namespace {

// Each of the three fields is parsed through FarbAnteil, in the order red, green, blue.
Farbe FarbeAus(const Form5::FarbFelder& f) {
  return Farbe{double(FarbAnteil(S(f.feld[0]))), double(FarbAnteil(S(f.feld[1]))),
               double(FarbAnteil(S(f.feld[2])))};
}

}  // namespace

void Form5::VorschauZeigen(const FarbFelder& f) {
  const RgbFarbe farbe = AlsRgb(FarbeAus(f));
  QPalette pal = f.vorschau->palette();
  pal.setColor(QPalette::Window, QColor(farbe.rot, farbe.gruen, farbe.blau));
  // WeisseSchrift picks white text on the computed colour, otherwise black, so the label stays
  // readable.
  pal.setColor(QPalette::WindowText, WeisseSchrift(farbe) ? Qt::white : Qt::black);
  f.vorschau->setPalette(pal);
}

namespace {

// setText fires textChanged, which repaints the preview, but not textEdited, so colours set from
// code never run VektorFarbeGeaendert.
void FarbeSetzen(const Form5::FarbFelder& f, const Farbe& farbe) {
  const RgbFarbe w = AlsRgb(farbe);
  const int teile[3] = {w.rot, w.gruen, w.blau};
  for (int i = 0; i < 3; ++i) f.feld[i]->setText(QString::number(teile[i]));
  Form5::VorschauZeigen(f);
}

// The components stay as raw field text; parsing is left to the logic.
Komponenten Lesen(const std::array<QLineEdit*, 3>& felder) {
  return {S(felder[0]), S(felder[1]), S(felder[2])};
}

void Schreiben(const std::array<QLineEdit*, 3>& felder, const Komponenten& werte) {
  for (int i = 0; i < 3; ++i) felder[i]->setText(Q(werte[i]));
}

// Input fields white, result fields light yellow, each in its arrow colour.
void FeldFaerben(const std::array<QLineEdit*, 3>& felder, const QColor& grund, const Farbe& schrift) {
  const RgbFarbe s = AlsRgb(schrift);
  for (QLineEdit* feld : felder) {
    QPalette pal = feld->palette();
    pal.setColor(QPalette::Base, grund);
    pal.setColor(QPalette::Text, QColor(s.rot, s.gruen, s.blau));
    feld->setPalette(pal);
  }
}

}  // namespace

Form5::Form5(VrmlZustand& vrml, KitZustand& kit, KitFarben& farben, QWidget* eltern)
    : QWidget(eltern), vrml_(vrml), kit_(kit), farben_(farben), dezimalzeichen_(Dezimalzeichen()) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(Q(kForm5Titel));
  setWindowFlag(Qt::Window);

  auto* spalte = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(VektorSeite(), QStringLiteral("Vektoren"));
  SSTab1->addTab(KsSeite(), QStringLiteral("Koordinatensystem"));
  SSTab1->addTab(GlobalSeite(), QStringLiteral("Stützflächen"));
  SSTab1->addTab(FarbenSeite(), QStringLiteral("Farben"));
  SSTab1->setFixedHeight(Twips(2800, this));
  oben->addWidget(SSTab1, 1);
  oben->addWidget(Knopfleiste(), 0);
  spalte->addLayout(oben, 0);
  spalte->addWidget(Hakenleiste(), 0);

  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter"));
  WebBrowser1 = new Browsersteuerung(splitter);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  Text5 = new QPlainTextEdit(splitter);
  Text5->setObjectName(QStringLiteral("Text5"));
  Text5->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text5->setLineWrapMode(QPlainTextEdit::NoWrap);
  splitter->addWidget(WebBrowser1);
  splitter->addWidget(Text5);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  spalte->addWidget(splitter, 1);
  // textChanged fires for setPlainText from SkriptSetzen as well, so VektorSkriptGeaendert with
  // the kit state decides whether the world is rebuilt.
  connect(Text5, &QPlainTextEdit::textChanged, this, [this] {
    if (VektorSkriptGeaendert(kit_)) ModellAktualisieren();
  });

  // Runs last because ZustandZeigen writes into controls that must already exist.
  Starten();
}

// Start: the look from the application's state, the script box with the
// global and KS lines, size 13080 x 8888 twips, 100 below the top of the
// screen and centred; then the update shows the coordinate system.
void Form5::Starten() {
  VektorFenster start;
  VektorFensterStarten(vrml_, kit_, farben_, start);
  // ZeilenUebernehmen must come first: the starting script is joined from globalZeile and ksZeile
  // with CR LF.
  ZeilenUebernehmen(start);
  start.skript = start.globalZeile + "\r\n" + start.ksZeile + "\r\n";
  start.rahmen = "Ergebnis";
  ZustandZeigen(start);
  FarbenZeigen();
  Aktiviert();

  setMinimumSize(Twips(12780, this), Twips(8700, this));
  resize(Twips(13080, this), Twips(8888, this));
  // Without a screen the window keeps its default position. Otherwise it is centred horizontally
  // and placed 100 twips below the available area's top.
  if (QScreen* bildschirm = screen()) {
    const QRect flaeche = bildschirm->availableGeometry();
    move(flaeche.x() + (flaeche.width() - width()) / 2, flaeche.y() + Twips(100, this));
  }
  // The splitter is halved after resize so that width() is the final width.
  splitter->setSizes({width() / 2, width() / 2});
  // The world is built last, from the state just shown.
  ModellAktualisieren();
}

VektorFenster Form5::Zustand() const {
  VektorFenster f;
  f.p = Lesen(p);
  f.q = Lesen(q);
  f.r = Lesen(r);
  f.rahmen = Frame1->title().toStdString();
  f.rZeichnen = rZeichnen_;
  f.skript = Skript();
  f.ksZeile = S(Text4);
  f.globalZeile = S(Text101);
  f.automatisch = Check1->isChecked();
  f.stuetze = Check4->isChecked();
  f.stuetzflaeche = Check5->isChecked();
  f.sensor = Check21->isChecked();
  f.ksAnpassen = Check11->isChecked();
  f.dreiDText = Check25->isChecked();
  f.umrandung = Check19->isChecked();
  for (int i = 0; i < 3; ++i) {
    f.ebenen[i] = ebenen[i]->isChecked();
    f.raster[i] = raster[i]->isChecked();
    f.globalFarben[i] = FarbeAus(globalFarben[i]);
  }
  f.ksGroesse = HScroll9->value();
  f.ksTransparenz = HScroll8->value();
  f.stuetzTransparenz = HScroll10->value();
  f.schriftgroesse = S(Text94);
  f.ksFarbe = FarbeAus(ksFarbe);
  return f;
}

void Form5::ZustandZeigen(const VektorFenster& f) {
  Schreiben(p, f.p);
  Schreiben(q, f.q);
  Schreiben(r, f.r);
  Frame1->setTitle(Q(f.rahmen));
  rZeichnen_ = f.rZeichnen;
  Text4->setText(Q(f.ksZeile));
  Text101->setText(Q(f.globalZeile));
  Check1->setChecked(f.automatisch);
  Check4->setChecked(f.stuetze);
  Check5->setChecked(f.stuetzflaeche);
  Check21->setChecked(f.sensor);
  Check11->setChecked(f.ksAnpassen);
  Check25->setChecked(f.dreiDText);
  Check19->setChecked(f.umrandung);
  for (int i = 0; i < 3; ++i) {
    ebenen[i]->setChecked(f.ebenen[i]);
    raster[i]->setChecked(f.raster[i]);
    FarbeSetzen(globalFarben[i], f.globalFarben[i]);
  }
  HScroll9->setValue(f.ksGroesse);
  HScroll8->setValue(f.ksTransparenz);
  HScroll10->setValue(f.stuetzTransparenz);
  Text94->setText(Q(f.schriftgroesse));
  FarbeSetzen(ksFarbe, f.ksFarbe);
  // The comparison uses CR LF on both sides. The editor is rewritten only on a real difference,
  // which avoids a needless textChanged.
  if (Skript() != MitCrLf(f.skript)) SkriptSetzen(f.skript);
}

// The editor holds LF line ends; MitCrLf turns them into the script's CR LF form, and SkriptSetzen
// undoes that.
std::string Form5::Skript() const { return MitCrLf(Text5->toPlainText().toStdString()); }

void Form5::SkriptSetzen(const std::string& skript) {
  QString text = Q(skript);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text5->setPlainText(text);
}

// ---- buttons ------------------------------------------------------------

void Form5::Rechnen(std::size_t knopf) {
  // Only r, the frame title and rZeichnen_ are taken back; p and q stay as typed. Drawing follows
  // only when Form5Rechnen returns true.
  VektorFenster f = Zustand();
  const bool zeichnen = Form5Rechnen(f, knopf, dezimalzeichen_);
  Schreiben(r, f.r);
  Frame1->setTitle(Q(f.rahmen));
  rZeichnen_ = f.rZeichnen;
  if (zeichnen) Zeichnen();
}

void Form5::Zeichnen() {
  VektorFenster f = Zustand();
  // The orvalo:: prefix reaches the free function, which the member Zeichnen would otherwise hide.
  orvalo::Zeichnen(f, VektorFarbenAus(vrml_));
  ZustandZeigen(f);
  ModellAktualisieren();
}

void Form5::ModellAktualisieren() {
  // welt_ becomes empty on failure, and the browser then keeps its previous page.
  welt_ = VektorModellAktualisieren(Zustand(), vrml_, Programmverzeichnis(), kit_.stuetzLook);
  if (welt_) WebBrowser1->Navigate(Q(welt_->string()));
}

void Form5::KsUebernehmen() { Text4->setText(Q(KsZeile(Zustand()))); }
void Form5::GlobalUebernehmen() { Text101->setText(Q(GlobalZeile(Zustand()))); }

void Form5::Tauschen(void (*tausch)(VektorFenster&)) {
  VektorFenster f = Zustand();
  // The swap function changes only the vectors in the copy, so only the nine vector fields are
  // written back.
  tausch(f);
  Schreiben(p, f.p);
  Schreiben(q, f.q);
  Schreiben(r, f.r);
}

void Form5::CE() {
  for (auto* felder : {&p, &q, &r})
    for (QLineEdit* feld : *felder) feld->clear();
  // Focus returns to the first field of p, ready for new input.
  p[0]->setFocus();
}

void Form5::BildKopieren() { QApplication::clipboard()->setImage(WebBrowser1->Bild()); }

// ---- colours and activation ---------------------------------------------

// A typed arrow colour is the writer's at once; preview and field colours follow.
void Form5::VektorFarbeGeaendert(int welche) {
  // The new colour goes straight into the shared writer state, so the next world uses it without a
  // redraw.
  vrml_.vektorFarben[welche] = FarbeAus(vektorFarben[welche]);
  VorschauZeigen(vektorFarben[welche]);
  Aktiviert();
}

void Form5::FarbenZeigen() {
  for (int i = 0; i < 3; ++i) FarbeSetzen(vektorFarben[i], vrml_.vektorFarben[i]);
}

// The window is the active script window (AutoStatus 2); the vector fields
// take the arrow colours as text colours.
void Form5::Aktiviert() {
  // Three calls fix the field colours: p and q have white input fields, r a light yellow result
  // field, and each field's text takes its arrow's colour.
  kit_.autoStatus = 2;
  FeldFaerben(p, kHellWeiss, vrml_.vektorFarben[0]);
  FeldFaerben(q, kHellWeiss, vrml_.vektorFarben[1]);
  FeldFaerben(r, kHellGelb, vrml_.vektorFarben[2]);
}

void Form5::changeEvent(QEvent* ereignis) {
  // Only a gain of activation counts. vrml_ is shared by reference, so the colours are re-read
  // into the fields and field colours here.
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) {
    FarbenZeigen();
    Aktiviert();
  }
  // The base call keeps Qt's default handling of every change event.
  QWidget::changeEvent(ereignis);
}

// Enter in an input field moves on to the next field.
bool Form5::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      // Returning true consumes the key, so Enter moves focus instead of reaching the field.
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

// This window becomes the event filter, which routes the field's key presses through eventFilter.
void Form5::FeldVerketten(QLineEdit* feld) { feld->installEventFilter(this); }

}  // namespace orvalo
