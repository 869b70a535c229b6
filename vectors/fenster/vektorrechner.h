#pragma once
// The vector calculator `vektorrechner` (" Vektorrechner"): three vectors
// a, b, c, the result, the four lengths and the calculation line. Each button
// copies the fields into a Vektorrechner (vectors/vektorrechner.h), runs one
// function on it and copies the fields back:
//   a = (1/2, 0, 0), b = (2/3, 0, 0), "a * b"  →  Text12 shows "1/3"
//   typed "2*3:4=" into Text13                 →  "2·3:4 = 1,500"
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "vectors/vektorrechner.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orvalo {

class vektorrechner : public QWidget {
  Q_OBJECT
 public:
  explicit vektorrechner(QWidget* eltern = nullptr);

  // Controls, named as in the window.
  std::array<QLineEdit*, 3> a{}, b{}, c{};  // Text1-3, Text6-4, Text9-7 (top to bottom)
  std::array<QLineEdit*, 3> ergebnis{};     // Text12, Text11, Text10
  std::array<QLabel*, 4> laengen{};         // Label1 … Label4
  QLineEdit* Text13 = nullptr;              // "Rechenzeile:"
  QScrollBar* runden = nullptr;             // "Runden" 1 … 6
  QLabel* Bezeichnung5 = nullptr;
  QRadioButton *grad = nullptr, *rad = nullptr;
  QCheckBox* exakt = nullptr;               // lengths as W(…) in exact mode
  std::vector<QPushButton*> operationen;    // in the order of RechnerKnoepfe()
  QPushButton *betrag = nullptr, *ce = nullptr, *berechnen = nullptr, *schliessen = nullptr;

  // The controls as the logic's state, and back.
  Vektorrechner Zustand() const;
  void ZustandZeigen(const Vektorrechner& r);

  // Runs one function of vectors/vektorrechner.h on the fields.
  void Ausfuehren(void (*funktion)(Vektorrechner&, std::string_view));
  void Loeschen();  // "CE"

 protected:
  void changeEvent(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* Vektorrahmen(const QString& titel, std::array<QLineEdit*, 3>& felder,
                        const std::array<const char*, 3>& namen, int label);
  QWidget* Rechenzeile();
  void Faerben();

  std::string dezimalzeichen_;
};

}  // namespace orvalo
