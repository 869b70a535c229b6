// The arbitrary-triangles window driven through its fields and buttons: a
// school triangle of each kind, the messages, the two solutions, CE, the
// collection and the pages it writes, the drawing and printing.
#include <QApplication>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

#include "triangles/fenster/dreieckbild.h"
#include "triangles/fenster/form50.h"
#include "triangles/fenster/tests/fensterhilfen.h"

using namespace orvalo;
using namespace orvalo::testhilfe;

namespace {

// Text colour first, then base colour, the order in which Farben compares them. Red on yellow
// marks a field holding a given value; black on white marks one that is empty or computed.
const QColor kRotAufGelb[] = {QColor(200, 0, 0), QColor(255, 255, 230)};
const QColor kSchwarzAufWeiss[] = {QColor(0, 0, 0), QColor(255, 255, 255)};

// "9,63": a value as the fields show it.
QString Feldtext(long double wert) {
  // Two decimals of the value as a double, with the point turned into a comma: 36,8699 becomes
  // "36,87".
  return QString::number(static_cast<double>(wert), 'f', 2)
      .replace(QLatin1Char('.'), QLatin1Char(','));
}

// The file's bytes read as Latin-1. A file that cannot be opened reads as an empty string.
QString Lesen(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll()) : QString();
}

}  // namespace

// Each slot builds its own window through Neu, and init gives it a fresh program directory. No
// test sees another's files, beeps or started programs.
class Form50Test : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> home_;
  // Beeps since init; a refused input must raise this by exactly one.
  int piepser_ = 0;
  // Records the programs and documents the window asks to start, instead of starting them.
  // GezeigteSeite and formelnUndAnimation read it.
  Aufzeichnung gestartet_;

  // Points the window's callbacks at the test: beeps are counted and starts are recorded. Any
  // print job fails the test unless a slot installs its own drucken first, as drucken() does.
  std::unique_ptr<Form50> Neu() {
    auto f = std::make_unique<Form50>();
    f->piepen = [this] { ++piepser_; };
    f->drucken = [](const Druckauftrag&) { QFAIL("unerwarteter Druck"); };
    f->starter = gestartet_.Aufzeichnender();
    return f;
  }
  // Fields 1 to 6 are a, b, c, alfa, beta, gamma. Fields 8 to 12 hold area, perimeter and the
  // three altitudes, as the 6, 12, 4, 3, 2,40 checked for 3, 4, 5 show.
  static QLineEdit* Feld(Form50& f, int nr) {
    return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nr));
  }
  // All six fields are always typed, with an empty string past the end of werte, so no input from
  // an earlier solve remains; Command1 then solves.
  static void Loesen(Form50& f, const QStringList& werte) {
    for (int i = 0; i < 6; ++i) Tippen(Feld(f, i + 1), werte.value(i));
    Klicken(f, "Command1");
  }
  // A failing QVERIFY2 returns from this helper only; the slot goes on but is marked failed.
  static void Klicken(Form50& f, const char* knopf) {
    QPushButton* k = f.findChild<QPushButton*>(QString::fromLatin1(knopf));
    QVERIFY2(k, knopf);
    QTest::mouseClick(k, Qt::LeftButton);
  }
  static QStringList Felder(Form50& f, int von = 1, int bis = 6) {
    QStringList texte;
    for (int i = von; i <= bis; ++i) texte << Feld(f, i)->text();
    return texte;
  }
  static QString Meldung(Form50& f) {
    return f.findChild<QLabel*>(QStringLiteral("Label1"))->text();
  }
  static QString Verlauf(Form50& f) {
    return f.findChild<QPlainTextEdit*>(QStringLiteral("Text7"))->toPlainText();
  }
  static bool Farben(QLineEdit* feld, const QColor (&farben)[2]) {
    return feld->palette().color(QPalette::Text) == farben[0] &&
           feld->palette().color(QPalette::Base) == farben[1];
  }
  QString Home(const QString& name) const { return home_->filePath(name); }
  // The path of the page shown last, through quillon or the browser.
  QString GezeigteSeite() const {
    // A document opened directly wins. Otherwise the page is everything after the first space of
    // the last program command line.
    if (!gestartet_.dokumente.isEmpty()) return gestartet_.dokumente.last().toLocalFile();
    if (gestartet_.programme.isEmpty()) return {};
    return gestartet_.programme.last().section(QLatin1Char(' '), 1);
  }

 private slots:
  // Each test writes into a fresh program directory.
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // Makes the new temporary directory the program directory, so Home() paths are where the
    // window writes.
    qputenv("TRIVOX_HOME", QFile::encodeName(home_->path()));
    piepser_ = 0;
    // Clears both lists, so counts such as the two starts in sammelnUndSeiten are per test.
    gestartet_ = {};
  }

  // A new window: six empty inputs, a history holding only the column header, no message, and
  // read-only area fields on a pale background.
  void oeffnen() {
    auto f = Neu();
    QCOMPARE(f->windowTitle(), QStringLiteral("Beliebige Dreiecke"));
    QCOMPARE(Felder(*f), QStringList(6, QString()));
    QCOMPARE(Verlauf(*f), QStringLiteral(" a      b       c      alfa    beta    gamma \n"));
    QLabel* meldung = f->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(meldung->text(), QString());
    QCOMPARE(meldung->palette().color(QPalette::Window), QColor(255, 255, 220));
    QVERIFY(Farben(Feld(*f, 1), kSchwarzAufWeiss));
    QCOMPARE(Feld(*f, 8)->palette().color(QPalette::Base), QColor(255, 255, 220));
    QVERIFY(Feld(*f, 8)->isReadOnly());
    // The panel of area, perimeter and altitudes follows the toggle button.
    QPushButton* check1 = f->findChild<QPushButton*>(QStringLiteral("Check1"));
    QCOMPARE(check1->text(), QStringLiteral("Fläche/Umfang/Höhen"));
    QVERIFY(f->flaechenTafel->isHidden());
    check1->click();
    QVERIFY(!f->flaechenTafel->isHidden());
    check1->click();
    QVERIFY(f->flaechenTafel->isHidden());
    QVERIFY(f->andereLoesung->isHidden());
  }

  // For 3, 4, 5: alfa = asin 3/5 = 36,87° and beta = 53,13°. Area is 3·4/2 = 6 and the perimeter
  // 12; the altitudes 2·6/a, 2·6/b and 2·6/c give 4, 3 and 2,40.
  void dreiVierFuenf() {
    auto f = Neu();
    Loesen(*f, {"3", "4", "5"});
    QCOMPARE(Felder(*f), (QStringList{"3,00", "4,00", "5,00", "36,87", "53,13", "90,00"}));
    QCOMPARE(Felder(*f, 8, 12), (QStringList{"6,00", "12,00", "4,00", "3,00", "2,40"}));
    QCOMPARE(Meldung(*f), QString());
    QCOMPARE(piepser_, 0);
    // The three typed fields are coloured as given; the three computed angles stay black on white.
    for (int i = 1; i <= 6; ++i)
      QVERIFY2(Farben(Feld(*f, i), i <= 3 ? kRotAufGelb : kSchwarzAufWeiss),
               qPrintable(QString::number(i)));
    QString zeile(68, QLatin1Char(' '));
    const char* werte[] = {"3,00", "4,00", "5,00", "36,87", "53,13", "90,00"};
    const int spalten[] = {1, 8, 16, 24, 32, 40};
    for (int i = 0; i < 6; ++i) {
      const QString wert = QString::fromLatin1(werte[i]);
      zeile.replace(spalten[i] - 1, wert.size(), wert);
    }
    QCOMPARE(Verlauf(*f).split(QLatin1Char('\n')).value(1), zeile);
  }

  // One school triangle per kind, checked against the law of cosines and
  // the law of sines computed here in long double.
  void jedeArt_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QStringList>("erwartet");
    constexpr long double pi = std::numbers::pi_v<long double>;
    auto grad = [&](long double bogen) { return bogen * 180 / pi; };
    {  // three sides
      long double a = 6, b = 5, c = 7;
      // Law of cosines for 6, 5, 7: cos alfa = (25 + 49 − 36)/70, so alfa ≈ 57,12°. Gamma is what
      // remains of 180°.
      long double alfa = grad(std::acos((b * b + c * c - a * a) / (2 * b * c)));
      long double beta = grad(std::acos((a * a + c * c - b * b) / (2 * a * c)));
      QTest::newRow("SSS") << QStringList{"6", "5", "7"}
                           << QStringList{"6,00", "5,00", "7,00", Feldtext(alfa), Feldtext(beta),
                                          Feldtext(180 - alfa - beta)};
    }
    {  // two sides and the included angle
      long double b = 4, c = 6, alfa = 50 * pi / 180;
      // a ≈ 4,60. Since sin beta ≈ 0,67 and beta is acute here, asin gives it, and gamma = 130° −
      // beta.
      long double a = std::sqrt(b * b + c * c - 2 * b * c * std::cos(alfa));
      long double beta = grad(std::asin(b * std::sin(alfa) / a));
      QTest::newRow("SWS") << QStringList{"", "4", "6", "50"}
                           << QStringList{Feldtext(a), "4,00", "6,00", "50,00", Feldtext(beta),
                                          Feldtext(130 - beta)};
    }
    {  // one side and two angles; gamma completed first
      // s = a / sin alfa is the common ratio of the law of sines. Gamma = 180 − 50 − 60 = 70 gives
      // c.
      long double a = 4, s = a / std::sin(50 * pi / 180);
      QTest::newRow("WSW") << QStringList{"4", "", "", "50", "60"}
                           << QStringList{"4,00", Feldtext(s * std::sin(60 * pi / 180)),
                                          Feldtext(s * std::sin(70 * pi / 180)), "50,00", "60,00",
                                          "70,00"};
    }
    {  // two sides and the angle opposite the longer one
      long double a = 7, b = 5;
      // Alfa = 30° faces the longer side, so only the acute beta fits: sin beta = 5 · 0,5 / 7 ≈
      // 0,357, so beta ≈ 20,92°.
      long double beta = grad(std::asin(b * std::sin(pi / 6) / a));
      long double c = a * std::sin((150 - beta) * pi / 180) / std::sin(pi / 6);
      QTest::newRow("SsW") << QStringList{"7", "5", "", "30"}
                           << QStringList{"7,00", "5,00", Feldtext(c), "30,00", Feldtext(beta),
                                          Feldtext(150 - beta)};
    }
  }
  void jedeArt() {
    QFETCH(QStringList, eingabe);
    QFETCH(QStringList, erwartet);
    auto f = Neu();
    Loesen(*f, eingabe);
    QCOMPARE(Meldung(*f), QString());
    QCOMPARE(Felder(*f), erwartet);
    // A solved triangle also leaves a drawing in Picture1.
    QVERIFY(!f->Picture1->Inhalt().Leer());
  }

  void verweigert_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("felder");  // what the fields hold afterwards
    const QString drei = QStringLiteral(
        "Bitte geben Sie genau 3 Werte ein. Sonst ist die Aufgabe u.U. nicht bzw. nicht "
        "eindeutig lösbar.");
    const QString nicht = QStringLiteral("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.");
    QTest::newRow("zwei Werte") << QStringList{"3", "4"} << drei
                                << QStringList{"3", "4", "", "", "", ""};
    QTest::newRow("vier Werte") << QStringList{"3", "4", "5", "30"} << drei
                                << QStringList{"3", "4", "5", "30", "", ""};
    // A zero is not a given value, so 3, 4, 0 counts as two values.
    QTest::newRow("0 zählt nicht") << QStringList{"3", "4", "0"} << drei
                                   << QStringList{"3", "4", "0", "", "", ""};
    QTest::newRow("drei Winkel") << QStringList{"", "", "", "50", "60", "70"} << nicht
                                 << QStringList{"", "", "", "50", "60", "70"};
    // sin beta = 7 · 0,5 / 2 = 1,75 is above 1, so no triangle exists.
    QTest::newRow("keine Lösung") << QStringList{"2", "7", "", "30"} << nicht
                                  << QStringList{"2", "7", "", "30", "", ""};
    // 1 + 2 = 3 would give a flat triangle.
    QTest::newRow("Dreiecksungleichung") << QStringList{"1", "2", "3"} << nicht
                                         << QStringList{"1", "2", "3", "", "", ""};
    // 90 + 90 leaves nothing for gamma.
    QTest::newRow("Winkelsumme 180") << QStringList{"4", "", "", "90", "90"} << nicht
                                     << QStringList{"4", "", "", "90", "90", ""};
    // The field afterwards shows "2.5", with the blank dropped and the comma turned into a point.
    // "x" is no number, so only one value counts.
    QTest::newRow("Komma und Leerzeichen") << QStringList{"2, 5", "x"} << drei
                                           << QStringList{"2.5", "x", "", "", "", ""};
  }
  void verweigert() {
    QFETCH(QStringList, eingabe);
    QFETCH(QString, meldung);
    QFETCH(QStringList, felder);
    auto f = Neu();
    // Solving 3, 4, 5 first shows that the refused input leaves the history unchanged, clears the
    // drawing and beeps exactly once.
    Loesen(*f, {"3", "4", "5"});
    const QString verlauf = Verlauf(*f);
    Loesen(*f, eingabe);
    QCOMPARE(Meldung(*f), meldung);
    QCOMPARE(piepser_, 1);
    QCOMPARE(Felder(*f), felder);
    QCOMPARE(Verlauf(*f), verlauf);
    QVERIFY(f->Picture1->Inhalt().Leer());
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::Window),
             QApplication::style()->standardPalette().color(QPalette::ToolTipBase));
    // Every field that holds text is coloured as input, "0" as well.
    for (int i = 0; i < 6; ++i)
      QVERIFY(Farben(Feld(*f, i + 1), felder[i].isEmpty() ? kSchwarzAufWeiss : kRotAufGelb));
  }

  // a = 5, b = 7, alfa = 30 fits two triangles: the fields show the one with
  // the acute angle at B, the message names the other, the button swaps them
  // and "S&ammeln" collects the one shown.
  void zweiLoesungen() {
    constexpr long double pi = std::numbers::pi_v<long double>;
    // sin beta = 7 · 0,5 / 5 = 0,7 gives beta ≈ 44,43°. Its supplement 135,57° fits too, since 30
    // + 135,57 < 180.
    const long double beta = std::asin(7 * std::sin(pi / 6) / 5) * 180 / pi;
    // c by the law of sines with gamma = 150 − b. This gives about 9,63 for the acute beta and
    // 2,49 for the obtuse one, whose gamma is beta − 30 ≈ 14,43°.
    auto c = [&](long double b) { return 5 * std::sin((150 - b) * pi / 180) / std::sin(pi / 6); };
    auto f = Neu();
    Loesen(*f, {"5", "7", "", "30"});
    QCOMPARE(piepser_, 0);
    QCOMPARE(Felder(*f), (QStringList{"5,00", "7,00", Feldtext(c(beta)), "30,00", Feldtext(beta),
                                       Feldtext(150 - beta)}));
    QCOMPARE(Meldung(*f),
             QStringLiteral("Es gibt zwei Lösungen. Die andere: c = %1; beta = %2°; gamma = %3°")
                 .arg(Feldtext(c(180 - beta)), Feldtext(180 - beta), Feldtext(beta - 30)));
    QVERIFY(!f->andereLoesung->isHidden());
    QCOMPARE(Verlauf(*f).count(QLatin1Char('\n')), 3);  // header and both triangles

    f->andereLoesung->click();
    QCOMPARE(Feld(*f, 3)->text(), Feldtext(c(180 - beta)));
    QCOMPARE(Feld(*f, 5)->text(), Feldtext(180 - beta));
    // After the swap, the message names the triangle shown before.
    QVERIFY(Meldung(*f).contains(QStringLiteral("c = ") + Feldtext(c(beta))));
    // Collected while the obtuse solution is shown, so the table must hold its c and not the
    // other.
    Klicken(*f, "Command3");
    Klicken(*f, "Command4");
    const QString seite = Lesen(Home(QStringLiteral("dreieckBeliebig.htm")));
    QVERIFY(seite.contains(QStringLiteral(">") + Feldtext(c(180 - beta)) + QStringLiteral("<")));
    QVERIFY(!seite.contains(QStringLiteral(">") + Feldtext(c(beta)) + QStringLiteral("<")));

    f->andereLoesung->click();
    QCOMPARE(Feld(*f, 3)->text(), Feldtext(c(beta)));
    // A triangle with one solution hides the button again.
    Loesen(*f, {"3", "4", "5"});
    QVERIFY(f->andereLoesung->isHidden());
  }

  void ce() {
    auto f = Neu();
    // Shown and made active so that the focus check at the end can pass.
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    Loesen(*f, {"5", "7", "", "30"});
    const QString verlauf = Verlauf(*f);
    // CE clears inputs and the area panel, resets colours and the message background, and hides
    // the swap button, but keeps the history.
    Klicken(*f, "Command2");
    QCOMPARE(Felder(*f), QStringList(6, QString()));
    QCOMPARE(Felder(*f, 8, 12), QStringList(5, QString()));
    for (int i = 1; i <= 6; ++i) QVERIFY(Farben(Feld(*f, i), kSchwarzAufWeiss));
    QCOMPARE(Meldung(*f), QString());
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::Window),
             QApplication::style()->standardPalette().color(QPalette::Button));
    QVERIFY(f->andereLoesung->isHidden());
    QCOMPARE(Verlauf(*f), verlauf);
    // Focus arrives through events, so QTRY waits for it to reach field a.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Feld(*f, 1)));
  }

  // Three triangles collected: a picture file each, the table page with a
  // row each, the picture page embedding each file; "HTML löschen" starts
  // the collection again and leaves the files.
  void sammelnUndSeiten() {
    auto f = Neu();
    Klicken(*f, "Command3");  // nothing solved yet: nothing collected
    QVERIFY(QDir(home_->path()).entryList({QStringLiteral("*.svg")}).isEmpty());
    const QStringList aufgaben[] = {
        {"3", "4", "5"}, {"", "4", "6", "50"}, {"4", "", "", "50", "60"}};
    for (const QStringList& aufgabe : aufgaben) {
      Loesen(*f, aufgabe);
      Klicken(*f, "Command3");
    }
    // Each collected triangle gets a numbered picture with CRLF line ends and a blank line after
    // the closing tag.
    for (const char* name : {"Dreieck01.svg", "Dreieck02.svg", "Dreieck03.svg"}) {
      const QString svg = Lesen(Home(QString::fromLatin1(name)));
      QVERIFY2(svg.startsWith(QStringLiteral("<?xml version='1.0' standalone='no'?>\r\n")), name);
      QVERIFY(svg.endsWith(QStringLiteral("</svg>\r\n\r\n")));
    }
    Klicken(*f, "Command4");
    const QString seitenPfad = Home(QStringLiteral("dreieckBeliebig.htm"));
    QCOMPARE(GezeigteSeite(), seitenPfad);
    QString seite = Lesen(seitenPfad);
    // One header row plus a row per triangle. 36,87 comes from 3, 4, 5 and 70,00 from the
    // one-side-two-angles task.
    QCOMPARE(seite.count(QStringLiteral("<tr>")), 4);
    QVERIFY(seite.contains(QStringLiteral(">36,87<")) && seite.contains(QStringLiteral(">70,00<")));

    // The picture page is written to the same path and replaces the table.
    Klicken(*f, "Command5");
    seite = Lesen(seitenPfad);
    QCOMPARE(seite.count(QStringLiteral("<EMBED")), 3);
    for (const char* name : {"'Dreieck01.svg'", "'Dreieck02.svg'", "'Dreieck03.svg'"})
      QVERIFY2(seite.contains(QString::fromLatin1(name)), name);
    // Each of the two page buttons started one program or document.
    QCOMPARE(gestartet_.programme.size() + gestartet_.dokumente.size(), 2);

    // Command6 empties the collection. The next table has only its header row, while the pictures
    // stay on disk.
    Klicken(*f, "Command6");
    Klicken(*f, "Command4");
    QCOMPARE(Lesen(seitenPfad).count(QStringLiteral("<tr>")), 1);
    QVERIFY(QFile::exists(Home(QStringLiteral("Dreieck03.svg"))));
    // Numbering starts again: the triangle shown replaces the first picture.
    const QString erstes = Home(QStringLiteral("Dreieck01.svg"));
    const QString drittes = Home(QStringLiteral("Dreieck03.svg"));
    QVERIFY(Lesen(erstes) != Lesen(drittes));
    // The last task solved was the third, so the new first picture equals the old third.
    Klicken(*f, "Command3");
    QCOMPARE(Lesen(erstes), Lesen(drittes));
  }

  void zeichnung() {
    auto f = Neu();
    // Sized and shown so that grab() paints real pixels.
    f->resize(900, 650);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    Loesen(*f, {"3", "4", "5"});
    QImage bild = f->Picture1->grab().toImage();
    QVERIFY(!DunklerBereich(bild).isEmpty());
    QVERIFY(bild.rect().contains(DunklerBereich(bild)));
    Loesen(*f, {"1", "2", "3"});  // refused: the picture is cleared
    QVERIFY(DunklerBereich(f->Picture1->grab().toImage()).isEmpty());
  }

  // Obtuse at A, at B and at C, and very thin: nothing leaves the box and
  // nothing is cut off at its edge.
  void zeichnungBleibtImKasten_data() {
    QTest::addColumn<QStringList>("eingabe");
    // 1² + 1² = 2 is less than 1,9² = 3,61, so gamma is obtuse.
    QTest::newRow("stumpf bei C") << QStringList{"1", "1", "1,9"};
    QTest::newRow("stumpf bei B") << QStringList{"1", "", "0,5", "", "150"};
    QTest::newRow("stumpf bei A") << QStringList{"", "1", "0,5", "150"};
    QTest::newRow("dünn") << QStringList{"100", "100", "1"};
    // Two 1° angles on c = 10 give a triangle about 0,09 high.
    QTest::newRow("flach") << QStringList{"", "", "10", "1", "1"};
  }
  void zeichnungBleibtImKasten() {
    QFETCH(QStringList, eingabe);
    auto f = Neu();
    Loesen(*f, eingabe);
    QCOMPARE(Meldung(*f), QString());
    // Three boxes, wide, small and tall, each inside a 100-pixel white margin, so anything drawn
    // outside the box shows up.
    for (QSize groesse : {QSize(400, 300), QSize(200, 150), QSize(300, 500)}) {
      QImage bild(groesse + QSize(200, 200), QImage::Format_RGB32);
      bild.fill(Qt::white);
      const QRect kasten(QPoint(100, 100), groesse);
      {
        QPainter maler(&bild);
        ZeichnungMalen(maler, f->Picture1->Inhalt(), kasten);
      }
      const QRect dunkel = DunklerBereich(bild);
      QVERIFY(!dunkel.isEmpty());
      // Shrinking the box by one pixel on each side requires a blank edge, so nothing touches or
      // crosses it.
      QVERIFY(kasten.adjusted(1, 1, -1, -1).contains(dunkel));
    }
  }

  // "Formeln" opens the collection at the arbitrary triangles, "Animation"
  // its own page.
  void formelnUndAnimation() {
    auto f = Neu();
    QDir(home_->path()).mkpath(QStringLiteral("html"));
    QDir(home_->path()).mkpath(QStringLiteral("animation"));
    for (const char* name : {"html/figuren.htm", "animation/animationdreieckberechnung.htm"}) {
      QFile datei(Home(QString::fromLatin1(name)));
      QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    Klicken(*f, "Command7");
    Klicken(*f, "Command8");
    QCOMPARE(gestartet_.dokumente.size(), 2);
    QCOMPARE(gestartet_.dokumente[0].fragment(), QStringLiteral("dreieck"));
    QCOMPARE(gestartet_.dokumente[1].toLocalFile(),
             Home(QStringLiteral("animation/animationdreieckberechnung.htm")));
  }

  void drucken() {
    auto f = Neu();
    Loesen(*f, {"3", "4", "5"});
    QTemporaryDir ablage;
    const QString pdf = ablage.filePath(QStringLiteral("verlauf.pdf"));
    int auftraege = 0;
    // Replaces the failing hook from Neu and renders the job into a PDF file.
    f->drucken = [&](const Druckauftrag& auftrag) {
      ++auftraege;
      QPrinter drucker;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pdf);
      auftrag(drucker);
    };
    Klicken(*f, "Command9");
    QCOMPARE(auftraege, 1);
    // The PDF must be larger than 500 bytes.
    QVERIFY(QFileInfo(pdf).size() > 500);
  }
};

// Creates the QApplication the widgets need and runs each private slot, with init before each one.
QTEST_MAIN(Form50Test)
#include "form50_qtest.moc"
