/*
 * Builds the editor's fixed texts from lists of lines joined by Zeilen, which ends every line, the
 * last one included, with CR LF. The two page templates share the content-type and author lines
 * and differ in frame, body indentation and the version passed to Generator. The formula block
 * wraps the MathML that MathMLUmwandeln makes from the selected text in comment and font lines.
 */
#include "htmleditor/vorlagen.h"

#include <initializer_list>

#include "formula/mathml.h"

namespace orvalo {
namespace {

constexpr std::string_view kContentType =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">";
constexpr std::string_view kAuthor = "<META NAME=\"Author\" CONTENT=\"...\">";

std::string Generator(std::string_view version) {
  return "<META NAME=\"GENERATOR\" CONTENT=\"Calvio " + std::string(version) + "\">";
}

std::string Zeilen(std::initializer_list<std::string_view> zeilen) {
  std::string text;
  // An empty list gives an empty string; an entry of one blank becomes the blank line inside the
  // body.
  for (std::string_view z : zeilen) text.append(z).append("\r\n");
  return text;
}

}  // namespace

std::string SeitenVorlage() {
  const std::string generator = Generator("6.1");
  return Zeilen({"<HTML>", "<HEAD>", kContentType, kAuthor, generator, "<TITLE>...</TITLE>",
                 "</HEAD>", " <BODY BGCOLOR = \"#FFFFFF\">", " ", " </BODY>", " </HTML>"});
}

std::string MathMLVorlage() {
  const std::string generator = Generator("6.3");
  return Zeilen({"<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">", "<HEAD>", kContentType,
                 "<OBJECT", "   Id = MathPlayer",
                 "   CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"", ">", "</OBJECT>",
                 "<?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >", kContentType, kAuthor,
                 generator, "<TITLE>...</TITLE>", "</HEAD>", "<BODY BGCOLOR = \"#FFFFFF\">", " ",
                 "</BODY>", "</HTML>"});
}

std::string FormelBlock(std::string_view formel) {
  std::string f(formel);
  // The formula text is copied into the opening comment as it stands, with two blanks on each
  // side.
  return "\r\n<!-- Beginn Formel:  " + f + "  -->\r\n<font size=\"\" face=\"\">\r\n" +
         MathMLUmwandeln(f, "") + "\r\n</font>\r\n<!--  ----------Ende Formel-------------  -->\r\n";
}

}  // namespace orvalo
