// Code points of the working text: lossless UTF-8 decoding and encoding, the
// replace-all operation over code points, and compaction.
#include "formula/formelzeichen.h"

namespace orvalo::formel {
namespace {

constexpr char32_t kRohbyteBasis = 0xDC00;

// Length of the valid UTF-8 sequence at `pos`, 0 when the byte does not start
// one (overlong forms, surrogates and values above U+10FFFF are invalid).
std::size_t SequenzLaenge(std::string_view s, std::size_t pos, char32_t& wert) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(pos);
  std::size_t laenge = 0;
  char32_t minimum = 0;
  if (c < 0x80) { wert = c; return 1; }
  if ((c & 0xE0) == 0xC0) { laenge = 2; wert = c & 0x1F; minimum = 0x80; }
  else if ((c & 0xF0) == 0xE0) { laenge = 3; wert = c & 0x0F; minimum = 0x800; }
  else if ((c & 0xF8) == 0xF0) { laenge = 4; wert = c & 0x07; minimum = 0x10000; }
  else return 0;
  if (pos + laenge > s.size()) return 0;
  for (std::size_t i = 1; i < laenge; ++i) {
    if ((b(pos + i) & 0xC0) != 0x80) return 0;
    wert = (wert << 6) | (b(pos + i) & 0x3F);
  }
  if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return 0;
  return laenge;
}

}  // namespace

Text Dekodieren(std::string_view utf8) {
  Text text;
  text.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t wert = 0;
    std::size_t laenge = SequenzLaenge(utf8, pos, wert);
    if (laenge == 0) {
      text.push_back(kRohbyteBasis + static_cast<unsigned char>(utf8[pos]));
      ++pos;
    } else {
      text.push_back(wert);
      pos += laenge;
    }
  }
  return text;
}

void Anhaengen(std::string& utf8, char32_t c) {
  if (c >= kRohbyteBasis + 0x80 && c <= kRohbyteBasis + 0xFF) {
    utf8.push_back(static_cast<char>(c - kRohbyteBasis));
  } else if (c < 0x80) {
    utf8.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
    utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
    utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c <= 0x10FFFF) {
    utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
    utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  // Internal values (placeholders, fillers) are never written.
}

std::string Kodieren(const Text& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (char32_t c : text) Anhaengen(utf8, c);
  return utf8;
}

// The result is built like a stack: characters are pushed one by one, and when
// the top of the stack ends with `finde`, that occurrence is the first one of
// the whole text (every earlier one would have been found earlier). It is
// popped, and the replacement is fed in again before the rest of the input,
// so occurrences that arise where it meets its neighbours are found as well.
void ErsetzenText(const Text& finde, const Text& ersatz, Text& ziel) {
  if (finde.empty() || ersatz.find(finde) != Text::npos) return;
  if (ziel.find(finde) == Text::npos) return;
  Text fertig;
  fertig.reserve(ziel.size());
  Text offen;  // replacement characters still to be fed, in reverse order
  const std::size_t m = finde.size();
  std::size_t i = 0;
  while (i < ziel.size() || !offen.empty()) {
    if (!offen.empty()) {
      fertig.push_back(offen.back());
      offen.pop_back();
    } else {
      fertig.push_back(ziel[i++]);
    }
    if (fertig.size() >= m && fertig.back() == finde.back() &&
        fertig.compare(fertig.size() - m, m, finde) == 0) {
      fertig.resize(fertig.size() - m);
      offen.append(ersatz.rbegin(), ersatz.rend());
    }
  }
  ziel = std::move(fertig);
}

void Verdichten(Text& text) {
  std::erase(text, kFueller);
}

std::vector<std::size_t> Vorkommen(const Text& t, std::u32string_view muster) {
  std::vector<std::size_t> liste;
  for (std::size_t p = t.find(muster); p != Text::npos; p = t.find(muster, p + 1))
    liste.push_back(p);
  return liste;
}

}  // namespace orvalo::formel
