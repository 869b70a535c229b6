#pragma once
// The matrix calculator `Matrix`, "Matrizen und Determinanten": three
// n × n grids side by side (n = 2 … 10), the operation buttons, the result
// label, and a file panel over the ".MTX" files of the program directory's
// "Matrizen" folder. The grids are the master copy: every button copies the
// cell texts into the logic's MatrixFenster, runs MatrixAusfuehren and shows
// the grids it gives back (linalg/matrix.h, linalg/mtx_datei.h).
//   M1 = (2 0 | 0 4), "1/M1"  →  M1 shows 0,5 0,0 | 0,0 0,25 (German locale)
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "linalg/matrix.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace orvalo {

class Matrix : public QWidget {
  Q_OBJECT
 public:
  explicit Matrix(QWidget* eltern = nullptr);

  // Shows a refused file name's message; replaceable by tests.
  std::function<void(const QString& text)> meldungZeigen;

  QScrollBar* HScroll1 = nullptr;   // n
  QScrollBar* HScroll3 = nullptr;   // "Bewegen": moves the strip of panels
  QLabel* groesseText = nullptr;
  QLabel* detTitel = nullptr;       // "Determinante:" / "Det(Matrix1)" …
  QLabel* ergebnis = nullptr;       // red result label
  QPushButton* dateiKnopf = nullptr;  // "&Speichern/Laden"
  QPushButton* schliessenKnopf = nullptr;
  // The file panel.
  QFrame* dateiPanel = nullptr;
  QListWidget* dateiListe = nullptr;
  QLineEdit* dateiName = nullptr;

  // Cell (r, c), both 1 … 10, of matrix 1, 2 or 3; the button of a command.
  QLineEdit* Zelle(int matrix, int r, int c) const { return zellen_[matrix - 1][r - 1][c - 1]; }
  QPushButton* Knopf(MatrixBefehl befehl) const { return knoepfe_[static_cast<int>(befehl)]; }

  void Ausfuehren(MatrixBefehl befehl);
  void Speichern();
  void Laden();
  void Loeschen();
  void ListeAuffrischen();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void ObenBauen();
  void PanelsBauen();
  void DateiPanelBauen();
  void GroesseAnwenden();
  void GitterLesen();
  void GitterZeigen();
  std::optional<std::filesystem::path> Datei();

  MatrixFenster fenster_;
  std::string dezimalzeichen_;
  QFrame* rahmen_ = nullptr;
  QWidget* streifen_ = nullptr;
  std::array<QWidget*, 3> panels_{};
  std::array<QLabel*, 3> titel_{};
  std::array<std::array<std::array<QLineEdit*, kMatrixMax>, kMatrixMax>, 3> zellen_{};
  std::array<QPushButton*, static_cast<int>(MatrixBefehl::CE) + 1> knoepfe_{};
};

}  // namespace orvalo
