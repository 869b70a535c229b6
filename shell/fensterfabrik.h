#pragma once
// Every working window that the main window opens, by kind, and the one
// function that creates it with the parts of the application state it works
// on, wired to the windows it opens in turn.
#include <QString>
#include <QWidget>
#include <functional>

#include "shell/anwendungszustand.h"

namespace orvalo {

enum class Fenster {
  Baukasten,
  GeometrieRechner,
  Form5,
  Form50,
  Form35,
  Form43,
  Vektorrechner,
  Form72,
  TexEdit,
  GeometrieInfo,
  DownVRML,
  TmpVerzeichnis,
};

struct Fensterbeschreibung {
  Fenster art;
  const char* name;   // object name of the window, as the other code calls it
  const char* titel;  // caption
  int platz;          // top and left in twips when opened with a place, else -1
  const char* fokus;  // object name of the control that gets the focus, or nullptr
};

const Fensterbeschreibung& Beschreibung(Fenster art);

// A new top-level window of that kind (deleted when closed). `zeigen` shows
// another window the way the main window does; windows that open others
// (the kit's "Vektorrechner" menu) are wired to it here.
QWidget* FensterErzeugen(Fenster art, Anwendungszustand& zustand,
                         const std::function<void(Fenster)>& zeigen);

}  // namespace orvalo
