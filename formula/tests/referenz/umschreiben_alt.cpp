// Frozen copy of formula/umschreiben.cpp (see referenz.h).
// The rewriting passes of the formula conversion, from the fixed rewrites to
// the three-group construct. Each pass turns one kind of construct into its
// marker characters; see formelzeichen.h for the markers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "formula/entitaeten.h"
#include "formula/tests/referenz/referenz.h"
#include "formula/klammerbaum.h"

namespace orvalo::referenz::formel {
namespace {

constexpr std::size_t kKeine = Klammerbaum::kKeine;
constexpr char32_t kMalPunkt = U'\u00B7';

// Rewrites of keywords and of the characters that stand for constructs.
// Order matters: "vek" and "over" produce "#/", which the last three catch.
const std::vector<std::pair<Text, Text>>& FesteErsetzungsTabelle() {
  static const std::vector<std::pair<Text, Text>> kTabelle = {
      {U"vek", U"(&rarr;)#/"}, {U"over", U"(&OverBar;)#/"}, {U"sqrt", U"sqr"},
      {U"\u00B2", U"^2"},      {U"\u00B3", U"^3"},           {U"*", U"\u00B7"},
      {U"#/#", Text(1, kDreiGruppen)}, {U"/#", Text(1, kUnterZeichen)},
      {U"#/", Text(1, kUeberZeichen)},
  };
  return kTabelle;
}

// "Above U+00E6" in the delimiter sets: the vector and determinant markers and
// the temporary marks. Characters of the user's text are never in it.
bool UeberE6(char32_t c) { return (IstMarke(c) || IstPlatzhalter(c)) && Rang(c) > 0xE6; }
bool Grundtrenner(char32_t c) {
  return c == U'#' || c == U' ' || c == U'-' || c == U'+' || c == kMalPunkt || c == U')' ||
         c == U'(' || UeberE6(c);
}
bool BruchRechtsTrenner(char32_t c) {
  return Grundtrenner(c) || c == kQuadratEnde || c == U'=' || c == U'/' || IstBuchstabe(c);
}
bool BruchLinksTrenner(char32_t c) { return Grundtrenner(c) || c == kQuadratStart; }
bool HochTrenner(char32_t c) { return Grundtrenner(c) || c == kQuadratEnde; }
// An index also ends at "^", so that x_1^2 is x with index 1 and exponent 2,
// and at the end of a root ("sqrt(a_1)").
bool IndexTrenner(char32_t c) { return Grundtrenner(c) || c == U'^' || c == kQuadratEnde; }

// The constructs that exist while the operands are bracketed: a root, a
// vector or a determinant is one operand as a whole ("sqrt(2)/3",
// "sqr(2)^2").
bool KonstruktStart(char32_t c) {
  return c == kQuadratStart || c == kVektorStart || c == kDetStart;
}
bool KonstruktEnde(char32_t c) { return c == kQuadratEnde || c == kVektorEnde || c == kDetEnde; }

// For every start marker the position of its end marker and the other way
// round (kKeine when unmatched); depth counts the enclosing constructs.
struct Konstrukte {
  std::vector<std::size_t> partner;
  std::vector<std::uint32_t> tiefe;
};
Konstrukte KonstrukteFinden(const Text& t) {
  Konstrukte k{std::vector<std::size_t>(t.size(), kKeine), std::vector<std::uint32_t>(t.size(), 0)};
  std::vector<std::size_t> offen;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (KonstruktEnde(t[i]) && !offen.empty()) {
      k.partner[i] = offen.back();
      k.partner[offen.back()] = i;
      offen.pop_back();
    }
    k.tiefe[i] = std::uint32_t(offen.size());
    if (KonstruktStart(t[i])) offen.push_back(i);
  }
  return k;
}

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

}  // namespace

void FesteErsetzungen(Text& t) {
  for (const auto& [finde, ersatz] : FesteErsetzungsTabelle()) ErsetzenText(finde, ersatz, t);
}

// Each distinct entity gets the next slot; all its occurrences become the
// slot's placeholder. One scan: an entity never contains "&", so no
// replacement can change another. A "&" that starts no entity stays a
// character of the text.
void EntitaetenErsetzen(Text& t, Entitaeten& tabelle) {
  std::unordered_map<Text, int> slots;
  Text neu;
  neu.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::size_t laenge = t[i] == U'&' ? EntitaetLaenge(t, i) : 0;
    if (laenge == 0) {
      neu.push_back(t[i]);
      continue;
    }
    Text entitaet = EntitaetFuerSeite(std::u32string_view(t).substr(i, laenge));
    auto [it, neuerSlot] = slots.try_emplace(entitaet, int(tabelle.texte.size()) + 1);
    if (neuerSlot) tabelle.texte.push_back(std::move(entitaet));
    neu.push_back(Platzhalter(it->second));
    i += laenge - 1;
  }
  t = std::move(neu);
}

// The separators "a" and "b" that stand directly inside each "(" (not inside
// a group nested in it), by the position of that "(".
std::unordered_map<std::size_t, std::vector<std::size_t>> DirekteTrenner(const Text& t, char32_t a,
                                                                         char32_t b) {
  std::unordered_map<std::size_t, std::vector<std::size_t>> direkt;
  std::vector<std::size_t> offen;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == U'(') offen.push_back(i);
    else if (t[i] == U')' && !offen.empty()) offen.pop_back();
    else if (a != 0 && (t[i] == a || t[i] == b) && !offen.empty()) direkt[offen.back()].push_back(i);
  }
  return direkt;
}

// vec(…), mat(…), sqr(…) (the keyword directly followed by "(", anything else
// is text): the group closes at the ")" that brings the depth counted from
// the keyword back to 0; the separators directly inside it are replaced (one
// inside an inner group, "vec((a|b)|c)", stays), then the keyword and "("
// become one marker.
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
    const auto trenner = DirekteTrenner(t, art.a, art.b);
    for (std::size_t p : stellen) {
      if (t.compare(p, 3, art.wort) != 0) continue;  // swallowed by the one before
      if (p + 3 >= t.size() || t[p + 3] != U'(') continue;  // a word: "Automat", "Thematik"
      std::size_t auf = baum.ErsteOeffnende(p + 1);
      std::size_t ende = auf == kKeine ? kKeine : baum.Schliessende(auf);
      if (auto it = trenner.find(p + 3); it != trenner.end())
        for (std::size_t i : it->second) t[i] = t[i] == art.a ? art.aNeu : art.bNeu;
      if (ende != kKeine) Loeschen(t, baum, ende, art.ende);
      for (std::size_t j = p; j < std::min(p + 4, t.size()); ++j)
        Loeschen(t, baum, j, j == p ? art.start : kFueller);
    }
  }
  Verdichten(t);
}

namespace {

// Where a left operand that ends with a construct's end marker begins: the
// construct's start (found by depth); kKeine when it has none.
std::size_t KonstruktAnfang(const Text& aus, std::size_t ende) {
  std::size_t tiefe = 0;
  for (std::size_t j = ende + 1; j-- > 0;) {
    if (KonstruktEnde(aus[j])) ++tiefe;
    if (KonstruktStart(aus[j]) && --tiefe == 0) return j;
  }
  return kKeine;
}

// The delimiter that ends an operand starting at `von`. A construct is one
// piece of the operand: passed over whole when it stands first or when its
// start is no delimiter (a root), so "sqrt(2)" and "vec(1|2)" right after the
// operator are the whole operand.
template <class Trenner>
std::size_t RechtsEnde(const Text& t, const Konstrukte& k, std::size_t von, Trenner istTrenner) {
  std::size_t j = von;
  while (j < t.size()) {
    const bool ganz = KonstruktStart(t[j]) && k.partner[j] != kKeine &&
                      (j == von || !istTrenner(t[j]));
    if (ganz) j = k.partner[j] + 1;
    else if (istTrenner(t[j])) break;
    else ++j;
  }
  return j;
}

// "/": both operands get parentheses unless they have them. Processed left to
// right in one pass; the left scan stops at the "(" that the previous operator
// left. A root, vector or determinant inside an operand is passed over whole.
void BruchOperanden(Text& t) {
  const Konstrukte k = KonstrukteFinden(t);
  const std::size_t n = t.size();
  std::vector<std::uint32_t> zu(n + 1, 0);  // ")" to put in front of a position
  Text aus;
  aus.reserve(n + n / 4);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = t[i];
    aus.append(zu[i], U')');
    if (zu[i] > 0 && c == U' ') continue;
    if (c != U'/') {
      aus.push_back(c);
      continue;
    }
    Text o(1, kOperatorMarke);
    if (i + 1 >= n || t[i + 1] != U'(') {
      ++zu[RechtsEnde(t, k, i + 1, BruchRechtsTrenner)];
      o.push_back(U'(');
    }
    if (aus.empty() || aus.back() != U')') {
      std::size_t j = aus.size();
      while (j > 0) {
        const char32_t d = aus[j - 1];
        const std::size_t anfang = KonstruktEnde(d) && (j == aus.size() || !BruchLinksTrenner(d))
                                       ? KonstruktAnfang(aus, j - 1)
                                       : kKeine;
        if (anfang != kKeine) j = anfang;
        else if (BruchLinksTrenner(d)) break;
        else --j;
      }
      if (j > 0 && aus[j - 1] == U' ')
        aus[j - 1] = U'(';
      else
        aus.insert(aus.begin() + std::ptrdiff_t(j), U'(');
      o.insert(o.begin(), U')');
    }
    aus += o;
  }
  aus.append(zu[n], U')');
  std::replace(aus.begin(), aus.end(), kOperatorMarke, U'/');
  t = std::move(aus);
}

// "^" and "_": the exponent or index is bracketed on its right side, and the
// bracket is followed by a blank (an index that ends at "^" is not, so that
// the exponent follows it). Several operators whose scans end at the same
// delimiter each put their ")" in front of it. A construct is passed over
// whole; the scan found for one operator is reused by the next one when that
// one stands on the same construct depth before the delimiter.
template <class Trenner>
void RechtsKlammern(Text& t, char32_t op, Trenner istTrenner) {
  const Konstrukte k = KonstrukteFinden(t);
  const std::size_t n = t.size();
  std::vector<std::uint32_t> zu(n + 1, 0);
  std::vector<bool> mitKlammer(n, false);
  std::size_t naechster = kKeine;  // next delimiter at or after i, found lazily
  std::uint32_t tiefe = 0;          // construct depth of that scan
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i] != op) continue;
    if (i + 1 < n && t[i + 1] == U'(' && zu[i + 1] == 0) continue;
    const std::uint32_t hier = i + 1 < n ? k.tiefe[i + 1] : 0;
    if (naechster == kKeine || naechster <= i + 1 || hier != tiefe) {
      naechster = RechtsEnde(t, k, i + 1, istTrenner);
      tiefe = hier;
    }
    ++zu[naechster];
    mitKlammer[i] = true;
  }
  Text aus;
  aus.reserve(n + n / 4);
  for (std::size_t i = 0; i <= n; ++i) {
    const bool ohneLeer = op == U'_' && i < n && t[i] == U'^';
    for (std::uint32_t z = 0; z < zu[i]; ++z) aus += ohneLeer ? U")" : U") ";
    if (i == n || (t[i] == U' ' && zu[i] > 0)) continue;
    aus.push_back(t[i]);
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

}  // namespace orvalo::referenz::formel
