/*
 * Builds the equation-system window and wires it to the logic in gls_seite. The controls are
 * placed in twips, and two methods redo the layout: GroesseAnwenden runs whenever the scroll bar
 * changes n, and Anordnen runs on every resize. A computation runs Lesen (controls into fenster_),
 * orvalo::Berechnen, Zeigen (fenster_ back into the controls), then SeiteZeigen, which rewrites
 * the page files in the program directory and points the browser at gls.htm. neueAbschnitte_
 * carries the count of new sections from Berechnen to ZuNeuenAbschnitten, which runs when the page
 * has loaded.
 */
#include "linalg/fenster/form35.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <filesystem>

#include "common/programmverzeichnis.h"
#include "gui/aussenprogramme.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "linalg/fenster/gleichungssysteme.h"
#include "linalg/fenster/matrix.h"
#include "linalg/fensterlayout.h"
#include "linalg/gls_seite.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Rows of the equation frame: 360 twips apart, below the frame's title.
constexpr int kZeilenAbstand = 360;
constexpr int kZeilenOben = 300;
constexpr int kFeldAbstand = 1100;  // one variable: field + its label
constexpr int kFeldBreite = 600;
constexpr int kGleichungenOben = 1080;

// A style sheet from the colour's #rrggbb name.
QString Hintergrund(const QColor& farbe) { return QStringLiteral("background: %1").arg(farbe.name()); }

// The page texts use CR LF; the source box shows plain lines.
QString AlsZeilen(const std::string& text) { return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Auto-default is turned off so that a button does not become the default button when it takes
// focus.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
  QPushButton* k = orvalo::Knopf(eltern, QString::fromUtf8(name), QString::fromUtf8(text));
  k->setAutoDefault(false);
  return k;
}

}  // namespace

Form35::Form35(QWidget* eltern) : QMainWindow(eltern) {
  setWindowTitle(QStringLiteral("Lineare Gleichungssysteme (rationale Koeffizienten)"));
  setObjectName(QStringLiteral("Form35"));
  // The defaults go through SystemStarter. Tests may replace these members after construction.
  dokumentOeffnen = [](const QString& pfad) { DokumentOeffnen(SystemStarter(), pfad); };
  programmStarten = [](const QString& p, const QStringList& a) { ProgrammStarten(SystemStarter(), p, a); };

  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);
  oben_ = ObereLeiste();
  GleichungenBauen();
  reiter = new QTabWidget(flaeche);
  reiter->setObjectName(QStringLiteral("SSTab1"));
  WebBrowser1 = new Browsersteuerung;
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  quelltext = new QPlainTextEdit;
  quelltext->setObjectName(QStringLiteral("Text2"));
  quelltext->setLineWrapMode(QPlainTextEdit::NoWrap);
  reiter->addTab(WebBrowser1, QStringLiteral("Lösung"));
  reiter->addTab(quelltext, QStringLiteral("Quelltext"));
  connect(WebBrowser1, &QWebEngineView::loadFinished, this, &Form35::ZuNeuenAbschnitten);
  MenusBauen();

  // This call is needed because the scroll bar's value was set before its signal was connected, so
  // no change signal has laid the rows out yet.
  GroesseAnwenden();
  // The minimum size is 14925 × 10080 twips.
  setMinimumSize(Twips(14925, this), Twips(10530 - 450, this));
  resize(Twips(15600, this), Twips(11500, this));
  move(0, 0);
  // Starts with the empty page, written to disk and shown in both tabs.
  SeiteZeigen(true);
}

QWidget* Form35::ObereLeiste() {
  QWidget* flaeche = centralWidget();
  auto tw = [this](int t) { return Twips(t, this); };
  auto* rahmen = new QGroupBox(QStringLiteral("Variablenanzahl"), flaeche);
  rahmen->setGeometry(tw(120), tw(60), tw(2200), tw(900));
  HScroll1 = new QScrollBar(Qt::Horizontal, rahmen);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setRange(kGlsMinVariablen, kGlsMaxVariablen);
  HScroll1->setPageStep(1);
  // This runs before the connect below, so setting 3 does not call GroesseAnwenden while the rows
  // and tabs do not yet exist.
  HScroll1->setValue(3);
  HScroll1->setGeometry(tw(120), tw(380), tw(1400), tw(280));
  variablenText = new QLabel(rahmen);
  variablenText->setObjectName(QStringLiteral("Label1"));
  variablenText->setGeometry(tw(1650), tw(380), tw(450), tw(280));
  connect(HScroll1, &QScrollBar::valueChanged, this, &Form35::GroesseAnwenden);

  struct HakenZeile { QCheckBox** ziel; const char* name; const char* text; bool an; };
  const HakenZeile haken[] = {
      {&gauss, "Check1", "Gauß-Verfahren", true},
      {&ganzzahlig, "Check2", "ganzzahlige Faktoren", true},
      {&verkuerzt, "Check3", "verkürzte Darstellung", false},
      {&cramer, "Check4", "Cramer", false},
      {&seitenumbruch, "Check5", "Seitenumbruch", false},
      {&probe, "Check6", "Probe", true},
  };
  // Boxes fill two columns of three: i / 3 picks the column and i % 3 the row. For example, i = 4
  // (Seitenumbruch) lands at left 2500 + 2300 = 4800 and top 80 + 300 = 380.
  for (int i = 0; i < 6; ++i) {
    *haken[i].ziel = Haken(flaeche, QString::fromUtf8(haken[i].name),
                           QString::fromUtf8(haken[i].text), haken[i].an);
    (*haken[i].ziel)->setGeometry(tw(2500 + (i / 3) * 2300), tw(80 + (i % 3) * 300), tw(2250), tw(280));
  }

  berechnenKnopf = Knopf(flaeche, "Command1", "Berechnen");
  berechnenKnopf->setToolTip(QStringLiteral("stellt Ausgangszustand wieder her"));
  ceKnopf = Knopf(flaeche, "Command2", "CE");
  ceTextKnopf = Knopf(flaeche, "Command3", "CE Text");
  schliessenKnopf = Knopf(flaeche, "Command4", "&Schließen");
  berechnenKnopf->setGeometry(tw(7200), tw(100), tw(1500), tw(420));
  ceKnopf->setGeometry(tw(8800), tw(100), tw(900), tw(420));
  ceTextKnopf->setGeometry(tw(9800), tw(100), tw(1200), tw(420));
  schliessenKnopf->setGeometry(tw(11100), tw(100), tw(1500), tw(420));
  connect(berechnenKnopf, &QPushButton::clicked, this, &Form35::Berechnen);
  connect(ceKnopf, &QPushButton::clicked, this, &Form35::AllesLoeschen);
  connect(ceTextKnopf, &QPushButton::clicked, this, &Form35::TextLoeschen);
  connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);

  meldung = new QLabel(flaeche);
  meldung->setObjectName(QStringLiteral("Label3"));
  meldung->setStyleSheet(QStringLiteral("color: red; ") + Hintergrund(kHellWeiss));
  meldung->setGeometry(tw(7200), tw(620), tw(5400), tw(300));
  meldung->hide();
  return rahmen;
}

// Ten rows of a row number and eleven entry fields with the variable labels
// between them; the result panel with "X1 =" … "X10 =" to their right.
void Form35::GleichungenBauen() {
  auto tw = [this](int t) { return Twips(t, this); };
  gleichungen_ = new QGroupBox(QStringLiteral("Gleichungssystem"), centralWidget());
  // Every row gets all kGlsFelder fields, but only the first kGlsMaxVariablen get a variable
  // label. Field k starts at 600 + (k − 1)·1100, so field 2 starts at 1700, and its label starts
  // 15 twips after the field and is 480 wide.
  for (int r = 1; r <= kGlsZeilen; ++r) {
    QWidget* zeile = zeilen_[r - 1] = new QWidget(gleichungen_);
    QLineEdit* nummer = nummern_[r - 1] = Feld(zeile, QStringLiteral("Nummer_%1").arg(r),
                                               QStringLiteral("(%1)").arg(r));
    nummer->setReadOnly(true);
    nummer->setFocusPolicy(Qt::NoFocus);
    nummer->setStyleSheet(Hintergrund(kHellGelb));
    nummer->setGeometry(0, 0, tw(500), tw(300));
    for (int k = 1; k <= kGlsFelder; ++k) {
      const int links = 600 + (k - 1) * kFeldAbstand;
      QLineEdit* feld = felder_[r - 1][k - 1] = Feld(zeile, QStringLiteral("Text1_%1_%2").arg(r).arg(k));
      feld->setStyleSheet(Hintergrund(kHellWeiss));
      feld->setGeometry(tw(links), 0, tw(kFeldBreite), tw(300));
      if (k > kGlsMaxVariablen) continue;
      QLabel* name = beschriftungen_[r - 1][k - 1] = new QLabel(zeile);
      name->setObjectName(QStringLiteral("Label_%1_%2").arg(r).arg(k));
      name->setGeometry(tw(links + kFeldBreite + 15), 0, tw(kFeldAbstand - kFeldBreite - 20), tw(300));
    }
  }
  ergebnisPanel_ = new QWidget(gleichungen_);
  // Result rows are 360 twips apart, the same spacing as the equation rows.
  for (int k = 1; k <= kGlsMaxVariablen; ++k) {
    QLabel* name = ergebnisNamen_[k - 1] = new QLabel(QStringLiteral("X%1 =").arg(k), ergebnisPanel_);
    name->setGeometry(0, tw((k - 1) * kZeilenAbstand), tw(550), tw(300));
    QLineEdit* feld = ergebnisse_[k - 1] = Feld(ergebnisPanel_, QStringLiteral("Ergebnis_%1").arg(k));
    feld->setReadOnly(true);
    feld->setStyleSheet(Hintergrund(kHellGelb));
    feld->setGeometry(tw(560), tw((k - 1) * kZeilenAbstand), tw(1500), tw(300));
  }
}

void Form35::MenusBauen() {
  QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
  datei->addAction(QStringLiteral("Gleichungssysteme speichern/laden …"), this, &Form35::SystemeOeffnen);
  datei->addAction(QStringLiteral("Matrizen und Determinanten …"), this, &Form35::MatrixOeffnen);
  QMenu* loesung = menuBar()->addMenu(QStringLiteral("Lösung"));
  loesung->addAction(QStringLiteral("Drucken"), this, [this] { WebBrowser1->Drucken(); });
  loesung->addAction(QStringLiteral("Druckvorschau"), this, [this] { WebBrowser1->Druckvorschau(); });
  loesung->addAction(QStringLiteral("im Standardbrowser anzeigen"), this,
                     &Form35::ImStandardbrowserAnzeigen);
}

// HScroll1: labels " X1+" … "X10=", the rows and fields of n variables
// shown, the row panels n·1100 + 2000 wide with the result panel after them.
void Form35::GroesseAnwenden() {
  // All rows are placed even when hidden, so showing more rows later needs no further placement.
  const int n = HScroll1->value();
  variablenText->setText(QString::number(n));
  auto tw = [this](int t) { return Twips(t, this); };
  for (int r = 1; r <= kGlsZeilen; ++r) {
    zeilen_[r - 1]->setGeometry(tw(120), tw(kZeilenOben + (r - 1) * kZeilenAbstand),
                                tw(GlsZeilenBreite(n)), tw(300));
    zeilen_[r - 1]->setVisible(r <= n);
    for (int k = 1; k <= kGlsFelder; ++k) {
      // Which fields of a row are visible is decided by GlsFeldSichtbar.
      felder_[r - 1][k - 1]->setVisible(GlsFeldSichtbar(r, k, n));
      if (k > kGlsMaxVariablen) continue;
      beschriftungen_[r - 1][k - 1]->setText(Q(VariablenBeschriftung(k, n)));
      beschriftungen_[r - 1][k - 1]->setVisible(k <= n);
    }
  }
  for (int k = 1; k <= kGlsMaxVariablen; ++k) {
    ergebnisNamen_[k - 1]->setVisible(k <= n);
    ergebnisse_[k - 1]->setVisible(k <= n);
  }
  // The result panel starts just right of the row panels and is tall enough for all kGlsZeilen
  // rows.
  ergebnisPanel_->setGeometry(tw(120 + GlsZeilenBreite(n)), tw(kZeilenOben),
                              tw(2100), tw(kGlsZeilen * kZeilenAbstand));
  Anordnen();
}

void Form35::resizeEvent(QResizeEvent* ereignis) {
  QMainWindow::resizeEvent(ereignis);
  Anordnen();
}

// The equation frame holds the n rows; the tabs start 100 below it, are 300
// narrower than the window and leave a margin at the bottom.
void Form35::Anordnen() {
  // Returns until the tabs exist, so a resize event that comes during construction does nothing.
  if (!reiter) return;
  auto tw = [this](int t) { return Twips(t, this); };
  const int n = HScroll1->value();
  // For n = 3 the frame is 300 + 3·360 + 60 = 1440 twips high, so the tabs start at 1080 + 1440 +
  // 100 = 2620.
  const int rahmenHoehe = tw(kZeilenOben + n * kZeilenAbstand + 60);
  const QWidget* flaeche = centralWidget();
  gleichungen_->setGeometry(tw(120), tw(kGleichungenOben), flaeche->width() - tw(240), rahmenHoehe);
  const int oben = tw(kGleichungenOben) + rahmenHoehe + tw(100);
  // Tabs never shrink below 1500 twips, even when the window is too short for them.
  reiter->setGeometry(tw(120), oben, flaeche->width() - tw(300),
                      std::max(tw(1500), flaeche->height() - oben - tw(280)));
}

// Reads every field of every row, including those hidden for the current n. It returns fenster_
// itself, so callers change the window's data in place.
GlsFenster& Form35::Lesen() {
  GlsEingabe& e = fenster_.eingabe;
  e.n = HScroll1->value();
  for (int r = 1; r <= kGlsZeilen; ++r)
    for (int k = 1; k <= kGlsFelder; ++k) e.Feld(r, k) = S(Eingabefeld(r, k));
  GlsOptionen& o = fenster_.optionen;
  o.gauss = gauss->isChecked();
  o.ganzzahligeFaktoren = ganzzahlig->isChecked();
  o.verkuerzt = verkuerzt->isChecked();
  o.cramer = cramer->isChecked();
  o.seitenumbruch = seitenumbruch->isChecked();
  o.probe = probe->isChecked();
  return fenster_;
}

void Form35::Zeigen() {
  const GlsEingabe& e = fenster_.eingabe;
  for (int r = 1; r <= kGlsZeilen; ++r)
    for (int k = 1; k <= kGlsFelder; ++k) Eingabefeld(r, k)->setText(Q(e.Feld(r, k)));
  for (int k = 1; k <= kGlsMaxVariablen; ++k) Ergebnisfeld(k)->setText(Q(fenster_.ergebnisse[k - 1]));
  meldung->setText(Q(fenster_.meldung));
  meldung->setVisible(!fenster_.meldung.empty());
  // Runs last: when n changes, the signal from this call re-lays out the rows that now hold the
  // new texts.
  HScroll1->setValue(e.Variablen());
}

// gls.htm and the source box: the empty page (Load, "CE", "CE Text") or the
// page of the body. A page that cannot be written leaves the files as they were.
void Form35::SeiteZeigen(bool leer) {
  const fs::path ordner = Programmverzeichnis();
  std::error_code fehler;
  // A directory error is ignored here; writing the page then decides what happens.
  fs::create_directories(ordner, fehler);
  if (leer) {
    // Zero so the load of the empty page does not scroll.
    neueAbschnitte_ = 0;
    GlsLeereSeiteSchreiben(ordner);
    quelltext->setPlainText(AlsZeilen(GlsLeereSeite()));
  } else {
    GlsSeitenSchreiben(ordner, fenster_.koerper);
    quelltext->setPlainText(AlsZeilen(GlsQuelltext(fenster_.koerper)));
  }
  WebBrowser1->Navigate(Q((ordner / kGlsHtm).string()));
}

void Form35::Berechnen() {
  orvalo::Berechnen(Lesen());
  Zeigen();
  // One section for each chosen method: with Gauss and Cramer both checked this is 2, and with
  // neither it is 0, so nothing scrolls.
  neueAbschnitte_ = int(fenster_.optionen.gauss) + int(fenster_.optionen.cramer);
  SeiteZeigen(false);
}

// The page keeps every run; after a run it scrolls to the heading of the new
// solution (again once the formulas are typeset and the page grew), instead
// of showing the old solutions at the place they were.
void Form35::ZuNeuenAbschnitten() {
  // Runs after every page load; the count stays in place until the empty page sets it to 0.
  if (neueAbschnitte_ <= 0) return;
  // Takes the N-th heading from the end, limited to index 0: with five headings and N = 2 it
  // scrolls to index 3. The two delayed repeats follow the page as it grows.
  WebBrowser1->page()->runJavaScript(QStringLiteral(
      "(function(){var h=document.querySelectorAll('font[color=\"#AA0000\"]');"
      "var z=h[Math.max(0,h.length-%1)];if(!z)return;var geh=function(){z.scrollIntoView();};"
      "geh();setTimeout(geh,400);setTimeout(geh,1500);})();").arg(neueAbschnitte_));
}

void Form35::AllesLoeschen() {
  // Reads the controls first so the clearing logic works on what is on screen, then shows the
  // cleared data.
  orvalo::AllesLoeschen(Lesen());
  Zeigen();
  SeiteZeigen(true);
  Eingabefeld(1, 1)->setFocus();
}

void Form35::TextLoeschen() {
  // Works on the stored data without reading the controls, since only the page is cleared.
  orvalo::TextLoeschen(fenster_);
  SeiteZeigen(true);
}

// The source box (which the user may have edited) becomes gls.htx; the HTML
// editor opens it when it is installed, else the user's browser shows gls.htm.
void Form35::ImStandardbrowserAnzeigen() {
  const fs::path ordner = Programmverzeichnis();
  QString text = quelltext->toPlainText();
  // Turns the lines back into CR LF, undoing AlsZeilen.
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  GlsQuelltextSchreiben(ordner, text.toStdString());
  const QString quillon = QuillonProgramm(Q(ProgrammOrdner().string()));
  // A non-empty path from QuillonProgramm means that program is started with gls.htx.
  if (!quillon.isEmpty())
    programmStarten(quillon, {Q((ordner / kGlsHtx).string())});
  else
    dokumentOeffnen(Q((ordner / kGlsHtm).string()));
}

void Form35::SystemeOeffnen() {
  // QPointer becomes null once WA_DeleteOnClose has deleted a closed window, so the next call
  // makes a new one; an open one is only raised.
  if (!systeme_) {
    systeme_ = new GleichungsSysteme(*this, this);
    systeme_->setAttribute(Qt::WA_DeleteOnClose);
  }
  systeme_->show();
  systeme_->raise();
  systeme_->activateWindow();
}

// Null after the child window has been closed and deleted.
GleichungsSysteme* Form35::Systeme() const { return systeme_; }
Matrix* Form35::Matrizen() const { return matrix_; }

void Form35::MatrixOeffnen() {
  if (!matrix_) {
    matrix_ = new Matrix(this);
    matrix_->setAttribute(Qt::WA_DeleteOnClose);
  }
  matrix_->show();
  matrix_->raise();
  matrix_->activateWindow();
}

}  // namespace orvalo
