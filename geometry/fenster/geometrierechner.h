#pragma once
// The analytic geometry window `GeometrieRechner`: the user writes task lines
// into Text1 (tab "Script") or fills in the form (tab "Objekte"), and
// "&Berechnen" solves them into the result page, its source text and one
// world per task line (geometry/bericht.h, geometry/geometrierechner.h):
//   Text1 "Lage(Gerade(1,0,0,0,1,0);Gerade(0,0,1,1,0,0))"  → Berechnen →
//   <tmp>/geometrierechner.htm in "Lösungen", Text2 in "Text (HTML)",
//   <tmp>/tmp1.wrl in "Grafik"
// Pages and worlds go into the directory for temporary files of `vrml`.
// Named objects come from the kit's object table, which the window only reads.
#include <QStringList>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "geometry/bericht.h"
#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orvalo {

class Browsersteuerung;

class GeometrieRechner : public QWidget {
  Q_OBJECT
 public:
  GeometrieRechner(VrmlZustand& vrml, const KitZustand& kit, QWidget* eltern = nullptr);
  ~GeometrieRechner() override;

  // Outside effects, replaceable by tests: opening a document with the
  // desktop, starting a program, finding quillon ("" when there is none),
  // printing the page without a dialog and its print preview.
  std::function<void(const QString& pfad)> dokumentOeffnen;
  std::function<void(const QString& programm, const QStringList& argumente)> programmStarten;
  std::function<QString()> quillonSuchen;
  std::function<void()> drucken;
  std::function<void()> druckvorschau;

  // Input: the tabs "Script" and "Objekte".
  QTabWidget* SSTab2 = nullptr;
  QLabel* Label1 = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  QComboBox* Combo1 = nullptr;  // task kind
  QComboBox* Combo2 = nullptr;  // object pair
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  std::array<QLineEdit*, 18> formfelder{};  // Text3 … Text20
  QLineEdit* Text21 = nullptr;              // "KS": half size of the coordinate system
  QCheckBox* Check1 = nullptr;              // "Ergebnisübersicht"
  QCheckBox* Check2 = nullptr;              // "Rechenwege"
  QCheckBox* Check3 = nullptr;              // "Grafik anzeigen"
  QPushButton* Command1 = nullptr;          // "&Berechnen"
  QPushButton* Command5 = nullptr;          // "CE"
  QPushButton* Command7 = nullptr;          // "?"
  // Results: "Lösungen", "Text (HTML)", "Grafik".
  QTabWidget* SSTab1 = nullptr;
  Browsersteuerung* WebBrowser1 = nullptr;
  QPlainTextEdit* Text2 = nullptr;
  Browsersteuerung* WebBrowser2 = nullptr;
  QPushButton* Command3 = nullptr;   // "HTML"
  QPushButton* Command9 = nullptr;   // "Drucken"
  QPushButton* Command10 = nullptr;  // "Druckvorschau"
  QPushButton* Command2 = nullptr;   // "&Schließen"

  // The task text: Text1, or the form's task line when "Objekte" is in front.
  std::string Aufgabentext() const;
  GeometrieOptionen Optionen() const;
  // Where pages and worlds are written.
  std::filesystem::path TmpOrdner() const;

  void Berechnen();       // Command1
  void Leeren();          // Command5 "CE"
  void HtmlZeigen();      // Command3
  void HilfeZeigen();     // Command7
  void PaarZeigen(const QString& paar);  // a choice in Combo2

 private:
  QWidget* SkriptSeite();
  QWidget* ObjekteSeite();
  QWidget* Schaltkasten();
  QWidget* Ergebnisbereich();
  QWidget* Knopfleiste();
  void AussenwirkungenSetzen();
  void Oeffnen();
  void SeiteZeigen();
  void KsBegrenzen();

  VrmlZustand& vrml_;
  const KitZustand& kit_;
};

}  // namespace orvalo
