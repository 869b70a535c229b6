/*
 * Reads and writes the editor settings through the table kFelder. Each row ties one line position
 * to a member pointer and an allowed range, and the first row (no member) stands for the layout.
 * The reader walks rows and lines together and replaces a default only with a valid number inside
 * the row's range. The writer puts the layout first, then every row that has a member. Loading
 * gives all defaults when the file cannot be read.
 */
#include "htmleditor/einstellungen.h"

#include <charconv>
#include <optional>
#include <vector>

#include "common/textdatei.h"

namespace orvalo {
namespace {

// Accepts one whole decimal number with optional blanks or tabs around it. "  42\t" gives 42,
// while "4x", "" or a number too large for int gives nullopt.
std::optional<int> Zahl(std::string zeile) {
  while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.pop_back();
  std::size_t a = zeile.find_first_not_of(" \t");
  if (a == std::string::npos) return std::nullopt;
  int wert = 0;
  const char* ende = zeile.data() + zeile.size();
  auto [p, fehler] = std::from_chars(zeile.data() + a, ende, wert);
  if (fehler != std::errc() || p != ende) return std::nullopt;
  return wert;
}

// One row per line of the file: where the value lives and what it may be.
struct Feld {
  int QuillonEinstellungen::*wert;
  int min;
  int max;
};
constexpr int kGross = 1'000'000;
const Feld kFelder[] = {
    {nullptr, 1, 4},  // layout type: held as Ansicht, see below
    {&QuillonEinstellungen::fensterzustand, 0, 2},
    {&QuillonEinstellungen::breite, 300, kGross},
    {&QuillonEinstellungen::hoehe, 300, kGross},
    {&QuillonEinstellungen::oben, -kGross, kGross},
    {&QuillonEinstellungen::links, -kGross, kGross},
    {&QuillonEinstellungen::browserBreite, 300, kGross},
    {&QuillonEinstellungen::browserHoehe, 300, kGross},
};

}  // namespace

QuillonEinstellungen EinstellungenAusText(std::string_view text) {
  QuillonEinstellungen e;
  const std::vector<std::string> zeilen = Zeilen(text);
  for (std::size_t i = 0; i < std::size(kFelder) && i < zeilen.size(); ++i) {
    std::optional<int> z = Zahl(zeilen[i]);
    // For example, a width line "250" is below the minimum of 300 and is skipped, so breite stays
    // 9000.
    if (!z || *z < kFelder[i].min || *z > kFelder[i].max) continue;
    if (kFelder[i].wert) e.*kFelder[i].wert = *z;
    else e.ansicht = static_cast<Ansicht>(*z);
  }
  return e;
}

std::string EinstellungenText(const QuillonEinstellungen& e) {
  std::string text = std::to_string(static_cast<int>(e.ansicht)) + "\r\n";
  for (const Feld& f : kFelder)
    if (f.wert) text += std::to_string(e.*f.wert) + "\r\n";
  return text;
}

QuillonEinstellungen EinstellungenLaden(const std::filesystem::path& datei) {
  std::optional<std::string> text = TextDateiLesen(datei);
  return text ? EinstellungenAusText(*text) : QuillonEinstellungen{};
}

bool EinstellungenSpeichern(const std::filesystem::path& datei, const QuillonEinstellungen& e) {
  return TextDateiSchreiben(datei, EinstellungenText(e), Kodierung::Windows1252);
}

}  // namespace orvalo
