// The main window and its small windows on the offscreen platform: menus and
// buttons open their windows, the calculation line, the closing question,
// the directory window, outside programs and the single instance.
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "gui/aussenprogramme.h"
#include "kit/fenster/baukasten.h"
#include "kit/fenster/baukastentool.h"
#include "kit/fenster/objekte.h"
#include "vectors/fenster/form5.h"
#include "gui/einzelinstanz.h"
#include "gui/fenstermasse.h"
#include "gui/lokale.h"
#include "numbers/fenster/form72.h"
#include "shell/orvalo.h"
#include "shell/tmpverzeichnis.h"
#include "gui/webumgebung.h"

using namespace orvalo;

// Registering the enum lets QTest::addColumn and QFETCH carry Fenster values.
Q_DECLARE_METATYPE(orvalo::Fenster)

namespace {

// Finds a menu entry by its path of captions, e.g. "Tools/Rechner/Rechenzeile".
QAction* Menueeintrag(QMainWindow& fenster, const QString& pfad) {
  // Walks the menu bar one caption at a time. Each part must match an entry's text exactly, and on
  // duplicates the last one wins. A missing part returns nullptr.
  QList<QAction*> ebene = fenster.menuBar()->actions();
  QAction* gefunden = nullptr;
  for (const QString& teil : pfad.split('/')) {
    gefunden = nullptr;
    for (QAction* a : ebene)
      if (a->text() == teil) gefunden = a;
    if (!gefunden) return nullptr;
    if (gefunden->menu()) ebene = gefunden->menu()->actions();
  }
  return gefunden;
}

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  // A failed QVERIFY here fails the test but returns only from this helper.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(inhalt);
}

QByteArray Lesen(const QString& pfad) {
  QFile f(pfad);
  // An unreadable file yields an empty array, so the comparison fails instead of the test
  // stopping.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One recorded outside start: a program path or a document URL, with its arguments.
struct Aufruf {
  QString was;
  QStringList argumente;
};

}  // namespace

// home_ is used as TRIVOX_HOME for every test, and zustand_ is shared by every main window built
// here. Tests that change its fields (programmStartText, vrml.tmpSpeicher) set them back.
class ShellFensterTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  Anwendungszustand zustand_;
  std::vector<Aufruf> aufrufe_;

  // With no name this returns the temporary home directory itself.
  QString Home(const QString& name = {}) { return home_.filePath(name); }

  // A main window whose outside starts are only recorded.
  std::unique_ptr<Orvalo> Hauptfenster() {
    auto f = std::make_unique<Orvalo>(zustand_);
    // Records start empty for each new main window.
    aufrufe_.clear();
    // Outside programs and documents are only recorded; true reports a successful start.
    f->starter.programm = [this](const QString& p, const QStringList& a) {
      aufrufe_.push_back({p, a});
      return true;
    };
    f->starter.dokument = [this](const QUrl& u) {
      aufrufe_.push_back({u.toString(), {}});
      return true;
    };
    // The closing question answers "Ja" unless a test replaces it.
    f->schliessenFrage = [] { return true; };
    return f;
  }

  // Types into the calculation line as a user does.
  QLineEdit* Text1(Form72& f) { return f.findChild<QLineEdit*>("Text1"); }

 private slots:
  void initTestCase() {
    // Set before any window is built, so settings and files are looked up in the temporary home.
    qputenv("TRIVOX_HOME", QFile::encodeName(home_.path()));
    QDir().mkpath(Home("html"));
  }

  // Windows opened by a test go away without their closing questions.
  void cleanup() {
    // Collects top-level windows that delete themselves on close. QPointer turns null if deleting
    // one window already deleted another, so delete then gets nullptr.
    QList<QPointer<QWidget>> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget() && w->testAttribute(Qt::WA_DeleteOnClose)) offen.append(w);
    for (const QPointer<QWidget>& w : offen) delete w.data();
    // Runs the pending deleteLater calls so no window survives into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void eintraegeOeffnenIhreFenster_data() {
    QTest::addColumn<QString>("eintrag");  // menu path or button name
    QTest::addColumn<Fenster>("art");
    QTest::addColumn<QString>("titel");
    // Rows named CommandN are buttons and are clicked; all other rows are menu paths and are
    // triggered. Some titles begin with a space.
    QTest::newRow("Command1") << "Command1" << Fenster::Baukasten << "3D Kubrix";
    QTest::newRow("Command2") << "Command2" << Fenster::GeometrieRechner
                              << " Analytische Geometrie (rationale Koeffizienten)";
    QTest::newRow("Command3") << "Command3" << Fenster::Form5 << "Vektoren";
    QTest::newRow("Command4") << "Command4" << Fenster::Form50 << "Beliebige Dreiecke";
    QTest::newRow("Command5") << "Command5" << Fenster::Form35
                              << "Lineare Gleichungssysteme (rationale Koeffizienten)";
    QTest::newRow("3D-Baukasten") << "3D-Baukasten" << Fenster::Baukasten << "3D Kubrix";
    QTest::newRow("Analytische Geometrie") << "Analytische Geometrie" << Fenster::GeometrieRechner
                                           << " Analytische Geometrie (rationale Koeffizienten)";
    QTest::newRow("Vektorrechnung") << "Vektorrechnung" << Fenster::Form5 << "Vektoren";
    QTest::newRow("Gleichungssystem") << "Gleichungssystem" << Fenster::Form35
                                      << "Lineare Gleichungssysteme (rationale Koeffizienten)";
    QTest::newRow("beliebig") << "Dreiecke/beliebig" << Fenster::Form50 << "Beliebige Dreiecke";
    QTest::newRow("rechtwinklig") << "Dreiecke/rechtwinklig" << Fenster::Form43
                                  << "Rechtwinklige Dreiecke";
    QTest::newRow("Geometrierechner") << "Tools/Rechner/Geometrierechner" << Fenster::Vektorrechner
                                      << " Vektorrechner";
    QTest::newRow("Rechenzeile") << "Tools/Rechner/Rechenzeile" << Fenster::Form72 << "Notizen";
    QTest::newRow("Formeleditor") << "Tools/Formeleditor" << Fenster::TexEdit
                                  << "Formeleditor für TEX und MathML";
    QTest::newRow("Über") << "Info/Über" << Fenster::GeometrieInfo << "Programminfo Orvalo 3D";
    QTest::newRow("Download Plugin") << "Info/Download Plugin" << Fenster::DownVRML
                                     << "Download Plugin";
    QTest::newRow("TmpVerzeichnis") << "Info/Verzeichnis temporärer Dateien"
                                    << Fenster::TmpVerzeichnis
                                    << " Verzeichnis für temporäre Dateien";
  }
  void eintraegeOeffnenIhreFenster() {
    QFETCH(QString, eintrag);
    QFETCH(Fenster, art);
    QFETCH(QString, titel);
    auto haupt = Hauptfenster();
    haupt->show();
    // Menu entries are no QToolButtons, so for them the lookup fails and the menu path is used.
    if (auto* knopf = haupt->findChild<QToolButton*>(eintrag)) {
      QVERIFY(!knopf->toolTip().isEmpty());
      knopf->click();
    } else {
      QAction* a = Menueeintrag(*haupt, eintrag);
      QVERIFY2(a, qPrintable(eintrag));
      a->trigger();
    }
    QWidget* fenster = haupt->OffenesFenster(art);
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    QVERIFY(fenster->isWindow());
    QCOMPARE(fenster->windowTitle(), titel);
    // Each window exists once: opening it again shows the same window.
    QCOMPARE(haupt->FensterZeigen(art), fenster);
  }

  void knoepfeHabenIhreTooltips() {
    auto haupt = Hauptfenster();
    const char* tips[] = {"3D Kubrix", "Analytische Geometrie", "Vektorrechnung", "Dreiecke",
                          "Lineare Gleichungssysteme", "Formelsammlung", "Handbuch",
                          "Programm beenden"};
    // Buttons Command1 to Command8 carry the tooltips in this order.
    for (int i = 0; i < 8; ++i) {
      auto* k = haupt->findChild<QToolButton*>(QStringLiteral("Command%1").arg(i + 1));
      QVERIFY(k);
      QCOMPARE(k->toolTip(), QString::fromUtf8(tips[i]));
    }
    QCOMPARE(haupt->findChild<QToolButton*>("Command5")->text(), QStringLiteral("LGS"));
    QCOMPARE(haupt->windowTitle(), QStringLiteral(" Orvalo 3D"));
    // Twips converts the size unit of the window layout into pixels: 795 twips for the button
    // column.
    QCOMPARE(haupt->findChild<QWidget*>("Picture1")->width(), Twips(795));
  }

  void geschlossenesFensterEntstehtNeu() {
    auto haupt = Hauptfenster();
    auto* form72 = qobject_cast<Form72*>(haupt->FensterZeigen(Fenster::Form72));
    QVERIFY(form72);
    form72->findChild<QPlainTextEdit*>("Text2")->setPlainText("alte Notiz");
    form72->close();
    // Flushing deferred deletes destroys the closed window, so the main window's QPointer turns
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!haupt->OffenesFenster(Fenster::Form72));
    auto* neu = haupt->FensterZeigen(Fenster::Form72);
    // The new window has empty notes, so it was built anew and not reused.
    QCOMPARE(neu->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString());
  }

  void fensterMitPlatz() {
    auto haupt = Hauptfenster();
    // For 1000 × 700, 70 % × 60 % gives 700 × 420, raised to the window's minimum where that is
    // larger.
    haupt->resize(1000, 700);
    QWidget* kit = haupt->FensterZeigen(Fenster::Form5);
    QCOMPARE(kit->pos(), QPoint(Twips(1400), Twips(1400)));
    // 70 % × 60 % of the main window, but never below the window's own minimum.
    QCOMPARE(kit->size(), QSize(std::max(700, kit->minimumWidth()), std::max(420, kit->minimumHeight())));
    QVERIFY(kit->minimumWidth() > 0);
  }

  // A script on the command line opens the construction kit; without one
  // only the main window shows.
  void startMitSkriptOeffnetDenBaukasten() {
    Schreiben(Home("kugel.wrs"), "Kugel (0,0,0),rgb(255,0,0),1,0,0,\"k\"\r\n");
    // The start text holds the path in quotes, as a command line gives it.
    zustand_.programmStartText = "\"" + Home("kugel.wrs").toStdString() + "\"";
    auto haupt = Hauptfenster();
    haupt->show();
    haupt->Starten();
    QWidget* kit = haupt->OffenesFenster(Fenster::Baukasten);
    QVERIFY(kit && kit->isVisible());
    QCOMPARE(kit->windowTitle(), QStringLiteral("3D Kubrix"));
    // The kit keeps the 85 % of the screen of its load (at least its minimum).
    const QSize flaeche = kit->screen()->availableGeometry().size();
    QCOMPARE(kit->size(), QSize(std::max(kit->minimumWidth(), int(flaeche.width() * 0.85)),
                                std::max(kit->minimumHeight(), int(flaeche.height() * 0.85))));
    // Deleting the kit and clearing the start text keep the next main window, and later tests,
    // free of it.
    delete kit;
    zustand_.programmStartText.clear();
    auto ohne = Hauptfenster();
    // Without a script Starten opens no window besides the main window.
    ohne->Starten();
    QVERIFY(!ohne->OffenesFenster(Fenster::Baukasten));
  }

  // A second start's request: the main window comes up; its script opens in
  // the kit, whether the kit is open already or not.
  void zweiterStartOeffnetSkriptImBaukasten() {
    Schreiben(Home("kugel.wrs"), "Kugel (0,0,0),rgb(255,0,0),1,0,0,\"k\"\r\n");
    Schreiben(Home("kegel.wrs"), "Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,\"kegel\"\r\n");
    auto haupt = Hauptfenster();
    // Starting minimized checks that a request brings the main window back up even when it names
    // no script.
    haupt->showMinimized();
    haupt->Angefragt("");
    QVERIFY(!haupt->isMinimized() && haupt->isVisible());
    QVERIFY(!haupt->OffenesFenster(Fenster::Baukasten));
    haupt->Angefragt(Home("kugel.wrs").toStdString());
    auto* kit = qobject_cast<baukasten*>(haupt->OffenesFenster(Fenster::Baukasten));
    QVERIFY(kit && kit->isVisible());
    QVERIFY(kit->Text4->toPlainText().startsWith("Kugel (0,0,0)"));
    haupt->Angefragt(Home("kegel.wrs").toStdString());
    // The open kit is reused and only its script text is replaced.
    QCOMPARE(haupt->OffenesFenster(Fenster::Baukasten), kit);
    QVERIFY(kit->Text4->toPlainText().startsWith("Kegel (0,0,0)"));
    delete kit;
    zustand_.programmStartText.clear();
  }

  // Closing asks; "Nein" keeps the program, "Ja" ends it. Command8 asks once.
  void schliessenFrage() {
    auto haupt = Hauptfenster();
    int gefragt = 0;
    bool antwort = false;
    // The counter shows how often the question was asked; antwort chooses the reply.
    haupt->schliessenFrage = [&] { ++gefragt; return antwort; };
    haupt->show();
    // "Nein": close() is refused and the window stays. Command8 asks again, so the count is 2.
    QVERIFY(!haupt->close());
    QVERIFY(haupt->isVisible());
    haupt->findChild<QToolButton*>("Command8")->click();
    QVERIFY(haupt->isVisible());
    QCOMPARE(gefragt, 2);
    antwort = true;
    // "Ja": Command8 asks a third time and the window goes away.
    haupt->findChild<QToolButton*>("Command8")->click();
    QVERIFY(!haupt->isVisible());
    QCOMPARE(gefragt, 3);
    haupt->show();
    QVERIFY(haupt->close());
    QCOMPARE(gefragt, 4);
    // A second instance closes without asking.
    haupt->show();
    // With beenden = 1, Command8 leaves the window up, and close() succeeds without a question, so
    // the count stays 4.
    haupt->beenden = 1;
    haupt->findChild<QToolButton*>("Command8")->click();
    QVERIFY(haupt->isVisible());
    QVERIFY(haupt->close());
    QCOMPARE(gefragt, 4);
  }

  void dezimalzeichen() {
    // The C locale also gets the comma; only the English locale gets the point.
    QCOMPARE(Dezimalzeichen(QLocale::c()), std::string(","));
    QCOMPARE(Dezimalzeichen(QLocale(QLocale::German, QLocale::Germany)), std::string(","));
    QCOMPARE(Dezimalzeichen(QLocale(QLocale::English, QLocale::UnitedStates)), std::string("."));
  }

  // Keys as typed; the test runs in the C locale, so the comma is used.
  void rechenzeileTasten_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<bool>("rad");
    QTest::addColumn<QString>("text1");
    // A typed * is shown as a middle dot; = appends the result with the chosen number of decimals.
    QTest::newRow("mal wird Punkt") << "2*3" << 3 << false << "2·3";
    QTest::newRow("gleich rechnet") << "2*3=" << 3 << false << "2·3 = 6,000";
    QTest::newRow("leer") << "=" << 3 << false << " = 0,000";
    QTest::newRow("eine Stelle") << "1/3=" << 1 << false << "1/3 = 0,3";
    QTest::newRow("sechs Stellen") << "2:3=" << 6 << false << "2:3 = 0,666667";
    QTest::newRow("Grad") << "sin(90)=" << 3 << false << "sin(90) = 1,000";
    // In radians sin(90) ≈ 0.894, shown as 0,894 with three decimals.
    QTest::newRow("rad") << "sin(90)=" << 3 << true << "sin(90) = 0,894";
    QTest::newRow("Leerzeichen") << "1 + 2=" << 2 << false << "1 + 2 = 3,00";
    QTest::newRow("durch 0") << "2:0=" << 3 << false << "2:0 = nicht berechenbar: Division durch 0";
    QTest::newRow("unbekannt") << "abc+=" << 3 << false
                               << "abc+ = nicht berechenbar: unbekanntes Zeichen oder unbekannter Name";
    // An unclosed bracket is still evaluated: (1+2)·3 = 9.
    QTest::newRow("offene Klammer") << "((1+2)*3=" << 3 << false << "((1+2)·3 = 9,000";
  }
  void rechenzeileTasten() {
    QFETCH(QString, getippt);
    QFETCH(int, stellen);
    QFETCH(bool, rad);
    QFETCH(QString, text1);
    Form72 f;
    f.show();
    // HScroll1 sets the number of decimals, and OptionRad switches to radians.
    f.findChild<QScrollBar*>("HScroll1")->setValue(stellen);
    if (rad) f.findChild<QRadioButton*>("OptionRad")->setChecked(true);
    QTest::keyClicks(Text1(f), getippt);
    QCOMPARE(Text1(f)->text(), text1);
  }

  void rechenzeileSammelnUndLoeschen() {
    Form72 f;
    f.show();
    auto* notizen = f.findChild<QPlainTextEdit*>("Text2");
    QTest::keyClicks(Text1(f), "4*4=");
    // Return appends the current line to the notes.
    QTest::keyClick(Text1(f), Qt::Key_Return);
    QCOMPARE(notizen->toPlainText(), QStringLiteral("4·4 = 16,000\n"));
    f.findChild<QPushButton*>("Command3")->click();  // S&ammeln
    QCOMPARE(notizen->toPlainText(), QStringLiteral("4·4 = 16,000\n4·4 = 16,000\n"));
    // Löschen empties the calculation line but leaves the notes.
    f.findChild<QPushButton*>("Command1")->click();  // &Löschen
    QCOMPARE(Text1(f)->text(), QString());
    QCOMPARE(notizen->toPlainText(), QStringLiteral("4·4 = 16,000\n4·4 = 16,000\n"));
  }

  void rechenzeileStellenUndGroesse() {
    Form72 f;
    auto* stellen = f.findChild<QScrollBar*>("HScroll1");
    // The decimals bar runs from 1 to 6 and starts at 3; Label1 follows its value.
    QCOMPARE(stellen->minimum(), 1);
    QCOMPARE(stellen->maximum(), 6);
    QCOMPARE(stellen->value(), 3);
    auto* label = f.findChild<QLabel*>("Label1");
    QCOMPARE(label->text(), QStringLiteral("Stellen: 3"));
    stellen->setValue(5);
    QCOMPARE(label->text(), QStringLiteral("Stellen: 5"));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.findChild<QPushButton*>("Command6")->isHidden());  // &Html
    f.show();
    // The window refuses to shrink below 4720 twips in width.
    f.resize(10, 10);
    QVERIFY(f.width() >= Twips(4720));
    // The notes box grows with the window.
    auto* notizen = f.findChild<QPlainTextEdit*>("Text2");
    int vorher = notizen->height();
    f.resize(f.width(), f.height() + 200);
    // All of the 200 extra pixels go to the notes box.
    QCOMPARE(notizen->height(), vorher + 200);
  }

  void rechenzeileFokusAusDemMenue() {
    auto haupt = Hauptfenster();
    haupt->show();
    Menueeintrag(*haupt, "Tools/Rechner/Rechenzeile")->trigger();
    QWidget* f = haupt->OffenesFenster(Fenster::Form72);
    // Focus arrives through events, so the test waits for activation and then retries the
    // comparison.
    QVERIFY(QTest::qWaitForWindowActive(f));
    QTRY_COMPARE(QApplication::focusWidget(), f->findChild<QWidget*>("Text1"));
  }

  // "Speichern" rewrites only the last record; "Übernehmen" only the state.
  void tmpVerzeichnisSpeichern() {
    // The shipped settings up to their last record: the main window reads
    // the whole file, the directory from its last record.
    QByteArray kopf = Lesen(qEnvironmentVariable("ORVALO_SOURCE_DIR") + "/data/3d.txt");
    // Cuts the shipped settings before their TMPSPEICHER record, so the test can append its own
    // record.
    kopf.truncate(kopf.indexOf("TMPSPEICHER:"));
    // A line of the shipped header must be present, which shows the settings file was found.
    QVERIFY(kopf.contains("Fl\xE4" "che"));
    Schreiben(Home("3d.txt"), kopf + "TMPSPEICHER:XXX\r\n");
    auto haupt = Hauptfenster();
    // Building the main window reads 3d.txt from the home; the directory comes from the last
    // record.
    QCOMPARE(zustand_.vrml.tmpSpeicher, std::string("XXX"));
    Menueeintrag(*haupt, "Info/Verzeichnis temporärer Dateien")->trigger();
    auto* fenster = haupt->OffenesFenster(Fenster::TmpVerzeichnis);
    auto* text1 = fenster->findChild<QLineEdit*>("Text1");
    // The value XXX is shown as the program directory, which here is the temporary home.
    QCOMPARE(text1->text(), QDir::cleanPath(home_.path()));  // "XXX": the program directory
    text1->setText("/tmp/arbeit");
    // Übernehmen changes only the state; the file keeps XXX.
    fenster->findChild<QPushButton*>("Command1")->click();  // Übernehmen
    QCOMPARE(zustand_.vrml.tmpSpeicher, std::string("/tmp/arbeit"));
    QCOMPARE(Lesen(Home("3d.txt")), kopf + "TMPSPEICHER:XXX\r\n");
    text1->setText("/tmp/neu");
    // Speichern changes the state and rewrites the last record; the header stays byte for byte.
    fenster->findChild<QPushButton*>("Command2")->click();  // Speichern
    QCOMPARE(zustand_.vrml.tmpSpeicher, std::string("/tmp/neu"));
    QCOMPARE(Lesen(Home("3d.txt")), kopf + "TMPSPEICHER:/tmp/neu\r\n");
    // Choosing in the directory tree writes the path into Text1.
    qobject_cast<TmpVerzeichnis*>(fenster)->VerzeichnisWaehlen(Home("html") + "/");
    QCOMPARE(text1->text(), Home("html"));
    // Restores the shared state for later tests.
    zustand_.vrml.tmpSpeicher = "XXX";
  }

  // Missing programs and files do nothing; present ones are started.
  void aussenprogramme() {
    auto haupt = Hauptfenster();
    // Without the tafel program and the manual page, Command6, Command7 and the Handbuch menu
    // record no start.
    QFile::remove(Home("tafel"));
    QFile::remove(Home("html/buchgeo.htm"));
    haupt->findChild<QToolButton*>("Command6")->click();
    haupt->findChild<QToolButton*>("Command7")->click();
    Menueeintrag(*haupt, "Info/Handbuch")->trigger();
    QCOMPARE(aufrufe_.size(), std::size_t(0));

    Schreiben(Home("tafel"), "#!/bin/sh\n");
    // tafel is started only once it is an executable file.
    QFile::setPermissions(Home("tafel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Schreiben(Home("html/buchgeo.htm"), "<html></html>");
    Menueeintrag(*haupt, "Formelsammlung")->trigger();
    haupt->findChild<QToolButton*>("Command7")->click();
    QCOMPARE(aufrufe_.size(), std::size_t(2));
    // The Formelsammlung menu starts tafel with no arguments; Command7 opens the manual page as a
    // file URL.
    QCOMPARE(aufrufe_[0].was, Home("tafel"));
    QVERIFY(aufrufe_[0].argumente.isEmpty());
    QCOMPARE(aufrufe_[1].was, QUrl::fromLocalFile(Home("html/buchgeo.htm")).toString());
  }

  // quillon beside the running program wins over one on the PATH; with
  // neither there is nothing to start.
  void quillonNebenDemProgramm() {
    // bin stands for the program's own directory, pfad for a directory on PATH, and leer for an
    // empty one.
    QTemporaryDir bin, pfad, leer;
    const QByteArray alterPfad = qgetenv("PATH");
    // With PATH holding only an empty directory and nothing in bin, no program is found.
    qputenv("PATH", QFile::encodeName(leer.path()));
    QCOMPARE(QuillonProgramm(bin.path()), QString());
    Schreiben(pfad.filePath("quillon"), "#!/bin/sh\n");
    QFile::setPermissions(pfad.filePath("quillon"), QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(leer.path() + ":" + pfad.path()));
    QCOMPARE(QuillonProgramm(bin.path()), pfad.filePath("quillon"));
    Schreiben(bin.filePath("quillon"), "#!/bin/sh\n");
    QFile::setPermissions(bin.filePath("quillon"), QFile::ReadOwner | QFile::ExeOwner);
    QCOMPARE(QuillonProgramm(bin.path()), bin.filePath("quillon"));
    // PATH is restored for the later tests.
    qputenv("PATH", alterPfad);
  }

  // The vector window's "Objekte" opens the kit's object library; a loaded
  // script replaces the window's script.
  void vektorfensterOeffnetDieObjektbibliothek() {
    // The home's Script folder is where the object library loads scripts from.
    QDir().mkpath(Home("Script"));
    Schreiben(Home("Script/pfeil.wrs"), "// aus der Bibliothek\r\n");
    auto haupt = Hauptfenster();
    auto* form5 = qobject_cast<Form5*>(haupt->FensterZeigen(Fenster::Form5));
    QVERIFY(form5);
    // The slot is called by name, as the button would call it.
    QVERIFY(QMetaObject::invokeMethod(form5, "objekteGewuenscht"));
    auto* objekte = form5->findChild<Objekte*>();
    QVERIFY(objekte && objekte->isVisible() && objekte->isWindow());
    objekte->name->setText("pfeil.wrs");
    objekte->Laden();
    QVERIFY(QString::fromStdString(form5->Skript()).contains("aus der Bibliothek"));
  }

  // The vector window's "weitere Einstellungen" opens the solid tool, whose
  // lines go into the vector window's script.
  void vektorfensterOeffnetDasBaukastentool() {
    auto haupt = Hauptfenster();
    auto* form5 = qobject_cast<Form5*>(haupt->FensterZeigen(Fenster::Form5));
    QVERIFY(form5);
    QVERIFY(QMetaObject::invokeMethod(form5, "einstellungenGewuenscht"));
    auto* tool = form5->findChild<BaukastenTool*>();
    QVERIFY(tool && tool->isVisible() && tool->isWindow());
    form5->Check1->setChecked(false);
    const std::string vorher = form5->Skript();
    // The point typed as 1|2|3 ends up in the script as (1,2,3).
    tool->findChild<QLineEdit*>("kugelMittelpunkt")->setText("1|2|3");
    tool->findChild<QPushButton*>("kugelUebernehmen")->click();
    const std::string nachher = form5->Skript();
    QVERIFY(nachher.size() > vorher.size());
    QVERIFY(QString::fromStdString(nachher).contains("Kugel Mittelpunkt=(1,2,3)"));
  }

  // The kit's "Vektorrechner" menu opens the vector calculator through the
  // main window (each window once).
  void baukastenOeffnetDenVektorrechner() {
    auto haupt = Hauptfenster();
    auto* kit = qobject_cast<QMainWindow*>(haupt->FensterZeigen(Fenster::Baukasten));
    QVERIFY(kit);
    QVERIFY(!haupt->OffenesFenster(Fenster::Vektorrechner));
    // The entry is looked up in the kit's own menu bar, but the window opens through the main
    // window.
    QAction* eintrag = Menueeintrag(*kit, QStringLiteral("Vektorrechner"));
    QVERIFY(eintrag);
    eintrag->trigger();
    QWidget* rechner = haupt->OffenesFenster(Fenster::Vektorrechner);
    QVERIFY(rechner && rechner->isVisible());
    QCOMPARE(rechner->windowTitle(), QStringLiteral(" Vektorrechner"));
  }

  void einzelinstanz() {
    QTemporaryDir dir;
    {
      // The first instance holds the directory's lock, so a second one in the same directory is
      // not first.
      EinzelInstanz erste(dir.path());
      QVERIFY(erste.Erste());
      EinzelInstanz zweite(dir.path());
      QVERIFY(!zweite.Erste());
      // The program itself: a second start hands its request to the first
      // and ends at once, without a window; a script's path is made absolute.
      QSignalSpy anfragen(&erste, &EinzelInstanz::angefragt);
      QProcess trivox;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("TRIVOX_HOME", dir.path());
      trivox.setProcessEnvironment(env);
      // The real program shares the home and the lock directory. Its working directory makes the
      // relative script path resolve inside dir.
      trivox.setWorkingDirectory(dir.path());
      for (const QString& skript : {QString(), QStringLiteral("Script/haus.wrs")}) {
        trivox.start(TRIVOX_BIN, skript.isEmpty() ? QStringList() : QStringList{skript});
        QTRY_COMPARE_WITH_TIMEOUT(anfragen.count(), 1, 15000);
        // Each start sends exactly one request; a relative script path arrives absolute, and an
        // empty one stays empty.
        QCOMPARE(anfragen.takeFirst().at(0).value<InstanzAnfrage>().pfad,
                 skript.isEmpty() ? QString() : QDir(dir.path()).absoluteFilePath(skript));
        // The second start ends on its own with exit code 0.
        QTRY_COMPARE_WITH_TIMEOUT(trivox.state(), QProcess::NotRunning, 15000);
        QCOMPARE(trivox.exitStatus(), QProcess::NormalExit);
        QCOMPARE(trivox.exitCode(), 0);
      }
    }
    EinzelInstanz danach(dir.path());
    // Leaving the block released the lock, so a new instance is first again.
    QVERIFY(danach.Erste());
  }

  // A lock left by a process that died is taken over.
  void verwaisteSperreWirdUebernommen() {
    QTemporaryDir dir;
    // The child takes the lock and ends with _exit, which skips destructors, so the lock file
    // stays behind.
    pid_t kind = fork();
    if (kind == 0) {
      QLockFile sperre(QDir(dir.path()).filePath("trivox.lock"));
      _exit(sperre.tryLock(0) ? 0 : 1);  // dies without unlocking
    }
    int status = 0;
    waitpid(kind, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(QDir(dir.path()).filePath("trivox.lock")));
    EinzelInstanz neu(dir.path());
    // The lock's owner process is gone, so the new instance takes the lock over.
    QVERIFY(neu.Erste());
  }
};

int main(int argc, char** argv) {
  // Runs before the QApplication is built.
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  ShellFensterTest test;
  // qExec runs the private slots in declaration order, calling cleanup after each test.
  return QTest::qExec(&test, argc, argv);
}
#include "shell_fenster_tests.moc"
