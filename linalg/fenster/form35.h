#pragma once
// The equation-system window `Form35`, "Lineare Gleichungssysteme (rationale
// Koeffizienten)": n = 2 … 10 equations typed as integers, fractions or
// decimals, "Berechnen" appends the worked solution (Gauss and/or Cramer,
// check) to the page, which the browser tab shows and the source tab lists.
// The window only wires its controls to the logic:
//   computing   linalg/gls_seite.h (Berechnen, CE, the page files)
//   layout      linalg/fensterlayout.h (labels " X1+" … "X10=", widths)
// "Datei" opens the stored systems (GleichungsSysteme) and the matrix
// calculator (Matrix); both are child windows and close with this one.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "linalg/gleichungssystem.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace orvalo {

class Browsersteuerung;
class GleichungsSysteme;
class Matrix;

class Form35 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form35(QWidget* eltern = nullptr);

  // Outside effects, replaceable by tests: opening a local document in the
  // user's browser, starting a program with arguments.
  std::function<void(const QString& pfad)> dokumentOeffnen;
  std::function<void(const QString& programm, const QStringList& argumente)> programmStarten;

  // Controls, named as the other code and the tests call them.
  QScrollBar* HScroll1 = nullptr;  // n, 2 … 10
  QLabel* variablenText = nullptr;
  QCheckBox* gauss = nullptr;           // "Gauß-Verfahren"
  QCheckBox* ganzzahlig = nullptr;      // "ganzzahlige Faktoren"
  QCheckBox* verkuerzt = nullptr;       // "verkürzte Darstellung"
  QCheckBox* cramer = nullptr;          // "Cramer"
  QCheckBox* seitenumbruch = nullptr;   // "Seitenumbruch"
  QCheckBox* probe = nullptr;           // "Probe"
  QPushButton* berechnenKnopf = nullptr;
  QPushButton* ceKnopf = nullptr;
  QPushButton* ceTextKnopf = nullptr;
  QPushButton* schliessenKnopf = nullptr;
  QLabel* meldung = nullptr;            // red, hidden unless the decimal mode reports
  QTabWidget* reiter = nullptr;
  Browsersteuerung* WebBrowser1 = nullptr;
  QPlainTextEdit* quelltext = nullptr;  // the page source

  // Entry field k (1 … 11) of row r (1 … 10); result field of Xk (1 … 10).
  QLineEdit* Eingabefeld(int r, int k) const { return felder_[r - 1][k - 1]; }
  QLineEdit* Ergebnisfeld(int k) const { return ergebnisse_[k - 1]; }
  QLabel* Beschriftung(int k) const { return beschriftungen_[0][k - 1]; }

  // The controls into the window's data, and the data back into the
  // controls (the stored-systems window loads through these).
  GlsFenster& Lesen();
  void Zeigen();

  void Berechnen();
  void AllesLoeschen();   // "CE"
  void TextLoeschen();    // "CE Text"
  void ImStandardbrowserAnzeigen();
  void SystemeOeffnen();  // "Datei" → GleichungsSysteme
  void MatrixOeffnen();   // "Datei" → Matrix
  // The two child windows while they are open, else nullptr.
  GleichungsSysteme* Systeme() const;
  Matrix* Matrizen() const;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  QWidget* ObereLeiste();
  void GleichungenBauen();
  void MenusBauen();
  void GroesseAnwenden();
  void Anordnen();
  void SeiteZeigen(bool leer);
  void ZuNeuenAbschnitten();

  GlsFenster fenster_;
  int neueAbschnitte_ = 0;  // sections the last "Berechnen" appended
  QWidget* oben_ = nullptr;
  QGroupBox* gleichungen_ = nullptr;
  QWidget* ergebnisPanel_ = nullptr;
  std::array<QWidget*, kGlsZeilen> zeilen_{};
  std::array<QLineEdit*, kGlsZeilen> nummern_{};
  std::array<std::array<QLineEdit*, kGlsFelder>, kGlsZeilen> felder_{};
  std::array<std::array<QLabel*, kGlsMaxVariablen>, kGlsZeilen> beschriftungen_{};
  std::array<QLabel*, kGlsMaxVariablen> ergebnisNamen_{};
  std::array<QLineEdit*, kGlsMaxVariablen> ergebnisse_{};
  QPointer<GleichungsSysteme> systeme_;
  QPointer<Matrix> matrix_;
};

}  // namespace orvalo
