#pragma once
// What the solid tool reads of the current script before it writes: the
// numbers that are still free for new groups, switches, buttons and sliders,
// and where its "Global" line goes. No Qt here.
#include <string>
#include <string_view>

namespace orvalo {

// The numbers the tool proposes: each the smallest number above every number
// of its kind in use (1 for an empty script); when that would pass 99, the
// smallest unused one of 1 … 99. The tool's blocks open a group with the
// number of their switch or rotation button, so those numbers avoid the
// group numbers too.
struct FreieNummern {
  int gruppe = 1;         // "gruppeanfang" (a translation button's group)
  int schalter = 1;       // switches and their groups
  int taster = 1;         // buttons of every kind and a rotation button's group
  int schieberegler = 1;  // sliders of every kind
};

// Reads the number statements of the script (any case, with or without "#",
// comment lines skipped) as the model update reads them.
FreieNummern NaechsteFreieNummern(std::string_view skript);

// A "Global" line restarts the world where it stands, so it belongs at the
// start: the script with `zeile` (its own CR LF included) in place of a
// "Global" first line, or in front of the first line.
std::string GlobalZeileEinsetzen(std::string_view skript, std::string_view zeile);

}  // namespace orvalo
