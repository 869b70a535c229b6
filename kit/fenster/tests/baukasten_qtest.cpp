// The construction kit window driven as a user would: typing into the tabs,
// clicking "Übernehmen", undo, files, settings, colours and the library.
#include <cstdlib>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <functional>

#include "kit/fenster/baukasten.h"
#include "kit/fenster/baukastentool.h"
#include "kit/fenster/ebenentool.h"
#include "kit/fenster/geofarbe.h"
#include "kit/fenster/objekte.h"
#include "kit/fenster/reiter.h"
#include "gui/webumgebung.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

// Splits the kit's script at CR LF and drops empty pieces, so blank lines do not count:
// "A\r\n\r\nB\r\n" gives {"A", "B"}.
QStringList Zeilen(const baukasten& k) {
  return QString::fromStdString(k.Skript()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The world without its comment lines (the script copy at its head).
std::string OhneKommentare(const std::string& welt) {
  std::string aus;
  std::size_t a = 0;
  while (a < welt.size()) {
    std::size_t e = welt.find('\n', a);
    if (e == std::string::npos) e = welt.size();
    // Keeps each line that does not start with '#' and adds "\n" to it, so a last line without a
    // newline gains one. An empty line is kept, because welt[a] is then the newline itself.
    if (welt[a] != '#') aus += welt.substr(a, e - a) + "\n";
    // Steps past the newline. At the last line e equals the size, so a becomes size + 1 and the
    // loop ends.
    a = e + 1;
  }
  return aus;
}

void Tippen(QLineEdit* feld, const QString& text) {
  // Clearing first matters because keyClicks types at the cursor and would otherwise append to the
  // existing text.
  feld->clear();
  QTest::keyClicks(feld, text);
}

}  // namespace

// Every test builds its own kit window on anwendung_, which lives as long as the test object. A
// change one test makes to it stays for the following tests unless that test puts it back or
// resets it.
class BaukastenTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  // What the application shares with the kit window.
  struct Geteilt {
    VrmlZustand vrml;
    KitZustand kit;
    KitFarben kitFarben;
    // Start text handed to each new kit; startMitSkriptDatei puts a quoted file path here so the
    // kit loads that script at construction.
    std::string programmStartText;
  } anwendung_;

  std::unique_ptr<baukasten> Neu() {
    auto k = std::make_unique<baukasten>(anwendung_.vrml, anwendung_.kit, anwendung_.kitFarben, anwendung_.programmStartText);
    // Closing is always allowed, so close() in a test hides the window without asking.
    k->schliessenFragen = [] { return true; };
    return k;
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Points the program directory at the temporary folder. The Script subfolder is created
    // because the library and the script dialogs work in it.
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    fs::create_directories(fs::path(home_.path().toStdString()) / "Script");
  }

  void punktTabSchreibtBeideZeilen() {
    auto k = Neu();
    k->Check23->setChecked(false);
    KitReiter& r = *k->reiter;
    k->FarbeSetzen("Punkt", {255, 0, 0});
    k->FarbeSetzen("PunktB", {0, 0, 128});
    // Spaces, '|' separators and the decimal comma are normalised: "1,5 | 2 | 3" becomes
    // Punkt(1.5,2,3).
    Tippen(r.pPunkt, QStringLiteral("1,5 | 2 | 3"));
    r.pBeschriftung->setChecked(true);
    // An x offset of 0,2 puts the label at 1.5 + 0.2 = 1.7, which the Text line shows with one
    // decimal.
    Tippen(r.pOffset[0], QStringLiteral("0,2"));
    QTest::mouseClick(r.uebernehmen[1], Qt::LeftButton);
    QCOMPARE(Zeilen(*k), (QStringList{
        QStringLiteral("Punkt(1.5,2,3),Länge/Radius=0.25,Stütze=0,Kugel=0,Farbe=rgb(255,0,0)"),
        QStringLiteral("Text (1.7,2.0,3.0) , rgb(0,0,128) , 12 , 1 , \"P\"")}));
    // The tab's template field keeps the line just generated.
    QCOMPARE(r.vorlage[1]->text(),
             QStringLiteral("Punkt(1.5,2,3),Länge/Radius=0.25,Stütze=0,Kugel=0,Farbe=rgb(255,0,0)"));
  }

  void tabsMitAutomatischerAktualisierung() {
    auto k = Neu();
    KitReiter& r = *k->reiter;
    QSignalSpy updates(k.get(), &baukasten::aktualisiert);
    // KS tab with its defaults.
    k->FarbeSetzen("KSFläche", {100, 150, 200});
    // The uebernehmen buttons are indexed by tab: 0 is the coordinate system, 1 the point, 5 the
    // line, 6 the plane and 7 the text.
    QTest::mouseClick(r.uebernehmen[0], Qt::LeftButton);
    // Line tab with "KS füllen".
    Tippen(r.gA[0], "0"); Tippen(r.gA[1], "0"); Tippen(r.gA[2], "0");
    Tippen(r.gU[0], "1"); Tippen(r.gU[1], "2"); Tippen(r.gU[2], "0");
    QTest::mouseClick(r.uebernehmen[5], Qt::LeftButton);
    // With u = (1,2,0) and KSGröße=6 from the first line, t = ±3 takes y = 2t to ±6. The line's
    // script entry shows tmin=-3.0 and tmax=3.0.
    QCOMPARE(r.gTmin->text(), QStringLiteral("-3.0"));
    // Plane tab: the coordinate form fills the parameter form while typing.
    Tippen(r.eKoeff[0], "0"); Tippen(r.eKoeff[1], "0"); Tippen(r.eKoeff[2], "1");
    Tippen(r.eKoeff[3], "-2");
    // Coordinates (0,0,1,-2) mean z - 2 = 0, so the third entry of the filled parameter form is
    // 2.0.
    QCOMPARE(r.eParameter[2]->text(), QStringLiteral("2.0"));
    QCOMPARE(r.eParameter[3]->text(), QStringLiteral("1"));
    QTest::mouseClick(r.uebernehmen[6], Qt::LeftButton);
    const QStringList z = Zeilen(*k);
    QCOMPARE(z.size(), 3);
    QCOMPARE(z[0], QStringLiteral("KS Farbe=rgb(100,150,200),Transparenz=0.80,KSGröße=6,xyEbene=1,"
                                  "xzEbene=0,yzEbene=0,xyRaster=1,xzRaster=0,yzRaster=0,"
                                  "Schriftgröße=8,DreiD=0"));
    QCOMPARE(z[1], QStringLiteral("Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,2,0),Farbe=rgb(0,0,0),"
                                  "tmin=-3.0,tmax=3.0,Stütze= 0,Stützfläche= 0,"
                                  "Zylinderradius=0.025,Transparenz=0.00"));
    QVERIFY(z[2].startsWith(QStringLiteral("Ebene Koeffizienten=(0,0,1,-2),Ecke1=(-6,-6)")));
    // There is one aktualisiert signal per Übernehmen, so each click ran exactly one update.
    QCOMPARE(updates.count(), 3);
    QVERIFY(k->Modell().letzteWelt.find("Transform") != std::string::npos);
  }

  // The tabs not covered above, each with "automatisch aktualisieren": one
  // update per "Übernehmen", and the new object is in the world. Then undo
  // toggles between the last two scripts and their worlds.
  void jederReiterAktualisiertDieWelt() {
    auto k = Neu();
    KitReiter& r = *k->reiter;
    QVERIFY(k->Check23->isChecked());
    QSignalSpy updates(k.get(), &baukasten::aktualisiert);
    // reiter serves both as the tab to show and as the index of its Übernehmen button.
    struct Schritt {
      int reiter;
      std::function<void()> eingeben;
      const char* inDerWelt;  // a text of the new object's VRML
    };
    const std::vector<Schritt> schritte = {
        {1, [&] { Tippen(r.pPunkt, "1|2|3"); r.pKugel->setChecked(true); }, "Sphere"},
        {2, [&] { Tippen(r.sAnfang, "0|0|0"); Tippen(r.sEnde, "2|0|1"); }, "Cylinder"},
        {3, [&] { r.fPunkte->setPlainText("(0|0|0)\n(3|0|0)\n(0|3|0)\n"); }, "IndexedFaceSet"},
        {4, [&] { Tippen(r.vAngriff, "0|0|0"); Tippen(r.vVektor[0], "1"); Tippen(r.vVektor[1], "1");
                  Tippen(r.vVektor[2], "1"); }, "Cone"},
        {7, [&] { Tippen(r.tPosition, "0|0|4"); Tippen(r.tText, "Dach"); }, "\"Dach\""},
    };
    std::string vorher = k->Modell().letzteWelt;
    for (const Schritt& s : schritte) {
      r.tabs->setCurrentIndex(s.reiter);
      s.eingeben();
      const int bisher = updates.count();
      QTest::mouseClick(r.uebernehmen[s.reiter], Qt::LeftButton);
      QCOMPARE(updates.count(), bisher + 1);
      // The world must grow with each step and not merely contain the text, so the text cannot
      // stem from an earlier object.
      QVERIFY2(k->Modell().letzteWelt.size() > vorher.size(), s.inDerWelt);
      QVERIFY2(k->Modell().letzteWelt.find(s.inDerWelt) != std::string::npos, s.inDerWelt);
      vorher = k->Modell().letzteWelt;
    }
    QCOMPARE(r.fName->text(), QStringLiteral("F2"));  // the next polygon's name
    const std::string alles = k->Skript();
    QCOMPARE(Zeilen(*k).size(), 5);
    // Command25 undoes. The first click drops the text line and its "Dach" from the world, and the
    // second brings back the exact previous script.
    QTest::mouseClick(k->Command25, Qt::LeftButton);
    QCOMPARE(Zeilen(*k).size(), 4);
    QVERIFY(k->Modell().letzteWelt.find("\"Dach\"") == std::string::npos);
    QTest::mouseClick(k->Command25, Qt::LeftButton);
    QCOMPARE(k->Skript(), alles);
    QVERIFY(k->Modell().letzteWelt.find("\"Dach\"") != std::string::npos);
  }

  // "weitere Elemente" and "Ebenentool" open their windows; the colour
  // chooser, opened from the solid tool's labels, changes the shared colours
  // of all seven targets of the tool and the tool shows them.
  void werkzeugeUndIhreFarbziele() {
    auto k = Neu();
    QTest::mouseClick(k->weitereElemente, Qt::LeftButton);
    BaukastenTool* tool = k->Werkzeug();
    QVERIFY(tool && tool->isVisible());
    // Each target gets a distinct red, starting at 11, so the checks below can tell them apart.
    // The sphere, first in kWerkzeugFarbziele, gets 11, the solid's edge 16 and the background,
    // seventh, 17.
    int wert = 11;
    for (const std::string_view ziel : kWerkzeugFarbziele) {
      const QString name = QString::fromUtf8(ziel.data(), int(ziel.size()));
      auto* label = tool->findChild<QLabel*>(QStringLiteral("farbe") + name);
      QVERIFY2(label, qPrintable(name));
      QTest::mouseClick(label, Qt::LeftButton);
      GeoFarbe* g = k->Farbwahl();
      QVERIFY(g->isVisible());
      g->regler[0]->setValue(wert);
      // The chooser writes the kit's shared colour, and the tool's label shows it at once.
      QCOMPARE(k->FarbeLesen(std::string(ziel)).rot, wert);
      QCOMPARE(label->palette().color(QPalette::Window).red(), wert);
      ++wert;
    }
    QCOMPARE(k->Farben().kugel.rot, 11);
    QCOMPARE(k->Farben().spatRand.rot, 16);
    // The background colour is held in the VRML state as a double, hence 17.0.
    QCOMPARE(k->Vrml().hintergrundFarbe.rot, 17.0);
    // The sphere tab takes the chosen colour into its fields.
    QCOMPARE(tool->findChild<QLineEdit*>(QStringLiteral("kugelRot"))->text(), QStringLiteral("11"));

    KitReiter& r = *k->reiter;
    r.tabs->setCurrentIndex(6);
    // Tab 6 is the plane tab, and form 1 shows the nine parameter fields.
    r.eForm->setCurrentIndex(1);
    const QStringList werte{"1", "0", "0", "1", "1", "0", "0", "0", "1"};
    for (int i = 0; i < 9; ++i) Tippen(r.eParameter[i], werte[i]);
    QTest::mouseClick(r.eEbenentool, Qt::LeftButton);
    EbenenTool* ebene = k->Ebenenwerkzeug();
    QVERIFY(ebene && ebene->isVisible());
    for (int i = 0; i < 9; ++i) QCOMPARE(ebene->parameter[i]->text(), werte[i]);
    // Support (1,0,0) with directions u = (1,1,0) and v = (0,0,1) gives u × v = (1,-1,0). Then d =
    // -(1·1 + (-1)·0) = -1, so the plane is x - y - 1 = 0.
    QCOMPARE(ebene->allgemein[3]->text(), QStringLiteral("-1"));  // x - y - 1 = 0
    // Closing the kit closes its tools; they delete themselves.
    QPointer<BaukastenTool> werkzeug = tool;
    QPointer<EbenenTool> ebenenwerkzeug = ebene;
    k->close();
    QVERIFY(!werkzeug->isVisible());
    QVERIFY(!ebenenwerkzeug->isVisible());
    // No event loop is running, so deleteLater requests only take effect when DeferredDelete
    // events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!werkzeug);
    QVERIFY(!ebenenwerkzeug);
    QVERIFY(!k->Werkzeug());
  }

  void enterUndPfeileWandern() {
    auto k = Neu();
    k->show();
    // Key events move focus only once the kit is the active window.
    QApplication::setActiveWindow(k.get());
    KitReiter& r = *k->reiter;
    r.tabs->setCurrentIndex(1);
    r.pPunkt->setFocus();
    // Return moves to the next field instead of entering a line break, and Up goes back.
    QTest::keyClick(r.pPunkt, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), r.pLaenge);
    QTest::keyClick(r.pLaenge, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), r.pPunkt);
    QVERIFY(!r.pPunkt->text().contains('\n'));
  }

  void rueckgaengigSchaltetHinUndHer() {
    auto k = Neu();
    // Each update stores the script, so after the second one undo has two scripts to switch
    // between.
    k->SkriptSetzen("Punkt(1,1,1)\r\n");
    k->ModellAktualisieren();
    k->SkriptSetzen("Punkt(1,1,1)\r\nPunkt(2,2,2)\r\n");
    k->ModellAktualisieren();
    QTest::mouseClick(k->Command25, Qt::LeftButton);
    QCOMPARE(k->Skript(), std::string("Punkt(1,1,1)\r\n"));
    QTest::mouseClick(k->Command25, Qt::LeftButton);
    QCOMPARE(k->Skript(), std::string("Punkt(1,1,1)\r\nPunkt(2,2,2)\r\n"));
  }

  // "im Standardbrowser anzeigen" and "im HTML-Editor anzeigen" show the world
  // the update has just written, also when the directory for temporary files
  // is not the program directory.
  void grafikMenueZeigtDieGeschriebeneWelt() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string vorher = anwendung_.vrml.tmpSpeicher;
    // The world is written under tmpSpeicher, so a separate temporary folder shows that both paths
    // follow it and not the program directory.
    anwendung_.vrml.tmpSpeicher = tmp.path().toStdString();
    auto k = Neu();
    QString geoeffnet, gestartet;
    // Both hooks stand in for opening a document or starting a program and only record the path
    // they receive.
    k->dokumentOeffnen = [&](const QString& pfad) { geoeffnet = pfad; };
    k->programmStarten = [&](const QString&, const QStringList& args) { gestartet = args.value(0); };
    k->SkriptSetzen("Punkt(1,1,1)\r\n");
    k->ModellAktualisieren();
    k->ImStandardbrowserAnzeigen();
    k->ImHtmlEditorAnzeigen();
    const QString erwartet = QDir(tmp.path()).filePath(QStringLiteral("tmp.wrl"));
    QCOMPARE(geoeffnet, erwartet);
    QCOMPARE(gestartet, erwartet);
    QVERIFY(QFile(erwartet).size() > 0);
    // tmpSpeicher is shared with later tests and is put back here.
    anwendung_.vrml.tmpSpeicher = vorher;
  }

  void rundreiseSpeichernLoeschenLaden() {
    auto k = Neu();
    KitReiter& r = *k->reiter;
    QTest::mouseClick(r.uebernehmen[0], Qt::LeftButton);
    Tippen(r.sAnfang, "0|0|0");
    // Semicolons are accepted as separators too.
    Tippen(r.sEnde, "2;2;2");
    QTest::mouseClick(r.uebernehmen[2], Qt::LeftButton);
    const std::string skript = k->Skript();
    const std::string welt = k->Modell().letzteWelt;
    const QString ziel = home_.filePath(QStringLiteral("demo.txt"));
    // Answers every file dialog with a .txt path. Saving still writes demo.wrs, so the extension
    // is replaced.
    k->dateiDialog = [&](bool, const QString&, const QString&, const QString&) { return ziel; };
    k->SkriptSpeichernUnter();
    QVERIFY(QFile::exists(home_.filePath(QStringLiteral("demo.wrs"))));
    // Command14 empties the script, and the world follows, as checked below.
    QTest::mouseClick(k->Command14, Qt::LeftButton);
    QCOMPARE(k->Skript(), std::string());
    // The world is that of the empty script.
    VrmlZustand vrml = anwendung_.vrml;
    KitZustand kit = anwendung_.kit;
    const std::string leer = SkriptUebersetzen("", k->Check21->isChecked(), vrml, kit);
    // Comment lines hold a copy of the script, so they are stripped. The inequality makes sure the
    // next check can actually fail.
    QVERIFY(OhneKommentare(leer) != OhneKommentare(welt));
    QCOMPARE(OhneKommentare(k->Modell().letzteWelt), OhneKommentare(leer));
    k->SkriptLadenDialog();
    QCOMPARE(k->Skript(), skript + "\r\n");  // loading ends every line with CR LF
    QCOMPARE(OhneKommentare(k->Modell().letzteWelt), OhneKommentare(welt));
  }

  // A restart is a new program: new shared state, only the file carries over.
  void einstellungenUeberdauernNeustart() {
    {
      auto k = Neu();
      k->FarbeSetzen("Gerade", {10, 20, 30});
      k->FarbeSetzen("Punkt", {1, 2, 3});
      k->reiter->ksFlaechen[1]->setChecked(true);
      k->reiter->fUmrandung->setChecked(false);
      k->reiter->ksGroesse->setValue(9);
      // The user drags the splitter under the tabs up to 40 % of the column
      // (the tabs' natural height takes more).
      k->show();
      QVERIFY(QTest::qWaitForWindowExposed(k.get()));
      const int hoehe = k->eingabeTeiler->sizes().value(0) + k->eingabeTeiler->sizes().value(1);
      QVERIFY(k->eingabeTeiler->sizes().value(0) > hoehe / 2);
      // This gives 40 % of the column to the tabs: for hoehe 500, 200 pixels go above and 300
      // below.
      k->eingabeTeiler->setSizes({hoehe * 4 / 10, hoehe - hoehe * 4 / 10});
      // setSizes does not emit splitterMoved, so the signal is sent by hand for the kit to notice
      // the drag.
      emit k->eingabeTeiler->splitterMoved(hoehe * 4 / 10, 1);
      QTest::mouseClick(k->Command26, Qt::LeftButton);
    }
    // A fresh Geteilt stands for a restarted program. Only what the kit wrote to the program
    // directory can carry the settings over.
    anwendung_ = Geteilt{};
    auto k = Neu();
    k->show();
    QVERIFY(QTest::qWaitForWindowExposed(k.get()));
    const QList<int> teile = k->eingabeTeiler->sizes();
    // |10·a − 4·(a + b)| < 40 means the top part lies within 4 pixels of 40 % of the total.
    QVERIFY2(std::abs(teile.value(0) * 10 - (teile.value(0) + teile.value(1)) * 4) < 40,
             qPrintable(QStringLiteral("%1 %2").arg(teile.value(0)).arg(teile.value(1))));
    QCOMPARE(k->Farben().gerade, (RgbFarbe{10, 20, 30}));
    QCOMPARE(k->Farben().punktBeschriftung, (RgbFarbe{1, 2, 3}));
    QVERIFY(k->reiter->ksFlaechen[1]->isChecked());
    QVERIFY(!k->reiter->fUmrandung->isChecked());
    QCOMPARE(k->reiter->ksGroesse->value(), 9);
    // The size label follows the restored size 9.
    QCOMPARE(k->reiter->ksGroesseLabel->text(), QStringLiteral("-9 bis 9"));
  }

  void farbwahlBegrenztUndFaerbt() {
    auto k = Neu();
    k->FarbwahlOeffnen("EbeneR");
    GeoFarbe* g = k->Farbwahl();
    QVERIFY(g->isVisible());
    g->werte[0]->clear();
    // 300 is above the channel maximum and is clamped to 255 while it is typed.
    QTest::keyClicks(g->werte[0], QStringLiteral("300"));
    QCOMPARE(g->werte[0]->text(), QStringLiteral("255"));
    QCOMPARE(k->Farben().ebeneRand.rot, 255);
    // Opening another target sets the sliders without changing the new target.
    k->FarbeSetzen("Text", {7, 8, 9});
    k->FarbwahlOeffnen("Text");
    QCOMPARE(g->regler[0]->value(), 7);
    QCOMPARE(k->Farben().text, (RgbFarbe{7, 8, 9}));
  }

  void bibliothekUndSchliessfrage() {
    auto k = Neu();
    k->SkriptSetzen("Punkt(3,3,3)\r\n");
    k->ObjekteOeffnen();
    Objekte* o = k->ObjekteFenster();
    QVERIFY(o);
    o->name->setText(QStringLiteral("haus"));
    o->Speichern();
    QVERIFY(QFile::exists(home_.filePath(QStringLiteral("Script/haus.wrs"))));
    // A name leading out of the Script folder must not create a file above it.
    o->name->setText(QStringLiteral("../boese"));
    o->Speichern();
    QVERIFY(!QFile::exists(home_.filePath(QStringLiteral("boese.wrs"))));
    k->SkriptSetzen("");
    // The name may carry its .wrs extension.
    o->name->setText(QStringLiteral("haus.wrs"));
    o->Laden();
    // The file holds the script and one CR LF; loading ends every line with CR LF.
    QCOMPARE(k->Skript(), std::string("Punkt(3,3,3)\r\n\r\n"));
    QCOMPARE(k->Modell().scriptPuffer[0], k->Skript());  // the change ran the update

    bool gefragt = false;
    // Refusing the closing question must keep the window open; allowing it hides the window.
    k->schliessenFragen = [&] { gefragt = true; return false; };
    k->show();
    k->close();
    QVERIFY(gefragt);
    QVERIFY(k->isVisible());
    k->schliessenFragen = [] { return true; };
    k->close();
    QVERIFY(!k->isVisible());
  }

  // "Script speichern/laden" start in the program directory's Script folder
  // with the ".wrs" filter; the open dialog proposes only a file that exists.
  void skriptDialogeImScriptOrdner() {
    auto k = Neu();
    const QString ordner = home_.filePath(QStringLiteral("Script/"));
    struct Aufruf {
      bool speichern;
      QString filter, vorschlag;
    };
    std::vector<Aufruf> aufrufe;
    QString antwort;
    // Records each call and answers with antwort, which is empty for the first two calls.
    k->dateiDialog = [&](bool speichern, const QString&, const QString& filter, const QString& vorschlag) {
      aufrufe.push_back({speichern, filter, vorschlag});
      return antwort;
    };
    k->SkriptSpeichernUnter();
    k->SkriptLadenDialog();
    QCOMPARE(aufrufe.size(), std::size_t{2});
    for (const Aufruf& a : aufrufe) {
      QCOMPARE(a.vorschlag, ordner);
      QVERIFY(a.filter.contains(QStringLiteral("(*.wrs)")));
    }
    QVERIFY(aufrufe[0].speichern && !aufrufe[1].speichern);

    k->SkriptSetzen("Punkt(1,1,1)\r\n");
    // A .txt name is saved as stunde.wrs.
    antwort = ordner + QStringLiteral("stunde.txt");
    k->SkriptSpeichernUnter();
    QVERIFY(QFile::exists(ordner + QStringLiteral("stunde.wrs")));
    antwort.clear();
    k->SkriptLadenDialog();
    // After saving, the open dialog proposes the saved file. Once that file is removed, it
    // proposes only the folder.
    QCOMPARE(aufrufe.back().vorschlag, ordner + QStringLiteral("stunde.wrs"));
    QFile::remove(ordner + QStringLiteral("stunde.wrs"));
    k->SkriptLadenDialog();
    QCOMPARE(aufrufe.back().vorschlag, ordner);  // no name that does not exist
  }

  // The real open dialog: in the Script folder, "*.wrs" only, and "Öffnen"
  // usable for the proposed file.
  void oeffnenDialogIstBereit() {
    const QString ordner = home_.filePath(QStringLiteral("Script/"));
    QFile f(ordner + QStringLiteral("bereit.wrs"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("KS 6\r\n");
    f.close();
    auto k = Neu();
    // The real dialog is kept so it can be restored after the save below.
    const auto dialog = k->dateiDialog;
    k->dateiDialog = [&](bool, const QString&, const QString&, const QString&) {
      return ordner + QStringLiteral("bereit.wrs");
    };
    k->SkriptSpeichernUnter();  // the shared name is now "bereit"
    k->dateiDialog = dialog;
    QString verzeichnis, filter;
    QStringList gewaehlt;
    bool oeffnenBereit = false, gezeigt = false;
    // Runs once the modal dialog's event loop is going. It reads the dialog's state and rejects it
    // so that SkriptLadenDialog returns.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      gezeigt = true;
      verzeichnis = QDir(d->directory()).absolutePath();
      gewaehlt = d->selectedFiles();
      filter = d->selectedNameFilter();
      auto* knoepfe = d->findChild<QDialogButtonBox*>();
      QPushButton* oeffnen = knoepfe ? knoepfe->button(QDialogButtonBox::Open) : nullptr;
      oeffnenBereit = oeffnen && oeffnen->isEnabled();
      d->reject();
    });
    k->SkriptLadenDialog();
    QVERIFY(gezeigt);
    QCOMPARE(verzeichnis, QDir(ordner).absolutePath());
    QCOMPARE(gewaehlt, QStringList{QDir(ordner).absoluteFilePath(QStringLiteral("bereit.wrs"))});
    QVERIFY(filter.contains(QStringLiteral("*.wrs")));
    QVERIFY(oeffnenBereit);
    QFile::remove(ordner + QStringLiteral("bereit.wrs"));
  }

  void startMitSkriptDatei() {
    const QString datei = home_.filePath(QStringLiteral("start.wrs"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Punkt(1,2,3)\r\nKS rgb(0,0,0)");
    f.close();
    // A quoted path as the program's start text makes the new kit load that file.
    anwendung_.programmStartText = "\"" + datei.toStdString() + "\"";
    auto k = Neu();
    // Cleared at once so later tests start without a script.
    anwendung_.programmStartText.clear();
    // The last line had no CR LF, and loading adds one.
    QCOMPARE(k->Skript(), std::string("Punkt(1,2,3)\r\nKS rgb(0,0,0)\r\n"));
    QCOMPARE(k->Modell().scriptPuffer[0], k->Skript());
  }
};

int main(int argc, char** argv) {
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  BaukastenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "baukasten_qtest.moc"
