// The vector window driven as a pupil would: typing vectors, clicking every
// operation, drawing, colours, the KS and global lines, the object library's
// way into the script box. Runs with LC_ALL=C: the decimal comma.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "gui/browser.h"
#include "vectors/fenster/form5.h"
#include "vrml/tests/vrml_pruefung.h"

using namespace orvalo;

namespace {

// Typed key by key; very long texts are pasted.
void Tippen(QLineEdit* feld, const QString& text) {
  // Clearing first makes the typed keys replace the old text instead of appending to it. Texts
  // over 200 characters, like the 10000-digit field in sonderfaelle, are set in one step rather
  // than as 10000 key events.
  feld->clear();
  if (text.size() > 200)
    feld->setText(text);
  else
    QTest::keyClicks(feld, text);
}

// Uses operator[], so werte must hold at least three entries.
void VektorTippen(const std::array<QLineEdit*, 3>& felder, const QStringList& werte) {
  for (int i = 0; i < 3; ++i) Tippen(felder[i], werte[i]);
}

// Gives the texts in index order, the shape every expected QStringList in these tests has.
QStringList Texte(const std::array<QLineEdit*, 3>& felder) {
  return {felder[0]->text(), felder[1]->text(), felder[2]->text()};
}

// Returns an empty string when the file cannot be opened.
std::string DateiText(const std::filesystem::path& datei) {
  QFile f(QString::fromStdString(datei.string()));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

}  // namespace

// The three state objects are shared by every window built through Neu. What a window writes into
// them stays visible to the test and to any later window in the same test function. init resets
// them between test functions.
class Form5Test : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  VrmlZustand vrml_;
  KitZustand kit_;
  KitFarben farben_;

  // Builds a fresh window over the shared states. The unique_ptr lets a test destroy it with
  // reset() before building a second one.
  std::unique_ptr<Form5> Neu() { return std::make_unique<Form5>(vrml_, kit_, farben_); }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Set once, before any window is built. The directory is removed when home_ is destroyed with
    // the test object.
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
  }
  // Resetting before every test function keeps a typed arrow colour or a changed autoStatus from
  // leaking into the next test.
  void init() {
    vrml_ = VrmlZustand{};
    kit_ = KitZustand{};
    farben_ = KitFarben{};
    farben_.ksFlaeche = {200, 200, 255};  // as the shipped settings give it
  }

  void startZeigtVorgabenUndKoordinatensystem() {
    auto f = Neu();
    QCOMPARE(f->windowTitle(), QStringLiteral("Vektoren"));
    QVERIFY(f->Check21->isChecked() && f->Check19->isChecked());
    QVERIFY(f->ebenen[0]->isChecked() && !f->ebenen[1]->isChecked() && !f->ebenen[2]->isChecked());
    QVERIFY(f->raster[0]->isChecked() && !f->raster[1]->isChecked());
    QVERIFY(!f->Check1->isChecked() && !f->Check11->isChecked());
    // The scrollbar's 6 matches the label "-6 bis 6" and the 6 in the KS line below. The label
    // "80%" matches its 0.80.
    QCOMPARE(f->HScroll9->value(), 6);
    QCOMPARE(f->ksBis->text(), QStringLiteral("-6 bis 6"));
    QCOMPARE(f->ksProzent->text(), QStringLiteral("80%"));
    QCOMPARE(f->Text94->text(), QStringLiteral("8"));
    QCOMPARE(f->Frame1->title(), QStringLiteral("Ergebnis"));
    QCOMPARE(f->operationen[3]->text(), QStringLiteral("p·q"));
    QCOMPARE(f->operationen[4]->text(), QStringLiteral("|Winkel(p,q)|"));
    // The arrow colours come from the writer's state.
    QCOMPARE(f->vektorFarben[1].feld[1]->text(), QStringLiteral("160"));
    // The start world holds the coordinate system of the KS line.
    QVERIFY(f->Welt());
    QCOMPARE(f->Welt()->filename().string(), std::string("tmp1.wrl"));
    QVERIFY(f->Skript().find("KS rgb(200,200,255), 0.80 , 6 ,") != std::string::npos);
    // On failure, the checker's messages are shown as the failure text.
    const auto pruefung = vrmlpruefung::DateiPruefen(*f->Welt());
    QVERIFY2(pruefung.gueltig(), pruefung.meldungen.c_str());
  }

  // knopf indexes operationen. The row name doubles as the expected frame title.
  void jedeOperation_data() {
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("rahmen");
    QTest::addColumn<QStringList>("ergebnis");
    const auto zeile = [](int k, const char* rahmen, QStringList r) {
      QTest::newRow(rahmen) << k << QString::fromUtf8(rahmen) << r;
    };
    // With p=(1,2,3) and q=(4,5,6): p·q=4+10+18=32, |p|=√14≈3,74 and |q|=√77≈8,77.
    // e(p)=(1,2,3)/3,74≈(0,27;0,53;0,80). Vector results show two places and the scalar result
    // one.
    zeile(0, "Ergebnis p+q", {"5,00", "7,00", "9,00"});
    zeile(1, "Ergebnis p-q", {"-3,00", "-3,00", "-3,00"});
    zeile(2, "Ergebnis pxq", {"-3,00", "6,00", "-3,00"});
    zeile(3, "Ergebnis p/q", {"32,0", "", ""});
    zeile(4, "Ergebnis Winkel(p,q)", {"12,93°", "", ""});  // acos(32/√1078)
    zeile(5, "Ergebnis N(p)", {"3,74", "", ""});
    zeile(6, "Ergebnis N(q)", {"8,77", "", ""});
    zeile(7, "normierter Vektor e(p)", {"0,27", "0,53", "0,80"});
    zeile(8, "normierter Vektor e(q)", {"0,46", "0,57", "0,68"});
  }
  void jedeOperation() {
    QFETCH(int, knopf);
    QFETCH(QString, rahmen);
    QFETCH(QStringList, ergebnis);
    auto f = Neu();
    VektorTippen(f->p, {"1", "2", "3"});
    VektorTippen(f->q, {"4", "5", "6"});
    // The script is taken after typing, so the final comparison shows that the click alone leaves
    // it unchanged.
    const std::string skript = f->Skript();
    QTest::mouseClick(f->operationen[knopf], Qt::LeftButton);
    QCOMPARE(f->Frame1->title(), rahmen);
    QCOMPARE(Texte(f->r), ergebnis);
    QCOMPARE(f->Skript(), skript);  // "automatisch aktualisieren" is off
  }

  void sonderfaelle_data() {
    QTest::addColumn<QStringList>("p");
    QTest::addColumn<QStringList>("q");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QStringList>("ergebnis");
    // Opposite and orthogonal vectors give the exact edge angles, shown with one place.
    QTest::newRow("Gegenvektor 180°") << QStringList{"1", "0", "0"} << QStringList{"-2", "0", "0"} << 4
                                      << QStringList{"180,0°", "", ""};
    QTest::newRow("orthogonal 90°") << QStringList{"1", "0", "0"} << QStringList{"0", "3", "0"} << 4
                                    << QStringList{"90,0°", "", ""};
    // The zero vector's unit vector comes out as zeros rather than a division error.
    QTest::newRow("e des Nullvektors") << QStringList{"0", "0", "0"} << QStringList{"1", "1", "1"} << 7
                                       << QStringList{"0,00", "0,00", "0,00"};
    // "1/2", "0.5" and "0,25" are read as 0.5, 0.5 and 0.25. Adding (1,1,1) gives 1,50, 1,50 and
    // 1,25.
    QTest::newRow("Brüche und Kommas") << QStringList{"1/2", "0.5", "0,25"} << QStringList{"1", "1", "1"} << 0
                                       << QStringList{"1,50", "1,50", "1,25"};
    // Unreadable, undefined and overlong fields count as 0.
    QTest::newRow("schlechte Eingaben") << QStringList{"abc", "1/0", QString(10000, '9')}
                                        << QStringList{"1", "2", "3"} << 0 << QStringList{"1,00", "2,00", "3,00"};
  }
  void sonderfaelle() {
    QFETCH(QStringList, p);
    QFETCH(QStringList, q);
    QFETCH(int, knopf);
    QFETCH(QStringList, ergebnis);
    auto f = Neu();
    VektorTippen(f->p, p);
    VektorTippen(f->q, q);
    QTest::mouseClick(f->operationen[knopf], Qt::LeftButton);
    QCOMPARE(Texte(f->r), ergebnis);
  }

  // With "automatisch aktualisieren", p x q rebuilds the script with r and
  // writes a world that the VRML check accepts; the scalar product does not.
  void automatischZeichnetDasKreuzprodukt() {
    auto f = Neu();
    f->Check1->setChecked(true);
    f->Check4->setChecked(true);
    VektorTippen(f->p, {"1", "2", "3"});
    VektorTippen(f->q, {"4", "5", "6"});
    // The scalar product is clicked first; even with both boxes set, it adds no Vektor line.
    QTest::mouseClick(f->operationen[3], Qt::LeftButton);
    QVERIFY(f->Skript().find("Vektor(") == std::string::npos);
    QTest::mouseClick(f->operationen[2], Qt::LeftButton);
    // Splits on CRLF, the script's line separator. Empty pieces are dropped, so a trailing
    // separator does not count as a line.
    const QStringList zeilen = QString::fromStdString(f->Skript()).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 5);
    QVERIFY(zeilen[0].startsWith("Global rgb("));
    QVERIFY(zeilen[1].startsWith("KS rgb("));
    QCOMPARE(zeilen[2], QStringLiteral("Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025"));
    QCOMPARE(zeilen[3], QStringLiteral("Vektor(0,0,0),(4.00,5.00,6.00),RGB( 0, 160, 0), 1, 0, 0.025"));
    // r=(2·6−3·5, 3·4−1·6, 1·5−2·4)=(-3,6,-3). The script writes a point and two places, while the
    // fields use the decimal comma.
    QCOMPARE(zeilen[4], QStringLiteral("Vektor(0,0,0),(-3.00,6.00,-3.00),RGB( 0, 0, 255), 1, 0, 0.025"));
    QVERIFY(f->Welt());
    const std::string welt = DateiText(*f->Welt());
    QVERIFY(welt.find("0.00 0.00 1.00") != std::string::npos);  // r in blue
    const auto pruefung = vrmlpruefung::DateiPruefen(*f->Welt());
    QVERIFY2(pruefung.gueltig(), pruefung.meldungen.c_str());
  }

  void ksPasstSichAn_data() {
    QTest::addColumn<QStringList>("p");
    QTest::addColumn<int>("groesse");
    // The expected sizes: a largest coordinate of 7 gives 8, -12 gives 13 and 1 gives 3.
    QTest::newRow("7 → 8") << QStringList{"7", "0", "0"} << 8;
    QTest::newRow("klein → 3") << QStringList{"1", "0", "0"} << 3;
    QTest::newRow("negativ → 13") << QStringList{"0", "-12", "0"} << 13;
  }
  void ksPasstSichAn() {
    QFETCH(QStringList, p);
    QFETCH(int, groesse);
    auto f = Neu();
    f->Check11->setChecked(true);
    VektorTippen(f->p, p);
    VektorTippen(f->q, {"0", "1", "0"});
    QTest::mouseClick(f->Command13, Qt::LeftButton);
    QCOMPARE(f->HScroll9->value(), groesse);
    QCOMPARE(f->ksBis->text(), QStringLiteral("-%1 bis %1").arg(groesse));
    // The new size also has to reach the KS line text, not just the scrollbar and its label.
    QVERIFY(f->Text4->text().contains(QStringLiteral(", %1 ,").arg(groesse)));
  }

  void uebernehmenBautKsUndGlobalZeile() {
    auto f = Neu();
    f->ebenen[1]->setChecked(true);
    f->Check25->setChecked(true);
    Tippen(f->Text94, "12");
    Tippen(f->ksFarbe.feld[0], "10");
    QTest::mouseClick(f->Command19, Qt::LeftButton);
    // Only the typed red 10 replaces the 200 taken from farben_. The 12 typed into Text94 appears
    // near the end of the line.
    QCOMPARE(f->Text4->text(), QStringLiteral("KS rgb(10,200,255), 0.80 , 6 , 1 , 1 , 0 , 1 , 0 , 0 , 12 , 1"));
    f->HScroll10->setValue(50);
    // The scrollbar value appears as a percentage here and as 0.50 in the Global line below.
    QCOMPARE(f->stuetzProzent->text(), QStringLiteral("50%"));
    f->Check19->setChecked(false);
    Tippen(f->globalFarben[1].feld[2], "300");  // clamped to 255
    QTest::mouseClick(f->Command24, Qt::LeftButton);
    QCOMPARE(f->Text101->text(),
             QStringLiteral("Global rgb(100,100,100),rgb(200,200,255),rgb(100,100,100),0.50,0"));
  }

  void tauschenUndCE() {
    auto f = Neu();
    VektorTippen(f->p, {"1", "2", "3"});
    VektorTippen(f->q, {"4", "5", "6"});
    QTest::mouseClick(f->operationen[0], Qt::LeftButton);
    QTest::mouseClick(f->tauschPQ, Qt::LeftButton);
    QCOMPARE(Texte(f->p), (QStringList{"4", "5", "6"}));
    QCOMPARE(Texte(f->q), (QStringList{"1", "2", "3"}));
    QTest::mouseClick(f->tauschRP, Qt::LeftButton);
    // A swap moves the texts verbatim: r's "5,00" is not reformatted when it lands in p.
    QCOMPARE(Texte(f->p), (QStringList{"5,00", "7,00", "9,00"}));
    QCOMPARE(Texte(f->r), (QStringList{"4", "5", "6"}));
    QTest::mouseClick(f->tauschRQ, Qt::LeftButton);
    QCOMPARE(Texte(f->q), (QStringList{"4", "5", "6"}));
    QCOMPARE(Texte(f->r), (QStringList{"1", "2", "3"}));
    // The window must be shown and exposed, or no field can hold focus for the hasFocus checks.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QTest::mouseClick(f->ce, Qt::LeftButton);
    for (auto* felder : {&f->p, &f->q, &f->r}) QCOMPARE(Texte(*felder), (QStringList{"", "", ""}));
    QVERIFY(f->p[0]->hasFocus());
    // Enter moves on to the next field.
    QTest::keyClick(f->p[0], Qt::Key_Return);
    QVERIFY(f->p[1]->hasFocus());
  }

  // A typed arrow colour is the writer's state at once: the next drawing and
  // the next window use it.
  void vektorfarbeLebtImSchreiberzustand() {
    auto f = Neu();
    Tippen(f->vektorFarben[1].feld[0], "200");
    // The typed value reaches the shared state without any button press.
    QCOMPARE(vrml_.vektorFarben[1].rot, 200.0);
    // q's fields take the arrow colour as their text colour: red 200 with the unchanged green 160.
    QCOMPARE(f->q[0]->palette().color(QPalette::Text), QColor(200, 160, 0));
    VektorTippen(f->q, {"0", "1", "0"});
    QTest::mouseClick(f->Command13, Qt::LeftButton);
    QVERIFY(f->Skript().find("(0.00,1.00,0.00),RGB( 200, 160, 0)") != std::string::npos);
    // The first window is destroyed before the second is built. init does not run in between, so
    // the second reads the colour left in vrml_.
    f.reset();
    auto zweites = Neu();
    QCOMPARE(zweites->vektorFarben[1].feld[0]->text(), QStringLiteral("200"));
  }

  // "Kopieren" puts the view's picture on the clipboard; "Objekte" and
  // "weitere Einstellungen" ask the kit's windows through signals.
  void kopierenUndKitFenster() {
    auto f = Neu();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Clearing first ensures the size comparison proves that the click filled the clipboard.
    QApplication::clipboard()->clear();
    QTest::mouseClick(f->kopieren, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->image().size(), f->WebBrowser1->size());
    QSignalSpy objekte(f.get(), &Form5::objekteGewuenscht);
    QSignalSpy einstellungen(f.get(), &Form5::einstellungenGewuenscht);
    QTest::mouseClick(f->objekte, Qt::LeftButton);
    QTest::mouseClick(f->weitereEinstellungen, Qt::LeftButton);
    QCOMPARE(objekte.size(), 1);
    QCOMPARE(einstellungen.size(), 1);
  }

  // The object library sets AutoStatus 22 before it replaces the script: that
  // change compiles; the user's own typing (AutoStatus 2) does not.
  void objektbibliothekKompiliertDasSkript() {
    auto f = Neu();
    const std::string vorher = DateiText(*f->Welt());
    // 2 is the state left by init. With it, SkriptSetzen changes the script but leaves the world
    // file as it was.
    QCOMPARE(kit_.autoStatus, 2);
    f->SkriptSetzen("Punkt(1,1,1,0.2,0,1,255,0,0)\r\n");
    QCOMPARE(DateiText(*f->Welt()), vorher);
    kit_.autoStatus = 22;
    f->SkriptSetzen("Punkt(1,1,1,0.2,0,1,255,0,0)\r\n/Vektor(0,0,0),(1,1,1)\r\n");
    // After the compile, autoStatus is back at 2, so a later SkriptSetzen does not compile again.
    QCOMPARE(kit_.autoStatus, 2);
    const std::string nachher = DateiText(*f->Welt());
    QVERIFY(nachher != vorher);
    // The Punkt line shows up as a sphere in the world.
    QVERIFY(nachher.find("Sphere") != std::string::npos);
    QVERIFY(nachher.find("Cone") == std::string::npos);  // the "/" line draws nothing
  }
};

// Called from the shared main. qExec returns 0 when no test fails, and main adds this result to
// the other suite's.
int Form5Testen(int argc, char** argv) {
  Form5Test test;
  return QTest::qExec(&test, argc, argv);
}

#include "form5_qtest.moc"
