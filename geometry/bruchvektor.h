#pragma once
// Exact vectors of fraction texts and the small routines every computation of
// the geometry calculator shares: scalar and cross product, the multiple test
// of two vectors, the primitive factor of a vector, Cramer's rule for two
// unknowns, and the texts of points and vectors.
//
// Values stay fraction texts ("3/4", "-2", "0"); a plane coefficient from the
// parameter-form conversion may carry a leading blank (" 9"), which every
// operation here reads as its number.
#include <array>
#include <string>
#include <string_view>

namespace orvalo {

using Vektor = std::array<std::string, 3>;

// The fraction operations on copies (numbers/bruch.h takes variables).
std::string Plus(std::string a, std::string b);
std::string Minus(std::string a, std::string_view b);
std::string Mal(std::string a, std::string b);
std::string Durch(std::string a, std::string b);

// The zero test of the calculator: the number at the start of the text is 0
// ("0", "-0", " 0", "0/5" and "" are zero; "1/2" is not).
bool IstNull(std::string_view t);
// Exact equality of two values, whatever their blanks or reduction.
bool WertGleich(std::string_view a, std::string_view b);
// The sign of the value (−1, 0, 1).
int Vorzeichen(std::string_view t);

Vektor Summe(const Vektor& u, const Vektor& v);
Vektor Differenz(const Vektor& u, const Vektor& v);
Vektor Vielfaches(const std::string& k, const Vektor& v);
bool IstNullvektor(const Vektor& v);

// u·v summed in the order x, y, z.
std::string Skalarprodukt(const Vektor& u, const Vektor& v);
// u·u.
std::string Betragsquadrat(const Vektor& u);
// u × v = (uy·vz − uz·vy, uz·vx − ux·vz, ux·vy − uy·vx).
Vektor Kreuzprodukt(const Vektor& u, const Vektor& v);

// The k with u = k·v, or "t" when there is none (or u is the zero vector
// against a non-zero v); "0" when both vectors are zero.
std::string VektorTest(const Vektor& u, const Vektor& v);

// f > 0 such that v / f has coprime integer components: (2,4,6) → "2",
// (1/2,1/3,0) → "1/6"; "t" for the zero vector.
std::string VektorFaktor(const Vektor& v);
// v divided componentwise by f (v itself when f is "1" or "t").
Vektor DurchFaktor(const Vektor& v, const std::string& f);

// p·X + q·Y = r, u·X + v·Y = w by Cramer's rule; "nd" when the determinant
// is zero.
std::string GleichungsSystemX(const std::string& p, const std::string& q, const std::string& r,
                              const std::string& u, const std::string& v, const std::string& w);
std::string GleichungsSystemY(const std::string& p, const std::string& q, const std::string& r,
                              const std::string& u, const std::string& v, const std::string& w);

// |B − A|².
std::string AbstandPunktPunkt(const Vektor& a, const Vektor& b);

// "(x | y | z)".
std::string PunktText(const Vektor& p);
// V(u): "vec(x|y|z)".
std::string VecText(const Vektor& u);
// par(x): x, or "(x)" when it holds a "-".
std::string Par(std::string_view x);
// |x|: the text with every "-" removed.
std::string Betrag(std::string_view x);

// Same three texts.
bool TexteGleich(const Vektor& u, const Vektor& v);

}  // namespace orvalo
