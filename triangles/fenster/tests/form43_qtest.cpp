// The right-triangles window driven through its fields and buttons: a school
// triangle, the messages, CE, the history, the display choice, the drawing,
// printing and the formula and animation pages.
#include <QApplication>
#include <QStyle>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "triangles/fenster/dreieckbild.h"
#include "triangles/fenster/form43.h"
#include "triangles/rechtwinklig.h"
#include "triangles/fenster/tests/fensterhilfen.h"

using namespace orvalo;
using namespace orvalo::testhilfe;

// Drives Form43 through its widgets, which it finds by object name. Beeps are counted, and
// printing fails the test unless the test allows it.
class Form43Test : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  // Beeps in the current test; init resets the count.
  int piepser_ = 0;

  // Each test gets a fresh window; a print the test has not asked for fails it.
  std::unique_ptr<Form43> Neu() {
    auto f = std::make_unique<Form43>();
    f->piepen = [this] { ++piepser_; };
    f->drucken = [](const Druckauftrag&) { QFAIL("unerwarteter Druck"); };
    return f;
  }
  // Looks fields up by the object names Text1 … Text6 set when the window is built.
  static QLineEdit* Feld(Form43& f, int nr) {
    return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nr));
  }
  static void Eingeben(Form43& f, const QStringList& werte) {
    // value(i) gives an empty string past the list's end, so all six fields are always retyped:
    // {"3", "4"} also clears c, p, q and h.
    for (int i = 0; i < 6; ++i) Tippen(Feld(f, i + 1), werte.value(i));
  }
  static void Klicken(Form43& f, const char* knopf) {
    QPushButton* k = f.findChild<QPushButton*>(QString::fromLatin1(knopf));
    // Reports a missing button by its name.
    QVERIFY2(k, knopf);
    QTest::mouseClick(k, Qt::LeftButton);
  }
  static QStringList Felder(Form43& f) {
    QStringList texte;
    for (int i = 1; i <= 6; ++i) texte << Feld(f, i)->text();
    return texte;
  }
  static QString Text(Form43& f, const char* name) {
    return f.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  static QString Verlauf(Form43& f) {
    return f.findChild<QPlainTextEdit*>(QStringLiteral("Text7"))->toPlainText();
  }

 private slots:
  // Points TRIVOX_HOME at the scratch directory; formelnUndAnimation puts its pages and program
  // there and expects the window to find them.
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("TRIVOX_HOME", QFile::encodeName(home_.path()));
  }
  void init() { piepser_ = 0; }

  // A new window shows empty fields, only the history header, the graphic with the text box
  // hidden, and the colours and tooltip set by the constructor.
  void oeffnen() {
    auto f = Neu();
    QCOMPARE(f->windowTitle(), QStringLiteral("Rechtwinklige Dreiecke"));
    QCOMPARE(Felder(*f), QStringList(6, QString()));
    QCOMPARE(Verlauf(*f),
             QStringLiteral(" a      b       c       p       q       h       alfa   beta\n"));
    QCOMPARE(Text(*f, "Label20"), QStringLiteral("90°"));
    QVERIFY(!f->findChild<QWidget*>(QStringLiteral("Picture1"))->isHidden());
    QVERIFY(f->findChild<QWidget*>(QStringLiteral("Text7"))->isHidden());
    QCOMPARE(Feld(*f, 1)->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::Window),
             QColor(255, 255, 220));
    QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("Command2"))->toolTip(),
             QStringLiteral("löscht alle Werte"));
  }

  // The 3-4-5 triangle: c = √(9 + 16) = 5, p = a²/c = 9/5 = 1,80, q = 16/5 = 3,20, h = ab/c = 12/5
  // = 2,40.
  void dreiVierFuenf() {
    auto f = Neu();
    Eingeben(*f, {"3", "4"});
    Klicken(*f, "Command1");
    QCOMPARE(Felder(*f), (QStringList{"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}));
    QCOMPARE(Text(*f, "Label1"), QStringLiteral("36,87°"));
    QCOMPARE(Text(*f, "Label2"), QStringLiteral("53,13°"));
    QCOMPARE(Text(*f, "Label21"), QString());
    QCOMPARE(piepser_, 0);
    // The history line: each value from its fixed column, 65 characters.
    QString zeile(65, QLatin1Char(' '));
    const char* werte[] = {"3,00", "4,00", "5,00", "1,80", "3,20", "2,40", "36,87", "53,13"};
    // Columns are counted from 1: 53,13 starts at column 56, that is index 55, and ends at index
    // 59, so the 65-character line ends in five spaces.
    const int spalten[] = {1, 8, 16, 24, 32, 40, 48, 56};
    for (int i = 0; i < 8; ++i) {
      QString w = QString::fromLatin1(werte[i]);
      zeile.replace(spalten[i] - 1, w.size(), w);
    }
    QCOMPARE(Verlauf(*f).split(QLatin1Char('\n')).value(1), zeile);
    QVERIFY(!f->Picture1->Inhalt().Leer());
    // Enter in a field solves as well; a second triangle adds a second line.
    Eingeben(*f, {"", "", "4", "", "", "2"});
    QTest::keyClick(Feld(*f, 6), Qt::Key_Return);
    QCOMPARE(Felder(*f), (QStringList{"2,83", "2,83", "4,00", "2,00", "2,00", "2,00"}));
    QCOMPARE(Text(*f, "Label1"), QStringLiteral("45,00°"));
    // The header plus two rows, each ending in a newline.
    QCOMPARE(Verlauf(*f).count(QLatin1Char('\n')), 3);
  }

  void eingaben_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QStringList>("felder");  // after solving; empty: refused
    QTest::addColumn<QString>("meldung");
    const QString zwei = QString::fromUtf8(kZweiWerteMeldung.data(), kZweiWerteMeldung.size());
    const QString nicht = QStringLiteral("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.");
    // For a = 2,5 and b = 6: c = 6,5, p = 6,25/6,5 ≈ 0,96, q = 36/6,5 ≈ 5,54, h = 15/6,5 ≈ 2,31.
    const QStringList ergebnis{"2,50", "6,00", "6,50", "0,96", "5,54", "2,31"};
    QTest::newRow("Komma") << QStringList{"2,5", "6"} << ergebnis << QString();
    QTest::newRow("Bruch") << QStringList{"5/2", "6"} << ergebnis << QString();
    QTest::newRow("Punkt") << QStringList{"2.5", "6"} << ergebnis << QString();
    // c = 0 and p = −1 are ignored, so only a and b count and the result is the same.
    QTest::newRow("0 und negativ zählen nicht")
        << QStringList{"2,5", "6", "0", "-1"} << ergebnis << QString();
    QTest::newRow("drei Werte, auch passende")
        << QStringList{"3", "4", "5"} << QStringList() << zwei;
    QTest::newRow("ein Wert") << QStringList{"", "", "5"} << QStringList() << zwei;
    QTest::newRow("kein Wert") << QStringList{} << QStringList() << zwei;
    QTest::newRow("Unlesbares zählt als 0") << QStringList{"drei", "4"} << QStringList() << zwei;
    QTest::newRow("Kathete länger als Hypotenuse")
        << QStringList{"5", "", "3"} << QStringList() << nicht;
    // c = 4 allows h up to c/2 = 2, where p = q; h = 3 is more than that.
    QTest::newRow("h größer als c/2")
        << QStringList{"", "", "4", "", "", "3"} << QStringList() << nicht;
    QTest::newRow("p nicht kürzer als c")
        << QStringList{"", "", "4", "4"} << QStringList() << nicht;
  }
  void eingaben() {
    QFETCH(QStringList, eingabe);
    QFETCH(QStringList, felder);
    QFETCH(QString, meldung);
    auto f = Neu();
    // A solved 3-4-5 triangle comes first, so a refusal can be shown to leave the earlier results
    // in place.
    Eingeben(*f, {"3", "4"});
    Klicken(*f, "Command1");
    const QString verlaufVorher = Verlauf(*f);
    Eingeben(*f, eingabe);
    // The fields as typed, so a refusal can be checked to leave them exactly so.
    const QStringList getippt = Felder(*f);
    Klicken(*f, "Command1");
    QCOMPARE(Text(*f, "Label21"), meldung);
    if (felder.isEmpty()) {
      // Refused: a beep, the tooltip colour, and nothing else changes.
      QCOMPARE(piepser_, 1);
      QCOMPARE(Felder(*f), getippt);
      QCOMPARE(Verlauf(*f), verlaufVorher);
      QCOMPARE(Text(*f, "Label1"), QStringLiteral("36,87°"));
      QVERIFY(!f->Picture1->Inhalt().Leer());
      // A highlighted message takes the style's tooltip background.
      QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label21"))->palette().color(QPalette::Window),
               QApplication::style()->standardPalette().color(QPalette::ToolTipBase));
    } else {
      QCOMPARE(piepser_, 0);
      QCOMPARE(Felder(*f), felder);
      // The header, the 3-4-5 row and the new row.
      QCOMPARE(Verlauf(*f).count(QLatin1Char('\n')), 3);
    }
  }

  void ceLaesstVerlaufUndZeichnung() {
    auto f = Neu();
    // Shown and active, so the focus move by CE can be observed; QTRY_COMPARE below waits until it
    // arrives.
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    Eingeben(*f, {"3", "4"});
    Klicken(*f, "Command1");
    const QString verlauf = Verlauf(*f);
    const Zeichnung zeichnung = f->Picture1->Inhalt();
    Klicken(*f, "Command2");
    QCOMPARE(Felder(*f), QStringList(6, QString()));
    QCOMPARE(Text(*f, "Label1"), QString());
    QCOMPARE(Text(*f, "Label2"), QString());
    QCOMPARE(Verlauf(*f), verlauf);
    // CE does not touch Picture1, so the drawing keeps all its lines.
    QCOMPARE(f->Picture1->Inhalt().linien.size(), zeichnung.linien.size());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Feld(*f, 1)));
  }

  void grafikOderText() {
    auto f = Neu();
    QWidget* bild = f->findChild<QWidget*>(QStringLiteral("Picture1"));
    QWidget* text = f->findChild<QWidget*>(QStringLiteral("Text7"));
    // Clicking Option2 unchecks Option1, and Option1's handler switches the display.
    f->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    QVERIFY(bild->isHidden() && !text->isHidden());
    f->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
    QVERIFY(!bild->isHidden() && text->isHidden());
  }

  // The drawing in the window: black lines on white, and blank before.
  void zeichnungImFenster() {
    auto f = Neu();
    // A fixed size, and exposed before grab, so the widget has real geometry.
    f->resize(800, 600);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Before any solve the drawing is empty and paints white on white, so no dark pixel shows.
    QVERIFY(DunklerBereich(f->Picture1->grab().toImage()).isEmpty());
    Eingeben(*f, {"3", "4"});
    Klicken(*f, "Command1");
    QImage bild = f->Picture1->grab().toImage();
    QRect dunkel = DunklerBereich(bild);
    QVERIFY(!dunkel.isEmpty());
    QVERIFY(bild.rect().contains(dunkel));
    // To scale: the figure is 7 × 4.5 units wide and high with its margins;
    // it fills the box along one axis.
    QVERIFY(dunkel.width() > bild.width() / 2 || dunkel.height() > bild.height() / 2);
  }

  // Painted into a box inside a larger picture, the drawing keeps to the box
  // for thin, tiny and huge triangles; where the 1 cm bar fits, nothing
  // touches the box's edge either (so no vertex name is cut off).
  void zeichnungBleibtImKasten_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<bool>("ganz");
    QTest::newRow("3, 4") << QStringList{"3", "4"} << true;
    // c = 50 with h = 0,5 gives a long, flat triangle.
    QTest::newRow("flach") << QStringList{"", "", "50", "", "", "0,5"} << true;
    QTest::newRow("spitz") << QStringList{"1", "40"} << true;
    // Millions stand for a huge scale; for "winzig" the 1 cm bar may reach the edge, so only
    // containment is checked there.
    QTest::newRow("riesig") << QStringList{"3000000", "4000000"} << true;
    QTest::newRow("winzig") << QStringList{"0,003", "0,004"} << false;
  }
  void zeichnungBleibtImKasten() {
    QFETCH(QStringList, eingabe);
    QFETCH(bool, ganz);
    auto f = Neu();
    Eingeben(*f, eingabe);
    Klicken(*f, "Command1");
    QCOMPARE(Text(*f, "Label21"), QString());
    // A wide, a small and a tall box, each set 100 pixels into a white picture, so anything
    // painted outside the box lands on the margin and widens the dark region.
    for (QSize groesse : {QSize(400, 300), QSize(160, 120), QSize(300, 500)}) {
      QImage bild(groesse + QSize(200, 200), QImage::Format_RGB32);
      bild.fill(Qt::white);
      const QRect kasten(QPoint(100, 100), groesse);
      {
        // The painter ends with this block, so the image is finished before its pixels are read.
        QPainter maler(&bild);
        ZeichnungMalen(maler, f->Picture1->Inhalt(), kasten);
      }
      const QRect dunkel = DunklerBereich(bild);
      QVERIFY(!dunkel.isEmpty());
      const QByteArray fall = QByteArray::number(groesse.width()) + " x " +
                              QByteArray::number(groesse.height());
      QVERIFY2(kasten.contains(dunkel), fall.constData());
      // One pixel in from each side: nothing may touch the box's edge.
      if (ganz) QVERIFY(kasten.adjusted(1, 1, -1, -1).contains(dunkel));
    }
  }

  void druckenUndVorschau() {
    auto f = Neu();
    Eingeben(*f, {"3", "4"});
    Klicken(*f, "Command1");
    QTemporaryDir ablage;
    const QString pdf = ablage.filePath(QStringLiteral("verlauf.pdf"));
    int auftraege = 0;
    // Sends the job Drucken hands over to a PDF instead of a printer.
    f->drucken = [&](const Druckauftrag& auftrag) {
      ++auftraege;
      QPrinter drucker;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pdf);
      auftrag(drucker);
    };
    Klicken(*f, "Command5");
    QCOMPARE(auftraege, 1);
    // More than 500 bytes means a file with printed content.
    QVERIFY(QFileInfo(pdf).size() > 500);

    int seiten = 0;
    // Replaces the modal exec: the dialog is shown and events are processed so the preview lays
    // out its pages, which are then counted before the dialog closes.
    f->vorschauZeigen = [&](QPrintPreviewDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      seiten = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
      dialog.close();
    };
    Klicken(*f, "Command7");
    // One solved row fits on one page.
    QCOMPARE(seiten, 1);
  }

  // "Formeln" prefers the user's formula collection program, else opens the
  // shipped page at its anchor; "Animation" opens its page. Missing: nothing.
  void formelnUndAnimation() {
    auto f = Neu();
    Aufzeichnung auf;
    f->starter = auf.Aufzeichnender();
    Klicken(*f, "Command3");
    Klicken(*f, "Command4");
    // Without the pages in the scratch home, nothing is started or opened.
    QVERIFY(auf.programme.isEmpty() && auf.dokumente.isEmpty());

    QDir(home_.path()).mkpath(QStringLiteral("html"));
    QDir(home_.path()).mkpath(QStringLiteral("animation"));
    for (const char* name : {"html/figuren.htm", "animation/animationdreieckberechnungrecht.htm"}) {
      QFile datei(home_.filePath(QString::fromLatin1(name)));
      QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    Klicken(*f, "Command3");
    Klicken(*f, "Command4");
    QCOMPARE(auf.dokumente.size(), 2);
    QCOMPARE(auf.dokumente[0].toLocalFile(), home_.filePath(QStringLiteral("html/figuren.htm")));
    // The formula page opens at the anchor rechtwinklig.
    QCOMPARE(auf.dokumente[0].fragment(), QStringLiteral("rechtwinklig"));
    QCOMPARE(auf.dokumente[1].toLocalFile(),
             home_.filePath(QStringLiteral("animation/animationdreieckberechnungrecht.htm")));

    // An executable named tafel in the home now takes over the formulas. It gets the page with its
    // anchor as an argument, and no further document is opened.
    QFile tafel(home_.filePath(QStringLiteral("tafel")));
    QVERIFY(tafel.open(QIODevice::WriteOnly));
    tafel.setPermissions(tafel.permissions() | QFileDevice::ExeOwner);
    tafel.close();
    Klicken(*f, "Command3");
    QCOMPARE(auf.programme,
             QStringList{tafel.fileName() + QStringLiteral(" figuren.htm#rechtwinklig")});
    QCOMPARE(auf.dokumente.size(), 2);
    // Removed, so the home holds no formula program again.
    QFile::remove(tafel.fileName());
  }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(Form43Test)
#include "form43_qtest.moc"
