#pragma once
// `Probe`: the check by substitution. Every equation is rebuilt
// from the entries as read (O, in the order entered) and the solutions,
//   (1)  2*3+1/2*(-4)  =  4
//        4             =  4     (wahr)
// and summed with the fraction operations (decimal mode: in floating point,
// written "########0.0#######"). All true: the solution set
// "L = {(3 | -4)}"; any "(falsch)": the error sentence instead.
#include <string>
#include <vector>

#include "linalg/gleichungssystem.h"

namespace orvalo {

struct ProbeErgebnis {
  std::string text;
  bool richtig = true;  // every verdict "(wahr)"
};

// x[1 … n] are the solutions (index 0 unused).
template <class Zahl>
ProbeErgebnis Probe(const Gleichungen<Zahl>& o, const std::vector<Eintrag<Zahl>>& x);

}  // namespace orvalo
