// The vector window's world on a real display (xvfb-run: WebGL needs one):
// after "p x q" with "automatisch aktualisieren" the view shows the arrows of
// p, q and r in their colours. With ORVALO_BILDER=<folder> the test also saves
// pictures of both vector windows there.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/browser.h"
#include "gui/webumgebung.h"
#include "vectors/fenster/form5.h"
#include "vectors/fenster/vektorrechner.h"

using namespace orvalo;

namespace {

// Pixels in which one channel (0 red, 1 green, 2 blue) clearly dominates:
// the shaded arrows keep their hue, not their exact colour.
int Farbpixel(const QImage& bild, int kanal) {
  const QImage img = bild.convertToFormat(QImage::Format_RGB32);
  int treffer = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      const int w[3] = {c.red(), c.green(), c.blue()};
      if (w[kanal] > 90 && w[(kanal + 1) % 3] < w[kanal] / 2 && w[(kanal + 2) % 3] < w[kanal] / 2) ++treffer;
    }
  return treffer;
}

void Bild(QWidget& fenster, const char* name) {
  const QString ordner = qEnvironmentVariable("ORVALO_BILDER");
  if (!ordner.isEmpty()) fenster.grab().save(ordner + "/" + name);
}

}  // namespace

class Form5WeltTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  VrmlZustand vrml_;
  KitZustand kit_;
  KitFarben farben_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    farben_.ksFlaeche = {200, 200, 255};
  }

  void pfeileInIhrenFarben() {
    Form5 f(vrml_, kit_, farben_);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const std::array<const char*, 3> p{"1", "2", "3"}, q{"4", "5", "6"};
    for (int i = 0; i < 3; ++i) {
      f.p[i]->setText(p[i]);
      f.q[i]->setText(q[i]);
    }
    f.Check1->setChecked(true);
    QSignalSpy geladen(f.WebBrowser1, &QWebEngineView::loadFinished);
    QTest::mouseClick(f.operationen[2], Qt::LeftButton);
    QVERIFY(f.Welt());
    QVERIFY(geladen.wait(20000));
    QCOMPARE(f.WebBrowser1->LocationName(), QStringLiteral("tmp1.wrl"));
    // The arrows are thin: a few pixels of each colour are enough.
    const auto farbig = [](const QImage& bild) {
      return Farbpixel(bild, 0) > 20 && Farbpixel(bild, 1) > 20 && Farbpixel(bild, 2) > 20;
    };
    QImage bild;
    for (int versuch = 0; versuch < 60 && !farbig(bild); ++versuch) {
      QTest::qWait(500);
      bild = f.WebBrowser1->Bild();
    }
    Bild(f, "form5.png");
    for (int seite = 1; seite < 4; ++seite) {
      f.SSTab1->setCurrentIndex(seite);
      Bild(f, qPrintable(QStringLiteral("form5_seite%1.png").arg(seite)));
    }
    if (!qEnvironmentVariable("ORVALO_BILDER").isEmpty())
      bild.save(qEnvironmentVariable("ORVALO_BILDER") + "/form5_welt.png");
    QVERIFY(farbig(bild));
  }

  void rechnerBild() {
    vektorrechner w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const std::array<const char*, 3> a{"1/2", "2", "3"}, b{"4", "5", "2/3"};
    for (int i = 0; i < 3; ++i) {
      w.a[i]->setText(a[i]);
      w.b[i]->setText(b[i]);
    }
    QTest::mouseClick(w.operationen[1], Qt::LeftButton);
    QTest::mouseClick(w.betrag, Qt::LeftButton);
    QTest::keyClicks(w.Text13, "2*3:4=");
    QCOMPARE(w.ergebnis[0]->text(), QStringLiteral("-41/3"));
    Bild(w, "vektorrechner.png");
  }
};

int main(int argc, char** argv) {
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  Form5WeltTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form5_welt_qtest.moc"
