#pragma once
// The plane equation converter: the user types the parameter form or the
// general form, and the other forms (general or parameter, Hesse normal form,
// intercept form) follow at once, computed exactly with fractions.
#include <QPointer>
#include <QWidget>

#include <array>

#include "kit/ebenenform.h"

class QLineEdit;

namespace orvalo {

class EbenenTool : public QWidget {
  Q_OBJECT

 public:
  explicit EbenenTool(QWidget* eltern = nullptr);

  // The kit's "Ebenentool": copies its parameter form (A, u, v) in.
  void ParameterformSetzen(const Parameterfelder& felder);

  // 0 idle, 1 while the parameter form is filled from the general form,
  // 2 while the general form is filled from the parameter form.
  int Zustand() const { return zustand_; }

  // Text1 … Text9: A, u, v.
  std::array<QLineEdit*, 9> parameter{};
  // a, b, c, d of a·x + b·y + c·z + d = 0.
  std::array<QLineEdit*, 4> allgemein{};
  // Outputs: Hesse numerators and denominator, intercepts X, Y, Z.
  std::array<QLineEdit*, 4> hesseZaehler{};
  QLineEdit* hesseNenner = nullptr;
  std::array<QLineEdit*, 3> achsen{};

 private:
  void ParameterGeaendert();
  void AllgemeinGeaendert();
  void AllesLoeschen();  // "CE"
  QWidget* ParameterRahmen();
  QWidget* ParameterfreiRahmen();

  int zustand_ = 0;
};

// Shows the one converter window, creating it when it is not open.
EbenenTool* EbenenToolOeffnen(QPointer<EbenenTool>& fenster, QWidget* eltern = nullptr);

}  // namespace orvalo
