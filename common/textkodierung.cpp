/*
 * Converts between UTF-8 and Windows-1252 and upper-cases UTF-8 text. NachUtf8 keeps valid UTF-8
 * unchanged and otherwise reads each byte as Windows-1252, looking up 0x80..0x9F in the table.
 * NachWindows1252 decodes with NaechstesZeichen and maps back through the same table, so both
 * directions share one mapping. ZeichenAnhaengen encodes a code point for NachUtf8 and for
 * Grossbuchstaben.
 */
#include "common/textkodierung.h"

#include <array>

namespace orvalo {
namespace {

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kCp1252Hoch = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Cp1252NachUnicode(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) {
    char32_t c = kCp1252Hoch[b - 0x80];
    return c ? c : b;  // unassigned bytes keep their value (as C1 controls)
  }
  return b;
}

}  // namespace

void ZeichenAnhaengen(std::string& s, char32_t c) {
  // Example: 0xE4 is below 0x800, so it takes two bytes, 0xC0 | (0xE4 >> 6) = 0xC3 and 0x80 | 0x24
  // = 0xA4.
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t NaechstesZeichen(std::string_view s, std::size_t& pos) {
  auto b = static_cast<unsigned char>(s[pos]);
  // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; a continuation
  // byte or 0xF8..0xFF gives 0.
  int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (laenge == 0 || pos + laenge > s.size()) {
    ++pos;
    // A bad or cut-off sequence yields the lead byte itself and moves on by one, so decoding picks
    // up again at the next byte; NachWindows1252 writes such values back as the same byte.
    return b;
  }
  char32_t c = laenge == 1 ? b : laenge == 2 ? (b & 0x1F) : laenge == 3 ? (b & 0x0F) : (b & 0x07);
  for (int i = 1; i < laenge; ++i) {
    auto f = static_cast<unsigned char>(s[pos + i]);
    if ((f & 0xC0) != 0x80) {
      ++pos;
      return b;
    }
    c = (c << 6) | (f & 0x3F);
  }
  pos += laenge;
  return c;
}

bool IstGueltigesUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) { ++i; continue; }
    int laenge = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // 0xC0 and 0xC1 could only start two-byte forms of code points below 0x80, and leads above
    // 0xF4 pass U+10FFFF.
    if (laenge == 0 || b == 0xC0 || b == 0xC1 || b > 0xF4 || i + laenge > s.size()) return false;
    for (int k = 1; k < laenge; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += laenge;
  }
  return true;
}

std::string NachUtf8(std::string_view bytes) {
  // Text that is valid UTF-8, plain ASCII included, is taken as UTF-8 even if it was meant as
  // Windows-1252.
  if (IstGueltigesUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (unsigned char b : bytes) ZeichenAnhaengen(out, Cp1252NachUnicode(b));
  return out;
}

std::string NachWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = NaechstesZeichen(utf8, pos);
    // Code points below 0x80 and 0xA0..0xFF have the same value in Windows-1252 and are written as
    // one byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char ersatz = '?';
    // The zero entries of the table never match, because c is at least 0x80 here.
    for (std::size_t i = 0; i < kCp1252Hoch.size(); ++i)
      if (kCp1252Hoch[i] == c) ersatz = static_cast<char>(0x80 + i);
    // Code points 0x80..0x9F, from bytes that did not decode or from the unassigned slots, are
    // written back as that byte, which keeps the round trip of every byte.
    if (c >= 0x80 && c < 0xA0) ersatz = static_cast<char>(c);  // undecodable byte kept
    out += ersatz;
  }
  return out;
}

std::string Grossbuchstaben(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = NaechstesZeichen(utf8, pos);
    // Besides ASCII, only the Latin-1 small letters move down by 32, 0xFF becomes U+0178, and the
    // three letters below drop by one; every other character, 0xDF included, stays as it is.
    if (c >= 'a' && c <= 'z') c -= 32;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 32;  // à..þ without ÷
    else if (c == 0xFF) c = 0x178;
    else if (c == 0x161 || c == 0x17E || c == 0x153) c -= 1;  // š ž œ
    ZeichenAnhaengen(out, c);
  }
  return out;
}

}  // namespace orvalo
