// The geometry window on a real display (xvfb-run: worlds need WebGL): after
// "Berechnen" the page typesets every formula and shows every world, and the
// tab "Grafik" draws the last world. With ORVALO_BILDER set, screenshots go
// into that folder.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <set>

#include "geometry/fenster/geometrierechner.h"
#include "gui/browser.h"
#include "gui/webumgebung.h"

using namespace orvalo;

namespace {

// One task of every kind and pair, and one line that is no task.
const QString kAufgaben = QStringLiteral(
    "Lage(Punkt(1,2,3);Punkt(1,2,3))\n"
    "Lage(Punkt(1,2,3);Gerade(0,0,0,1,1,1))\n"
    "Lage(Punkt(1,2,3);Ebene(2x+3y-z=5))\n"
    "Lage(Gerade(0,0,0,1,1,0);Gerade(1,0,0,2,2,0))\n"
    "Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))\n"
    "Lage(Gerade(0,0,0,1,0,0);Gerade(0,1,1,0,1,0))\n"
    "Lage(Gerade(0,0,0,1,-1,0)|Ebene(1,1,0,-2))\n"
    "Lage(Ebene(1,0,0,-2);Ebene(0,1,0,-1))\n"
    "Abstand(Punkt(1,2,3);Punkt(4,-2,3))\n"
    "Abstand(Punkt(1,2,3);Gerade(0,0,0,1,0,0))\n"
    "Abstand(Punkt(1,2,3);Ebene(2,3,-1,-4))\n"
    "Abstand(Gerade(0,0,0,1,0,0);Gerade(0,1,1,0,1,0))\n"
    "Schnitt(Gerade(1,0,0,1,1,0);Ebene(1,0,0,-3))\n"
    "Schnitt(Ebene(0,0,1,-1);Ebene(1,0,0,-2))\n"
    "Schnitt(Gerade(-1,4,2,3,1,-2);Ebene(2x+1y+3z=5))\n"
    "Notiz ohne Aufgabe\n");

// Runs the script and spins the event loop in 10 ms steps until the result callback fires, for at
// most 1000 steps (about ten seconds). Without a result the QVariant stays invalid, so toString
// gives "", toInt 0 and toBool false, and the QTRY loops simply poll again.
QVariant Js(QWebEnginePage* seite, const QString& skript) {
  QVariant wert;
  bool fertig = false;
  seite->runJavaScript(skript, [&](const QVariant& v) {
    wert = v;
    fertig = true;
  });
  for (int i = 0; i < 1000 && !fertig; ++i) QTest::qWait(10);
  return wert;
}

// Counts distinct colours on every third pixel of every third row. The mask keeps the upper four
// bits of each channel and drops alpha, so near shades share a bucket: (255,254,240) and
// (250,250,245) both become (240,240,240).
int Farben(const QImage& bild) {
  std::set<QRgb> farben;
  const QImage b = bild.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < b.height(); y += 3)
    for (int x = 0; x < b.width(); x += 3) farben.insert(b.pixel(x, y) & 0xF0F0F0);
  return int(farben.size());
}

// Does nothing unless ORVALO_BILDER is set and not empty; the folder is not created here and a
// failed save is not reported.
void Bild(QWidget* w, const char* name) {
  const QByteArray ordner = qgetenv("ORVALO_BILDER");
  if (!ordner.isEmpty()) w->grab().save(QString::fromUtf8(ordner) + "/" + name);
}

}  // namespace

class GeometrieDarstellungTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  VrmlZustand vrml_;
  KitZustand kit_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Set before any window is created; the folder it names is deleted together with home_.
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    vrml_.tmpSpeicher = "XXX";
  }

  void seiteSetztFormelnUndZeigtWelten() {
    GeometrieRechner g(vrml_, kit_);
    g.resize(1300, 950);
    g.show();
    // The window must be on the display before typing and clicking, since the page's worlds are
    // drawn with WebGL.
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.Text1->setPlainText(kAufgaben);
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    QWebEnginePage* seite = g.WebBrowser1->page();
    // The page sets data-orvalo-seite to "fertig" on its root element when done; while the
    // document or attribute is missing the expression yields "", so polling goes on for up to 60
    // s.
    QTRY_COMPARE_WITH_TIMEOUT(
        Js(seite, "(document.documentElement && document.documentElement.dataset.orvaloSeite) || ''").toString(),
        QStringLiteral("fertig"), 60000);
    const QVariantMap z = Js(seite, R"JS(({
        darstellung: window.orvaloSeite.darstellung,
        welten: window.orvaloSeite.welten.length,
        embeds: (document.body.innerHTML.match(/Vollbild/g) || []).length,
        maths: document.getElementsByTagNameNS('http://www.w3.org/1998/Math/MathML', 'math').length,
        mjx: document.querySelectorAll('mjx-container').length,
        fehler: document.querySelectorAll('mjx-merror').length,
        dollar: document.body.innerText.includes('$'),
        tabelle: getComputedStyle(document.querySelector('table')).backgroundColor,
        objektzelle: getComputedStyle(document.querySelector('td')).backgroundColor,
        unbekannt: (document.body.innerText.match(/Unbekannte Aufgabenstellung/g) || []).length }))JS")
                             .toMap();
    qInfo() << z;
    // Fifteen of the sixteen lines of kAufgaben are tasks, each with one world and one Vollbild
    // text; "Notiz ohne Aufgabe" gives the single unknown-task message.
    QCOMPARE(z["embeds"].toInt(), 15);
    QCOMPARE(z["welten"].toInt(), 15);
    QCOMPARE(z["unbekannt"].toInt(), 1);
    // MathJax typesetting must leave more than 200 mjx-container elements; with native rendering
    // none are required.
    QVERIFY(z["mjx"].toInt() > 200 || z["darstellung"].toString() == QStringLiteral("nativ"));
    QCOMPARE(z["fehler"].toInt(), 0);
    QVERIFY(!z["dollar"].toBool());
    // The light table colours of the page, not what old colour values turn into.
    QCOMPARE(z["tabelle"].toString(), QStringLiteral("rgb(240, 240, 240)"));
    QCOMPARE(z["objektzelle"].toString(), QStringLiteral("rgb(255, 255, 200)"));
    QTest::qWait(3000);
    Bild(&g, "geometrie_loesungen.png");

    // Read far down, then compute other tasks: the new page starts at its top.
    Js(seite, "window.scrollTo(0, 6000); window.alteSeite = true; window.scrollY");
    QVERIFY(Js(seite, "window.scrollY").toInt() > 1000);
    g.Text1->setPlainText(QStringLiteral("Schnitt(Ebene(0,0,1,-1);Ebene(1,0,0,-2))"));
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Js(seite, "!window.alteSeite && document.documentElement && "
                                       "document.documentElement.dataset.orvaloSeite === 'fertig'")
                                 .toBool(),
                             60000);
    const QString text = Js(seite, "document.body.innerText").toString();
    QVERIFY(text.contains(QStringLiteral("Lage Ebene - Ebene")));
    QVERIFY(!text.contains(QStringLiteral("Lage Punkt - Punkt")));
    QCOMPARE(Js(seite, "window.scrollY").toInt(), 0);

    g.SSTab1->setCurrentIndex(1);
    Bild(&g, "geometrie_text.png");
    g.SSTab1->setCurrentIndex(2);
    // Tab 2 is the graphic view; its image is polled until Farben finds more than 12 colour
    // buckets, that is until the last world has been drawn.
    QTRY_VERIFY_WITH_TIMEOUT(Farben(g.WebBrowser2->Bild()) > 12, 30000);
    Bild(&g, "geometrie_grafik.png");
  }
};

int main(int argc, char** argv) {
  // Called before QApplication is constructed, where web-engine setup generally has to happen;
  // keep this order.
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  GeometrieDarstellungTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "geometrierechner_web_qtest.moc"
