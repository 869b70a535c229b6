// Writes the equation-system pages for the browser test:
//   linalg_testseite DATENORDNER AUSGABEORDNER
// AUSGABEORDNER/<name>/gls.htm for a few sample systems ("Berechnen" with
// Cramer and the check), each page followed on standard output by its name
// and the number of formula blocks it holds.
#include <iostream>
#include <string>

#include "linalg/gls_datei.h"
#include "linalg/gls_seite.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path daten = argv[1], aus = argv[2];
  for (const char* name : {"03_Brueche", "04_Erstes_Pivot_Null", "07_Keine_Loesung",
                           "09_Zehn_Unbekannte", "10_Dezimalzahlen"}) {
    orvalo::GlsFenster f;
    if (!orvalo::GlsLaden(daten / (std::string(name) + ".gls"), f)) return 1;
    f.optionen.cramer = true;
    f.optionen.verkuerzt = std::string(name) == "04_Erstes_Pivot_Null";
    orvalo::Berechnen(f);
    std::filesystem::create_directories(aus / name);
    if (!orvalo::GlsSeitenSchreiben(aus / name, f.koerper)) return 1;
    const std::string seite = orvalo::GlsAnzeigeseite(f.koerper);
    std::size_t bloecke = 0;
    for (std::size_t p = seite.find("<m:math>"); p != std::string::npos;
         p = seite.find("<m:math>", p + 1))
      ++bloecke;
    std::cout << name << " " << bloecke << "\n";
  }
  return 0;
}
