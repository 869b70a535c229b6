// Ersetzen against its definition (replace the first occurrence, search again
// from the start, until none is left) on random texts over a small alphabet,
// so that occurrences overlap and replacements form new ones.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/zahltext.h"

namespace orvalo {
namespace {

std::string NachDefinition(std::string_view finde, std::string_view ersatz, std::string ziel) {
  if (finde.empty() || ersatz.find(finde) != std::string_view::npos) return ziel;
  for (std::size_t p; (p = ziel.find(finde)) != std::string::npos;)
    ziel.replace(p, finde.size(), ersatz);
  return ziel;
}

std::string Zufallstext(std::mt19937_64& zufall, std::size_t hoechstens, const char* alphabet) {
  std::string t(zufall() % (hoechstens + 1), ' ');
  std::size_t n = std::char_traits<char>::length(alphabet);
  for (char& c : t) c = alphabet[zufall() % n];
  return t;
}

TEST(ErsetzenVergleich, GleichWieWiederholtesErsetzenVonVorn) {
  std::mt19937_64 zufall(31);
  for (int i = 0; i < 200000; ++i) {
    const char* alphabet = i % 3 == 0 ? "ab" : i % 3 == 1 ? "abc" : "abc$\r\n";
    std::string finde = Zufallstext(zufall, 3, alphabet);
    std::string ersatz = Zufallstext(zufall, 3, alphabet);
    std::string ziel = Zufallstext(zufall, 24, alphabet);
    std::string erwartet = NachDefinition(finde, ersatz, ziel);
    Ersetzen(finde, ersatz, ziel);
    ASSERT_EQ(ziel, erwartet) << "'" << finde << "' -> '" << ersatz << "'";
  }
}

// Find and replacement texts that are views into the target itself.
TEST(ErsetzenVergleich, TexteAusDemZielSelbst) {
  std::string ziel = "abab", erwartet = NachDefinition("a", "b", ziel);
  Ersetzen(std::string_view(ziel).substr(0, 1), std::string_view(ziel).substr(1, 1), ziel);
  EXPECT_EQ(ziel, erwartet);
  ziel = "xyxyz";
  erwartet = NachDefinition("xy", "z", ziel);
  Ersetzen(std::string_view(ziel).substr(0, 2), std::string_view(ziel).substr(4, 1), ziel);
  EXPECT_EQ(ziel, erwartet);
}

}  // namespace
}  // namespace orvalo
