// libFuzzer target of the formula converter: any bytes as a formula in all
// three output forms, as a page for FormelnErsetzen (which must agree with the
// step-by-step form), and as TeX input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/formelzeichen.h"
#include "formula/mathml.h"
#include "formula/texseite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  for (std::string_view modus : {"", "1", "2"}) {
    std::string aus = orvalo::MathMLUmwandeln(text, modus);
    if (aus.empty()) std::abort();
  }
  if (orvalo::FormelnErsetzen(text) != orvalo::formel::FormelnErsetzenSchrittweise(text))
    std::abort();
  orvalo::TexText(text);
  return 0;
}
