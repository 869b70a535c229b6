#pragma once
// The tables of the Gaussian solution on the page: the start rows,
// one table per elimination stage and the back substitution. Writers only:
// they take the working matrix and texts and return page markup.
//
// A row of the normal display reads like the equation, each variable in blue:
//   <tr><td align=left><font size=-2> $(2_1)$</td><td align=right>$3$ <font
//   color=#0000AA>$ x_1$</font></td> … <td align=right>$7$ </td></tr>
// The short display ("verkürzte Darstellung") writes only the numbers and the
// row sum in red, a quick check for hand calculation.
#include <string>
#include <vector>

#include "linalg/gleichungssystem.h"

namespace orvalo {

// Each writer appends its markup to `aus`.

// The start rows "(r_1)" of the elimination table (normal or short display).
template <class Zahl>
void Startzeilen(std::string& aus, const Gleichungen<Zahl>& a, bool verkuerzt);

// The table of stage m after `Subtrahieren`(m): rows r ≤ m are labelled
// "(r_m+1)=(r_m)", the others with their label A(0, r).
template <class Zahl>
void Stufentabelle(std::string& aus, const Gleichungen<Zahl>& a, int m, bool verkuerzt);

// The back substitution `auflösen` wrote: s(k) and x(k) for k = 1 … n.
template <class Zahl>
void Aufloesetabelle(std::string& aus, const Gleichungen<Zahl>& a,
                     const std::vector<Eintrag<Zahl>>& s, const std::vector<Eintrag<Zahl>>& x);

// "(" + t + ")" for a text that begins with "-", else t.
std::string InKlammern(const std::string& t);

}  // namespace orvalo
