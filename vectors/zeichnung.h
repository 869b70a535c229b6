#pragma once
// "Zeichnen" of the vector window: the global line, the KS line and one
// "Vektor" line per arrow become the drawing script (Text5), which
// "Modell aktualisieren" compiles into "tmp1.wrl". Example for p = (1, 2, 3)
// in red with "Stütze" ticked:
//   Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025
#include <filesystem>
#include <optional>
#include <string>

#include "vectors/vektorfenster.h"
#include "kit/kitfarben.h"
#include "kit/modell.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

struct KitZustand;

// The arrow colours of p, q and r (0 … 255). They belong to the writer's
// state: records 10.1 to 10.9 of the settings file. The defaults are those
// of the shipped settings file.
struct VektorFarben {
  Farbe p{255, 0, 0};
  Farbe q{0, 160, 0};
  Farbe r{0, 0, 255};
};

// The colours live in the writer's state (vrml.vektorFarben), which the
// settings file reads and the kit's "Einstellungen speichern" writes.
VektorFarben VektorFarbenAus(const VrmlZustand& vrml);
void VektorFarbenSetzen(VrmlZustand& vrml, const VektorFarben& farben);

// Window start: the window's check boxes, sliders and colours from the kit's
// state as the settings file filled it (KS look and colour, the vector tab's
// support flags, the support look), and the default axis and grid colours
// that every world of the window uses.
void VektorFensterStarten(VrmlZustand& vrml, const KitZustand& kit, const KitFarben& farben,
                          VektorFenster& f);

// "Global rgb(c1),rgb(c2),rgb(c3),T,B" (Text101) and
// "KS rgb(R,G,B), T , N , xy , xz , yz , rxy , rxz , ryz , F , d3" (Text4),
// also what the two "Übernehmen" buttons write.
std::string GlobalZeile(const VektorFenster& f);
std::string KsZeile(const VektorFenster& f);
void ZeilenUebernehmen(VektorFenster& f);

// Labels of the sliders: "KS bis" ("-6 bis 6") and the transparencies ("80%").
std::string KsBisText(int groesse);
std::string ProzentText(int wert);

// "KS automatisch anpassen": the KS size becomes the largest absolute
// component of p, q and r plus 1, between 3 and 30 (the slider's range).
void KsAnpassen(VektorFenster& f);

// "Zeichnen" up to the update: KS adjustment (when ticked), the two lines,
// and the script: global line, KS line, p, q and, after p+q, p-q or p x q, r.
void Zeichnen(VektorFenster& f, const VektorFarben& farben);

// "Modell aktualisieren": the script of Text5 compiled and written as
// "tmp1.wrl"; the file to show, or nothing when it could not be written.
std::optional<std::filesystem::path> VektorModellAktualisieren(
    const VektorFenster& f, const VrmlZustand& vrml, const std::filesystem::path& programm,
    const StuetzLook& stuetz = {});

// The change event of Text5: true when the update is to run now (the object
// library set AutoStatus to 22 before it replaced the script); AutoStatus is
// then back at 2, the value of the active vector window.
bool VektorSkriptGeaendert(KitZustand& kit);

}  // namespace orvalo
