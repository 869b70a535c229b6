#pragma once
// The working steps ("Rechenwege") of the geometry calculator: each routine
// recomputes from the task's objects the intermediate values it shows and
// returns one HTML fragment in formula markup, a bold heading and a centred
// table of German sentences and equations. Approximate values use the
// decimal separator passed in.
#include <string>
#include <string_view>

#include "geometry/bruchvektor.h"

namespace orvalo {

std::string RechnungPunktPunkt(const Vektor& a, const Vektor& b);
std::string RechnungAbstandPG(const Vektor& p, const Vektor& a, const Vektor& r,
                              std::string_view dezimalzeichen);
std::string RechnungLFPPG(const Vektor& p, const Vektor& a, const Vektor& r);
std::string RechnungLageGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);
std::string RechnungSchnittGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);
std::string RechnungWinkelGG(const Vektor& r, const Vektor& q, std::string_view dezimalzeichen);
std::string RechnungWinkelEE(const Vektor& n, const Vektor& m, std::string_view dezimalzeichen);
std::string RechnungWinkelGE(const Vektor& r, const Vektor& n, std::string_view dezimalzeichen);
std::string RechnungAbstandGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q,
                              std::string_view dezimalzeichen);
std::string RechnungLFPGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);
std::string RechnungAbstandPE(const Vektor& p, const Vektor& n, const std::string& e,
                              std::string_view dezimalzeichen);
std::string RechnungLFPPE(const Vektor& p, const Vektor& n, const std::string& e);
std::string RechnungLageGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e,
                           std::string_view dezimalzeichen);
std::string RechnungSchnittGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e);
std::string RechnungSchnittEE(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f);

}  // namespace orvalo
