// quillon's page conversion on arbitrary bytes as a ".htx" page, in memory:
// what `quillon --convert SEITE.htx` does between reading and writing
// (HtxUmwandeln: the file's form, the raw text, HtmAusHtx, Kodieren), and
// what "Speichern" of the editor stores for a .htx and for a .htm page
// (SpeicherplanFuer on the text as the editor holds it). No crash, hang or
// sanitizer report; the .htm ends with the page's line end, stays valid
// UTF-8 (no character cut in half), its encoding keeps the page's form, and a
// UTF-8 page reads back to the same text. Seeds: the shipped pages of data/,
// the page templates and the .htx texts of the tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/textkodierung.h"
#include "htmleditor/seitendatei.h"
#include "htmleditor/speichern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

  // quillon --convert seite.htx
  orvalo::DateiForm form = orvalo::DateiZerlegen(bytes, "seite.htx").form;
  const std::string htm = orvalo::HtmAusHtx(orvalo::RohText(bytes), form.zeilenende);
  if (!htm.ends_with(form.zeilenende)) std::abort();
  if (!orvalo::IstGueltigesUtf8(htm)) std::abort();
  const orvalo::DateiForm vorher = form;
  const std::string geschrieben = orvalo::Kodieren(htm, form, true);
  if (form.kodierung != vorher.kodierung || form.bom != vorher.bom) std::abort();
  if (form.kodierung == orvalo::Kodierung::Utf8 && orvalo::RohText(geschrieben) != htm) std::abort();

  // "Speichern" in the editor: the text with "\n" line ends, stored as .htx
  // (the .htm beside it converted) and as a .htm page.
  const orvalo::GeleseneDatei gelesen = orvalo::DateiZerlegen(bytes, "seite.htx");
  const orvalo::Speicherplan htx = orvalo::SpeicherplanFuer("/d/seite.htx", gelesen.text, form.zeilenende);
  if (htx.dateien.size() != 2 || htx.ziel != "/d/seite.htm") std::abort();
  orvalo::SpeicherplanFuer("/d/seite.htm", gelesen.text, form.zeilenende);
  return 0;
}
