// The pair constructs ")/(", ")#(", ")/#(" and ")#/(" and the three-group
// construct "#/#(A)(B)(C)": their groups are framed by marker characters.
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "formula/formelzeichen.h"
#include "formula/klammerbaum.h"

namespace orvalo::formel {
namespace {

constexpr std::size_t kKeine = Klammerbaum::kKeine;

// Positions of marked characters that a later scan replaces; each is replaced
// once, so a union-find "next one not yet replaced" keeps repeated ranges cheap.
class Vorrat {
 public:
  explicit Vorrat(std::vector<std::size_t> positionen)
      : pos_(std::move(positionen)), weiter_(pos_.size() + 1) {
    std::iota(weiter_.begin(), weiter_.end(), std::size_t{0});
  }
  // Calls f(position) for every not yet used position in [von, bis].
  template <class F>
  void Verbrauchen(std::size_t von, std::size_t bis, F f) {
    std::size_t i = Finden(std::lower_bound(pos_.begin(), pos_.end(), von) - pos_.begin());
    while (i < pos_.size() && pos_[i] <= bis) {
      f(pos_[i]);
      weiter_[i] = i + 1;
      i = Finden(i + 1);
    }
  }

 private:
  std::size_t Finden(std::size_t i) {
    while (weiter_[i] != i) {
      weiter_[i] = weiter_[weiter_[i]];
      i = weiter_[i];
    }
    return i;
  }
  std::vector<std::size_t> pos_;
  std::vector<std::size_t> weiter_;
};

// Swaps the two groups of every complete over-construct. The constructs nest
// properly (their groups are matched pairs), so each swap moves whole blocks
// of a linked list and the order of the swaps does not matter.
Text GruppenTauschen(const Text& t, const std::vector<std::array<std::size_t, 3>>& tausch) {
  const std::size_t n = t.size();
  std::vector<std::size_t> vor(n + 2), nach(n + 2);  // node 0 = head, n + 1 = tail
  for (std::size_t k = 0; k <= n + 1; ++k) {
    vor[k] = k == 0 ? 0 : k - 1;
    nach[k] = k + 1;
  }
  auto verbinde = [&](std::size_t a, std::size_t b) { nach[a] = b; vor[b] = a; };
  for (const auto& [s0, m0, e0] : tausch) {
    std::size_t s = s0 + 1, m = m0 + 1, e = e0 + 1;
    std::size_t a1 = nach[s], a2 = vor[m], b1 = nach[m], b2 = vor[e];
    bool aLeer = a1 == m, bLeer = b1 == e;
    if (bLeer) verbinde(s, m); else { verbinde(s, b1); verbinde(b2, m); }
    if (aLeer) verbinde(m, e); else { verbinde(m, a1); verbinde(a2, e); }
  }
  Text aus;
  aus.reserve(n);
  for (std::size_t k = nach[0]; k != n + 1; k = nach[k])
    if (t[k - 1] != kFueller) aus.push_back(t[k - 1]);
  return aus;
}

}  // namespace

// ")/(", ")#(", ")Ü(", ")Ý(": the group left of the pattern and the group
// right of it are framed by the construct's start and end markers, the three
// pattern characters become "$". A side without partner keeps its parenthesis.
void PaarKonstrukte(Text& t) {
  struct Paar {
    char32_t mitte, start, ende;
    bool tauschen;
  };
  static const Paar kPaare[] = {
      {U'/', kBruchStart, kBruchEnde, false},
      {U'#', kWurzelStart, kWurzelEnde, false},
      {kUnterZeichen, kUnterStart, kUnterEnde, false},
      {kUeberZeichen, kUeberStart, kUeberEnde, true},
  };
  Verdichten(t);
  Klammerbaum baum(t);
  std::vector<std::array<std::size_t, 3>> tausch;
  for (const Paar& paar : kPaare) {
    const char32_t muster[] = {U')', paar.mitte, U'(', 0};
    for (std::size_t p : Vorkommen(t, muster)) {
      if (t[p] != U')' || t[p + 1] != paar.mitte || t[p + 2] != U'(') continue;
      std::size_t ende = baum.Schliessende(p + 2);
      std::size_t start = baum.Oeffnende(p);
      if (ende != kKeine) MarkeSetzen(t, baum, ende, paar.ende);
      if (start != kKeine) MarkeSetzen(t, baum, start, paar.start);
      t[p + 1] = kMitte;
      if (start != kKeine) MarkeSetzen(t, baum, p, kFueller);
      if (ende != kKeine) MarkeSetzen(t, baum, p + 2, kFueller);
      if (paar.tauschen && start != kKeine && ende != kKeine) tausch.push_back({start, p + 1, ende});
    }
  }
  t = GruppenTauschen(t, tausch);
}

namespace {

// The three groups after the "#/#" at q: opening and closing positions;
// false when fewer than three follow.
bool DreiGruppenFinden(const Klammerbaum& baum, std::size_t q, std::array<std::size_t, 3>& auf,
                       std::array<std::size_t, 3>& zu) {
  std::size_t von = q + 1;
  for (std::size_t g = 0; g < 3; ++g) {
    auf[g] = baum.ErsteOeffnende(von);
    zu[g] = auf[g] == kKeine ? kKeine : baum.Schliessende(auf[g]);
    if (zu[g] == kKeine) return false;
    von = zu[g] + 1;
  }
  return true;
}

// Minimum of a fixed array over index ranges (sparse table).
class BereichsMinimum {
 public:
  explicit BereichsMinimum(std::vector<std::size_t> werte) {
    stufen_.push_back(std::move(werte));
    for (std::size_t breite = 1; 2 * breite <= stufen_[0].size(); breite *= 2) {
      const std::vector<std::size_t>& vorher = stufen_.back();
      std::vector<std::size_t> neu(vorher.size() - breite);
      for (std::size_t i = 0; i < neu.size(); ++i) neu[i] = std::min(vorher[i], vorher[i + breite]);
      stufen_.push_back(std::move(neu));
    }
  }
  // Minimum over [von, bis); kKeine when empty.
  std::size_t Minimum(std::size_t von, std::size_t bis) const {
    if (von >= bis) return kKeine;
    std::size_t stufe = 0;
    while ((std::size_t{2} << stufe) <= bis - von) ++stufe;
    return std::min(stufen_[stufe][von], stufen_[stufe][bis - (std::size_t{1} << stufe)]);
  }

 private:
  std::vector<std::vector<std::size_t>> stufen_;
};

}  // namespace

// "#/#(A)(B)(C)": three groups closed one after the other, each at the ")"
// that brings the depth back to 0. The piece from the marker to the third
// ")" gets its start, separators (every ")(" in it) and end markers. When a
// group holds a whole "#/#" of its own, the ")(" of that inner construct
// belong to it; with `nurEigeneFugen` only a ")(" where one group of the
// outer construct closes directly before the next opens is then a
// separator. Returns whether some construct held a whole inner one.
bool DreiGruppen(Text& t, bool nurEigeneFugen) {
  Verdichten(t);
  std::vector<std::size_t> stellen;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == kDreiGruppen) stellen.push_back(i);
  if (stellen.empty()) return false;
  Klammerbaum baum(t);
  // Where each construct's third group closes in the text as it stands.
  std::vector<std::size_t> drittesZu(stellen.size(), kKeine);
  for (std::size_t k = 0; k < stellen.size(); ++k) {
    std::array<std::size_t, 3> auf, zu;
    if (DreiGruppenFinden(baum, stellen[k], auf, zu)) drittesZu[k] = zu[2];
  }
  const BereichsMinimum innen(drittesZu);
  auto enthaeltGanzes = [&](std::size_t auf, std::size_t zu) {
    const auto von = std::upper_bound(stellen.begin(), stellen.end(), auf) - stellen.begin();
    const auto bis = std::lower_bound(stellen.begin(), stellen.end(), zu) - stellen.begin();
    return innen.Minimum(std::size_t(von), std::size_t(bis)) < zu;
  };
  Vorrat fugen(Vorkommen(t, U")("));
  bool irgendwoVerschachtelt = false;
  for (std::size_t q : stellen) {
    t[q] = kDreiTrenner;  // the temporary start
    std::array<std::size_t, 3> auf, zu;
    if (!DreiGruppenFinden(baum, q, auf, zu)) continue;  // stays incomplete
    const bool verschachtelt = enthaeltGanzes(auf[0], zu[0]) || enthaeltGanzes(auf[1], zu[1]) ||
                               enthaeltGanzes(auf[2], zu[2]);
    irgendwoVerschachtelt = irgendwoVerschachtelt || verschachtelt;
    if (t[q + 1] == U'(') {
      t[q] = kDreiStart;
      MarkeSetzen(t, baum, q + 1, kFueller);
    }
    auto trennen = [&](std::size_t r) {
      if (t[r] != U')' || t[r + 1] != U'(') return;
      MarkeSetzen(t, baum, r, kDreiTrenner);
      MarkeSetzen(t, baum, r + 1, kFueller);
    };
    if (verschachtelt && nurEigeneFugen) {
      trennen(zu[0]);
      trennen(zu[1]);
    } else {
      fugen.Verbrauchen(q, zu[2] - 1, trennen);
    }
    MarkeSetzen(t, baum, zu[2], kDreiEnde);
  }
  Verdichten(t);
  return irgendwoVerschachtelt;
}

}  // namespace orvalo::formel
