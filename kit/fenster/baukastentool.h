#pragma once
// The solid tool: eight tabs that write the statements the kit's entry tabs do
// not offer (spheres, cylinders, cones, sliders, switches, buttons,
// parallelepipeds) and edit the global look of the world. Every line goes to
// the kit's script box through SkriptZiel; the lines themselves are built in
// kit/werkzeugzeilen.h.
#include <QPointer>
#include <QWidget>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/werkzeugzeilen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;

namespace orvalo {

// What the tool needs of the construction kit window, which implements it.
class SkriptZiel {
 public:
  virtual ~SkriptZiel() = default;
  // Appends text (line ends included) to the script box Text4.
  virtual void ZeileAnhaengen(const std::string& text) = 0;
  // "automatisch aktualisieren" is ticked.
  virtual bool AutomatischAktualisieren() const = 0;
  // AutoStatus: 11 makes the next change of the script box run the update.
  virtual void AutoStatusSetzen(int wert) = 0;
  // Opens the colour chooser for a target of kWerkzeugFarbziele, its sliders
  // set to the target's colour. When the chooser changes the colour, the kit
  // calls BaukastenTool::FarbeGeaendert.
  virtual void FarbwahlOeffnen(const std::string& ziel) = 0;
  // The kit's module state that the tool reads and changes in place.
  virtual WerkzeugZustand Zustand() = 0;
  // The script box as script text (CR LF line ends), and replacing it; a
  // replacement runs the update like an append when AutoStatus is 11.
  virtual std::string Skript() const = 0;
  virtual void SkriptSetzen(const std::string& skript) = 0;
};

class BaukastenTool : public QWidget {
  Q_OBJECT

 public:
  explicit BaukastenTool(SkriptZiel& ziel, QWidget* eltern = nullptr);

  // The colour chooser changed the colour of one of the tool's targets: the
  // labels show it, and the sphere and cylinder tabs take it into their fields.
  void FarbeGeaendert(const std::string& ziel);

  // The German page on switches and buttons in the program directory.
  static std::filesystem::path SchalterbeispielPfad();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  struct RgbFelder {
    std::array<QLineEdit*, 3> feld{};
    QLabel* streifen = nullptr;
  };

  QWidget* KugelSeite();
  QWidget* ZylinderSeite();
  QWidget* KegelSeite();
  QWidget* SchiebereglerSeite();
  QWidget* SchalterSeite();
  QWidget* TasterSeite();
  QWidget* TasterRotationSeite();
  QWidget* TasterTranslationSeite();
  QWidget* SpatSeite();
  QWidget* GlobalSeite();
  QWidget* StuetzflaechenSeite();
  QWidget* LageSeite();

  QLabel* FarbLabel(QWidget* eltern, const QString& text, const char* ziel);
  RgbFelder RgbBauen(QWidget* eltern, const QString& name, RgbFarbe KitFarben::*farbe);
  QLineEdit* Vorlage(QWidget* eltern, const QString& name, const QString& text);
  void Anhaengen(const std::string& text, bool autoStatus, QLineEdit* vorlage = nullptr);
  // The number bars (switch, buttons, sliders) and the linked groups show the
  // next free numbers of the script: at opening and after each line written.
  void NummernVorschlagen();
  void GlobalZeileSetzen();
  void FarbenZeigen();
  void FelderAusZustand();

  void KugelUebernehmen();
  void ZylinderUebernehmen();
  void KegelUebernehmen();
  void SchiebereglerUebernehmen();
  void SpatUebernehmen();
  GlobalFelder GlobalFelderLesen() const;
  void GlobalFelderZeigen(const GlobalFelder& f);
  SchalterFelder SchalterFelderLesen() const;

  SkriptZiel& ziel_;
  QTabWidget* tabs_ = nullptr;
  std::vector<QLabel*> farbLabels_;

  // Tab "Kugel", "Zylinder", "Kegel".
  QLineEdit *kMitte_, *kRadius_, *kName_, *kVorlage_;
  QSlider* kTransparenz_;
  QCheckBox* kStuetze_;
  RgbFelder kFarbe_;
  QLineEdit *zGrund_, *zDeck_, *zRadius_, *zName_, *zVorlage_;
  QSlider* zTransparenz_;
  QCheckBox *zStuetze_, *zHoehe_;
  RgbFelder zFarbe_;
  QLineEdit *cGrund_, *cSpitze_, *cRadius_, *cName_, *cVorlage_;
  QSlider* cTransparenz_;
  QCheckBox *cStuetze_, *cHoehe_;
  RgbFelder cFarbe_;
  // Tab "Schieberegler".
  QLineEdit *sLaenge_, *sRadius_, *sMin_, *sMax_, *sStart_, *sVerschiebung_, *sObjekte_,
      *sRotGruppe_, *sVorlage_;
  std::array<QLineEdit*, 4> sGruppen_{}, sVektoren_{};
  QScrollBar *sNummerT_, *sNummerV_, *sTaster_;
  QTabWidget* sArt_;
  // Tab "Schalter ".
  QScrollBar *schNummer_, *schAnzahl_;
  QLineEdit *schX_, *schY_, *schZ_, *schBreite_;
  // Tab "Taster".
  QScrollBar *tNummer_, *tNummerTranslation_;
  std::array<QLineEdit*, 3> tDrehvektor_{}, tVektor_{};
  QLineEdit *tWinkel_, *tWinkelMax_, *tObjekt_, *tSchritt_, *tGruppe_, *tNamen_, *tAnfang_;
  QRadioButton *tSchrittweise_, *tBeruehrung_, *tAnimiert_;
  // Tab "Spat".
  QLineEdit* spAnfang_;
  std::array<std::array<QLineEdit*, 3>, 3> spVektoren_{};
  QCheckBox *spStrecken_, *spVektorenZ_, *spStuetzen_, *spFlaechen_;
  QSlider *spTransFlaeche_, *spTransStrecke_;
  // Tab "Globaleinstellungen".
  RgbFelder gFlaeche_, gRand_, gStuetze_;
  QSlider* gTransparenz_;
  QCheckBox* gUmrandung_;
  QLineEdit *gFaktor_, *gVerschX_, *gVerschZ_, *gWinkel_, *gTextDrehung_;
  std::array<QLineEdit*, 3> gAchse_{};
};

// Shows the one solid tool, creating it when it is not open.
BaukastenTool* BaukastenToolOeffnen(QPointer<BaukastenTool>& fenster, SkriptZiel& ziel,
                                    QWidget* eltern = nullptr);

}  // namespace orvalo
