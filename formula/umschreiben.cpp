// The rewriting passes of the formula conversion, from the fixed rewrites to
// the three-group construct. Each pass turns one kind of construct into its
// marker characters; see formelzeichen.h for the markers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "formula/formelzeichen.h"
#include "formula/klammerbaum.h"

namespace orvalo::formel {
namespace {

constexpr std::size_t kKeine = Klammerbaum::kKeine;
constexpr char32_t kMalPunkt = U'\u00B7';

// Rewrites of keywords and of the characters that stand for constructs.
// Order matters: "vek" and "over" produce "#/", which the last three catch.
const std::pair<std::u32string_view, std::u32string_view> kFesteErsetzungen[] = {
    {U"vek", U"(&rarr;)#/"}, {U"over", U"(&OverBar;)#/"}, {U"sqrt", U"sqr"},
    {U"\u00B2", U"^2"},      {U"\u00B3", U"^3"},           {U"*", U"\u00B7"},
    {U"#/#", U"\u00DE"},     {U"/#", U"\u00DC"},           {U"#/", U"\u00DD"},
};

// "Above U+00E6" in the delimiter sets: the vector and determinant markers and
// the temporary marks (and every character beyond Latin-1).
bool UeberE6(char32_t c) { return Rang(c) > 0xE6; }
bool Grundtrenner(char32_t c) {
  return c == U'#' || c == U' ' || c == U'-' || c == U'+' || c == kMalPunkt || c == U')' ||
         c == U'(' || UeberE6(c);
}
bool BruchRechtsTrenner(char32_t c) {
  return Grundtrenner(c) || c == U'&' || c == U'=' || c == U'/' || IstBuchstabe(c);
}
bool BruchLinksTrenner(char32_t c) { return Grundtrenner(c) || c == U'?'; }
bool HochTrenner(char32_t c) { return Grundtrenner(c) || c == U'&'; }
bool IndexTrenner(char32_t c) { return Grundtrenner(c); }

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

std::vector<std::size_t> Vorkommen(const Text& t, std::u32string_view muster) {
  std::vector<std::size_t> liste;
  for (std::size_t p = t.find(muster); p != Text::npos; p = t.find(muster, p + 1))
    liste.push_back(p);
  return liste;
}

void Loeschen(Text& t, Klammerbaum& baum, std::size_t pos, char32_t neu) {
  if (t[pos] == U'(' || t[pos] == U')') baum.Loeschen(pos);
  t[pos] = neu;
}

// True when every "&" … ";" stretch of the text holds at most one "&": then no
// replacement can change another entity's text, and one scan is exact.
bool EinfacheEntitaeten(const Text& t) {
  int kaufmannsUnd = 0;
  for (char32_t c : t) {
    if (c == U'&') ++kaufmannsUnd;
    if (c == U';') {
      if (kaufmannsUnd > 1) return false;
      kaufmannsUnd = 0;
    }
  }
  return true;
}

}  // namespace

void FesteErsetzungen(Text& t) {
  for (const auto& [finde, ersatz] : kFesteErsetzungen) ErsetzenText(Text(finde), Text(ersatz), t);
}

// Each distinct "&…;" gets the next slot; all its occurrences become the
// slot's placeholder. The first "&" without a ";" after it ends the step.
void EntitaetenErsetzen(Text& t, Entitaeten& tabelle) {
  if (EinfacheEntitaeten(t)) {
    std::unordered_map<Text, int> slots;
    Text neu;
    neu.reserve(t.size());
    std::size_t i = 0;
    for (; i < t.size(); ++i) {
      if (t[i] != U'&') {
        neu.push_back(t[i]);
        continue;
      }
      std::size_t ende = t.find(U';', i + 1);
      if (ende == Text::npos) break;
      Text entitaet = t.substr(i, ende - i + 1);
      auto [it, neuerSlot] = slots.try_emplace(entitaet, int(tabelle.texte.size()) + 1);
      if (neuerSlot) tabelle.texte.push_back(std::move(entitaet));
      neu.push_back(Platzhalter(it->second));
      i = ende;
    }
    neu.append(t, std::min(i, t.size()));
    t = std::move(neu);
    return;
  }
  // Entities that contain "&": replacing one may change the text of another.
  EntitaetenErsetzenSchrittweise(t, tabelle);
}

void EntitaetenErsetzenSchrittweise(Text& t, Entitaeten& tabelle) {
  for (;;) {
    std::size_t anfang = t.find(U'&');
    if (anfang == Text::npos) return;
    std::size_t ende = t.find(U';', anfang + 1);
    if (ende == Text::npos) return;
    tabelle.texte.push_back(t.substr(anfang, ende - anfang + 1));
    ErsetzenText(tabelle.texte.back(), Text(1, Platzhalter(int(tabelle.texte.size()))), t);
  }
}

// vec(…), mat(…), sqr(…): the group closes at the ")" that brings the depth
// counted from the keyword back to 0; separators inside are replaced on the
// way (also inside nested groups), then the keyword and "(" become one marker.
void KlammerKonstrukte(Text& t) {
  struct Art {
    std::u32string_view wort;
    char32_t start, ende, a, aNeu, b, bNeu;
  };
  static const Art kArten[] = {
      {U"vec", kVektorStart, kVektorEnde, U'|', kVektorTrenner, 0, 0},
      {U"mat", kDetStart, kDetEnde, U';', kDetSpalte, U'|', kDetZeile},
      {U"sqr", kQuadratStart, kQuadratEnde, 0, 0, 0, 0},
  };
  for (const Art& art : kArten) {
    Verdichten(t);
    std::vector<std::size_t> stellen = Vorkommen(t, art.wort);
    if (stellen.empty()) continue;
    Klammerbaum baum(t);
    std::vector<std::size_t> trenner;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i] != 0 && (t[i] == art.a || t[i] == art.b)) trenner.push_back(i);
    Vorrat vorrat(std::move(trenner));
    for (std::size_t p : stellen) {
      if (t.compare(p, 3, art.wort) != 0) continue;  // swallowed by the one before
      std::size_t auf = baum.ErsteOeffnende(p + 1);
      std::size_t ende = auf == kKeine ? kKeine : baum.Schliessende(auf);
      vorrat.Verbrauchen(p + 1, ende == kKeine ? t.size() : ende,
                         [&](std::size_t i) { t[i] = t[i] == art.a ? art.aNeu : art.bNeu; });
      if (ende != kKeine) Loeschen(t, baum, ende, art.ende);
      for (std::size_t j = p; j < std::min(p + 4, t.size()); ++j)
        Loeschen(t, baum, j, j == p ? art.start : kFueller);
    }
  }
  Verdichten(t);
}

namespace {

// "/": both operands get parentheses unless they have them. Processed left to
// right in one pass: the right scan never passes the next "/" (a delimiter),
// and the left scan stops at the "(" that the previous operator left.
void BruchOperanden(Text& t) {
  Text aus;
  aus.reserve(t.size() + t.size() / 4);
  std::size_t rechtsZiel = kKeine;  // delimiter that gets ")" in front
  for (std::size_t i = 0; i < t.size(); ++i) {
    char32_t c = t[i];
    if (i == rechtsZiel) {
      aus.push_back(U')');
      rechtsZiel = kKeine;
      if (c == U' ') continue;
    }
    if (c != U'/') {
      aus.push_back(c);
      continue;
    }
    Text o(1, kOperatorMarke);
    if (i + 1 >= t.size() || t[i + 1] != U'(') {
      std::size_t j = i + 1;
      while (j < t.size() && !BruchRechtsTrenner(t[j])) ++j;
      rechtsZiel = j;
      o.push_back(U'(');
    }
    if (aus.empty() || aus.back() != U')') {
      std::size_t j = aus.size();
      while (j > 0 && !BruchLinksTrenner(aus[j - 1])) --j;
      if (j > 0 && aus[j - 1] == U' ')
        aus[j - 1] = U'(';
      else
        aus.insert(aus.begin() + std::ptrdiff_t(j), U'(');
      o.insert(o.begin(), U')');
    }
    aus += o;
  }
  if (rechtsZiel != kKeine) aus.push_back(U')');
  std::replace(aus.begin(), aus.end(), kOperatorMarke, U'/');
  t = std::move(aus);
}

// "^" and "_": the exponent or index is bracketed on its right side, and the
// bracket is followed by a blank. Several operators whose scans end at the
// same delimiter each put their ") " in front of it.
template <class Trenner>
void RechtsKlammern(Text& t, char32_t op, Trenner istTrenner) {
  const std::size_t n = t.size();
  std::vector<std::uint32_t> zu(n + 1, 0);
  std::vector<bool> mitKlammer(n, false);
  std::size_t naechster = kKeine;  // next delimiter at or after i, found lazily
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i] != op) continue;
    if (i + 1 < n && t[i + 1] == U'(' && zu[i + 1] == 0) continue;
    if (naechster == kKeine || naechster < i + 1) {
      naechster = i + 1;
      while (naechster < n && !istTrenner(t[naechster])) ++naechster;
    }
    ++zu[naechster];
    mitKlammer[i] = true;
  }
  Text aus;
  aus.reserve(n + n / 4);
  for (std::size_t i = 0; i <= n; ++i) {
    for (std::uint32_t k = 0; k < zu[i]; ++k) aus += U") ";
    if (i == n || (t[i] == U' ' && zu[i] > 0)) continue;
    aus.push_back(t[i] == op ? op : t[i]);
    if (t[i] == op && mitKlammer[i]) aus.push_back(U'(');
  }
  t = std::move(aus);
}

}  // namespace

void OperandenKlammern(Text& t) {
  BruchOperanden(t);
  RechtsKlammern(t, U'^', HochTrenner);
  RechtsKlammern(t, U'_', IndexTrenner);
}

namespace {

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
      if (ende != kKeine) Loeschen(t, baum, ende, paar.ende);
      if (start != kKeine) Loeschen(t, baum, start, paar.start);
      t[p + 1] = kMitte;
      if (start != kKeine) Loeschen(t, baum, p, kFueller);
      if (ende != kKeine) Loeschen(t, baum, p + 2, kFueller);
      if (paar.tauschen && start != kKeine && ende != kKeine) tausch.push_back({start, p + 1, ende});
    }
  }
  t = GruppenTauschen(t, tausch);
}

// "#/#(A)(B)(C)": three groups closed one after the other, each at the ")"
// that brings the depth back to 0. The piece from the marker to the third
// ")" gets its start, separators (every ")(" in it) and end markers.
void DreiGruppen(Text& t) {
  Verdichten(t);
  std::vector<std::size_t> stellen;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == kDreiGruppen) stellen.push_back(i);
  if (stellen.empty()) return;
  Klammerbaum baum(t);
  Vorrat fugen(Vorkommen(t, U")("));
  for (std::size_t q : stellen) {
    t[q] = kDreiTrenner;  // the temporary start
    std::size_t von = q + 1, ende = kKeine;
    for (int gruppe = 0; gruppe < 3; ++gruppe) {
      std::size_t auf = baum.ErsteOeffnende(von);
      ende = auf == kKeine ? kKeine : baum.Schliessende(auf);
      if (ende == kKeine) break;
      von = ende + 1;
    }
    if (ende == kKeine) continue;  // fewer than three groups: stays incomplete
    if (t[q + 1] == U'(') {
      t[q] = kDreiStart;
      Loeschen(t, baum, q + 1, kFueller);
    }
    fugen.Verbrauchen(q, ende - 1, [&](std::size_t r) {
      if (t[r] != U')' || t[r + 1] != U'(') return;
      Loeschen(t, baum, r, kDreiTrenner);
      Loeschen(t, baum, r + 1, kFueller);
    });
    Loeschen(t, baum, ende, kDreiEnde);
  }
  Verdichten(t);
}

}  // namespace orvalo::formel
