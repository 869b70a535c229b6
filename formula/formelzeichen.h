#pragma once
// The working text of the formula conversion and its marker characters.
//
// The conversion rewrites the markup in place: every construct becomes single
// marker characters ("(a)/(b)" → "§a$b%"), and a final pass writes one MathML
// fragment per character. The markers are ordinary code points (U+00A7 "§",
// U+00DE "Þ" …), so a user who types one of them gets the construct it marks.
// The text is therefore kept as code points (std::u32string), never as bytes.
//
// Two kinds of values lie outside Unicode and so can never come from input:
//  - entity placeholders (slot k of the entity table): they behave like the
//    code point U+00C7 + k where the markup rules ask for a character class,
//    but never collide with a construct marker of the same code;
//  - the filler, a deleted position that passes skip (positions stay stable
//    while a pass runs; the text is compacted afterwards).
// Bytes of invalid UTF-8 are kept as U+DC80..U+DCFF and written back as the
// same bytes, so nothing of the input is lost.
#include <string>
#include <string_view>
#include <vector>

namespace orvalo::formel {

using Text = std::u32string;

// Construct markers.
inline constexpr char32_t kBruchStart = U'\u00A7';       // §
inline constexpr char32_t kMitte = U'$';
inline constexpr char32_t kBruchEnde = U'%';
inline constexpr char32_t kWurzelStart = U'\u00B3';      // ³ root with index
inline constexpr char32_t kWurzelEnde = U'\u00B2';       // ²
inline constexpr char32_t kQuadratStart = U'?';
inline constexpr char32_t kQuadratEnde = U'&';
inline constexpr char32_t kDreiGruppen = U'\u00DE';      // "#/#"
inline constexpr char32_t kUnterZeichen = U'\u00DC';     // "/#"
inline constexpr char32_t kUeberZeichen = U'\u00DD';     // "#/"
inline constexpr char32_t kVektorStart = U'\u00EF';
inline constexpr char32_t kVektorTrenner = U'\u00F0';
inline constexpr char32_t kVektorEnde = U'\u00EE';
inline constexpr char32_t kDetStart = U'\u00F4';
inline constexpr char32_t kDetSpalte = U'\u00F5';
inline constexpr char32_t kDetZeile = U'\u00F6';
inline constexpr char32_t kDetEnde = U'\u00F7';
inline constexpr char32_t kOperatorMarke = U'\u00E4';    // ä
inline constexpr char32_t kUnterStart = U'\u2022';
inline constexpr char32_t kUnterEnde = U'\u2014';
inline constexpr char32_t kUeberStartVorher = U'\u201C';
inline constexpr char32_t kUeberEndeVorher = U'\u2122';
inline constexpr char32_t kUeberStart = U'\u201D';
inline constexpr char32_t kUeberEnde = U'\u02DC';
inline constexpr char32_t kDreiStart = U'\u0161';
inline constexpr char32_t kDreiTrenner = U'\u203A';
inline constexpr char32_t kDreiEnde = U'\u0153';
inline constexpr char32_t kIndexAuf = U'\u00F1';
inline constexpr char32_t kIndexZu = U'\u00F2';
inline constexpr char32_t kHochAuf = U'\u00FA';
inline constexpr char32_t kHochZu = U'\u00FB';

inline constexpr int kSichtbarePlatzhalter = 30;
inline constexpr char32_t kPlatzhalterBasis = 0x200000;
inline constexpr char32_t kFueller = 0x3FFFFF;

inline constexpr char32_t Platzhalter(int slot) { return kPlatzhalterBasis + char32_t(slot); }
inline constexpr bool IstPlatzhalter(char32_t c) {
  return c > kPlatzhalterBasis && c < kFueller;
}
inline constexpr int PlatzhalterSlot(char32_t c) { return int(c - kPlatzhalterBasis); }

// The code a character has for the class tests of the markup: itself, or
// U+00C7 + k for the placeholder of slot k.
inline constexpr char32_t Rang(char32_t c) {
  return IstPlatzhalter(c) ? char32_t(0xC7 + PlatzhalterSlot(c)) : c;
}

inline constexpr bool IstBuchstabe(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
inline constexpr bool IstZiffer(char32_t c) { return c >= U'0' && c <= U'9'; }

// UTF-8 ↔ code points, lossless (invalid bytes as U+DC80..U+DCFF).
Text Dekodieren(std::string_view utf8);
void Anhaengen(std::string& utf8, char32_t c);
std::string Kodieren(const Text& text);

// Replace-all with the semantics of the system's replace operation: the first
// occurrence is replaced again and again, searching from the start, until
// none is left (so occurrences that arise at a junction are replaced too);
// nothing happens when `finde` is empty or `ersatz` contains it. Linear in
// the text for replacements that do not cascade.
void ErsetzenText(const Text& finde, const Text& ersatz, Text& ziel);

// Removes the fillers.
void Verdichten(Text& text);

// The rewriting passes, in order: fixed rewrites, entities (table filled),
// vectors/determinants/roots, bracketing of "/", "^", "_", pair constructs,
// three-group construct.
struct Entitaeten {
  std::vector<Text> texte;  // slot k at index k - 1
};
void FesteErsetzungen(Text& t);
void EntitaetenErsetzen(Text& t, Entitaeten& tabelle);
// The entity step one entity at a time over the whole text (what the fast
// path of EntitaetenErsetzen must agree with).
void EntitaetenErsetzenSchrittweise(Text& t, Entitaeten& tabelle);
void KlammerKonstrukte(Text& t);
void OperandenKlammern(Text& t);
void PaarKonstrukte(Text& t);
void DreiGruppen(Text& t);

// The MathML block of one formula in a page, and the page conversion done
// step by step over the whole working copy for every span.
extern const std::string_view kBeginn;
std::string Block(std::string_view formel);
std::string FormelnErsetzenSchrittweise(std::string_view seite);

}  // namespace orvalo::formel
