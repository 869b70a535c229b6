/*
 * Shows a fixed-size white dialog with an explanatory text, the path of the local page about the
 * viewer components, and two buttons. One button opens that page through the system starter, and
 * the other closes the dialog.
 */
#include "shell/downvrml.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/aussenprogramme.h"
#include "gui/fenstermasse.h"

namespace orvalo {

// Built from Programmverzeichnis() at each call, so the label and the button always name the same
// file.
QString PluginSeite() {
  return QString::fromStdString((Programmverzeichnis() / "html" / "plugins.htm").string());
}

DownVRML::DownVRML(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Download Plugin"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  // The style sheet and the palette with autoFillBackground both paint the dialog white.
  setStyleSheet(QStringLiteral("DownVRML { background: white; }"));
  setAutoFillBackground(true);
  QPalette weiss = palette();
  weiss.setColor(QPalette::Window, Qt::white);
  setPalette(weiss);

  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral(
      "Für die Grafiken und Formeln braucht Orvalo 3D einige freie Zusatzprogramme: "
      "X_ITE zeigt die 3D-Welten (VRML), MathJax setzt die Formeln (MathML). "
      "Beide werden mit Orvalo 3D ausgeliefert und müssen nicht eigens installiert "
      "werden. Die Seite unten beschreibt sie und nennt ihre Adressen "
      "(https://create3000.github.io/x_ite/ und https://www.mathjax.org/)."));
  text->setObjectName(QStringLiteral("Label1"));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* adresse = new QLabel(PluginSeite());
  adresse->setObjectName(QStringLiteral("Label2"));
  adresse->setWordWrap(true);
  // Selectable by mouse so the path can be copied; it is plain text, not a link.
  adresse->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(adresse);
  auto* laden = new QPushButton(QStringLiteral("Download Plugin (SVG/VRML/MathML)"));
  laden->setObjectName(QStringLiteral("Command1"));
  // The lambda captures nothing and asks PluginSeite again on each click.
  connect(laden, &QPushButton::clicked, this, [] { DokumentOeffnen(SystemStarter(), PluginSeite()); });
  layout->addWidget(laden);
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
  schliessen->setObjectName(QStringLiteral("Command2"));
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(schliessen);
  setFixedSize(Twips(6000), Twips(3800));
}

}  // namespace orvalo
