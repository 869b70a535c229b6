/*
 * Runs the small, fixed-size window of stored equation systems in the program directory, acting on
 * the Form35 it was given. Clicking a list entry copies its name into Text1; a double click also
 * loads it. Speichern, Laden and Löschen each resolve Text1 through Datei, which uses
 * DateiImOrdner; when a name is refused, Datei shows the message through the replaceable
 * meldungZeigen, and the action stops.
 */
#include "linalg/fenster/gleichungssysteme.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "linalg/dateiname.h"
#include "linalg/fenster/form35.h"
#include "linalg/gls_datei.h"

namespace orvalo {

GleichungsSysteme::GleichungsSysteme(Form35& ziel, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ziel_(ziel) {
  setObjectName(QStringLiteral("GleichungsSysteme"));
  setWindowTitle(QStringLiteral(" Gleichungssysteme"));
  meldungZeigen = [this](const QString& text) {
    QMessageBox::warning(this, QStringLiteral(" Gleichungssysteme"), text);
  };
  Text1 = Feld(this, QStringLiteral("Text1"));
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  speichernKnopf = Knopf(this, QStringLiteral("Command1"), QStringLiteral("Speichern"));
  ladenKnopf = Knopf(this, QStringLiteral("Command2"), QStringLiteral("Laden"));
  loeschenKnopf = Knopf(this, QStringLiteral("Command3"), QStringLiteral("Löschen"));
  schliessenKnopf = Knopf(this, QStringLiteral("Command4"), QStringLiteral("&Schließen"));
  auto* spalte = new QVBoxLayout(this);
  // The window is small (3465 × 3330 twips): thin margins leave the list room.
  spalte->setContentsMargins(Twips(90, this), Twips(90, this), Twips(90, this), Twips(90, this));
  spalte->setSpacing(Twips(30, this));
  // Only the list stretches, so it takes all height the fixed window leaves.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, File1, speichernKnopf, ladenKnopf,
                                                    loeschenKnopf, schliessenKnopf})
    spalte->addWidget(w, w == File1 ? 1 : 0);

  connect(File1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { Text1->setText(e->text()); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
    Text1->setText(e->text());
    Laden();
  });
  connect(speichernKnopf, &QPushButton::clicked, this, &GleichungsSysteme::Speichern);
  connect(ladenKnopf, &QPushButton::clicked, this, &GleichungsSysteme::Laden);
  connect(loeschenKnopf, &QPushButton::clicked, this, &GleichungsSysteme::Loeschen);
  connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);

  ListeAuffrischen();
  // The first stored file is offered as the default name.
  if (File1->count() > 0) Text1->setText(File1->item(0)->text());
  setFixedSize(Twips(3465, this), Twips(3330, this));
  // Centred on the primary screen when there is one.
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    move(schirm->availableGeometry().center() - rect().center());
}

void GleichungsSysteme::ListeAuffrischen() {
  File1->clear();
  for (const std::string& name : GlsDateien(Programmverzeichnis())) File1->addItem(Q(name));
}

std::optional<std::filesystem::path> GleichungsSysteme::Datei() {
  // Refused names give no path, and then the reason is shown.
  DateiWahl wahl = DateiImOrdner(Programmverzeichnis(), S(Text1), kGlsEndung);
  if (!wahl.datei) meldungZeigen(Q(wahl.meldung));
  return wahl.datei;
}

// Failures of the file steps are silent, as everywhere in this window.
void GleichungsSysteme::Speichern() {
  if (auto datei = Datei()) {
    // Only the equations are saved, read fresh from the window's controls, and not the options.
    GlsSpeichern(*datei, ziel_.Lesen().eingabe);
    ListeAuffrischen();
  }
}

void GleichungsSysteme::Laden() {
  if (auto datei = Datei()) {
    // Reading the controls first means that whatever GlsLaden does not overwrite keeps the values
    // now on screen; Zeigen then puts the loaded data into the controls.
    GlsLaden(*datei, ziel_.Lesen());
    ziel_.Zeigen();
  }
}

void GleichungsSysteme::Loeschen() {
  if (auto datei = Datei()) {
    // Deletes without asking, then refreshes the list so the removed name disappears.
    DateiLoeschen(*datei);
    ListeAuffrischen();
  }
}

}  // namespace orvalo
