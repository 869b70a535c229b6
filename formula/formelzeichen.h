#pragma once
// The working text of the formula conversion and its marker characters.
//
// The conversion rewrites the markup in place: every construct becomes single
// marker values ("(a)/(b)" → "§a$b%"), and a final pass writes one MathML
// fragment per value. The text is kept as code points (std::u32string).
//
// Markers, entity placeholders and the filler all lie outside Unicode, so no
// character the user types can ever be taken for one of them: "Höhe", "§ 3",
// "5 %" and "Wert?" come out as typed. Each marker keeps the code of the
// character that marked its construct in the old 8-bit conversion
// (Marke(U'%') ends a fraction); the class tests of the bracketing passes
// ("above U+00E6") read that code through Rang().
//  - entity placeholders (slot k of the entity table) rank as U+00C7 + k;
//  - the filler is a deleted position that passes skip (positions stay
//    stable while a pass runs; the text is compacted afterwards).
// Bytes of invalid UTF-8 are kept as U+DC80..U+DCFF and written back as the
// same bytes, so nothing of the input is lost.
#include <string>
#include <string_view>
#include <vector>

namespace orvalo::formel {

using Text = std::u32string;

inline constexpr char32_t kMarkenBasis = 0x110000;
inline constexpr char32_t Marke(char32_t alt) { return kMarkenBasis + alt; }

// Construct markers.
inline constexpr char32_t kBruchStart = Marke(U'\u00A7');       // §
inline constexpr char32_t kMitte = Marke(U'$');
inline constexpr char32_t kBruchEnde = Marke(U'%');
inline constexpr char32_t kWurzelStart = Marke(U'\u00B3');      // ³ root with index
inline constexpr char32_t kWurzelEnde = Marke(U'\u00B2');       // ²
inline constexpr char32_t kQuadratStart = Marke(U'?');
inline constexpr char32_t kQuadratEnde = Marke(U'&');
inline constexpr char32_t kDreiGruppen = Marke(U'\u00DE');      // "#/#"
inline constexpr char32_t kUnterZeichen = Marke(U'\u00DC');     // "/#"
inline constexpr char32_t kUeberZeichen = Marke(U'\u00DD');     // "#/"
inline constexpr char32_t kVektorStart = Marke(U'\u00EF');
inline constexpr char32_t kVektorTrenner = Marke(U'\u00F0');
inline constexpr char32_t kVektorEnde = Marke(U'\u00EE');
inline constexpr char32_t kDetStart = Marke(U'\u00F4');
inline constexpr char32_t kDetSpalte = Marke(U'\u00F5');
inline constexpr char32_t kDetZeile = Marke(U'\u00F6');
inline constexpr char32_t kDetEnde = Marke(U'\u00F7');
inline constexpr char32_t kOperatorMarke = Marke(U'\u00E4');    // ä
inline constexpr char32_t kUnterStart = Marke(U'\u2022');
inline constexpr char32_t kUnterEnde = Marke(U'\u2014');
inline constexpr char32_t kUeberStartVorher = Marke(U'\u201C');
inline constexpr char32_t kUeberEndeVorher = Marke(U'\u2122');
inline constexpr char32_t kUeberStart = Marke(U'\u201D');
inline constexpr char32_t kUeberEnde = Marke(U'\u02DC');
inline constexpr char32_t kDreiStart = Marke(U'\u0161');
inline constexpr char32_t kDreiTrenner = Marke(U'\u203A');
inline constexpr char32_t kDreiEnde = Marke(U'\u0153');
inline constexpr char32_t kIndexAuf = Marke(U'\u00F1');
inline constexpr char32_t kIndexZu = Marke(U'\u00F2');
inline constexpr char32_t kHochAuf = Marke(U'\u00FA');
inline constexpr char32_t kHochZu = Marke(U'\u00FB');
// x_1^2: the index closes and the exponent follows inside one <msubsup>.
inline constexpr char32_t kIndexHochMitte = Marke(U'\u00F3');
inline constexpr char32_t kIndexHochZu = Marke(U'\u00FD');

inline constexpr int kSichtbarePlatzhalter = 30;
inline constexpr char32_t kPlatzhalterBasis = 0x200000;
inline constexpr char32_t kFueller = 0x3FFFFF;

inline constexpr char32_t Platzhalter(int slot) { return kPlatzhalterBasis + char32_t(slot); }
inline constexpr bool IstPlatzhalter(char32_t c) {
  return c > kPlatzhalterBasis && c < kFueller;
}
inline constexpr int PlatzhalterSlot(char32_t c) { return int(c - kPlatzhalterBasis); }
inline constexpr bool IstMarke(char32_t c) { return c >= kMarkenBasis && c < kPlatzhalterBasis; }

// The code a value has for the class tests of the markup: the old code of a
// marker, U+00C7 + k for the placeholder of slot k, a character itself.
inline constexpr char32_t Rang(char32_t c) {
  return IstPlatzhalter(c) ? char32_t(0xC7 + PlatzhalterSlot(c))
         : IstMarke(c)     ? c - kMarkenBasis
                           : c;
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

// Every position where `muster` starts (overlapping ones too).
std::vector<std::size_t> Vorkommen(const Text& t, std::u32string_view muster);

// The rewriting passes, in order: fixed rewrites, entities (table filled),
// vectors/determinants/roots, bracketing of "/", "^", "_", pair constructs,
// three-group construct.
struct Entitaeten {
  std::vector<Text> texte;  // slot k at index k - 1
};
void FesteErsetzungen(Text& t);
// Only known named entities and valid numeric references become
// placeholders; any other "&" stays a character of the user's text.
void EntitaetenErsetzen(Text& t, Entitaeten& tabelle);
void KlammerKonstrukte(Text& t);
void OperandenKlammern(Text& t);
void PaarKonstrukte(Text& t);
// Returns whether a "#/#" held a whole one in a group; with nurEigeneFugen
// only the outer construct's own ")(" then separate its groups.
bool DreiGruppen(Text& t, bool nurEigeneFugen);

// The MathML block of one formula in a page, and the page conversion done
// step by step over the whole working copy for every span.
extern const std::string_view kBeginn;
// A text inside an HTML comment: every "--" is split to "- -", so no text can
// end the comment early ("x --> 0").
std::string KommentarText(std::string_view text);
std::string Block(std::string_view formel);
std::string FormelnErsetzenSchrittweise(std::string_view seite);

}  // namespace orvalo::formel
