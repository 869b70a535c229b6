#pragma once
// Formula markup to presentation MathML.
//
// Formulas are written between two "$" signs in a compact plain-text markup:
// "vek(AB)" (arrow over AB), "(a+b)/(c)" (fraction), "sqr(2)", "(x)#(3)"
// (third root), "vec(1|2|3)" (column vector), "mat(a;b|c;d)" (determinant),
// "x^2", "x_1", "#/#(&sum;)(i=1)(n)" (sum with limits), "&alpha;" (any
// entity). The conversion is a fixed sequence of textual passes without a
// syntax tree; unbalanced input gives unbalanced MathML, written as it comes.
#include <string>
#include <string_view>

namespace orvalo {

// One formula (without its "$" signs) as MathML.
//  modus "1": plain <math xmlns=…> with CR LF after every fragment;
//  modus "2": plain, without separators;
//  anything else: prefixed form (<m:math>, <m:mrow> …) for pages that bind the
//  prefix "m"; the modus text itself is written after every fragment (page
//  writers pass "").
std::string MathMLUmwandeln(std::string_view formel, std::string_view modus);

// Every "$…$" span of a page replaced by its prefixed MathML, framed by the
// comments "<!--    Beginn Formel …    -->" and "<!--     Ende Formel     -->".
// The same span occurring again is replaced everywhere at once. A last "$"
// without partner leaves the rest of the page as it is.
std::string FormelnErsetzen(std::string_view seite);

}  // namespace orvalo
