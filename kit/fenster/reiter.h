#pragma once
// The eight entry tabs of the construction kit ("KS", "Punkt", "Strecke",
// "Fläche", "Vektor", "Gerade", "Ebene", "Text") as widgets. KitReiter builds
// them, reads their fields into the input structs of kit/tabzeilen.h and
// moves the focus with Enter and the arrow keys; the kit window wires the
// buttons. Every control has an object name, so tests can drive it.
#include <QObject>

#include <array>
#include <vector>

#include "kit/ebenenform.h"
#include "kit/tabzeilen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;

namespace orvalo {

class KitReiter : public QObject {
  Q_OBJECT
 public:
  explicit KitReiter(QWidget* eltern);

  QTabWidget* tabs = nullptr;  // SSTab1

  // Colour labels by chooser target name, and the "Übernehmen" button and
  // template box of each tab.
  std::vector<std::pair<std::string, QLabel*>> farbLabels;
  std::array<QPushButton*, 8> uebernehmen{};
  std::array<QLineEdit*, 8> vorlage{};

  // KS
  std::array<QCheckBox*, 3> ksFlaechen{}, ksRaster{};
  QSlider *ksGroesse = nullptr, *ksTransparenz = nullptr;
  QLabel *ksGroesseLabel = nullptr, *ksTransparenzLabel = nullptr;
  QCheckBox *ksAchsenZylinder = nullptr, *ksDreiD = nullptr;
  QLineEdit *ksSchrift = nullptr, *ksRadius = nullptr;
  // Punkt
  QLineEdit *pPunkt = nullptr, *pLaenge = nullptr, *pName = nullptr, *pSchrift = nullptr;
  std::array<QLineEdit*, 3> pOffset{};
  QCheckBox *pStuetze = nullptr, *pKugel = nullptr, *pBeschriftung = nullptr;
  QPushButton* pDefinierte = nullptr;
  // Strecke
  QLineEdit *sAnfang = nullptr, *sEnde = nullptr, *sRadius = nullptr, *sTransparenz = nullptr;
  QCheckBox *sStuetze = nullptr, *sStuetzflaeche = nullptr;
  // Fläche
  QPlainTextEdit* fPunkte = nullptr;
  QCheckBox *fUmrandung = nullptr, *fStuetze = nullptr, *fStuetzflaeche = nullptr;
  QSlider* fTransparenz = nullptr;
  QLabel* fTransparenzLabel = nullptr;
  QLineEdit* fName = nullptr;
  // Vektor
  QLineEdit *vAngriff = nullptr, *vRadius = nullptr, *vNummer = nullptr, *vGruppe = nullptr,
            *vTaster = nullptr, *vText = nullptr, *vParameter = nullptr, *vRunden = nullptr,
            *vSchritt = nullptr;
  std::array<QLineEdit*, 3> vVektor{};
  QCheckBox *vStuetze = nullptr, *vStuetzflaeche = nullptr, *vAnimiert = nullptr;
  // Gerade
  std::array<QLineEdit*, 3> gA{}, gU{}, gErkunder{};
  QLineEdit *gTmin = nullptr, *gTmax = nullptr, *gRadius = nullptr, *gTransparenz = nullptr,
            *gT = nullptr;
  QCheckBox *gKsFuellen = nullptr, *gStuetze = nullptr, *gStuetzflaeche = nullptr;
  QPushButton *gKsFuellenKnopf = nullptr, *gSpurpunkte = nullptr;
  QSlider* gErkunderRegler = nullptr;
  // Ebene
  QTabWidget* eForm = nullptr;  // "&Parameterfreie Form", "Parameterform"
  std::array<QLineEdit*, 4> eKoeff{};
  std::array<QLineEdit*, 9> eParameter{};
  std::array<QLineEdit*, 8> eEcken{};
  QSlider* eTransparenz = nullptr;
  QLabel* eTransparenzLabel = nullptr;
  QCheckBox *eUmrandung = nullptr, *eStuetze = nullptr, *eStuetzflaeche = nullptr;
  QLineEdit* eName = nullptr;
  QPushButton *eGanzesKs = nullptr, *eEbenentool = nullptr;
  // Text
  QLineEdit *tPosition = nullptr, *tText = nullptr, *tSchrift = nullptr, *tNummer = nullptr;
  QCheckBox* tDreiD = nullptr;

  KsEingaben Ks(const KitFarben& f) const;
  PunktEingaben Punkt(const KitFarben& f) const;
  StreckeEingaben Strecke(const KitFarben& f) const;
  FlaecheEingaben Flaeche(const KitFarben& f) const;
  VektorEingaben Vektor(const KitFarben& f) const;
  GeradeEingaben Gerade(const KitFarben& f) const;
  EbeneEingaben Ebene(const KitFarben& f) const;
  TextEingaben Text(const KitFarben& f) const;
  Parameterfelder EbenenParameter() const;

  // Shows the default cylinder radius in the radius fields ("#0.0#####").
  void RadiusZeigen(double radius);
  // Labels beside the sliders; the point explorer.
  void ReglerLabelsZeigen();
  void ErkunderZeigen();
  // Live conversions of the plane tab.
  void EbeneKoordinatenGeaendert();
  void EbeneParameterGeaendert();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* KsSeite();
  QWidget* PunktSeite();
  QWidget* StreckeSeite();
  QWidget* FlaecheSeite();
  QWidget* VektorSeite();
  QWidget* GeradeSeite();
  QWidget* EbeneSeite();
  QWidget* TextSeite();
  QLabel* FarbLabel(QWidget* seite, const char* ziel);
  void Reihenfolge(std::vector<QLineEdit*> felder);

  std::vector<std::vector<QLineEdit*>> ketten_;  // focus order of each tab
  bool ebeneRechnet_ = false;                     // guard against echo changes
};

}  // namespace orvalo
