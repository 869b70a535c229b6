#pragma once
// The calculation line `Form72` ("Notizen"): the user types an expression
// into Text1, "=" or "&Berechnen" appends " = " and its value, Enter or
// "S&ammeln" copies the line into the notes box Text2.
//   typed "2*3="  →  Text1 shows "2·3 = 6,000"  (three decimals, comma locale)
#include <QString>
#include <QWidget>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QLabel;
class QGroupBox;

namespace orvalo {

class Form72 : public QWidget {
  Q_OBJECT
 public:
  explicit Form72(QWidget* parent = nullptr);

  void Berechnen();
  void Sammeln();
  void Loeschen();
  void Drucken();
  // Prints the notes in the fixed-width font, 12 pt, into `drucker`.
  void NotizenDrucken(QPrinter& drucker) const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void Anordnen();
  void StellenAnzeigen();

  std::string dezimalzeichen_;
  QLineEdit* text1_;
  QPlainTextEdit* text2_;
  QGroupBox* winkel_;
  QRadioButton* grad_;
  QRadioButton* rad_;
  QGroupBox* runden_;
  QScrollBar* stellen_;
  QLabel* stellenText_;
  QPushButton* loeschen_;
  QPushButton* berechnen_;
  QPushButton* sammeln_;
  QPushButton* drucken_;
  QPushButton* schliessen_;
  QPushButton* html_;
};

}  // namespace orvalo
