#pragma once
// `TmpVerzeichnis` (" Verzeichnis für temporäre Dateien"): the user picks the
// directory for temporary files. A drive list (Drive2: the mounted volumes)
// and a directory tree (Dir2) fill the text box Text1; "Übernehmen" sets it
// for this run, "Speichern" also writes it into the last record of 3d.txt.
#include <QDialog>

#include "shell/anwendungszustand.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace orvalo {

class TmpVerzeichnis : public QDialog {
  Q_OBJECT
 public:
  explicit TmpVerzeichnis(Anwendungszustand& zustand, QWidget* parent = nullptr);

  void Uebernehmen();
  void Speichern();
  // Shows `pfad` in the directory tree and in Text1.
  void VerzeichnisWaehlen(const QString& pfad);

 private:
  void LaufwerkGewaehlt(int index);
  void ImBaumZeigen(const QString& pfad);

  Anwendungszustand& zustand_;
  QLineEdit* text1_;
  QComboBox* drive2_;
  QTreeView* dir2_;
  QFileSystemModel* modell_;
};

}  // namespace orvalo
