// The kit window's menus, its files and settings, and its small windows.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "kit/fenster/baukasten.h"
#include "kit/dateinamen.h"
#include "kit/fenster/objekte.h"
#include "kit/fenster/reiter.h"
#include "kit/fenster/spurpunktefenster.h"
#include "numbers/zahltext.h"
#include "gui/aussenprogramme.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

QString ProgrammDatei(const char* name) { return Q((Programmverzeichnis() / name).string()); }

// The script dialogs start in the program directory's "Script" folder with no
// name; after a choice they propose the chosen file (as ".wrs"). The open
// dialog proposes only a file that exists, so "Öffnen" is ready at once.
QString SkriptVorschlag(bool speichern, const QString& letzter) {
  fs::path datei = letzter.isEmpty() ? fs::path() : fs::path(NameMitEndung(letzter.toStdString(), ".wrs"));
  std::error_code fehler;
  if (datei.empty() || !fs::is_directory(datei.parent_path(), fehler)) {
    const fs::path ordner = Programmverzeichnis() / "Script";
    fs::create_directories(ordner, fehler);
    return Q((ordner / "").string());
  }
  if (!speichern && !fs::is_regular_file(datei, fehler)) return Q((datei.parent_path() / "").string());
  return Q(datei.string());
}

}  // namespace

void baukasten::MenusBauen() {
  QMenu* grafik = menuBar()->addMenu(QStringLiteral("Grafik"));
  grafik->addAction(QStringLiteral("speichern unter... (wrl)"), this, &baukasten::WeltSpeichernUnter);
  grafik->addAction(QStringLiteral("im Standardbrowser anzeigen"), this, &baukasten::ImStandardbrowserAnzeigen);
  grafik->addAction(QStringLiteral("im HTML-Editor anzeigen"), this, &baukasten::ImHtmlEditorAnzeigen);
  grafik->addAction(QStringLiteral("Kopieren"), this, &baukasten::BildKopieren);
  grafik->addAction(QStringLiteral("Drucken"), this, &baukasten::BildDrucken);
  QMenu* skript = menuBar()->addMenu(QStringLiteral("Script"));
  skript->addAction(QStringLiteral("speichern unter...(wrs)"), this, &baukasten::SkriptSpeichernUnter);
  skript->addAction(QStringLiteral("laden"), this, &baukasten::SkriptLadenDialog);
  menuBar()->addAction(QStringLiteral("Vektorrechner"), this, &baukasten::vektorrechnerGewuenscht);
  menuBar()->addAction(QStringLiteral("Hilfe"), this,
                       [this] { dokumentOeffnen(ProgrammDatei("html/hgeo.htm")); });
  dateiDialog = [this](bool speichern, const QString& titel, const QString& filter,
                       const QString& vorschlag) {
    QFileDialog dialog(this, titel, vorschlag, filter);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
  };
}

// The dialogs share one proposed name: cut at the first "." of the file's own
// name; the chosen name is cut the same way and gets the command's extension.
// The script dialogs propose a folder and file of their own (SkriptVorschlag).
QString baukasten::DialogName(bool speichern, const QString& titel, const QString& filter,
                              const std::string& endung) {
  const QString vorschlag = endung == ".wrs" ? SkriptVorschlag(speichern, dialogName_)
                                             : Q(NameOhneEndung(dialogName_.toStdString()));
  const QString gewaehlt = dateiDialog(speichern, titel, filter, vorschlag);
  if (gewaehlt.isEmpty()) return {};
  dialogName_ = Q(NameMitEndung(gewaehlt.toStdString(), endung));
  return dialogName_;
}

void baukasten::WeltSpeichernUnter() {
  const QString name = DialogName(true, QStringLiteral("Speichern unter"), QStringLiteral(" *.wrl (*.wrl)"), ".wrl");
  if (!name.isEmpty()) WeltDateiSpeichern(name.toStdString(), kasten_.letzteWelt);
}

void baukasten::SkriptSpeichernUnter() {
  const QString name = DialogName(true, QStringLiteral("Speichern unter"), QStringLiteral(" *.wrs (*.wrs)"), ".wrs");
  if (!name.isEmpty()) SkriptDateiSpeichern(name.toStdString(), Skript());
}

void baukasten::SkriptLadenDialog() {
  const QString name = DialogName(false, QStringLiteral("Datei öffnen"), QStringLiteral(" *.wrs (*.wrs)"), ".wrs");
  if (name.isEmpty()) return;
  if (auto text = SkriptDateiLaden(name.toStdString())) {
    SkriptSetzen(*text);
    ModellAktualisieren();
  }
}

// The world the last update wrote: it lies in the directory for temporary
// files, which need not be the program directory.
QString baukasten::AktuelleWelt() const {
  return Q((TmpVerzeichnisPfad(vrml_.tmpSpeicher, Programmverzeichnis()) / "tmp.wrl").string());
}

void baukasten::ImStandardbrowserAnzeigen() { dokumentOeffnen(AktuelleWelt()); }

void baukasten::ImHtmlEditorAnzeigen() {
  programmStarten(QuillonProgramm(Q(ProgrammOrdner().string())), {AktuelleWelt()});
}

// The picture of the world is the browser view itself (no screen capture).
void baukasten::BildKopieren() {
  const QImage bild = WebBrowser1->Bild();
  if (!bild.isNull()) QApplication::clipboard()->setImage(bild);
}

void baukasten::BildDrucken() { bildDrucken(WebBrowser1->Bild()); }

// ---- settings -------------------------------------------------------------

// The tabs' presets, the size and the axes of the coordinate system as the
// controls show them go into the kit's and the writer's state.
void baukasten::ZustandAusReitern() {
  const KitReiter& r = *reiter;
  ReiterVorgaben& v = kit_.reiter;
  kit_.ksGroesse = r.ksGroesse->value();
  v.ksTransparenz = r.ksTransparenz->value();
  for (int i = 0; i < 3; ++i) {
    v.ksFlaechen[i] = r.ksFlaechen[i]->isChecked();
    v.ksRaster[i] = r.ksRaster[i]->isChecked();
  }
  v.ksSchriftgroesse = ZahlLesen(S(r.ksSchrift));
  v.ksDreiD = r.ksDreiD->isChecked();
  v.punktLaenge = S(r.pLaenge);
  v.punktStuetze = r.pStuetze->isChecked();
  v.streckeStuetze = r.sStuetze->isChecked();
  v.streckeStuetzflaeche = r.sStuetzflaeche->isChecked();
  v.flaecheTransparenz = r.fTransparenz->value();
  v.flaecheUmrandung = r.fUmrandung->isChecked();
  v.flaecheStuetze = r.fStuetze->isChecked();
  v.flaecheStuetzflaeche = r.fStuetzflaeche->isChecked();
  v.vektorStuetze = r.vStuetze->isChecked();
  v.vektorStuetzflaeche = r.vStuetzflaeche->isChecked();
  v.geradeStuetze = r.gStuetze->isChecked();
  v.geradeStuetzflaeche = r.gStuetzflaeche->isChecked();
  v.ebeneUmrandung = r.eUmrandung->isChecked();
  v.ebeneStuetze = r.eStuetze->isChecked();
  v.ebeneStuetzflaeche = r.eStuetzflaeche->isChecked();
  for (int i = 0; i < 8; ++i) v.ebeneEcken[i] = S(r.eEcken[i]);
  v.textSchriftgroesse = S(r.tSchrift);
  v.textDreiD = r.tDreiD->isChecked();
  vrml_.achsenZylinder = r.ksAchsenZylinder->isChecked() ? 1 : 0;
}

// The controls show the state.
void baukasten::ReiterAusZustand() {
  KitReiter& r = *reiter;
  const ReiterVorgaben& v = kit_.reiter;
  r.ksGroesse->setValue(static_cast<int>(kit_.ksGroesse));
  r.ksTransparenz->setValue(v.ksTransparenz);
  for (int i = 0; i < 3; ++i) {
    r.ksFlaechen[i]->setChecked(v.ksFlaechen[i]);
    r.ksRaster[i]->setChecked(v.ksRaster[i]);
  }
  r.ksSchrift->setText(Q(PunktFormat(v.ksSchriftgroesse, "##0")));
  r.ksDreiD->setChecked(v.ksDreiD);
  r.pLaenge->setText(Q(v.punktLaenge));
  r.pStuetze->setChecked(v.punktStuetze);
  r.sStuetze->setChecked(v.streckeStuetze);
  r.sStuetzflaeche->setChecked(v.streckeStuetzflaeche);
  r.fTransparenz->setValue(v.flaecheTransparenz);
  r.fUmrandung->setChecked(v.flaecheUmrandung);
  r.fStuetze->setChecked(v.flaecheStuetze);
  r.fStuetzflaeche->setChecked(v.flaecheStuetzflaeche);
  r.vStuetze->setChecked(v.vektorStuetze);
  r.vStuetzflaeche->setChecked(v.vektorStuetzflaeche);
  r.gStuetze->setChecked(v.geradeStuetze);
  r.gStuetzflaeche->setChecked(v.geradeStuetzflaeche);
  r.eUmrandung->setChecked(v.ebeneUmrandung);
  r.eStuetze->setChecked(v.ebeneStuetze);
  r.eStuetzflaeche->setChecked(v.ebeneStuetzflaeche);
  for (int i = 0; i < 8; ++i) r.eEcken[i]->setText(Q(v.ebeneEcken[i]));
  r.tSchrift->setText(Q(v.textSchriftgroesse));
  r.tDreiD->setChecked(v.textDreiD);
  r.ksAchsenZylinder->setChecked(vrml_.achsenZylinder == 1);
  r.RadiusZeigen(vrml_.zylinderRadius);
  FarbLabelsZeigen();
}

// Reads the settings file into the state and the tabs. Records that the file
// lacks keep what the controls show.
void baukasten::DreiDLaden(const fs::path& datei) {
  ZustandAusReitern();
  if (EinstellungenLesen(datei, Ziele())) ReiterAusZustand();
}

void baukasten::EinstellungenSpeichern() {
  ZustandAusReitern();
  EinstellungenSchreiben(EinstellungsDatei(), Ziele(), Programmverzeichnis());
}

// ---- small windows --------------------------------------------------------

void baukasten::ObjekteOeffnen() {
  kit_.autoStatus = 1;
  if (!objekte_) {
    objekte_ = new Objekte(
        Programmverzeichnis() / "Script", [this] { return Skript(); },
        [this](const std::string& text) {
          // Loading replaces the script; the change runs the update.
          if (kit_.autoStatus != 1) return;
          kit_.autoStatus = 11;
          SkriptSetzen(text);
          kit_.autoStatus = 1;
        },
        nullptr);
    objekte_->setAttribute(Qt::WA_DeleteOnClose);
  }
  const QRect g = frameGeometry();
  objekte_->move(g.right() - Twips(4200, this), g.top() + Twips(3200, this));
  objekte_->show();
  objekte_->raise();
}

Objekte* baukasten::ObjekteFenster() const { return objekte_; }

void baukasten::SpurpunkteOeffnen() {
  if (!spurPunkte_) {
    spurPunkte_ = new SpurPunkte([this] {
      const GeradeEingaben e = reiter->Gerade(farben_);
      return std::make_pair(e.stuetzvektor, e.richtung);
    });
    spurPunkte_->setAttribute(Qt::WA_DeleteOnClose);
  }
  spurPunkte_->show();
  spurPunkte_->raise();
}

}  // namespace orvalo
