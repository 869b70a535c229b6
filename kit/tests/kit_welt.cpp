// The kit's compile job as a small program for the browser tests:
//   kit_welt --compile SKRIPT.wrs --output WELT.wrl
// (the same arguments that `trivox --compile` takes).
#include <iostream>
#include <string>
#include <vector>

#include "kit/kompilieren.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (!argumente.empty() && argumente.front() == "--compile") argumente.erase(argumente.begin());
  return orvalo::SkriptKompilieren(argumente, std::cout, std::cerr);
}
