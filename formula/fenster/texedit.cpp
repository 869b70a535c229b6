// The formula editor's controls and their places. The handlers are in
// texedit_handler.cpp.
#include "formula/fenster/texedit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"

namespace orvalo {
namespace {

// Twips: the window's fixed height and its minimum width, also used as the starting width.
constexpr int kHoehe = 7405, kMindestbreite = 15295;
// Light yellow background shared by the formula, TeX and script fields.
const char* const kFeldStil = "background-color: rgb(255, 255, 240);";

QLabel* Beschriftung(QWidget* eltern, const QString& text) { return new QLabel(text, eltern); }

// Font size spin boxes, limited to 1 to 99.
QSpinBox* Auf(QWidget* eltern, const QString& name, int wert) {
  auto* s = new QSpinBox(eltern);
  s->setObjectName(name);
  s->setRange(1, 99);
  s->setValue(wert);
  return s;
}

// Horizontal scroll bars for the preview width and height, at least 120 pixels wide so they stay
// usable in the grid.
QScrollBar* Leiste(QWidget* eltern, const QString& name, int min, int max, int wert) {
  auto* l = new QScrollBar(Qt::Horizontal, eltern);
  l->setObjectName(name);
  l->setRange(min, max);
  l->setValue(wert);
  l->setMinimumWidth(120);
  return l;
}

QComboBox* Liste(QWidget* eltern, const QString& name, const QStringList& eintraege) {
  auto* c = new QComboBox(eltern);
  c->setObjectName(name);
  c->addItems(eintraege);
  return c;
}

// "a (b)|*.x|…" of the file dialogs as a Qt filter "a (b) (*.x);;…".
QString QtFilter(const QString& filter) {
  const QStringList teile = filter.split(QLatin1Char('|'));
  QStringList aus;
  for (int i = 0; i + 1 < teile.size(); i += 2)
    aus << teile[i] + QStringLiteral(" (") + (teile[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : teile[i + 1]) + QLatin1Char(')');
  return aus.join(QStringLiteral(";;"));
}

}  // namespace

// Order of the steps: hooks, controls, sizes, signal connections, and only then settings and
// pages, so the handlers find every control in place.
TexEdit::TexEdit(QWidget* eltern) : QWidget(eltern), programmverzeichnis_(Programmverzeichnis()) {
  setObjectName(QStringLiteral("TexEdit"));
  setWindowTitle(QStringLiteral("Formeleditor für TEX und MathML"));
  // Default file dialog in the current directory, save or open by the flag; tests replace this
  // hook.
  dateiDialog = [this](bool speichern, const QString& titel, const QString& filter) {
    const QString ordner = QDir::currentPath();
    return speichern ? QFileDialog::getSaveFileName(this, titel, ordner, QtFilter(filter))
                     : QFileDialog::getOpenFileName(this, titel, ordner, QtFilter(filter));
  };
  // Default copy goes to the system clipboard; tests replace this hook too.
  zwischenablage = [](const QString& text) { QApplication::clipboard()->setText(text); };

  formelLabel_ = Beschriftung(this, QStringLiteral("Formel:"));
  Combo3 = new QComboBox(this);
  Combo3->setObjectName(QStringLiteral("Combo3"));
  Combo3->setEditable(true);
  // NoInsert keeps QComboBox from adding entries itself; entries come only from FormelUebernehmen
  // through the event filter.
  Combo3->setInsertPolicy(QComboBox::NoInsert);
  Combo3->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
  Combo3->setStyleSheet(QString::fromLatin1(kFeldStil));
  // Keys reach the field through the combo box (its focus widget on a real
  // screen) or the line edit itself: Enter and Escape are caught on both.
  Combo3->installEventFilter(this);
  Combo3->lineEdit()->installEventFilter(this);
  Text1 = Feld(this, QStringLiteral("Text1"));
  // Hidden field that mirrors the formula text.
  Text1->hide();
  texLabel_ = Beschriftung(this, QStringLiteral("TEX - Script:"));
  Text2 = Feld(this, QStringLiteral("Text2"));
  Text2->setStyleSheet(QString::fromLatin1(kFeldStil));

  // The tab order fixes the indices used elsewhere: 0 TeX preview, 1 HTML script, 2 MathML, 3
  // Ablage, 4 Sonderzeichen.
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(TexSeiteBauen(), QStringLiteral("Darstellung der Formel (TEX)"));
  Text3 = new QPlainTextEdit(SSTab1);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setStyleSheet(QString::fromLatin1(kFeldStil));
  SSTab1->addTab(Text3, QStringLiteral("HTML - Script"));
  SSTab1->addTab(MathMLSeiteBauen(), QStringLiteral("MathML - Script"));
  Text5 = new QPlainTextEdit(SSTab1);
  Text5->setObjectName(QStringLiteral("Text5"));
  SSTab1->addTab(Text5, QStringLiteral("Ablage"));
  WebBrowser3 = new Browsersteuerung(SSTab1);
  WebBrowser3->setObjectName(QStringLiteral("WebBrowser3"));
  SSTab1->addTab(WebBrowser3, QStringLiteral("Sonderzeichen"));
  UntenBauen();

  // Fixed height and minimum width; resizeEvent places everything from the width and height.
  setFixedHeight(Twips(kHoehe, this));
  setMinimumWidth(Twips(kMindestbreite, this));
  resize(Twips(kMindestbreite, this), Twips(kHoehe, this));
  // Connections are made after all controls exist, so building them causes no handler calls.
  Verbinden();

  // Opening: settings, the three pages, an empty formula.
  EinstellungenLesen();
  const auto ordner = VorschauOrdner();
  // All three pages are files in the preview folder; formel.htm and mathml.htm are rewritten while
  // typing.
  WebBrowser1->Navigate(QString::fromStdString((ordner / "formel.htm").string()));
  WebBrowser2->Navigate(QString::fromStdString((ordner / "mathml.htm").string()));
  WebBrowser3->Navigate(QString::fromStdString((ordner / "sonder.htm").string()));
  Combo3->setEditText(QString());
  // The first tab was added before Verbinden, so its change signal was missed; the handler is
  // called once by hand.
  SeiteGewechselt(SSTab1->currentIndex());
}

QWidget* TexEdit::TexSeiteBauen() {
  auto* seite = new QWidget;
  auto* spalte = new QVBoxLayout(seite);
  WebBrowser1 = new Browsersteuerung(seite);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  spalte->addWidget(WebBrowser1, 1);
  auto* raster = new QGridLayout;
  spalte->addLayout(raster);
  // Width 10 to 1000 starting at 300, height 5 to 500 starting at 50, matching the labels below.
  HScroll1 = Leiste(seite, QStringLiteral("HScroll1"), 10, 1000, 300);
  HScroll2 = Leiste(seite, QStringLiteral("HScroll2"), 5, 500, 50);
  Label1 = Beschriftung(seite, QStringLiteral("300"));
  Label2 = Beschriftung(seite, QStringLiteral("50"));
  raster->addWidget(Beschriftung(seite, QStringLiteral("Breite (Pixel)::")), 0, 0);
  raster->addWidget(HScroll1, 0, 1);
  raster->addWidget(Label1, 0, 2);
  raster->addWidget(Beschriftung(seite, QStringLiteral("Höhe (Pixel):")), 0, 3);
  raster->addWidget(HScroll2, 0, 4);
  raster->addWidget(Label2, 0, 5);
  auto* schrift = new QHBoxLayout;
  // Starting values of the four font spin boxes, in order.
  const int start[] = {14, 10, 8, 8};
  for (int i = 0; i < 4; ++i) {
    UpDown[i] = Auf(seite, QStringLiteral("UpDown%1").arg(i + 1), start[i]);
    schrift->addWidget(UpDown[i]);
  }
  Check1 = Haken(seite, QStringLiteral("Check1"), QStringLiteral("Rand"));
  schrift->addWidget(Check1);
  raster->addWidget(Beschriftung(seite, QStringLiteral("Schrift:")), 1, 0);
  raster->addLayout(schrift, 1, 1);
  Text6 = Feld(seite, QStringLiteral("Text6"), QStringLiteral("FFFFFF"));
  Text7 = Feld(seite, QStringLiteral("Text7"), QStringLiteral("FFFFE7"));
  Picture1 = Beschriftung(seite, QString());
  Picture2 = Beschriftung(seite, QString());
  // Colour samples of 400 by 300 twips that fill their background.
  for (QLabel* probe : {Picture1, Picture2}) {
    probe->setFixedSize(Twips(400, this), Twips(300, this));
    probe->setAutoFillBackground(true);
  }
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture2->setObjectName(QStringLiteral("Picture2"));
  auto* farben = new QHBoxLayout;
  farben->addWidget(Text6);
  farben->addWidget(Picture1);
  farben->addWidget(Beschriftung(seite, QStringLiteral("Hintergrund:")));
  farben->addWidget(Text7);
  farben->addWidget(Picture2);
  raster->addWidget(Beschriftung(seite, QStringLiteral("Formel:")), 1, 3);
  raster->addLayout(farben, 1, 4, 1, 2);
  Text8 = Feld(seite, QStringLiteral("Text8"));
  Text9 = Feld(seite, QStringLiteral("Text9"));
  Combo1 = Liste(seite, QStringLiteral("Combo1"), {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")});
  Combo2 = Liste(seite, QStringLiteral("Combo2"), {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")});
  // Default alignments, chosen from the list entries.
  Combo1->setCurrentText(QStringLiteral("center"));
  Combo2->setCurrentText(QStringLiteral("middle"));
  Command1 = Knopf(seite, QStringLiteral("Command1"), QStringLiteral("Aktualisieren"));
  Command2 = Knopf(seite, QStringLiteral("Command2"), QStringLiteral("Script kopieren"));
  auto* zeile = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{
           Beschriftung(seite, QStringLiteral("codebase:")), Text8,
           Beschriftung(seite, QStringLiteral("archive:")), Text9,
           Beschriftung(seite, QStringLiteral("halign:")), Combo1,
           Beschriftung(seite, QStringLiteral("valign:")), Combo2, Command1, Command2})
    zeile->addWidget(w);
  spalte->addLayout(zeile);
  return seite;
}

QWidget* TexEdit::MathMLSeiteBauen() {
  mathmlSeite_ = new QWidget;
  auto* spalte = new QVBoxLayout(mathmlSeite_);
  // Text4 and WebBrowser2 are in no layout; the filter sees this widget's resizes so
  // MathMLPlatzieren can place them.
  mathmlLinks_ = new QWidget(mathmlSeite_);  // script box and preview, placed by MathMLPlatzieren
  mathmlLinks_->installEventFilter(this);
  Text4 = new QPlainTextEdit(mathmlLinks_);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setStyleSheet(QString::fromLatin1(kFeldStil));
  WebBrowser2 = new Browsersteuerung(mathmlLinks_);
  WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
  spalte->addWidget(mathmlLinks_, 1);
  Option1 = new QRadioButton(QStringLiteral("für MathML Player"), mathmlSeite_);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option2 = new QRadioButton(QStringLiteral("nur MathML"), mathmlSeite_);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option1->setChecked(true);
  Check2 = Haken(mathmlSeite_, QStringLiteral("Check2"), QStringLiteral("Formel mit Zeilenumbruch"));
  Check3 = Haken(mathmlSeite_, QStringLiteral("Check3"), QStringLiteral("Formel in Tabelle einbinden"));
  UpDown5 = new QSpinBox(mathmlSeite_);
  UpDown5->setObjectName(QStringLiteral("UpDown5"));
  // 0 shows "keine" instead of a number.
  UpDown5->setRange(0, 7);
  UpDown5->setSpecialValueText(QStringLiteral("keine"));
  Combo4 = Liste(mathmlSeite_, QStringLiteral("Combo4"),
                 {QStringLiteral("keine"), QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                  QStringLiteral("Comic Sans MS")});
  Command3 = Knopf(mathmlSeite_, QStringLiteral("Command3"), QStringLiteral("MathML-Script aktuallisieren"));
  Command4 = Knopf(mathmlSeite_, QStringLiteral("Command4"), QStringLiteral("Script kopieren"));
  Command5 = Knopf(mathmlSeite_, QStringLiteral("Command5"), QStringLiteral("Ansicht aktualisieren"));
  Command6 = Knopf(mathmlSeite_, QStringLiteral("Command6"), QStringLiteral("Sammeln"));
  auto* optionen = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{
           Option1, Option2, Check2, Check3, Beschriftung(mathmlSeite_, QStringLiteral("Schriftgröße")),
           UpDown5, Beschriftung(mathmlSeite_, QStringLiteral("Schriftart")), Combo4})
    optionen->addWidget(w);
  optionen->addStretch();
  auto* knoepfe = new QHBoxLayout;
  for (QPushButton* k : {Command3, Command4, Command5, Command6}) knoepfe->addWidget(k);
  knoepfe->addStretch();
  spalte->addLayout(optionen);
  spalte->addLayout(knoepfe);
  return mathmlSeite_;
}

void TexEdit::UntenBauen() {
  unten_ = new QWidget(this);
  auto* zeile = new QHBoxLayout(unten_);
  zeile->setContentsMargins(0, 0, 0, 0);
  // The last argument checks the box: automatic updates are on by default.
  Check4 = Haken(unten_, QStringLiteral("Check4"), QStringLiteral("automatisch aktualisieren"), true);
  Check5 = Haken(unten_, QStringLiteral("Check5"), QStringLiteral("automatisch kopieren"));
  Command7 = Knopf(unten_, QStringLiteral("Command7"), QStringLiteral("Öffnen"));
  Command8 = Knopf(unten_, QStringLiteral("Command8"), QStringLiteral("Speichern unter"));
  Command9 = Knopf(unten_, QStringLiteral("Command9"), QStringLiteral("Einstellungen speichern"));
  Command10 = Knopf(unten_, QStringLiteral("Command10"), QStringLiteral("Schließen"));
  zeile->addWidget(Check4);
  zeile->addWidget(Check5);
  zeile->addStretch();
  for (QPushButton* k : {Command7, Command8, Command9, Command10}) zeile->addWidget(k);
}

// Places in twips: the tab control 380 narrower than the window, the formula
// and TeX fields 320 narrower; on the MathML page the script box is a third of
// the tab control minus 30, the preview starts at a third plus 30 and is two
// thirds minus 220 wide.
void TexEdit::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  const int b = width();
  auto t = [this](double twips) { return Twips(twips, this); };
  formelLabel_->setGeometry(t(120), t(60), t(2000), t(240));
  Combo3->setGeometry(t(120), t(300), b - t(320), t(330));
  texLabel_->setGeometry(t(120), t(700), t(2000), t(240));
  Text2->setGeometry(t(120), t(940), b - t(320), t(300));
  const int tabBreite = b - t(380);
  SSTab1->setGeometry(t(120), t(1380), tabBreite, height() - t(1380) - t(620));
  unten_->setGeometry(t(120), height() - t(540), b - t(320), t(420));
  // The MathML page may not be resized yet here; the event filter places it again when
  // mathmlLinks_ gets its size.
  MathMLPlatzieren();
}

void TexEdit::MathMLPlatzieren() {
  const int tabBreite = SSTab1->width(), hoehe = mathmlLinks_->height();
  // Example in twips: a tab control 15000 wide gives a script box 4970 wide and a preview starting
  // at 5030, 9780 wide.
  Text4->setGeometry(0, 0, tabBreite / 3 - Twips(30, this), hoehe);
  WebBrowser2->setGeometry(tabBreite / 3 + Twips(30, this), 0, 2 * tabBreite / 3 - Twips(220, this),
                           hoehe);
}

bool TexEdit::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The resize goes on to the base handling; the filter only places the children.
  if (objekt == mathmlLinks_ && ereignis->type() == QEvent::Resize) MathMLPlatzieren();
  // Keys can reach either the combo box or its line edit, so both are checked.
  if ((objekt == Combo3 || objekt == Combo3->lineEdit()) && ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      FormelUebernehmen();
      // Returning true consumes the key, so the combo box does not act on Enter itself.
      return true;
    }
    if (taste == Qt::Key_Escape) {
      ListeneintragEntfernen();
      // Escape is consumed as well, so only the editor's own removal takes place.
      return true;
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace orvalo
