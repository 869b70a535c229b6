// FormelnErsetzen: every "$…$" span of a page becomes its MathML block.
//
// The page is searched from left to right for pairs of "$"; after a pair the
// search skips one character. Each span found replaces every occurrence of
// itself in a working copy (the replace-all operation), so a formula written
// twice is converted once. An occurrence of "$f$" in the working copy is a
// stretch between two "$" that are still there; a replaced span takes its two
// "$" with it, so "$a$a$" converts only the first "a".
#include <unordered_map>
#include <vector>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"

namespace orvalo {
namespace formel {
namespace {

}  // namespace

const std::string_view kBeginn = "<!--    Beginn Formel ";

std::string KommentarText(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (char c : text) {
    if (c == '-' && !aus.empty() && aus.back() == '-') aus += ' ';
    aus += c;
  }
  return aus;
}

std::string Block(std::string_view formel) {
  std::string block(kBeginn);
  block += KommentarText(formel);
  block += "    -->\r\n";
  block += MathMLUmwandeln(formel, "");
  block += "\r\n<!--     Ende Formel     -->";
  return block;
}

// The steps as written, over the whole working copy for every span.
std::string FormelnErsetzenSchrittweise(std::string_view seite) {
  const Text suche = Dekodieren(seite);
  Text arbeit = suche;
  for (std::size_t start = 0;;) {
    std::size_t erstes = suche.find(U'$', start);
    if (erstes == Text::npos) break;
    std::size_t zweites = suche.find(U'$', erstes + 1);
    if (zweites == Text::npos) break;
    Text spanne = suche.substr(erstes, zweites - erstes + 1);
    std::string formel = Kodieren(spanne.substr(1, spanne.size() - 2));
    ErsetzenText(spanne, Dekodieren(Block(formel)), arbeit);
    start = zweites + 2;
  }
  return Kodieren(arbeit);
}

}  // namespace formel

// The same in one pass. Blocks contain no "$", so after replacements the
// stretch between two remaining "$" is either an original stretch of the page
// or contains a whole block; the latter can equal a later formula only when
// that formula itself holds a block's opening comment (then the steps run as
// written).
std::string FormelnErsetzen(std::string_view seite) {
  std::vector<std::size_t> dollar;
  for (std::size_t p = seite.find('$'); p != std::string_view::npos; p = seite.find('$', p + 1))
    dollar.push_back(p);
  if (dollar.size() < 2) return std::string(seite);
  // Stretch k (1 … n−1) lies between dollar[k − 1] and dollar[k].
  auto strecke = [&](std::size_t k) {
    return seite.substr(dollar[k - 1] + 1, dollar[k] - dollar[k - 1] - 1);
  };
  std::unordered_map<std::string_view, std::vector<std::size_t>> gleiche;
  for (std::size_t k = 1; k < dollar.size(); ++k) {
    if (strecke(k).find(formel::kBeginn) != std::string_view::npos)
      return formel::FormelnErsetzenSchrittweise(seite);
    gleiche[strecke(k)].push_back(k);
  }
  std::vector<bool> da(dollar.size(), true);     // "$" still in the working copy
  std::vector<int> ersetzt(dollar.size(), -1);  // stretch → index of its block
  std::vector<std::string> bloecke;
  std::unordered_map<std::string_view, int> blockVon;
  std::size_t i = 0;  // the next "$" at or after the search start
  while (i + 1 < dollar.size()) {
    std::string_view formel = strecke(i + 1);
    std::vector<std::size_t>& stellen = gleiche[formel];
    for (std::size_t k : stellen) {
      if (!da[k - 1] || !da[k]) continue;
      auto [it, neu] = blockVon.try_emplace(formel, int(bloecke.size()));
      if (neu) bloecke.push_back(formel::Block(formel));
      ersetzt[k] = it->second;
      da[k - 1] = da[k] = false;
    }
    stellen.clear();  // what was not replaced now stays blocked for good
    std::size_t weiter = dollar[i + 1] + 2;
    for (i += 2; i < dollar.size() && dollar[i] < weiter;) ++i;
  }
  std::string aus(seite.substr(0, dollar[0]));
  for (std::size_t j = 0; j < dollar.size(); ++j) {
    if (da[j]) aus += '$';
    std::size_t bis = j + 1 < dollar.size() ? dollar[j + 1] : seite.size();
    if (j + 1 < dollar.size() && ersetzt[j + 1] >= 0)
      aus += bloecke[std::size_t(ersetzt[j + 1])];
    else
      aus += seite.substr(dollar[j] + 1, bis - dollar[j] - 1);
  }
  return aus;
}

}  // namespace orvalo
