#pragma once
// A formula as TeX, and the small page that shows it.
//
// The formula is typed in everyday notation ("3/4+5/6", "sqrt(x^2+1)",
// "sin(x)·cos(x)", "pi/2") and rewritten into TeX by fixed replacement steps
// (" \,  \frac {3} {4}+ \frac {5} {6}"). The page shows the TeX with MathJax's
// TeX input from the installed web folder.
#include <string>
#include <string_view>

namespace orvalo {

// Settings of the formula editor that go into the page: texts written as
// they are (font sizes and pixel sizes), colours as six hex digits.
struct TexEinstellungen {
  std::string schriftgroesse1 = "14", schriftgroesse2 = "10", schriftgroesse3 = "8",
              schriftgroesse4 = "8";
  std::string breite = "300", hoehe = "50";
  std::string halign = "center", valign = "middle";
  std::string formelFarbe = "FFFFFF", seitenFarbe = "FFFFE7";
  int modus = 2;  // 2 and 3 write the font size
};

struct TexSeite {
  std::string tex;    // the TeX text (empty: unbalanced parentheses)
  std::string block;  // the part of the page that shows the formula
  std::string seite;  // the whole page, CR LF line ends (empty with tex)
};

// The TeX text alone; empty when a fraction part or a root argument has
// unbalanced parentheses.
std::string TexText(std::string_view formel);

TexSeite TexSeiteErzeugen(std::string_view formel, const TexEinstellungen& einstellungen);

}  // namespace orvalo
