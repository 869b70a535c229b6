// The formula editor's handlers: every change of the formula rebuilds the TeX
// page and the MathML script (when "automatisch aktualisieren" is on), the
// buttons hand them out, the bottom bar loads and saves lists and settings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

#include "common/textdatei.h"
#include "formula/fenster/texedit.h"
#include "formula/mathml.h"
#include "gui/bausteine.h"
#include "gui/browser.h"

namespace orvalo {
namespace {

// Tab indices of SSTab1. FormelGeaendert uses them to pick what goes to the clipboard: the TeX and
// HTML tabs copy Text3, the MathML and Ablage tabs copy Text4. SeiteGewechselt shows WebBrowser2
// only on kMathML.
enum Seite { kTex = 0, kHtml = 1, kMathML = 2, kAblage = 3 };

const QString kFxtSpeichern = QStringLiteral("*.fxt (FormelTXT)|*.fxt|*.* (alle Dateien)|*.*");
const QString kFxtOeffnen = QStringLiteral("*.fxt (FormelText)|*.fxt|*.* (alle Dateien)|*.*");

// The logic writes CR LF; the text boxes and the clipboard hold LF.
QString Box(const std::string& text) { return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Uses Windows-1252 when the whole text survives that code page, otherwise UTF-8. It returns what
// TextDateiSchreiben reports.
bool Schreiben(const std::filesystem::path& datei, const std::string& text) {
  return TextDateiSchreiben(datei, text, PasstInWindows1252(text) ? Kodierung::Windows1252 : Kodierung::Utf8);
}

}  // namespace

void TexEdit::Verbinden() {
  // setEditText with the replaced text fires editTextChanged again, and that second call finds no
  // "*" and mirrors into Text1. The return keeps the first call from mirroring the unreplaced
  // text. The cursor is restored because the replacement swaps one character for one: "a*b" with
  // the cursor at 2 becomes "a·b" with the cursor still at 2.
  connect(Combo3, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // Typing "*" gives the multiplication dot.
    if (text.contains(QLatin1Char('*'))) {
      const int stelle = Combo3->lineEdit()->cursorPosition();
      Combo3->setEditText(QString(text).replace(QLatin1Char('*'), QChar(0x00B7)));
      Combo3->lineEdit()->setCursorPosition(stelle);
      return;
    }
    Text1->setText(text);
  });
  // Text1 is the only place Formel() reads, so formula edits reach the handlers only through this
  // mirror.
  connect(Text1, &QLineEdit::textChanged, this, &TexEdit::FormelGeaendert);
  connect(Command1, &QPushButton::clicked, this, &TexEdit::Aktualisieren);
  // The label is set before Aktualisieren because AppletEinstellungen reads width and height from
  // Label1 and Label2, not from the scroll bars.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int w) {
    Label1->setNum(w);
    Aktualisieren();
  });
  connect(HScroll2, &QScrollBar::valueChanged, this, [this](int w) {
    Label2->setNum(w);
    Aktualisieren();
  });
  for (QSpinBox* s : UpDown) connect(s, &QSpinBox::valueChanged, this, &TexEdit::Aktualisieren);
  connect(Command2, &QPushButton::clicked, this, [this] { Kopieren(Text3->toPlainText()); });
  connect(Command3, &QPushButton::clicked, this, &TexEdit::MathMLSkriptAktualisieren);
  connect(Command4, &QPushButton::clicked, this, [this] { Kopieren(Text4->toPlainText()); });
  connect(Command5, &QPushButton::clicked, this, &TexEdit::AnsichtAktualisieren);
  connect(Command6, &QPushButton::clicked, this, &TexEdit::Sammeln);
  // MathML font size and name rebuild the script only while "automatisch aktualisieren" is on.
  auto schriftGeaendert = [this] {
    if (Check4->isChecked()) MathMLSkriptAktualisieren();
  };
  connect(UpDown5, &QSpinBox::valueChanged, this, schriftGeaendert);
  connect(Combo4, &QComboBox::currentTextChanged, this, schriftGeaendert);
  connect(Text6, &QLineEdit::textChanged, this, [this] { FarbeZeigen(Text6, Picture1); });
  connect(Text7, &QLineEdit::textChanged, this, [this] { FarbeZeigen(Text7, Picture2); });
  connect(SSTab1, &QTabWidget::currentChanged, this, &TexEdit::SeiteGewechselt);
  connect(Command7, &QPushButton::clicked, this, &TexEdit::Oeffnen);
  connect(Command8, &QPushButton::clicked, this, &TexEdit::SpeichernUnter);
  connect(Command9, &QPushButton::clicked, this, &TexEdit::EinstellungenSpeichern);
  connect(Command10, &QPushButton::clicked, this, &QWidget::close);
  // textChanged fires only on later edits, so the samples are drawn once here for the texts the
  // fields already hold.
  FarbeZeigen(Text6, Picture1);
  FarbeZeigen(Text7, Picture2);
}

std::string TexEdit::Formel() const { return Text1->text().toStdString(); }

std::filesystem::path TexEdit::VorschauOrdner() const { return programmverzeichnis_ / "Formel"; }

// Every value is taken as the text a control shows, including the spin boxes' text(). modus is
// always 2 here.
TexEinstellungen TexEdit::AppletEinstellungen() const {
  TexEinstellungen e;
  e.schriftgroesse1 = UpDown[0]->text().toStdString();
  e.schriftgroesse2 = UpDown[1]->text().toStdString();
  e.schriftgroesse3 = UpDown[2]->text().toStdString();
  e.schriftgroesse4 = UpDown[3]->text().toStdString();
  e.breite = Label1->text().toStdString();
  e.hoehe = Label2->text().toStdString();
  e.halign = Combo1->currentText().toStdString();
  e.valign = Combo2->currentText().toStdString();
  e.formelFarbe = S(Text6);
  e.seitenFarbe = S(Text7);
  e.modus = 2;
  return e;
}

// The TeX text into "TEX - Script:", the formula block onto the HTML page,
// the page into Formel/formel.htm. Unbalanced parentheses change nothing.
bool TexEdit::TexSeiteSchreiben() {
  const TexSeite seite = TexSeiteErzeugen(Formel(), AppletEinstellungen());
  // On failure Text2, Text3 and formel.htm keep the previous formula's content. FormelGeaendert
  // then skips navigation, while Aktualisieren still reloads the old page.
  if (seite.tex.empty()) return false;
  Text2->setText(Q(seite.tex));
  Text3->setPlainText(Box(seite.block));
  // The Formel folder must exist before writing. This overload of create_directories throws
  // filesystem_error if it cannot be created.
  std::filesystem::create_directories(VorschauOrdner());
  return Schreiben(VorschauOrdner() / "formel.htm", seite.seite);
}

// Writes mathml.htm straight from the converted formula, without the table, line-break or font
// options of MathMLSkriptAktualisieren.
void TexEdit::MathMLT(const std::string& formel) {
  std::filesystem::create_directories(VorschauOrdner());
  Schreiben(VorschauOrdner() / "mathml.htm", MathMLVorschauSeite(MathMLUmwandeln(formel, "") + "\r\n"));
  WebBrowser2->Navigate(Q((VorschauOrdner() / "mathml.htm").string()));
}

// Order: MathML preview, then the TeX page, then the MathML script. The script step also refreshes
// the MathML view because Check4 is known to be on here.
void TexEdit::FormelGeaendert() {
  if (!Check4->isChecked()) return;
  MathMLT(Formel());
  if (TexSeiteSchreiben()) WebBrowser1->Navigate(Q((VorschauOrdner() / "formel.htm").string()));
  MathMLSkriptAktualisieren();
  if (!Check5->isChecked()) return;
  const int seite = SSTab1->currentIndex();
  if (seite == kTex || seite == kHtml) Kopieren(Text3->toPlainText());
  if (seite == kMathML || seite == kAblage) Kopieren(Text4->toPlainText());
}

// Runs whether or not "automatisch aktualisieren" is on. It copies only the HTML block, whichever
// tab is shown.
void TexEdit::Aktualisieren() {
  TexSeiteSchreiben();
  MathMLSkriptAktualisieren();
  if (Check5->isChecked()) Kopieren(Text3->toPlainText());
  WebBrowser1->Navigate(Q((VorschauOrdner() / "formel.htm").string()));
}

void TexEdit::MathMLSkriptAktualisieren() {
  MathMLOptionen o;
  o.mathPlayer = Option1->isChecked();
  o.zeilenumbruch = Check2->isChecked();
  o.tabelle = Check3->isChecked();
  // 0 becomes "keine", which SchriftTag turns into an empty size attribute; 3 becomes "3".
  o.groesse = UpDown5->value() == 0 ? "keine" : std::to_string(UpDown5->value());
  o.schriftart = Combo4->currentText().toStdString();
  Text4->setPlainText(Box(MathMLSkript(Formel(), o)));
  if (Check4->isChecked()) AnsichtAktualisieren();
}

void TexEdit::AnsichtAktualisieren() {
  std::filesystem::create_directories(VorschauOrdner());
  // Box turned CR LF into LF for the text box, so this restores CR LF before writing. The player
  // option gives the .htm page, "nur MathML" gives the .xhtml page.
  const std::string skript = Text4->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
  const std::filesystem::path datei =
      VorschauOrdner() / (Option1->isChecked() ? "mathml.htm" : "mathml.xhtml");
  Schreiben(datei, Option1->isChecked() ? MathMLVorschauSeite(skript) : MathMLXhtmlSeite(skript));
  WebBrowser2->Navigate(Q(datei.string()));
}

void TexEdit::Sammeln() {
  // Always inserts a blank line before the script, even when Ablage is still empty.
  Text5->setPlainText(Text5->toPlainText() + QStringLiteral("\n\n") + Text4->toPlainText());
}

void TexEdit::Kopieren(const QString& text) {
  if (zwischenablage) zwischenablage(text);
}

void TexEdit::FormelUebernehmen() {
  const QString text = Combo3->currentText();
  // Duplicates are added again; only an empty text is skipped.
  if (!text.isEmpty()) Combo3->addItem(text);
}

void TexEdit::ListeneintragEntfernen() {
  // findText matches exactly and case-sensitively. Only the first matching entry is removed.
  const int eintrag = Combo3->findText(Combo3->currentText());
  if (eintrag >= 0) Combo3->removeItem(eintrag);
}

// Without a dateiDialog nothing happens. Only the list entries are saved, not an edited text that
// was never taken over with Enter.
void TexEdit::SpeichernUnter() {
  const QString name = dateiDialog ? dateiDialog(true, QStringLiteral("Speichern unter"), kFxtSpeichern) : QString();
  if (name.isEmpty()) return;
  std::vector<std::string> formeln;
  for (int i = 0; i < Combo3->count(); ++i) formeln.push_back(Combo3->itemText(i).toStdString());
  Schreiben(MitFxtEndung(name.toStdString()), FormelListeText(formeln));
}

void TexEdit::Oeffnen() {
  const QString name =
      dateiDialog ? dateiDialog(false, QStringLiteral("Öffnen einer Formeldatei"), kFxtOeffnen) : QString();
  if (name.isEmpty()) return;
  const auto text = TextDateiLesen(MitFxtEndung(name.toStdString()));
  // An unreadable file leaves the current list untouched.
  if (!text) return;
  Combo3->clear();
  for (const std::string& formel : FormelListeLesen(*text)) Combo3->addItem(Q(formel));
  // setEditText goes through Combo3's edit handler, so the first loaded formula reaches Text1 and
  // FormelGeaendert.
  Combo3->setEditText(Combo3->count() > 0 ? Combo3->itemText(0) : QString());
}

// halign and valign keep their defaults because no control feeds them.
FormelEinstellungen TexEdit::Einstellungen() const {
  FormelEinstellungen e;
  e.formelFarbe = S(Text6);
  e.hintergrund = S(Text7);
  e.codebase = S(Text8);
  e.archive = S(Text9);
  e.schrift1 = UpDown[0]->text().toStdString();
  e.schrift2 = UpDown[1]->text().toStdString();
  e.schrift3 = UpDown[2]->text().toStdString();
  e.schrift4 = UpDown[3]->text().toStdString();
  e.mathmlGroesse = UpDown5->text().toStdString();
  e.mathmlSchriftart = Combo4->currentText().toStdString();
  e.automatischAktualisieren = Check4->isChecked();
  e.automatischKopieren = Check5->isChecked();
  return e;
}

void TexEdit::EinstellungenSpeichern() {
  Schreiben(programmverzeichnis_ / "formel.txt", FormelEinstellungenText(Einstellungen()));
}

void TexEdit::EinstellungenLesen() {
  const auto text = TextDateiLesen(programmverzeichnis_ / "formel.txt");
  // Without a readable formel.txt the controls keep their current values.
  if (text) EinstellungenSetzen(FormelEinstellungenLesen(*text));
}

void TexEdit::EinstellungenSetzen(const FormelEinstellungen& e) {
  Text6->setText(Q(e.formelFarbe));
  Text7->setText(Q(e.hintergrund));
  Text8->setText(Q(e.codebase));
  Text9->setText(Q(e.archive));
  const std::string* groessen[] = {&e.schrift1, &e.schrift2, &e.schrift3, &e.schrift4};
  for (int i = 0; i < 4; ++i) {
    // Blocked so each restored value does not trigger Aktualisieren. A font size that is not a
    // number leaves its spin box unchanged.
    const QSignalBlocker s(UpDown[i]);
    bool zahl = false;
    const int wert = Q(*groessen[i]).toInt(&zahl);
    if (zahl) UpDown[i]->setValue(wert);
  }
  // These are set regardless of e.halign and e.valign.
  Combo1->setCurrentText(QStringLiteral("center"));
  Combo2->setCurrentText(QStringLiteral("middle"));
  // Blocked to avoid rebuilding the MathML script. A non-numeric size gives toInt 0, the same as
  // "keine". Text6 and Text7 stay unblocked so their colour samples follow.
  const QSignalBlocker s5(UpDown5), s4(Combo4);
  UpDown5->setValue(e.mathmlGroesse == "keine" ? 0 : Q(e.mathmlGroesse).toInt());
  Combo4->setCurrentText(Q(e.mathmlSchriftart));
  Check4->setChecked(e.automatischAktualisieren);
  Check5->setChecked(e.automatischKopieren);
}

void TexEdit::FarbeZeigen(QLineEdit* feld, QLabel* probe) {
  bool gueltig = false;
  // Only the last six characters count after trimming: "#FFFFE7" gives 0xFFFFE7 and the style
  // "#ffffe7". "FF" is padded to "#0000ff". Text that is not hex leaves only the grey border.
  const unsigned wert = feld->text().trimmed().right(6).toUInt(&gueltig, 16);
  probe->setStyleSheet(gueltig ? QStringLiteral("background-color: #%1; border: 1px solid gray;")
                                     .arg(wert, 6, 16, QLatin1Char('0'))
                               : QStringLiteral("border: 1px solid gray;"));
}

void TexEdit::SeiteGewechselt(int index) { WebBrowser2->setVisible(index == kMathML); }

}  // namespace orvalo
