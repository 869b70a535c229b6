// The formula editor driven as a user would: typing formulas, collecting
// them, saving and reopening a list, handing out scripts, saving settings.
#include <QApplication>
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
#include <QtTest>

#include <filesystem>
#include <memory>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "formula/fenster/texedit.h"
#include "formula/formeleditor.h"
#include "formula/mathml.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"
#include "gui/webumgebung.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be read yields the text "FEHLT", so a failed comparison shows a
// readable value instead of an empty optional.
std::string Lesen(const fs::path& datei) { return TextDateiLesen(datei).value_or("FEHLT"); }

// Key by key; umlauts as key events that carry their text.
void Tippen(TexEdit& t, const QString& text) {
  // Clearing the edit text first makes each call type a fresh formula instead of appending to the
  // one before.
  t.Combo3->setEditText(QString());
  for (QChar c : text) {
    // ASCII characters go through keyClick with their Latin-1 key; others such as "ä" or "·" have
    // no key code and are sent as Key_unknown events that carry the character as text.
    if (c.unicode() < 128)
      QTest::keyClick(t.Combo3->lineEdit(), c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, t.Combo3->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace

// Each slot builds its own editor through Neu; kopiert_ collects what the editor would have put on
// the clipboard, dialogTitel_ the titles of the file dialogs it asked for, and dialogAntwort_ is
// the path every such dialog returns.
class TexEditTest : public QObject {
  Q_OBJECT
  QStringList kopiert_;
  QString dialogAntwort_;
  QStringList dialogTitel_;

  std::unique_ptr<TexEdit> Neu() {
    auto t = std::make_unique<TexEdit>();
    // Copies land in kopiert_ instead of the system clipboard, so tests can compare them and leave
    // the desktop alone.
    t->zwischenablage = [this](const QString& text) { kopiert_ << text; };
    // No dialog is shown: the title is recorded and dialogAntwort_ returned, and an empty answer
    // plays the part of a cancelled dialog (see the second Command7 click below).
    t->dateiDialog = [this](bool, const QString& titel, const QString&) {
      dialogTitel_ << titel;
      return dialogAntwort_;
    };
    return t;
  }

 private slots:
  // Runs once before all tests; every file check below works inside this program folder.
  void initTestCase() { QVERIFY(ProgrammverzeichnisEinrichten()); }

  void init() {
    kopiert_.clear();
    dialogTitel_.clear();
    // The settings file and the preview pages are removed before each test, so existence checks
    // and settings read back depend only on the current test.
    fs::remove(Programmverzeichnis() / "formel.txt");
    for (const char* seite : {"formel.htm", "mathml.htm", "mathml.xhtml"})
      fs::remove(Programmverzeichnis() / "Formel" / seite);
  }

  void OeffnenMitDesignwerten() {
    auto t = Neu();
    QCOMPARE(t->windowTitle(), QStringLiteral("Formeleditor für TEX und MathML"));
    QCOMPARE(t->objectName(), QStringLiteral("TexEdit"));
    QVERIFY(t->Combo3->currentText().isEmpty());
    QCOMPARE(t->SSTab1->count(), 5);
    QCOMPARE(t->SSTab1->tabText(4), QStringLiteral("Sonderzeichen"));
    QVERIFY(t->Check4->isChecked());
    QVERIFY(!t->Check5->isChecked());
    QCOMPARE(t->Combo1->currentText(), QStringLiteral("center"));
    QCOMPARE(t->UpDown5->text(), QStringLiteral("keine"));
    // The pages load asynchronously, so the URL and title are polled instead of checked once.
    QTRY_VERIFY(t->WebBrowser3->url().toString().endsWith(QStringLiteral("/Formel/sonder.htm")));
    QTRY_COMPARE(t->WebBrowser3->title(), QStringLiteral("Sonderzeichen im Formeleditor"));
  }

  // Typing rebuilds the TeX text, the HTML script, the MathML script and both
  // preview files; "*" becomes the multiplication dot.
  void TippenAktualisiertAlles() {
    auto t = Neu();
    Tippen(*t, QStringLiteral("Fläche = a*b"));
    // The "*" is turned into "·" in the formula field itself, and the hidden Text1 mirrors the
    // same text.
    QCOMPARE(t->Combo3->currentText(), QStringLiteral("Fläche = a·b"));
    QCOMPARE(t->Text1->text(), QStringLiteral("Fläche = a·b"));
    QCOMPARE(t->Text2->text(), QString::fromUtf8(" \\, Fläche \\, = \\, a \\cdot b"));
    QVERIFY(t->Text3->toPlainText().contains(QStringLiteral("tex-chtml.js")));
    QVERIFY(t->Text4->toPlainText().contains(QStringLiteral("<m:mi>ä</m:mi>")));
    const fs::path ordner = Programmverzeichnis() / "Formel";
    QVERIFY(Lesen(ordner / "formel.htm").find("\\[ \\, Fläche") != std::string::npos);
    const std::string mathml = Lesen(ordner / "mathml.htm");
    // The MathML page keeps the formula in a comment right after the body tag, with CRLF line
    // ends.
    QVERIFY(mathml.find("<BODY bgcolor=\"#FFFFE7\">\r\n<!-- Beginn Formel:  Fläche = a·b  -->") !=
            std::string::npos);
    QVERIFY(mathml.find("seite.js") != std::string::npos);
    // Unbalanced parentheses of a root leave the TeX field as it was.
    t->Combo3->setEditText(QStringLiteral("x^2"));
    t->Combo3->setEditText(QStringLiteral("sqrt(x"));
    // " \, x^2" is what "x^2" produced, so the unbalanced root did not overwrite it.
    QCOMPARE(t->Text2->text(), QStringLiteral(" \\, x^2"));
  }

  void OhneAutomatikNurAufKnopfdruck() {
    auto t = Neu();
    t->Check4->setChecked(false);
    Tippen(*t, QStringLiteral("x^2"));
    // With Check4 off, typing builds neither script nor preview file; Command1 then does it on
    // demand.
    QVERIFY(t->Text2->text().isEmpty());
    QVERIFY(t->Text4->toPlainText().isEmpty());
    QVERIFY(!fs::exists(Programmverzeichnis() / "Formel" / "formel.htm"));
    t->Command1->click();
    QCOMPARE(t->Text2->text(), QStringLiteral(" \\, x^2"));
    QVERIFY(t->Text4->toPlainText().contains(QStringLiteral("<m:msup>")));
  }

  void ListeSammelnSpeichernOeffnen() {
    auto t = Neu();
    const QStringList formeln = {QStringLiteral("x^2 = 4"), QStringLiteral("Höhe h = 5 %"),
                                 QStringLiteral("vek(AB) = vec(1|2|3)")};
    for (const QString& f : formeln) {
      Tippen(*t, f);
      // Return is caught by the editor's event filter, which takes the typed formula into the
      // list.
      QTest::keyClick(t->Combo3, Qt::Key_Return);
    }
    QCOMPARE(t->Combo3->count(), 3);
    // Escape removes the chosen entry.
    Tippen(*t, QStringLiteral("weg"));
    QTest::keyClick(t->Combo3, Qt::Key_Return);
    QCOMPARE(t->Combo3->count(), 4);
    // Escape is caught the same way and removes the entry "weg" taken in just before, so three
    // remain.
    QTest::keyClick(t->Combo3, Qt::Key_Escape);
    QCOMPARE(t->Combo3->count(), 3);

    QTemporaryDir ordner;
    // The answer has no extension; the file is expected as liste.fxt, so saving adds it.
    dialogAntwort_ = ordner.filePath(QStringLiteral("liste"));
    t->Command8->click();
    QCOMPARE(dialogTitel_.last(), QStringLiteral("Speichern unter"));
    const std::string datei = Lesen(ordner.filePath(QStringLiteral("liste.fxt")).toStdString());
    // The file holds the formulas in list order, each ended by CRLF.
    QCOMPARE(QString::fromStdString(datei), formeln.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    auto zwei = Neu();
    // The second window gets the same extensionless answer and is expected to load the three saved
    // formulas, choose the first and put it into Text1.
    zwei->Command7->click();
    QCOMPARE(dialogTitel_.last(), QStringLiteral("Öffnen einer Formeldatei"));
    QCOMPARE(zwei->Combo3->count(), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(zwei->Combo3->itemText(i), formeln[i]);
    QCOMPARE(zwei->Combo3->currentText(), formeln[0]);
    QCOMPARE(zwei->Text1->text(), formeln[0]);
    // A cancelled dialog changes nothing.
    dialogAntwort_.clear();
    zwei->Command7->click();
    QCOMPARE(zwei->Combo3->count(), 3);
  }

  void SkripteAusgebenUndSammeln() {
    auto t = Neu();
    Tippen(*t, QStringLiteral("a = b"));
    t->Command4->click();
    // Command4 copies the MathML script (Text4), Command2 the HTML script (Text3).
    QCOMPARE(kopiert_.last(), t->Text4->toPlainText());
    t->Command2->click();
    QCOMPARE(kopiert_.last(), t->Text3->toPlainText());
    t->Command6->click();
    t->Command6->click();
    // Each Command6 click appends "\n\n" plus the MathML script to Text5, so two clicks on an
    // empty Text5 give this text.
    QCOMPARE(t->Text5->toPlainText(), QStringLiteral("\n\n") + t->Text4->toPlainText() +
                                          QStringLiteral("\n\n") + t->Text4->toPlainText());
    // Automatic copy: the HTML script on the TeX pages, the MathML script on
    // the MathML and "Ablage" pages.
    t->Check5->setChecked(true);
    kopiert_.clear();
    Tippen(*t, QStringLiteral("y"));
    // Tab 0 is the TeX page, so the HTML script is copied; tab 3 is "Ablage", where the MathML
    // script is copied.
    QCOMPARE(kopiert_.last(), t->Text3->toPlainText());
    t->SSTab1->setCurrentIndex(3);
    Tippen(*t, QStringLiteral("z"));
    QCOMPARE(kopiert_.last(), t->Text4->toPlainText());
  }

  void MathMLOptionen() {
    auto t = Neu();
    t->Check3->setChecked(true);
    Tippen(*t, QStringLiteral("a = b"));
    // With Check3 the test expects a table, right-aligned first cell, for a formula with "=" and
    // none for "a + b"; font size 0 ("keine") gives the empty size attribute.
    QVERIFY(t->Text4->toPlainText().startsWith(QStringLiteral("<table>\n<tr>\n<td align=\"right\">\n<font size=\"\" face=\"\">")));
    Tippen(*t, QStringLiteral("a + b"));
    QVERIFY(!t->Text4->toPlainText().contains(QStringLiteral("<table>")));
    t->UpDown5->setValue(3);
    // Changing the size alone rebuilds the script: value 3 appears in the font tag.
    QVERIFY(t->Text4->toPlainText().contains(QStringLiteral("<font size=\"3\" face=\"\">")));
    t->Option2->setChecked(true);
    // "nur MathML" plus Command3 gives a plain math element and writes mathml.xhtml, which the
    // MathML preview then shows.
    t->Command3->click();
    QVERIFY(t->Text4->toPlainText().contains(QStringLiteral("<math xmlns=")));
    QVERIFY(fs::exists(Programmverzeichnis() / "Formel" / "mathml.xhtml"));
    QTRY_VERIFY(t->WebBrowser2->url().toString().endsWith(QStringLiteral("mathml.xhtml")));
  }

  void EinstellungenSpeichernUndLesen() {
    {
      auto t = Neu();
      t->Text6->setText(QStringLiteral("12AB0F"));
      t->UpDown[0]->setValue(20);
      t->Combo1->setCurrentText(QStringLiteral("left"));
      t->Check5->setChecked(true);
      t->Command9->click();
      // Command9 writes formel.txt with exactly the text FormelEinstellungenText makes from the
      // current settings.
      QCOMPARE(Lesen(Programmverzeichnis() / "formel.txt"), FormelEinstellungenText(t->Einstellungen()));
    }
    auto t = Neu();
    QCOMPARE(t->Text6->text(), QStringLiteral("12AB0F"));
    QCOMPARE(t->UpDown[0]->value(), 20);
    // "left" was chosen before saving, but the new window shows "center": the test expects the
    // alignment not to come back from formel.txt.
    QCOMPARE(t->Combo1->currentText(), QStringLiteral("center"));
    QVERIFY(t->Check5->isChecked());
    // The colour sample shows the colour.
    QVERIFY(t->Picture1->styleSheet().contains(QStringLiteral("#12ab0f")));
  }

  void Groesse() {
    auto t = Neu();
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.get()));
    t->resize(Twips(20000, t.get()), t->height());
    // Only the width follows resize; the height stays fixed at 7405 twips.
    QCOMPARE(t->height(), Twips(7405, t.get()));
    QCOMPARE(t->SSTab1->width(), t->width() - Twips(380, t.get()));
    QCOMPARE(t->Combo3->width(), t->width() - Twips(320, t.get()));
    t->resize(100, 100);
    // Shrinking to 100 pixels stops at the minimum width.
    QVERIFY(t->width() >= Twips(15295, t.get()));
    t->SSTab1->setCurrentIndex(2);
    QTRY_VERIFY(t->WebBrowser2->isVisible());
    // The MathML page's geometry is only checked once that page is shown.
    QCOMPARE(t->Text4->width(), t->SSTab1->width() / 3 - Twips(30, t.get()));
    t->SSTab1->setCurrentIndex(0);
    QVERIFY(!t->WebBrowser2->isVisible());
  }
};

int main(int argc, char** argv) {
  // Set up before the QApplication is created.
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  TexEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "texedit_qtest.moc"
