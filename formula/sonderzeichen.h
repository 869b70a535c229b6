#pragma once
// The reference page "Formel/sonder.htm" of the formula editor: every entity
// the formula markup knows (from the converter's own table) and the special
// characters of the markup, in German. The shipped page is this text; a test
// keeps the two equal.
#include <string>

namespace orvalo {

std::string SonderzeichenSeite();

}  // namespace orvalo
