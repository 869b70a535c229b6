#pragma once
// Matching parentheses in a text that changes while it is rewritten.
//
// Every "(" counts +1 and every ")" −1; a parenthesis that becomes a marker
// counts 0 from then on. A segment tree over these values answers "where does
// the group that opens here close" in O(log n), however often the text has
// changed, where a scan would make nested or unbalanced input quadratic.
#include <cstddef>
#include <vector>

#include "formula/formelzeichen.h"

namespace orvalo::formel {

class Klammerbaum {
 public:
  static constexpr std::size_t kKeine = static_cast<std::size_t>(-1);

  explicit Klammerbaum(const Text& text);

  // The character at `pos` no longer counts as a parenthesis.
  void Loeschen(std::size_t pos) { Setzen(pos, 0); }

  // First j ≥ von whose running balance from `von` reaches `ziel` (ziel ≥ 1:
  // from below, ziel ≤ −1: from above); kKeine when there is none.
  std::size_t ErstesAb(std::size_t von, int ziel) const;

  // The ")" that closes the "(" at `auf`: first j > auf where the balance
  // from auf + 1 drops to −1. The rule of the depth scans ("(" raises, ")"
  // lowers, stop at the ")" that brings the depth back to 0).
  std::size_t Schliessende(std::size_t auf) const {
    return auf + 1 >= n_ ? kKeine : ErstesAb(auf + 1, -1);
  }

  // The "(" that opens the group closed by the ")" at `zu`: the last j < zu
  // where the balance of j … zu − 1 reaches +1.
  std::size_t Oeffnende(std::size_t zu) const;

  // The first "(" that takes the depth counted from `von` from 0 to 1.
  std::size_t ErsteOeffnende(std::size_t von) const {
    return von >= n_ ? kKeine : ErstesAb(von, 1);
  }

 private:
  struct Knoten {
    int summe = 0, minVorn = 0, maxVorn = 0, maxHinten = 0;
  };
  void Setzen(std::size_t pos, int wert);
  static Knoten Verbinden(const Knoten& a, const Knoten& b);
  std::size_t Absteigen(std::size_t k, std::size_t lo, std::size_t hi, std::size_t von, int ziel,
                        int& summe) const;
  std::size_t AbsteigenRueckwaerts(std::size_t k, std::size_t lo, std::size_t hi, std::size_t bis,
                                   int& summe) const;

  std::size_t n_ = 0, breite_ = 1;
  std::vector<Knoten> baum_;
};

// The character at `pos` becomes a marker (or the filler); a parenthesis
// there stops counting.
inline void MarkeSetzen(Text& t, Klammerbaum& baum, std::size_t pos, char32_t marke) {
  if (t[pos] == U'(' || t[pos] == U')') baum.Loeschen(pos);
  t[pos] = marke;
}

}  // namespace orvalo::formel
