// The fraction operations on arbitrary texts: no crash or hang, and results
// of well-formed operands must agree with GMP's exact rationals.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/bruch.h"

namespace {

// "p" or "p/q" with optional "-" on p only and q > 0: the operands whose
// results the fuzzer can check exactly.
bool Wohlgeformt(const std::string& t, mpq_class& q) {
  std::size_t strich = t.find('/');
  std::string p = t.substr(0, strich);
  std::string n = strich == std::string::npos ? "1" : t.substr(strich + 1);
  auto ziffern = [](const std::string& s, bool vorzeichen) {
    std::size_t i = vorzeichen && !s.empty() && s[0] == '-' ? 1 : 0;
    if (i >= s.size() || s.size() > 60) return false;
    for (; i < s.size(); ++i)
      if (s[i] < '0' || s[i] > '9') return false;
    return true;
  };
  if (!ziffern(p, true) || !ziffern(n, false)) return false;
  mpz_class nenner(n, 10);
  if (nenner == 0) return false;
  q = mpq_class(mpz_class(p, 10), nenner);
  q.canonicalize();
  return true;
}

mpq_class Lesen(const std::string& t) {
  mpq_class q(t == "-0" ? "0" : t, 10);
  q.canonicalize();
  return q;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string alles(reinterpret_cast<const char*>(daten), groesse);
  std::size_t trenner = alles.find('\n');
  std::string a = alles.substr(0, trenner);
  std::string b = trenner == std::string::npos ? "" : alles.substr(trenner + 1);
  if (a.size() > 2000 || b.size() > 2000) return 0;
  std::string x = a, y = b;
  std::string summe = orvalo::BruchAddition(x, y);
  std::string produkt = orvalo::BruchMultiplikation(x, y);
  std::string quotient = orvalo::BruchDivision(x, y);
  std::string negativ = orvalo::BruchNegativ(a);
  std::string k = a;
  orvalo::BruchKuerzen(k);
  orvalo::BruchWert(a);
  if (a.size() <= 12) orvalo::Wurzel(a);  // trial division grows with the digits
  mpq_class qa, qb;
  if (Wohlgeformt(a, qa) && Wohlgeformt(b, qb)) {
    if (Lesen(summe) != qa + qb || Lesen(produkt) != qa * qb) std::abort();
    if (qb != 0 && Lesen(quotient) != qa / qb) std::abort();
  }
  return 0;
}
