// The controls of the geometry window and their arrangement; what the
// buttons do is in geometrierechner_aktionen.cpp.
#include "geometry/fenster/geometrierechner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "geometry/aufgaben.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"

namespace orvalo {
namespace {

// Task kinds for Combo1, in this order. Nothing else sets Combo1, so the first one, "Lage", is
// what the window starts with. Aufgabentext passes the chosen text on to FormularAufgabe.
constexpr const char* kArten[] = {"Lage", "Abstand", "Schnitt"};

// Copies the widget's palette, changes only the Base role (the background of text-entry areas) and
// writes it back, so every other colour stays as it was.
void Hintergrund(QWidget* feld, const QColor& farbe) {
  QPalette p = feld->palette();
  p.setColor(QPalette::Base, farbe);
  feld->setPalette(p);
}

}  // namespace

// The order matters. The outside effects get their defaults first. The pages then create the
// member widgets. Oeffnen runs last because it uses WebBrowser1, WebBrowser2 and Text1, which
// exist only once Ergebnisbereich and SkriptSeite have run.
GeometrieRechner::GeometrieRechner(VrmlZustand& vrml, const KitZustand& kit, QWidget* eltern)
    : QWidget(eltern), vrml_(vrml), kit_(kit) {
  setObjectName(QStringLiteral("GeometrieRechner"));
  setWindowTitle(QStringLiteral(" Analytische Geometrie (rationale Koeffizienten)"));
  AussenwirkungenSetzen();

  auto* spalten = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  SSTab2 = new QTabWidget(this);
  SSTab2->setObjectName(QStringLiteral("SSTab2"));
  SSTab2->addTab(SkriptSeite(), QStringLiteral("Script"));
  // Kept in a variable because its size hint sets the fixed height of the input tabs below.
  QWidget* objekte = ObjekteSeite();
  SSTab2->addTab(objekte, QStringLiteral("Objekte"));
  // Stretch 1 for the tabs and 0 for the fixed-width box, so all extra width goes to the tabs and
  // the box keeps its distance from the right edge.
  oben->addWidget(SSTab2, 1);
  oben->addWidget(Schaltkasten(), 0);
  spalten->addLayout(oben, 0);
  // Only the results area has stretch 1, so a taller window makes only the results taller. The
  // input tabs have a fixed height and the button bar stays at the bottom.
  spalten->addWidget(Ergebnisbereich(), 1);
  spalten->addWidget(Knopfleiste(), 0);
  // The input area is as high as the form needs, the results take the rest.
  SSTab2->setFixedHeight(std::max(Twips(2200, this), objekte->sizeHint().height() +
                                                         SSTab2->tabBar()->sizeHint().height() + 8));
  setMinimumWidth(Twips(11525, this));
  resize(Twips(12500, this), Twips(9500, this));
  // Writes the empty page and the empty world and shows them. This needs every widget built above.
  Oeffnen();
}

// The raw pointer members own nothing. The widgets built here end up under this window through
// layouts or addTab, and Qt's parent–child ownership deletes them.
GeometrieRechner::~GeometrieRechner() = default;

QWidget* GeometrieRechner::SkriptSeite() {
  // Created without a parent; addTab on SSTab2 reparents it.
  auto* seite = new QWidget;
  auto* l = new QVBoxLayout(seite);
  l->setContentsMargins(6, 4, 6, 6);
  Label1 = new QLabel(QStringLiteral("Aufgaben:"), seite);
  Label1->setObjectName(QStringLiteral("Label1"));
  Text1 = new QPlainTextEdit(seite);
  Text1->setObjectName(QStringLiteral("Text1"));
  QFont schrift = Text1->font();
  schrift.setPointSize(12);
  Text1->setFont(schrift);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // No wrapping and an always-on scroll bar, so each task line stays one visible line.
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Hintergrund(Text1, kHellWeiss);
  l->addWidget(Label1);
  l->addWidget(Text1, 1);
  return seite;
}

// Combo1 and Combo2 on the left; object 1 (Text3 … Text11) and object 2
// (Text12 … Text20) in columns a, b, c of three rows x, y, z.
QWidget* GeometrieRechner::ObjekteSeite() {
  auto* seite = new QWidget;
  auto* g = new QGridLayout(seite);
  g->setContentsMargins(6, 4, 6, 4);
  g->setVerticalSpacing(2);
  Combo1 = new QComboBox(seite);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // fromUtf8 turns each entry of kArten into the item text.
  for (const char* art : kArten) Combo1->addItem(QString::fromUtf8(art));
  Combo2 = new QComboBox(seite);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  // The pair names come from FormularAnsichten in its order; PaarZeigen later looks up the same
  // text again.
  for (const FormularAnsicht& a : FormularAnsichten()) Combo2->addItem(Q(a.paar));
  g->addWidget(Combo1, 1, 0);
  g->addWidget(Combo2, 2, 0);
  Label2 = new QLabel(seite);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(seite);
  Label3->setObjectName(QStringLiteral("Label3"));
  // Label2 spans columns 2 to 4 (object 1's a, b, c) and Label3 spans columns 6 to 8 (object 2's
  // a, b, c).
  g->addWidget(Label2, 0, 2, 1, 3);
  g->addWidget(Label3, 0, 6, 1, 3);
  // Boxes 0 to 8 belong to object 1 and 9 to 17 to object 2; box i is named Text(i+3). Within an
  // object, the index is 3 × column + row.
  for (int i = 0; i < 18; ++i) {
    QLineEdit* f = Feld(seite, QStringLiteral("Text%1").arg(i + 3));
    f->setAlignment(Qt::AlignCenter);
    f->setMaximumWidth(Twips(1100, this));
    Hintergrund(f, kHellWeiss);
    formfelder[i] = f;
    // Example: i = 13 gives objekt 1, spalte (13 % 9) / 3 = 1 (column b) and zeile 1 (row y). It
    // lands in grid row 2, column 2 + 4 + 1 = 7, and is named Text16.
    const int objekt = i / 9, spalte = (i % 9) / 3, zeile = i % 3;
    g->addWidget(f, 1 + zeile, 2 + 4 * objekt + spalte);
  }
  // The rows are the coordinates x, y, z of every vector.
  for (int objekt = 0; objekt < 2; ++objekt)
    for (int zeile = 0; zeile < 3; ++zeile) {
      // u'x' + 0, 1, 2 gives the labels x, y, z. They sit in column 1 for object 1 and column 5
      // for object 2, left of each object's boxes.
      auto* achse = new QLabel(QString(QChar(u'x' + zeile)), seite);
      achse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->addWidget(achse, 1 + zeile, 1 + 4 * objekt);
    }
  g->setColumnMinimumWidth(1, Twips(300, this));
  // Column 5 holds object 2's axis labels and is wider, which leaves a gap between the two
  // objects.
  g->setColumnMinimumWidth(5, Twips(400, this));
  // The empty column 9, right of object 2's column c, takes all extra width, so the boxes stay at
  // their maximum width on the left.
  g->setColumnStretch(9, 1);
  // Connected before the text is set, so later changes update the labels and the visible boxes.
  connect(Combo2, &QComboBox::currentTextChanged, this, &GeometrieRechner::PaarZeigen);
  Combo2->setCurrentText(QStringLiteral("Gerade-Gerade"));
  // Called directly as well, because setCurrentText emits no signal when the text is already
  // current.
  PaarZeigen(Combo2->currentText());
  return seite;
}

// The box beside the input tabs: check boxes, the size field and the buttons.
QWidget* GeometrieRechner::Schaltkasten() {
  auto* kasten = new QWidget(this);
  // The test finds this box by the name "Picture1".
  kasten->setObjectName(QStringLiteral("Picture1"));
  kasten->setFixedWidth(Twips(2500, this));
  auto* g = new QGridLayout(kasten);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(2);
  Check1 = Haken(kasten, "Check1", QStringLiteral("Ergebnisübersicht"), true);
  Check2 = Haken(kasten, "Check2", QStringLiteral("Rechenwege"), true);
  Check3 = Haken(kasten, "Check3", QStringLiteral("Grafik anzeigen"), true);
  g->addWidget(Check1, 0, 0, 1, 3);
  g->addWidget(Check2, 1, 0, 1, 3);
  g->addWidget(Check3, 2, 0, 1, 3);
  auto* ks = new QLabel(QStringLiteral("KS"), kasten);
  ks->setObjectName(QStringLiteral("Label21"));
  // Starts at 6. KsBegrenzen rewrites it on "&Berechnen" when it is outside 2 to 100 or not a
  // number.
  Text21 = Feld(kasten, "Text21", QStringLiteral("6"));
  Text21->setAlignment(Qt::AlignCenter);
  Text21->setToolTip(QStringLiteral("halbe Größe des Koordinatensystems der Grafik (2 bis 100)"));
  Hintergrund(Text21, kHellWeiss);
  ks->setBuddy(Text21);
  g->addWidget(ks, 3, 0, Qt::AlignRight);
  g->addWidget(Text21, 3, 1);
  Command5 = Knopf(kasten, "Command5", QStringLiteral("CE"));
  Command7 = Knopf(kasten, "Command7", QStringLiteral("?"));
  Command1 = Knopf(kasten, "Command1", QStringLiteral("&Berechnen"));
  Command1->setDefault(true);
  g->addWidget(Command7, 3, 2);
  g->addWidget(Command5, 4, 0, 1, 1);
  g->addWidget(Command1, 4, 1, 1, 2);
  // The empty row 5 takes the spare height, so the controls stay at the top of the box.
  g->setRowStretch(5, 1);
  connect(Command1, &QPushButton::clicked, this, &GeometrieRechner::Berechnen);
  connect(Command5, &QPushButton::clicked, this, &GeometrieRechner::Leeren);
  connect(Command7, &QPushButton::clicked, this, &GeometrieRechner::HilfeZeigen);
  return kasten;
}

QWidget* GeometrieRechner::Ergebnisbereich() {
  // The tab order is fixed: 0 is the page, 1 is the source text, 2 is the graphic. Berechnen and
  // Leeren fill them through the member pointers.
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  WebBrowser1 = new Browsersteuerung;
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  Text2 = new QPlainTextEdit;
  Text2->setObjectName(QStringLiteral("Text2"));
  QFont schrift = Text2->font();
  schrift.setPointSizeF(9.75);
  Text2->setFont(schrift);
  // Read-only. Berechnen sets the page source here with CR LF turned into LF.
  Text2->setReadOnly(true);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Hintergrund(Text2, kHellGelb);
  WebBrowser2 = new Browsersteuerung;
  WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
  SSTab1->addTab(WebBrowser1, QStringLiteral("Lösungen"));
  SSTab1->addTab(Text2, QStringLiteral("Text (HTML)"));
  SSTab1->addTab(WebBrowser2, QStringLiteral("Grafik"));
  return SSTab1;
}

QWidget* GeometrieRechner::Knopfleiste() {
  auto* leiste = new QWidget(this);
  auto* l = new QHBoxLayout(leiste);
  l->setContentsMargins(0, 0, 0, 0);
  Command3 = Knopf(leiste, "Command3", QStringLiteral("HTML"));
  Command9 = Knopf(leiste, "Command9", QStringLiteral("Drucken"));
  Command10 = Knopf(leiste, "Command10", QStringLiteral("Druckvorschau"));
  Command2 = Knopf(leiste, "Command2", QStringLiteral("&Schließen"));
  // All four buttons get the same minimum width.
  for (QPushButton* k : {Command3, Command9, Command10, Command2}) k->setMinimumWidth(Twips(1400, this));
  l->addWidget(Command3);
  l->addWidget(Command9);
  l->addWidget(Command10);
  // The stretch pushes "&Schließen" to the right edge, apart from the other three.
  l->addStretch(1);
  l->addWidget(Command2);
  connect(Command3, &QPushButton::clicked, this, &GeometrieRechner::HtmlZeigen);
  // The lambdas read drucken and druckvorschau at each click, so replacing these members after
  // construction, as the tests do, still takes effect.
  connect(Command9, &QPushButton::clicked, this, [this] { drucken(); });
  connect(Command10, &QPushButton::clicked, this, [this] { druckvorschau(); });
  // close hides the window; the test checks that it is no longer visible.
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  return leiste;
}

// The labels over the objects and the visible columns for the chosen pair;
// any other text leaves the form as it is.
void GeometrieRechner::PaarZeigen(const QString& paar) {
  // FormularFuerPaar gives no value for an unknown pair text. The early return then leaves the
  // labels and boxes as they are.
  const std::optional<FormularAnsicht> ansicht = FormularFuerPaar(paar.toStdString());
  if (!ansicht) return;
  Label2->setText(Q(ansicht->label2));
  Label3->setText(Q(ansicht->label3));
  for (int i = 0; i < 18; ++i) {
    // spalten1 applies to boxes 0 to 8 and spalten2 to boxes 9 to 17. A box shows when its column
    // (0 = a, 1 = b, 2 = c) is below that count. Example: for "Gerade-Gerade" the test expects box
    // 15 (column 2) hidden, which means a count of 2.
    const int spalten = i < 9 ? ansicht->spalten1 : ansicht->spalten2;
    formfelder[i]->setVisible((i % 9) / 3 < spalten);
  }
}

}  // namespace orvalo
