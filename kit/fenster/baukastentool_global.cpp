// The solid tool's tab "&Globaleinstellungen": the support look, the
// background, the world's position, rotation and scale.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "gui/bausteine.h"
#include "kit/fenster/baukastentool.h"
#include "kit/fenster/baukastentool_bausteine.h"
#include "kit/werkzeugskript.h"

namespace orvalo {

using namespace werkzeug;

// Builds the tab from two inner pages and three buttons. The first writes a Global line into the
// script, the second puts the fields into the kit state without a new line, and the third resets
// the fields to the defaults.
QWidget* BaukastenTool::GlobalSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  auto* innen = new QTabWidget(s);
  innen->setObjectName("globalArt");
  innen->addTab(StuetzflaechenSeite(), "Stützflächen");
  innen->addTab(LageSeite(), "Hintergrund/Lage/Größe");
  g->addWidget(innen, 0, 0, 1, 3);
  auto* ok = Knopf(s, "globalUebernehmen", "Übernehmen");
  auto* einst = Knopf(s, "globalEinstellungen", "Einstellungen Übernehmen");
  auto* standard = Knopf(s, "globalStandard", "Standard");
  g->addWidget(ok, 1, 0);
  g->addWidget(einst, 1, 1);
  g->addWidget(standard, 1, 2);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::GlobalZeileSetzen);
  // The state is changed before the append, so the update triggered by the changed script already
  // works with the new settings.
  connect(einst, &QPushButton::clicked, this, [this] {
    WerkzeugZustand z = ziel_.Zustand();
    EinstellungenUebernehmen(GlobalFelderLesen(), z);
    Anhaengen(" ", true);  // the script changes, so the update runs
  });
  connect(standard, &QPushButton::clicked, this, [this] {
    GlobalFelder f = GlobalFelderLesen();
    WerkzeugZustand z = ziel_.Zustand();
    // GlobalStandard works on both the fields and the kit state. GlobalFelderZeigen writes none of
    // the RGB fields, so FarbenZeigen has to show the colours afterwards.
    GlobalStandard(f, z);
    GlobalFelderZeigen(f);
    FarbenZeigen();
  });
  return s;
}

// A "Global" line restarts the world where it stands, so it goes to the start
// of the script (in place of a "Global" line there), never to the end where
// it would hide everything above it.
void BaukastenTool::GlobalZeileSetzen() {
  WerkzeugZustand z = ziel_.Zustand();
  const std::string zeile = GlobalUebernehmen(GlobalFelderLesen(), z);
  // AutoStatus must be 11 before the replacement, because only then does SkriptSetzen run the
  // update; without the tick the script just changes.
  if (ziel_.AutomatischAktualisieren()) ziel_.AutoStatusSetzen(11);
  ziel_.SkriptSetzen(GlobalZeileEinsetzen(ziel_.Skript(), zeile));
  // The script was replaced, so the suggested free numbers are read from it anew.
  NummernVorschlagen();
}

QWidget* BaukastenTool::StuetzflaechenSeite() {
  QGridLayout* g;
  // The page is created without a parent; addTab in GlobalSeite gives it one.
  QWidget* s = Seite(nullptr, g);
  gTransparenz_ = Prozentregler(s, g, 0, "Transparenz", "globalTransparenz", 80);
  // Each slider move goes straight into the kit's support state, without any button press.
  connect(gTransparenz_, &QSlider::valueChanged, this, [this](int wert) {
    ziel_.Zustand().stuetz.transparenzProzent = wert;
  });
  gUmrandung_ = Haken(s, "globalUmrandung", "Umrandung", true);
  g->addWidget(gUmrandung_, 1, 0);
  auto* farben = new QTabWidget(s);
  farben->setObjectName("globalFarben");
  struct {
    const char* titel;
    const char* name;
    RgbFelder* felder;
  } seiten[] = {{"Fläche", "globalFlaeche", &gFlaeche_},
                {"Rand", "globalRand", &gRand_},
                {"Stütze", "globalStuetze", &gStuetze_}};
  for (const auto& seite : seiten) {
    *seite.felder = RgbBauen(farben, seite.name, nullptr);
    farben->addTab(seite.felder->streifen->parentWidget(), seite.titel);
  }
  g->addWidget(farben, 2, 0, 1, 3);
  return s;
}

QWidget* BaukastenTool::LageSeite() {
  QGridLayout* g;
  QWidget* s = Seite(nullptr, g);
  gFaktor_ = Eingabe(s, "globalFaktor", "0,2");
  g->addWidget(new QLabel("Faktor:", s), 0, 0);
  g->addWidget(gFaktor_, 0, 1);
  auto* versch = new QGroupBox("Verschiebung", s);
  auto* vg = new QGridLayout(versch);
  gVerschX_ = Eingabe(versch, "globalVerschiebungX", "0", 50);
  gVerschZ_ = Eingabe(versch, "globalVerschiebungZ", "0", 50);
  vg->addWidget(new QLabel("x:", versch), 0, 0);
  vg->addWidget(gVerschX_, 0, 1);
  vg->addWidget(new QLabel("z:", versch), 1, 0);
  vg->addWidget(gVerschZ_, 1, 1);
  for (QLineEdit* feld : {gVerschX_, gVerschZ_})
    connect(feld, &QLineEdit::textEdited, this, [this] {
      ziel_.Zustand().vrml.weltVerschiebung = {DezimalFeld(S(gVerschX_)), DezimalFeld(S(gVerschZ_))};
    });
  g->addWidget(versch, 1, 0, 1, 2);
  auto* dreh = new QGroupBox("Drehvektor/Winkel", s);
  auto* dg = new QGridLayout(dreh);
  // The axis components take rows 0 to 2 and the angle label and field rows 3 and 4. The group
  // spans three rows of the page's third column.
  for (int i = 0; i < 3; ++i) {
    gAchse_[i] = Eingabe(dreh, QString("globalAchse%1").arg(i + 1), {}, 60);
    dg->addWidget(gAchse_[i], i, 0);
  }
  gWinkel_ = Eingabe(dreh, "globalWinkel", {}, 60);
  dg->addWidget(new QLabel("Winkel (rad)", dreh), 3, 0);
  dg->addWidget(gWinkel_, 4, 0);
  g->addWidget(dreh, 0, 2, 3, 1);
  gTextDrehung_ = Eingabe(s, "globalTextDrehung");
  g->addWidget(new QLabel("Drehung Texte:", s), 2, 0);
  g->addWidget(gTextDrehung_, 2, 1);
  // Clicking opens the colour chooser for the target HG, the background colour.
  g->addWidget(FarbLabel(s, "Hintergrundfarbe wählen", "HG"), 3, 0, 1, 2);
  return s;
}

// Nothing is parsed here: GlobalFelder gets the raw field texts plus the slider value and check
// box state.
GlobalFelder BaukastenTool::GlobalFelderLesen() const {
  GlobalFelder f;
  for (int i = 0; i < 3; ++i) {
    f.stuetze[i] = S(gStuetze_.feld[i]);
    f.flaeche[i] = S(gFlaeche_.feld[i]);
    f.rand[i] = S(gRand_.feld[i]);
    f.drehachse[i] = S(gAchse_[i]);
  }
  f.transparenz = gTransparenz_->value();
  f.umrandung = gUmrandung_->isChecked();
  f.faktor = S(gFaktor_);
  f.verschiebungX = S(gVerschX_);
  f.verschiebungZ = S(gVerschZ_);
  f.winkel = S(gWinkel_);
  f.textDrehung = S(gTextDrehung_);
  return f;
}

// Does the reverse of GlobalFelderLesen, except that the three RGB groups are left as they are.
void BaukastenTool::GlobalFelderZeigen(const GlobalFelder& f) {
  gTransparenz_->setValue(f.transparenz);
  gUmrandung_->setChecked(f.umrandung);
  gFaktor_->setText(Q(f.faktor));
  gVerschX_->setText(Q(f.verschiebungX));
  gVerschZ_->setText(Q(f.verschiebungZ));
  for (int i = 0; i < 3; ++i) gAchse_[i]->setText(Q(f.drehachse[i]));
  gWinkel_->setText(Q(f.winkel));
  gTextDrehung_->setText(Q(f.textDrehung));
}

}  // namespace orvalo
