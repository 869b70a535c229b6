#pragma once
// The stored-systems window `GleichungsSysteme`, " Gleichungssysteme": the
// ".gls" files of the program directory in a list, a name field and
// "Speichern", "Laden", "Löschen", "&Schließen". It saves the system of the
// equation-system window that opened it and loads a file back into it:
//   typed "beispiel.txt", "Speichern"  →  <program directory>/beispiel.gls
// A name with a folder part, "..", or a control character is refused with
// the logic's German message (linalg/dateiname.h); nothing is touched then.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvalo {

class Form35;

class GleichungsSysteme : public QWidget {
  Q_OBJECT
 public:
  // `ziel` is the equation-system window whose fields are saved and loaded;
  // it must outlive this window (it is normally the parent).
  explicit GleichungsSysteme(Form35& ziel, QWidget* eltern = nullptr);

  // Shows a refused name's message; replaceable by tests.
  std::function<void(const QString& text)> meldungZeigen;

  QLineEdit* Text1 = nullptr;      // the name
  QListWidget* File1 = nullptr;    // the ".gls" files
  QPushButton* speichernKnopf = nullptr;
  QPushButton* ladenKnopf = nullptr;
  QPushButton* loeschenKnopf = nullptr;
  QPushButton* schliessenKnopf = nullptr;

  void Speichern();
  void Laden();
  void Loeschen();
  void ListeAuffrischen();

 private:
  // The file the name field means, or nothing after showing why not.
  std::optional<std::filesystem::path> Datei();

  Form35& ziel_;
};

}  // namespace orvalo
