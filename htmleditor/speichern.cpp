/*
 * Decides what saving the editor's text writes, and writes it. SpeicherplanFuer converts the text
 * to the form's line end and lists the files. A .htx page is stored as typed, and its .htm gets
 * the MathMLSeite conversion; an .htm or .html page is converted in place only when
 * DeklariertMathML finds the prefix. SeiteSpeichern encodes the entries in order with one shared
 * DateiForm, so a switch to UTF-8 made by Kodieren applies to every later entry.
 */
#include "htmleditor/speichern.h"

#include "formula/seitenskript.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

// Case folding is ASCII only, and unequal lengths fail at once.
bool GleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool IstHtx(const fs::path& datei) { return GleichOhneGross(datei.extension().string(), ".htx"); }

fs::path HtmNeben(const fs::path& htx) {
  fs::path htm = htx;
  return htm.replace_extension(".htm");
}

bool DeklariertMathML(std::string_view text) {
  constexpr std::string_view kPraefix = "xmlns:m=";
  // Every offset is tried without regard to case, so "XMLNS:m=" matches wherever it appears in the
  // text.
  for (std::size_t i = 0; i + kPraefix.size() <= text.size(); ++i)
    if (GleichOhneGross(text.substr(i, kPraefix.size()), kPraefix)) return true;
  return false;
}

std::string HtmAusHtx(std::string_view htx, std::string_view zeilenende) {
  return MathMLSeite(htx) + std::string(zeilenende);
}

Speicherplan SpeicherplanFuer(const fs::path& datei, std::string_view editorText,
                              std::string_view zeilenende) {
  std::string text = MitZeilenende(editorText, zeilenende);
  Speicherplan plan;
  if (IstHtx(datei)) {
    plan.ziel = HtmNeben(datei);
    // Built from the text in the file's line ends, before that text is moved into the first entry.
    std::string htm = HtmAusHtx(text, zeilenende);
    plan.dateien.push_back({datei, std::move(text)});
    plan.dateien.push_back({plan.ziel, std::move(htm)});
    return plan;
  }
  plan.ziel = datei;
  // Compared without regard to case, so "SEITE.HTML" qualifies.
  const std::string endung = datei.extension().string();
  if ((GleichOhneGross(endung, ".htm") || GleichOhneGross(endung, ".html")) && DeklariertMathML(text))
    text = MathMLSeite(text);
  plan.dateien.push_back({datei, std::move(text)});
  return plan;
}

Speicherergebnis SeiteSpeichern(const fs::path& datei, std::string_view editorText,
                                DateiForm& form) {
  Speicherplan plan = SpeicherplanFuer(datei, editorText, form.zeilenende);
  Speicherergebnis ergebnis{plan.ziel, std::nullopt};
  for (const Schreibauftrag& auftrag : plan.dateien) {
    std::string bytes = Kodieren(auftrag.text, form, IstAuszeichnung(auftrag.datei));
    // A failed write does not stop the loop; later files are still tried, and only the first
    // failure is reported.
    if (!SeiteSchreiben(auftrag.datei, bytes) && !ergebnis.fehler) ergebnis.fehler = auftrag.datei;
  }
  return ergebnis;
}

}  // namespace orvalo
