#include "kit/fenster/baukasten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "common/textdatei.h"
#include "kit/dateinamen.h"
#include "kit/fenster/ebenentool.h"
#include "kit/fenster/geofarbe.h"
#include "kit/fenster/objekte.h"
#include "kit/fenster/reiter.h"
#include "kit/fenster/spurpunktefenster.h"
#include "kit/tabzeilen.h"
#include "numbers/zahltext.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"

namespace orvalo {
namespace {


void LabelFaerben(QLabel* label, const RgbFarbe& f) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(f.rot, f.gruen, f.blau));
  p.setColor(QPalette::WindowText, WeisseSchrift(f) ? Qt::white : Qt::black);
  label->setPalette(p);
}


}  // namespace

baukasten::baukasten(VrmlZustand& vrml, KitZustand& kit, KitFarben& farben,
                     const std::string& startSkript, QWidget* eltern)
    : QMainWindow(eltern), vrml_(vrml), kit_(kit), farben_(farben) {
  setObjectName(QStringLiteral("baukasten"));
  setWindowTitle(QStringLiteral("3D Kubrix"));
  schliessenFragen = [this] {
    return QMessageBox::question(this, QStringLiteral("3D-Baukasten beenden"),
                                 QStringLiteral("Wollen Sie den 3D-Baukasten wirklich beenden?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  dokumentOeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
  programmStarten = [](const QString& p, const QStringList& a) { QProcess::startDetached(p, a); };
  bildDrucken = [](const QImage& bild) {
    QPrinter drucker;
    QPainter maler;
    if (bild.isNull() || !maler.begin(&drucker)) return;
    const QRect seite = maler.viewport();
    maler.drawImage(QRect(QPoint(0, 0), bild.size().scaled(seite.size(), Qt::KeepAspectRatio)), bild);
    maler.end();
  };

  auto* mitte = new QWidget(this);
  auto* spalten = new QVBoxLayout(mitte);
  auto* oben = new QHBoxLayout;
  reiter = new KitReiter(mitte);
  oben->addWidget(reiter->tabs, 6);
  oben->addWidget(PunktBereich(), 1);
  oben->addWidget(ObenRechts(), 0);
  spalten->addLayout(oben, 0);

  splitter = new QSplitter(Qt::Horizontal, mitte);
  splitter->setObjectName(QStringLiteral("Splitter"));
  auto* picture3 = new QWidget(splitter);
  picture3->setObjectName(QStringLiteral("Picture3"));
  auto* browserLayout = new QVBoxLayout(picture3);
  browserLayout->setContentsMargins(0, 0, 0, 0);
  WebBrowser1 = new Browsersteuerung(picture3);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  browserLayout->addWidget(WebBrowser1);
  Text4 = new QPlainTextEdit(splitter);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text4->setLineWrapMode(QPlainTextEdit::NoWrap);
  splitter->addWidget(picture3);
  splitter->addWidget(Text4);
  splitter->setStretchFactor(0, 55);
  splitter->setStretchFactor(1, 45);
  spalten->addWidget(splitter, 1);
  setCentralWidget(mitte);
  setMinimumSize(Twips(12780, this), Twips(8700, this));

  geoFarbe_ = new GeoFarbe([this](const std::string& z) { return FarbeLesen(z); },
                           [this](const std::string& z, const RgbFarbe& f) { FarbeSetzen(z, f); },
                           this);
  MenusBauen();
  ReiterVerbinden();
  connect(Text4, &QPlainTextEdit::textChanged, this, [this] {
    if (SkriptGeaendert(kit_)) ModellAktualisieren();
  });
  Laden(startSkript);
}

baukasten::~baukasten() = default;

QWidget* baukasten::PunktBereich() {
  auto* w = new QWidget(this);
  auto* l = new QVBoxLayout(w);
  l->addWidget(new QLabel(QStringLiteral("definierte Punkte  P(x|y|z) oder P(x;y;z)"), w));
  Text3 = new QPlainTextEdit(w);
  Text3->setObjectName(QStringLiteral("Text3"));
  l->addWidget(Text3, 1);
  punkteUebernehmen = Knopf(w, "PunkteUebernehmen", QStringLiteral("Punkte übernehmen"));
  l->addWidget(punkteUebernehmen);
  connect(punkteUebernehmen, &QPushButton::clicked, this, &baukasten::PunkteUebernehmen);
  return w;
}

QWidget* baukasten::ObenRechts() {
  auto* w = new QWidget(this);
  w->setObjectName(QStringLiteral("Picture26"));
  auto* l = new QVBoxLayout(w);
  Command26 = Knopf(w, "Command26", QStringLiteral("Einstellungen speichern"));
  weitereElemente = Knopf(w, "WeitereElemente", QStringLiteral("weitere Elemente"));
  scripteSpeichernLaden = Knopf(w, "ScripteSpeichernLaden", QStringLiteral("Scripte speichern/laden"));
  Check21 = new QCheckBox(QStringLiteral("Berührungssensor für Drehung"), w);
  Check21->setObjectName(QStringLiteral("Check21"));
  Check21->setChecked(true);
  Check23 = new QCheckBox(QStringLiteral("automatisch aktualisieren"), w);
  Check23->setObjectName(QStringLiteral("Check23"));
  Check23->setChecked(true);
  Command25 = Knopf(w, "Command25", QStringLiteral("Rückgängig"));
  Command14 = Knopf(w, "Command14", QStringLiteral("Script löschen"));
  Command3 = Knopf(w, "Command3", QStringLiteral("Modell aktualisieren"));
  for (QWidget* c : std::initializer_list<QWidget*>{Command26, weitereElemente, scripteSpeichernLaden,
                                                    Check21, Check23, Command25, Command14, Command3})
    l->addWidget(c);
  l->addStretch();
  connect(Command26, &QPushButton::clicked, this, &baukasten::EinstellungenSpeichern);
  connect(weitereElemente, &QPushButton::clicked, this,
          [this] { BaukastenToolOeffnen(werkzeugFenster_, *this, nullptr); });
  connect(scripteSpeichernLaden, &QPushButton::clicked, this, &baukasten::ObjekteOeffnen);
  connect(Command25, &QPushButton::clicked, this, &baukasten::Rueckgaengig);
  connect(Command14, &QPushButton::clicked, this, &baukasten::ScriptLoeschen);
  connect(Command3, &QPushButton::clicked, this, &baukasten::ModellAktualisieren);
  return w;
}

// ---- the tabs -------------------------------------------------------------

void baukasten::ReiterVerbinden() {
  KitReiter& r = *reiter;
  for (auto& [ziel, label] : r.farbLabels) {
    label->installEventFilter(this);
    label->setProperty("farbziel", Q(ziel));
  }
  connect(r.uebernehmen[0], &QPushButton::clicked, this, &baukasten::KsUebernehmen);
  connect(r.uebernehmen[1], &QPushButton::clicked, this, [this] { TabZeilen(PunktZeilen(reiter->Punkt(farben_)), 1); });
  connect(r.pDefinierte, &QPushButton::clicked, this, [this] { TabZeilen({DefiniertePunkteZeile(reiter->Punkt(farben_))}, 1); });
  connect(r.uebernehmen[2], &QPushButton::clicked, this, [this] { TabZeilen({StreckeZeile(reiter->Strecke(farben_))}, 2); });
  connect(r.uebernehmen[3], &QPushButton::clicked, this, [this] {
    const auto z = FlaecheZeile(reiter->Flaeche(farben_));
    if (!z) return;
    reiter->fName->setText(Q(NaechsterFlaechenName(reiter->fName->text().toStdString())));
    TabZeilen({*z}, 3);
  });
  connect(r.uebernehmen[4], &QPushButton::clicked, this, [this] { TabZeilen(VektorZeilen(reiter->Vektor(farben_)), 4); });
  connect(r.uebernehmen[5], &QPushButton::clicked, this, [this] {
    if (reiter->gKsFuellen->isChecked()) GeradeKsFuellen();
    TabZeilen({GeradeZeile(reiter->Gerade(farben_), reiter->ksGroesse->value())}, 5);
  });
  connect(r.gKsFuellenKnopf, &QPushButton::clicked, this, &baukasten::GeradeKsFuellen);
  connect(r.gSpurpunkte, &QPushButton::clicked, this, &baukasten::SpurpunkteOeffnen);
  connect(r.uebernehmen[6], &QPushButton::clicked, this, [this] { TabZeilen({EbeneZeile(reiter->Ebene(farben_))}, 6); });
  connect(r.eGanzesKs, &QPushButton::clicked, this, [this] {
    const auto ecken = GanzesKs(reiter->ksGroesse->value());
    for (int i = 0; i < 8; ++i) reiter->eEcken[i]->setText(Q(ecken[i]));
  });
  connect(r.eEbenentool, &QPushButton::clicked, this, [this] {
    EbenenTool* tool = EbenenToolOeffnen(ebenenTool_, nullptr);
    if (tool && reiter->eForm->currentIndex() == 1) tool->ParameterformSetzen(reiter->EbenenParameter());
  });
  connect(r.uebernehmen[7], &QPushButton::clicked, this, [this] { TabZeilen({TextZeile(reiter->Text(farben_))}, 7); });
  connect(r.ksGroesse, &QSlider::valueChanged, this, [this](int k) { kit_.ksGroesse = k; });
}

bool baukasten::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::MouseButtonPress) {
    const QVariant ziel = objekt->property("farbziel");
    if (ziel.isValid()) {
      FarbwahlOeffnen(ziel.toString().toStdString());
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void baukasten::KsUebernehmen() {
  kit_.ksGroesse = reiter->ksGroesse->value();
  vrml_.achsenZylinder = reiter->ksAchsenZylinder->isChecked() ? 1 : 0;
  vrml_.zylinderRadius = ZahlLesen(DezimalFeld(reiter->ksRadius->text().toStdString()));
  vrml_.achsenFarbe = AlsFarbe(farben_.ksAchse);
  vrml_.rasterFarbe = AlsFarbe(farben_.ksRaster);
  TabZeilen({KsZeile(reiter->Ks(farben_))}, 0);
}

void baukasten::GeradeKsFuellen() {
  const GeradeEingaben e = reiter->Gerade(farben_);
  const Parameterbereich b = KsFuellen(e.stuetzvektor, e.richtung, reiter->ksGroesse->value());
  reiter->gTmin->setText(Q(b.tmin));
  reiter->gTmax->setText(Q(b.tmax));
}

// A tab appends its lines, shows the first in its template box and runs the
// update itself when "automatisch aktualisieren" is ticked.
void baukasten::TabZeilen(const std::vector<std::string>& zeilen, int reiterNr) {
  if (zeilen.empty()) return;
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  Anhaengen(text);
  reiter->vorlage[reiterNr]->setText(Q(zeilen.front()));
  reiter->vorlage[reiterNr]->setCursorPosition(0);
  if (Check23->isChecked()) ModellAktualisieren();
}

void baukasten::PunkteUebernehmen() {
  const std::string box = MitCrLf(Text3->toPlainText().toStdString());
  if (Check23->isChecked()) kit_.autoStatus = 11;
  Anhaengen(PunkteUebernehmenZeile(box) + "\r\n");
}

// Appends text at the end of the script box. A last line without line break
// gets one first, so that two statements never run into one line.
void baukasten::Anhaengen(const std::string& text) {
  QString neu = Q(text);
  neu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString bisher = Text4->toPlainText();
  if (!bisher.isEmpty() && !bisher.endsWith(QLatin1Char('\n')) && !neu.startsWith(QLatin1Char(' ')))
    neu.prepend(QLatin1Char('\n'));
  QTextCursor cursor = Text4->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(neu);
  Text4->setTextCursor(cursor);
}

std::string baukasten::Skript() const { return MitCrLf(Text4->toPlainText().toStdString()); }

void baukasten::SkriptSetzen(const std::string& skript) {
  QString text = Q(skript);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text4->setPlainText(text);
}

// ---- the model update -----------------------------------------------------

// The controls as the update reads them.
void baukasten::KastenAusFenster() {
  kasten_.skript = Skript();
  kasten_.beruehrungssensor = Check21->isChecked();
  kasten_.automatisch = Check23->isChecked();
  vrml_.punktDefinitionsListe.clear();
}

// After an update: the defined points into Text3, the world into the view.
void baukasten::ModellZeigen(const std::optional<std::filesystem::path>& datei) {
  if (!vrml_.punktDefinitionsListe.empty()) {
    QString liste = Q(vrml_.punktDefinitionsListe);
    liste.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text3->setPlainText(liste);
  }
  if (datei) WebBrowser1->Navigate(Q(datei->string()));
  emit aktualisiert();
}

void baukasten::ModellAktualisieren() {
  KastenAusFenster();
  ModellZeigen(orvalo::ModellAktualisieren(kasten_, vrml_, kit_, Programmverzeichnis()));
}

// One level of undo that toggles: the update moves the undone script into
// the buffer. The script box shows the script that came back.
void baukasten::Rueckgaengig() {
  KastenAusFenster();
  const auto datei = orvalo::Rueckgaengig(kasten_, vrml_, kit_, Programmverzeichnis());
  SkriptSetzen(kasten_.skript);
  ModellZeigen(datei);
}

void baukasten::ScriptLoeschen() {
  KastenAusFenster();
  const auto datei = orvalo::ScriptLoeschen(kasten_, vrml_, kit_, Programmverzeichnis());
  SkriptSetzen(kasten_.skript);
  ModellZeigen(datei);
}

void baukasten::Laden(const std::string& startSkript) {
  const std::filesystem::path programm = Programmverzeichnis();
  kasten_.sicherungAktiv = 0;
  DreiDLaden(EinstellungsDatei());
  // Axes and grid start in their default colours at every opening.
  const KitFarben vorgabe;
  ZielFarbeSetzen(farben_, vrml_, "KSAchse", vorgabe.ksAchse);
  ZielFarbeSetzen(farben_, vrml_, "KSRaster", vorgabe.ksRaster);
  FarbLabelsZeigen();
  std::error_code ec;
  if (std::filesystem::exists(programm / "tmp.wrl", ec)) WebBrowser1->Navigate(Q((programm / "tmp.wrl").string()));
  if (QScreen* bildschirm = screen()) {
    const QSize flaeche = bildschirm->availableGeometry().size();
    resize(std::max(minimumWidth(), int(flaeche.width() * 0.85)),
           std::max(minimumHeight(), int(flaeche.height() * 0.85)));
  }
  splitter->setSizes({55, 45});
  ModellAktualisieren();
  StartSkriptLaden(startSkript);
}

void baukasten::StartSkriptLaden(const std::string& startText) {
  std::string name = startText;
  Ersetzen("\"", "", name);
  if (name.empty()) return;
  if (auto text = SkriptDateiLaden(name)) {
    SkriptSetzen(*text);
    ModellAktualisieren();
  }
}

void baukasten::closeEvent(QCloseEvent* ereignis) {
  if (!schliessenFragen()) {
    ereignis->ignore();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{objekte_, werkzeugFenster_, spurPunkte_, ebenenTool_, geoFarbe_})
    if (w) w->close();
  ereignis->accept();
}

// The kit is the active window again: the next change of the script is the
// user's own and runs no update.
void baukasten::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) kit_.autoStatus = 1;
  QMainWindow::changeEvent(ereignis);
}

// ---- colours and the solid tool -------------------------------------------

RgbFarbe baukasten::FarbeLesen(const std::string& ziel) const {
  return ZielFarbeLesen(farben_, vrml_, ziel);
}

void baukasten::FarbeSetzen(const std::string& ziel, const RgbFarbe& farbe) {
  ZielFarbeSetzen(farben_, vrml_, ziel, farbe);
  const bool werkzeugZiel = std::find(kWerkzeugFarbziele.begin(), kWerkzeugFarbziele.end(),
                                      ziel) != kWerkzeugFarbziele.end();
  if (werkzeugZiel && werkzeugFenster_) werkzeugFenster_->FarbeGeaendert(ziel);
  FarbLabelsZeigen();
}

void baukasten::FarbLabelsZeigen() {
  for (auto& [ziel, label] : reiter->farbLabels) LabelFaerben(label, FarbeLesen(ziel));
}

BaukastenTool* baukasten::Werkzeug() const { return werkzeugFenster_; }
EbenenTool* baukasten::Ebenenwerkzeug() const { return ebenenTool_; }

void baukasten::FarbwahlOeffnen(const std::string& ziel) { geoFarbe_->Oeffnen(ziel); }

void baukasten::ZeileAnhaengen(const std::string& text) { Anhaengen(text); }
bool baukasten::AutomatischAktualisieren() const { return Check23->isChecked(); }
void baukasten::AutoStatusSetzen(int wert) { kit_.autoStatus = wert; }

// The tool works on the shared state in place.
WerkzeugZustand baukasten::Zustand() { return {farben_, kit_.stuetzLook, vrml_}; }

}  // namespace orvalo
