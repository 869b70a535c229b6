/*
 * Reads equation-system fields into exact GMP fractions or doubles and makes their page texts.
 * ExaktLesen drops blanks and tabs, then takes a numerator and an optional nonzero denominator
 * through GanzeZahl. It keeps the typed text only when the whole field was read and EinfacheForm
 * accepts it; otherwise it shows BruchText of the value. DezimalLesen tries BruchWert, falls back
 * to ZahlLesen, and shows DezimalText.
 */
#include "linalg/gls_zahlen.h"

#include <cmath>
#include <cstddef>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Reads "[sign]digits" at pos; false (pos unchanged) when there are no digits.
bool GanzeZahl(std::string_view t, std::size_t& pos, mpz_class& z) {
  std::size_t i = pos;
  bool negativ = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
  std::size_t anfang = i;
  while (i < t.size() && IstZiffer(t[i])) ++i;
  if (i == anfang) return false;
  if (i - anfang <= 18) {  // the usual entry: no detour through GMP's parser
    unsigned long wert = 0;
    for (std::size_t k = anfang; k < i; ++k) wert = wert * 10 + static_cast<unsigned long>(t[k] - '0');
    z = wert;
  } else {
    z.set_str(std::string(t.substr(anfang, i - anfang)), 10);
  }
  if (negativ) z = -z;
  pos = i;
  return true;
}

// True only for "[-]digits" or "[-]digits/digits": "-3/6" passes; "3/", "/4" and "3/4/5" fail.
bool EinfacheForm(std::string_view t) {
  std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
  std::size_t ziffern = 0, strich = 0, nenner = 0;
  for (; i < t.size(); ++i) {
    if (IstZiffer(t[i])) {
      (strich ? nenner : ziffern)++;
    } else if (t[i] == '/' && strich == 0) {
      strich = 1;
    } else {
      return false;
    }
  }
  return ziffern > 0 && (strich == 0 || nenner > 0);
}

}  // namespace

std::string BruchText(const mpq_class& wert) {
  // mpz_sizeinbase may count one digit too many. The +3 covers the sign, "/" and the terminator,
  // and the string is cut at the first NUL.
  std::string text(mpz_sizeinbase(wert.get_num_mpz_t(), 10) +
                       mpz_sizeinbase(wert.get_den_mpz_t(), 10) + 3,
                   '\0');
  mpq_get_str(text.data(), 10, wert.get_mpq_t());
  text.resize(text.find('\0'));
  return text;
}

std::string DezimalText(double wert) {
  std::string t = StrZahl(wert);
  Ersetzen(" ", "", t);
  Ersetzen(",", ".", t);
  // ".5" becomes "0.5" and "-.25" becomes "-0.25".
  if (t.rfind("-.", 0) == 0) t.insert(1, "0");
  if (!t.empty() && t[0] == '.') t.insert(0, "0");
  return t;
}

Eintrag<mpq_class> ExaktLesen(std::string_view feld) {
  std::string t;
  for (char c : feld)
    if (c != ' ' && c != '\t') t += c;
  Eintrag<mpq_class> e;
  std::size_t pos = 0;
  mpz_class zaehler, nenner = 1;
  if (!GanzeZahl(t, pos, zaehler)) return e;  // no leading number: 0
  if (pos < t.size() && t[pos] == '/') {
    std::size_t nach = pos + 1;
    mpz_class n;
    // "3/0" leaves pos at the "/", so the value is 3 and the text is "3".
    if (GanzeZahl(t, nach, n) && n != 0) {
      nenner = n;
      pos = nach;
    }
  }
  e.wert = mpq_class(zaehler, nenner);
  // The two-argument constructor does not reduce, so "3/-6" becomes -1/2 here; because it fails
  // EinfacheForm, it is shown as "-1/2".
  if (nenner != 1) e.wert.canonicalize();
  std::string_view getippt(t);
  if (getippt[0] == '+') getippt.remove_prefix(1);
  e.text = pos == t.size() && EinfacheForm(getippt) ? std::string(getippt) : BruchText(e.wert);
  return e;
}

Eintrag<double> DezimalLesen(std::string_view feld) {
  std::string t(feld);
  Ersetzen(",", ".", t);
  double wert = BruchWert(t);
  if (!std::isfinite(wert)) wert = ZahlLesen(t);
  if (wert == 0) wert = 0;  // no "-0"
  return {wert, DezimalText(wert)};
}

}  // namespace orvalo
