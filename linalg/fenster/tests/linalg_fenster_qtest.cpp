// The three linear-algebra windows driven as a user would: typing a system,
// "Berechnen", the page files, stored systems and samples, the matrix
// calculator and its files, refused file names.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "common/programmverzeichnis.h"
#include "gui/browser.h"
#include "gui/webumgebung.h"
#include "linalg/dateiname.h"
#include "linalg/fenster/form35.h"
#include "linalg/fenster/gleichungssysteme.h"
#include "linalg/fenster/matrix.h"
#include "linalg/gls_texte.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

void Tippen(QLineEdit* feld, const QString& text) {
  feld->clear();
  QTest::keyClicks(feld, text);
}

// Rows of a system: the n + 1 texts of each equation.
void SystemTippen(Form35& f, const QList<QStringList>& zeilen) {
  f.HScroll1->setValue(zeilen.size());
  for (int r = 0; r < zeilen.size(); ++r)
    for (int k = 0; k < zeilen[r].size(); ++k) Tippen(f.Eingabefeld(r + 1, k + 1), zeilen[r][k]);
}

QByteArray Lesen(const fs::path& datei) {
  QFile f(QString::fromStdString(datei.string()));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAction* Menueeintrag(QMainWindow& w, const QString& menue, const QString& text) {
  for (QAction* m : w.menuBar()->actions())
    if (m->text() == menue && m->menu())
      for (QAction* a : m->menu()->actions())
        if (a->text() == text) return a;
  return nullptr;
}

QColor Grundfarbe(QWidget* w) {
  w->ensurePolished();
  return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
}

QStringList Ergebnisse(const Form35& f, int n) {
  QStringList x;
  for (int k = 1; k <= n; ++k) x << f.Ergebnisfeld(k)->text();
  return x;
}

QStringList Dateien(const fs::path& ordner) {
  return QDir(QString::fromStdString(ordner.string())).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class LinalgFensterTest : public QObject {
  Q_OBJECT
  // The program directory is a folder of its own temporary folder, so the
  // test of refused names can watch the folder above it without seeing files
  // of other tests running at the same time.
  QTemporaryDir wurzel_;
  QDir home_{wurzel_.filePath(QStringLiteral("programm"))};
  fs::path Home() const { return fs::path(home_.path().toStdString()); }

 private slots:
  void initTestCase() {
    QVERIFY(wurzel_.isValid() && home_.mkpath(QStringLiteral(".")));
    qputenv("TRIVOX_HOME", QFile::encodeName(home_.path()));
    QVERIFY(ProgrammverzeichnisEinrichten());  // seeds the sample systems
  }

  // 3 × 3 with fractions, Gauss and Cramer with check: the result fields,
  // both page files, the source box and the page's solution set agree.
  void berechnenMitBruchUndCramer() {
    Form35 f;
    SystemTippen(f, {{"1", "1/2", "-1/2", "4"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    f.cramer->setChecked(true);
    QTest::mouseClick(f.berechnenKnopf, Qt::LeftButton);
    QCOMPARE(Ergebnisse(f, 3), (QStringList{"2", "3", "-1"}));
    QVERIFY(!f.meldung->isVisible());

    const QByteArray htx = Lesen(Home() / "gls.htx");
    const QByteArray htm = Lesen(Home() / "gls.htm");
    QVERIFY(htx.endsWith("</BODY>\r\n</HTML>\r\n"));
    QVERIFY(htm.contains("L\xF6sen des Gleichungssystems mittels Gau\xDF" "verfahren"));  // Windows-1252
    QVERIFY(htm.contains("Cramerscher Regel"));
    QVERIFY(htm.contains("<m:math") || htm.contains("<math"));
    QCOMPARE(htx.count("(wahr)"), 6);
    QCOMPARE(htx.count("(falsch)"), 0);
    // The last line of the body: the Cramer check's solution set.
    QList<QByteArray> zeilen = htx.split('\n');
    const QByteArray letzte = zeilen[zeilen.size() - 4];
    QVERIFY2(letzte.startsWith("L\xF6sungsmenge:<br><br>$ L = {(2 | 3 | -1)} $ <br><hr>"), letzte);
    QCOMPARE(f.quelltext->toPlainText().replace("\n", "\r\n").toLatin1(), htx);
    QTRY_VERIFY_WITH_TIMEOUT(f.WebBrowser1->url().toLocalFile().endsWith("/gls.htm"), 10000);

    // A second run appends; "CE Text" empties only the page, "CE" everything.
    QTest::mouseClick(f.berechnenKnopf, Qt::LeftButton);
    QCOMPARE(Lesen(Home() / "gls.htx").count("mittels Cramerscher Regel"), 2);
    // The view moves to the new solution instead of staying at the old one.
    f.resize(f.minimumSize());
    f.show();
    double oben = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        (f.WebBrowser1->page()->runJavaScript("window.scrollY", [&](const QVariant& y) { oben = y.toDouble(); }),
         oben > 200), 10000);
    QTest::mouseClick(f.ceTextKnopf, Qt::LeftButton);
    QVERIFY(!Lesen(Home() / "gls.htm").contains("Cramer"));
    QCOMPARE(f.Eingabefeld(1, 2)->text(), QStringLiteral("1/2"));
    QTest::mouseClick(f.ceKnopf, Qt::LeftButton);
    QCOMPARE(f.Eingabefeld(1, 2)->text(), QString());
    QCOMPARE(f.Ergebnisfeld(1)->text(), QString());
  }

  void groesseLegtZeilenUndBeschriftungenFest_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("beschriftungen");  // labels after fields 1 … n
    QTest::newRow("2") << 2 << QStringList{" X1+", " X2="};
    QTest::newRow("3") << 3 << QStringList{" X1+", " X2+", "X3="};
    QTest::newRow("10") << 10 << QStringList{" X1+", " X2+", " X3+", "X4+", "X5+", "X6+", "X7+",
                                             "X8+", "X9+", "X10="};
  }
  void groesseLegtZeilenUndBeschriftungenFest() {
    QFETCH(int, n);
    QFETCH(QStringList, beschriftungen);
    Form35 f;
    f.show();
    f.HScroll1->setValue(n);
    QCOMPARE(f.variablenText->text(), QString::number(n));
    for (int k = 1; k <= n; ++k) QCOMPARE(f.Beschriftung(k)->text(), beschriftungen[k - 1]);
    for (int r = 1; r <= 10; ++r)
      for (int k = 1; k <= 11; ++k)
        QCOMPARE(f.Eingabefeld(r, k)->isVisible(), r <= n && k <= n + 1);
    for (int k = 1; k <= 10; ++k) QCOMPARE(f.Ergebnisfeld(k)->isVisible(), k <= n);
    // The result panel starts at the end of the row panels.
    QVERIFY(f.Ergebnisfeld(1)->mapTo(&f, QPoint()).x() > f.Eingabefeld(1, n + 1)->mapTo(&f, QPoint()).x());
  }

  void farbenUndMindestgroesse() {
    Form35 f;
    f.show();
    QCOMPARE(Grundfarbe(f.Eingabefeld(1, 1)), QColor(255, 255, 255));
    QCOMPARE(Grundfarbe(f.Ergebnisfeld(1)), QColor(255, 255, 220));
    f.resize(100, 100);
    QVERIFY(f.width() >= f.minimumWidth() && f.minimumWidth() > 500);
  }

  // The "Datei" menu opens the stored systems; a sample loads into the
  // fields, clears the old results, and solves.
  void beispielLadenUndRechnen() {
    Form35 f;
    QAction* a = Menueeintrag(f, "Datei", QStringLiteral("Gleichungssysteme speichern/laden …"));
    QVERIFY(a);
    a->trigger();
    GleichungsSysteme* g = f.Systeme();
    QVERIFY(g && g->isVisible());
    QCOMPARE(g->windowTitle(), QStringLiteral(" Gleichungssysteme"));
    QCOMPARE(g->Text1->text(), QStringLiteral("01_Zwei_Unbekannte.gls"));
    f.Ergebnisfeld(1)->setText("alt");
    const auto treffer = g->File1->findItems("02_Drei_Unbekannte.gls", Qt::MatchExactly);
    QCOMPARE(treffer.size(), 1);
    const QPoint stelle = g->File1->visualItemRect(treffer[0]).center();
    QTest::mouseClick(g->File1->viewport(), Qt::LeftButton, {}, stelle);
    QCOMPARE(g->Text1->text(), QStringLiteral("02_Drei_Unbekannte.gls"));
    QTest::mouseDClick(g->File1->viewport(), Qt::LeftButton, {}, stelle);
    QCOMPARE(f.HScroll1->value(), 3);
    QCOMPARE(f.Eingabefeld(2, 2)->text(), QStringLiteral("-1"));
    QCOMPARE(f.Ergebnisfeld(1)->text(), QString());
    f.Berechnen();
    QCOMPARE(Ergebnisse(f, 3), (QStringList{"1", "2", "3"}));
  }

  // A singular sample: only the sentences, no check, no results.
  void singulaeresBeispiel() {
    Form35 f;
    f.SystemeOeffnen();
    Tippen(f.Systeme()->Text1, "07_Keine_Loesung");
    QTest::mouseClick(f.Systeme()->ladenKnopf, Qt::LeftButton);
    f.cramer->setChecked(true);
    QTest::mouseClick(f.berechnenKnopf, Qt::LeftButton);
    QCOMPARE(Ergebnisse(f, 3), (QStringList{"", "", ""}));
    const QByteArray seite = Lesen(Home() / "gls.htx");
    QVERIFY(seite.contains("Das Gleichungsystem ist nicht bzw. nicht eindeutig l\xF6sbar."));
    QVERIFY(seite.contains("Die Determinante der Koeffizientenmatrix ergibt 0."));
    QVERIFY(!seite.contains("Probe"));
  }

  // Saving writes name-before-the-point + ".gls" with "," as "."; loading it
  // back restores n and the fields; "Löschen" removes it.
  void systemSpeichernLadenLoeschen() {
    Form35 f;
    f.SystemeOeffnen();
    GleichungsSysteme* g = f.Systeme();
    SystemTippen(f, {{"0,5", "3/4", "1"}, {"1", "-1", "0"}});
    Tippen(g->Text1, "eigenes.txt");
    QTest::mouseClick(g->speichernKnopf, Qt::LeftButton);
    QVERIFY(Lesen(Home() / "eigenes.gls").startsWith("2\r\n0.5\r\n3/4\r\n1\r\n"));
    QCOMPARE(g->File1->findItems("eigenes.gls", Qt::MatchExactly).size(), 1);
    QTest::mouseClick(f.ceKnopf, Qt::LeftButton);
    f.HScroll1->setValue(5);
    Tippen(g->Text1, "eigenes");
    QTest::mouseClick(g->ladenKnopf, Qt::LeftButton);
    QCOMPARE(f.HScroll1->value(), 2);
    QCOMPARE(f.Eingabefeld(1, 1)->text(), QStringLiteral("0.5"));
    QCOMPARE(f.Eingabefeld(1, 2)->text(), QStringLiteral("3/4"));
    QTest::mouseClick(g->loeschenKnopf, Qt::LeftButton);
    QVERIFY(!fs::exists(Home() / "eigenes.gls"));
    QVERIFY(g->File1->findItems("eigenes.gls", Qt::MatchExactly).isEmpty());
  }

  void abgelehnteNamen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Ordner hoch") << "../weg";
    QTest::newRow("Schrägstrich") << "a/b";
    QTest::newRow("Rückstrich") << "a\\b";
    QTest::newRow("Steuerzeichen") << "x\ty";
    QTest::newRow("leer") << "";
    QTest::newRow("nur Endung") << ".gls";
  }
  // Both file windows refuse the name with the logic's message and touch
  // no file, neither in their folder nor above it.
  void abgelehnteNamen() {
    QFETCH(QString, name);
    const QString erwartet = QString::fromStdString(*DateinameFehler(name.toStdString()));
    Form35 f;
    f.SystemeOeffnen();
    f.MatrixOeffnen();
    QStringList meldungen;
    f.Systeme()->meldungZeigen = [&](const QString& t) { meldungen << t; };
    f.Matrizen()->meldungZeigen = [&](const QString& t) { meldungen << t; };
    SystemTippen(f, {{"1", "2", "3"}, {"4", "5", "6"}});
    const QStringList vorher = Dateien(Home()) + Dateien(Home() / "Matrizen") + Dateien(Home().parent_path());
    f.Systeme()->Text1->setText(name);
    f.Matrizen()->dateiName->setText(name);
    f.Systeme()->Speichern();
    f.Systeme()->Laden();
    f.Systeme()->Loeschen();
    f.Matrizen()->Speichern();
    f.Matrizen()->Laden();
    QCOMPARE(meldungen, QStringList(5, erwartet));
    QCOMPARE(Dateien(Home()) + Dateien(Home() / "Matrizen") + Dateien(Home().parent_path()), vorher);
    QCOMPARE(f.Eingabefeld(2, 3)->text(), QStringLiteral("6"));
  }

  // Determinant, inverse (German decimal comma), a singular inverse, and
  // the three matrices through a ".MTX" file in the "Matrizen" folder.
  void matrixRechnenUndDatei() {
    Form35 f;
    QAction* a = Menueeintrag(f, "Datei", QStringLiteral("Matrizen und Determinanten …"));
    QVERIFY(a);
    a->trigger();
    Matrix* m = f.Matrizen();
    QVERIFY(m && m->isVisible());
    QCOMPARE(m->windowTitle(), QStringLiteral("Matrizen und Determinanten"));
    QCOMPARE(m->Knopf(MatrixBefehl::Produkt)->text(), QStringLiteral("M1 \u00B7 M2"));
    const int det[3][3] = {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) Tippen(m->Zelle(1, r, c), QString::number(det[r - 1][c - 1]));
    QTest::mouseClick(m->Knopf(MatrixBefehl::DetM1), Qt::LeftButton);
    QCOMPARE(m->ergebnis->text(), QStringLiteral(" 18"));
    QCOMPARE(m->detTitel->text(), QStringLiteral("Det(Matrix1)"));

    m->HScroll1->setValue(2);
    QVERIFY(!m->Zelle(1, 3, 3)->isVisibleTo(m));
    Tippen(m->Zelle(1, 1, 1), "2");
    Tippen(m->Zelle(1, 1, 2), "0");
    Tippen(m->Zelle(1, 2, 1), "0");
    Tippen(m->Zelle(1, 2, 2), "4");
    QTest::mouseClick(m->Knopf(MatrixBefehl::InversM1), Qt::LeftButton);
    QCOMPARE((QStringList{m->Zelle(1, 1, 1)->text(), m->Zelle(1, 1, 2)->text(),
                          m->Zelle(1, 2, 1)->text(), m->Zelle(1, 2, 2)->text()}),
             (QStringList{"0,5", "0,0", "0,0", "0,25"}));
    QCOMPARE(m->Zelle(1, 3, 3)->text(), QStringLiteral("4"));  // hidden cells keep their values
    Tippen(m->Zelle(2, 1, 1), "1");
    Tippen(m->Zelle(2, 1, 2), "2");
    Tippen(m->Zelle(2, 2, 1), "1,0");
    Tippen(m->Zelle(2, 2, 2), "2");
    QTest::mouseClick(m->Knopf(MatrixBefehl::InversM2), Qt::LeftButton);
    QCOMPARE(m->ergebnis->text(), QStringLiteral("1/M nicht definiert"));
    QCOMPARE(m->Zelle(2, 2, 1)->text(), QStringLiteral("1,0"));

    QTest::mouseClick(m->dateiKnopf, Qt::LeftButton);
    QVERIFY(m->dateiPanel->isVisible());
    Tippen(m->dateiName, "test.txt");
    m->Speichern();
    const fs::path datei = Home() / "Matrizen" / "test.MTX";
    QVERIFY(Lesen(datei).startsWith("2\r\n .5\r\n 0\r\n 0\r\n"));
    QCOMPARE(m->dateiListe->findItems("test.MTX", Qt::MatchExactly).size(), 1);
    QTest::mouseClick(m->Knopf(MatrixBefehl::CE), Qt::LeftButton);
    QCOMPARE(m->Zelle(1, 2, 2)->text(), QStringLiteral("0"));
    m->HScroll1->setValue(6);
    QTest::mouseClick(m->dateiListe->viewport(), Qt::LeftButton, {},
                      m->dateiListe->visualItemRect(m->dateiListe->findItems("test.MTX", Qt::MatchExactly)[0]).center());
    QCOMPARE(m->dateiName->text(), QStringLiteral("test.MTX"));
    m->Laden();
    QCOMPARE(m->HScroll1->value(), 2);
    QCOMPARE(m->Zelle(1, 2, 2)->text(), QStringLiteral(" .25"));
    QCOMPARE(m->Zelle(2, 2, 1)->text(), QStringLiteral(" 1"));
    QCOMPARE(m->Zelle(1, 3, 3)->text(), QStringLiteral(" 4"));
    QVERIFY(!m->dateiPanel->isVisible());

    // "Bewegen" shifts the strip of panels to the left.
    const int links = m->Zelle(3, 1, 1)->mapTo(m, QPoint()).x();
    m->HScroll3->setValue(3000);
    QVERIFY(m->Zelle(3, 1, 1)->mapTo(m, QPoint()).x() < links);
  }

  // "im Standardbrowser anzeigen": the source box becomes gls.htx; quillon
  // gets it when it is found, else the user's browser gets gls.htm.
  void imStandardbrowserAnzeigen() {
    QTemporaryDir mitQuillon, ohne;
    const QString quillon = mitQuillon.filePath("quillon");
    QFile skript(quillon);
    QVERIFY(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\n");
    skript.close();
    skript.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray pfad = qgetenv("PATH");

    Form35 f;
    QStringList gestartet, geoeffnet;
    f.programmStarten = [&](const QString& p, const QStringList& a) { gestartet << p << a; };
    f.dokumentOeffnen = [&](const QString& p) { geoeffnet << p; };
    f.quelltext->setPlainText("<HTML>\n$x_1$\n</HTML>");
    qputenv("PATH", QFile::encodeName(mitQuillon.path()));
    f.ImStandardbrowserAnzeigen();
    qputenv("PATH", QFile::encodeName(ohne.path()));
    f.ImStandardbrowserAnzeigen();
    qputenv("PATH", pfad);
    QCOMPARE(Lesen(Home() / "gls.htx"), QByteArray("<HTML>\r\n$x_1$\r\n</HTML>"));
    QCOMPARE(gestartet, (QStringList{quillon, home_.filePath("gls.htx")}));
    QCOMPARE(geoeffnet, QStringList{home_.filePath("gls.htm")});
  }
};

int main(int argc, char** argv) {
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  LinalgFensterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "linalg_fenster_qtest.moc"
