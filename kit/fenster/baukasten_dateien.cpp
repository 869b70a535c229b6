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
QString baukasten::DialogName(bool speichern, const QString& titel, const QString& filter,
                              const std::string& endung) {
  const QString vorschlag = Q(NameOhneEndung(dialogName_.toStdString()));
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

KitEinstellungen baukasten::EinstellungenAusFenster() const {
  const KitReiter& r = *reiter;
  // Records the kit only carries (the vector window's, 9.13) come from the
  // shared records as last read; the rest from the controls and the state.
  KitEinstellungen e;
  KitEinstellungenAusSaetzen(vrml_.einstellungen, KitSatzAnzahl() + kEinstellungsAbschnittAnzahl, e);
  e.farben = farben_;
  e.farben.hintergrund = FarbeLesen("HG");
  e.ksGroesse = r.ksGroesse->value();
  e.ksTransparenz = r.ksTransparenz->value();
  for (int i = 0; i < 3; ++i) {
    e.ksFlaechen[i] = r.ksFlaechen[i]->isChecked();
    e.ksRaster[i] = r.ksRaster[i]->isChecked();
  }
  e.ksSchriftgroesse = ZahlLesen(S(r.ksSchrift));
  e.ksDreiD = r.ksDreiD->isChecked();
  e.punktLaenge = S(r.pLaenge);
  e.punktStuetze = r.pStuetze->isChecked();
  e.streckeStuetze = r.sStuetze->isChecked();
  e.streckeStuetzflaeche = r.sStuetzflaeche->isChecked();
  e.flaecheTransparenz = r.fTransparenz->value();
  e.flaecheUmrandung = r.fUmrandung->isChecked();
  e.flaecheStuetze = r.fStuetze->isChecked();
  e.flaecheStuetzflaeche = r.fStuetzflaeche->isChecked();
  e.vektorStuetze = r.vStuetze->isChecked();
  e.vektorStuetzflaeche = r.vStuetzflaeche->isChecked();
  e.geradeStuetze = r.gStuetze->isChecked();
  e.geradeStuetzflaeche = r.gStuetzflaeche->isChecked();
  e.ebeneUmrandung = r.eUmrandung->isChecked();
  e.ebeneStuetze = r.eStuetze->isChecked();
  e.ebeneStuetzflaeche = r.eStuetzflaeche->isChecked();
  for (int i = 0; i < 8; ++i) e.ebeneEcken[i] = S(r.eEcken[i]);
  e.textSchriftgroesse = S(r.tSchrift);
  e.textDreiD = r.tDreiD->isChecked();
  const WerkzeugZustand w = Zustand();
  e.stuetzFlaeche = w.stuetzFlaeche;
  e.stuetzRand = w.stuetzRand;
  e.stuetzFarbe = w.stuetze;
  e.stuetzUmrandung = w.umrandung != 0;
  e.stuetzTransparenz = w.stuetzTransparenz;
  e.faktor = vrml_.faktor;
  e.achsenZylinder = r.ksAchsenZylinder->isChecked();
  e.zylinderradius = vrml_.zylinderRadius;
  e.weltVerschiebung = vrml_.weltVerschiebung;
  e.weltDrehung = vrml_.weltDrehung;
  e.textDrehung = vrml_.textDrehung;
  // The update names the program directory itself when it stands for "not
  // set"; the file keeps "XXX" then, so that it does not pin this folder.
  const bool ungesetzt = vrml_.tmpSpeicher.empty() ||
                         fs::path(vrml_.tmpSpeicher) == Programmverzeichnis();
  e.tmpSpeicher = ungesetzt ? std::string(kTmpUngesetzt) : vrml_.tmpSpeicher;
  return e;
}

void baukasten::EinstellungenInFenster(const KitEinstellungen& e) {
  KitReiter& r = *reiter;
  const RgbFarbe ksAchse = farben_.ksAchse, ksRaster = farben_.ksRaster;
  farben_ = e.farben;
  farben_.ksAchse = ksAchse;
  farben_.ksRaster = ksRaster;
  r.ksGroesse->setValue(e.ksGroesse);
  r.ksTransparenz->setValue(e.ksTransparenz);
  for (int i = 0; i < 3; ++i) {
    r.ksFlaechen[i]->setChecked(e.ksFlaechen[i]);
    r.ksRaster[i]->setChecked(e.ksRaster[i]);
  }
  r.ksSchrift->setText(Q(PunktFormat(e.ksSchriftgroesse, "##0")));
  r.ksDreiD->setChecked(e.ksDreiD);
  r.pLaenge->setText(Q(e.punktLaenge));
  r.pStuetze->setChecked(e.punktStuetze);
  r.sStuetze->setChecked(e.streckeStuetze);
  r.sStuetzflaeche->setChecked(e.streckeStuetzflaeche);
  r.fTransparenz->setValue(e.flaecheTransparenz);
  r.fUmrandung->setChecked(e.flaecheUmrandung);
  r.fStuetze->setChecked(e.flaecheStuetze);
  r.fStuetzflaeche->setChecked(e.flaecheStuetzflaeche);
  r.vStuetze->setChecked(e.vektorStuetze);
  r.vStuetzflaeche->setChecked(e.vektorStuetzflaeche);
  r.gStuetze->setChecked(e.geradeStuetze);
  r.gStuetzflaeche->setChecked(e.geradeStuetzflaeche);
  r.eUmrandung->setChecked(e.ebeneUmrandung);
  r.eStuetze->setChecked(e.ebeneStuetze);
  r.eStuetzflaeche->setChecked(e.ebeneStuetzflaeche);
  for (int i = 0; i < 8; ++i) r.eEcken[i]->setText(Q(e.ebeneEcken[i]));
  r.tSchrift->setText(Q(e.textSchriftgroesse));
  r.tDreiD->setChecked(e.textDreiD);
  r.ksAchsenZylinder->setChecked(e.achsenZylinder);
  r.RadiusZeigen(e.zylinderradius);
  kit_.ksGroesse = e.ksGroesse;
  FarbLabelsZeigen();
}

// Reads the settings file into the tabs and the kit's state. Records that the
// file lacks keep what the controls show.
void baukasten::DreiDLaden(const fs::path& datei) {
  KitEinstellungen e = EinstellungenAusFenster();
  if (!DreiDDateiLesen(datei, e)) return;
  EinstellungenInFenster(e);
  vrml_.schriftgroesseKS = e.ksSchriftgroesse;
  vrml_.dreiDTextKS = e.ksDreiD ? 1 : 0;
  vrml_.dreiDTextText = e.textDreiD ? 1 : 0;
}

void baukasten::EinstellungenSpeichern() {
  vrml_.schriftgroesseKS = ZahlLesen(S(reiter->ksSchrift));
  vrml_.dreiDTextKS = reiter->ksDreiD->isChecked() ? 1 : 0;
  vrml_.dreiDTextText = reiter->tDreiD->isChecked() ? 1 : 0;
  const KitEinstellungen e = EinstellungenAusFenster();
  if (DreiDDateiSchreiben(EinstellungsDatei(), e))
    KitEinstellungenInSaetze(e, vrml_.einstellungen);  // the shared records match the file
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
