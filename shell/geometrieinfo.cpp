/*
 * Builds a fixed-size dialog with one tab per entry of kReiter, each showing its rich text above a
 * row with its own close button. The help tab alone also gets a button that opens the manual page
 * in the program directory. The first tab's close button becomes the default button and receives
 * the focus.
 */
#include "shell/geometrieinfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/aussenprogramme.h"
#include "gui/fenstermasse.h"

namespace orvalo {
namespace {

// One tab: caption and HTML body, both UTF-8 literals.
struct Reiter {
  const char* titel;
  const char* text;
};

// The three tabs. Honest texts about this program only: no contacts.
constexpr Reiter kReiter[] = {
    {"Programm",
     "<h3>Orvalo 3D</h3>"
     "<p>Mathematik-Werkbank für die Schule: 3D-Baukasten, analytische Geometrie, "
     "Vektoren, Dreiecke, lineare Gleichungssysteme und eine Rechenzeile.</p>"
     "<p>Orvalo 3D ist freie Schulsoftware. Es wird ohne jede Gewähr weitergegeben; "
     "Sie dürfen es im Unterricht und zu Hause frei verwenden und weitergeben.</p>"},
    {"Hilfe",
     "<h3>Hilfe und Handbuch</h3>"
     "<p>Das Handbuch liegt als HTML-Seite im Programmverzeichnis "
     "(<tt>html/buchgeo.htm</tt>). Sie öffnen es über <i>Info → Handbuch</i>, über die "
     "Schaltfläche „Handbuch“ links im Hauptfenster oder mit dem Programm "
     "<tt>manuvo</tt>.</p>"
     "<p>Tipps zur Bedienung stehen in <tt>html/tipp.htm</tt>.</p>"},
    {"Mathematiksoftware",
     "<h3>Was Orvalo 3D rechnet</h3>"
     "<ul><li>3D-Baukasten: Szenen aus Punkten, Strecken, Geraden, Ebenen, Körpern "
     "und Schaltern, als VRML-Welt dargestellt</li>"
     "<li>Analytische Geometrie mit exakten Brüchen und Rechenwegen</li>"
     "<li>Lineare Gleichungssysteme (Gauß, Cramer), Matrizen und Determinanten</li>"
     "<li>Vektoren, rechtwinklige und beliebige Dreiecke</li>"
     "<li>Formeleditor (MathML, TeX) und der HTML-Editor <tt>quillon</tt></li></ul>"},
};

}  // namespace

GeometrieInfo::GeometrieInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Programminfo Orvalo 3D"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  layout->addWidget(tabs);
  for (const Reiter& r : kReiter) {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* text = new QLabel(QString::fromUtf8(r.text));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    spalte->addWidget(text);
    // The stretch keeps the text at the top and the button row at the bottom of each page.
    spalte->addStretch();
    auto* zeile = new QHBoxLayout;
    // The second entry is recognised by its address in the array, so moving the help tab means
    // changing this index.
    if (&r == &kReiter[1]) {
      auto* handbuch = new QPushButton(QStringLiteral("Handbuch öffnen"));
      handbuch->setObjectName(QStringLiteral("Handbuch"));
      connect(handbuch, &QPushButton::clicked, this, [] {
        DokumentOeffnen(SystemStarter(), QString::fromStdString(
                                             (Programmverzeichnis() / "html" / "buchgeo.htm").string()));
      });
      zeile->addWidget(handbuch);
    }
    zeile->addStretch();
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    zeile->addWidget(schliessen);
    // Only the first close button, the one on the tab shown at opening, is kept.
    if (!erstesSchliessen_) erstesSchliessen_ = schliessen;
    spalte->addLayout(zeile);
    tabs->addTab(seite, QString::fromUtf8(r.titel));
  }
  setFixedSize(Twips(6600), Twips(4800));
  // Non-null here because kReiter has three entries; as the default button it is pressed by Enter.
  erstesSchliessen_->setDefault(true);
  // Deferred with a zero timer until control returns to the event loop, after the dialog has been
  // shown.
  QTimer::singleShot(0, erstesSchliessen_, qOverload<>(&QWidget::setFocus));
}

}  // namespace orvalo
