#pragma once
// The vector window `Form5` ("Vektoren") without its controls: two vectors p
// and q, the result r, the caption of the result frame and everything the
// drawing needs (check boxes, sliders, colour fields, the script box). The
// operations are one table of buttons; a window calls Form5Rechnen with the
// index of the clicked button and runs "Zeichnen" when it returns true:
//
//   VektorFenster f;
//   f.p = {"1", "2", "3"};
//   f.q = {"4", "5", "6"};
//   Form5Rechnen(f, kKnopfKreuzprodukt, ",");  // f.r == {"-3,00", "6,00", "-3,00"}
//
// Fields are read with their value (a fraction counts as p/q, a decimal
// comma or point both work); an unreadable field reads as 0. Results are
// written with the window's patterns and the user's decimal separator.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "vectors/komponenten.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

inline constexpr std::string_view kForm5Titel = "Vektoren";

struct VektorFenster {
  Komponenten p, q, r;  // Text1-3; Text8, Text7, Text6; Text9-11 (top to bottom)
  std::string rahmen;   // caption of Frame1: the last operation
  bool rZeichnen = false;  // the last operation was p+q, p-q or p x q: r is drawn

  std::string skript;       // Text5, the drawing script
  std::string ksZeile;      // Text4
  std::string globalZeile;  // Text101

  bool automatisch = false;    // Check1 "automatisch aktualisieren"
  bool stuetze = false;        // Check4 "Stütze"
  bool stuetzflaeche = false;  // Check5 "Stützfläche"
  bool sensor = true;          // Check21 "Berührungssensor für Drehung"
  bool ksAnpassen = false;     // Check11 "KS automatisch anpassen"
  bool dreiDText = false;      // Check25 "3D - Text"
  bool umrandung = true;       // Check19 "Umrandung"
  std::array<bool, 3> ebenen{true, false, false};  // Check6 x-y, Check2 x-z, Check7 y-z
  std::array<bool, 3> raster{true, false, false};  // Check8 x-y, Check9 x-z, Check10 y-z
  int ksGroesse = 6;           // HScroll9 "KS bis", 3 … 30
  int ksTransparenz = 80;      // HScroll8, 0 … 100
  int stuetzTransparenz = 80;  // HScroll10, 0 … 100 (support faces)
  std::string schriftgroesse = "8";  // Text94
  Farbe ksFarbe{200, 200, 255};      // Text39-41
  // Global tab: support colour (Text95-97), support face colour (Text100-98),
  // support border colour (Text102-104).
  // The same order as in the global line: W4-6 face, W7-9 border are drawn.
  std::array<Farbe, 3> globalFarben{Farbe{120, 120, 120}, Farbe{220, 220, 220},
                                    Farbe{100, 100, 100}};
};

// The operation buttons: caption, caption of Frame1 afterwards, the result.
struct Form5Knopf {
  std::string_view beschriftung;
  std::string_view rahmen;
  void (*rechnen)(VektorFenster&, std::string_view dezimalzeichen);
  bool vektorErgebnis;  // p+q, p-q, p x q: r is drawn, "Zeichnen" may follow
};
std::span<const Form5Knopf> Form5Knoepfe();

// Indices into Form5Knoepfe().
inline constexpr std::size_t kKnopfSumme = 0, kKnopfDifferenz = 1, kKnopfKreuzprodukt = 2,
                             kKnopfSkalarprodukt = 3, kKnopfWinkel = 4, kKnopfLaengeP = 5,
                             kKnopfLaengeQ = 6, kKnopfEinheitP = 7, kKnopfEinheitQ = 8;

// Runs one operation button: result fields and Frame1. True when "Zeichnen"
// is to follow ("automatisch aktualisieren" after p+q, p-q or p x q).
bool Form5Rechnen(VektorFenster& f, std::size_t knopf, std::string_view dezimalzeichen);

// "swap(p,q)", "swap(r,p)", "swap(r,q)": exchange the texts of two vectors.
void TauschePQ(VektorFenster& f);
void TauscheRP(VektorFenster& f);
void TauscheRQ(VektorFenster& f);

// "CE": the nine vector fields emptied (the window then focuses Text1).
void Form5CE(VektorFenster& f);

}  // namespace orvalo
