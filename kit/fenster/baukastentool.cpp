/*
 * Builds a tool window whose tabs turn typed values into script text for the target: sphere,
 * cylinder, cone, slider, switch, button and parallelepiped lines, plus global settings. Each
 * "Übernehmen" or insert button copies its fields into a Felder struct, a builder function turns
 * the struct into text, and Anhaengen appends that text to the target, shows its last line in the
 * tab's template field and re-proposes free numbers from the new script. Colours live in the
 * target's state: labels carrying a "farbziel" property open the target's colour chooser through
 * eventFilter, while FarbenZeigen, FarbeGeaendert and FelderAusZustand paint the state back onto
 * labels and fields. BaukastenToolOeffnen keeps at most one window alive through a QPointer.
 */
#include "kit/fenster/baukastentool.h"

#include "kit/fenster/baukastentool_bausteine.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "kit/werkzeugskript.h"

namespace orvalo {
namespace werkzeug {

// The tool's entry fields have a minimum width (70 pixels unless said).
QLineEdit* Eingabe(QWidget* eltern, const QString& name, const QString& text, int breite) {
  QLineEdit* feld = orvalo::Feld(eltern, name, text);
  // Only a minimum: the grid layout may still widen the field beyond it.
  feld->setMinimumWidth(breite);
  return feld;
}

// A horizontal slider 0..100 with a label "80%" beside it.
QSlider* Prozentregler(QWidget* eltern, QGridLayout* gitter, int zeile, const QString& text,
                       const QString& name, int wert) {
  auto* regler = new QSlider(Qt::Horizontal, eltern);
  regler->setObjectName(name);
  regler->setRange(0, 100);
  auto* anzeige = new QLabel(eltern);
  // The label follows every later change of the slider, whether it comes from the user or from
  // code.
  QObject::connect(regler, &QSlider::valueChanged, anzeige,
                   [anzeige](int v) { anzeige->setText(QString("%1%").arg(v)); });
  regler->setValue(wert);
  // setValue emits valueChanged only when the value actually changes; with wert 0, the slider's
  // start value, no signal fires and the label would stay empty, so the text is set here directly.
  anzeige->setText(QString("%1%").arg(wert));
  gitter->addWidget(new QLabel(text, eltern), zeile, 0);
  gitter->addWidget(regler, zeile, 1);
  gitter->addWidget(anzeige, zeile, 2);
  return regler;
}

// A vertical scroll bar whose label shows (oben + 1) − value: 1..99 or 1..9.
QScrollBar* Nummernleiste(QWidget* eltern, QGridLayout* gitter, int zeile, const QString& text,
                          const QString& name, int hoechste) {
  auto* leiste = new QScrollBar(Qt::Vertical, eltern);
  leiste->setObjectName(name);
  // Range 1..hoechste with the start value at the top, so the label starts at hoechste + 1 −
  // hoechste = 1.
  leiste->setRange(1, hoechste);
  leiste->setValue(hoechste);
  leiste->setFixedHeight(36);
  auto* anzeige = new QLabel("1", eltern);
  anzeige->setObjectName(name + "Anzeige");
  // The shown number runs against the raw value, so moving the bar up counts up: with hoechste 99,
  // value 99 shows 1 and value 1 shows 99.
  QObject::connect(leiste, &QScrollBar::valueChanged, anzeige, [anzeige, hoechste](int v) {
    anzeige->setText(QString::number(hoechste + 1 - v));
  });
  gitter->addWidget(new QLabel(text, eltern), zeile, 0);
  gitter->addWidget(anzeige, zeile, 1);
  gitter->addWidget(leiste, zeile, 2);
  return leiste;
}

int Nummer(const QScrollBar* leiste) { return NummerAusLeiste(leiste->value()); }

void NummerSetzen(QScrollBar* leiste, int nummer) {
  // Inverse of the label formula: nummer 5 on a bar whose maximum is 99 gives value 95, and the
  // label shows 99 + 1 − 95 = 5. setValue clamps to the range, so nummer 0 gives 100, which
  // becomes 99 and shows 1.
  leiste->setValue(leiste->maximum() + 1 - nummer);
}

void Faerben(QLabel* label, const WerkzeugFarbe& f) {
  // The background is painted from the style sheet. The text is white or black as SchriftWeiss
  // decides for this colour, so the caption stays readable on it.
  label->setAutoFillBackground(true);
  label->setStyleSheet(QString("QLabel { background: rgb(%1,%2,%3); color: %4; }")
                           .arg(f.rot).arg(f.gruen).arg(f.blau)
                           .arg(SchriftWeiss(f) ? "white" : "black"));
}

// Returns the page and hands back, through the reference, a grid already installed on it. With a
// null parent the page stays parentless until addTab takes it over.
QWidget* Seite(QWidget* eltern, QGridLayout*& gitter) {
  auto* seite = new QWidget(eltern);
  gitter = new QGridLayout(seite);
  return seite;
}

}  // namespace werkzeug

using namespace werkzeug;

BaukastenTool::BaukastenTool(SkriptZiel& ziel, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      ziel_(ziel) {
  setWindowTitle("Kugel/Kegel/Zylinder");
  auto* spalte = new QVBoxLayout(this);
  // The window takes the layout's size hint and cannot be resized by the user.
  spalte->setSizeConstraint(QLayout::SetFixedSize);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  spalte->addWidget(tabs_);
  // All pages must be built before the calls below, because those calls write into fields and
  // scroll bars the pages create.
  tabs_->addTab(KugelSeite(), "Kugel");
  tabs_->addTab(ZylinderSeite(), "Zylinder");
  tabs_->addTab(KegelSeite(), "Kegel");
  tabs_->addTab(SchiebereglerSeite(), "Schieberegler");
  tabs_->addTab(SchalterSeite(), "Schalter ");
  tabs_->addTab(TasterSeite(), "Taster");
  tabs_->addTab(SpatSeite(), "Spat");
  tabs_->addTab(GlobalSeite(), "&Globaleinstellungen");

  // Opening: the slider colours start fresh, the rest comes from the state.
  const KitFarben neu;
  // These two lines write into the target's state, so each newly built window resets the slider's
  // sphere and cylinder colours to a default-constructed KitFarben.
  ziel_.Zustand().farben.schiebekugel = neu.schiebekugel;
  ziel_.Zustand().farben.schiebezylinder = neu.schiebezylinder;
  FelderAusZustand();
  FarbenZeigen();
  NummernVorschlagen();
  // Only the line edits that exist at this point get the filter; a field created later would not
  // react to Enter or the arrow keys.
  for (QLineEdit* feld : findChildren<QLineEdit*>()) feld->installEventFilter(this);
}

std::filesystem::path BaukastenTool::SchalterbeispielPfad() {
  std::filesystem::path klein = Programmverzeichnis() / "html" / "schalterbeispiel.htm";
  std::filesystem::path gross = Programmverzeichnis() / "HTML" / "schalterbeispiel.htm";
  // Uses the upper-case "HTML" folder only when the lower-case file is missing and the upper-case
  // one exists. When neither exists, it returns the lower-case path.
  return std::filesystem::exists(klein) || !std::filesystem::exists(gross) ? klein : gross;
}

// ---- building blocks -------------------------------------------------------

QLabel* BaukastenTool::FarbLabel(QWidget* eltern, const QString& text, const char* ziel) {
  auto* label = new QLabel(text, eltern);
  label->setObjectName(QString("farbe") + ziel);
  // The "farbziel" property is what eventFilter checks on a click, and its string also selects the
  // colour that FarbenZeigen paints on the label.
  label->setProperty("farbziel", ziel);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  // Kept so that FarbenZeigen can repaint every colour label after any change of the state.
  farbLabels_.push_back(label);
  return label;
}

// Three colour fields under a strip; typing shows the colour on the strip and
// stores it in the state (sphere, cylinder, cone).
BaukastenTool::RgbFelder BaukastenTool::RgbBauen(QWidget* eltern, const QString& name,
                                                 RgbFarbe KitFarben::*farbe) {
  RgbFelder rgb;
  // The frame holds the strip in row 0 and the three fields in row 1. Callers place the frame by
  // way of streifen->parentWidget().
  auto* rahmen = new QWidget(eltern);
  auto* gitter = new QGridLayout(rahmen);
  gitter->setContentsMargins(0, 0, 0, 0);
  rgb.streifen = new QLabel(rahmen);
  rgb.streifen->setObjectName(name + "Streifen");
  rgb.streifen->setFixedHeight(14);
  gitter->addWidget(rgb.streifen, 0, 0, 1, 3);
  const char* teile[3] = {"Rot", "Gruen", "Blau"};
  for (int i = 0; i < 3; ++i) {
    rgb.feld[i] = Eingabe(rahmen, name + teile[i], "0", 40);
    gitter->addWidget(rgb.feld[i], 1, i);
  }
  // The lambda copies rgb; these are only pointers, so the copy reaches the same widgets as the
  // returned struct.
  for (QLineEdit* feld : rgb.feld)
    connect(feld, &QLineEdit::textEdited, this, [this, rgb, farbe] {
      WerkzeugFarbe f{FarbAnteil(S(rgb.feld[0])), FarbAnteil(S(rgb.feld[1])), FarbAnteil(S(rgb.feld[2]))};
      Faerben(rgb.streifen, f);
      // With a null member pointer only the strip changes and the state is left alone.
      if (farbe) {
        ziel_.Zustand().farben.*farbe = f;
        FarbenZeigen();
      }
    });
  return rgb;
}

QLineEdit* BaukastenTool::Vorlage(QWidget* eltern, const QString& name, const QString& text) {
  auto* vorlage = Eingabe(eltern, name, text, 520);
  // The wide, fixed-pitch field shows the column layout of the last appended line.
  vorlage->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return vorlage;
}

void BaukastenTool::Anhaengen(const std::string& text, bool autoStatus, QLineEdit* vorlage) {
  // The auto status is set to 11 only when the caller asks for it and the target updates
  // automatically; the three insert buttons on the button tab and the empty-switch button pass
  // false.
  if (autoStatus && ziel_.AutomatischAktualisieren()) ziel_.AutoStatusSetzen(11);
  ziel_.ZeileAnhaengen(text);
  if (vorlage) {
    std::string zeile = text;
    while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
    vorlage->setText(Q(zeile.substr(zeile.rfind('\n') == std::string::npos ? 0 : zeile.rfind('\n') + 1)));
  }
  // The appended text may use up numbers, so the proposals are computed again from the grown
  // script.
  NummernVorschlagen();
}

void BaukastenTool::NummernVorschlagen() {
  // Both button bars get the same free button number, and both slider bars get the same free
  // slider number.
  const FreieNummern frei = NaechsteFreieNummern(ziel_.Skript());
  NummerSetzen(schNummer_, frei.schalter);
  NummerSetzen(tNummer_, frei.taster);
  NummerSetzen(tNummerTranslation_, frei.taster);
  NummerSetzen(sNummerT_, frei.schieberegler);
  NummerSetzen(sNummerV_, frei.schieberegler);
  // The rotation button turns the group its block opens; the translation
  // button moves a new group.
  tObjekt_->setText(QString::number(frei.taster));
  tGruppe_->setText(QString::number(frei.gruppe));
}

void BaukastenTool::FarbenZeigen() {
  // A copy of the state; each label's "farbziel" string chooses which colour ZielFarbeLesen
  // returns for it.
  const WerkzeugZustand z = ziel_.Zustand();
  for (QLabel* label : farbLabels_)
    Faerben(label, ZielFarbeLesen(z.farben, z.vrml, label->property("farbziel").toString().toStdString()));
}

void BaukastenTool::FarbeGeaendert(const std::string& ziel) {
  FarbenZeigen();
  const WerkzeugZustand z = ziel_.Zustand();
  // Only "Kugel" and "Zylinder" have typed fields to refresh. Every other target returns here,
  // after its label has already been repainted.
  RgbFelder* felder = ziel == "Kugel" ? &kFarbe_ : ziel == "Zylinder" ? &zFarbe_ : nullptr;
  if (!felder) return;
  const RgbFarbe f = ZielFarbeLesen(z.farben, z.vrml, ziel);
  int werte[3] = {f.rot, f.gruen, f.blau};
  for (int i = 0; i < 3; ++i) felder->feld[i]->setText(QString::number(werte[i]));
  Faerben(felder->streifen, f);
}

void BaukastenTool::FelderAusZustand() {
  // Fills every RGB block from the state. The support colours are converted with AlsRgb before
  // they are shown.
  const WerkzeugZustand z = ziel_.Zustand();
  auto setzen = [](RgbFelder& rgb, const WerkzeugFarbe& f) {
    int werte[3] = {f.rot, f.gruen, f.blau};
    for (int i = 0; i < 3; ++i) rgb.feld[i]->setText(QString::number(werte[i]));
    Faerben(rgb.streifen, f);
  };
  setzen(kFarbe_, z.farben.kugel);
  setzen(zFarbe_, z.farben.zylinder);
  setzen(cFarbe_, z.farben.kegel);
  setzen(gFlaeche_, AlsRgb(z.stuetz.flaeche));
  setzen(gRand_, AlsRgb(z.stuetz.rand));
  setzen(gStuetze_, AlsRgb(z.stuetz.stuetze));
  GlobalFelderZeigen(GlobalFelderAus(z));
}

bool BaukastenTool::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The property marks the colour labels and the cylinder strip. The press is consumed, so the
  // widget itself never sees it.
  if (ereignis->type() == QEvent::MouseButtonPress && objekt->property("farbziel").isValid()) {
    ziel_.FarbwahlOeffnen(objekt->property("farbziel").toString().toStdString());
    return true;
  }
  if (ereignis->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objekt)) {
    // Enter never reaches the field; Enter and ↓ go to the next field, ↑ back.
    int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
      // focusNextPrevChild moves along the window's tab order. Returning true keeps the key away
      // from the field, so returnPressed never fires.
      focusNextPrevChild(true);
      return true;
    }
    if (taste == Qt::Key_Up) {
      focusNextPrevChild(false);
      return true;
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

// ---- tabs "Kugel", "Zylinder", "Kegel" ------------------------------------

QWidget* BaukastenTool::KugelSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  kMitte_ = Eingabe(s, "kugelMittelpunkt");
  kRadius_ = Eingabe(s, "kugelRadius");
  kName_ = Eingabe(s, "kugelName");
  kStuetze_ = Haken(s, "kugelStuetze", "Stütze zeichnen");
  kFarbe_ = RgbBauen(s, "kugel", &KitFarben::kugel);
  g->addWidget(new QLabel("Mittelpunkt (x|y|z)", s), 0, 0);
  g->addWidget(kMitte_, 0, 1);
  g->addWidget(new QLabel("Kugelradius", s), 1, 0);
  g->addWidget(kRadius_, 1, 1);
  // Row 2 holds the label, the slider and its percent display, and it starts at 80%.
  kTransparenz_ = Prozentregler(s, g, 2, "Transparenz", "kugelTransparenz", 80);
  g->addWidget(new QLabel("Objektname", s), 3, 0);
  g->addWidget(kName_, 3, 1);
  g->addWidget(kStuetze_, 4, 0);
  // The frame built by RgbBauen carries the strip and the three RGB fields together and spans two
  // columns.
  g->addWidget(kFarbe_.streifen->parentWidget(), 5, 0, 1, 2);
  g->addWidget(FarbLabel(s, "Kugelfarbe wählen", "Kugel"), 5, 2);
  auto* ok = Knopf(s, "kugelUebernehmen", "Übernehmen");
  g->addWidget(ok, 6, 2);
  kVorlage_ = Vorlage(s, "kugelVorlage", "Kugel(x,y,z),RGB(rot,grün,blau),Radius,Stütze,Transparenz");
  g->addWidget(kVorlage_, 7, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::KugelUebernehmen);
  return s;
}

void BaukastenTool::KugelUebernehmen() {
  // The fields are passed on as raw text; KugelZeile decides how they are checked and formatted.
  KugelFelder f;
  f.mittelpunkt = S(kMitte_);
  f.radius = S(kRadius_);
  f.name = S(kName_);
  for (int i = 0; i < 3; ++i) f.farbe[i] = S(kFarbe_.feld[i]);
  f.transparenz = kTransparenz_->value();
  f.stuetze = kStuetze_->isChecked();
  // The line gets CRLF here, is appended with the auto status set, and the template field shows
  // it.
  Anhaengen(KugelZeile(f) + "\r\n", true, kVorlage_);
}

QWidget* BaukastenTool::ZylinderSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  zGrund_ = Eingabe(s, "zylinderGrund");
  zDeck_ = Eingabe(s, "zylinderDeck");
  zRadius_ = Eingabe(s, "zylinderRadius");
  zName_ = Eingabe(s, "zylinderName");
  zStuetze_ = Haken(s, "zylinderStuetze", "Stütze zeichnen");
  zHoehe_ = Haken(s, "zylinderHoehe", "Höhe zeichnen");
  zFarbe_ = RgbBauen(s, "zylinder", &KitFarben::zylinder);
  const char* texte[3] = {"Mittelpunkt Grundfläche", "Mittelpunkt Deckfläche", "Zylinderradius"};
  QLineEdit* felder[3] = {zGrund_, zDeck_, zRadius_};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(texte[i], s), i, 0);
    g->addWidget(felder[i], i, 1);
  }
  g->addWidget(zStuetze_, 3, 0);
  g->addWidget(zHoehe_, 3, 1);
  zTransparenz_ = Prozentregler(s, g, 4, "Transparenz", "zylinderTransparenz", 80);
  g->addWidget(new QLabel("Objektname", s), 5, 0);
  g->addWidget(zName_, 5, 1);
  g->addWidget(zFarbe_.streifen->parentWidget(), 6, 0, 1, 2);
  // The strip opens the chooser as well as the label.
  zFarbe_.streifen->setProperty("farbziel", "Zylinder");
  // Without the filter the property would have no effect, because eventFilter sees only the
  // objects it is installed on.
  zFarbe_.streifen->installEventFilter(this);
  g->addWidget(FarbLabel(s, "Zylinderfarbe wählen", "Zylinder"), 6, 2);
  auto* ok = Knopf(s, "zylinderUebernehmen", "Übernehmen");
  g->addWidget(ok, 7, 2);
  zVorlage_ = Vorlage(s, "zylinderVorlage",
                      "Zylinder(x1,y1,z1),(x2,y2,z2),RGB(rot,grün,blau),Radius,Stütze,Höhe,Transparenz");
  g->addWidget(zVorlage_, 8, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::ZylinderUebernehmen);
  return s;
}

void BaukastenTool::ZylinderUebernehmen() {
  ZylinderFelder f;
  f.grundflaeche = S(zGrund_);
  f.deckflaeche = S(zDeck_);
  f.radius = S(zRadius_);
  f.name = S(zName_);
  for (int i = 0; i < 3; ++i) f.farbe[i] = S(zFarbe_.feld[i]);
  f.transparenz = zTransparenz_->value();
  f.stuetze = zStuetze_->isChecked();
  f.hoehe = zHoehe_->isChecked();
  Anhaengen(ZylinderZeile(f) + "\r\n", true, zVorlage_);
}

QWidget* BaukastenTool::KegelSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  cGrund_ = Eingabe(s, "kegelGrund");
  cSpitze_ = Eingabe(s, "kegelSpitze");
  cRadius_ = Eingabe(s, "kegelRadius");
  cName_ = Eingabe(s, "kegelName");
  cStuetze_ = Haken(s, "kegelStuetze", "Stütze zeichnen");
  cHoehe_ = Haken(s, "kegelHoehe", "Höhe zeichnen");
  cFarbe_ = RgbBauen(s, "kegel", &KitFarben::kegel);
  const char* texte[3] = {"Mittelpunkt Grundfläche", "Spitze", "Kegelradius"};
  QLineEdit* felder[3] = {cGrund_, cSpitze_, cRadius_};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(texte[i], s), i, 0);
    g->addWidget(felder[i], i, 1);
  }
  g->addWidget(cStuetze_, 3, 0);
  g->addWidget(cHoehe_, 3, 1);
  cTransparenz_ = Prozentregler(s, g, 4, "Transparenz", "kegelTransparenz", 80);
  g->addWidget(new QLabel("Objektname", s), 5, 0);
  g->addWidget(cName_, 5, 1);
  // The cone has no colour label, so its colour is changed only by typing into the fields, and
  // FarbeGeaendert never refreshes them.
  auto* farben = new QGroupBox("Farben", s);
  (new QVBoxLayout(farben))->addWidget(cFarbe_.streifen->parentWidget());
  g->addWidget(farben, 6, 0, 1, 2);
  auto* ok = Knopf(s, "kegelUebernehmen", "Übernehmen");
  g->addWidget(ok, 7, 2);
  cVorlage_ = Vorlage(s, "kegelVorlage",
                      "Kegel(x1,y1,z1),(x2,y2,z2),RGB(rot,grün,blau),Radius,Stütze,Höhe,Transparenz");
  g->addWidget(cVorlage_, 8, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::KegelUebernehmen);
  return s;
}

void BaukastenTool::KegelUebernehmen() {
  KegelFelder f;
  f.grundflaeche = S(cGrund_);
  f.spitze = S(cSpitze_);
  f.radius = S(cRadius_);
  f.name = S(cName_);
  for (int i = 0; i < 3; ++i) f.farbe[i] = S(cFarbe_.feld[i]);
  f.transparenz = cTransparenz_->value();
  f.stuetze = cStuetze_->isChecked();
  f.hoehe = cHoehe_->isChecked();
  Anhaengen(KegelZeile(f) + "\r\n", true, cVorlage_);
}

// ---- tab "Schieberegler" ---------------------------------------------------

QWidget* BaukastenTool::SchiebereglerSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  struct {
    const char* text;
    const char* name;
    const char* wert;
    // Each entry names the member pointer that receives its field, so a single loop builds all six
    // rows. The default values are text, with a comma as the decimal mark.
    QLineEdit** feld;
  } felder[] = {{"Streckenlänge", "schieberLaenge", "4,0", &sLaenge_},
                {"Kugelradius", "schieberRadius", "0,11", &sRadius_},
                {"Minimum", "schieberMinimum", "0", &sMin_},
                {"Maximum", "schieberMaximum", "1", &sMax_},
                {"Startwert", "schieberStartwert", "0", &sStart_},
                {"Verschiebung", "schieberVerschiebung", "6;3;1", &sVerschiebung_}};
  // The row counter runs on after the loop: six rows 0..5, then the type tabs on row 6, the button
  // on row 7 and the template on row 8.
  int zeile = 0;
  for (const auto& f : felder) {
    *f.feld = Eingabe(s, f.name, f.wert);
    g->addWidget(new QLabel(f.text, s), zeile, 0);
    g->addWidget(*f.feld, zeile++, 1);
  }
  g->addWidget(FarbLabel(s, "Farbe Kugel wählen", "Schiebekugel"), 0, 2);
  g->addWidget(FarbLabel(s, "Farbe Zylinder wählen", "Schiebezylinder"), 1, 2);

  sArt_ = new QTabWidget(s);
  sArt_->setObjectName("schieberArt");
  QGridLayout* t;
  QWidget* trans = Seite(sArt_, t);
  sNummerT_ = Nummernleiste(trans, t, 0, "Nummer:", "schieberNummerTransparenz", 99);
  sObjekte_ = Eingabe(trans, "schieberObjekte");
  t->addWidget(new QLabel("verknüpfte Objekte (a,b...)", trans), 1, 0);
  t->addWidget(sObjekte_, 1, 1, 1, 2);
  sArt_->addTab(trans, "Transparenz");

  QGridLayout* v;
  QWidget* versch = Seite(sArt_, v);
  sNummerV_ = Nummernleiste(versch, v, 0, "Nummer:", "schieberNummerVerschiebung", 99);
  auto* paare = new QGroupBox("Gruppen/Vektoren", versch);
  auto* pg = new QGridLayout(paare);
  for (int i = 0; i < 4; ++i) {  // row 1 left, row 1 right, row 2 left, row 2 right
    sGruppen_[i] = Eingabe(paare, QString("schieberGruppe%1").arg(i + 1), {}, 30);
    sVektoren_[i] = Eingabe(paare, QString("schieberVektor%1").arg(i + 1), {}, 70);
    // For example i = 3 goes to row 3/2 = 1, with the group field in column (3 % 2) * 2 = 2 and
    // the vector field in column 3.
    pg->addWidget(sGruppen_[i], i / 2, (i % 2) * 2);
    pg->addWidget(sVektoren_[i], i / 2, (i % 2) * 2 + 1);
  }
  v->addWidget(paare, 1, 0, 1, 3);
  sArt_->addTab(versch, "Verschiebung");

  QGridLayout* r;
  QWidget* rot = Seite(sArt_, r);
  sRotGruppe_ = Eingabe(rot, "schieberRotationGruppe");
  r->addWidget(new QLabel("Gruppe", rot), 0, 0);
  r->addWidget(sRotGruppe_, 0, 1);
  sTaster_ = Nummernleiste(rot, r, 1, "Tasternummer:", "schieberTasternummer", 99);
  sArt_->addTab(rot, "Rotation");
  g->addWidget(sArt_, zeile++, 0, 1, 3);

  auto* ok = Knopf(s, "schieberUebernehmen", "Übernehmen");
  g->addWidget(ok, zeile++, 2);
  sVorlage_ = Vorlage(s, "schieberVorlage",
                      "Schieberegler Nummer,RGB(Kugel),RGB(Zylinder),Länge,Radius,Minimum,Maximum,"
                      "Startwert,Verschiebung,\"Verknüpfung\"");
  g->addWidget(sVorlage_, zeile, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::SchiebereglerUebernehmen);
  return s;
}

void BaukastenTool::SchiebereglerUebernehmen() {
  SchiebereglerFelder f;
  f.laenge = S(sLaenge_);
  f.radius = S(sRadius_);
  f.minimum = S(sMin_);
  f.maximum = S(sMax_);
  f.startwert = S(sStart_);
  f.verschiebung = S(sVerschiebung_);
  f.art = static_cast<SchiebereglerArt>(sArt_->currentIndex());
  f.nummerTransparenz = Nummer(sNummerT_);
  f.nummerVerschiebung = Nummer(sNummerV_);
  f.objekte = S(sObjekte_);
  for (int i = 0; i < 4; ++i) {
    f.gruppen[i] = S(sGruppen_[i]);
    f.vektoren[i] = S(sVektoren_[i]);
  }
  f.rotationGruppe = S(sRotGruppe_);
  f.tasternummer = Nummer(sTaster_);
  // The group number is not a field: it is computed afresh from the script at the moment of the
  // click.
  f.gruppe = NaechsteFreieNummern(ziel_.Skript()).gruppe;
  // The slider colours come only from the state, which the two colour labels on this tab feed
  // through the chooser.
  f.kugel = ziel_.Zustand().farben.schiebekugel;
  f.zylinder = ziel_.Zustand().farben.schiebezylinder;
  Anhaengen(SchiebereglerText(f), true, sVorlage_);
}

// ---- tab "Schalter " -------------------------------------------------------

QWidget* BaukastenTool::SchalterSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  auto* text = new QLabel(
      "Mit Schaltern können Objekte ein- und ausgeblendet werden. Die Objekte stehen in einer "
      "Gruppe (gruppeanfang … gruppeende), der Schalter selbst ist ein Objekt zwischen "
      "schalteranfang und schalterende: ein Klick darauf zeigt oder verbirgt die Gruppe mit "
      "derselben Nummer. Mehr unter \"Konzept und Beispiele\".",
      s);
  text->setWordWrap(true);
  text->setFixedWidth(420);
  g->addWidget(text, 0, 0, 1, 4);
  schNummer_ = Nummernleiste(s, g, 1, "Nummer:", "schalterNummer", 99);
  // The count bar ends at 9, so it can show 1..9.
  schAnzahl_ = Nummernleiste(s, g, 2, "Anzahl:", "schalterAnzahl", 9);
  auto* lage = new QGroupBox("Position", s);
  auto* lg = new QGridLayout(lage);
  schX_ = Eingabe(lage, "schalterX", "4", 40);
  schY_ = Eingabe(lage, "schalterY", "6", 40);
  schZ_ = Eingabe(lage, "schalterZ", "0", 40);
  schBreite_ = Eingabe(lage, "schalterBreite", "0.5", 40);
  QLineEdit* felder[4] = {schX_, schY_, schZ_, schBreite_};
  const char* texte[4] = {"x", "y", "z", "Breite"};
  for (int i = 0; i < 4; ++i) {
    lg->addWidget(new QLabel(texte[i], lage), 0, i);
    lg->addWidget(felder[i], 1, i);
  }
  g->addWidget(lage, 3, 0, 1, 4);
  auto* konzept = Knopf(s, "schalterKonzept", "Konzept und Beispiel");
  auto* leer = Knopf(s, "schalterLeer", "leere Schalterobjekte einfügen");
  auto* standard = Knopf(s, "schalterStandard", "Standardschalter übernehmen");
  g->addWidget(konzept, 4, 0, 1, 2);
  g->addWidget(leer, 5, 0, 1, 2);
  g->addWidget(standard, 5, 2, 1, 2);
  connect(konzept, &QPushButton::clicked, this, [] {
    // Opens the example page with the desktop's default handler for local files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(SchalterbeispielPfad().string())));
  });
  connect(leer, &QPushButton::clicked, this,
          [this] { Anhaengen(LeereSchalterobjekte(SchalterFelderLesen()), false); });
  connect(standard, &QPushButton::clicked, this,
          [this] { Anhaengen(Standardschalter(SchalterFelderLesen()), true); });
  return s;
}

SchalterFelder BaukastenTool::SchalterFelderLesen() const {
  SchalterFelder f;
  f.nummer = Nummer(schNummer_);
  f.anzahl = AnzahlAusLeiste(schAnzahl_->value());
  f.x = S(schX_);
  f.y = S(schY_);
  f.z = S(schZ_);
  f.breite = S(schBreite_);
  return f;
}

// ---- tab "Taster" ----------------------------------------------------------

QWidget* BaukastenTool::TasterSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  tNummer_ = Nummernleiste(s, g, 0, "Tasternummer:", "tasterNummer", 99);
  auto* arten = new QTabWidget(s);
  arten->setObjectName("tasterArt");
  // The rotation page must be built before the connect below, because the lambda reads tObjekt_,
  // which that page creates.
  arten->addTab(TasterRotationSeite(), "Rotation");
  arten->addTab(TasterTranslationSeite(), "Translation");
  // The rotation block opens the group with the button's number: the linked
  // group follows the number as long as it is that number.
  connect(tNummer_, &QScrollBar::valueChanged, this, [this, vorher = Nummer(tNummer_)](int) mutable {
    const int jetzt = Nummer(tNummer_);
    if (tObjekt_->text() == QString::number(vorher)) tObjekt_->setText(QString::number(jetzt));
    vorher = jetzt;
  });

  QGridLayout* t;
  QWidget* trans = Seite(arten, t);
  tNamen_ = Eingabe(trans, "tasterNamen", {}, 160);
  tAnfang_ = Eingabe(trans, "tasterAnfangswert", "0");
  t->addWidget(new QLabel("Namen verknüpfter Objekte (a, ...,z)", trans), 0, 0);
  t->addWidget(tNamen_, 0, 1);
  t->addWidget(new QLabel("Anfangswert Trasnparenz", trans), 1, 0);
  t->addWidget(tAnfang_, 1, 1);
  auto* ok = Knopf(trans, "tasterTransparenzEinfuegen", "Tasterobjekte einfügen");
  t->addWidget(ok, 2, 1);
  connect(ok, &QPushButton::clicked, this, [this] {
    TasterTransparenzFelder f;
    f.nummer = Nummer(tNummer_);
    f.namen = S(tNamen_);
    f.anfangswert = S(tAnfang_);
    Anhaengen(TasterTransparenzText(f), false);
  });
  arten->addTab(trans, "Transparenz");
  g->addWidget(arten, 1, 0, 1, 3);
  return s;
}

QWidget* BaukastenTool::TasterRotationSeite() {
  QGridLayout* r;
  // Built without a parent; addTab in TasterSeite reparents the page into the type tabs.
  QWidget* rot = Seite(nullptr, r);
  r->addWidget(new QLabel("Drehvektor (x|y|z)", rot), 0, 0);
  const char* start[3] = {"0", "0", "1"};
  for (int i = 0; i < 3; ++i) {
    tDrehvektor_[i] = Eingabe(rot, QString("tasterDrehvektor%1").arg(i + 1), start[i], 40);
    r->addWidget(tDrehvektor_[i], 0, i + 1);
  }
  tWinkel_ = Eingabe(rot, "tasterDrehwinkel", "10", 40);
  tWinkelMax_ = Eingabe(rot, "tasterDrehwinkelMax", "10", 40);
  tObjekt_ = Eingabe(rot, "tasterObjekt", "1", 40);
  r->addWidget(new QLabel("Drehwinkel (Grad)", rot), 1, 0);
  r->addWidget(tWinkel_, 1, 1);
  r->addWidget(new QLabel("DrehwinkelMax (Grad)", rot), 2, 0);
  r->addWidget(tWinkelMax_, 2, 1);
  // The three buttons share one parent and are therefore mutually exclusive; "animiert" is checked
  // at the start.
  tSchrittweise_ = new QRadioButton("Rotation (schrittweise)", rot);
  tBeruehrung_ = new QRadioButton("Rotation (Berührung)", rot);
  tAnimiert_ = new QRadioButton("Rotation (animiert)", rot);
  tSchrittweise_->setObjectName("tasterSchrittweise");
  tBeruehrung_->setObjectName("tasterBeruehrung");
  tAnimiert_->setObjectName("tasterAnimiert");
  tAnimiert_->setChecked(true);
  r->addWidget(tSchrittweise_, 3, 0, 1, 4);
  r->addWidget(tBeruehrung_, 4, 0, 1, 4);
  r->addWidget(tAnimiert_, 5, 0, 1, 4);
  r->addWidget(new QLabel("verknüpftes Objekt Drehung", rot), 6, 0);
  r->addWidget(tObjekt_, 6, 1);
  auto* ok = Knopf(rot, "tasterRotationEinfuegen", "Tasterobjekte einfügen");
  r->addWidget(ok, 7, 1, 1, 3);
  connect(ok, &QPushButton::clicked, this, [this] {
    TasterRotationFelder f;
    f.nummer = Nummer(tNummer_);
    for (int i = 0; i < 3; ++i) f.drehvektor[i] = S(tDrehvektor_[i]);
    f.drehwinkel = S(tWinkel_);
    f.drehwinkelMax = S(tWinkelMax_);
    f.objekt = S(tObjekt_);
    // Checked in order: step-wise first, then touch, and anything else counts as animated.
    f.art = tSchrittweise_->isChecked()  ? RotationsArt::Schrittweise
            : tBeruehrung_->isChecked() ? RotationsArt::Beruehrung
                                        : RotationsArt::Animiert;
    Anhaengen(TasterRotationText(f), false);
  });
  return rot;
}

QWidget* BaukastenTool::TasterTranslationSeite() {
  QGridLayout* t;
  QWidget* seite = Seite(nullptr, t);
  t->addWidget(new QLabel("Vektor (x|y|z)", seite), 0, 0);
  const char* start[3] = {"0", "0", "1"};
  for (int i = 0; i < 3; ++i) {
    tVektor_[i] = Eingabe(seite, QString("tasterVektor%1").arg(i + 1), start[i], 40);
    t->addWidget(tVektor_[i], 0, i + 1);
  }
  tSchritt_ = Eingabe(seite, "tasterStep", "10", 40);
  tGruppe_ = Eingabe(seite, "tasterGruppe", "1", 40);
  t->addWidget(new QLabel("step", seite), 1, 0);
  t->addWidget(tSchritt_, 1, 1);
  t->addWidget(new QLabel("verknüpfte Gruppe", seite), 2, 0);
  t->addWidget(tGruppe_, 2, 1);
  tNummerTranslation_ = Nummernleiste(seite, t, 3, "Tasternummer:", "tasterNummerTranslation", 99);
  auto* ok = Knopf(seite, "tasterTranslationEinfuegen", "Tasterobjekte einfügen");
  t->addWidget(ok, 4, 1, 1, 3);
  connect(ok, &QPushButton::clicked, this, [this] {
    TasterTranslationFelder f;
    f.nummer = Nummer(tNummerTranslation_);
    for (int i = 0; i < 3; ++i) f.vektor[i] = S(tVektor_[i]);
    f.schritt = S(tSchritt_);
    f.gruppe = S(tGruppe_);
    Anhaengen(TasterTranslationText(f), false);
  });
  return seite;
}

// ---- tab "Spat" ------------------------------------------------------------

QWidget* BaukastenTool::SpatSeite() {
  QGridLayout* g;
  QWidget* s = Seite(tabs_, g);
  // "x | y | z" is the field's starting text, not a placeholder, so it is read as typed unless the
  // user replaces it.
  spAnfang_ = Eingabe(s, "spatAnfangspunkt", "x | y | z");
  g->addWidget(new QLabel("Anfangspunkt", s), 0, 0);
  g->addWidget(spAnfang_, 0, 1, 1, 2);
  auto* spann = new QGroupBox("Spannvektoren", s);
  auto* sg = new QGridLayout(spann);
  const char* namen[3] = {"a", "b", "c"};
  for (int v = 0; v < 3; ++v) {
    sg->addWidget(new QLabel(namen[v], spann), 0, v, Qt::AlignCenter);
    for (int k = 0; k < 3; ++k) {
      // Each column is one spanning vector a, b or c with its three components from top to bottom;
      // the object names run "spata1" to "spatc3".
      spVektoren_[v][k] = Eingabe(spann, QString("spat%1%2").arg(namen[v]).arg(k + 1), {}, 40);
      sg->addWidget(spVektoren_[v][k], k + 1, v);
    }
  }
  g->addWidget(spann, 1, 0, 1, 2);
  auto* zeichnen = new QGroupBox("Zeichnen", s);
  auto* zl = new QVBoxLayout(zeichnen);
  spStrecken_ = Haken(zeichnen, "spatStrecken", "Strecken", true);
  spVektorenZ_ = Haken(zeichnen, "spatVektoren", "Vektoren");
  spStuetzen_ = Haken(zeichnen, "spatStuetzen", "Stützen");
  spFlaechen_ = Haken(zeichnen, "spatFlaechen", "Flächen");
  for (QCheckBox* h : {spStrecken_, spVektorenZ_, spStuetzen_, spFlaechen_}) zl->addWidget(h);
  g->addWidget(zeichnen, 1, 2);
  auto* trans = new QGroupBox("Transparenz", s);
  auto* tg = new QGridLayout(trans);
  spTransFlaeche_ = Prozentregler(trans, tg, 0, "Fläche", "spatTransparenzFlaeche", 80);
  spTransStrecke_ = Prozentregler(trans, tg, 1, "Strecke", "spatTransparenzStrecke", 10);
  g->addWidget(trans, 2, 0, 1, 3);
  g->addWidget(FarbLabel(s, "Farbe Fläche wählen", "SpatFläche"), 3, 0);
  g->addWidget(FarbLabel(s, "Farbe Rand wählen", "SpatRand"), 3, 1);
  auto* ok = Knopf(s, "spatUebernehmen", "Übernehmen");
  g->addWidget(ok, 3, 2);
  connect(ok, &QPushButton::clicked, this, &BaukastenTool::SpatUebernehmen);
  return s;
}

void BaukastenTool::SpatUebernehmen() {
  SpatFelder f;
  f.anfangspunkt = S(spAnfang_);
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 3; ++k) f.vektoren[v][k] = S(spVektoren_[v][k]);
  f.strecken = spStrecken_->isChecked();
  f.vektorenZeichnen = spVektorenZ_->isChecked();
  f.stuetzen = spStuetzen_->isChecked();
  f.flaechen = spFlaechen_->isChecked();
  f.transparenzFlaeche = spTransFlaeche_->value();
  f.transparenzStrecke = spTransStrecke_->value();
  // The face and edge colours come only from the state, which the two colour labels below feed.
  f.flaeche = ziel_.Zustand().farben.spatFlaeche;
  f.rand = ziel_.Zustand().farben.spatRand;
  // No template field is passed, so the Spat tab never shows the appended line.
  Anhaengen(SpatZeile(f) + "\r\n", true);
}

BaukastenTool* BaukastenToolOeffnen(QPointer<BaukastenTool>& fenster, SkriptZiel& ziel,
                                    QWidget* eltern) {
  // With WA_DeleteOnClose, closing deletes the window and the QPointer turns null. The next call
  // then builds a new one, which again resets the slider colours and reloads the fields from the
  // state.
  if (!fenster) {
    fenster = new BaukastenTool(ziel, eltern);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
  }
  fenster->show();
  fenster->raise();
  // An existing window is only shown, raised and activated, so its fields keep what the user last
  // typed.
  fenster->activateWindow();
  return fenster;
}

}  // namespace orvalo
