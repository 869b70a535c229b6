/*
 * Creates each kind of working window on demand and describes it through a table whose rows follow
 * the Fenster enum. FensterErzeugen builds the window with the parts of Anwendungszustand it needs
 * and wires up the windows that open others. It then names the window after its table row and
 * marks it for deletion on close, so a later request through the main window builds it anew. The
 * vector window also gets its object library and solid tool attached.
 */
#include "shell/fensterfabrik.h"

#include <array>

#include "common/programmverzeichnis.h"
#include "formula/fenster/texedit.h"
#include "geometry/fenster/geometrierechner.h"
#include "kit/fenster/baukasten.h"
#include "kit/fenster/objekte.h"
#include "linalg/fenster/form35.h"
#include "shell/downvrml.h"
#include "gui/fenstermasse.h"
#include "numbers/fenster/form72.h"
#include "shell/geometrieinfo.h"
#include "shell/tmpverzeichnis.h"
#include "shell/vektorwerkzeug.h"
#include "triangles/fenster/form43.h"
#include "triangles/fenster/form50.h"
#include "vectors/fenster/form5.h"
#include "vectors/fenster/vektorrechner.h"

namespace orvalo {
namespace {

// Order as in the enum. Places: construction kit 1, GeometrieRechner 700,
// Form5 1400 twips; the others keep their own place.
constexpr std::array<Fensterbeschreibung, 12> kFenster{{
    {Fenster::Baukasten, "baukasten", "3D Kubrix", 1, "Text1"},
    {Fenster::GeometrieRechner, "GeometrieRechner",
     " Analytische Geometrie (rationale Koeffizienten)", 700, nullptr},
    {Fenster::Form5, "Form5", "Vektoren", 1400, nullptr},
    {Fenster::Form50, "Form50", "Beliebige Dreiecke", -1, nullptr},
    {Fenster::Form35, "Form35", "Lineare Gleichungssysteme (rationale Koeffizienten)", -1, nullptr},
    {Fenster::Form43, "Form43", "Rechtwinklige Dreiecke", -1, nullptr},
    {Fenster::Vektorrechner, "vektorrechner", " Vektorrechner", -1, nullptr},
    {Fenster::Form72, "Form72", "Notizen", -1, "Text1"},
    {Fenster::TexEdit, "TexEdit", "Formeleditor für TEX und MathML", -1, "Combo3"},
    {Fenster::GeometrieInfo, "GeometrieInfo", "Programminfo Orvalo 3D", -1, nullptr},
    {Fenster::DownVRML, "DownVRML", "Download Plugin", -1, nullptr},
    {Fenster::TmpVerzeichnis, "TmpVerzeichnis", " Verzeichnis für temporäre Dateien", -1, nullptr},
}};

// The vector window with the kit's object library behind its "Objekte"
// button (loading a script replaces Text5 and redraws, AutoStatus 22) and the
// solid tool behind "weitere Einstellungen".
QWidget* VektorfensterMitBibliothek(Anwendungszustand& zustand) {
  auto* form5 = new Form5(zustand.vrml, zustand.kit, zustand.kitFarben);
  // The library window is created on the first request only and found again by findChild
  // afterwards; as a child of form5 it is deleted together with the vector window.
  QObject::connect(form5, &Form5::objekteGewuenscht, form5, [form5, &zustand] {
    auto* objekte = form5->findChild<Objekte*>();
    if (!objekte) {
      objekte = new Objekte(
          Programmverzeichnis() / "Script", [form5] { return form5->Skript(); },
          [form5, &zustand](const std::string& text) {
            // Each load through the library sets autoStatus to 22 in the shared kit state before
            // the script text replaces form5's script.
            zustand.kit.autoStatus = 22;
            form5->SkriptSetzen(text);
          },
          form5);
      // Qt::Window gives the child its own top-level frame while form5 still owns it.
      objekte->setWindowFlag(Qt::Window);
    }
    const QRect g = form5->frameGeometry();
    // Placed on every request, relative to the vector window's current frame: the left edge sits
    // 4200 twips left of its right edge, and the top sits 3200 twips below its top.
    objekte->move(g.right() - Twips(4200, form5), g.top() + Twips(3200, form5));
    objekte->show();
    objekte->raise();
  });
  auto* werkzeug = new VektorSkriptZiel(*form5, zustand);
  QObject::connect(form5, &Form5::einstellungenGewuenscht, werkzeug,
                   [werkzeug] { werkzeug->WerkzeugOeffnen(); });
  return form5;
}

}  // namespace

// Indexes kFenster by the enum's value, so the table rows must stay in enum order: Fenster::Form72
// is value 7 and row 7.
const Fensterbeschreibung& Beschreibung(Fenster art) {
  return kFenster[static_cast<std::size_t>(art)];
}

QWidget* FensterErzeugen(Fenster art, Anwendungszustand& zustand,
                         const std::function<void(Fenster)>& zeigen) {
  const Fensterbeschreibung& b = Beschreibung(art);
  QWidget* fenster = nullptr;
  switch (art) {
    case Fenster::Form72: fenster = new Form72; break;
    case Fenster::Form35: fenster = new Form35; break;
    case Fenster::GeometrieInfo: fenster = new GeometrieInfo; break;
    case Fenster::DownVRML: fenster = new DownVRML; break;
    case Fenster::TmpVerzeichnis: fenster = new TmpVerzeichnis(zustand); break;
    case Fenster::Form43: fenster = new Form43; break;
    case Fenster::Form50: fenster = new Form50; break;
    case Fenster::Form5: fenster = VektorfensterMitBibliothek(zustand); break;
    case Fenster::Vektorrechner: fenster = new vektorrechner; break;
    case Fenster::TexEdit: fenster = new TexEdit; break;
    case Fenster::Baukasten: {
      auto* kasten = new baukasten(zustand.vrml, zustand.kit, zustand.kitFarben,
                                   zustand.programmStartText);
      // The kit's wish for the calculator goes through `zeigen`, so that window is reused, placed
      // and focused like any other the main window opens.
      QObject::connect(kasten, &baukasten::vektorrechnerGewuenscht, kasten,
                       [zeigen] { zeigen(Fenster::Vektorrechner); });
      fenster = kasten;
      break;
    }
    case Fenster::GeometrieRechner: fenster = new GeometrieRechner(zustand.vrml, zustand.kit); break;
  }
  fenster->setObjectName(QString::fromUtf8(b.name));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  return fenster;
}

}  // namespace orvalo
