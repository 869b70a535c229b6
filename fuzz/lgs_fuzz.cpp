// libFuzzer target of the linear-algebra readers: any bytes as a stored
// system (.gls) and as stored matrices (.MTX), raw and as the file reader
// decodes them. A .gls text read, written and read again must give the same
// fields (with "," written as "."); short inputs are also solved as
// "Berechnen" would (Gauss with check, Cramer) and run through every matrix
// operation, which must not crash whatever the fields hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/textkodierung.h"
#include "linalg/gls_datei.h"
#include "linalg/gls_seite.h"
#include "linalg/matrix.h"
#include "linalg/mtx_datei.h"
#include "numbers/zahltext.h"

namespace {

void System(std::string_view text, bool rechnen) {
  orvalo::GlsGelesen gelesen = orvalo::GlsTextLesen(text);
  orvalo::GlsEingabe eingabe;
  eingabe.felder = gelesen.felder;
  if (gelesen.n) eingabe.n = *gelesen.n;
  orvalo::GlsGelesen wieder = orvalo::GlsTextLesen(orvalo::GlsDateiText(eingabe));
  if (wieder.n != eingabe.n) std::abort();
  for (int r = 0; r < orvalo::kGlsZeilen; ++r)
    for (int k = 0; k < orvalo::kGlsFelder; ++k) {
      std::string feld = gelesen.felder[r][k];
      orvalo::Ersetzen(",", ".", feld);
      if (wieder.felder[r][k] != feld) std::abort();
    }
  if (!rechnen) return;
  orvalo::GlsFenster fenster;
  fenster.eingabe = eingabe;
  fenster.optionen.cramer = true;
  orvalo::Berechnen(fenster);
  fenster.optionen.ganzzahligeFaktoren = false;
  fenster.optionen.verkuerzt = true;
  orvalo::Berechnen(fenster);
}

void Matrizen(std::string_view text, bool rechnen) {
  orvalo::MatrixFenster fenster;
  orvalo::MtxTextLesen(text, fenster);
  if (fenster.n < 2 || fenster.n > 10) std::abort();
  if (!rechnen) return;
  for (int b = 0; b <= static_cast<int>(orvalo::MatrixBefehl::CE); ++b)
    orvalo::MatrixAusfuehren(fenster, static_cast<orvalo::MatrixBefehl>(b), ",");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
  const std::string text = orvalo::NachUtf8(bytes);
  // Digits of a field grow with the elimination; a few hundred input bytes
  // keep one run short.
  const bool rechnen = groesse <= 600;
  System(bytes, false);
  System(text, rechnen);
  Matrizen(bytes, false);
  Matrizen(text, rechnen);
  return 0;
}
