/*
 * Builds the tab widget of the construction kit and the pages "KS", "Punkt", "Strecke", "Fläche"
 * and "Vektor". Each page builder stores its controls in public members and puts the page's
 * "Übernehmen" button and template box at the same index as its tab. It also registers the page's
 * line edits as a focus chain through Reihenfolge, and eventFilter walks those chains on Enter and
 * the arrow keys. FarbLabel records every colour label with its target name in farbLabels, so the
 * owner can find it later.
 */
#include "kit/fenster/reiter.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "kit/fenster/reiter_bausteine.h"

namespace orvalo {

using namespace reiter;

KitReiter::KitReiter(QWidget* eltern) : QObject(eltern) {
  // The pages are created without a parent, and addTab reparents each one into this tab widget,
  // which hangs under eltern.
  tabs = new QTabWidget(eltern);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  // Tab order sets the index: KS is 0 and Text is 7, matching the indices of uebernehmen and
  // vorlage.
  tabs->addTab(KsSeite(), QStringLiteral("KS"));
  tabs->addTab(PunktSeite(), QStringLiteral("Punkt"));
  tabs->addTab(StreckeSeite(), QStringLiteral("Strecke"));
  tabs->addTab(FlaecheSeite(), QStringLiteral("Fläche"));
  tabs->addTab(VektorSeite(), QStringLiteral("Vektor"));
  tabs->addTab(GeradeSeite(), QStringLiteral("Gerade"));
  tabs->addTab(EbeneSeite(), QStringLiteral("Ebene"));
  tabs->addTab(TextSeite(), QStringLiteral("Text"));
  // This must run after every page is built, because it writes the KS, Fläche and Ebene slider
  // labels together.
  ReglerLabelsZeigen();
}

// Looks the target up with FarbZielSuchen and takes its caption from there. The object name
// becomes "Farbe_" plus the target, for example "Farbe_Strecke".
QLabel* KitReiter::FarbLabel(QWidget* seite, const char* ziel) {
  const FarbZiel* z = FarbZielSuchen(ziel);
  auto* l = new QLabel(Q(z->beschriftung), seite);
  l->setObjectName(QStringLiteral("Farbe_") + QString::fromUtf8(ziel));
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  l->setCursor(Qt::PointingHandCursor);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The minimum width is the caption's text width plus 12 pixels, so the caption is never cut off
  // inside the box frame.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) + 12);
  // The label is appended with its target name, so a label can be found by the same string passed
  // here.
  farbLabels.emplace_back(ziel, l);
  return l;
}

// Every field gets this object as its event filter. A field that is in two chains only moves
// within the first chain stored.
void KitReiter::Reihenfolge(std::vector<QLineEdit*> felder) {
  for (QLineEdit* f : felder) f->installEventFilter(this);
  ketten_.push_back(std::move(felder));
}

// Enter and the down arrow go to the next field of the tab, the up arrow to
// the previous one; Enter never inserts anything.
bool KitReiter::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Events other than key presses pass through untouched.
  if (ereignis->type() != QEvent::KeyPress) return false;
  const int taste = static_cast<QKeyEvent*>(ereignis)->key();
  int schritt = 0;
  if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) schritt = 1;
  if (taste == Qt::Key_Up) schritt = -1;
  // Any key other than Enter, Return, Down and Up reaches the field as usual.
  if (schritt == 0) return false;
  for (const auto& kette : ketten_) {
    for (std::size_t i = 0; i < kette.size(); ++i) {
      if (kette[i] != objekt) continue;
      const std::size_t n = kette.size();
      // The index wraps at both ends. Up on the first of 4 fields gives (0+4-1)%4 = 3, the last
      // field. Down on the last gives (3+4+1)%4 = 0, the first. Adding n first keeps the size_t
      // sum from going below zero. In a one-field chain the focus stays put.
      kette[(i + n + schritt) % n]->setFocus();
      // Returning true swallows the key, so the line edit never receives it.
      return true;
    }
  }
  // A field that is not in any chain keeps the key.
  return false;
}

QWidget* KitReiter::KsSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  const char* ebenen[] = {"x-y_Ebene", "x-z-Ebene", "y-z-Ebene"};
  const char* raster[] = {"x-y-Ebene", "x-z-Ebene", "y-z-Ebene"};
  g->addWidget(new QLabel(QStringLiteral("KS Flächen"), s), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("KS Raster"), s), 0, 1);
  for (int i = 0; i < 3; ++i) {
    // Object names are numbered, for example "ksFlaeche0" to "ksFlaeche2". Only index 0 gets true
    // as the last argument.
    ksFlaechen[i] = Haken(s, ("ksFlaeche" + std::to_string(i)).c_str(), ebenen[i], i == 0);
    ksRaster[i] = Haken(s, ("ksRaster" + std::to_string(i)).c_str(), raster[i], i == 0);
    g->addWidget(ksFlaechen[i], i + 1, 0);
    g->addWidget(ksRaster[i], i + 1, 1);
  }
  g->addWidget(new QLabel(QStringLiteral("KS von"), s), 0, 2);
  // The slider's value goes unchanged into KsEingaben::groesse, and its label is filled by
  // ReglerLabelsZeigen.
  ksGroesse = Regler(s, "ksGroesse", 3, 30, 6);
  ksGroesseLabel = new QLabel(s);
  g->addWidget(ksGroesse, 1, 2);
  g->addWidget(ksGroesseLabel, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Transparenz"), s), 2, 2);
  ksTransparenz = Regler(s, "ksTransparenz", 0, 100, 80);
  ksTransparenzLabel = new QLabel(s);
  g->addWidget(ksTransparenz, 3, 2);
  g->addWidget(ksTransparenzLabel, 3, 3);
  ksAchsenZylinder = Haken(s, "ksAchsenZylinder", QStringLiteral("KS-Achsen als Zylinder"), false);
  ksDreiD = Haken(s, "ksDreiD", QStringLiteral("3D - Text"), false);
  g->addWidget(ksAchsenZylinder, 4, 0);
  g->addWidget(ksDreiD, 4, 1);
  g->addWidget(new QLabel(QStringLiteral("Schriftgröße"), s), 4, 2);
  ksSchrift = Feld(s, "ksSchrift", QStringLiteral("8"));
  g->addWidget(ksSchrift, 4, 3);
  ksRadius = Feld(s, "ksRadius", QStringLiteral("0,05"));
  // The field is still filled by RadiusZeigen along with the visible radius fields.
  ksRadius->hide();  // the kit's default cylinder radius
  g->addWidget(FarbLabel(s, "KSFläche"), 0, 4);
  g->addWidget(FarbLabel(s, "KSRaster"), 1, 4);
  g->addWidget(FarbLabel(s, "KSAchse"), 2, 4);
  // This is index 0, the same index as the KS tab.
  uebernehmen[0] = Knopf(s, "ksUebernehmen", QStringLiteral("Übernehmen"));
  g->addWidget(uebernehmen[0], 3, 4);
  vorlage[0] = VorlageFeld(s, 0, "KS RGB(rot,grün,blau),Transparenz,Größe,Ebenen,Raster,Schriftgröße,3D");
  g->addWidget(vorlage[0], 5, 0, 1, 5);
  // A chain of one field: Enter and the arrows keep the focus there but insert nothing.
  Reihenfolge({ksSchrift});
  // Either slider refreshes all four slider labels, not just its own.
  connect(ksGroesse, &QSlider::valueChanged, this, [this] { ReglerLabelsZeigen(); });
  connect(ksTransparenz, &QSlider::valueChanged, this, [this] { ReglerLabelsZeigen(); });
  return s;
}

QWidget* KitReiter::PunktSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("( x | y | z )"), s), 0, 0);
  // This field carries the object name "Text1", not a "p…" name like the others on this page.
  pPunkt = Feld(s, "Text1");
  g->addWidget(pPunkt, 0, 1, 1, 3);
  pStuetze = Haken(s, "pStuetze", QStringLiteral("Stütze zeichnen"), false);
  pKugel = Haken(s, "pKugel", QStringLiteral("als Kugel zeichnen"), false);
  g->addWidget(pStuetze, 1, 0);
  g->addWidget(pKugel, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Länge der Hilfslinien/Kugelradius:"), s), 2, 0, 1, 2);
  pLaenge = Feld(s, "pLaenge", QStringLiteral("0,25"));
  g->addWidget(pLaenge, 2, 2);
  pBeschriftung = Haken(s, "pBeschriftung", QStringLiteral("Beschriftung darstellen"), false);
  g->addWidget(pBeschriftung, 3, 0);
  pName = Feld(s, "pName", QStringLiteral("P"));
  g->addWidget(pName, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Offset Beschriftung x y z"), s), 4, 0);
  for (int i = 0; i < 3; ++i) {
    pOffset[i] = Feld(s, ("pOffset" + std::to_string(i)).c_str(), QStringLiteral("0"));
    g->addWidget(pOffset[i], 4, i + 1);
  }
  g->addWidget(new QLabel(QStringLiteral("Schriftgröße:"), s), 5, 0);
  pSchrift = Feld(s, "pSchrift", QStringLiteral("12"));
  g->addWidget(pSchrift, 5, 1);
  g->addWidget(FarbLabel(s, "Punkt"), 0, 4);
  g->addWidget(FarbLabel(s, "PunktB"), 1, 4);
  uebernehmen[1] = Knopf(s, "pUebernehmen", QStringLiteral("Übernehmen"));
  pDefinierte = Knopf(s, "pDefinierte", QStringLiteral("definierte Punkte zeichnen"));
  g->addWidget(uebernehmen[1], 2, 4);
  g->addWidget(pDefinierte, 3, 4);
  vorlage[1] = VorlageFeld(s, 1, "Punkt(x,y,z),Länge,Stütze,Kugel,RGB(rot,grün,blau)");
  g->addWidget(vorlage[1], 6, 0, 1, 5);
  // The chain runs top to bottom and then left to right through the three offset fields;
  // checkboxes are not part of it.
  Reihenfolge({pPunkt, pLaenge, pName, pOffset[0], pOffset[1], pOffset[2], pSchrift});
  return s;
}

QWidget* KitReiter::StreckeSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("Anfangspunkt   ( x | y | z )"), s), 0, 0);
  sAnfang = Feld(s, "sAnfang");
  g->addWidget(sAnfang, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Endpunkt   ( x | y | z )"), s), 1, 0);
  sEnde = Feld(s, "sEnde");
  g->addWidget(sEnde, 1, 1);
  sStuetze = Haken(s, "sStuetze", QStringLiteral("Stütze zeichnen"), false);
  sStuetzflaeche = Haken(s, "sStuetzflaeche", QStringLiteral("Stützfläche zeichnen"), false);
  g->addWidget(sStuetze, 2, 0);
  g->addWidget(sStuetzflaeche, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Zylinderradius"), s), 3, 0);
  sRadius = Feld(s, "sRadius", QStringLiteral("0.025"));
  g->addWidget(sRadius, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Transparenz in %"), s), 4, 0);
  sTransparenz = Feld(s, "sTransparenz", QStringLiteral("0"));
  g->addWidget(sTransparenz, 4, 1);
  g->addWidget(FarbLabel(s, "Strecke"), 0, 2);
  uebernehmen[2] = Knopf(s, "sUebernehmen", QStringLiteral("Übernehmen"));
  g->addWidget(uebernehmen[2], 1, 2);
  vorlage[2] = VorlageFeld(s, 2, "Strecke (x1,y1,z1),(x2,y2,z2),RGB(rot,grün,blau),Stütze,Quader,Radius,Transparenz");
  g->addWidget(vorlage[2], 5, 0, 1, 3);
  // Only the four text fields are chained; the checkboxes stay reachable with Tab.
  Reihenfolge({sAnfang, sEnde, sRadius, sTransparenz});
  return s;
}

QWidget* KitReiter::FlaecheSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("Punkte (x | y | z )  (max. 10 Punkte, pro Zeile genau ein Punkt))"), s), 0, 0, 1, 3);
  // A plain-text box, not a line edit, and left out of the chain, so Enter adds a new line for the
  // next point here.
  fPunkte = new QPlainTextEdit(s);
  fPunkte->setObjectName(QStringLiteral("fPunkte"));
  g->addWidget(fPunkte, 1, 0, 4, 2);
  fUmrandung = Haken(s, "fUmrandung", QStringLiteral("Umrandung"), true);
  fStuetze = Haken(s, "fStuetze", QStringLiteral("Stütze"), false);
  fStuetzflaeche = Haken(s, "fStuetzflaeche", QStringLiteral("Stützfläche"), false);
  // Hidden, yet Flaeche still reads its state, which stays at its initial value.
  fStuetzflaeche->hide();
  g->addWidget(fUmrandung, 1, 2);
  g->addWidget(fStuetze, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Transparenz"), s), 3, 2);
  fTransparenz = Regler(s, "fTransparenz", 0, 100, 80);
  fTransparenzLabel = new QLabel(s);
  g->addWidget(fTransparenz, 4, 2);
  g->addWidget(fTransparenzLabel, 4, 3);
  g->addWidget(new QLabel(QStringLiteral("Name"), s), 5, 0);
  // A polygon without a name is not drawn (its line has no quoted text), so
  // the field starts with one and counts on after each "Übernehmen".
  fName = Feld(s, "fName", QStringLiteral("F1"));
  g->addWidget(fName, 5, 1);
  g->addWidget(FarbLabel(s, "FlächeF"), 1, 3);
  g->addWidget(FarbLabel(s, "FlächeR"), 2, 3);
  uebernehmen[3] = Knopf(s, "fUebernehmen", QStringLiteral("Übernehmen"));
  g->addWidget(uebernehmen[3], 5, 3);
  vorlage[3] = VorlageFeld(s, 3, "NEck n,RGB(Fläche),RGB(Rand),Transparenz,Umrandung,Stütze,Stützfläche,(x,y,z),...");
  g->addWidget(vorlage[3], 6, 0, 1, 4);
  // Only the name is chained, because the point box needs Enter for its own lines.
  Reihenfolge({fName});
  connect(fTransparenz, &QSlider::valueChanged, this, [this] { ReglerLabelsZeigen(); });
  return s;
}

QWidget* KitReiter::VektorSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("Angriffspunkt (x|y|z)"), s), 0, 0);
  vAngriff = Feld(s, "vAngriff");
  g->addWidget(vAngriff, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Vektor"), s), 1, 0);
  for (int i = 0; i < 3; ++i) {
    vVektor[i] = Feld(s, ("vVektor" + std::to_string(i)).c_str());
    g->addWidget(vVektor[i], 1, i + 1);
  }
  vStuetze = Haken(s, "vStuetze", QStringLiteral("Stütze zeichnen"), false);
  vStuetzflaeche = Haken(s, "vStuetzflaeche", QStringLiteral("Stützfläche zeichnen"), false);
  g->addWidget(vStuetze, 2, 0);
  g->addWidget(vStuetzflaeche, 2, 1);
  struct Zeile {
    const char* text;
    const char* name;
    const char* wert;
    QLineEdit** feld;
  };
  // Label, object name, initial text and target member of each row. The loop below writes the
  // created field through the member pointer.
  const Zeile zeilen[] = {
      {"Zylinderradius", "vRadius", "0.025", &vRadius},
      {"Nummer(Vektor)", "vNummer", "1", &vNummer},
      {"verknüpfte Gruppe (Nr.)", "vGruppe", "0", &vGruppe},
      {"verknüpfter Taster (Nr.)", "vTaster", "1", &vTaster},
      {"verknüpfter Text (Nr.)", "vText", "1", &vText},
      {"Parameter", "vParameter", "t", &vParameter},
      {"Runden", "vRunden", "2", &vRunden},
      {"Schrittweite", "vSchritt", "0.01", &vSchritt},
  };
  int reihe = 3;
  for (const Zeile& z : zeilen) {
    // Rows alternate between column pairs 0/1 and 2/3. "Zylinderradius" (reihe 3) lands at grid
    // row 3, column 0. "Nummer(Vektor)" (reihe 4) lands at row 3, column 2. "Schrittweite" (reihe
    // 10) lands at row 6, column 2. So the eight rows fill grid rows 3 to 6.
    const int spalte = (reihe - 3) % 2 * 2;
    *z.feld = Feld(s, z.name, QString::fromUtf8(z.wert));
    g->addWidget(new QLabel(QString::fromUtf8(z.text), s), 3 + (reihe - 3) / 2, spalte);
    g->addWidget(*z.feld, 3 + (reihe - 3) / 2, spalte + 1);
    ++reihe;
  }
  vAnimiert = Haken(s, "vAnimiert", QStringLiteral("animierter Parameter"), false);
  // Row 7 is the first row below the four rows the table fills.
  g->addWidget(vAnimiert, 7, 0);
  g->addWidget(FarbLabel(s, "Vektor"), 0, 4);
  uebernehmen[4] = Knopf(s, "vUebernehmen", QStringLiteral("Übernehmen"));
  g->addWidget(uebernehmen[4], 1, 4);
  vorlage[4] = VorlageFeld(s, 4, "Vektor (ax,ay,az),(vx,vy,vz),RGB(rot,grün,blau),Stütze,Stützfläche,Radius,...");
  g->addWidget(vorlage[4], 8, 0, 1, 5);
  // Runs from the attack point through the three vector components, then row by row through the
  // table fields.
  Reihenfolge({vAngriff, vVektor[0], vVektor[1], vVektor[2], vRadius, vNummer, vGruppe, vTaster,
               vText, vParameter, vRunden, vSchritt});
  return s;
}

}  // namespace orvalo
