#include "formula/texseite.h"

#include <optional>

#include "common/programmverzeichnis.h"
#include "formula/entitaeten.h"
#include "formula/formelzeichen.h"
#include "formula/seitenskript.h"

namespace orvalo {
namespace {

using formel::ErsetzenText;
using formel::Text;

// Upper-case stand-ins that the later steps recognise; every blank becomes
// "?", which ends as a TeX thin space.
const std::pair<std::u32string_view, std::u32string_view> kVorbereitung[] = {
    {U"sqrt", U"SQR"}, {U"cos", U"COS"}, {U"sin", U"SIN"}, {U"tan", U"TAN"}, {U"cot", U"COT"},
    {U"abs", U"ABS"},  {U"sqr", U"SQR"}, {U"pi", U"PI"},   {U" ", U"?"},
};
const std::u32string_view kFunktionen[][2] = {
    {U"SIN", U"\\sin "}, {U"TAN", U"\\tan "}, {U"COS", U"\\cos "},
    {U"COT", U"\\cot "}, {U"LN", U"\\ln "},   {U"LOG", U"\\log "},
};
// "tsq" is the mark WurzelnUmschreiben writes and becomes "sqrt" here; "§" is the end mark TexText
// appends and is dropped; every "?" (a former blank) becomes a thin space.
const std::pair<std::u32string_view, std::u32string_view> kSchluss[] = {
    {U"\u00B7", U" \\cdot "}, {U"*", U" \\cdot "}, {U"PI", U" \\pi "}, {U"INTEGRAL", U"\\int"},
    {U"tsq", U"sqrt"},        {U"\u00A7", U""},    {U"?", U" \\, "},
};

bool Zahlzeichen(char32_t c) { return formel::IstZiffer(c) || c == U'.' || c == U','; }

void Ersetze(std::u32string_view finde, std::u32string_view ersatz, Text& s) {
  ErsetzenText(Text(finde), Text(ersatz), s);
}

// Scans forward from the "(" at auf and returns the index where the depth falls back to 0. For
// example, "(a(b))" from 0 gives 5; a "(" that never closes gives nullopt.
std::optional<std::size_t> Schliessende(const Text& s, std::size_t auf) {
  int tiefe = 0;
  for (std::size_t j = auf; j < s.size(); ++j) {
    tiefe += s[j] == U'(' ? 1 : s[j] == U')' ? -1 : 0;
    if (tiefe == 0) return j;
  }
  return std::nullopt;
}

// Mirror of Schliessende, scanning backwards from the ")" at zu.
std::optional<std::size_t> Oeffnende(const Text& s, std::size_t zu) {
  int tiefe = 0;
  for (std::size_t j = zu + 1; j-- > 0;) {
    tiefe += s[j] == U')' ? 1 : s[j] == U'(' ? -1 : 0;
    if (tiefe == 0) return j;
  }
  return std::nullopt;
}

// One "/" at p: denominator braced, "/" to a blank, numerator made "\frac".
bool BruchUmschreiben(Text& s, std::size_t p) {
  // Trace "3/4" in " 3/4§" with p=2: the "4" is braced to "{4}", the "/" becomes a blank, and "3"
  // gets " \frac {" before it and "}" after it.
  if (p + 1 < s.size() && s[p + 1] == U'(') {
    auto zu = Schliessende(s, p + 1);
    if (!zu) return false;
    s[p + 1] = U'{';
    s[*zu] = U'}';
  } else if (p + 1 < s.size() && (Zahlzeichen(s[p + 1]) || s[p + 1] == U':')) {
    std::size_t e = p + 1;
    while (e < s.size() && Zahlzeichen(s[e])) ++e;
    s.insert(e, U"}");
    s.insert(p + 1, U"{");
  }
  // Blanking the "/" lets the loop in TexText find the next one, and it ends when none is left.
  s[p] = U' ';
  const char32_t vor = p > 0 ? s[p - 1] : 0;
  if (vor == U')') {
    auto auf = Oeffnende(s, p - 1);
    if (!auf) return false;
    s[p - 1] = U'}';
    s.replace(*auf, 1, U" \\frac {");
  } else if (p >= 2 && s.compare(p - 2, 2, U"PI") == 0) {
    s.replace(p - 2, 2, U" \\frac {\\pi}");
  } else if (s.compare(p + 1, 2, U"PI") == 0) {
    s.replace(p + 1, 2, U"  {\\pi}");
  } else if (Zahlzeichen(vor) || vor == U':') {
    std::size_t b = p;
    while (b > 0 && Zahlzeichen(s[b - 1])) --b;
    s.insert(p, U"}");
    s.insert(b, U" \\frac {");
  }
  return true;
}

bool WurzelnUmschreiben(Text& s) {
  // The search starts over each time; this ends because " \tsq " contains no "SQR".
  for (std::size_t p = s.find(U"SQR"); p != Text::npos; p = s.find(U"SQR")) {
    if (p + 3 < s.size() && s[p + 3] == U'(') {
      auto zu = Schliessende(s, p + 3);
      if (!zu) return false;
      s[p + 3] = U'{';
      s[*zu] = U'}';
    }
    s.replace(p, 3, U" \\tsq ");
  }
  return true;
}

// Escapes the four characters that matter in text and in double-quoted attributes; an apostrophe
// is left as it is.
std::string HtmlText(std::string_view text) {
  std::string aus;
  for (char c : text) {
    switch (c) {
      case '&': aus += "&amp;"; break;
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '"': aus += "&quot;"; break;
      default: aus += c;
    }
  }
  return aus;
}

// The former applet block: the TeX in a box of the applet's size, colours and
// alignment, typeset by MathJax from the installed web folder.
std::string FormelBlock(const std::string& tex, const TexEinstellungen& e) {
  std::string stil = "display:table-cell; width:" + HtmlText(e.breite) +
                     "px; height:" + HtmlText(e.hoehe) + "px; text-align:" + HtmlText(e.halign) +
                     "; vertical-align:" + HtmlText(e.valign) + "; background-color:#" +
                     HtmlText(e.formelFarbe);
  // Only modes 2 and 3 set a font size, so any other mode leaves it to the page.
  if (e.modus == 2 || e.modus == 3) stil += "; font-size:" + HtmlText(e.schriftgroesse1) + "px";
  return "<div id=\"eqn1\" style=\"" + stil + "\">\\[" + HtmlText(tex) + "\\]</div>\r\n" +
         "<script src=\"" +
         DateiUrl(WebVerzeichnis() / "node_modules" / "mathjax" / "es5" / "tex-chtml.js") +
         "\" id=\"MathJax-script\"></script>\r\n";
}

}  // namespace

std::string TexText(std::string_view formel) {
  // Entities become their characters, which MathJax's TeX input sets; a "&"
  // that is left would be TeX's alignment sign and is written "\&".
  Text s = U" " + formel::Dekodieren(EntitaetenAlsZeichen(formel)) + U"\u00A7";
  for (const auto& [finde, ersatz] : kVorbereitung) Ersetze(finde, ersatz, s);
  for (std::size_t p = s.find(U'/'); p != Text::npos; p = s.find(U'/'))
    if (!BruchUmschreiben(s, p)) return {};
  // "#" is dropped only after the fractions are done, so "a#b" gives "ab".
  Ersetze(U"#", U"", s);
  if (!WurzelnUmschreiben(s)) return {};
  for (const auto& f : kFunktionen) {
    Ersetze(f[0], U"\\#", s);
    Ersetze(U"\\#", f[1], s);
  }
  for (const auto& [finde, ersatz] : kSchluss) Ersetze(finde, ersatz, s);
  Text mitUnd;
  for (char32_t c : s) {
    if (c == U'&') mitUnd.push_back(U'\\');
    mitUnd.push_back(c);
  }
  return formel::Kodieren(mitUnd);
}

// An empty TeX result returns at once, so block and seite stay empty as well.
TexSeite TexSeiteErzeugen(std::string_view formel, const TexEinstellungen& einstellungen) {
  TexSeite ergebnis;
  ergebnis.tex = TexText(formel);
  if (ergebnis.tex.empty()) return ergebnis;
  ergebnis.block = FormelBlock(ergebnis.tex, einstellungen);
  // The page background comes from seitenFarbe, while the formula box uses formelFarbe.
  ergebnis.seite = "<html>\r\n<BODY BGCOLOR = \"#" + HtmlText(einstellungen.seitenFarbe) +
                   "\">\r\n<BODY>\r\n" + ergebnis.block + "</BODY></html>\r\n";
  return ergebnis;
}

}  // namespace orvalo
