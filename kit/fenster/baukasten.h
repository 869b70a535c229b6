#pragma once
// The construction kit window "3D Kubrix": the entry tabs, the defined-points
// box Text3, the script box Text4 and the world view WebBrowser1. Every way of
// changing the scene ends in the model update (kit/modell.h), which compiles
// Text4 and shows the world; the window only wires its controls to the logic:
//   tabs         kit/tabzeilen.h (exact lines)   settings  kit/einstellungsdatei.h
//   file names   kit/dateinamen.h                library   kit/skriptbibliothek.h
// It is the script target of the solid tool (SkriptZiel).
#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "kit/fenster/baukastentool.h"
#include "kit/einstellungsdatei.h"
#include "kit/kitfarben.h"
#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace orvalo {

class Browsersteuerung;
class EbenenTool;
class GeoFarbe;
class KitReiter;
class Objekte;
class SpurPunkte;

class baukasten : public QMainWindow, public SkriptZiel {
  Q_OBJECT
 public:
  // The window works on the application's writer state, kit state and
  // colours; `startSkript` is the script named on the command line (or "").
  baukasten(VrmlZustand& vrml, KitZustand& kit, KitFarben& farben,
            const std::string& startSkript = {}, QWidget* eltern = nullptr);
  ~baukasten() override;

  // Outside effects, replaceable by tests: the closing question (true: close),
  // the shared file dialog (speichern, titel, filter, proposed name → chosen
  // name or ""), opening a document, starting a program, printing a picture.
  std::function<bool()> schliessenFragen;
  std::function<QString(bool, const QString&, const QString&, const QString&)> dateiDialog;
  std::function<void(const QString& pfad)> dokumentOeffnen;
  std::function<void(const QString& programm, const QStringList& argumente)> programmStarten;
  std::function<void(const QImage& bild)> bildDrucken;

  // Controls, named as the other code calls them.
  KitReiter* reiter = nullptr;
  QPlainTextEdit* Text3 = nullptr;
  QPlainTextEdit* Text4 = nullptr;
  QCheckBox* Check21 = nullptr;  // "Berührungssensor für Drehung"
  QCheckBox* Check23 = nullptr;  // "automatisch aktualisieren"
  QPushButton* Command3 = nullptr;   // "Modell aktualisieren"
  QPushButton* Command14 = nullptr;  // "Script löschen"
  QPushButton* Command25 = nullptr;  // "Rückgängig"
  QPushButton* Command26 = nullptr;  // "Einstellungen speichern"
  QPushButton* punkteUebernehmen = nullptr;
  QPushButton* weitereElemente = nullptr;
  QPushButton* scripteSpeichernLaden = nullptr;
  Browsersteuerung* WebBrowser1 = nullptr;
  QSplitter* splitter = nullptr;       // world view | input column
  QSplitter* eingabeTeiler = nullptr;  // tabs | buttons, points and script

  // The script box as script text (CR LF line ends).
  std::string Skript() const;
  void SkriptSetzen(const std::string& skript);

  void ModellAktualisieren();  // click of Command3
  void Rueckgaengig();         // Command25
  void ScriptLoeschen();       // Command14
  void PunkteUebernehmen();
  void EinstellungenSpeichern();                   // Command26
  void DreiDLaden(const std::filesystem::path& datei);
  void StartSkriptLaden(const std::string& startText);

  // Menus "Grafik" and "Script".
  void WeltSpeichernUnter();
  void ImStandardbrowserAnzeigen();
  QString AktuelleWelt() const;
  void ImHtmlEditorAnzeigen();
  void BildKopieren();
  void BildDrucken();
  void SkriptSpeichernUnter();
  void SkriptLadenDialog();

  void ObjekteOeffnen();
  void SpurpunkteOeffnen();
  GeoFarbe* Farbwahl() const { return geoFarbe_; }
  Objekte* ObjekteFenster() const;

  const Baukasten& Modell() const { return kasten_; }
  // The application's state, which the window shares with the others.
  VrmlZustand& Vrml() { return vrml_; }
  // The solid tool and the plane converter while they are open, else nullptr.
  BaukastenTool* Werkzeug() const;
  EbenenTool* Ebenenwerkzeug() const;
  KitZustand& Kit() { return kit_; }
  KitFarben& Farben() { return farben_; }
  RgbFarbe FarbeLesen(const std::string& ziel) const;
  void FarbeSetzen(const std::string& ziel, const RgbFarbe& farbe);

  // SkriptZiel: what the solid tool needs.
  void ZeileAnhaengen(const std::string& text) override;
  bool AutomatischAktualisieren() const override;
  void AutoStatusSetzen(int wert) override;
  void FarbwahlOeffnen(const std::string& ziel) override;
  WerkzeugZustand Zustand() override;

 signals:
  void aktualisiert();
  void vektorrechnerGewuenscht();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* LayoutBauen();
  void ReiterRollbar();
  QWidget* ObenRechts();
  QWidget* PunktBereich();
  QSize Startgroesse(const QSize& flaeche) const;
  void TeilungMerken();
  void TeilungSetzen();
  void MenusBauen();
  void ReiterVerbinden();
  void Laden(const std::string& startSkript);
  void KastenAusFenster();
  void ModellZeigen(const std::optional<std::filesystem::path>& datei);
  void TabZeilen(const std::vector<std::string>& zeilen, int reiterNr);
  void Anhaengen(const std::string& text);
  void FarbLabelsZeigen();
  void KsUebernehmen();
  void GeradeKsFuellen();
  // The tabs' controls into the kit's state and back (the state is what the
  // settings file reads and writes).
  void ZustandAusReitern();
  void ReiterAusZustand();
  EinstellungsZiele Ziele() { return {vrml_, kit_, farben_}; }
  QString DialogName(bool speichern, const QString& titel, const QString& filter,
                     const std::string& endung);

  // The shared state lives in the application; the window works on it.
  VrmlZustand& vrml_;
  KitZustand& kit_;
  KitFarben& farben_;
  Baukasten kasten_;
  QString dialogName_;              // the name the file dialogs propose
  int tabBreite_ = 0;               // the tabs' natural minimum width
  GeoFarbe* geoFarbe_ = nullptr;
  QPointer<Objekte> objekte_;
  QPointer<SpurPunkte> spurPunkte_;
  QPointer<BaukastenTool> werkzeugFenster_;
  QPointer<EbenenTool> ebenenTool_;
};

}  // namespace orvalo
