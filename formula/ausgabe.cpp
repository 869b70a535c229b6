// The emission pass (one MathML fragment per character of the rewritten
// text) and the finishing steps: entity names, nbsp, prefixes.
#include <unordered_map>
#include <utility>
#include <vector>

#include "formula/entitaeten.h"
#include "formula/formelzeichen.h"
#include "formula/klammerbaum.h"
#include "formula/mathml.h"

namespace orvalo {
namespace formel {
namespace {

constexpr std::u32string_view kCrLf = U"\r\n";
constexpr std::u32string_view kOeffnung =
    U"<math xmlns=\"http://www.w3.org/1998/Math/MathML\"> ";

// Structure markers and their fragments.
const std::unordered_map<char32_t, std::u32string_view>& Strukturmarken() {
  static const std::unordered_map<char32_t, std::u32string_view> kMarken = {
      {kDetStart, U"<mo>|</mo><mtable><mtr><mtd>"},
      {kDetSpalte, U"</mtd><mtd>"},
      {kDetZeile, U"</mtd></mtr><mtr><mtd>"},
      {kDetEnde, U"</mtd></mtr></mtable><mo>|</mo>"},
      {kVektorStart, U"<mo>(</mo><mtable><mtr><mtd>"},
      {kVektorTrenner, U"</mtd></mtr><mtr><mtd>"},
      {kVektorEnde, U"</mtd></mtr></mtable><mo>)</mo>"},
      {kQuadratStart, U"<msqrt>"},
      {kQuadratEnde, U"</msqrt>"},
      {kBruchStart, U"<mfrac><mrow>"},
      {kWurzelStart, U"<mroot><mrow>"},
      {kUnterStart, U"<munder><mrow>"},
      {kUeberStart, U"<mover><mrow>"},
      {kMitte, U"</mrow><mrow>"},
      {kBruchEnde, U"</mrow></mfrac>"},
      {kWurzelEnde, U"</mrow></mroot>"},
      {kUnterEnde, U"</mrow></munder>"},
      {kUeberEnde, U"</mrow></mover>"},
      {kDreiStart, U"<mstyle displaystyle='true'><munderover><mrow>"},
      {kDreiTrenner, U"</mrow><mrow>"},
      {kDreiEnde, U"</mrow></munderover></mstyle>"},
  };
  return kMarken;
}

// Two-character relations and the single comparison signs.
struct Relation {
  char32_t erstes, zweites;
  std::u32string_view fragment;
};
constexpr Relation kRelationen[] = {
    {U'>', U'=', U"<mo>&#8807;</mo>"}, {U'<', U'=', U"<mo>&#8806;</mo>"},
    {U'<', U'>', U"<mo>&#8800;</mo>"}, {U'<', 0, U"<mo>&#60;</mo>"},
    {U'>', 0, U"<mo>&#62;</mo>"},
};

bool IstOperator(char32_t c) {
  static constexpr std::u32string_view kOperatoren = U"+-\u00B7:{}[]\\|";
  return (c != 0 && kOperatoren.find(c) != std::u32string_view::npos) ||
         (IstPlatzhalter(c) && PlatzhalterSlot(c) <= kSichtbarePlatzhalter);
}
bool IstZahlzeichen(char32_t c) { return IstZiffer(c) || c == U'.' || c == U','; }

class Ausgabe {
 public:
  explicit Ausgabe(Text trenner) : trenner_(std::move(trenner)) {}
  void Fragment(std::u32string_view f) {
    text_ += f;
    text_ += trenner_;
  }
  void Element(std::u32string_view name, std::u32string_view inhalt) {
    text_ += U'<';
    text_ += name;
    text_ += U'>';
    text_ += inhalt;
    text_ += U"</";
    text_ += name;
    text_ += U'>';
    text_ += trenner_;
  }
  Text& text() { return text_; }
  const Text& trenner() const { return trenner_; }

 private:
  Text trenner_;
  Text text_;
};

// The start and end markers of every construct that the emission writes as
// one element: a script after its end applies to the whole construct.
constexpr std::pair<char32_t, char32_t> kKonstruktPaare[] = {
    {kQuadratStart, kQuadratEnde}, {kBruchStart, kBruchEnde}, {kWurzelStart, kWurzelEnde},
    {kUnterStart, kUnterEnde},     {kUeberStart, kUeberEnde}, {kVektorStart, kVektorEnde},
    {kDetStart, kDetEnde},         {kDreiStart, kDreiEnde},
};

// For every start marker the position of its end marker (kKeine otherwise).
std::vector<std::size_t> KonstruktEnden(const Text& t) {
  std::vector<std::size_t> ende(t.size(), Klammerbaum::kKeine), offen;
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (const auto& [start, schluss] : kKonstruktPaare) {
      if (t[i] == start) offen.push_back(i);
      if (t[i] == schluss && !offen.empty() && t[offen.back()] == start) {
        ende[offen.back()] = i;
        offen.pop_back();
      }
    }
  }
  return ende;
}

// One script at the operator `op`: the group after it gets the opening and
// closing markers of the sub- or superscript; "_(1)^(2)" is one <msubsup>.
// Returns the element's name and the position of its last closing marker
// (kKeine when the group does not close).
std::pair<std::u32string_view, std::size_t> EinSkript(Text& t, Klammerbaum& baum, std::size_t op) {
  const bool index = t[op] == U'_';
  const std::u32string_view name = index ? U"<msub>" : U"<msup>";
  const std::size_t auf = op + 1;
  if (auf >= t.size()) return {name, Klammerbaum::kKeine};
  const std::size_t zu = baum.Schliessende(auf);
  if (index && zu != Klammerbaum::kKeine && zu + 2 < t.size() && t[auf] == U'(' &&
      t[zu + 1] == U'^' && t[zu + 2] == U'(') {
    const std::size_t zu2 = baum.Schliessende(zu + 2);
    if (zu2 != Klammerbaum::kKeine) {
      MarkeSetzen(t, baum, auf, kIndexAuf);
      MarkeSetzen(t, baum, zu, kIndexHochMitte);
      MarkeSetzen(t, baum, zu + 2, kHochAuf);
      MarkeSetzen(t, baum, zu2, kIndexHochZu);
      return {U"<msubsup>", zu2};
    }
  }
  MarkeSetzen(t, baum, auf, index ? kIndexAuf : kHochAuf);
  if (zu != Klammerbaum::kKeine) MarkeSetzen(t, baum, zu, index ? kIndexZu : kHochZu);
  return {name, zu};
}

// "x_(…)" and "x^(…)" with the operator at `op`. A script whose group is
// followed directly by another script's closed group takes the first as its
// base: "x^(a)^(2)" is (x^a)^2, "x^(a)_(b)" (x^a)_b, so the openings are
// written outermost first.
void SkriptMarkieren(Text& t, Klammerbaum& baum, std::size_t op, Ausgabe& aus) {
  if (op >= t.size() || (t[op] != U'_' && t[op] != U'^')) return;
  std::vector<std::u32string_view> namen;
  for (;;) {
    const auto [name, ende] = EinSkript(t, baum, op);
    namen.push_back(name);
    if (ende == Klammerbaum::kKeine || ende + 2 >= t.size() ||
        (t[ende + 1] != U'^' && t[ende + 1] != U'_') || t[ende + 2] != U'(' ||
        baum.Schliessende(ende + 2) == Klammerbaum::kKeine)
      break;
    op = ende + 1;
  }
  for (auto it = namen.rbegin(); it != namen.rend(); ++it) aus.Fragment(*it);
}

bool IstWeitererBuchstabe(char32_t c) {
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x4FF) ||
         c == 0xB5;
}

// A character of the user's text that no rule of the markup takes: written as
// itself, a letter as identifier, anything else as operator, escaped for XML.
// The markup's own characters ("#", "/", "^", "_"), control characters and
// values outside text write nothing.
void AnderesZeichen(char32_t c, Ausgabe& aus) {
  if (c >= 0xDC80 && c <= 0xDCFF) c -= 0xDC00;  // a byte of invalid UTF-8, read as Latin-1
  if (IstMarke(c) || IstPlatzhalter(c) || c == kFueller || !XmlZeichen(c) || c < 0x20 ||
      (c >= 0x7F && c < 0xA0) || c == U'#' || c == U'/' || c == U'^' || c == U'_')
    return;
  Text inhalt = c == U'&' ? U"&amp;" : c == U'"' ? U"&quot;" : Text(1, c);
  aus.Element(IstWeitererBuchstabe(c) ? U"mi" : U"mo", inhalt);
}

// Emits the character at i; returns the last position it used.
std::size_t ZeichenAusgeben(const Text& t, std::size_t i, Ausgabe& aus) {
  const char32_t c = t[i];
  const char32_t naechstes = i + 1 < t.size() ? t[i + 1] : 0;
  if (c == kIndexAuf || c == kHochAuf) {
    aus.Fragment(U"<mrow>");
  } else if (c == kIndexZu || c == kHochZu || c == kIndexHochZu) {
    aus.Fragment(U"</mrow>");
    aus.Fragment(c == kIndexZu ? U"</msub>" : c == kHochZu ? U"</msup>" : U"</msubsup>");
  } else if (c == kIndexHochMitte) {
    aus.Fragment(U"</mrow>");
  } else if (auto it = Strukturmarken().find(c); it != Strukturmarken().end()) {
    aus.Fragment(it->second);
  } else if (c == U'p' && naechstes == U'i') {
    aus.Fragment(U"<mi>&#960;</mi>");
    return i + 1;
  } else if (IstBuchstabe(c) || c == U'\'' || c == U';' || c == U'!') {
    aus.Element(U"mi", Text(1, c));
  } else if (c == U' ') {
    aus.Fragment(U"<mi>&#32;</mi>");
  } else if (IstOperator(c)) {
    aus.Element(U"mo", Text(1, c));
  } else if (c == U'(' || c == U')') {
    aus.Element(U"mi", Text(1, c));
  } else if (c == U'=') {
    aus.Fragment(U"<mo>=</mo>");
  } else if (IstZahlzeichen(c)) {
    std::size_t j = i;
    while (j < t.size() && IstZahlzeichen(t[j]) &&
           !(j > i && j + 1 < t.size() && (t[j + 1] == U'^' || t[j + 1] == U'_')))
      ++j;
    aus.Element(U"mn", t.substr(i, j - i));
    return j - 1;
  } else {
    for (const Relation& r : kRelationen) {
      if (c != r.erstes || (r.zweites != 0 && naechstes != r.zweites)) continue;
      aus.Fragment(r.fragment);
      return r.zweites != 0 ? i + 1 : i;
    }
    AnderesZeichen(c, aus);
  }
  return i;
}

// A script after a construct's end marker opens before the construct's start;
// other markers carry no script.
// A vector or determinant (several elements) as base is framed by an <mrow>.
void Emittieren(Text& t, Ausgabe& aus) {
  Klammerbaum baum(t);
  const std::vector<std::size_t> ende = KonstruktEnden(t);
  std::vector<bool> rahmenZu(t.size(), false);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool pi = t[i] == U'p' && i + 1 < t.size() && t[i + 1] == U'i';
    const std::size_t basis = IstMarke(t[i]) ? ende[i] : pi ? i + 1 : i;
    if (basis != Klammerbaum::kKeine && basis + 1 < t.size() &&
        (t[basis + 1] == U'^' || t[basis + 1] == U'_')) {
      SkriptMarkieren(t, baum, basis + 1, aus);
      if (t[i] == kVektorStart || t[i] == kDetStart) {
        aus.Fragment(U"<mrow>");
        rahmenZu[basis] = true;
      }
    }
    const std::size_t bis = ZeichenAusgeben(t, i, aus);
    if (rahmenZu[i]) aus.Fragment(U"</mrow>");
    i = bis;
  }
}

// Whether emitted fragments nest and every element of fixed arity has its
// children (a script, fraction, root or under/over element two, <msubsup>
// and <munderover> three). Only tags count: "<" stands nowhere else.
bool TagsStimmen(const Text& aus) {
  static const std::pair<std::u32string_view, std::size_t> kStellig[] = {
      {U"msup", 2},   {U"msub", 2},  {U"mfrac", 2},   {U"mroot", 2},
      {U"munder", 2}, {U"mover", 2}, {U"msubsup", 3}, {U"munderover", 3}};
  struct Offen {
    std::u32string_view name;
    std::size_t kinder;
  };
  std::vector<Offen> offen;
  const std::u32string_view text = aus;
  for (std::size_t i = text.find(U'<'); i != Text::npos; i = text.find(U'<', i + 1)) {
    const std::size_t ende = text.find(U'>', i);
    if (ende == Text::npos) return false;
    const bool zu = i + 1 < ende && text[i + 1] == U'/';
    std::u32string_view name = text.substr(i + 1 + zu, ende - i - 1 - zu);
    name = name.substr(0, name.find(U' '));
    i = ende;
    if (!zu) {
      if (!offen.empty()) ++offen.back().kinder;
      offen.push_back({name, 0});
      continue;
    }
    if (offen.empty() || offen.back().name != name) return false;
    for (const auto& [art, anzahl] : kStellig)
      if (name == art && offen.back().kinder != anzahl) return false;
    offen.pop_back();
  }
  return offen.empty();
}

// "#/#" inside a group of another "#/#": the rule that every ")(" in the
// piece separates groups gives the written output wherever that output is
// well-formed; where it is not, the inner construct keeps its own ")(".
void DreiGruppenLesen(Text& t) {
  if (t.find(kDreiGruppen) == Text::npos) return;
  Text vorher = t;
  if (!DreiGruppen(t, false)) return;
  Text probe = t;
  Ausgabe probeAus{Text()};
  Emittieren(probe, probeAus);
  if (TagsStimmen(probeAus.text())) return;
  t = std::move(vorher);
  DreiGruppen(t, true);
}

using Ersetzung = std::pair<Text, Text>;

// The finishing replacements in one scan. They are independent of each other
// (no replacement creates or hides an occurrence of another), so one scan
// that tries them at every position gives what one global pass each gives.
Text MehrfachErsetzen(const Text& text, const std::vector<Ersetzung>& liste) {
  Text neu;
  neu.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size();) {
    const Ersetzung* treffer = nullptr;
    for (const Ersetzung& e : liste)
      if (text[i] == e.first[0] && text.compare(i, e.first.size(), e.first) == 0) {
        treffer = &e;
        break;
      }
    if (treffer) {
      neu += treffer->second;
      i += treffer->first.size();
    } else {
      neu.push_back(text[i++]);
    }
  }
  return neu;
}

// "&#32;" → "&nbsp;", the middle dot → "&sdot;" and, for the prefixed form,
// "m:" before every element name the emission writes.
std::vector<Ersetzung> ErsteNachbearbeitung(bool praefix) {
  std::vector<Ersetzung> liste = {{U"&#32;", U"&nbsp;"}, {U"\u00B7", U"&sdot;"}};
  if (!praefix) return liste;
  liste.push_back({U"mstyle", U"m:mstyle"});
  for (std::u32string_view name : {U"msub", U"msup", U"msubsup", U"msqrt", U"mroot", U"mfrac", U"munder",
                                   U"mover", U"munderover", U"mrow", U"mi", U"mo", U"mn"}) {
    liste.push_back({U"<" + Text(name) + U">", U"<m:" + Text(name) + U">"});
    liste.push_back({U"</" + Text(name) + U">", U"</m:" + Text(name) + U">"});
  }
  return liste;
}

// The prefixed form's "<m:math>" and table elements (after the entities are
// back, like every step before it).
std::vector<Ersetzung> ZweiteNachbearbeitung() {
  std::vector<Ersetzung> liste = {{Text(kOeffnung), U"<m:math>"}, {U"</math>", U"</m:math>"}};
  for (std::u32string_view name : {U"mtable", U"mtd", U"mtr"}) {
    liste.push_back({U"<" + Text(name) + U">", U"<m:" + Text(name) + U">"});
    liste.push_back({U"</" + Text(name) + U">", U"</m:" + Text(name) + U">"});
  }
  return liste;
}

Text EntitaetenZurueck(const Text& aus, const Entitaeten& tabelle) {
  Text neu;
  neu.reserve(aus.size());
  for (char32_t c : aus) {
    if (IstPlatzhalter(c) && PlatzhalterSlot(c) <= int(tabelle.texte.size()))
      neu += tabelle.texte[PlatzhalterSlot(c) - 1];
    else
      neu.push_back(c);
  }
  return neu;
}

}  // namespace
}  // namespace formel

std::string MathMLUmwandeln(std::string_view formel, std::string_view modus) {
  using namespace formel;
  const bool praefix = modus != "1" && modus != "2";
  Ausgabe aus(modus == "1" ? Text(kCrLf) : modus == "2" ? Text() : Dekodieren(modus));
  aus.text() += kOeffnung;
  aus.text() += kCrLf;
  aus.Fragment(U"<mrow>");

  Text t = U"#" + Dekodieren(formel) + U"#";
  Entitaeten tabelle;
  FesteErsetzungen(t);
  EntitaetenErsetzen(t, tabelle);
  KlammerKonstrukte(t);
  OperandenKlammern(t);
  PaarKonstrukte(t);
  DreiGruppenLesen(t);
  Emittieren(t, aus);

  Text& ergebnis = aus.text();
  ergebnis += U"</mrow>";
  ergebnis += kCrLf;
  ergebnis += U"</math>";
  ergebnis += aus.trenner();
  static const std::vector<Ersetzung> kErstePlain = ErsteNachbearbeitung(false),
                                      kErstePraefix = ErsteNachbearbeitung(true),
                                      kZweite = ZweiteNachbearbeitung();
  Text fertig = EntitaetenZurueck(MehrfachErsetzen(ergebnis, praefix ? kErstePraefix : kErstePlain),
                                  tabelle);
  if (praefix) fertig = MehrfachErsetzen(fertig, kZweite);
  return Kodieren(fertig);
}

}  // namespace orvalo
