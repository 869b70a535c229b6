// The tabs and the button column of the vector window.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "vectors/fenster/form5.h"
#include "vectors/zeichnung.h"

namespace orvalo {
namespace {

// autoDefault is off, so no button claims Enter when it gets focus; Enter in fields is left to the
// window's event filter.
QPushButton* Taste(QWidget* eltern, const QString& name, const QString& text) {
  QPushButton* k = Knopf(eltern, name, text);
  k->setAutoDefault(false);
  return k;
}

QScrollBar* Leiste(QWidget* eltern, const char* name, int min, int max, int wert) {
  auto* s = new QScrollBar(Qt::Horizontal, eltern);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(min, max);
  // A page step of 1 makes a click on the trough move one unit, like the arrows.
  s->setPageStep(1);
  s->setValue(wert);
  return s;
}

// A frame of three component fields, top to bottom.
QGroupBox* Vektorrahmen(QWidget* eltern, const QString& titel, std::array<QLineEdit*, 3>& felder,
                        const std::array<const char*, 3>& namen) {
  auto* rahmen = new QGroupBox(titel, eltern);
  auto* l = new QVBoxLayout(rahmen);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(2);
  for (int i = 0; i < 3; ++i) {
    felder[i] = Feld(rahmen, QString::fromLatin1(namen[i]));
    // Each component field is fixed at 1000 twips wide.
    felder[i]->setFixedWidth(Twips(1000, eltern));
    l->addWidget(felder[i]);
  }
  return rahmen;
}

}  // namespace

QWidget* Form5::VektorSeite() {
  auto* seite = new QWidget;
  auto* reihe = new QHBoxLayout(seite);
  reihe->addWidget(Vektorrahmen(seite, QStringLiteral("p"), p, {"Text1", "Text2", "Text3"}));
  // The q fields are named Text8, Text7, Text6 from top to bottom.
  reihe->addWidget(Vektorrahmen(seite, QStringLiteral("q"), q, {"Text8", "Text7", "Text6"}));
  Frame1 = Vektorrahmen(seite, QStringLiteral("Ergebnis"), r, {"Text9", "Text10", "Text11"});
  // The frame's object name is set after creation. Its title is replaced by each operation's
  // result text through Rechnen and ZustandZeigen.
  Frame1->setObjectName(QStringLiteral("Frame1"));
  reihe->addWidget(Frame1);
  // All nine vector fields get the Enter-to-next-field filter.
  for (auto* felder : {&p, &q, &r})
    for (QLineEdit* feld : *felder) FeldVerketten(feld);

  auto* gitter = new QGridLayout;
  gitter->setSpacing(3);
  // The buttons come from Form5Knoepfe and are named Command1 upward, three to a column. i = 4,
  // for example, lands in row 1, column 1.
  const auto knoepfe = Form5Knoepfe();
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    QPushButton* k = Taste(seite, QStringLiteral("Command%1").arg(i + 1), Q(knoepfe[i].beschriftung));
    operationen.push_back(k);
    k->setMinimumWidth(Twips(700, this));
    gitter->addWidget(k, int(i % 3), int(i / 3));
    // i is captured by value, so each button passes its own index to Rechnen.
    connect(k, &QPushButton::clicked, this, [this, i] { Rechnen(i); });
  }
  tauschPQ = Taste(seite, QStringLiteral("Command10"), QStringLiteral("swap(p,q)"));
  tauschRP = Taste(seite, QStringLiteral("Command11"), QStringLiteral("swap(r,p)"));
  tauschRQ = Taste(seite, QStringLiteral("Command12"), QStringLiteral("swap(r,q)"));
  ce = Taste(seite, QStringLiteral("Command14"), QStringLiteral("CE"));
  // The swap buttons fill column 3 and CE sits in column 4, to the right of the operation grid.
  gitter->addWidget(tauschPQ, 0, 3);
  gitter->addWidget(tauschRP, 1, 3);
  gitter->addWidget(tauschRQ, 2, 3);
  gitter->addWidget(ce, 0, 4);
  connect(tauschPQ, &QPushButton::clicked, this, [this] { Tauschen(TauschePQ); });
  connect(tauschRP, &QPushButton::clicked, this, [this] { Tauschen(TauscheRP); });
  connect(tauschRQ, &QPushButton::clicked, this, [this] { Tauschen(TauscheRQ); });
  connect(ce, &QPushButton::clicked, this, &Form5::CE);
  reihe->addLayout(gitter);

  // The stretch keeps the frames and buttons packed to the left.
  reihe->addStretch();
  return seite;
}

QWidget* Form5::KsSeite() {
  auto* seite = new QWidget;
  auto* gitter = new QGridLayout(seite);
  gitter->addWidget(new QLabel(QStringLiteral("KS bis"), seite), 0, 0);
  // The KS size bar runs from 3 to 30 and starts at 6; its label text comes from KsBisText.
  HScroll9 = Leiste(seite, "HScroll9", 3, 30, 6);
  ksBis = new QLabel(seite);
  ksBis->setObjectName(QStringLiteral("Label9"));
  gitter->addWidget(HScroll9, 0, 1);
  gitter->addWidget(ksBis, 0, 2);
  gitter->addWidget(new QLabel(QStringLiteral("Transparenz"), seite), 1, 0);
  HScroll8 = Leiste(seite, "HScroll8", 0, 100, 80);
  ksProzent = new QLabel(seite);
  ksProzent->setObjectName(QStringLiteral("Label8"));
  gitter->addWidget(HScroll8, 1, 1);
  gitter->addWidget(ksProzent, 1, 2);
  // Leiste has already set the start value before these connections exist, so the two labels are
  // filled by hand just below.
  connect(HScroll9, &QScrollBar::valueChanged, this, [this](int v) { ksBis->setText(Q(KsBisText(v))); });
  connect(HScroll8, &QScrollBar::valueChanged, this, [this](int v) { ksProzent->setText(Q(ProzentText(v))); });
  ksBis->setText(Q(KsBisText(HScroll9->value())));
  ksProzent->setText(Q(ProzentText(HScroll8->value())));

  gitter->addWidget(new QLabel(QStringLiteral("Farbe"), seite), 2, 0);
  // The coordinate system colour fields sit in one row with their preview, in the grid's second
  // column.
  ksFarbe = FarbFelderBauen(seite, {"Text39", "Text40", "Text41"});
  auto* farbe = new QHBoxLayout;
  for (QLineEdit* f : ksFarbe.feld) farbe->addWidget(f);
  farbe->addWidget(ksFarbe.vorschau);
  gitter->addLayout(farbe, 2, 1);
  gitter->addWidget(new QLabel(QStringLiteral("Schriftgröße"), seite), 3, 0);
  // The font size field starts at "8".
  Text94 = Feld(seite, QStringLiteral("Text94"), QStringLiteral("8"));
  Text94->setFixedWidth(Twips(600, this));
  Check25 = Haken(seite, QStringLiteral("Check25"), QStringLiteral("3D - Text"));
  auto* schrift = new QHBoxLayout;
  schrift->addWidget(Text94);
  schrift->addWidget(Check25);
  schrift->addStretch();
  gitter->addLayout(schrift, 3, 1);

  auto* flaechen = new QGroupBox(QStringLiteral("Ebenen"), seite);
  // Only the x-y plane is checked at first, in both groups. The order x-y, x-z, y-z is the index
  // order that Zustand copies into ebenen and raster.
  ebenen = {Haken(flaechen, QStringLiteral("Check6"), QStringLiteral("x-y_Ebene"), true),
            Haken(flaechen, QStringLiteral("Check2"), QStringLiteral("x-z-Ebene")),
            Haken(flaechen, QStringLiteral("Check7"), QStringLiteral("y-z-Ebene"))};
  auto* gitterRahmen = new QGroupBox(QStringLiteral("Raster"), seite);
  raster = {Haken(gitterRahmen, QStringLiteral("Check8"), QStringLiteral("x-y-Ebene"), true),
            Haken(gitterRahmen, QStringLiteral("Check9"), QStringLiteral("x-z-Ebene")),
            Haken(gitterRahmen, QStringLiteral("Check10"), QStringLiteral("y-z-Ebene"))};
  // Both groups are built alike. Each goes to column 3 or 4 and spans rows 0 to 3.
  for (auto [rahmen, haken] : {std::pair{flaechen, &ebenen}, std::pair{gitterRahmen, &raster}}) {
    auto* l = new QVBoxLayout(rahmen);
    for (QCheckBox* c : *haken) l->addWidget(c);
    gitter->addWidget(rahmen, 0, rahmen == flaechen ? 3 : 4, 4, 1);
  }

  Text4 = Feld(seite, QStringLiteral("Text4"));
  Command19 = Taste(seite, QStringLiteral("Command19"), QStringLiteral("Übernehmen"));
  connect(Command19, &QPushButton::clicked, this, &Form5::KsUebernehmen);
  // The KS line spans five columns; Command19 refills it from the current state through KsZeile.
  gitter->addWidget(Text4, 4, 0, 1, 5);
  gitter->addWidget(Command19, 4, 5);
  // Only column 1 stretches, so the bars and colour fields take the extra width.
  gitter->setColumnStretch(1, 1);
  return seite;
}

QWidget* Form5::GlobalSeite() {
  auto* seite = new QWidget;
  auto* gitter = new QGridLayout(seite);
  // Rows are support, support surface and its border, matching globalFarben's indices. The middle
  // row's names run Text100, Text99, Text98.
  const std::array<std::array<const char*, 3>, 3> namen{
      {{"Text95", "Text96", "Text97"}, {"Text100", "Text99", "Text98"}, {"Text102", "Text103", "Text104"}}};
  const QString titel[3] = {QStringLiteral("Stütze"), QStringLiteral("Stützfläche"),
                            QStringLiteral("Rand der Stützfläche")};
  for (int i = 0; i < 3; ++i) {
    globalFarben[i] = FarbFelderBauen(seite, namen[i]);
    gitter->addWidget(new QLabel(titel[i], seite), i, 0);
    for (int k = 0; k < 3; ++k) gitter->addWidget(globalFarben[i].feld[k], i, k + 1);
    gitter->addWidget(globalFarben[i].vorschau, i, 4);
  }
  gitter->addWidget(new QLabel(QStringLiteral("Transparenz der Stützflächen"), seite), 0, 5);
  // The support transparency bar runs from 0 to 100 and starts at 80; as above, its label is
  // filled once after connecting.
  HScroll10 = Leiste(seite, "HScroll10", 0, 100, 80);
  stuetzProzent = new QLabel(seite);
  stuetzProzent->setObjectName(QStringLiteral("Label10"));
  connect(HScroll10, &QScrollBar::valueChanged, this,
          [this](int v) { stuetzProzent->setText(Q(ProzentText(v))); });
  stuetzProzent->setText(Q(ProzentText(HScroll10->value())));
  gitter->addWidget(HScroll10, 1, 5);
  gitter->addWidget(stuetzProzent, 1, 6);
  // The border switch starts checked.
  Check19 = Haken(seite, QStringLiteral("Check19"), QStringLiteral("Umrandung"), true);
  gitter->addWidget(Check19, 2, 5);
  Text101 = Feld(seite, QStringLiteral("Text101"));
  Command24 = Taste(seite, QStringLiteral("Command24"), QStringLiteral("Übernehmen"));
  connect(Command24, &QPushButton::clicked, this, &Form5::GlobalUebernehmen);
  // Text101 spans six columns; Command24 refills it through GlobalZeile.
  gitter->addWidget(Text101, 3, 0, 1, 6);
  gitter->addWidget(Command24, 3, 6);
  gitter->setColumnStretch(5, 1);
  return seite;
}

QWidget* Form5::FarbenSeite() {
  auto* seite = new QWidget;
  auto* gitter = new QGridLayout(seite);
  const std::array<std::array<const char*, 3>, 3> namen{
      {{"Text12", "Text13", "Text14"}, {"Text21", "Text22", "Text23"}, {"Text24", "Text25", "Text26"}}};
  const QString titel[3] = {QStringLiteral("Farbe von p"), QStringLiteral("Farbe von q"),
                            QStringLiteral("Farbe von r")};
  for (int i = 0; i < 3; ++i) {
    vektorFarben[i] = FarbFelderBauen(seite, namen[i]);
    gitter->addWidget(new QLabel(titel[i], seite), i, 0);
    for (int k = 0; k < 3; ++k) {
      gitter->addWidget(vektorFarben[i].feld[k], i, k + 1);
      // textEdited fires only for typing, so the writer's arrow colour changes on user input but
      // not when FarbeSetzen fills the fields.
      connect(vektorFarben[i].feld[k], &QLineEdit::textEdited, this, [this, i] { VektorFarbeGeaendert(i); });
    }
    gitter->addWidget(vektorFarben[i].vorschau, i, 4);
  }
  gitter->setColumnStretch(5, 1);
  // The stretch row below keeps the three colour rows at the top.
  gitter->setRowStretch(3, 1);
  return seite;
}

// Three narrow fields and a preview; typing repaints the preview.
Form5::FarbFelder Form5::FarbFelderBauen(QWidget* eltern, const std::array<const char*, 3>& namen) {
  FarbFelder f;
  for (int i = 0; i < 3; ++i) {
    f.feld[i] = Feld(eltern, QString::fromLatin1(namen[i]));
    // Each field is 600 twips wide and gets the Enter filter.
    f.feld[i]->setFixedWidth(Twips(600, this));
    FeldVerketten(f.feld[i]);
  }
  f.vorschau = new QLabel(QStringLiteral("Farbe"), eltern);
  // autoFillBackground is needed for the label to paint the palette's Window colour set by
  // VorschauZeigen.
  f.vorschau->setAutoFillBackground(true);
  f.vorschau->setAlignment(Qt::AlignCenter);
  f.vorschau->setFixedWidth(Twips(900, this));
  for (QLineEdit* feld : f.feld)
    connect(feld, &QLineEdit::textChanged, f.vorschau, [f] { VorschauZeigen(f); });
  return f;
}

QWidget* Form5::Knopfleiste() {
  auto* w = new QWidget(this);
  auto* l = new QVBoxLayout(w);
  // The 300-twip top margin lowers the column below the tab bar.
  l->setContentsMargins(0, Twips(300, this), 0, 0);
  l->setSpacing(2);
  Command13 = Taste(w, QStringLiteral("Command13"), QStringLiteral("Zeichnen"));
  Command18 = Taste(w, QStringLiteral("Command18"), QStringLiteral("Modell aktualisieren"));
  objekte = Taste(w, QStringLiteral("Command15"), QStringLiteral("Objekte"));
  kopieren = Taste(w, QStringLiteral("Command16"), QStringLiteral("Kopieren"));
  weitereEinstellungen = Taste(w, QStringLiteral("Command17"), QStringLiteral("weitere Einstellungen"));
  schliessen = Taste(w, QStringLiteral("Command20"), QStringLiteral("Schließen"));
  for (QPushButton* k : {Command13, Command18, objekte, kopieren, weitereEinstellungen, schliessen})
    l->addWidget(k);
  l->addStretch();
  connect(Command13, &QPushButton::clicked, this, &Form5::Zeichnen);
  connect(Command18, &QPushButton::clicked, this, &Form5::ModellAktualisieren);
  // These two buttons only re-emit the window's signals; whoever created the window opens the
  // dialogs.
  connect(objekte, &QPushButton::clicked, this, &Form5::objekteGewuenscht);
  connect(kopieren, &QPushButton::clicked, this, &Form5::BildKopieren);
  connect(weitereEinstellungen, &QPushButton::clicked, this, &Form5::einstellungenGewuenscht);
  // Schließen closes the window through QWidget::close.
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  return w;
}

// The drawing switches in one row between the tabs and the world.
QWidget* Form5::Hakenleiste() {
  auto* w = new QWidget(this);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  Check1 = Haken(w, QStringLiteral("Check1"), QStringLiteral("automatisch aktualisieren"));
  Check4 = Haken(w, QStringLiteral("Check4"), QStringLiteral("Stütze"));
  Check5 = Haken(w, QStringLiteral("Check5"), QStringLiteral("Stützfläche"));
  Check11 = Haken(w, QStringLiteral("Check11"), QStringLiteral("KS automatisch anpassen"));
  // Only the touch sensor switch starts checked.
  Check21 = Haken(w, QStringLiteral("Check21"), QStringLiteral("Berührungssensor für Drehung"), true);
  for (QCheckBox* c : {Check1, Check4, Check5, Check11, Check21}) l->addWidget(c);
  l->addStretch();
  return w;
}

}  // namespace orvalo
