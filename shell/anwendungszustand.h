#pragma once
// What the windows of trivox share while the program runs. One object, owned
// by main() and handed by reference to every window that needs it; no window
// keeps a copy of any part of it.
//   vrml       the scene writer's state: look of every world, TmpSpeicher
//              (the directory for temporary files; "XXX" or "" stands for the
//              program directory), the defined points, every record of 3d.txt
//   kit        the construction kit's state: Objekttabelle (the geometry
//              calculator reads it), support look, AutoStatus, size of the
//              coordinate system
//   kitFarben  the colours of the kit and its tools, changed by the colour
//              chooser through their target names
// The main window reads 3d.txt into `vrml` and `kit` when it starts.
#include <string>

#include "kit/kitfarben.h"
#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

struct Anwendungszustand {
  VrmlZustand vrml;
  KitZustand kit;
  KitFarben kitFarben;
  // The command-line argument (a scene script, possibly in double quotes);
  // the construction kit reads it when it opens.
  std::string programmStartText;
};

}  // namespace orvalo
