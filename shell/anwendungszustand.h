#pragma once
// What the windows of trivox share while the program runs: the directory for
// temporary files and the text the program was started with. One object,
// owned by main() and handed by reference to every window that needs it.
#include <filesystem>
#include <string>

namespace orvalo {

struct Anwendungszustand {
  // Directory for temporary files as read from 3d.txt; "XXX" (or nothing)
  // stands for the program directory.
  std::string tmpSpeicher = "XXX";
  // The command-line argument (a scene script, possibly in double quotes);
  // the construction kit reads it when it opens.
  std::string programmStartText;
};

}  // namespace orvalo
