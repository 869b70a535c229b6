/*
 * Keeps a segment tree over the parenthesis weights of a text ("(" +1, ")" −1, else 0); each node
 * holds its sum, least and greatest prefix sum and greatest suffix sum. Every search descends from
 * the root, adding the sums of whole nodes it skips, so a query or an update costs O(log n).
 */
#include "formula/klammerbaum.h"

#include <algorithm>

namespace orvalo::formel {

Klammerbaum::Klammerbaum(const Text& text) : n_(text.size()) {
  while (breite_ < n_) breite_ *= 2;
  // breite_ is the smallest power of two at or above n_ (5 gives 8); leaves sit at breite_ + i,
  // node k has children 2k and 2k + 1, and padding leaves stay zero.
  baum_.assign(2 * breite_, Knoten{});
  // For one position the only prefix (and suffix) is the position itself.
  for (std::size_t i = 0; i < n_; ++i) {
    int w = text[i] == U'(' ? 1 : text[i] == U')' ? -1 : 0;
    baum_[breite_ + i] = {w, w, w, w};
  }
  for (std::size_t k = breite_ - 1; k >= 1; --k) baum_[k] = Verbinden(baum_[2 * k], baum_[2 * k + 1]);
}

void Klammerbaum::Setzen(std::size_t pos, int wert) {
  if (pos >= n_) return;
  std::size_t k = breite_ + pos;
  baum_[k] = {wert, wert, wert, wert};
  for (k /= 2; k >= 1; k /= 2) baum_[k] = Verbinden(baum_[2 * k], baum_[2 * k + 1]);
}

Klammerbaum::Knoten Klammerbaum::Verbinden(const Knoten& a, const Knoten& b) {
  // A prefix of a then b either stays inside a or is all of a plus a prefix of b; a suffix is the
  // mirror case.
  return {a.summe + b.summe, std::min(a.minVorn, a.summe + b.minVorn),
          std::max(a.maxVorn, a.summe + b.maxVorn), std::max(b.maxHinten, b.summe + a.maxHinten)};
}

std::size_t Klammerbaum::Absteigen(std::size_t k, std::size_t lo, std::size_t hi, std::size_t von,
                                   int ziel, int& summe) const {
  if (hi <= von || lo >= n_) return kKeine;
  const Knoten& kn = baum_[k];
  if (lo >= von) {
    // A node whose prefix range cannot reach ziel from the running sum is skipped whole. Example
    // "(a(b))" from 1 with ziel −1: sums 0, 1, 1, 0, −1, so Schliessende(0) is 5.
    bool erreichbar = ziel > 0 ? summe + kn.maxVorn >= ziel : summe + kn.minVorn <= ziel;
    if (!erreichbar) {
      summe += kn.summe;
      return kKeine;
    }
    if (hi - lo == 1) return lo;
  }
  std::size_t mitte = (lo + hi) / 2;
  std::size_t j = Absteigen(2 * k, lo, mitte, von, ziel, summe);
  if (j != kKeine) return j;
  return Absteigen(2 * k + 1, mitte, hi, von, ziel, summe);
}

std::size_t Klammerbaum::ErstesAb(std::size_t von, int ziel) const {
  int summe = 0;
  return Absteigen(1, 0, breite_, von, ziel, summe);
}

std::size_t Klammerbaum::AbsteigenRueckwaerts(std::size_t k, std::size_t lo, std::size_t hi,
                                              std::size_t bis, int& summe) const {
  if (lo > bis) return kKeine;
  const Knoten& kn = baum_[k];
  if (hi - 1 <= bis) {
    // Mirror of Absteigen: right child first, balance counted back from bis; "(a)" with zu 2 finds
    // 0.
    if (summe + kn.maxHinten < 1) {
      summe += kn.summe;
      return kKeine;
    }
    if (hi - lo == 1) return lo;
  }
  std::size_t mitte = (lo + hi) / 2;
  std::size_t j = AbsteigenRueckwaerts(2 * k + 1, mitte, hi, bis, summe);
  if (j != kKeine) return j;
  return AbsteigenRueckwaerts(2 * k, lo, mitte, bis, summe);
}

std::size_t Klammerbaum::Oeffnende(std::size_t zu) const {
  if (zu == 0 || zu > n_) return kKeine;
  int summe = 0;
  return AbsteigenRueckwaerts(1, 0, breite_, zu - 1, summe);
}

}  // namespace orvalo::formel
