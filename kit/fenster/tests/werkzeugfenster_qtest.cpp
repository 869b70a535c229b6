// The solid tool and the plane converter as a user drives them: typed fields,
// clicked buttons, and the exact text that reaches the kit's script box.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <map>
#include <sstream>

#include "common/programmverzeichnis.h"
#include "kit/fenster/baukastentool.h"
#include "kit/fenster/ebenentool.h"
#include "kit/fenster/objekte.h"

namespace orvalo {
namespace {

// Stands in for the kit window: collects the script and records AutoStatus at
// the moment of each append (the kit's change event then sets it back to 1).
class Kit : public SkriptZiel {
 public:
  std::string skript;
  // Holds the value the tool last set through AutoStatusSetzen. Each append records it and resets
  // it to 1, as the kit's change event would.
  int autoStatus = 1;
  bool automatisch = true;
  // One entry per append or whole replacement. The tests read 11 as "the tool asked for an update"
  // and 1 as "it did not".
  std::vector<int> statusBeimAnhaengen;
  // The targets for which the tool asked to open the colour chooser, in order.
  std::vector<std::string> farbwahl;
  // The kit's state that the tool works on in place.
  KitFarben farben;
  StuetzLook stuetz{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 80, 1};
  VrmlZustand vrml;

  void ZeileAnhaengen(const std::string& text) override {
    skript += text;
    statusBeimAnhaengen.push_back(autoStatus);
    autoStatus = 1;
  }
  bool AutomatischAktualisieren() const override { return automatisch; }
  void AutoStatusSetzen(int wert) override { autoStatus = wert; }
  void FarbwahlOeffnen(const std::string& ziel) override { farbwahl.push_back(ziel); }
  WerkzeugZustand Zustand() override { return {farben, stuetz, vrml}; }
  std::string Skript() const override { return skript; }
  void SkriptSetzen(const std::string& text) override {
    skript = text;
    // Replacing the whole script, as the global line does, is recorded like an append.
    statusBeimAnhaengen.push_back(autoStatus);
    autoStatus = 1;
  }
};

// How often each "gruppeanfang" number occurs in a script.
std::map<std::string, int> Gruppen(const std::string& skript) {
  // Counts lines that begin with "gruppeanfang ", keyed by the line up to its CR. Two
  // "gruppeanfang Nummer=3\r\n" lines give {"gruppeanfang Nummer=3": 2}. A line like "gruppeanfang
  // 2" counts too, under its own key.
  std::map<std::string, int> anzahl;
  std::istringstream zeilen(skript);
  for (std::string zeile; std::getline(zeilen, zeile);)
    if (zeile.starts_with("gruppeanfang ")) ++anzahl[zeile.substr(0, zeile.find('\r'))];
  return anzahl;
}

// Names and texts with umlauts, such as farbeSpatFläche, need the UTF-8 conversion.
QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

class WerkzeugfensterTest : public QObject {
  Q_OBJECT

  Kit kit_;
  // Created and shown in init and deleted in cleanup. A test that replaces it leaves the new one
  // for cleanup to delete.
  BaukastenTool* tool_ = nullptr;

  template <typename T>
  T* Teil(const char* name) {
    T* teil = tool_->findChild<T*>(U(name));
    // A missing widget aborts the whole run and names the widget, instead of failing later on a
    // null pointer.
    if (!teil) qFatal("Steuerelement fehlt: %s", name);
    return teil;
  }
  QLineEdit* Feld(const char* name) { return Teil<QLineEdit>(name); }
  void Tippen(const char* name, const QString& text) {
    QLineEdit* feld = Feld(name);
    // Selecting all makes the typed text replace the field's content.
    feld->selectAll();
    QTest::keyClicks(feld, text);
  }
  void Klick(const char* name) { QTest::mouseClick(Teil<QPushButton>(name), Qt::LeftButton); }
  // Returns what was appended since seit and moves seit to the end, so consecutive calls each give
  // only the newest block.
  std::string Neu(std::size_t& seit) {
    std::string neu = kit_.skript.substr(seit);
    seit = kit_.skript.size();
    return neu;
  }

 private slots:
  void init() {
    // Each test gets a fresh Kit. The colours and the factor are set before the tool is built,
    // because the tool reads them at construction.
    kit_ = Kit{};
    kit_.farben.zylinder = {10, 20, 30};
    kit_.farben.kegel = {1, 2, 3};
    kit_.farben.schiebekugel = {9, 9, 9};  // the tool resets the slider colours
    kit_.vrml.faktor = 0.2;
    tool_ = new BaukastenTool(kit_);
    tool_->show();
    // Waiting until the window is exposed lets focus and key events reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(tool_));
  }
  void cleanup() { delete tool_; }

  void fensterUndTabs() {
    QCOMPARE(tool_->windowTitle(), U("Kugel/Kegel/Zylinder"));
    // The window must not offer a maximise button.
    QVERIFY(!(tool_->windowFlags() & Qt::WindowMaximizeButtonHint));
    auto* tabs = Teil<QTabWidget>("SSTab1");
    QStringList titel;
    for (int i = 0; i < tabs->count(); ++i) titel << tabs->tabText(i);
    // The switch tab's title carries a trailing space, and the last title has an & for its
    // keyboard shortcut.
    QCOMPARE(titel, QStringList({"Kugel", "Zylinder", "Kegel", "Schieberegler", "Schalter ", "Taster",
                                 "Spat", "&Globaleinstellungen"}));
    // The tool replaced the preset 9,9,9 with its own slider colours at construction.
    QCOMPARE(kit_.farben.schiebekugel, (WerkzeugFarbe{0, 0, 200}));
    QCOMPARE(kit_.farben.schiebezylinder, (WerkzeugFarbe{150, 150, 150}));
    QCOMPARE(Feld("zylinderGruen")->text(), U("20"));
    QCOMPARE(Feld("kegelBlau")->text(), U("3"));
    QCOMPARE(Feld("globalFaktor")->text(), U("0.2"));
  }

  void kugel() {
    Tippen("kugelMittelpunkt", "1 | 2 | 3");
    Tippen("kugelRadius", "0,5");
    Tippen("kugelName", "k1");
    Tippen("kugelRot", "255");
    // Typing one colour channel updates the kit's sphere colour at once; the other channels stay
    // 0.
    QCOMPARE(kit_.farben.kugel, (WerkzeugFarbe{255, 0, 0}));
    Klick("kugelUebernehmen");
    // Spaces and the decimal comma are normalised: "1 | 2 | 3" and "0,5" become (1,2,3) and 0.5.
    const char* zeile =
        "Kugel Mittelpunkt=(1,2,3),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 0,Transparenz=0.80,"
        "Name=\"k1\"";
    QCOMPARE(QString::fromStdString(kit_.skript), U(zeile) + "\r\n");
    // Automatic update is on, so the tool set 11 before appending.
    QCOMPARE(kit_.statusBeimAnhaengen, std::vector<int>{11});
    QCOMPARE(Feld("kugelVorlage")->text(), U(zeile));
    // Without automatic update the tool leaves AutoStatus alone.
    kit_.automatisch = false;
    Klick("kugelUebernehmen");
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{11, 1}));
  }

  void zylinderUndKegel() {
    std::size_t seit = 0;
    Tippen("zylinderGrund", "0|0|0");
    // Parentheses, semicolons and a decimal comma are all accepted: "(0;0;2,5)" becomes (0,0,2.5).
    Tippen("zylinderDeck", "(0;0;2,5)");
    Tippen("zylinderRadius", "1");
    Teil<QCheckBox>("zylinderHoehe")->setChecked(true);
    // The slider value 25 is written as Transparenz=0.25, while the cone keeps the default 0.80.
    Teil<QSlider>("zylinderTransparenz")->setValue(25);
    Klick("zylinderUebernehmen");
    QCOMPARE(Neu(seit),
             std::string("Zylinder MGrundfläche=(0,0,0),MDeckfläche=(0,0,2.5),Farbe=rgb( 10, 20, 30),"
                         "Radius=1,Stütze= 0,Höhe= 1,Transparenz=0.25,Name=\"\"\r\n"));
    Tippen("kegelGrund", "1|1|0");
    Tippen("kegelSpitze", "1|1|3");
    Tippen("kegelRadius", "2");
    Tippen("kegelName", "tuete");
    Teil<QCheckBox>("kegelStuetze")->setChecked(true);
    Klick("kegelUebernehmen");
    QCOMPARE(Neu(seit),
             std::string("Kegel MGrundfläche=(1,1,0),Spitze=(1,1,3),Kegelfrabe=rgb( 1, 2, 3),Radius=2,"
                         "Stütze= 1,HöheZeichnen= 0,Transparenz=0.80, Name=\"tuete\"\r\n"));
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{11, 11}));
  }

  void schieberegler() {
    std::size_t seit = 0;
    Tippen("schieberObjekte", "k1,z1");
    Klick("schieberUebernehmen");
    // The first slider kind with its defaults: number 1, the reset colours and k1,z1 as its link.
    QCOMPARE(Neu(seit),
             std::string("SchiebereglerTransparenz Nummer=1,Kugelfarbe=rgb(0,0,200),"
                         "Zylinderfarbe=rgb(150,150,150),Länge=4.0,Radius=0.11,Minimum=0,Maximum=1,"
                         "Startwert=0,Verschiebung=6,3,1,Verknüpfung=\"k1,z1\"\r\n"));
    Teil<QTabWidget>("schieberArt")->setCurrentIndex(1);
    // The number scroll bars show 100 minus their value: 98 shows 2, 95 shows 5 and 97 shows 3.
    Teil<QScrollBar>("schieberNummerVerschiebung")->setValue(98);
    QCOMPARE(Teil<QLabel>("schieberNummerVerschiebungAnzeige")->text(), U("2"));
    Tippen("schieberGruppe1", "2");
    Tippen("schieberVektor1", "1,0,0");
    Tippen("schieberGruppe3", "5");
    Tippen("schieberVektor3", "0,0,1");
    Klick("schieberUebernehmen");
    // Only filled rows enter the link, as group;vector pairs joined by '|'; row 2 was left empty.
    // The block is preceded by its own group 1.
    QCOMPARE(Neu(seit),
             std::string("gruppeanfang Nummer=1\r\n\r\ngruppeende Sichtbarkeit=1(sichtbar)\r\n\r\n"
                         "SchiebereglerVerschiebung Nummer=2,Kugelfarbe=rgb(0,0,200),"
                         "Zylinderfarbe=rgb(150,150,150),Länge=4.0,Radius=0.11,Minimum=0,Maximum=1,"
                         "Startwert=0,Verschiebung=6,3,1,Verknüpfung=\"2;1,0,0|5;0,0,1\"\r\n"));
    Teil<QTabWidget>("schieberArt")->setCurrentIndex(2);
    Klick("schieberUebernehmen");
    // Sliders 1 and 2 are taken: the next one is proposed.
    QVERIFY(Neu(seit).starts_with("SchiebereglerRotation Nummer=3,Kugelfarbe=rgb(0,0,200),"));
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{11, 11, 11}));
  }

  void schalter() {
    std::size_t seit = 0;
    Teil<QScrollBar>("schalterNummer")->setValue(95);  // shows 5
    Teil<QScrollBar>("schalterAnzahl")->setValue(7);   // shows 3
    Klick("schalterLeer");
    std::string leer;
    for (const char* k : {"5", "6", "7"})
      leer += std::string("gruppeanfang Nummer=") + k +
              "\r\n\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n\r\nschalteranfang " + k +
              "\r\n\r\nschalterende " + k + "\r\n\r\n\r\n";
    // Three empty switches, 5 to 7, each inside an invisible group, and one more CR LF after the
    // last.
    QCOMPARE(Neu(seit), leer + "\r\n");
    QCOMPARE(kit_.statusBeimAnhaengen, std::vector<int>{1});  // no update
    // The next free switch number follows the groups 5 to 7.
    QCOMPARE(Teil<QLabel>("schalterNummerAnzeige")->text(), U("8"));

    // schalterAnzahl shows 10 minus its value: 7 gave 3 switches, and 8 gives 2.
    Teil<QScrollBar>("schalterAnzahl")->setValue(8);  // 2 switches
    Klick("schalterStandard");
    std::string standard = Neu(seit);
    // Switch 8 opens with an invisible group for the object, then the switch starting with an NEck
    // line whose corners are written with three decimals.
    QVERIFY(standard.starts_with(
        "\r\ngruppeanfang Nummer=8\r\n/Objekt einfügen\r\ngruppeende Sichtbarkeit=0(unsichtbar)\r\n"
        "schalteranfang Nummer=8\r\n    NEck 4,rgb( 255, 255, 255),rgb( 200, 200, 200),0.5, 1, 0, 0,"
        "(4.000,6.000,0.000),(4.000,6.000,-0.250),(4.000,6.500,-0.250),(4.000,6.500,0.000),"));
    // Each switch gets a text with its own number, 8 and 9, at y 6.15 and 6.65, 0.5 apart.
    QVERIFY(standard.find("    Text(4.000,6.15,-0.220),rgb( 50,  50,  50),2.5,1,\"8\"\r\n") != std::string::npos);
    QVERIFY(standard.ends_with("    Text(4.000,6.65,-0.220),rgb( 50,  50,  50),2.5,1,\"9\"\r\n"
                               "schalterende Nummer=9\r\n"));
    // The standard switches ask for an update; the empty ones did not.
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{1, 11}));
  }

  void taster() {
    std::size_t seit = 0;
    Teil<QScrollBar>("tasterNummer")->setValue(97);  // 3
    Tippen("tasterDrehwinkel", "45");
    // Step-wise rotation gives DrehwinkelMax=10 and Art=1; the touch mode below gives 0 and 2.
    Teil<QRadioButton>("tasterSchrittweise")->setChecked(true);
    Klick("tasterRotationEinfuegen");
    QCOMPARE(Neu(seit),
             std::string("gruppeanfang Nummer=3\r\n\r\ngruppeende Sichtbarkeit=1(sichtbar)\r\n\r\n"
                         "TasterRotationAnfang 3,Drehvektor=(0,0,1),Drehwinkel=45,DrehwinkelMax=10,"
                         "Art=1,Objekte=3\r\n\r\nTasterRotationEnde 3\r\n\r\n\r\n"));
    // The next block gets the next free number and turns its own group.
    Teil<QRadioButton>("tasterBeruehrung")->setChecked(true);
    Klick("tasterRotationEinfuegen");
    const std::string zweiter = Neu(seit);
    QVERIFY(zweiter.starts_with("gruppeanfang Nummer=4\r\n"));
    QVERIFY(zweiter.find("TasterRotationAnfang 4,") != std::string::npos);
    QVERIFY(zweiter.find("DrehwinkelMax=0,Art=2,Objekte=4") != std::string::npos);
    QCOMPARE(Feld("tasterGruppe")->text(), U("5"));  // groups 3 and 4 are taken

    // The typed group number 2 goes into the translation block's group line, while the block
    // itself takes the next number, 5.
    Tippen("tasterGruppe", "2");
    Klick("tasterTranslationEinfuegen");
    QCOMPARE(Neu(seit),
             std::string("gruppeanfang 2\r\n\r\ngruppeende 1\r\n"
                         "TasterTranslationAnfang1 5 , 2 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"\r\n"
                         "// Objekt als Taster einfügen\r\n"
                         "TasterTranslationAnfang2 5 ,  , 10, 0 , 1 , 1 \"\"\r\n"
                         "// Objekt als Taster einfügen\r\nTasterTranslationEnde 5\r\n\r\n\r\n"));
    Tippen("tasterNamen", "k1");
    // The names typed for the transparency button appear in both of its start lines.
    Klick("tasterTransparenzEinfuegen");
    QCOMPARE(Neu(seit),
             std::string("TasterTransparenzAnfang1 6 , 0 , 0.01, 0 , 1 , 1 \"k1\"\r\n"
                         "// Objekt als Taster einfügen\r\n"
                         "TasterTransparenzAnfang2 6 , 0 , 0.01, 0 , 1 , 1 \"k1\"\r\n"
                         "// Objekt als Taster einfügen\r\nTasterTransparenzEnde 6\r\n\r\n\r\n\r\n"));
    // None of the button blocks asks for an update.
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{1, 1, 1, 1}));
  }

  void spat() {
    kit_.farben.spatFlaeche = {255, 200, 0};
    kit_.farben.spatRand = {0, 0, 0};
    // Only the diagonal entries are typed. Empty fields stay empty in the vectors, as in (2,,),
    // and the start point stays (x,y,z).
    Tippen("spata1", "2");
    Tippen("spatb2", "1,5");
    Tippen("spatc3", "1");
    Teil<QCheckBox>("spatFlaechen")->setChecked(true);
    Klick("spatUebernehmen");
    QCOMPARE(kit_.skript,
             std::string("Spat Anfangspunkt=(x,y,z),Vektor1=(2,,),Vektor2=(,1.5,),Vektor3=(,,1),"
                         "Flächenfarbe=rgb(255,200,0),Randfarbe=rgb(0,0,0),TransparenzFläche=0.80,"
                         "Vektor=0,Fläche=1,Strecke=1,Stütze=0,TransparenzRand=0.10\r\n"));
    QCOMPARE(kit_.statusBeimAnhaengen, std::vector<int>{11});
  }

  void globaleinstellungen() {
    Tippen("globalFlaecheRot", "100");
    Tippen("globalRandBlau", "255");
    Teil<QCheckBox>("globalUmrandung")->setChecked(false);
    Teil<QSlider>("globalTransparenz")->setValue(35);
    QCOMPARE(kit_.stuetz.transparenzProzent, 35);  // the slider stores at once
    Tippen("globalVerschiebungX", "1,5");
    QCOMPARE(kit_.vrml.weltVerschiebung[0], std::string("1.5"));  // so do these fields
    Klick("globalStandard");
    // Standard resets the background, the shift and the factor, and the factor is then shown with
    // a decimal comma.
    QCOMPARE(AlsRgb(kit_.vrml.hintergrundFarbe), (WerkzeugFarbe{255, 255, 235}));
    QCOMPARE(Feld("globalVerschiebungX")->text(), U("0"));
    QCOMPARE(Feld("globalFaktor")->text(), U("0,35"));
    Klick("globalUebernehmen");
    QCOMPARE(kit_.skript,
             std::string("Global rgb(0,0,0),rgb(100,0,0),rgb(0,0,255),0.35, 0 , rgb(255,255,235),1.57 , "
                         "0.35 , 0 , 0 , -0.115 , 1 , 0.15 , -1.9\r\n"));
    QCOMPARE(kit_.vrml.faktor, 0.35);
    QCOMPARE(kit_.vrml.weltDrehung, (std::array<std::string, 4>{"-0.115", "1", "0.15", "-1.9"}));
    // Unchecking Umrandung stores 0.
    QCOMPARE(kit_.stuetz.umrandung, 0);

    // "Einstellungen Übernehmen" adds no line: one blank, and the update runs.
    std::size_t vorher = kit_.skript.size();
    Tippen("globalFaktor", "0,5");
    Tippen("globalTextDrehung", "0,3");
    Klick("globalEinstellungen");
    // A single space is appended instead of a line. It still goes through the append path and so
    // records the update.
    QCOMPARE(kit_.skript.substr(vorher), std::string(" "));
    QCOMPARE(kit_.vrml.faktor, 0.5);
    QCOMPARE(kit_.vrml.textDrehung, std::string("0.3"));
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{11, 11}));
  }

  // A lesson scene: a standard switch, then a rotation button, then one more
  // switch, each from the numbers the tool proposes; the tool opened on a
  // script that already has a switch goes on from there. No group opens
  // twice, so no switch is dead.
  void freieNummernOhneDoppelteGruppen() {
    Klick("schalterStandard");
    Klick("tasterRotationEinfuegen");
    Klick("schalterStandard");
    // Each proposed number opens exactly one group, so the switch, the button and the second
    // switch use 1, 2 and 3.
    QCOMPARE(Gruppen(kit_.skript), (std::map<std::string, int>{{"gruppeanfang Nummer=1", 1},
                                                               {"gruppeanfang Nummer=2", 1},
                                                               {"gruppeanfang Nummer=3", 1}}));
    QVERIFY(kit_.skript.find("TasterRotationAnfang 2,") != std::string::npos);
    QVERIFY(kit_.skript.find("schalteranfang Nummer=3") != std::string::npos);

    delete tool_;
    // A new tool reads the existing script. The switch and button proposals continue at 4, while
    // the transparency slider still starts at 1.
    tool_ = new BaukastenTool(kit_);
    QCOMPARE(Teil<QLabel>("schalterNummerAnzeige")->text(), U("4"));
    QCOMPARE(Teil<QLabel>("tasterNummerAnzeige")->text(), U("4"));
    QCOMPARE(Feld("tasterObjekt")->text(), U("4"));
    QCOMPARE(Teil<QLabel>("schieberNummerTransparenzAnzeige")->text(), U("1"));
    // The translation slider's block opens a free group too.
    Teil<QTabWidget>("schieberArt")->setCurrentIndex(1);
    Klick("schieberUebernehmen");
    // The translation slider's group takes the free number 4.
    QCOMPARE(Gruppen(kit_.skript).count("gruppeanfang Nummer=4"), std::size_t{1});
    QCOMPARE(Teil<QLabel>("schieberNummerVerschiebungAnzeige")->text(), U("2"));
  }

  // "Übernehmen" of the global settings puts its line at the start of the
  // script, in place of an earlier one there, and the update runs.
  void globalZeileAmAnfang() {
    // The script has no Global line. The first press inserts one at the top and the second
    // replaces it, so the script keeps 3 lines.
    kit_.skript = "KS 6\r\nPunkt (1,2,3),0.2,1,0,rgb(0,0,0)\r\n";
    Klick("globalUebernehmen");
    const std::string erste = kit_.skript.substr(0, kit_.skript.find("\r\n") + 2);
    QVERIFY(erste.starts_with("Global rgb("));
    QCOMPARE(kit_.skript, erste + "KS 6\r\nPunkt (1,2,3),0.2,1,0,rgb(0,0,0)\r\n");
    Tippen("globalFaktor", "0,5");
    Klick("globalUebernehmen");
    QVERIFY(kit_.skript.starts_with("Global rgb("));
    // The new factor 0.5 lies within the first line.
    QVERIFY(kit_.skript.find("0.5 , ") < kit_.skript.find("\r\n"));
    QVERIFY(kit_.skript.ends_with("\r\nKS 6\r\nPunkt (1,2,3),0.2,1,0,rgb(0,0,0)\r\n"));
    QCOMPARE(std::count(kit_.skript.begin(), kit_.skript.end(), '\n'), 3);
    QCOMPARE(kit_.statusBeimAnhaengen, (std::vector<int>{11, 11}));
  }

  // The object library's "Löschen" asks first; "Nein" keeps the file.
  void objekteLoeschenFragt() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const std::filesystem::path pfad = ordner.path().toStdString();
    std::ofstream(pfad / "haus.wrs") << "KS 6\r\n";
    // A library over a folder holding one file; the two callbacks give an empty script and ignore
    // loaded text.
    Objekte objekte(pfad, [] { return std::string(); }, [](const std::string&) {});
    // With a single file present, its name is proposed.
    QCOMPARE(objekte.name->text(), U("haus.wrs"));
    QStringList gefragt;
    bool antwort = false;
    objekte.loeschenFragen = [&](const QString& name) {
      gefragt << name;
      return antwort;
    };
    QPushButton* loeschen = nullptr;
    for (QPushButton* b : objekte.findChildren<QPushButton*>())
      if (b->text() == U("Löschen")) loeschen = b;
    QVERIFY(loeschen);
    loeschen->click();
    QCOMPARE(gefragt, QStringList{U("haus.wrs")});
    QVERIFY(std::filesystem::exists(pfad / "haus.wrs"));
    // The list keeps the file while the answer is no.
    QCOMPARE(objekte.liste->count(), 1);
    antwort = true;
    loeschen->click();
    QCOMPARE(gefragt.size(), 2);
    QVERIFY(!std::filesystem::exists(pfad / "haus.wrs"));
    QCOMPARE(objekte.liste->count(), 0);
    // Nothing typed: nothing to ask about.
    objekte.name->clear();
    loeschen->click();
    QCOMPARE(gefragt.size(), 2);
  }

  void farbwahl() {
    const char* labels[] = {"farbeKugel", "farbeZylinder", "farbeSchiebekugel", "farbeSchiebezylinder",
                            "farbeSpatFläche", "farbeSpatRand", "farbeHG"};
    for (const char* name : labels) QTest::mouseClick(Teil<QLabel>(name), Qt::LeftButton);
    // Clicking each label requests the chooser, in kWerkzeugFarbziele order.
    QCOMPARE(kit_.farbwahl, std::vector<std::string>(kWerkzeugFarbziele.begin(), kWerkzeugFarbziele.end()));
    // The chooser set a colour: the label shows it and the sphere fields take it.
    kit_.farben.kugel = {0, 128, 200};
    // Reports the change the chooser would make.
    tool_->FarbeGeaendert("Kugel");
    QCOMPARE(Feld("kugelGruen")->text(), U("128"));
    QVERIFY(Teil<QLabel>("farbeKugel")->styleSheet().contains("rgb(0,128,200)"));
    QVERIFY(Teil<QLabel>("farbeKugel")->styleSheet().contains("white"));
  }

  void tastaturZwischenFeldern() {
    QLineEdit* mitte = Feld("kugelMittelpunkt");
    mitte->setFocus();
    QTest::keyClick(mitte, Qt::Key_Return);
    // Return moves focus to the radius field and Up moves it back, leaving the empty centre field
    // unchanged.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Feld("kugelRadius")));
    QTest::keyClick(Feld("kugelRadius"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mitte));
    QCOMPARE(mitte->text(), QString());
  }

  void schalterbeispielSeite() {
    // A fresh program directory, seeded with the shipped pages.
    QTemporaryDir heim;
    // Sets a new TRIVOX_HOME. ProgrammverzeichnisEinrichten must fill it, so the example page lies
    // inside it and contains switch and button blocks.
    qputenv("TRIVOX_HOME", heim.path().toLocal8Bit());
    QVERIFY(ProgrammverzeichnisEinrichten());
    QVERIFY(BaukastenTool::SchalterbeispielPfad().string().starts_with(heim.path().toStdString()));
    std::ifstream datei(BaukastenTool::SchalterbeispielPfad());
    QVERIFY(datei.good());
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    QVERIFY(inhalt.str().find("schalteranfang") != std::string::npos);
    QVERIFY(inhalt.str().find("TasterRotationAnfang") != std::string::npos);
  }

  // ---- plane converter -----------------------------------------------------

  void ebenentool() {
    QPointer<EbenenTool> fenster;
    // The QPointer holds the single window, so a second call returns the same one.
    EbenenTool* e = EbenenToolOeffnen(fenster, nullptr);
    QCOMPARE(e->windowTitle(), U("Umrechnen von Ebenengleichungen (rational)"));
    QCOMPARE(EbenenToolOeffnen(fenster, nullptr), e);  // one window
    auto texte = [](const auto& felder) {
      QStringList t;
      for (QLineEdit* f : felder) t << f->text();
      return t;
    };
    e->ParameterformSetzen({"1", "0", "0", "1", "1", "0", "0", "0", "1"});
    // Support (1,0,0), u = (1,1,0) and v = (0,0,1) give x - y - 1 = 0, and non-negative numbers
    // get a leading space. The denominator holds 1² + (−1)² = 2. The axis intercepts are x = 1 and
    // y = −1, with none for z.
    QCOMPARE(texte(e->allgemein), QStringList({" 1", "-1", " 0", "-1"}));
    QCOMPARE(texte(e->hesseZaehler), QStringList({" 1", "-1", " 0", "-1"}));
    QCOMPARE(e->hesseNenner->text(), U("sqr( 2)"));
    QCOMPARE(texte(e->achsen), QStringList({"1", "-1", ""}));
    QCOMPARE(e->Zustand(), 0);

    // u parallel to v: only the general form empties.
    e->parameter[6]->setText("2");
    e->parameter[7]->setText("2");
    e->parameter[8]->setText("0");
    QCOMPARE(texte(e->allgemein), QStringList({"", "", "", ""}));
    QCOMPARE(e->hesseNenner->text(), U("sqr( 2)"));

    // Typing the general form fills the rest, also with a decimal comma.
    e->allgemein[0]->setText("2");
    e->allgemein[1]->setText("0");
    e->allgemein[2]->setText("0");
    e->allgemein[3]->setText("-4");
    // 2x - 4 = 0 is x = 2. This gives support (2,0,0) with directions along y and z, the x
    // intercept 2, and sqr(4) from 2².
    QCOMPARE(texte(e->parameter), QStringList({"2", "0", "0", "0", "1", "0", "0", "0", "1"}));
    QCOMPARE(texte(e->achsen), QStringList({"2", "", ""}));
    QCOMPARE(e->hesseNenner->text(), U("sqr(4)"));
    QCOMPARE(texte(e->allgemein), QStringList({"2", "0", "0", "-4"}));  // not rewritten
    // 0,5x - 4 = 0 puts the plane at x = 8.
    e->allgemein[0]->setText("0,5");
    QCOMPARE(e->parameter[0]->text(), U("8"));

    QTest::mouseClick(e->findChild<QPushButton*>("ce"), Qt::LeftButton);
    for (QLineEdit* feld : e->findChildren<QLineEdit*>()) QVERIFY(feld->text().isEmpty());
    // The 21 fields are 9 parameters, 4 general coefficients, 4 Hesse numerators, the denominator
    // and 3 intercepts.
    QCOMPARE(e->findChildren<QLineEdit*>().size(), 21);
    QCOMPARE(e->Zustand(), 0);
    QVERIFY(e->hesseNenner->isReadOnly());
    e->close();
  }
};

}  // namespace orvalo

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(orvalo::WerkzeugfensterTest)
#include "werkzeugfenster_qtest.moc"
