// The vector calculator driven by keyboard and mouse: exact and decimal
// mode, every operation, lengths, "CE", the calculation line and bad input.
// Runs with LC_ALL=C: the decimal comma.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "gui/lichtfarben.h"
#include "vectors/fenster/vektorrechner.h"

using namespace orvalo;

namespace {

// Typed key by key; very long texts are pasted.
void Tippen(QLineEdit* feld, const QString& text) {
  // Clearing first makes the typed keys replace the old text. Texts over 200 characters are set in
  // one step instead of as thousands of key events.
  feld->clear();
  if (text.size() > 200)
    feld->setText(text);
  else
    QTest::keyClicks(feld, text);
}

// Uses value(), so a list shorter than three leaves the remaining fields empty.
void VektorTippen(const std::array<QLineEdit*, 3>& felder, const QStringList& werte) {
  for (int i = 0; i < 3; ++i) Tippen(felder[i], werte.value(i));
}

QStringList Texte(const std::array<QLineEdit*, 3>& felder) {
  return {felder[0]->text(), felder[1]->text(), felder[2]->text()};
}

}  // namespace

// Keeps no state. Each test builds its own calculator and never shows it.
class VektorrechnerTest : public QObject {
  Q_OBJECT

 private slots:
  void operationen_data() {
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<QStringList>("c");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QStringList>("ergebnis");
    const QStringList leer{"", "", ""};
    const QStringList p123{"1", "2", "3"}, p456{"4", "5", "6"};
    // 1·4+2·5+3·6=32. The cross product is (2·6−3·5, 3·4−1·6, 1·5−2·4)=(-3,6,-3).
    QTest::newRow("a*b exakt") << p123 << p456 << leer << 0 << QStringList{"32", "", ""};
    QTest::newRow("axb exakt") << p123 << p456 << leer << 1 << QStringList{"-3", "6", "-3"};
    QTest::newRow("a*b Brüche") << QStringList{"1/2", "0", "0"} << QStringList{"2/3", "0", "0"} << leer << 0
                                << QStringList{"1/3", "", ""};
    // With "0,5", the result is the decimal 0,333 with the default three places. With "1/2" above,
    // it stays the fraction 1/3.
    QTest::newRow("a*b dezimal") << QStringList{"0,5", "0", "0"} << QStringList{"2/3", "0", "0"} << leer
                                 << 0 << QStringList{"0,333", "", ""};
    // An empty field counts as 0 in the exact products.
    QTest::newRow("a*b leeres Feld") << QStringList{"2", "", "1"} << QStringList{"3", "7", "1/4"} << leer << 0
                                     << QStringList{"25/4", "", ""};
    // A fraction counts with its value in a decimal "a x b" too (not as 1).
    QTest::newRow("axb dezimal mit Bruch") << QStringList{"1/2", "0", "0"} << QStringList{"0", "1", "0"}
                                           << QStringList{"0.0", "", ""} << 1
                                           << QStringList{"0,000", "0,000", "0,500"};
    QTest::newRow("Spat exakt") << QStringList{"1", "0", "0"} << QStringList{"0", "1", "0"}
                                << QStringList{"0", "0", "2/3"} << 2 << QStringList{"2/3", "", ""};
    QTest::newRow("Spat dezimal") << QStringList{"1", "0", "0"} << QStringList{"0", "1", "0"}
                                  << QStringList{"0", "0", "2,5"} << 2 << QStringList{"2,500", "", ""};
    // A 40-digit product must come out without rounding.
    QTest::newRow("20 Stellen exakt") << QStringList{"12345678901234567890", "0", "0"}
                                      << QStringList{"98765432109876543210", "0", "0"} << leer << 0
                                      << QStringList{"1219326311370217952237463801111263526900", "", ""};
    QTest::newRow("Winkel 90") << QStringList{"1", "0", "0"} << QStringList{"0", "1", "0"} << leer << 3
                               << QStringList{"90,000°", "", ""};
    QTest::newRow("Winkel parallel") << QStringList{"1", "0", "0"} << QStringList{"2", "0", "0"} << leer << 3
                                     << QStringList{"0°", "", ""};
    QTest::newRow("Winkel Nullvektor") << QStringList{"1", "0", "0"} << QStringList{"0", "0", "0"} << leer
                                       << 3 << QStringList{"0°", "", ""};
    QTest::newRow("Winkel Gegenvektor") << QStringList{"1/2", "0", "0"} << QStringList{"-3", "0", "0"} << leer
                                        << 3 << QStringList{"180°", "", ""};
    // a·b=1/6, |a|=√(1/2) and |b|=√(2/9). |a|·|b|=1/3, so cos=1/2 and the angle is 60°.
    QTest::newRow("Winkel 60 Brüche") << QStringList{"1/2", "1/2", "0"} << QStringList{"0", "1/3", "1/3"}
                                      << leer << 3 << QStringList{"60,000°", "", ""};
    // Bad input gives an empty field or a value, never a crash.
    QTest::newRow("Nenner 0") << QStringList{"1/0", "1", "1"} << p123 << leer << 0 << QStringList{"", "", ""};
    // "abc" counts as 0: (0,1,0)·(1,2,3)=2.
    QTest::newRow("Buchstaben") << QStringList{"abc", "1", "0"} << p123 << leer << 0
                                << QStringList{"2", "", ""};
  }
  // knopf indexes operationen. c is read only by the "(a x b) c" button, at index 2.
  void operationen() {
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QFETCH(QStringList, c);
    QFETCH(int, knopf);
    QFETCH(QStringList, ergebnis);
    vektorrechner w;
    VektorTippen(w.a, a);
    VektorTippen(w.b, b);
    VektorTippen(w.c, c);
    QTest::mouseClick(w.operationen[knopf], Qt::LeftButton);
    QCOMPARE(Texte(w.ergebnis), ergebnis);
  }

  void startUndFarben() {
    vektorrechner w;
    QCOMPARE(w.windowTitle(), QStringLiteral(" Vektorrechner"));
    QCOMPARE(w.runden->value(), 3);
    // The label must already show the scrollbar's start value before any change.
    QCOMPARE(w.Bezeichnung5->text(), QStringLiteral("3"));
    QVERIFY(w.grad->isChecked());
    QCOMPARE(w.operationen.size(), std::size_t(4));
    QCOMPARE(w.operationen[2]->text(), QStringLiteral("(a x b) c"));
    // The colours are in place right after construction, without the window being shown.
    QCOMPARE(w.ergebnis[0]->palette().color(QPalette::Base), kHellGelb);
    QCOMPARE(w.a[0]->palette().color(QPalette::Base), kHellWeiss);
  }

  void betraegeUndCE() {
    vektorrechner w;
    VektorTippen(w.a, {"1", "2", "2"});
    VektorTippen(w.b, {"0", "3", "4"});
    // a=(1,2,2) gives |a|=3 and b=(0,3,4) gives |b|=5. The empty c counts as 0,00, and
    // |(2,-4,3)|=√29≈5,39.
    QTest::mouseClick(w.operationen[1], Qt::LeftButton);  // a x b = (2, -4, 3)
    QTest::mouseClick(w.betrag, Qt::LeftButton);
    QCOMPARE(w.laengen[0]->text(), QStringLiteral("3,00"));
    QCOMPARE(w.laengen[1]->text(), QStringLiteral("5,00"));
    QCOMPARE(w.laengen[2]->text(), QStringLiteral("0,00"));
    QCOMPARE(w.laengen[3]->text(), QStringLiteral("5,39"));  // √29
    w.exakt->setChecked(true);
    QTest::mouseClick(w.betrag, Qt::LeftButton);
    // Exact mode shows the square sum in W(...) and its root, reduced to 3 when the square sum is
    // a perfect square.
    QCOMPARE(w.laengen[0]->text(), QStringLiteral("W(9) = 3"));
    QCOMPARE(w.laengen[3]->text(), QStringLiteral("W(29) = √29"));
    Tippen(w.Text13, "1+1");
    QTest::mouseClick(w.ce, Qt::LeftButton);
    for (auto* felder : {&w.a, &w.b, &w.c, &w.ergebnis}) QCOMPARE(Texte(*felder), (QStringList{"", "", ""}));
    QCOMPARE(w.Text13->text(), QString());
    QCOMPARE(w.laengen[0]->text(), QStringLiteral("W(9) = 3"));  // the labels keep their text
  }

  void rechenzeile_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<bool>("grad");
    QTest::addColumn<QString>("zeile");
    // "*" shows as "·", and "=" appends " = " and the result, rounded to stellen places.
    QTest::newRow("Punkt und Doppelpunkt") << "2*3:4=" << 3 << true << "2·3:4 = 1,500";
    QTest::newRow("fünf Stellen") << "1:3=" << 5 << true << "1:3 = 0,33333";
    QTest::newRow("Grad") << "sin(90)=" << 3 << true << "sin(90) = 1,000";
    // In rad mode, sin(90) means 90 radians, which gives about 0,894.
    QTest::newRow("rad") << "sin(90)=" << 3 << false << "sin(90) = 0,894";
  }
  void rechenzeile() {
    QFETCH(QString, getippt);
    QFETCH(int, stellen);
    QFETCH(bool, grad);
    QFETCH(QString, zeile);
    vektorrechner w;
    w.runden->setValue(stellen);
    QCOMPARE(w.Bezeichnung5->text(), QString::number(stellen));
    (grad ? w.grad : w.rad)->setChecked(true);
    QTest::keyClicks(w.Text13, getippt);
    QCOMPARE(w.Text13->text(), zeile);
  }

  void berechnenKnopfWieGleich() {
    vektorrechner w;
    QTest::keyClicks(w.Text13, "2*2");
    QCOMPARE(w.Text13->text(), QStringLiteral("2·2"));
    // The button gives the same text as typing "=".
    QTest::mouseClick(w.berechnen, Qt::LeftButton);
    QCOMPARE(w.Text13->text(), QStringLiteral("2·2 = 4,000"));
  }

  // Ten thousand digits stay exact and quick.
  void langeZahlenBleibenExakt() {
    vektorrechner w;
    const QString lang(10000, '1');
    VektorTippen(w.a, {lang, "0", "0"});
    VektorTippen(w.b, {"2", "0", "0"});
    // 10000 ones times 2 gives 10000 twos, with no rounding or slowdown.
    QTest::mouseClick(w.operationen[0], Qt::LeftButton);
    QCOMPARE(w.ergebnis[0]->text(), QString(10000, '2'));
    QTest::mouseClick(w.operationen[3], Qt::LeftButton);
    // Parallel vectors, even with a 10000-digit component, give 0°.
    QCOMPARE(w.ergebnis[0]->text(), QStringLiteral("0°"));
    QTest::mouseClick(w.betrag, Qt::LeftButton);
    QCOMPARE(w.laengen[1]->text(), QStringLiteral("2,00"));
  }
};

// Called from the shared main. qExec returns 0 when no test fails.
int VektorrechnerTesten(int argc, char** argv) {
  VektorrechnerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "vektorrechner_qtest.moc"
