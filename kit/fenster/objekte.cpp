/*
 * Runs a small window that lists the scripts stored under ordner_ and saves, loads or deletes them
 * by the name in the line edit. Each action passes ordner_ and that name to a Bibliothek function.
 * The current script comes from skript_ and a loaded text goes to laden_, so the window never
 * holds a script itself. After saving or deleting, ListeZeigen rebuilds the list. Clicking an
 * entry copies its text into the name field that all three actions read.
 */
#include "kit/fenster/objekte.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "kit/skriptbibliothek.h"

namespace orvalo {

Objekte::Objekte(std::filesystem::path ordner, std::function<std::string()> skript,
                 std::function<void(const std::string&)> laden, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ordner_(std::move(ordner)), skript_(std::move(skript)), laden_(std::move(laden)) {
  setObjectName(QStringLiteral("Objekte"));
  setWindowTitle(QStringLiteral(" 3D - Objekte"));
  auto* g = new QGridLayout(this);
  name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("Text1"));
  liste = new QListWidget(this);
  liste->setObjectName(QStringLiteral("File1"));
  g->addWidget(name, 0, 0);
  g->addWidget(liste, 1, 0, 4, 1);
  struct Knopf {
    const char* text;
    void (Objekte::*aktion)();
  };
  // The three buttons take rows 0 to 2 of column 1 in this order. Row 3 stays empty and
  // "Schließen" goes to row 4, level with the list's last row.
  const Knopf knoepfe[] = {{"Speichern", &Objekte::Speichern},
                           {"Laden", &Objekte::Laden},
                           {"Löschen", &Objekte::Loeschen}};
  int reihe = 0;
  for (const Knopf& k : knoepfe) {
    auto* b = new QPushButton(QString::fromUtf8(k.text), this);
    connect(b, &QPushButton::clicked, this, k.aktion);
    g->addWidget(b, reihe++, 1);
  }
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  g->addWidget(schliessen, 4, 1);
  connect(liste, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { name->setText(e->text()); });
  // The name is set first because Laden reads the name field, not the clicked item.
  connect(liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
    name->setText(e->text());
    Laden();
  });
  ListeZeigen();
  // Preselects the first entry so Laden works without a click; an empty folder leaves the name
  // empty.
  if (liste->count() > 0) name->setText(liste->item(0)->text());
  setFixedSize(sizeHint());
  loeschenFragen = [this](const QString& datei) {
    return QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("Soll das Script \u201E%1\u201C gelöscht werden?").arg(datei),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  };
}

void Objekte::ListeZeigen() {
  liste->clear();
  for (const std::string& n : BibliothekListe(ordner_)) liste->addItem(QString::fromStdString(n));
}

void Objekte::Speichern() {
  BibliothekSpeichern(ordner_, name->text().toStdString(), skript_());
  ListeZeigen();
}

void Objekte::Laden() {
  // When BibliothekLaden yields no text, laden_ is not called and the current script stays as it
  // is.
  if (auto text = BibliothekLaden(ordner_, name->text().toStdString())) laden_(*text);
}

// A click deletes a file for good, so it asks first.
void Objekte::Loeschen() {
  // An empty name returns before any question is shown.
  if (name->text().isEmpty() || !loeschenFragen(name->text())) return;
  BibliothekLoeschen(ordner_, name->text().toStdString());
  ListeZeigen();
}

}  // namespace orvalo
