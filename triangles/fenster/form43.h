#pragma once
// The right-triangles window `Form43` ("Rechtwinklige Dreiecke"): any two of
// a, b, c, p, q, h in Text1 … Text6, "&Berechnen" fills in the rest and the
// angles (triangles/rechtwinklig.h), appends a line to the history Text7 and
// draws the triangle to scale in Picture1.
//   a = 3, b = 4  →  c = 5,00  p = 1,80  q = 3,20  h = 2,40  alfa = 36,87°
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "gui/aussenprogramme.h"
#include "triangles/fenster/dreieckbausteine.h"
#include "triangles/rechtwinklig.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPushButton;
class QRadioButton;

namespace orvalo {

class DreieckBild;
class DreieckSkizze;

class Form43 : public QWidget {
  Q_OBJECT
 public:
  explicit Form43(QWidget* eltern = nullptr);

  // Outside effects, replaceable by tests: the system beep, printing (the
  // default printer without a dialog), showing the print preview dialog and
  // starting programs and documents.
  std::function<void()> piepen;
  std::function<void(const Druckauftrag&)> drucken;
  std::function<void(QPrintPreviewDialog&)> vorschauZeigen;
  Starter starter;

  // Controls, named as the other code calls them. Buttons: Command1
  // "&Berechnen", Command2 "CE", Command3 "Formeln", Command4 "Animation",
  // Command5 "&Drucken", Command6 "&Schließen", Command7 "Druck&vorschau".
  std::array<QLineEdit*, 6> Text{};  // Text1 … Text6: a, b, c, p, q, h
  QLabel* Label1 = nullptr;          // alfa
  QLabel* Label2 = nullptr;          // beta
  QLabel* Label20 = nullptr;         // "90°"
  QLabel* Label21 = nullptr;         // message
  DreieckBild* Picture1 = nullptr;
  DreieckSkizze* Picture2 = nullptr;
  QPlainTextEdit* Text7 = nullptr;
  QRadioButton* Option1 = nullptr;  // "Grafik"
  QRadioButton* Option2 = nullptr;  // "Text"

  void Berechnen();
  void Loeschen();  // "CE"
  void Drucken();
  void Druckvorschau();
  void Formeln();
  void Animation();
  // Prints the history box.
  void VerlaufDrucken(QPrinter& drucker) const;
  const Form43Zustand& Zustand() const { return zustand_; }

 private:
  QWidget* EingabeBereich();
  QWidget* KnopfSpalte();
  void AnzeigeWaehlen();
  void FelderZeigen();

  std::string dezimalzeichen_;
  Form43Zustand zustand_;
};

}  // namespace orvalo
