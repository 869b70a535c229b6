/*
 * Runs the main window: a column of picture buttons and a menu bar, both leading to the same
 * actions. FensterZeigen keeps one window of each kind in fenster_, creates it through
 * FensterErzeugen when none is alive, places it and brings it to the front. Windows delete
 * themselves on close, which clears their QPointer. Anwendungszustand is filled from the settings
 * file in the constructor and shared with every window. Leaving the program goes through one
 * yes/no question unless the close was started by ProgrammBeenden or beenden is 1.
 */
#include "shell/orvalo.h"

#include "kit/einstellungsdatei.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/fenstermasse.h"
#include "kit/fenster/baukasten.h"
#include "gui/lichtfarben.h"
#include "shell/symbole.h"

namespace orvalo {
namespace {

QString Text(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

struct Knopf {
  const char* name;
  const char* tooltip;
  int symbol;  // index into Symbol, or -1 for a text button
  const char* text;
};

// Column of picture buttons, top to bottom.
constexpr Knopf kKnoepfe[] = {
    {"Command1", "3D Kubrix", static_cast<int>(Symbol::Kubrix), nullptr},
    {"Command2", "Analytische Geometrie", static_cast<int>(Symbol::Geometrie), nullptr},
    {"Command3", "Vektorrechnung", static_cast<int>(Symbol::Vektoren), nullptr},
    {"Command4", "Dreiecke", static_cast<int>(Symbol::Dreieck), nullptr},
    {"Command5", "Lineare Gleichungssysteme", -1, "LGS"},
    {"Command6", "Formelsammlung", static_cast<int>(Symbol::Formelsammlung), nullptr},
    {"Command7", "Handbuch", static_cast<int>(Symbol::Handbuch), nullptr},
    {"Command8", "Programm beenden", static_cast<int>(Symbol::Beenden), nullptr},
};

}  // namespace

// A modal question parented to `eltern`; true only for Yes.
bool SchliessenFragen(QWidget* eltern) {
  QMessageBox frage(QMessageBox::Question, QStringLiteral("Orvalo 3D beenden"),
                    QStringLiteral("Wollen Sie Orvalo 3D wirklich beenden?"),
                    QMessageBox::Yes | QMessageBox::No, eltern);
  // German captions whether or not Qt's own translations are installed.
  frage.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
  frage.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  return frage.exec() == QMessageBox::Yes;
}

Orvalo::Orvalo(Anwendungszustand& zustand, QWidget* parent)
    : QMainWindow(parent), starter(SystemStarter()), zustand_(zustand) {
  setObjectName(QStringLiteral("Orvalo"));
  // Kept as a function object, so ProgrammBeenden and closeEvent ask the same question.
  schliessenFrage = [this] { return SchliessenFragen(this); };
  setWindowIcon(SymbolBild(Symbol::Kubrix));

  // Width is the screen's available width minus 500 twips, but at least 6000 twips; height is
  // likewise reduced by 1000 twips, but at least 4000. Without a primary screen the default size
  // stays.
  if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    QSize s = bildschirm->availableGeometry().size();
    resize(std::max(s.width() - Twips(500), Twips(6000)),
           std::max(s.height() - Twips(1000), Twips(4000)));
  }
  // The settings file feeds the writer's state (look of the worlds,
  // TmpSpeicher) and the kit's (support look) for every window.
  EinstellungenLesen(EinstellungsDatei(), {zustand_.vrml, zustand_.kit, zustand_.kitFarben});
  setWindowTitle(QStringLiteral(" Orvalo 3D"));

  KnopfleisteBauen();
  MenuesBauen();
}

void Orvalo::KnopfleisteBauen() {
  auto* flaeche = new QWidget(this);
  flaeche->setAutoFillBackground(true);
  QPalette farbe = flaeche->palette();
  farbe.setColor(QPalette::Window, kHauptHintergrund);
  flaeche->setPalette(farbe);

  auto* picture1 = new QWidget(flaeche);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setFixedWidth(Twips(795));
  auto* spalte = new QVBoxLayout(picture1);
  spalte->setContentsMargins(2, 2, 2, 2);
  spalte->setSpacing(2);
  // The side of a square button is the column width minus the 2-pixel margins on both sides.
  const int seite = Twips(795) - 4;
  for (const Knopf& k : kKnoepfe) {
    auto* b = new QToolButton(picture1);
    b->setObjectName(QString::fromLatin1(k.name));
    b->setToolTip(QString::fromUtf8(k.tooltip));
    b->setFixedSize(seite, seite);
    // A symbol of -1 marks the text button "LGS", written in bold instead of a picture.
    if (k.symbol >= 0) {
      b->setIcon(SymbolBild(static_cast<Symbol>(k.symbol)));
      b->setIconSize(QSize(seite - 10, seite - 10));
    } else {
      b->setText(QString::fromUtf8(k.text));
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
    }
    spalte->addWidget(b);
  }
  spalte->addStretch();

  auto* reihe = new QHBoxLayout(flaeche);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->addWidget(picture1);
  reihe->addStretch();
  setCentralWidget(flaeche);

  // One action per row of kKnoepfe, in the same order: the i-th lambda is wired to the i-th
  // button.
  const std::function<void()> aktionen[] = {
      [this] { FensterZeigen(Fenster::Baukasten); },
      [this] { FensterZeigen(Fenster::GeometrieRechner); },
      [this] { FensterZeigen(Fenster::Form5); },
      [this] { FensterZeigen(Fenster::Form50); },
      [this] { FensterZeigen(Fenster::Form35); },
      [this] { Formelsammlung(); },
      [this] { Handbuch(); },
      [this] { ProgrammBeenden(); },
  };
  // Buttons are found by object name, so the names in kKnoepfe must stay distinct.
  for (std::size_t i = 0; i < std::size(kKnoepfe); ++i)
    connect(picture1->findChild<QToolButton*>(QString::fromLatin1(kKnoepfe[i].name)),
            &QToolButton::clicked, this, aktionen[i]);
}

void Orvalo::MenuesBauen() {
  QMenuBar* leiste = menuBar();
  // Generic so the same helper adds entries to the menu bar and to submenus.
  auto eintrag = [this](auto* ziel, const QString& text, std::function<void()> tun) {
    QAction* a = ziel->addAction(text);
    connect(a, &QAction::triggered, this, std::move(tun));
    return a;
  };
  eintrag(leiste, QStringLiteral("3D-Baukasten"), [this] { FensterZeigen(Fenster::Baukasten); });
  eintrag(leiste, QStringLiteral("Analytische Geometrie"),
          [this] { FensterZeigen(Fenster::GeometrieRechner); });
  eintrag(leiste, QStringLiteral("Vektorrechnung"), [this] { FensterZeigen(Fenster::Form5); });
  eintrag(leiste, QStringLiteral("Gleichungssystem"), [this] { FensterZeigen(Fenster::Form35); });
  QMenu* dreiecke = leiste->addMenu(QStringLiteral("Dreiecke"));
  eintrag(dreiecke, QStringLiteral("beliebig"), [this] { FensterZeigen(Fenster::Form50); });
  eintrag(dreiecke, QStringLiteral("rechtwinklig"), [this] { FensterZeigen(Fenster::Form43); });
  eintrag(leiste, QStringLiteral("Formelsammlung"), [this] { Formelsammlung(); });
  QMenu* tools = leiste->addMenu(QStringLiteral("Tools"));
  QMenu* rechner = tools->addMenu(QStringLiteral("Rechner"));
  eintrag(rechner, QStringLiteral("Windows-Rechner"), [this] { Rechner(); });
  eintrag(rechner, QStringLiteral("Geometrierechner"),
          [this] { FensterZeigen(Fenster::Vektorrechner); });
  eintrag(rechner, QStringLiteral("Rechenzeile"), [this] { FensterZeigen(Fenster::Form72); });
  eintrag(tools, QStringLiteral("HTML- Editor"), [this] { HtmlEditor(); });
  eintrag(tools, QStringLiteral("Formeleditor"), [this] { FensterZeigen(Fenster::TexEdit); });
  QMenu* info = leiste->addMenu(QStringLiteral("Info"));
  eintrag(info, QStringLiteral("Über"), [this] { FensterZeigen(Fenster::GeometrieInfo); });
  eintrag(info, QStringLiteral("Handbuch"), [this] { Handbuch(); });
  eintrag(info, QStringLiteral("Download Plugin"), [this] { FensterZeigen(Fenster::DownVRML); });
  eintrag(info, QStringLiteral("Verzeichnis temporärer Dateien"),
          [this] { FensterZeigen(Fenster::TmpVerzeichnis); });
}

// Only opens the kit when a start text exists; the kit itself reads zustand_.programmStartText
// when it is created.
void Orvalo::Starten() {
  if (!zustand_.programmStartText.empty()) FensterZeigen(Fenster::Baukasten);
}

void Orvalo::Angefragt(const std::string& skript) {
  // Clears only the minimised flag, keeping a maximised state, and activates the window.
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
  // An empty script only raises the window.
  if (skript.empty()) return;
  zustand_.programmStartText = skript;
  // Looked up before FensterZeigen because a kit that is already open does not reread the start
  // text, so it gets the script explicitly. A kit created by FensterZeigen leaves `kasten` null
  // and reads the new start text itself.
  auto* kasten = qobject_cast<baukasten*>(OffenesFenster(Fenster::Baukasten));
  FensterZeigen(Fenster::Baukasten);  // a new kit reads the start text when it loads
  if (kasten) kasten->StartSkriptLaden(skript);
}

QWidget* Orvalo::OffenesFenster(Fenster art) const {
  auto it = fenster_.find(art);
  // QPointer yields null once the window has deleted itself on close.
  return it == fenster_.end() ? nullptr : it->second.data();
}

// A window with a place: top and left at `platz` twips from the screen's
// corner, 0.7 × the main window's width and 0.6 × its height, unless the
// user has minimised or maximised it. The construction kit keeps the 85 % of
// the screen that it takes when it loads: at 0.7 × 0.6 of the main window its
// tabs, 3D view and script are too cramped to work in (872 × 580 pixels on a
// 1280 × 1024 screen).
void Orvalo::Platzieren(QWidget* fenster, const Fensterbeschreibung& b) {
  // Runs on every show, so a normal window returns to its place and size each time it is
  // requested.
  if (b.platz < 0 || (fenster->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
    return;
  fenster->move(Twips(b.platz), Twips(b.platz));
  if (b.art == Fenster::Baukasten) return;
  // With a main window of 1000 × 800 pixels the window becomes 700 × 480.
  fenster->resize(static_cast<int>(0.7 * width()), static_cast<int>(0.6 * height()));
}

QWidget* Orvalo::FensterZeigen(Fenster art) {
  // operator[] inserts an empty pointer for a kind never opened, so the test below covers both the
  // first request and a closed window.
  QPointer<QWidget>& fenster = fenster_[art];
  // `zeigen` loops back here, so windows opened from other windows are reused and placed the same
  // way.
  if (!fenster) fenster = FensterErzeugen(art, zustand_, [this](Fenster f) { FensterZeigen(f); });
  const Fensterbeschreibung& b = Beschreibung(art);
  Platzieren(fenster, b);
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
  // The focus target is looked up by name; a missing child is skipped.
  if (b.fokus)
    if (auto* ziel = fenster->findChild<QWidget*>(QString::fromLatin1(b.fokus))) ziel->setFocus();
  return fenster;
}

void Orvalo::Formelsammlung() {
  ProgrammStarten(starter, FormelsammlungProgramm(Text(Programmverzeichnis())));
}

void Orvalo::Rechner() { ProgrammStarten(starter, RechnerProgramm()); }

// The HTML editor is started from ProgrammOrdner, while the manual and the formula collection use
// Programmverzeichnis.
void Orvalo::HtmlEditor() { ProgrammStarten(starter, QuillonProgramm(Text(ProgrammOrdner()))); }

void Orvalo::Handbuch() {
  DokumentOeffnen(starter, Text(Programmverzeichnis() / "html" / "buchgeo.htm"));
}

void Orvalo::ProgrammBeenden() {
  // When beenden is 1 the button does nothing.
  if (beenden == 1) return;
  if (!schliessenFrage()) return;
  // The flag makes closeEvent accept without asking a second time; it is reset right after close
  // so it covers only this one call.
  eigenesSchliessen_ = true;
  close();
  eigenesSchliessen_ = false;
}

void Orvalo::closeEvent(QCloseEvent* ereignis) {
  // A close started by the program itself passes without a question.
  if (eigenesSchliessen_ || beenden == 1 || schliessenFrage()) {
    ereignis->accept();
  } else {
    // Ignoring the event keeps the main window open.
    ereignis->ignore();
  }
}

}  // namespace orvalo
