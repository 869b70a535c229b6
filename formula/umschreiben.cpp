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
#include "formula/formelzeichen.h"
#include "formula/klammerbaum.h"

namespace orvalo::formel {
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
// round (kKeine when unmatched); depth counts the enclosing constructs. The
// same for parentheses, with the count of "(" still open before a position.
struct Konstrukte {
  std::vector<std::size_t> partner;
  std::vector<std::uint32_t> tiefe;
  std::vector<std::size_t> klammer;
  std::vector<std::uint32_t> klammerTiefe;
};
Konstrukte KonstrukteFinden(const Text& t) {
  const std::size_t n = t.size();
  Konstrukte k{std::vector<std::size_t>(n, kKeine), std::vector<std::uint32_t>(n, 0),
               std::vector<std::size_t>(n, kKeine), std::vector<std::uint32_t>(n + 1, 0)};
  std::vector<std::size_t> offen, klammern;
  for (std::size_t i = 0; i < n; ++i) {
    if (KonstruktEnde(t[i]) && !offen.empty()) {
      k.partner[i] = offen.back();
      k.partner[offen.back()] = i;
      offen.pop_back();
    }
    k.tiefe[i] = std::uint32_t(offen.size());
    if (KonstruktStart(t[i])) offen.push_back(i);
    k.klammerTiefe[i] = std::uint32_t(klammern.size());
    if (t[i] == U'(') {
      klammern.push_back(i);
    } else if (t[i] == U')' && !klammern.empty()) {
      k.klammer[i] = klammern.back();
      k.klammer[klammern.back()] = i;
      klammern.pop_back();
    }
  }
  k.klammerTiefe[n] = std::uint32_t(klammern.size());
  return k;
}

// The group of a power or an index: a "(" directly after "^" or "_" that
// is closed.
bool SkriptGruppe(const Text& t, const Konstrukte& k, std::size_t auf) {
  return auf > 0 && auf < t.size() && t[auf] == U'(' && (t[auf - 1] == U'^' || t[auf - 1] == U'_') &&
         k.klammer[auf] != kKeine;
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
      if (ende != kKeine) MarkeSetzen(t, baum, ende, art.ende);
      for (std::size_t j = p; j < std::min(p + 4, t.size()); ++j)
        MarkeSetzen(t, baum, j, j == p ? art.start : kFueller);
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
// operator are the whole operand. The group of a power or an index inside
// the operand belongs to it ("1/2^(3)", "x^2^(a)", "x^2_(b)").
template <class Trenner>
std::size_t RechtsEnde(const Text& t, const Konstrukte& k, std::size_t von, Trenner istTrenner) {
  std::size_t j = von;
  while (j < t.size()) {
    const bool ganz = KonstruktStart(t[j]) && k.partner[j] != kKeine &&
                      (j == von || !istTrenner(t[j]));
    if (ganz) j = k.partner[j] + 1;
    else if (j > von && SkriptGruppe(t, k, j)) j = k.klammer[j] + 1;
    else if (istTrenner(t[j])) break;
    else ++j;
  }
  return j;
}

// Where the numerator of a "/" that follows the script group ending at
// `zu` begins: the scripted unit with its base, as the left scan of "/"
// finds an operand, passing over further script groups ("x_(1)^(2)"); a
// bracket group as base ends it ("(a)^(2)").
std::size_t SkriptZaehlerAnfang(const Text& t, const Konstrukte& k, std::size_t zu) {
  std::size_t j = k.klammer[zu] - 1;  // the operator: the operand is [start, j)
  bool basis = true;                  // the character left of j is a script's base
  while (j > 0) {
    const std::size_t c = j - 1;
    const char32_t d = t[c];
    if (d == U')' && k.klammer[c] != kKeine) {
      if (SkriptGruppe(t, k, k.klammer[c])) {
        j = k.klammer[c] - 1;
        continue;
      }
      return basis ? k.klammer[c] : j;
    }
    if (KonstruktEnde(d) && k.partner[c] != kKeine && (basis || !BruchLinksTrenner(d))) {
      j = k.partner[c];
    } else if (BruchLinksTrenner(d) || d == U'/') {
      return j;
    } else {
      j = c;
    }
    basis = false;
  }
  return 0;
}

// "x^(2)/4", "x_(1)/(2)": a script group before "/" is not the numerator on
// its own (the group would be exponent and numerator at once); the powered
// or indexed unit gets parentheses of its own, "(x^(2))/4", and is the
// numerator. A blank before it gives way to the "(" as in the left scan.
void SkriptZaehlerKlammern(Text& t) {
  const Konstrukte k = KonstrukteFinden(t);
  const std::size_t n = t.size();
  std::vector<std::uint32_t> auf(n + 1, 0);
  std::vector<bool> zu(n, false), leerWeg(n, false);
  bool etwas = false;
  for (std::size_t i = 1; i < n; ++i) {
    if (t[i] != U'/' || t[i - 1] != U')' || k.klammer[i - 1] == kKeine ||
        !SkriptGruppe(t, k, k.klammer[i - 1]))
      continue;
    const std::size_t start = SkriptZaehlerAnfang(t, k, i - 1);
    if (start > 0 && t[start - 1] == U' ') leerWeg[start - 1] = true;
    else ++auf[start];
    zu[i] = etwas = true;
  }
  if (!etwas) return;
  Text aus;
  aus.reserve(n + n / 8);
  for (std::size_t i = 0; i < n; ++i) {
    aus.append(auf[i], U'(');
    if (zu[i]) aus.push_back(U')');
    aus.push_back(leerWeg[i] ? U'(' : t[i]);
  }
  t = std::move(aus);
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
  std::uint32_t klammerTiefe = 0;   // and its depth of parentheses
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i] != op) continue;
    if (i + 1 < n && t[i + 1] == U'(' && zu[i + 1] == 0) continue;
    const std::uint32_t hier = i + 1 < n ? k.tiefe[i + 1] : 0;
    // Inside a script group that the last scan passed over, the parentheses
    // are deeper than where that scan started.
    if (naechster == kKeine || naechster <= i + 1 || hier != tiefe ||
        k.klammerTiefe[i + 1] != klammerTiefe) {
      naechster = RechtsEnde(t, k, i + 1, istTrenner);
      tiefe = hier;
      klammerTiefe = k.klammerTiefe[i + 1];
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
  SkriptZaehlerKlammern(t);
  BruchOperanden(t);
  RechtsKlammern(t, U'^', HochTrenner);
  RechtsKlammern(t, U'_', IndexTrenner);
}

}  // namespace orvalo::formel
