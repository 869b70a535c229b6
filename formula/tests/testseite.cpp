// Writes a result page in the form the page writers use: the page frame with
// the script line after "<?IMPORT …>", a dozen formulas converted by
// FormelnErsetzen, and a world embedded like the geometry report's graphic.
// The browser tests in web/tests open it.
#include <fstream>
#include <iostream>

#include "formula/mathml.h"
#include "formula/seitenskript.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: formula_testseite SEITE.htm WELT.wrl\n";
    return 2;
  }
  const char* formeln[] = {
      "cos &alpha; = ( vek(a ) * vek(b ) )/( | vek(a ) | * | vek(b ) | )",
      "(x)#(3) = sqr(2)",
      "vek(OP) = vec(1|0|2) + t * vec(3|-1|4)",
      "D = mat(a;b|c;d) = ad - bc",
      "x^2 = 4",
      "x_1 + x_2 = 5",
      "#/#(&sum;)(i=1)(n) i",
      "1/2x",
      "over(AB)",
      "(a+b)/(c+d) &ne; &lambda;",
      "d = (|2 * 1 - 3|)/(sqr(14))",
      "(x)#/(y) + (a)/#(b) >= 0",
  };
  std::string seite =
      "<HTML XMLNS:m=\"http://www.w3.org/1998/Math/MathML\">\r\n<HEAD>\r\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
      "   <OBJECT\r\n      Id = MathPlayer\r\n"
      "      CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"\r\n   >\r\n   </OBJECT>\r\n"
      "   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n" +
      orvalo::SeitenSkriptZeile() +
      "\r\n<TITLE>Formeln</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR = \"#FFFFFF\">\r\n";
  for (const char* f : formeln) seite += std::string("<p class='formel'>$") + f + "$</p>\r\n";
  seite += "<center>\r\n<embed WIDTH='100%' HEIGHT='350'\r\nSRC = '" +
           std::string(argv[2]) + "'>\r\n<br>\r\n</center>\r\n</BODY>\r\n</HTML>\r\n";
  std::ofstream(argv[1], std::ios::binary) << orvalo::FormelnErsetzen(seite);
  return std::cout ? 0 : 1;
}
