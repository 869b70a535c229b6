#pragma once
// The character entities that the formula markup knows.
//
// "&alpha;" in a formula is written as the operator <mo>&alpha;</mo>. Only the
// names of this table and numeric references to characters that XML allows
// ("&#960;", "&#x3C0;") count as entities; every other "&" is a character of
// the user's text and reaches the page as "&amp;". The reference page of the
// formula editor is written from the same table.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orvalo {

struct Entitaet {
  std::string_view name;         // without "&" and ";"
  char32_t zeichen;              // the code point it stands for
  std::string_view gruppe;       // heading of the reference page
  std::string_view bedeutung;    // German description
  std::string_view gleich = {};  // a short form's entity of the pages ("neq" → "ne")
};

std::span<const Entitaet> BekannteEntitaeten();

// The entity with this name (case-sensitive), or nullptr.
const Entitaet* EntitaetNamens(std::u32string_view name);

// The entity as the pages get it: a short form becomes the entity that every
// browser knows ("&neq;" → "&ne;"), anything else stays as it is.
std::u32string EntitaetFuerSeite(std::u32string_view entitaet);

// Length of the entity that starts with the "&" at `pos` ("&alpha;" gives 7),
// 0 when the text there is no known entity or valid numeric reference.
std::size_t EntitaetLaenge(std::u32string_view text, std::size_t pos);

// The text with every known entity and valid numeric reference replaced by
// its character ("&alpha;" → "α"), for outputs that are not markup (TeX).
std::string EntitaetenAlsZeichen(std::string_view utf8);

// True for code points that XML 1.0 allows as characters.
bool XmlZeichen(char32_t c);

}  // namespace orvalo
