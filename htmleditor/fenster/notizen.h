#pragma once
// The window " Notizen": a text box Text1 whose text lives in qnotiz.txt of
// the program directory, loaded when the window opens and written back on
// "Speichern" (Command1) in the file's own encoding; "&Schließen" (Command2)
// closes it. Closing with unsaved notes asks first.
#include <QMessageBox>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "htmleditor/seitendatei.h"

class QPlainTextEdit;
class QPushButton;

namespace orvalo {

class Notizen : public QWidget {
  Q_OBJECT
 public:
  Notizen(std::filesystem::path datei, QWidget* eltern = nullptr);

  // Unsaved notes on closing: Yes (store first), No or Cancel.
  std::function<QMessageBox::StandardButton()> aenderungenFragen;

  QPlainTextEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Speichern"
  QPushButton* Command2 = nullptr;  // "&Schließen"

  bool Speichern();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  std::filesystem::path datei_;
  DateiForm form_;
};

}  // namespace orvalo
