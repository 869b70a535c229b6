#include "shell/fensterfabrik.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "formula/fenster/texedit.h"
#include "kit/fenster/baukasten.h"
#include "shell/downvrml.h"
#include "gui/fenstermasse.h"
#include "numbers/fenster/form72.h"
#include "shell/geometrieinfo.h"
#include "shell/tmpverzeichnis.h"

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

}  // namespace

const Fensterbeschreibung& Beschreibung(Fenster art) {
  return kFenster[static_cast<std::size_t>(art)];
}

QWidget* Platzhalter(const Fensterbeschreibung& b, const QString& zusatz) {
  auto* fenster = new QWidget;
  fenster->setObjectName(QString::fromUtf8(b.name));
  fenster->setWindowTitle(QString::fromUtf8(b.titel));
  auto* layout = new QVBoxLayout(fenster);
  auto* text = new QLabel(
      QStringLiteral("<p style='font-size:14pt'><b>%1</b> folgt.</p>"
                     "<p>Dieses Fenster ist in dieser Version noch nicht enthalten.</p>")
          .arg(QString::fromUtf8(b.titel).trimmed().toHtmlEscaped()));
  text->setObjectName(QStringLiteral("Platzhaltertext"));
  text->setWordWrap(true);
  layout->addWidget(text);
  if (!zusatz.isEmpty()) {
    auto* hinweis = new QLabel(zusatz);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
  }
  layout->addStretch();
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"));
  QObject::connect(schliessen, &QPushButton::clicked, fenster, &QWidget::close);
  layout->addWidget(schliessen, 0, Qt::AlignRight);
  fenster->resize(Twips(6000), Twips(3000));
  return fenster;
}

QWidget* FensterErzeugen(Fenster art, Anwendungszustand& zustand,
                         const std::function<void(Fenster)>& zeigen) {
  const Fensterbeschreibung& b = Beschreibung(art);
  QWidget* fenster = nullptr;
  switch (art) {
    case Fenster::Form72: fenster = new Form72; break;
    case Fenster::GeometrieInfo: fenster = new GeometrieInfo; break;
    case Fenster::DownVRML: fenster = new DownVRML; break;
    case Fenster::TmpVerzeichnis: fenster = new TmpVerzeichnis(zustand); break;
    case Fenster::TexEdit: fenster = new TexEdit; break;
    case Fenster::Baukasten: {
      auto* kasten = new baukasten(zustand.vrml, zustand.kit, zustand.kitFarben,
                                   zustand.programmStartText);
      QObject::connect(kasten, &baukasten::vektorrechnerGewuenscht, kasten,
                       [zeigen] { zeigen(Fenster::Vektorrechner); });
      fenster = kasten;
      break;
    }
    // Windows of later work: placeholders until their classes exist.
    case Fenster::GeometrieRechner:
    case Fenster::Form5:
    case Fenster::Form50:
    case Fenster::Form35:
    case Fenster::Form43:
    case Fenster::Vektorrechner: fenster = Platzhalter(b); break;
  }
  fenster->setObjectName(QString::fromUtf8(b.name));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  return fenster;
}

}  // namespace orvalo
