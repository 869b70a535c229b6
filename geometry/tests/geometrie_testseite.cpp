// Writes the result page of one task per kind and pair into a folder, as
// `trivox --geometry` does; the browser test seite_web.mjs opens it.
#include <fstream>
#include <iostream>

#include "geometry/geometrie_aufruf.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Aufruf: geometrie_testseite ORDNER\n";
    return 2;
  }
  std::string ordner = argv[1];
  std::string aufgaben = ordner + "/aufgaben.txt";
  std::ofstream(aufgaben, std::ios::binary)
      << "Lage(Punkt(1,2,3);Punkt(4,-2,3))\n"
         "Lage(Punkt(1,2,3);Gerade(0,0,0,1,0,0))\n"
         "Lage(Gerade(0,0,0,1,0,0);Gerade(0,1,0,0,0,1))\n"
         "Lage(Gerade(1,1,0,0,1,0);Gerade(1,0,1,0,0,1))\n"
         "Lage(Punkt(1,2,3);Ebene(2,3,-1,-4))\n"
         "Lage(Gerade(0,0,0,1,0,-1);Ebene(x+0y-z=0))\n"
         "Lage(Ebene(0,0,1/2,2,0,0,0,2,0);Ebene(x+y+z=1))\n"
         "Schnitt(Gerade(-1,4,2,3,1,-2);Ebene(2x+1y+3z=5))\n"
         "Abstand(Gerade(0,0,0,0,0,1);Punkt(1,2,3))\n"
         "Abstand(Punkt(1,2,3);Ebene(X=(0,0,1)+s(1,0,0)+t(0,1,1)))\n";
  std::vector<std::string> argumente{aufgaben, "--output", ordner};
  return orvalo::GeometrieAufgabenLoesen(argumente, std::cout, std::cerr);
}
