// The tabs "Gerade", "Ebene" and "Text", and reading every tab's fields.
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "gui/lokale.h"
#include "kit/fenster/reiter.h"
#include "kit/fenster/reiter_bausteine.h"
#include "numbers/zahltext.h"

namespace orvalo {

using namespace reiter;

namespace {


// Copies the text of each of the N fields into a string array of the same size. N comes from the
// array type, so the 3, 4, 8 and 9 field groups use the same function.
template <std::size_t N>
std::array<std::string, N> Texte(const std::array<QLineEdit*, N>& felder) {
  std::array<std::string, N> t;
  for (std::size_t i = 0; i < N; ++i) t[i] = S(felder[i]);
  return t;
}

}  // namespace

QWidget* KitReiter::GeradeSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("g: X ="), s), 0, 0);
  // Each row i holds the support vector part gA[i] in column 1 and the direction part gU[i] in
  // column 3, so the three rows read as two column vectors.
  for (int i = 0; i < 3; ++i) {
    gA[i] = Feld(s, ("gA" + std::to_string(i)).c_str());
    gU[i] = Feld(s, ("gU" + std::to_string(i)).c_str());
    g->addWidget(gA[i], i, 1);
    g->addWidget(gU[i], i, 3);
  }
  g->addWidget(new QLabel(QStringLiteral("+ t"), s), 1, 2);
  // "tmin" and "tmax" start as the fields' text; Gerade passes them on as they are.
  gTmin = Feld(s, "gTmin", QStringLiteral("tmin"));
  gTmax = Feld(s, "gTmax", QStringLiteral("tmax"));
  g->addWidget(gTmin, 3, 1);
  g->addWidget(gTmax, 3, 3);
  gKsFuellen = Haken(s, "gKsFuellen", QStringLiteral("KS füllen"), true);
  gKsFuellenKnopf = Knopf(s, "gKsFuellenKnopf", QStringLiteral("KS füllen"));
  g->addWidget(gKsFuellen, 4, 0);
  g->addWidget(gKsFuellenKnopf, 4, 1);
  gStuetze = Haken(s, "gStuetze", QStringLiteral("Stütze zeichnen"), false);
  gStuetzflaeche = Haken(s, "gStuetzflaeche", QStringLiteral("Stützfläche zeichnen"), false);
  g->addWidget(gStuetze, 5, 0);
  g->addWidget(gStuetzflaeche, 5, 1);
  g->addWidget(new QLabel(QStringLiteral("Zylinderradius"), s), 6, 0);
  gRadius = Feld(s, "gRadius", QStringLiteral("0.025"));
  g->addWidget(gRadius, 6, 1);
  g->addWidget(new QLabel(QStringLiteral("Transparenz(%)"), s), 6, 2);
  gTransparenz = Feld(s, "gTransparenz", QStringLiteral("0"));
  g->addWidget(gTransparenz, 6, 3);
  // The point explorer: a slider for t and the point a + t·u.
  gErkunderRegler = Regler(s, "gErkunder", 0, 10000, 5000);
  // The slider is only connected to ErkunderZeigen below, so the shown point is refreshed only
  // when the slider moves, not when gA or gU are edited.
  g->addWidget(gErkunderRegler, 7, 0, 1, 2);
  gT = Feld(s, "gT", QStringLiteral("0"));
  // Read-only, because ErkunderZeigen writes it.
  gT->setReadOnly(true);
  g->addWidget(gT, 7, 2);
  for (int i = 0; i < 3; ++i) {
    gErkunder[i] = Feld(s, ("gPunkt" + std::to_string(i)).c_str());
    // Read-only and left out of the focus chain; they only show the explorer's point.
    gErkunder[i]->setReadOnly(true);
    g->addWidget(gErkunder[i], 8, i + 1);
  }
  g->addWidget(new QLabel(QStringLiteral("Punkt:"), s), 8, 0);
  g->addWidget(FarbLabel(s, "Gerade"), 0, 4);
  uebernehmen[5] = Knopf(s, "gUebernehmen", QStringLiteral("Übernehmen"));
  gSpurpunkte = Knopf(s, "gSpurpunkte", QStringLiteral("Spurpunkte"));
  g->addWidget(uebernehmen[5], 1, 4);
  g->addWidget(gSpurpunkte, 2, 4);
  vorlage[5] = VorlageFeld(s, 5, "Gerade (a1,a2,a3),(u1,u2,u3),RGB(rot,grün,blau),tmin,tmax,Stütze,...");
  g->addWidget(vorlage[5], 9, 0, 1, 5);
  // Goes down the support vector, then down the direction, then through the range, radius and
  // transparency fields.
  Reihenfolge({gA[0], gA[1], gA[2], gU[0], gU[1], gU[2], gTmin, gTmax, gRadius, gTransparenz});
  connect(gErkunderRegler, &QSlider::valueChanged, this, [this] { ErkunderZeigen(); });
  return s;
}

QWidget* KitReiter::EbeneSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  // Inner tab index 0 is the coordinate form and index 1 the parameter form.
  // EbeneKoordinatenGeaendert and EbeneParameterGeaendert test exactly these indices, so the order
  // of the two addTab calls matters.
  eForm = new QTabWidget(s);
  eForm->setObjectName(QStringLiteral("eForm"));
  auto* frei = new QWidget;
  auto* fg = new QGridLayout(frei);
  const char* namen[] = {"a", "b", "c", "d"};
  const char* texte[] = {"x +", "y +", "z +", "= 0"};
  for (int i = 0; i < 4; ++i) {
    // Object names "ea" to "ed". Each field is followed by its label, so the row reads "a x + b y
    // + c z + d = 0".
    eKoeff[i] = Feld(frei, (std::string("e") + namen[i]).c_str());
    fg->addWidget(eKoeff[i], 0, 2 * i);
    fg->addWidget(new QLabel(QString::fromUtf8(texte[i]), frei), 0, 2 * i + 1);
  }
  fg->addWidget(new QLabel(QStringLiteral("Transparenz"), frei), 1, 0, 1, 2);
  eTransparenz = Regler(frei, "eTransparenz", 0, 100, 80);
  eTransparenzLabel = new QLabel(frei);
  fg->addWidget(eTransparenz, 1, 2, 1, 4);
  fg->addWidget(eTransparenzLabel, 1, 6);
  eForm->addTab(frei, QStringLiteral("&Parameterfreie Form"));

  auto* param = new QWidget;
  auto* pg = new QGridLayout(param);
  pg->addWidget(new QLabel(QStringLiteral("X = A + s u + t v"), param), 0, 0, 1, 3);
  for (int i = 0; i < 9; ++i) {
    eParameter[i] = Feld(param, ("eP" + std::to_string(i)).c_str());
    // i % 3 picks the row and i / 3 the column. Fields 0–2 form the column A, 3–5 the column u and
    // 6–8 the column v, matching "X = A + s u + t v".
    pg->addWidget(eParameter[i], 1 + i % 3, i / 3);
  }
  pg->addWidget(new QLabel(QStringLiteral("Randpunkte"), param), 0, 3, 1, 2);
  // The edge fields start with the defaults of EbeneEingaben, so an untouched tab reads back the
  // same edges as a fresh struct.
  const EbeneEingaben standard;
  for (int i = 0; i < 8; ++i) {
    eEcken[i] = Feld(param, ("eEcke" + std::to_string(i)).c_str(), Q(standard.ecken[i]));
    // Two fields per row: edges 0 and 1 go in row 1, and edges 6 and 7 in row 4.
    pg->addWidget(eEcken[i], 1 + i / 2, 3 + i % 2);
  }
  eGanzesKs = Knopf(param, "eGanzesKs", QStringLiteral("ganzes KS"));
  pg->addWidget(eGanzesKs, 5, 3, 1, 2);
  eForm->addTab(param, QStringLiteral("Parameterform"));
  g->addWidget(eForm, 0, 0, 4, 3);

  eUmrandung = Haken(s, "eUmrandung", QStringLiteral("Umrandung"), true);
  eStuetze = Haken(s, "eStuetze", QStringLiteral("Stütze "), true);
  eStuetzflaeche = Haken(s, "eStuetzflaeche", QStringLiteral("Stützfläche"), false);
  g->addWidget(eUmrandung, 4, 0);
  g->addWidget(eStuetze, 4, 1);
  g->addWidget(eStuetzflaeche, 4, 2);
  g->addWidget(new QLabel(QStringLiteral("Name"), s), 5, 0);
  eName = Feld(s, "eName");
  g->addWidget(eName, 5, 1);
  g->addWidget(FarbLabel(s, "EbeneF"), 0, 3);
  g->addWidget(FarbLabel(s, "EbeneR"), 1, 3);
  uebernehmen[6] = Knopf(s, "eUebernehmen", QStringLiteral("Übernehmen"));
  eEbenentool = Knopf(s, "eEbenentool", QStringLiteral("Ebenentool"));
  g->addWidget(uebernehmen[6], 2, 3);
  g->addWidget(eEbenentool, 3, 3);
  vorlage[6] = VorlageFeld(s, 6, "Ebene (a,b,c,d),(u1,w1),(u2,w2),(u3,w3),(u4,w4),RGB(Fläche),RGB(Rand),...");
  g->addWidget(vorlage[6], 6, 0, 1, 4);
  // One chain of 21 fields across both inner tabs: four coefficients, nine parameter fields, then
  // eight edges.
  std::vector<QLineEdit*> kette(eKoeff.begin(), eKoeff.end());
  kette.insert(kette.end(), eParameter.begin(), eParameter.end());
  kette.insert(kette.end(), eEcken.begin(), eEcken.end());
  Reihenfolge(kette);
  // textChanged also fires on setText, so the conversions rely on ebeneRechnet_ to avoid answering
  // their own writes.
  for (QLineEdit* f : eKoeff)
    connect(f, &QLineEdit::textChanged, this, [this] { EbeneKoordinatenGeaendert(); });
  for (QLineEdit* f : eParameter)
    connect(f, &QLineEdit::textChanged, this, [this] { EbeneParameterGeaendert(); });
  connect(eTransparenz, &QSlider::valueChanged, this, [this] { ReglerLabelsZeigen(); });
  return s;
}

QWidget* KitReiter::TextSeite() {
  auto* s = new QWidget;
  auto* g = new QGridLayout(s);
  g->addWidget(new QLabel(QStringLiteral("Position (x|y|z)"), s), 0, 0);
  tPosition = Feld(s, "tPosition");
  g->addWidget(tPosition, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Text:"), s), 1, 0);
  tText = Feld(s, "tText");
  g->addWidget(tText, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Schriftgröße:"), s), 2, 0);
  tSchrift = Feld(s, "tSchrift", QStringLiteral("12"));
  g->addWidget(tSchrift, 2, 1);
  tDreiD = Haken(s, "tDreiD", QStringLiteral("3D - Text"), false);
  g->addWidget(tDreiD, 3, 0);
  g->addWidget(new QLabel(QStringLiteral("Textnummer"), s), 4, 0);
  tNummer = Feld(s, "tNummer", QStringLiteral("1"));
  g->addWidget(tNummer, 4, 1);
  g->addWidget(FarbLabel(s, "Text"), 0, 2);
  uebernehmen[7] = Knopf(s, "tUebernehmen", QStringLiteral("Übernehmen"));
  g->addWidget(uebernehmen[7], 1, 2);
  vorlage[7] = VorlageFeld(s, 7, "Text (x,y,z),RGB(rot,grün,blau),Größe,3D,Textnummer,\"Text\"");
  g->addWidget(vorlage[7], 5, 0, 1, 3);
  // The checkbox is not chained; the chain covers the four text fields in layout order.
  Reihenfolge({tPosition, tText, tSchrift, tNummer});
  return s;
}

// ---- reading the fields ---------------------------------------------------

KsEingaben KitReiter::Ks(const KitFarben& f) const {
  KsEingaben e;
  e.flaechenFarbe = f.ksFlaeche;
  for (int i = 0; i < 3; ++i) {
    e.flaechen[i] = ksFlaechen[i]->isChecked();
    e.raster[i] = ksRaster[i]->isChecked();
  }
  // Both slider values are copied as integers, with no conversion.
  e.groesse = ksGroesse->value();
  e.transparenz = ksTransparenz->value();
  e.dreiD = ksDreiD->isChecked();
  e.schriftgroesse = S(ksSchrift);
  return e;
}

PunktEingaben KitReiter::Punkt(const KitFarben& f) const {
  PunktEingaben e;
  e.punkt = S(pPunkt);
  e.stuetze = pStuetze->isChecked();
  e.alsKugel = pKugel->isChecked();
  e.laenge = S(pLaenge);
  e.beschriftung = pBeschriftung->isChecked();
  e.name = S(pName);
  // The three offset fields become one array in x, y, z order.
  e.offset = Texte(pOffset);
  e.schriftgroesse = S(pSchrift);
  e.farbe = f.punkt;
  e.beschriftungsFarbe = f.punktBeschriftung;
  return e;
}

StreckeEingaben KitReiter::Strecke(const KitFarben& f) const {
  // The values follow the order of the braced initialisation of StreckeEingaben, so reordering
  // them here changes which member gets which field.
  return {S(sAnfang), S(sEnde), sStuetze->isChecked(), sStuetzflaeche->isChecked(), S(sRadius),
          S(sTransparenz), f.strecke};
}

FlaecheEingaben KitReiter::Flaeche(const KitFarben& f) const {
  FlaecheEingaben e;
  // The whole box text, line breaks included, is passed on unparsed.
  e.punkte = fPunkte->toPlainText().toStdString();
  e.umrandung = fUmrandung->isChecked();
  e.stuetze = fStuetze->isChecked();
  e.stuetzflaeche = fStuetzflaeche->isChecked();
  e.transparenz = fTransparenz->value();
  e.name = S(fName);
  e.flaechenFarbe = f.flaecheFlaeche;
  e.randFarbe = f.flaecheRand;
  return e;
}

VektorEingaben KitReiter::Vektor(const KitFarben& f) const {
  VektorEingaben e;
  e.angriffspunkt = S(vAngriff);
  e.vektor = Texte(vVektor);
  e.stuetze = vStuetze->isChecked();
  e.stuetzflaeche = vStuetzflaeche->isChecked();
  e.zylinderradius = S(vRadius);
  e.nummer = S(vNummer);
  e.gruppe = S(vGruppe);
  e.taster = S(vTaster);
  e.textnummer = S(vText);
  e.animiert = vAnimiert->isChecked();
  e.parameter = S(vParameter);
  e.runden = S(vRunden);
  e.schrittweite = S(vSchritt);
  e.farbe = f.vektor;
  return e;
}

GeradeEingaben KitReiter::Gerade(const KitFarben& f) const {
  GeradeEingaben e;
  e.stuetzvektor = Texte(gA);
  e.richtung = Texte(gU);
  e.tmin = S(gTmin);
  e.tmax = S(gTmax);
  e.ksFuellen = gKsFuellen->isChecked();
  e.stuetze = gStuetze->isChecked();
  e.stuetzflaeche = gStuetzflaeche->isChecked();
  e.zylinderradius = S(gRadius);
  e.transparenz = S(gTransparenz);
  e.farbe = f.gerade;
  return e;
}

// The nine parameter-form fields are not read here; EbenenParameter returns them separately.
EbeneEingaben KitReiter::Ebene(const KitFarben& f) const {
  EbeneEingaben e;
  e.koeffizienten = Texte(eKoeff);
  e.ecken = Texte(eEcken);
  e.transparenz = eTransparenz->value();
  e.umrandung = eUmrandung->isChecked();
  e.stuetze = eStuetze->isChecked();
  e.stuetzflaeche = eStuetzflaeche->isChecked();
  e.name = S(eName);
  e.flaechenFarbe = f.ebeneFlaeche;
  e.randFarbe = f.ebeneRand;
  return e;
}

TextEingaben KitReiter::Text(const KitFarben& f) const {
  // Like Strecke, this relies on the braced order of TextEingaben.
  return {S(tPosition), S(tText), S(tSchrift), tDreiD->isChecked(), S(tNummer), f.text};
}

Parameterfelder KitReiter::EbenenParameter() const { return Texte(eParameter); }

// ---- shown values ---------------------------------------------------------

void KitReiter::RadiusZeigen(double radius) {
  const QString text = Q(PunktFormat(radius, "#0.0#####"));
  // The same text goes into all four radius fields, the hidden KS field included, overwriting
  // whatever was typed there.
  for (QLineEdit* f : {sRadius, vRadius, gRadius, ksRadius}) f->setText(text);
}

void KitReiter::ReglerLabelsZeigen() {
  // Reads all four sliders each time, so one handler serves every slider and the constructor's
  // single call sets the initial texts.
  ksGroesseLabel->setText(Q(KsBereichText(ksGroesse->value())));
  ksTransparenzLabel->setText(Q(ProzentLabel(ksTransparenz->value())));
  fTransparenzLabel->setText(Q(ProzentLabel(fTransparenz->value())));
  eTransparenzLabel->setText(Q(ProzentLabel(eTransparenz->value())));
}

void KitReiter::ErkunderZeigen() {
  // The slider position, the six line field texts and the decimal separator go to PunktErkunden.
  // Its t and the three coordinates are shown as text.
  Erkunderpunkt p = PunktErkunden(gErkunderRegler->value(), Texte(gA), Texte(gU), Dezimalzeichen());
  gT->setText(Q(p.t));
  for (int i = 0; i < 3; ++i) gErkunder[i]->setText(Q(p.punkt[i]));
}

// Typing in one form of the plane fills the other; the guard keeps the
// filled fields from converting back.
void KitReiter::EbeneKoordinatenGeaendert() {
  // Returns while a conversion is already writing, and whenever the coordinate form is not the
  // visible inner tab. The fields filled by the other conversion therefore do not convert back.
  if (ebeneRechnet_ || eForm->currentIndex() != 0) return;
  ebeneRechnet_ = true;
  const auto werte = Pform(Texte(eKoeff));
  for (int i = 0; i < 9; ++i)
    if (werte[i]) eParameter[i]->setText(Q(*werte[i]));
  ebeneRechnet_ = false;
}

void KitReiter::EbeneParameterGeaendert() {
  if (ebeneRechnet_ || eForm->currentIndex() != 1) return;
  ebeneRechnet_ = true;
  const Parameterfelder felder = Texte(eParameter);
  // The result of KommaTestEbene on the nine texts decides whether Hform or HFormNeu computes the
  // coefficients.
  const auto werte = KommaTestEbene(felder) ? Hform(felder) : HFormNeu(felder);
  // Without a result all four coefficient fields are cleared, so no stale coefficients stay beside
  // changed parameters.
  for (int i = 0; i < 4; ++i) eKoeff[i]->setText(werte ? Q((*werte)[i]) : QString());
  // The guard is dropped only after all four fields are written, so none of the four setText calls
  // starts the opposite conversion.
  ebeneRechnet_ = false;
}

}  // namespace orvalo
