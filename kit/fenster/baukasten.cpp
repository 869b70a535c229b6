/*
 * Builds the construction-kit window and wires its controls to the script and model logic. The
 * tabs turn their fields into script lines, which TabZeilen appends to Text4. Each update, whether
 * from a button, a tab with automatic update, undo or delete, first copies the controls into
 * kasten_ in KastenAusFenster. It then calls the model logic and shows the returned world and
 * defined points in ModellZeigen. The window works by reference on vrml_, kit_ and farben_, which
 * it shares with the rest of the application, and colour choices pass through FarbeSetzen, which
 * keeps the tab labels and the open solid tool in step.
 */
#include "kit/fenster/baukasten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "common/textdatei.h"
#include "kit/dateinamen.h"
#include "kit/fenster/ebenentool.h"
#include "kit/fenster/geofarbe.h"
#include "kit/fenster/objekte.h"
#include "kit/fenster/reiter.h"
#include "kit/fenster/spurpunktefenster.h"
#include "kit/tabzeilen.h"
#include "numbers/zahltext.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"

namespace orvalo {
namespace {


// The label's background takes the colour, and its text turns white or black as WeisseSchrift
// decides for that colour, so every colour label is painted the same way.
void LabelFaerben(QLabel* label, const RgbFarbe& f) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(f.rot, f.gruen, f.blau));
  p.setColor(QPalette::WindowText, WeisseSchrift(f) ? Qt::white : Qt::black);
  label->setPalette(p);
}


}  // namespace

baukasten::baukasten(VrmlZustand& vrml, KitZustand& kit, KitFarben& farben,
                     const std::string& startSkript, QWidget* eltern)
    : QMainWindow(eltern), vrml_(vrml), kit_(kit), farben_(farben) {
  setObjectName(QStringLiteral("baukasten"));
  setWindowTitle(QStringLiteral("3D Kubrix"));
  // Any answer other than Yes, including closing the box, keeps the window open in closeEvent.
  schliessenFragen = [this] {
    return QMessageBox::question(this, QStringLiteral("3D-Baukasten beenden"),
                                 QStringLiteral("Wollen Sie den 3D-Baukasten wirklich beenden?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  dokumentOeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
  programmStarten = [](const QString& p, const QStringList& a) { QProcess::startDetached(p, a); };
  // Nothing is printed for a null image or when the printer cannot be started. The picture is
  // scaled into the page viewport with its aspect ratio kept and drawn from the top left: an
  // 800×600 image on a 4800×6800 viewport becomes 4800×3600.
  bildDrucken = [](const QImage& bild) {
    QPrinter drucker;
    QPainter maler;
    if (bild.isNull() || !maler.begin(&drucker)) return;
    const QRect seite = maler.viewport();
    maler.drawImage(QRect(QPoint(0, 0), bild.size().scaled(seite.size(), Qt::KeepAspectRatio)), bild);
    maler.end();
  };

  // The layout must exist before the colour window, the menus and the tab wiring, which all reach
  // into its widgets. The minimum size set next is what Startgroesse later compares with the
  // screen.
  setCentralWidget(LayoutBauen());
  setMinimumSize(Twips(12780, this), Twips(8700, this));

  // The colour window reads and writes only through these callbacks, so each choice made there
  // runs FarbeSetzen and reaches the labels and the solid tool.
  geoFarbe_ = new GeoFarbe([this](const std::string& z) { return FarbeLesen(z); },
                           [this](const std::string& z, const RgbFarbe& f) { FarbeSetzen(z, f); },
                           this);
  MenusBauen();
  ReiterVerbinden();
  // A text change runs the update only when SkriptGeaendert says so from kit_, whose autoStatus
  // this window sets in changeEvent, PunkteUebernehmen and AutoStatusSetzen.
  connect(Text4, &QPlainTextEdit::textChanged, this, [this] {
    if (SkriptGeaendert(kit_)) ModellAktualisieren();
  });
  // Runs last: loading needs every control, the colour window and the menus, and it ends with the
  // first update.
  Laden(startSkript);
}

baukasten::~baukasten() = default;

// The world view on the left over the whole height, as the window's main
// part; on the right the input column: the tabs, the buttons, the defined
// points and the script box, with splitters that the settings remember.
QWidget* baukasten::LayoutBauen() {
  auto* mitte = new QWidget(this);
  auto* spalten = new QVBoxLayout(mitte);
  spalten->setContentsMargins(2, 2, 2, 2);
  splitter = new QSplitter(Qt::Horizontal, mitte);
  splitter->setObjectName(QStringLiteral("Splitter"));
  splitter->setChildrenCollapsible(false);
  auto* picture3 = new QWidget(splitter);
  picture3->setObjectName(QStringLiteral("Picture3"));
  auto* browserLayout = new QVBoxLayout(picture3);
  browserLayout->setContentsMargins(0, 0, 0, 0);
  WebBrowser1 = new Browsersteuerung(picture3);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  browserLayout->addWidget(WebBrowser1);

  eingabeTeiler = new QSplitter(Qt::Vertical, splitter);
  eingabeTeiler->setObjectName(QStringLiteral("Eingabeteiler"));
  eingabeTeiler->setChildrenCollapsible(false);
  reiter = new KitReiter(eingabeTeiler);
  // Read before ReiterRollbar wraps the pages in scroll areas, so it is the width the unwrapped
  // pages ask for; Startgroesse compares against it.
  tabBreite_ = reiter->tabs->minimumSizeHint().width();
  ReiterRollbar();
  auto* unten = new QWidget(eingabeTeiler);
  auto* untenLayout = new QVBoxLayout(unten);
  untenLayout->setContentsMargins(0, 0, 0, 0);
  untenLayout->addWidget(ObenRechts());
  untenLayout->addWidget(PunktBereich());
  Text4 = new QPlainTextEdit(unten);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text4->setLineWrapMode(QPlainTextEdit::NoWrap);
  untenLayout->addWidget(Text4, 1);
  eingabeTeiler->addWidget(reiter->tabs);
  eingabeTeiler->addWidget(unten);
  // The tabs keep their height when the column grows, and the lower part takes the rest.
  eingabeTeiler->setStretchFactor(0, 0);
  eingabeTeiler->setStretchFactor(1, 1);

  splitter->addWidget(picture3);
  splitter->addWidget(eingabeTeiler);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  spalten->addWidget(splitter, 1);
  // Both splitters report each drag, so kit_.fensterTeilung follows every position the user sets.
  connect(splitter, &QSplitter::splitterMoved, this, &baukasten::TeilungMerken);
  connect(eingabeTeiler, &QSplitter::splitterMoved, this, &baukasten::TeilungMerken);
  return mitte;
}

// Each tab page scrolls when the input column is narrower or lower than it,
// so a narrow column never cuts a field off.
void baukasten::ReiterRollbar() {
  QTabWidget* tabs = reiter->tabs;
  for (int i = 0; i < tabs->count(); ++i) {
    QWidget* seite = tabs->widget(i);
    const QString titel = tabs->tabText(i);
    auto* rolle = new QScrollArea;
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setWidgetResizable(true);
    // removeTab does not delete the page, and inserting at the same index keeps the order, the
    // title and the count, so the loop index stays valid.
    tabs->removeTab(i);
    rolle->setWidget(seite);
    tabs->insertTab(i, rolle, titel);
  }
  // Removing and inserting move the current tab, so the first page is selected again.
  tabs->setCurrentIndex(0);
}

QWidget* baukasten::PunktBereich() {
  auto* w = new QWidget(this);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("definierte Punkte  P(x|y|z) oder P(x;y;z)"), w), 0, 0);
  Text3 = new QPlainTextEdit(w);
  Text3->setObjectName(QStringLiteral("Text3"));
  // The height is fixed at four text lines plus 12 pixels, so the box never takes height from the
  // script box.
  Text3->setFixedHeight(Text3->fontMetrics().lineSpacing() * 4 + 12);
  // Spans two rows so that the button beside it sits at the top of the box.
  g->addWidget(Text3, 1, 0, 2, 1);
  punkteUebernehmen = Knopf(w, "PunkteUebernehmen", QStringLiteral("Punkte übernehmen"));
  g->addWidget(punkteUebernehmen, 1, 1, Qt::AlignTop);
  g->setColumnStretch(0, 1);
  connect(punkteUebernehmen, &QPushButton::clicked, this, &baukasten::PunkteUebernehmen);
  return w;
}

// The buttons in three rows, so the input column stays narrow.
QWidget* baukasten::ObenRechts() {
  auto* w = new QWidget(this);
  w->setObjectName(QStringLiteral("Picture26"));
  auto* l = new QGridLayout(w);
  l->setContentsMargins(0, 4, 0, 4);
  Command26 = Knopf(w, "Command26", QStringLiteral("Einstellungen speichern"));
  weitereElemente = Knopf(w, "WeitereElemente", QStringLiteral("weitere Elemente"));
  scripteSpeichernLaden = Knopf(w, "ScripteSpeichernLaden", QStringLiteral("Scripte speichern/laden"));
  Check21 = new QCheckBox(QStringLiteral("Berührungssensor für Drehung"), w);
  Check21->setObjectName(QStringLiteral("Check21"));
  Check21->setChecked(true);
  Check23 = new QCheckBox(QStringLiteral("automatisch aktualisieren"), w);
  Check23->setObjectName(QStringLiteral("Check23"));
  Check23->setChecked(true);
  Command25 = Knopf(w, "Command25", QStringLiteral("Rückgängig"));
  Command14 = Knopf(w, "Command14", QStringLiteral("Script löschen"));
  Command3 = Knopf(w, "Command3", QStringLiteral("Modell aktualisieren"));
  l->addWidget(Command26, 0, 0);
  l->addWidget(weitereElemente, 0, 1);
  l->addWidget(scripteSpeichernLaden, 0, 2);
  l->addWidget(Check21, 1, 0, 1, 2);
  l->addWidget(Check23, 1, 2);
  l->addWidget(Command25, 2, 0);
  l->addWidget(Command14, 2, 1);
  l->addWidget(Command3, 2, 2);
  connect(Command26, &QPushButton::clicked, this, &baukasten::EinstellungenSpeichern);
  connect(weitereElemente, &QPushButton::clicked, this,
          [this] { BaukastenToolOeffnen(werkzeugFenster_, *this, nullptr); });
  connect(scripteSpeichernLaden, &QPushButton::clicked, this, &baukasten::ObjekteOeffnen);
  connect(Command25, &QPushButton::clicked, this, &baukasten::Rueckgaengig);
  connect(Command14, &QPushButton::clicked, this, &baukasten::ScriptLoeschen);
  connect(Command3, &QPushButton::clicked, this, &baukasten::ModellAktualisieren);
  return w;
}

// ---- the split -------------------------------------------------------------

// The splitters' positions as the settings keep them: per mille of the
// window's width (world view) and of the input column's height (tabs).
void baukasten::TeilungMerken() {
  const QList<int> breiten = splitter->sizes(), hoehen = eingabeTeiler->sizes();
  const int breite = breiten.value(0) + breiten.value(1), hoehe = hoehen.value(0) + hoehen.value(1);
  // Before the window has a size, both sums can be 0; returning keeps the stored split and avoids
  // a division by zero.
  if (breite <= 0 || hoehe <= 0) return;
  // Example: widths 550 and 450 give 550. The lower bound 1 keeps a stored value from being 0,
  // which TeilungSetzen reads as no stored split.
  kit_.fensterTeilung[0] = std::clamp(int(std::lround(1000.0 * breiten.value(0) / breite)), 1, 1000);
  kit_.fensterTeilung[1] = std::clamp(int(std::lround(1000.0 * hoehen.value(0) / hoehe)), 1, 1000);
}

// The stored split, or the default: the world view takes 55 % of the width,
// the tabs their natural height.
void baukasten::TeilungSetzen() {
  // Before the window is shown the splitters have no size yet: the sizes
  // come from the window's, and the splitters give a small difference to
  // the stretching part (world view, script box).
  const int breite = std::max(width() - 4, 2);
  // The menu bar's height and 4 pixels of margin are taken off; the floor of 2 keeps the sizes
  // from reaching zero.
  const int hoehe = std::max(height() - menuBar()->sizeHint().height() - 4, 2);
  // Example: a 1004-pixel window gives breite 1000. A stored 600 gives the world view 600 and the
  // column 400; with no stored value they get 550 and 450.
  const int welt = kit_.fensterTeilung[0] > 0 ? breite * kit_.fensterTeilung[0] / 1000 : breite * 55 / 100;
  const int tabs = kit_.fensterTeilung[1] > 0 ? hoehe * kit_.fensterTeilung[1] / 1000
                                              : reiter->tabs->sizeHint().height();
  splitter->setSizes({welt, breite - welt});
  eingabeTeiler->setSizes({tabs, hoehe - tabs});
}

// ---- the tabs -------------------------------------------------------------

void baukasten::ReiterVerbinden() {
  KitReiter& r = *reiter;
  for (auto& [ziel, label] : r.farbLabels) {
    // Each colour label carries its target name in the property farbziel, and eventFilter opens
    // the colour choice for that target on a click.
    label->installEventFilter(this);
    label->setProperty("farbziel", Q(ziel));
  }
  connect(r.uebernehmen[0], &QPushButton::clicked, this, &baukasten::KsUebernehmen);
  connect(r.uebernehmen[1], &QPushButton::clicked, this, [this] { TabZeilen(PunktZeilen(reiter->Punkt(farben_)), 1); });
  connect(r.pDefinierte, &QPushButton::clicked, this, [this] { TabZeilen({DefiniertePunkteZeile(reiter->Punkt(farben_))}, 1); });
  connect(r.uebernehmen[2], &QPushButton::clicked, this, [this] { TabZeilen({StreckeZeile(reiter->Strecke(farben_))}, 2); });
  connect(r.uebernehmen[3], &QPushButton::clicked, this, [this] {
    const auto z = FlaecheZeile(reiter->Flaeche(farben_));
    if (!z) return;
    // An empty result appends nothing and leaves the name field as it was; only a produced line
    // moves it on to NaechsterFlaechenName.
    reiter->fName->setText(Q(NaechsterFlaechenName(reiter->fName->text().toStdString())));
    TabZeilen({*z}, 3);
  });
  connect(r.uebernehmen[4], &QPushButton::clicked, this, [this] { TabZeilen(VektorZeilen(reiter->Vektor(farben_)), 4); });
  connect(r.uebernehmen[5], &QPushButton::clicked, this, [this] {
    // Filling writes tmin and tmax into the tab before reiter->Gerade reads it for the line.
    if (reiter->gKsFuellen->isChecked()) GeradeKsFuellen();
    TabZeilen({GeradeZeile(reiter->Gerade(farben_), reiter->ksGroesse->value())}, 5);
  });
  connect(r.gKsFuellenKnopf, &QPushButton::clicked, this, &baukasten::GeradeKsFuellen);
  connect(r.gSpurpunkte, &QPushButton::clicked, this, &baukasten::SpurpunkteOeffnen);
  connect(r.uebernehmen[6], &QPushButton::clicked, this, [this] { TabZeilen({EbeneZeile(reiter->Ebene(farben_))}, 6); });
  connect(r.eGanzesKs, &QPushButton::clicked, this, [this] {
    const auto ecken = GanzesKs(reiter->ksGroesse->value());
    for (int i = 0; i < 8; ++i) reiter->eEcken[i]->setText(Q(ecken[i]));
  });
  connect(r.eEbenentool, &QPushButton::clicked, this, [this] {
    EbenenTool* tool = EbenenToolOeffnen(ebenenTool_, nullptr);
    // The parameter form is passed on only when the tool is open and form index 1 is chosen.
    if (tool && reiter->eForm->currentIndex() == 1) tool->ParameterformSetzen(reiter->EbenenParameter());
  });
  connect(r.uebernehmen[7], &QPushButton::clicked, this, [this] { TabZeilen({TextZeile(reiter->Text(farben_))}, 7); });
  // The slider writes kit_.ksGroesse on each move, not only when the axes tab is accepted.
  connect(r.ksGroesse, &QSlider::valueChanged, this, [this](int k) { kit_.ksGroesse = k; });
}

bool baukasten::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::MouseButtonPress) {
    // Only objects given farbziel in ReiterVerbinden have the property. A press on one of them is
    // consumed; any other event goes on to QMainWindow.
    const QVariant ziel = objekt->property("farbziel");
    if (ziel.isValid()) {
      FarbwahlOeffnen(ziel.toString().toStdString());
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void baukasten::KsUebernehmen() {
  kit_.ksGroesse = reiter->ksGroesse->value();
  // Stored as 1 or 0; the radius accepts a decimal comma through DezimalFeld.
  vrml_.achsenZylinder = reiter->ksAchsenZylinder->isChecked() ? 1 : 0;
  vrml_.zylinderRadius = ZahlLesen(DezimalFeld(reiter->ksRadius->text().toStdString()));
  vrml_.achsenFarbe = AlsFarbe(farben_.ksAchse);
  vrml_.rasterFarbe = AlsFarbe(farben_.ksRaster);
  TabZeilen({KsZeile(reiter->Ks(farben_))}, 0);
}

void baukasten::GeradeKsFuellen() {
  const GeradeEingaben e = reiter->Gerade(farben_);
  const Parameterbereich b = KsFuellen(e.stuetzvektor, e.richtung, reiter->ksGroesse->value());
  reiter->gTmin->setText(Q(b.tmin));
  reiter->gTmax->setText(Q(b.tmax));
}

// A tab appends its lines, shows the first in its template box and runs the
// update itself when "automatisch aktualisieren" is ticked.
void baukasten::TabZeilen(const std::vector<std::string>& zeilen, int reiterNr) {
  // With no lines, nothing is appended, the template box keeps its text and no update runs.
  if (zeilen.empty()) return;
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  Anhaengen(text);
  reiter->vorlage[reiterNr]->setText(Q(zeilen.front()));
  reiter->vorlage[reiterNr]->setCursorPosition(0);
  if (Check23->isChecked()) ModellAktualisieren();
}

void baukasten::PunkteUebernehmen() {
  // Unlike the tabs, this appends the defined points as one statement and runs no immediate
  // update. With automatic update on, autoStatus becomes 11 first, and SkriptGeaendert judges the
  // following text change under that value.
  const std::string box = MitCrLf(Text3->toPlainText().toStdString());
  if (Check23->isChecked()) kit_.autoStatus = 11;
  Anhaengen(PunkteUebernehmenZeile(box) + "\r\n");
}

// Appends text at the end of the script box. A last line without line break
// gets one first, so that two statements never run into one line.
void baukasten::Anhaengen(const std::string& text) {
  QString neu = Q(text);
  neu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString bisher = Text4->toPlainText();
  // Example: box text "A" and new text "B\n" give "A\nB\n". New text that starts with a blank gets
  // no break in front of it.
  if (!bisher.isEmpty() && !bisher.endsWith(QLatin1Char('\n')) && !neu.startsWith(QLatin1Char(' ')))
    neu.prepend(QLatin1Char('\n'));
  QTextCursor cursor = Text4->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(neu);
  Text4->setTextCursor(cursor);
}

// The box holds \n line ends, and MitCrLf turns them back into the CR LF that script text uses.
std::string baukasten::Skript() const { return MitCrLf(Text4->toPlainText().toStdString()); }

void baukasten::SkriptSetzen(const std::string& skript) {
  QString text = Q(skript);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text4->setPlainText(text);
}

// ---- the model update -----------------------------------------------------

// The controls as the update reads them.
void baukasten::KastenAusFenster() {
  kasten_.skript = Skript();
  kasten_.beruehrungssensor = Check21->isChecked();
  kasten_.automatisch = Check23->isChecked();
  // Cleared so that ModellZeigen replaces Text3 only when this update fills the list anew;
  // otherwise Text3 keeps its points.
  vrml_.punktDefinitionsListe.clear();
}

// After an update: the defined points into Text3, the world into the view.
void baukasten::ModellZeigen(const std::optional<std::filesystem::path>& datei) {
  if (!vrml_.punktDefinitionsListe.empty()) {
    QString liste = Q(vrml_.punktDefinitionsListe);
    liste.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text3->setPlainText(liste);
  }
  // The world page changes its world in place (no reload, the camera stays).
  if (datei) WebBrowser1->WeltErsetzen(Q(datei->string()));
  // Sent after Text3 and the view have changed, and also when no file came back.
  emit aktualisiert();
}

void baukasten::ModellAktualisieren() {
  KastenAusFenster();
  ModellZeigen(orvalo::ModellAktualisieren(kasten_, vrml_, kit_, Programmverzeichnis()));
}

// One level of undo that toggles: the update moves the undone script into
// the buffer. The script box shows the script that came back.
void baukasten::Rueckgaengig() {
  KastenAusFenster();
  const auto datei = orvalo::Rueckgaengig(kasten_, vrml_, kit_, Programmverzeichnis());
  // After the call kasten_.skript holds the restored script. Writing it into Text4 raises
  // textChanged, where SkriptGeaendert decides whether another update runs.
  SkriptSetzen(kasten_.skript);
  ModellZeigen(datei);
}

void baukasten::ScriptLoeschen() {
  KastenAusFenster();
  const auto datei = orvalo::ScriptLoeschen(kasten_, vrml_, kit_, Programmverzeichnis());
  SkriptSetzen(kasten_.skript);
  ModellZeigen(datei);
}

void baukasten::Laden(const std::string& startSkript) {
  const std::filesystem::path programm = Programmverzeichnis();
  kasten_.sicherungAktiv = 0;
  DreiDLaden(EinstellungsDatei());
  // Axes and grid start in their default colours at every opening.
  const KitFarben vorgabe;
  ZielFarbeSetzen(farben_, vrml_, "KSAchse", vorgabe.ksAchse);
  ZielFarbeSetzen(farben_, vrml_, "KSRaster", vorgabe.ksRaster);
  FarbLabelsZeigen();
  std::error_code ec;
  // A world file left in the program folder is shown at once. The error code keeps a failing check
  // from throwing; in that case nothing is shown.
  if (std::filesystem::exists(programm / "tmp.wrl", ec)) WebBrowser1->Navigate(Q((programm / "tmp.wrl").string()));
  // The size is set before TeilungSetzen, which computes the splits from width() and height().
  // Without a screen, the window keeps its size.
  if (QScreen* bildschirm = screen()) resize(Startgroesse(bildschirm->availableGeometry().size()));
  TeilungSetzen();
  // The first update runs on the loaded settings before a start script replaces the box; the start
  // script then runs its own update.
  ModellAktualisieren();
  StartSkriptLaden(startSkript);
}

// 85 % of the screen. On a screen that is at least the window's minimum size
// but where 85 % would leave the tabs (45 % of the width) less than their
// natural width, the whole available area: the world view keeps its half.
QSize baukasten::Startgroesse(const QSize& flaeche) const {
  const QSize anteilig(std::max(minimumWidth(), int(flaeche.width() * 0.85)),
                       std::max(minimumHeight(), int(flaeche.height() * 0.85)));
  const bool passt = flaeche.width() >= minimumWidth() && flaeche.height() >= minimumHeight();
  // Example: a 1000×800 area gives 850×680, and 45 % of 850 is 382, so with tabBreite_ 400 the
  // full 1000×800 is returned. Below the minimum, the 85 % values are raised to the minimum
  // instead.
  if (passt && anteilig.width() * 45 / 100 < tabBreite_) return flaeche;
  return anteilig;
}

void baukasten::StartSkriptLaden(const std::string& startText) {
  std::string name = startText;
  // Quotes around the name are removed. An empty name, or a script that cannot be loaded, changes
  // nothing.
  Ersetzen("\"", "", name);
  if (name.empty()) return;
  if (auto text = SkriptDateiLaden(name)) {
    SkriptSetzen(*text);
    ModellAktualisieren();
  }
}

void baukasten::closeEvent(QCloseEvent* ereignis) {
  if (!schliessenFragen()) {
    ereignis->ignore();
    return;
  }
  // The QPointer members are null once their windows are gone, so only open windows are closed;
  // geoFarbe_ is created in the constructor.
  for (QWidget* w : std::initializer_list<QWidget*>{objekte_, werkzeugFenster_, spurPunkte_, ebenenTool_, geoFarbe_})
    if (w) w->close();
  ereignis->accept();
}

// The kit is the active window again: the next change of the script is the
// user's own and runs no update.
void baukasten::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) kit_.autoStatus = 1;
  QMainWindow::changeEvent(ereignis);
}

// ---- colours and the solid tool -------------------------------------------

RgbFarbe baukasten::FarbeLesen(const std::string& ziel) const {
  return ZielFarbeLesen(farben_, vrml_, ziel);
}

void baukasten::FarbeSetzen(const std::string& ziel, const RgbFarbe& farbe) {
  ZielFarbeSetzen(farben_, vrml_, ziel, farbe);
  // Only targets listed in kWerkzeugFarbziele go to the solid tool, and only while it is open; all
  // labels are repainted either way.
  const bool werkzeugZiel = std::find(kWerkzeugFarbziele.begin(), kWerkzeugFarbziele.end(),
                                      ziel) != kWerkzeugFarbziele.end();
  if (werkzeugZiel && werkzeugFenster_) werkzeugFenster_->FarbeGeaendert(ziel);
  FarbLabelsZeigen();
}

void baukasten::FarbLabelsZeigen() {
  for (auto& [ziel, label] : reiter->farbLabels) LabelFaerben(label, FarbeLesen(ziel));
}

BaukastenTool* baukasten::Werkzeug() const { return werkzeugFenster_; }
EbenenTool* baukasten::Ebenenwerkzeug() const { return ebenenTool_; }

void baukasten::FarbwahlOeffnen(const std::string& ziel) { geoFarbe_->Oeffnen(ziel); }

void baukasten::ZeileAnhaengen(const std::string& text) { Anhaengen(text); }
bool baukasten::AutomatischAktualisieren() const { return Check23->isChecked(); }
void baukasten::AutoStatusSetzen(int wert) { kit_.autoStatus = wert; }

// The tool works on the shared state in place.
WerkzeugZustand baukasten::Zustand() { return {farben_, kit_.stuetzLook, vrml_}; }

}  // namespace orvalo
