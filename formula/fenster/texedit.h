#pragma once
// The formula editor "Formeleditor für TEX und MathML": one formula in the
// formula markup, turned while typing into a TeX page (previewed with
// MathJax's TeX input) and a MathML script (previewed through the page
// script), both handed out through the clipboard. The window only wires its
// controls to formula/texseite.h and formula/formeleditor.h.
//
// Files: formel.txt in the program directory (settings), the preview pages
// Formel/formel.htm, Formel/mathml.htm, Formel/mathml.xhtml there, the shipped
// Formel/sonder.htm, and formula lists (.fxt) that the user chooses.
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

#include "formula/formeleditor.h"
#include "formula/texseite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;

namespace orvalo {

class Browsersteuerung;

class TexEdit : public QWidget {
  Q_OBJECT
 public:
  explicit TexEdit(QWidget* eltern = nullptr);

  // Outside effects, replaceable by tests: the file dialogs (speichern,
  // titel, filter → chosen path or "") and the clipboard.
  std::function<QString(bool speichern, const QString& titel, const QString& filter)> dateiDialog;
  std::function<void(const QString& text)> zwischenablage;

  // Controls, named as the handlers and the tests find them.
  QComboBox* Combo3 = nullptr;        // "Formel:"
  QLineEdit* Text1 = nullptr;         // hidden mirror of the formula
  QLineEdit* Text2 = nullptr;         // "TEX - Script:"
  QTabWidget* SSTab1 = nullptr;
  Browsersteuerung* WebBrowser1 = nullptr;  // TeX preview
  QScrollBar* HScroll1 = nullptr;     // width
  QScrollBar* HScroll2 = nullptr;     // height
  QLabel* Label1 = nullptr;           // width value
  QLabel* Label2 = nullptr;           // height value
  QSpinBox* UpDown[4] = {};           // font sizes 1 to 4
  QCheckBox* Check1 = nullptr;        // "Rand"
  QLineEdit* Text6 = nullptr;         // formula colour
  QLineEdit* Text7 = nullptr;         // background colour
  QLabel* Picture1 = nullptr;         // colour samples
  QLabel* Picture2 = nullptr;
  QLineEdit* Text8 = nullptr;         // codebase
  QLineEdit* Text9 = nullptr;         // archive
  QComboBox* Combo1 = nullptr;        // halign
  QComboBox* Combo2 = nullptr;        // valign
  QPushButton* Command1 = nullptr;    // "Aktualisieren"
  QPushButton* Command2 = nullptr;    // "Script kopieren" (TeX page)
  QPlainTextEdit* Text3 = nullptr;    // "HTML - Script"
  QPlainTextEdit* Text4 = nullptr;    // "MathML - Script"
  Browsersteuerung* WebBrowser2 = nullptr;  // MathML preview
  QRadioButton* Option1 = nullptr;    // "für MathML Player"
  QRadioButton* Option2 = nullptr;    // "nur MathML"
  QCheckBox* Check2 = nullptr;        // "Formel mit Zeilenumbruch"
  QCheckBox* Check3 = nullptr;        // "Formel in Tabelle einbinden"
  QSpinBox* UpDown5 = nullptr;        // MathML font size (0: "keine")
  QComboBox* Combo4 = nullptr;        // MathML font name
  QPushButton* Command3 = nullptr;    // "MathML-Script aktuallisieren"
  QPushButton* Command4 = nullptr;    // "Script kopieren" (MathML page)
  QPushButton* Command5 = nullptr;    // "Ansicht aktualisieren"
  QPushButton* Command6 = nullptr;    // "Sammeln"
  QPlainTextEdit* Text5 = nullptr;    // "Ablage"
  Browsersteuerung* WebBrowser3 = nullptr;  // "Sonderzeichen"
  QCheckBox* Check4 = nullptr;        // "automatisch aktualisieren"
  QCheckBox* Check5 = nullptr;        // "automatisch kopieren"
  QPushButton* Command7 = nullptr;    // "Öffnen"
  QPushButton* Command8 = nullptr;    // "Speichern unter"
  QPushButton* Command9 = nullptr;    // "Einstellungen speichern"
  QPushButton* Command10 = nullptr;   // "Schließen"

  // Handlers, one per control event.
  void FormelGeaendert();              // change of the mirror Text1
  void Aktualisieren();                // "Aktualisieren", scroll bars, font sizes
  void MathMLSkriptAktualisieren();    // "MathML-Script aktuallisieren"
  void AnsichtAktualisieren();         // "Ansicht aktualisieren"
  void Sammeln();
  void Oeffnen();
  void SpeichernUnter();
  void EinstellungenSpeichern();
  void FormelUebernehmen();            // Enter in the formula field
  void ListeneintragEntfernen();       // Escape in the formula field

  std::string Formel() const;
  FormelEinstellungen Einstellungen() const;
  std::filesystem::path VorschauOrdner() const;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* TexSeiteBauen();
  QWidget* MathMLSeiteBauen();
  void UntenBauen();
  void Verbinden();
  void EinstellungenSetzen(const FormelEinstellungen& e);
  void EinstellungenLesen();
  TexEinstellungen AppletEinstellungen() const;
  bool TexSeiteSchreiben();
  void MathMLT(const std::string& formel);
  void Kopieren(const QString& text);
  void FarbeZeigen(QLineEdit* feld, QLabel* probe);
  void SeiteGewechselt(int index);
  void MathMLPlatzieren();

  QLabel* formelLabel_ = nullptr;
  QLabel* texLabel_ = nullptr;
  QWidget* unten_ = nullptr;
  QWidget* mathmlSeite_ = nullptr;
  QWidget* mathmlLinks_ = nullptr;
  std::filesystem::path programmverzeichnis_;
};

}  // namespace orvalo
