#pragma once
// The object library " 3D - Objekte": scene scripts in the program
// directory's "Script" folder, saved and loaded with one click, deleted after
// a question (kit/skriptbibliothek.h refuses names that would leave the
// folder).
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLineEdit;
class QListWidget;

namespace orvalo {

class Objekte : public QWidget {
  Q_OBJECT
 public:
  // `skript` gives the kit's script; `laden` replaces it with a loaded text.
  Objekte(std::filesystem::path ordner, std::function<std::string()> skript,
          std::function<void(const std::string&)> laden, QWidget* eltern = nullptr);

  void ListeZeigen();
  void Speichern();
  void Laden();
  void Loeschen();

  QLineEdit* name = nullptr;     // Text1
  QListWidget* liste = nullptr;  // File1

  // "Löschen" asks first (Ja/Nein, "Nein" preset); true deletes. Replaceable
  // by tests.
  std::function<bool(const QString& name)> loeschenFragen;

 private:
  std::filesystem::path ordner_;
  std::function<std::string()> skript_;
  std::function<void(const std::string&)> laden_;
};

}  // namespace orvalo
