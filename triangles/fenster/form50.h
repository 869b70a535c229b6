#pragma once
// The arbitrary-triangles window `Form50` ("Beliebige Dreiecke"): three of
// a, b, c, alfa, beta, gamma in Text1 … Text6; "&Berechnen" fills in the rest,
// the area, the perimeter and the altitudes (Text8 … Text12), appends to the
// history Text7 and draws the triangle (triangles/beliebigzustand.h).
// "S&ammeln" keeps the triangle for the table page and the picture page,
// which "Tabelle HTML" and "Grafik HTML" write into the program directory.
//   a = 7, b = 5, alfa = 30  →  c = 10,83  beta = 20,92  gamma = 129,08
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "gui/aussenprogramme.h"
#include "triangles/beliebigzustand.h"
#include "triangles/fenster/dreieckbausteine.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPushButton;
class QRadioButton;

namespace orvalo {

class DreieckBild;

class Form50 : public QWidget {
  Q_OBJECT
 public:
  explicit Form50(QWidget* eltern = nullptr);

  // Outside effects, replaceable by tests: the system beep, printing (the
  // default printer without a dialog), showing the print preview dialog and
  // starting programs and documents (the pages go to quillon, or to the
  // user's browser when quillon is not installed).
  std::function<void()> piepen;
  std::function<void(const Druckauftrag&)> drucken;
  std::function<void(QPrintPreviewDialog&)> vorschauZeigen;
  Starter starter;

  // Controls, named as the other code calls them. Buttons: Command1
  // "&Berechnen", Command2 "CE", Command3 "S&ammeln", Command4 "Tabelle
  // HTML", Command5 "Grafik HTML", Command6 "HTML löschen", Command7
  // "Formeln", Command8 "Animation", Command9 "&Drucken", Command10
  // "&Schließen", Command11 "Druck&vorschau", Command12 "andere &Lösung".
  std::array<QLineEdit*, 6> Text{};        // Text1 … Text6: a, b, c, alfa, beta, gamma
  std::array<QLineEdit*, 5> Flaeche{};     // Text8 … Text12: A, u, ha, hb, hc
  QPushButton* Check1 = nullptr;           // "Fläche/Umfang/Höhen" (toggle)
  QWidget* flaechenTafel = nullptr;        // the panel of Text8 … Text12
  QLabel* Label1 = nullptr;                // message
  QPushButton* andereLoesung = nullptr;    // Command12, shown with two solutions
  DreieckBild* Picture1 = nullptr;
  QPlainTextEdit* Text7 = nullptr;
  QRadioButton* Option1 = nullptr;  // "Grafik"
  QRadioButton* Option2 = nullptr;  // "Text"

  void Berechnen();
  void AndereZeigen();
  void Loeschen();  // "CE"
  void Sammeln();
  void TabelleHtml();
  void GrafikHtml();
  void HtmlLoeschen();
  void Drucken();
  void Druckvorschau();
  void Formeln();
  void Animation();
  void VerlaufDrucken(QPrinter& drucker) const;
  const Form50Zustand& Zustand() const { return zustand_; }

 private:
  QWidget* EingabeBereich();
  QWidget* FlaechenBereich();
  QWidget* KnopfSpalte();
  void AnzeigeWaehlen();
  void Zeigen();
  void SeiteZeigen(const std::string& seite);

  std::string dezimalzeichen_;
  Form50Zustand zustand_;
};

}  // namespace orvalo
