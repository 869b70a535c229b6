#pragma once
// The main window `Orvalo` of trivox: a column of eight picture buttons on
// the left and the menu bar. It opens every working window (each exists at
// most once; a closed window is created anew), starts the outside programs
// and opens the manual. Closing asks "Wollen Sie Orvalo 3D wirklich beenden?".
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "shell/anwendungszustand.h"
#include "gui/aussenprogramme.h"
#include "shell/fensterfabrik.h"

namespace orvalo {

class Orvalo : public QMainWindow {
  Q_OBJECT
 public:
  explicit Orvalo(Anwendungszustand& zustand, QWidget* parent = nullptr);

  // After show(): a script named on the command line opens the construction kit.
  void Starten();
  // A second start asked: the main window comes to the front, and a script
  // that it names opens in the construction kit as at a first start.
  void Angefragt(const std::string& skript);

  // Shows the window of that kind (creating it when needed), placed as the
  // main window places it, and gives the focus to its first control.
  QWidget* FensterZeigen(Fenster art);
  QWidget* OffenesFenster(Fenster art) const;

  void Formelsammlung();
  void Rechner();
  void HtmlEditor();
  void Handbuch();
  // "Programm beenden" (Command8).
  void ProgrammBeenden();

  // The closing question; true for "Ja". Tests answer it themselves.
  std::function<bool()> schliessenFrage;
  Starter starter;
  // 1: close without asking.
  int beenden = 0;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void KnopfleisteBauen();
  void MenuesBauen();
  void Platzieren(QWidget* fenster, const Fensterbeschreibung& b);

  Anwendungszustand& zustand_;
  std::map<Fenster, QPointer<QWidget>> fenster_;
  bool eigenesSchliessen_ = false;
};

// The question itself, as a message box.
bool SchliessenFragen(QWidget* eltern);

}  // namespace orvalo
