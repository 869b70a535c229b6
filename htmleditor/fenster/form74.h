#pragma once
// The HTML editor's window `Form74`: a toolbar row (Command1 "&Aktualisieren",
// Command2 "MathML", Command3 "Rückgängig", Command4/Command5 back and
// forward, the file name field Text1), the browser area Picture1 with the
// browser control WebBrowser1, and the text editor RichTextBox1, side by side
// or one above the other in a splitter.
//
// Storing and previewing is htmleditor/speichern.h; files keep their encoding
// and line ends (htmleditor/seitendatei.h). Dialogs, questions, printing and
// starting programs are replaceable members, so tests never block.
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "gui/aussenprogramme.h"
#include "htmleditor/einstellungen.h"
#include "htmleditor/seitendatei.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace orvalo {

class Browsersteuerung;
class Notizen;

class Form74 : public QMainWindow {
  Q_OBJECT
 public:
  // Reads quillon.txt of the program directory and lays the window out.
  explicit Form74(QWidget* eltern = nullptr);
  ~Form74() override;

  // Outside effects. Dialogs: (title, filter, folder) → chosen file or "".
  std::function<QString(const QString&, const QString&, const QString&)> oeffnenDialog;
  std::function<QString(const QString&, const QString&, const QString&)> speichernDialog;
  // Unsaved changes: Yes (store first), No (discard) or Cancel.
  std::function<QMessageBox::StandardButton()> aenderungenFragen;
  Starter starter;
  std::function<void()> drucken;
  // "&Formeleditor"; the program decides what it opens.
  std::function<void()> formeleditorOeffnen;

  QPushButton* Command1 = nullptr;  // "&Aktualisieren"; right click: live update on/off
  QPushButton* Command2 = nullptr;  // "MathML"
  QPushButton* Command3 = nullptr;  // "Rückgängig"
  QPushButton* Command4 = nullptr;  // back
  QPushButton* Command5 = nullptr;  // forward
  QLineEdit* Text1 = nullptr;       // file name
  QWidget* Picture1 = nullptr;      // browser area
  Browsersteuerung* WebBrowser1 = nullptr;
  QPlainTextEdit* RichTextBox1 = nullptr;
  QSplitter* splitter = nullptr;
  // The folder the dialogs start in and "&Neu" writes into; it follows the
  // files chosen in the dialogs.
  QString verzeichnis;

  // Start: the file is read and previewed; a file that does not exist gives
  // an empty editor and a message in the status bar.
  void Starten(const std::filesystem::path& datei);
  // Shows the window in the stored size, position and state.
  void Zeigen();

  // Handlers.
  bool Aktualisieren();  // store and preview; false when the file was not stored
  void MathML();
  void Neu();
  void NeuMathML();
  void Oeffnen();
  void ImNeuenFensterOeffnen();
  void ImStandardbrowserOeffnen();
  bool Speichern();
  bool SpeichernUnter();
  void Drucken();
  void NotizenOeffnen();
  void Tipp();
  void Ueber();

  bool LiveAktualisierung() const { return live_; }
  void LiveUmschalten();

  Ansicht AnsichtTyp() const { return einstellungen_.ansicht; }
  void AnsichtWaehlen(Ansicht ansicht);  // the four items of "&Ansicht"
  // What closing writes to quillon.txt.
  QuillonEinstellungen EinstellungenJetzt() const;

  // The editor's text with "\n" line ends, exactly as typed.
  std::string EditorText() const;
  std::filesystem::path Datei() const;  // "" while the field holds no name
  const DateiForm& Form() const { return form_; }
  Notizen* NotizFenster() const;

  static QString DialogFilter();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* Werkzeugleiste();
  QSplitter* BrowserUndText(QWidget* eltern);
  void MenusBauen();
  void VorgabenSetzen();
  void TextSetzen(const std::string& text);
  bool Laden(const std::filesystem::path& datei);
  void Vorlage(const std::string& vorlage);
  bool AenderungenSichern();
  void Vormerken();
  void Meldung(const QString& text);
  void AnsichtAnwenden(Ansicht ansicht, int browserPx);
  void BereichMerken();
  int GespeicherterBereich() const;  // the stored browser area size in pixels
  int AlsTwips(int px) const;
  int AlsPixel(int twips) const;

  QuillonEinstellungen einstellungen_;
  DateiForm form_;
  bool formAusDatei_ = false;  // else the text's own declaration decides on storing
  bool live_ = false;
  bool laden_ = false;     // the text is being set: no live update
  bool ausstehend_ = false;
  QTimer takt_;            // runs a pending update 10 ms later
  QPointer<Notizen> notizen_;
};

}  // namespace orvalo
