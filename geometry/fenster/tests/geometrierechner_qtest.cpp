// The geometry window driven as a user would: typing tasks, the form tab,
// "Berechnen", the check boxes, the size field, "CE", the buttons that start
// or print something, and resizing. Files go into a scratch TRIVOX_HOME.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "geometry/bericht.h"
#include "geometry/fenster/geometrierechner.h"
#include "geometry/geometrierechner.h"
#include "gui/browser.h"
#include "gui/webumgebung.h"
#include "vrml/tests/vrml_pruefung.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

// A file that can't be read gives "(fehlt)", so a missing file fails the comparison with that text
// visible.
std::string Lesen(const fs::path& datei) {
  return TextDateiLesen(datei).value_or("(fehlt)");
}

// Tasks of every kind, one line each (with a comment and an unknown line).
const QString kAufgaben = QStringLiteral(
    "Abstand(Punkt(1,2,3);Punkt(4,-2,3))\n"
    "Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))   // schneiden sich\n"
    "Schnitt(Gerade(1,0,0,1,1,0);Ebene(1,0,0,-3))\n"
    "Lage(Ebene(2x+3y-z=5)|Ebene(0,0,1,-1))\n"
    "Wurzel aus zwei\n"
    "Abstand(Punkt(1,2,3);Ebene(2,3,-1,-4))\n");

// Line by line, each line end as the Return key.
void Tippen(QPlainTextEdit* feld, const QString& text) {
  feld->clear();
  // A trailing '\n' gives an empty last element. It then types only the Return, so the box ends
  // with a line end just like the text.
  const QStringList zeilen = text.split('\n');
  for (int i = 0; i < zeilen.size(); ++i) {
    if (i > 0) QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClicks(feld, zeilen[i]);
  }
}

void Tippen(QLineEdit* feld, const QString& text) {
  // Cleared first, so typed text replaces a default such as "6" in Text21 instead of adding to it.
  feld->clear();
  QTest::keyClicks(feld, text);
}

}  // namespace

// Each test builds a fresh window with Neu. vrml_ and kit_ are shared, so a test that changes them
// sets them back. home_ is the scratch directory.
class GeometrieRechnerTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  VrmlZustand vrml_;
  KitZustand kit_;

  fs::path Home() const { return home_.path().toStdString(); }

  // Replaces the print and open effects with ones that fail. A test that clicks such a button
  // without its own replacement then fails instead of reaching the desktop or a printer.
  // quillonSuchen keeps its default.
  std::unique_ptr<GeometrieRechner> Neu() {
    auto g = std::make_unique<GeometrieRechner>(vrml_, kit_);
    g->drucken = [] { QFAIL("Drucken ohne Ersatz"); };
    g->druckvorschau = [] { QFAIL("Druckvorschau ohne Ersatz"); };
    g->dokumentOeffnen = [](const QString&) { QFAIL("Dokument ohne Ersatz"); };
    g->programmStarten = [](const QString&, const QStringList&) { QFAIL("Programm ohne Ersatz"); };
    return g;
  }

  // What the logic gives for the same text and options.
  GeometrieErgebnis Erwartet(const std::string& text, const GeometrieOptionen& o) {
    // The same call Berechnen makes, with the same object table and vrml state, so a match shows
    // the window hands its inputs through unchanged.
    return GeometrieBerechnen(text, o, kit_.objekttabelle, vrml_);
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // TRIVOX_HOME points to the scratch directory before any window exists.
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    // With tmpSpeicher "XXX", the tests find every page and world directly in the scratch home.
    // eigenerTmpOrdner sets it back to this value.
    vrml_.tmpSpeicher = "XXX";
  }

  void init() {
    // Empties the scratch directory before each test, so worlds or pages left by an earlier test
    // can't satisfy an fs::exists check.
    for (const auto& e : fs::directory_iterator(Home())) fs::remove_all(e.path());
  }

  void oeffnenZeigtLeereSeiteUndWelt() {
    auto g = Neu();
    QCOMPARE(g->windowTitle(), QStringLiteral(" Analytische Geometrie (rationale Koeffizienten)"));
    QCOMPARE(Lesen(Home() / "geometrierechner.htm"), MathMLSeite(LeereSeite()));
    // The constructor has already written the empty world to the scratch home.
    QCOMPARE(Lesen(Home() / "tmp.wrl"), LeereWelt(vrml_) + "\r\n");
    // Navigation is asynchronous, so the address is polled for up to 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(g->WebBrowser1->url(),
             QUrl::fromLocalFile(QString::fromStdString((Home() / "geometrierechner.htm").string())), 10000);
    // Worlds are compared with the address Browsersteuerung::AdresseFuer gives, not with a plain
    // file URL.
    QTRY_COMPARE_WITH_TIMEOUT(g->WebBrowser2->url(),
             Browsersteuerung::AdresseFuer(QString::fromStdString((Home() / "tmp.wrl").string())), 10000);
    QCOMPARE(g->Combo1->currentText(), QStringLiteral("Lage"));
    QCOMPARE(g->Combo2->currentText(), QStringLiteral("Gerade-Gerade"));
    QStringList paare;
    for (int i = 0; i < g->Combo2->count(); ++i) paare << g->Combo2->itemText(i);
    QCOMPARE(paare, (QStringList{"Punkt-Punkt", "Punkt-Gerade", "Punkt-Ebene", "Gerade-Gerade",
                                 "Gerade-Ebene", "Ebene-Ebene"}));
    QVERIFY(g->Check1->isChecked() && g->Check2->isChecked() && g->Check3->isChecked());
    QCOMPARE(g->Text21->text(), QStringLiteral("6"));
    QCOMPARE(g->SSTab1->tabText(1), QStringLiteral("Text (HTML)"));
    // The form starts as "Gerade-Gerade": the columns c are hidden.
    QVERIFY(g->formfelder[6]->isHidden() && g->formfelder[15]->isHidden());
    // Index 3 is object 1's column b, row x, and index 12 is object 2's column b, row x. For
    // "Gerade-Gerade" both stay visible.
    QVERIFY(!g->formfelder[3]->isHidden() && !g->formfelder[12]->isHidden());
  }

  // Typed tasks of every kind: the page, its markup, the source tab and one
  // world per solved line, all as the logic computes them, in the folder for
  // temporary files.
  void getippteAufgabenBerechnen() {
    auto g = Neu();
    // Typed key by key, so Text1 gets its line ends from the Return key.
    Tippen(g->Text1, kAufgaben);
    QTest::mouseClick(g->Command1, Qt::LeftButton);
    // The expected result uses CR LF line ends, as Aufgabentext produces through MitCrLf. It uses
    // GeometrieOptionen{}, so the window's start state must give the same output as default
    // options.
    const GeometrieErgebnis e = Erwartet(MitCrLf(kAufgaben.toStdString()), GeometrieOptionen{});
    // Six lines count as tasks, including the unknown "Wurzel aus zwei"; the trailing empty line
    // is not counted.
    QCOMPARE(e.aufgaben, 6);
    // The markup page on disk is the page text plus CR LF; the .htm is MathMLSeite of it.
    QCOMPARE(Lesen(Home() / "geometrierechner.htx"), e.seite + "\r\n");
    const std::string htm = Lesen(Home() / "geometrierechner.htm");
    QCOMPARE(htm, MathMLSeite(e.seite) + "\r\n");
    QVERIFY(htm.find("seite.js") != std::string::npos);
    QVERIFY(htm.find("<m:math") != std::string::npos);
    QCOMPARE(g->Text2->toPlainText(), QString::fromStdString(e.quelltext).replace("\r\n", "\n"));
    QVERIFY(g->Text2->toPlainText().contains(QStringLiteral("<b>Abstand:</b>")));
    // The KS line carries 6, the size field's start value.
    QVERIFY(g->Text2->toPlainText().contains(QStringLiteral("KS RGB(255, 255, 255), 0.8, 6,")));
    QVERIFY(e.seite.find("Unbekannte Aufgabenstellung") != std::string::npos);
    for (int n : {1, 2, 3, 4, 6}) {
      const fs::path welt = Home() / ("tmp" + std::to_string(n) + ".wrl");
      QVERIFY2(fs::exists(welt), welt.c_str());
      const auto pruefung = vrmlpruefung::DateiPruefen(welt);
      QVERIFY2(pruefung.gueltig(), pruefung.meldungen.c_str());
    }
    QVERIFY(!fs::exists(Home() / "tmp5.wrl"));  // the unknown line
    // The graphic tab shows the last world, the one with number 6.
    QTRY_COMPARE_WITH_TIMEOUT(g->WebBrowser2->url(),
             Browsersteuerung::AdresseFuer(QString::fromStdString((Home() / "tmp6.wrl").string())), 10000);
  }

  // A folder for temporary files of its own: everything goes there.
  void eigenerTmpOrdner() {
    QTemporaryDir tmp;
    // Must be set before Neu, because the constructor already writes into TmpOrdner.
    vrml_.tmpSpeicher = tmp.path().toStdString();
    auto g = Neu();
    Tippen(g->Text1, QStringLiteral("Lage(Punkt(1,2,3);Punkt(1,2,3))"));
    g->Berechnen();
    // Reset before the checks. A failing QVERIFY returns early and would otherwise leave the
    // folder set for later tests.
    vrml_.tmpSpeicher = "XXX";
    const fs::path ordner = tmp.path().toStdString();
    QVERIFY(fs::exists(ordner / "geometrierechner.htx") && fs::exists(ordner / "tmp1.wrl"));
    QVERIFY(!fs::exists(Home() / "geometrierechner.htm") && !fs::exists(Home() / "tmp1.wrl"));
    QTRY_COMPARE_WITH_TIMEOUT(g->WebBrowser1->url(),
             QUrl::fromLocalFile(QString::fromStdString((ordner / "geometrierechner.htm").string())), 10000);
  }

  // The form writes the same task line as the user would type.
  void formularSchreibtDieAufgabenzeile() {
    auto g = Neu();
    // werte fill object 1's boxes 0 to 5 (a1 a2 a3 b1 b2 b3) and werte2 fill object 2's boxes 9 to
    // 14. Column c stays empty, as "Gerade-Gerade" hides it.
    const QStringList werte{"1", "0", "0", "0", "1", "0"}, werte2{"0", "0", "1", "1", "0", "0"};
    for (int i = 0; i < 6; ++i) {
      Tippen(g->formfelder[i], werte[i]);
      Tippen(g->formfelder[9 + i], werte2[i]);
    }
    // With the "Objekte" tab in front, Aufgabentext builds the line from the start choices "Lage"
    // and "Gerade-Gerade" and the boxes.
    g->SSTab2->setCurrentIndex(1);
    QCOMPARE(g->Aufgabentext(), std::string("Lage(Gerade(1,0,0,0,1,0);Gerade(0,0,1,1,0,0))"));
    QTest::mouseClick(g->Command1, Qt::LeftButton);
    QCOMPARE(Lesen(Home() / "geometrierechner.htx"),
             Erwartet("Lage(Gerade(1,0,0,0,1,0);Gerade(0,0,1,1,0,0))", GeometrieOptionen{}).seite + "\r\n");
    // The tab "Script" in front again: Text1 (empty) is the task text.
    g->SSTab2->setCurrentIndex(0);
    QCOMPARE(g->Aufgabentext(), std::string());
  }

  void formularPaareUndArten_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("paar");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("aufgabe");
    QTest::newRow("Punkt-Punkt") << "Abstand" << "Punkt-Punkt" << "Punkt" << "Punkt"
                                 << "Abstand(Punkt(a1,a2,a3);Punkt(d1,d2,d3))";
    QTest::newRow("Punkt-Ebene") << "Abstand" << "Punkt-Ebene" << "Punkt" << "Ebene x = a + s b + t c"
                                 << "Abstand(Punkt(a1,a2,a3);Ebene(d1,d2,d3,e1,e2,e3,f1,f2,f3))";
    QTest::newRow("Gerade-Ebene") << "Schnitt" << "Gerade-Ebene" << "Gerade x = a + s b"
                                  << "Ebene x = a + s b + t c"
                                  << "Schnitt(Gerade(a1,a2,a3,b1,b2,b3);Ebene(d1,d2,d3,e1,e2,e3,f1,f2,f3))";
  }
  void formularPaareUndArten() {
    QFETCH(QString, art);
    QFETCH(QString, paar);
    auto g = Neu();
    // Each box holds its column letter and row: a1 a2 a3 b1 … f3.
    for (int i = 0; i < 18; ++i)
      g->formfelder[i]->setText(QString(QChar('a' + i / 3)) + QString::number(i % 3 + 1));
    g->Combo1->setCurrentText(art);
    // Changing Combo2 fires PaarZeigen, which sets the labels and the visible boxes checked below.
    g->Combo2->setCurrentText(paar);
    QTEST(g->Label2->text(), "label2");
    QTEST(g->Label3->text(), "label3");
    g->SSTab2->setCurrentIndex(1);
    QTEST(QString::fromStdString(g->Aufgabentext()), "aufgabe");
    // Exactly the boxes that the task line uses are visible.
    QFETCH(QString, aufgabe);
    // Each cell text is unique, so a box is visible exactly when its text appears in the task
    // line.
    for (int i = 0; i < 18; ++i)
      QCOMPARE(!g->formfelder[i]->isHidden(), aufgabe.contains(g->formfelder[i]->text()));
  }

  // Each check box removes its part from every section.
  void hakenAendernDieSeite_data() {
    QTest::addColumn<int>("haken");
    QTest::addColumn<QString>("weg");
    // The number picks the check box (1 is Check1, and so on); the text is a marker that box's
    // part puts on the page.
    QTest::newRow("Ergebnisübersicht") << 1 << "bgcolor=#FFEAAA";
    QTest::newRow("Rechenwege") << 2 << "Der Ansatz";
    QTest::newRow("Grafik anzeigen") << 3 << "<embed";
  }
  void hakenAendernDieSeite() {
    QFETCH(int, haken);
    QFETCH(QString, weg);
    auto g = Neu();
    Tippen(g->Text1, QStringLiteral("Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))"));
    g->Berechnen();
    const std::string mit = Lesen(Home() / "geometrierechner.htx");
    QVERIFY(mit.find(weg.toStdString()) != std::string::npos);
    QCheckBox* box = haken == 1 ? g->Check1 : haken == 2 ? g->Check2 : g->Check3;
    // Clicked like a user. Optionen reads the box at the next Berechnen.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    g->Berechnen();
    const std::string ohne = Lesen(Home() / "geometrierechner.htx");
    QVERIFY(ohne.find(weg.toStdString()) == std::string::npos);
    // The expected page is computed with the window's own options after the click, so it has the
    // box unchecked.
    QCOMPARE(ohne, Erwartet("Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))", g->Optionen()).seite + "\r\n");
    // The world is written whatever the boxes say.
    QVERIFY(fs::exists(Home() / "tmp1.wrl"));
  }

  void ksFeldWirdBegrenzt_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("angezeigt");
    QTest::addColumn<QString>("ksZeile");
    // 500 is clipped to 100, both in the field and in the KS line of the source.
    QTest::newRow("500") << "500" << "100" << "0.8, 100, 1";
    QTest::newRow("1") << "1" << "2" << "0.8, 2, 1";
    // Text that is not a number is shown and drawn as 2, the lower bound.
    QTest::newRow("keine Zahl") << "abc" << "2" << "0.8, 2, 1";
    // "7,5" reads as 7.5, which is within range, so KsBegrenzen leaves the typed text alone. The
    // source still writes the point.
    QTest::newRow("Dezimalkomma") << "7,5" << "7,5" << "0.8, 7.5, 1";
  }
  void ksFeldWirdBegrenzt() {
    QFETCH(QString, eingabe);
    auto g = Neu();
    Tippen(g->Text21, eingabe);
    Tippen(g->Text1, QStringLiteral("Lage(Punkt(1,2,3);Punkt(0,0,0))"));
    // The click runs KsBegrenzen before computing, so the field shows the clipped value
    // afterwards.
    QTest::mouseClick(g->Command1, Qt::LeftButton);
    QTEST(g->Text21->text(), "angezeigt");
    QFETCH(QString, ksZeile);
    QVERIFY2(g->Text2->toPlainText().contains(QStringLiteral("KS RGB(255, 255, 255), ") + ksZeile),
             qPrintable(g->Text2->toPlainText().right(300)));
  }

  // Names of the kit's object table are replaced; the table stays as it is.
  void benannteObjekteDesBaukastens() {
    ObjektEintrag p1;
    // spalte[1] holds the name and spalte[2] to spalte[4] the coordinates 3, 4, 0.
    p1.spalte[1] = "P1";
    p1.spalte[2] = "3";
    p1.spalte[3] = "4";
    p1.spalte[4] = "0";
    kit_.objekttabelle.eintraege = {p1};
    auto g = Neu();
    Tippen(g->Text1, QStringLiteral("Abstand(Punkt(P1);Punkt(0,0,0))\nAbstand(Punkt(Q7);Punkt(0,0,0))"));
    g->Berechnen();
    const std::string seite = Lesen(Home() / "geometrierechner.htx");
    // Cleared right after the run, before any check can return early, so later tests see an empty
    // table.
    kit_.objekttabelle.eintraege.clear();
    // P1 is replaced by its coordinates. Q7 is not in the table and stays as written.
    QCOMPARE(seite, Erwartet("Abstand(Punkt(3,4,0);Punkt(0,0,0))\r\nAbstand(Punkt(Q7);Punkt(0,0,0))",
                             GeometrieOptionen{}).seite + "\r\n");
    QVERIFY(seite.find("Unbekannte Aufgabenstellung") != std::string::npos);  // Q7 is unknown
    QVERIFY(fs::exists(Home() / "tmp1.wrl") && !fs::exists(Home() / "tmp2.wrl"));
  }

  // "CE": the worlds of every earlier run go, the boxes are emptied, the
  // empty page and the empty world are shown; the size field stays.
  void ceLoeschtWeltenUndFelder() {
    auto g = Neu();
    Tippen(g->Text1, QStringLiteral("Lage(Punkt(1,2,3);Punkt(0,0,0))\nLage(Punkt(1,2,3);Punkt(1,2,3))"));
    g->Berechnen();
    QVERIFY(fs::exists(Home() / "tmp1.wrl") && fs::exists(Home() / "tmp2.wrl"));
    // Files planted in place of worlds from earlier runs. The test expects tmp99.wrl to go and
    // tmp100.wrl to stay, which pins how far GeometrieLeeren reaches.
    std::ofstream(Home() / "tmp99.wrl") << "alt";
    std::ofstream(Home() / "tmp100.wrl") << "bleibt";
    g->formfelder[0]->setText("5");
    // Leeren does not clear Text21, so "9" must survive.
    g->Text21->setText("9");
    QTest::mouseClick(g->Command5, Qt::LeftButton);
    for (const char* weg : {"tmp1.wrl", "tmp2.wrl", "tmp99.wrl"}) QVERIFY2(!fs::exists(Home() / weg), weg);
    QVERIFY(fs::exists(Home() / "tmp100.wrl"));
    QCOMPARE(Lesen(Home() / "geometrierechner.htm"), MathMLSeite(LeereSeite()));
    QVERIFY(g->Text1->toPlainText().isEmpty() && g->Text2->toPlainText().isEmpty());
    QVERIFY(g->formfelder[0]->text().isEmpty());
    QCOMPARE(g->Text21->text(), QStringLiteral("9"));
    QTRY_COMPARE_WITH_TIMEOUT(g->WebBrowser2->url(),
             Browsersteuerung::AdresseFuer(QString::fromStdString((Home() / "tmp.wrl").string())), 10000);
  }

  // "HTML" hands the markup page to quillon, or opens the page without it;
  // "?" opens the help page; printing goes through the browser control.
  void knoepfeStartenUndDrucken() {
    auto g = Neu();
    QStringList gestartet, geoeffnet;
    int gedruckt = 0, vorschau = 0;
    // These replacements record each call instead of acting, so the test can compare paths and
    // counts.
    g->programmStarten = [&](const QString& p, const QStringList& a) { gestartet << p << a; };
    g->dokumentOeffnen = [&](const QString& pfad) { geoeffnet << pfad; };
    g->drucken = [&] { ++gedruckt; };
    g->druckvorschau = [&] { ++vorschau; };
    const QString home = home_.path();
    // A made-up path; only its use as the program argument matters.
    g->quillonSuchen = [] { return QStringLiteral("/opt/x/quillon"); };
    QTest::mouseClick(g->Command3, Qt::LeftButton);
    // quillon gets the markup page .htx, not the shown .htm.
    QCOMPARE(gestartet, (QStringList{"/opt/x/quillon", home + "/geometrierechner.htx"}));
    g->quillonSuchen = [] { return QString(); };
    QTest::mouseClick(g->Command3, Qt::LeftButton);
    QTest::mouseClick(g->Command7, Qt::LeftButton);
    // The help path is built from Programmverzeichnis, which the test expects to be the scratch
    // home.
    QCOMPARE(geoeffnet, (QStringList{home + "/geometrierechner.htm", home + "/html/angeo.htm"}));
    QTest::mouseClick(g->Command9, Qt::LeftButton);
    QTest::mouseClick(g->Command10, Qt::LeftButton);
    QCOMPARE(gedruckt, 1);
    QCOMPARE(vorschau, 1);
  }

  // The tabs grow with the window; the box beside them and "&Schließen"
  // keep their distance from the right edge, the buttons from the bottom.
  void groesseAendern() {
    auto g = Neu();
    // Starts at the minimum width so the widening below is measured from a known size.
    g->resize(g->minimumWidth(), 700);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.get()));
    // rechts is the distance from a widget's right edge to the window's right edge; unten does the
    // same for bottom edges.
    auto rechts = [&](QWidget* w) { return g->width() - w->mapTo(g.get(), QPoint(w->width(), 0)).x(); };
    auto unten = [&](QWidget* w) { return g->height() - w->mapTo(g.get(), QPoint(0, w->height())).y(); };
    QWidget* kasten = g->findChild<QWidget*>(QStringLiteral("Picture1"));
    const QSize tab1 = g->SSTab1->size();
    const int tab2 = g->SSTab2->width(), kastenRechts = rechts(kasten), schliessen = rechts(g->Command2),
              knopfUnten = unten(g->Command3);
    g->resize(g->width() + 200, 900);
    // Polled because the layout is applied after the resize event. The results tabs take all 200
    // extra pixels in both directions.
    QTRY_COMPARE(g->SSTab1->size(), tab1 + QSize(200, 200));
    // The input tabs take the extra width, but their height is fixed.
    QCOMPARE(g->SSTab2->width(), tab2 + 200);
    QCOMPARE(rechts(kasten), kastenRechts);
    QCOMPARE(rechts(g->Command2), schliessen);
    QCOMPARE(unten(g->Command3), knopfUnten);
    g->resize(100, 900);
    // A width below the minimum is clamped to minimumWidth.
    QTRY_COMPARE(g->width(), g->minimumWidth());
    QTest::mouseClick(g->Command2, Qt::LeftButton);
    QVERIFY(!g->isVisible());
  }
};

int main(int argc, char** argv) {
  // The web environment is set up before the QApplication is built. qExec then runs each private
  // slot as a test, calling init before each one.
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  GeometrieRechnerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "geometrierechner_qtest.moc"
