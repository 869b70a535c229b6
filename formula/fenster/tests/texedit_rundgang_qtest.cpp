// The formula editor on a real display (xvfb-run), as a user goes through it:
// ten formulas typed key by key and taken into the list with Enter (stacked
// scripts and nested sums among them), the list saved and opened again in a
// second window, the MathML script copied, and both previews of a formula
// nested three deep looked at: the MathML preview typesets without any error
// node. With ORVALO_BILDER set, screenshots of both previews go into that
// folder.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>

#include "common/programmverzeichnis.h"
#include "formula/fenster/texedit.h"
#include "gui/browser.h"
#include "gui/webumgebung.h"

using namespace orvalo;

namespace {

const char* const kFormeln[] = {
    "Fläche = a * b",
    "x_1^2 + x_2^2 = 13",
    "sqr(2)^2 = 2",
    "(1)/(2)^2 = 0,25",
    "p = 5 % von G",
    "vek(a)^2 = 9",
    "mat(a;b|c;d)^(T)",
    "1/2^(3) = x_(a)/(b)",
    "sqrt(x^(2)/4 + vec(1|2^(3)|a_(n)^2)) = #/#(&int;)(0)(1) x^2^(a) dx",
    // nested three deep: a sum in a sum, a power of a power, a root of a fraction
    "x^(a)^2_(b) + #/#(&sum;)(i=1)(n) (#/#(&sum;)(k=1)(i) (sqrt((k)/(2))^(2))/(i)) = 5",
};

void Tippen(TexEdit& t, const QString& text) {
  t.Combo3->setEditText(QString());
  for (QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(t.Combo3->lineEdit(), c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, t.Combo3->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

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

void Bild(QWidget* w, const char* name) {
  const QByteArray ordner = qgetenv("ORVALO_BILDER");
  if (!ordner.isEmpty()) w->grab().save(QString::fromUtf8(ordner) + "/" + name);
}

// Error nodes of the shown page: MathML's own and MathJax's.
const char* const kSeitenzustand = R"JS(({
    fertig: ((document.documentElement && document.documentElement.dataset.orvaloSeite) || '') + (window.MathJax && MathJax.startup
            && MathJax.startup.document ? 'mj' : ''),
    maths: document.getElementsByTagNameNS('http://www.w3.org/1998/Math/MathML', 'math').length,
    mjx: document.querySelectorAll('mjx-container').length,
    merror: document.getElementsByTagNameNS('http://www.w3.org/1998/Math/MathML', 'merror').length
            + document.querySelectorAll('mjx-merror').length,
    texte: Array.from(document.querySelectorAll('mjx-merror')).map(e => e.textContent).join(' | '),
    // the page is the one of the last formula, not an older copy
    // (the MathML page keeps its comment, MathJax keeps the TeX it typeset)
    aktuell: document.documentElement.innerHTML.includes('x^(a)^2_(b)')
             || !!(window.MathJax && MathJax.startup && MathJax.startup.document
                   && Array.from(MathJax.startup.document.math).some(m => String(m.math).includes('x^(a)^2_(b)'))) }))JS";

}  // namespace

class TexEditRundgang : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  QStringList kopiert_;
  QString dialogAntwort_;

  std::unique_ptr<TexEdit> Neu() {
    auto t = std::make_unique<TexEdit>();
    t->zwischenablage = [this](const QString& text) { kopiert_ << text; };
    t->dateiDialog = [this](bool, const QString&, const QString&) { return dialogAntwort_; };
    return t;
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    QVERIFY(ProgrammverzeichnisEinrichten());
  }

  void zehnFormelnBeideVorschauen() {
    auto t = Neu();
    t->resize(1100, 800);
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.get()));
    for (const char* f : kFormeln) {
      Tippen(*t, QString::fromUtf8(f));
      QTest::keyClick(t->Combo3, Qt::Key_Return);
    }
    QCOMPARE(t->Combo3->count(), int(std::size(kFormeln)));

    // Save the list, open it in a second window.
    QTemporaryDir ordner;
    dialogAntwort_ = ordner.filePath(QStringLiteral("zehn"));
    t->Command8->click();
    {
      // The second window writes its own previews into the same folder (the
      // program has one editor), so the first one shows its formula again
      // afterwards.
      auto zwei = Neu();
      zwei->Command7->click();
      QCOMPARE(zwei->Combo3->count(), int(std::size(kFormeln)));
      for (int i = 0; i < zwei->Combo3->count(); ++i)
        QCOMPARE(zwei->Combo3->itemText(i), t->Combo3->itemText(i));
    }

    // The last formula, picked from the list: copy its MathML script, look
    // at both previews.
    t->Combo3->setCurrentIndex(0);
    t->Combo3->setCurrentIndex(t->Combo3->count() - 1);
    t->Command4->click();
    QVERIFY(!kopiert_.isEmpty());
    QCOMPARE(kopiert_.last(), t->Text4->toPlainText());
    QVERIFY(t->Text4->toPlainText().contains(QStringLiteral("<m:msup><m:msup>")));

    t->SSTab1->setCurrentIndex(2);
    QWebEnginePage* mathml = t->WebBrowser2->page();
    QTRY_VERIFY_WITH_TIMEOUT(Js(mathml, kSeitenzustand).toMap()["fertig"].toString().startsWith(
                                 QStringLiteral("fertig")), 60000);
    QTest::qWait(2000);
    const QVariantMap m = Js(mathml, kSeitenzustand).toMap();
    qInfo() << "MathML-Vorschau" << m;
    QVERIFY(m["maths"].toInt() + m["mjx"].toInt() > 0);
    QCOMPARE(m["merror"].toInt(), 0);
    QVERIFY(m["aktuell"].toBool());
    Bild(t.get(), "texedit_mathml.png");

    t->SSTab1->setCurrentIndex(0);
    QWebEnginePage* tex = t->WebBrowser1->page();
    QTRY_VERIFY_WITH_TIMEOUT(Js(tex, kSeitenzustand).toMap()["mjx"].toInt() > 0, 60000);
    QTest::qWait(2000);
    const QVariantMap x = Js(tex, kSeitenzustand).toMap();
    qInfo() << "TeX-Vorschau" << x;
    QVERIFY(x["aktuell"].toBool());
    Bild(t.get(), "texedit_tex.png");
  }
};

int main(int argc, char** argv) {
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  TexEditRundgang test;
  return QTest::qExec(&test, argc, argv);
}

#include "texedit_rundgang_qtest.moc"
