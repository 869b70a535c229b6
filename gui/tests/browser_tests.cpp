// The browser control in a real window (runs under xvfb-run: WebGL needs a
// display). Pages, worlds, history, refresh and printing into a PDF.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <set>

#include "common/programmverzeichnis.h"
#include "gui/browser.h"
#include "gui/fernsperre.h"
#include "gui/webumgebung.h"

using orvalo::Browsersteuerung;

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(inhalt);
}

bool Laden(Browsersteuerung& b, const QString& pfad) {
  QSignalSpy fertig(&b, &QWebEngineView::loadFinished);
  b.Navigate(pfad);
  return fertig.wait(20000) && fertig.first().first().toBool();
}

// Share of pixels close to the colour (r, g, b).
double Anteil(const QImage& bild, int r, int g, int b) {
  QImage img = bild.convertToFormat(QImage::Format_RGB32);
  qint64 treffer = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 && std::abs(c.blue() - b) < 40)
        ++treffer;
    }
  return img.isNull() ? 0 : double(treffer) / (img.width() * img.height());
}

}  // namespace

class BrowserTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString Pfad(const QString& name) { return dir_.filePath(name); }

 private slots:
  // A local page that asks for remote images, a script and a frame (which
  // the engine's settings refuse), then a remote page opened in the control
  // as a followed link would be, twice (which only the request check stops):
  // no connection reaches the server, local content still loads, and the
  // status says so once.
  void fremdeAdressenWerdenGesperrt() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QSignalSpy verbunden(&server, &QTcpServer::newConnection);
    const QString fern = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    QImage rot(8, 8, QImage::Format_RGB32);
    rot.fill(Qt::red);
    QVERIFY(rot.save(Pfad("rot.png")));
    Schreiben(Pfad("fern.htm"),
              ("<html><body><img src='" + fern + "a.png'><img src='" + fern + "b.png'>"
               "<script src='" + fern + "c.js'></script><iframe src='" + fern + "d.htm'></iframe>"
               "<img src='rot.png' onload=\"document.title='lokal da'\"></body></html>").toUtf8());
    Browsersteuerung b;
    b.resize(300, 200);
    b.show();
    QSignalSpy status(&b, &Browsersteuerung::StatusGeaendert);
    QVERIFY(Laden(b, Pfad("fern.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(b.title(), QStringLiteral("lokal da"), 10000);
    QSignalSpy geladen(&b, &QWebEngineView::loadFinished);
    b.load(QUrl(fern + QStringLiteral("e.htm")));
    QVERIFY(geladen.wait(10000));
    b.load(QUrl(fern + QStringLiteral("f.htm")));
    QVERIFY(geladen.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!b.Status().isEmpty(), 5000);
    QTest::qWait(500);
    QCOMPARE(verbunden.count(), 0);
    QVERIFY2(b.Status().startsWith(QStringLiteral("Entfernte Inhalte wurden nicht geladen: ") + fern),
             qPrintable(b.Status()));
    QCOMPARE(status.count(), 1);
    // The note is visible on the view itself, whichever window holds it.
    auto* hinweis = b.findChild<QLabel*>(QStringLiteral("Fernhinweis"));
    QVERIFY(hinweis && hinweis->isVisible());
    QCOMPARE(hinweis->text(), b.Status());
    QVERIFY(hinweis->geometry().bottom() <= b.height() && hinweis->height() > 0);
    QVERIFY(orvalo::FernSperre::Erlaubt(QUrl::fromLocalFile(Pfad("x.wrl"))));
    for (const char* a : {"https://x.org/a.wrl", "ftp://x/a", "ws://x/", "HTTP://X/"})
      QVERIFY2(!orvalo::FernSperre::Erlaubt(QUrl(QString::fromLatin1(a))), a);
  }

  void weltGehtUeberDieWeltseite_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("einfach") << "tmp.wrl";
    QTest::newRow("Leerzeichen und Umlaut") << "mein Würfel #1.WRL";
  }
  void weltGehtUeberDieWeltseite() {
    QFETCH(QString, name);
    QString pfad = Pfad(name);
    QUrl adresse = Browsersteuerung::AdresseFuer(pfad);
    QCOMPARE(adresse.fileName(), QStringLiteral("welt.html"));
    QCOMPARE(adresse.toLocalFile(),
             QString::fromStdString((orvalo::WebVerzeichnis() / "welt.html").string()));
    QString welt = QUrlQuery(adresse).queryItemValue("welt", QUrl::FullyDecoded);
    QCOMPARE(QUrl(welt).toLocalFile(), pfad);
    // Nothing of the file name may leak unencoded into the query.
    QVERIFY(!adresse.query(QUrl::FullyEncoded).contains(' '));
    QVERIFY(!adresse.query(QUrl::FullyEncoded).contains('#'));
  }

  void seiteGehtDirekt() {
    QString pfad = Pfad("gls.htm");
    QCOMPARE(Browsersteuerung::AdresseFuer(pfad), QUrl::fromLocalFile(pfad));
  }

  void seiteWirdGezeigtUndVerlaufStimmt() {
    Schreiben(Pfad("a.htm"), "<html><head><title>Seite A</title></head>"
                             "<body style='background:#ff0000'></body></html>");
    Schreiben(Pfad("b.htm"), "<html><body style='background:#0000ff'>ohne Titel</body></html>");
    Browsersteuerung b;
    b.resize(400, 300);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(Laden(b, Pfad("a.htm")));
    QCOMPARE(b.LocationName(), QStringLiteral("Seite A"));
    QTRY_VERIFY_WITH_TIMEOUT(Anteil(b.Bild(), 255, 0, 0) > 0.9, 10000);
    QVERIFY(Laden(b, Pfad("b.htm")));
    QCOMPARE(b.LocationName(), QStringLiteral("b.htm"));
    QTRY_VERIFY_WITH_TIMEOUT(Anteil(b.Bild(), 0, 0, 255) > 0.9, 10000);
    b.GoBack();
    QTRY_COMPARE_WITH_TIMEOUT(b.LocationName(), QStringLiteral("Seite A"), 10000);
    b.GoForward();
    QTRY_COMPARE_WITH_TIMEOUT(b.LocationName(), QStringLiteral("b.htm"), 10000);
  }

  void refreshZeigtDieNeueDatei() {
    Schreiben(Pfad("r.htm"), "<html><head><title>alt</title></head></html>");
    Browsersteuerung b;
    b.show();
    QVERIFY(Laden(b, Pfad("r.htm")));
    QCOMPARE(b.LocationName(), QStringLiteral("alt"));
    Schreiben(Pfad("r.htm"), "<html><head><title>neu</title></head></html>");
    QSignalSpy fertig(&b, &QWebEngineView::loadFinished);
    b.Refresh();
    QVERIFY(fertig.wait(20000));
    QCOMPARE(b.LocationName(), QStringLiteral("neu"));
  }

  // Pages may fetch() local files, given as text or as URL object (X_ITE
  // loads its fonts that way); the engine alone refuses file: URLs.
  void fetchLiestLokaleDateien() {
    Schreiben(Pfad("daten.txt"), "Inhalt");
    Schreiben(Pfad("f.htm"),
              "<html><body><script>"
              "Promise.all([fetch('daten.txt'), fetch(new URL('daten.txt', location.href))])"
              ".then(rs => Promise.all(rs.map(r => r.text())))"
              ".then(ts => { document.title = ts.join('+'); })"
              ".catch(e => { document.title = 'Fehler ' + e; });"
              "</script></body></html>");
    Browsersteuerung b;
    b.show();
    QVERIFY(Laden(b, Pfad("f.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(b.title(), QStringLiteral("Inhalt+Inhalt"), 10000);
  }

  // A MathML page: MathJax from the installed viewer folder typesets it.
  void mathmlSeiteWirdGesetzt() {
    QString mathjax = QUrl::fromLocalFile(QString::fromStdString(
        (orvalo::WebVerzeichnis() / "node_modules/mathjax/es5/mml-chtml.js").string())).toString();
    Schreiben(Pfad("formel.htm"),
              "<html><head><script>window.MathJax = { startup: { pageReady: () => "
              "MathJax.startup.defaultPageReady().then(() => { document.title = "
              "document.querySelectorAll('mjx-container').length + ' gesetzt'; }) } };</script>"
              "<script src='" + mathjax.toUtf8() + "'></script></head><body>"
              "<math><mfrac><mn>1</mn><mn>3</mn></mfrac></math></body></html>");
    Browsersteuerung b;
    b.resize(300, 200);
    b.show();
    QVERIFY(Laden(b, Pfad("formel.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(b.title(), QStringLiteral("1 gesetzt"), 20000);
  }

  void druckenInEinePdf() {
    Schreiben(Pfad("d.htm"), "<html><body><h1>Druckprobe</h1></body></html>");
    Browsersteuerung b;
    b.show();
    QVERIFY(Laden(b, Pfad("d.htm")));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Pfad("d.pdf"));
    QVERIFY(b.DruckenAuf(drucker));
    QFile pdf(Pfad("d.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
  }

  // A red box in front of a blue background: the grabbed view must show
  // both colours (WebGL really rendered), not a blank or uniform canvas.
  void weltWirdGerendert() {
    QVERIFY(QFileInfo::exists(QString::fromStdString((orvalo::WebVerzeichnis() / "welt.html").string())));
    Schreiben(Pfad("box.wrl"),
              "#VRML V2.0 utf8\r\n"
              "Background { skyColor [ 0 0 1 ] }\r\n"
              "Viewpoint { position 0 0 6 }\r\n"
              "Shape { appearance Appearance { material Material { diffuseColor 1 0 0 "
              "emissiveColor 1 0 0 } } geometry Box { size 2 2 2 } }\r\n");
    Browsersteuerung b;
    b.resize(480, 360);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(Laden(b, Pfad("box.wrl")));
    QCOMPARE(b.LocationName(), QStringLiteral("box.wrl"));
    QImage bild;
    QTRY_VERIFY_WITH_TIMEOUT((bild = b.Bild(), Anteil(bild, 255, 0, 0) > 0.03 &&
                                                   Anteil(bild, 0, 0, 255) > 0.2),
                             30000);
    bild.save(Pfad("welt.png"));
  }

  // A shown world changes in place: no page load, the new world's colour
  // appears, the control names the new file. Without the world page the
  // control navigates.
  void weltWirdAmOrtErsetzt() {
    auto box = [](const char* farbe) {
      return QByteArray("#VRML V2.0 utf8\r\nBackground { skyColor [ 0 0 1 ] }\r\n"
                        "Viewpoint { position 0 0 6 }\r\n"
                        "Shape { appearance Appearance { material Material { diffuseColor ") +
             farbe + " emissiveColor " + farbe + " } } geometry Box { size 2 2 2 } }\r\n";
    };
    Schreiben(Pfad("rot.wrl"), box("1 0 0"));
    Schreiben(Pfad("gruen.wrl"), box("0 1 0"));
    Schreiben(Pfad("seite.htm"), "<html><body>x</body></html>");
    Browsersteuerung b;
    b.resize(480, 360);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(Laden(b, Pfad("seite.htm")));
    QVERIFY(!b.ZeigtWeltseite());
    QSignalSpy geladen(&b, &QWebEngineView::loadFinished);
    QVERIFY(!b.WeltErsetzen(Pfad("rot.wrl")));  // no world page yet: it navigates
    QVERIFY(geladen.wait(20000));
    QVERIFY(b.ZeigtWeltseite());
    QTRY_VERIFY_WITH_TIMEOUT(Anteil(b.Bild(), 255, 0, 0) > 0.03, 30000);

    QSignalSpy neuLaden(&b, &QWebEngineView::loadStarted);
    QVERIFY(b.WeltErsetzen(Pfad("gruen.wrl")));
    QTRY_VERIFY_WITH_TIMEOUT(Anteil(b.Bild(), 0, 255, 0) > 0.03, 30000);
    QCOMPARE(neuLaden.count(), 0);
    QTRY_COMPARE(b.LocationName(), QStringLiteral("gruen.wrl"));
  }
};

int main(int argc, char** argv) {
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  BrowserTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "browser_tests.moc"
