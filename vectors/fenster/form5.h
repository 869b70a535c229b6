#pragma once
// The vector window `Form5` ("Vektoren"): two vectors p and q, an operation
// button per result, the arrows in a world beside the drawing script Text5.
// The window only wires its controls to vectors/vektorfenster.h (operations)
// and vectors/zeichnung.h (script, world):
//   p = (1, 2, 3), q = (4, 5, 6), "p x q"  →  r shows -3,00  6,00  -3,00,
//   Frame1 "Ergebnis pxq"; with "automatisch aktualisieren" the script box
//   gets the global line, the KS line and the arrows of p, q and r, and the
//   world "tmp1.wrl" is written and shown.
// The arrow colours are the writer's state (VrmlZustand::vektorFarben), so
// the kit's "Einstellungen speichern" keeps them in 3d.txt.
#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/kitfarben.h"
#include "kit/modell.h"
#include "vectors/vektorfenster.h"
#include "vrml/vrmlzustand.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSplitter;
class QTabWidget;

namespace orvalo {

class Browsersteuerung;

class Form5 : public QWidget {
  Q_OBJECT
 public:
  Form5(VrmlZustand& vrml, KitZustand& kit, KitFarben& farben, QWidget* eltern = nullptr);

  // Three colour fields (red, green, blue) and the label that shows the colour.
  struct FarbFelder {
    std::array<QLineEdit*, 3> feld{};
    QLabel* vorschau = nullptr;
  };
  // The preview in the typed colour, its text white on dark colours.
  static void VorschauZeigen(const FarbFelder& f);

  // Controls, named as in the window.
  std::array<QLineEdit*, 3> p{}, q{}, r{};  // Text1-3; Text8, Text7, Text6; Text9-11
  QGroupBox* Frame1 = nullptr;
  std::vector<QPushButton*> operationen;   // in the order of Form5Knoepfe()
  QPushButton *tauschPQ = nullptr, *tauschRP = nullptr, *tauschRQ = nullptr, *ce = nullptr;
  QPlainTextEdit* Text5 = nullptr;
  Browsersteuerung* WebBrowser1 = nullptr;
  QSplitter* splitter = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QCheckBox *Check1 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check21 = nullptr,
            *Check11 = nullptr, *Check25 = nullptr, *Check19 = nullptr;
  std::array<QCheckBox*, 3> ebenen{};  // Check6 x-y, Check2 x-z, Check7 y-z
  std::array<QCheckBox*, 3> raster{};  // Check8, Check9, Check10
  QScrollBar *HScroll9 = nullptr, *HScroll8 = nullptr, *HScroll10 = nullptr;
  QLabel *ksBis = nullptr, *ksProzent = nullptr, *stuetzProzent = nullptr;
  QLineEdit *Text94 = nullptr, *Text4 = nullptr, *Text101 = nullptr;
  FarbFelder ksFarbe;                     // Text39-41
  std::array<FarbFelder, 3> vektorFarben;  // p Text12-14, q Text21-23, r Text24-26
  std::array<FarbFelder, 3> globalFarben;  // Text95-97, Text100-98, Text102-104
  QPushButton *Command13 = nullptr, *Command18 = nullptr, *Command19 = nullptr,
              *Command24 = nullptr, *objekte = nullptr, *kopieren = nullptr,
              *weitereEinstellungen = nullptr, *schliessen = nullptr;

  // The controls as the logic's state, and back.
  VektorFenster Zustand() const;
  void ZustandZeigen(const VektorFenster& f);

  // The script box as script text (CR LF line ends). The object library
  // sets AutoStatus 22 before it replaces the script: the change then
  // compiles at once.
  std::string Skript() const;
  void SkriptSetzen(const std::string& skript);

  void Rechnen(std::size_t knopf);  // an operation button
  void Zeichnen();                  // Command13
  void ModellAktualisieren();       // Command18
  void KsUebernehmen();             // Command19
  void GlobalUebernehmen();         // Command24
  void Tauschen(void (*tausch)(VektorFenster&));  // the three swap buttons
  void CE();
  void BildKopieren();              // "Kopieren": the world's picture to the clipboard

  // The world written by the latest update (nothing when it failed).
  const std::optional<std::filesystem::path>& Welt() const { return welt_; }

 signals:
  // "Objekte" and "weitere Einstellungen": the object library and the solid
  // tool's settings belong to the construction kit; whoever creates this
  // window opens them.
  void objekteGewuenscht();
  void einstellungenGewuenscht();

 protected:
  void changeEvent(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Starten();
  QWidget* VektorSeite();
  QWidget* KsSeite();
  QWidget* GlobalSeite();
  QWidget* FarbenSeite();
  QWidget* Knopfleiste();
  QWidget* Hakenleiste();
  FarbFelder FarbFelderBauen(QWidget* eltern, const std::array<const char*, 3>& namen);
  void FeldVerketten(QLineEdit* feld);
  void VektorFarbeGeaendert(int welche);
  void FarbenZeigen();
  void Aktiviert();

  VrmlZustand& vrml_;
  KitZustand& kit_;
  KitFarben& farben_;
  std::string dezimalzeichen_;
  bool rZeichnen_ = false;  // the last operation was p+q, p-q or p x q
  std::optional<std::filesystem::path> welt_;
};

}  // namespace orvalo
