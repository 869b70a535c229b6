/*
 * Builds the matrix calculator window and carries its data between the cell fields and the logic's
 * MatrixFenster. All sizes are given in twips and converted with Twips(…, this). Every command
 * button and the file actions follow the same path: GitterLesen copies the size and all 300 cell
 * texts into fenster_, the logic works on it, and GitterZeigen writes the cells and both labels
 * back. The constructor must build the top row and the panels before GroesseAnwenden and
 * GitterZeigen run, because both use HScroll1, the panels and the cells. File names go through
 * Datei(), which reports a refused name via meldungZeigen and returns nothing.
 */
#include "linalg/fenster/matrix.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"
#include "gui/lokale.h"
#include "linalg/dateiname.h"
#include "linalg/fensterlayout.h"
#include "linalg/mtx_datei.h"

namespace orvalo {
namespace {

// The minimum window width in twips; kHoehe is both the minimum and the maximum height.
constexpr int kBreite = 11160;
constexpr int kHoehe = 7185;      // inside the frame of the window
// Top edge of the framed strip, used by resizeEvent.
constexpr int kRahmenOben = 1420; // the panel of the three matrices
// Unscaled strip width; with the factor it becomes 25125 · 1.6 = 40200 twips.
constexpr int kStreifenBreite = 25125;
// Every horizontal measure of the strip (cells, panels, their places, the
// "Bewegen" offset) is 1.6 times the designed one: a result such as
// "-0,055556" needs about 1000 twips, and in a 675-twip cell only its last
// digits were visible.
constexpr double kBreitenFaktor = 1.6;

// A style-sheet fragment built from the colour's name, e.g. "background: #ffffdc", shared by the
// cells and the result label.
QString Hintergrund(const QColor& farbe) { return QStringLiteral("background: %1").arg(farbe.name()); }

// The operation buttons in their three rows: row, first half-column and
// width in half-columns (the two "Transponiere" buttons are wider so that
// their captions fit), caption, command.
struct KnopfZeile {
  // Half-columns are 615 twips: x = 3600 + halbspalte · 615 and width = breite · 615 − 50, leaving
  // a 50-twip gap between neighbouring buttons.
  int zeile, halbspalte, breite;
  const char* text;
  MatrixBefehl befehl;
};
// The order of these rows sets the object names Command1 … Command14; lookup by Knopf() goes by
// the command, not by position.
constexpr KnopfZeile kKnoepfe[] = {
    {0, 0, 2, "M1 - M2", MatrixBefehl::Differenz},
    {0, 2, 2, "M1 \xC2\xB7 M2", MatrixBefehl::Produkt},
    {0, 4, 2, "&Det(Matrix1)", MatrixBefehl::DetM1},
    {0, 6, 2, "M1<-->M3", MatrixBefehl::TauscheM1M3},
    {0, 8, 2, "1/M1", MatrixBefehl::InversM1},
    {1, 0, 2, "M1 + M2", MatrixBefehl::Summe},
    {1, 2, 2, "M1/M2", MatrixBefehl::Quotient},
    {1, 4, 2, "Det(Matrix2)", MatrixBefehl::DetM2},
    {1, 6, 2, "M1<-->M2", MatrixBefehl::TauscheM1M2},
    {1, 8, 2, "1/M2", MatrixBefehl::InversM2},
    {2, 0, 3, "Transponiere M1", MatrixBefehl::TransponiereM1},
    {2, 3, 3, "Transponiere M2", MatrixBefehl::TransponiereM2},
    {2, 6, 2, "M2<-->M3", MatrixBefehl::TauscheM2M3},
    {2, 8, 2, "CE", MatrixBefehl::CE},
};

}  // namespace

Matrix::Matrix(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dezimalzeichen_(Dezimalzeichen()) {
  setObjectName(QStringLiteral("Matrix"));
  setWindowTitle(QStringLiteral("Matrizen und Determinanten"));
  // The default reports a refused name in a warning box; tests swap in a collector.
  meldungZeigen = [this](const QString& text) {
    QMessageBox::warning(this, QStringLiteral("Matrizen und Determinanten"), text);
  };
  // ObenBauen must come first, because PanelsBauen's cells and GroesseAnwenden need HScroll1.
  ObenBauen();
  PanelsBauen();
  DateiPanelBauen();
  // Called directly, because HScroll1 got its start value before its signal was connected.
  GroesseAnwenden();
  GitterZeigen();
  setMinimumSize(Twips(kBreite, this), Twips(kHoehe, this));
  // Minimum and maximum height are equal, so only the width can change.
  setMaximumHeight(Twips(kHoehe, this));
  // Wide enough for the three wider 3 × 3 panels; the minimum stays 11160.
  resize(Twips(13700, this), Twips(kHoehe, this));
  move(0, 0);
}

void Matrix::ObenBauen() {
  auto tw = [this](int t) { return Twips(t, this); };
  auto* rahmen = new QFrame(this);
  rahmen->setFrameShape(QFrame::Box);
  rahmen->setGeometry(tw(120), tw(60), tw(1500), tw(1260));
  auto* rahmenTitel = new QLabel(QStringLiteral("Zeilen/Spalten"), rahmen);
  rahmenTitel->setGeometry(tw(80), tw(40), tw(1340), tw(260));
  HScroll1 = new QScrollBar(Qt::Horizontal, rahmen);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setRange(2, kMatrixMax);
  HScroll1->setPageStep(1);
  // Set before the connect below, so no GroesseAnwenden runs while the panels do not exist yet.
  HScroll1->setValue(3);
  HScroll1->setGeometry(tw(100), tw(400), tw(1300), tw(280));
  groesseText = new QLabel(rahmen);
  groesseText->setObjectName(QStringLiteral("Label1"));
  groesseText->setAlignment(Qt::AlignCenter);
  groesseText->setGeometry(tw(100), tw(780), tw(1300), tw(280));
  connect(HScroll1, &QScrollBar::valueChanged, this, &Matrix::GroesseAnwenden);

  dateiKnopf = orvalo::Knopf(this, QStringLiteral("Command16"), QStringLiteral("&Speichern/Laden"));
  dateiKnopf->setGeometry(tw(1750), tw(100), tw(1700), tw(380));
  detTitel = new QLabel(QStringLiteral("Determinante:"), this);
  detTitel->setObjectName(QStringLiteral("Label2"));
  detTitel->setGeometry(tw(1750), tw(560), tw(1700), tw(260));
  ergebnis = new QLabel(this);
  ergebnis->setObjectName(QStringLiteral("Label3"));
  ergebnis->setAlignment(Qt::AlignCenter);
  ergebnis->setStyleSheet(QStringLiteral("color: red; ") + Hintergrund(kHellGelb));
  ergebnis->setGeometry(tw(1750), tw(860), tw(1700), tw(340));

  int nummer = 1;
  for (const KnopfZeile& k : kKnoepfe) {
    // Stored under the command's index, so that Knopf(befehl) finds the button.
    QPushButton* knopf = knoepfe_[static_cast<int>(k.befehl)] =
        orvalo::Knopf(this, QStringLiteral("Command%1").arg(nummer++), QString::fromUtf8(k.text));
    // Example: "Transponiere M2" (row 2, half-column 3, width 3) lands at x = 5445, y = 940 and is
    // 1795 twips wide.
    knopf->setGeometry(tw(3600 + k.halbspalte * 615), tw(100 + k.zeile * 420),
                       tw(k.breite * 615 - 50), tw(380));
    connect(knopf, &QPushButton::clicked, this, [this, b = k.befehl] { Ausfuehren(b); });
  }
  schliessenKnopf = orvalo::Knopf(this, QStringLiteral("Command15"), QStringLiteral("&Schließen"));
  schliessenKnopf->setGeometry(tw(9850), tw(100), tw(1150), tw(380));
  connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);
  auto* bewegen = new QLabel(QStringLiteral("Bewegen"), this);
  bewegen->setGeometry(tw(9850), tw(560), tw(1150), tw(260));
  HScroll3 = new QScrollBar(Qt::Horizontal, this);
  HScroll3->setObjectName(QStringLiteral("HScroll3"));
  // Steps of 50 unscaled twips; the strip offset is value · 1.6.
  HScroll3->setRange(0, 20000);
  HScroll3->setSingleStep(50);
  HScroll3->setPageStep(50);
  HScroll3->setGeometry(tw(9850), tw(860), tw(1150), tw(280));
  connect(HScroll3, &QScrollBar::valueChanged, this,
          [this](int wert) { streifen_->move(-Twips(wert * kBreitenFaktor, this), 0); });
}

// The borderless strip with the three matrix panels; HScroll3 moves it.
void Matrix::PanelsBauen() {
  // Its geometry is set only in resizeEvent. The strip is its child, so any part that is shifted
  // out of the frame is clipped.
  rahmen_ = new QFrame(this);
  rahmen_->setFrameShape(QFrame::StyledPanel);
  streifen_ = new QWidget(rahmen_);
  for (int m = 0; m < 3; ++m) {
    QWidget* panel = panels_[m] = new QWidget(streifen_);
    panel->setObjectName(QStringLiteral("Matrix%1").arg(m + 1));
    titel_[m] = new QLabel(QStringLiteral("Matrix %1").arg(m + 1), panel);
    // Matrix 3 is light yellow, matrices 1 and 2 are light white.
    const QString farbe = Hintergrund(m == 2 ? kHellGelb : kHellWeiss);
    for (int r = 1; r <= kMatrixMax; ++r)
      for (int c = 1; c <= kMatrixMax; ++c) {
        // All 10 × 10 cells of each matrix exist from the start; changing the size only hides or
        // shows them.
        QLineEdit* z = zellen_[m][r - 1][c - 1] =
            Feld(panel, QStringLiteral("M%1_%2_%3").arg(m + 1).arg(r).arg(c));
        z->setAlignment(Qt::AlignCenter);
        z->setStyleSheet(farbe);
        // Only x and width are scaled; e.g. column 1 starts at 90 · 1.6 = 144 twips, while row r
        // starts unscaled at 360 + (r − 1) · 510.
        z->setGeometry(Twips((90 + (c - 1) * kMatrixZellenAbstand) * kBreitenFaktor, this),
                       Twips(360 + (r - 1) * 510, this),
                       Twips(kMatrixZellenBreite * kBreitenFaktor, this),
                       Twips(330, this));
      }
  }
}

// Title in red, the file list, the name field and the four buttons.
void Matrix::DateiPanelBauen() {
  auto tw = [this](int t) { return Twips(t, this); };
  dateiPanel = new QFrame(this);
  dateiPanel->setObjectName(QStringLiteral("Frame3"));
  dateiPanel->setFrameShape(QFrame::Box);
  // Fills its background, so the cells of M2 and M3 underneath do not show through.
  dateiPanel->setAutoFillBackground(true);
  dateiPanel->setGeometry(tw(6300), tw(1300), tw(4800), tw(3600));  // over M2 and M3, M1 stays in view
  auto* titel = new QLabel(QStringLiteral("Gleichungssystem speichern/laden"), dateiPanel);
  titel->setStyleSheet(QStringLiteral("color: red"));
  titel->setGeometry(tw(120), tw(80), tw(4500), tw(280));
  auto* listeTitel = new QLabel(QStringLiteral("Datei"), dateiPanel);
  listeTitel->setGeometry(tw(120), tw(420), tw(2500), tw(260));
  dateiListe = new QListWidget(dateiPanel);
  dateiListe->setObjectName(QStringLiteral("File1"));
  dateiListe->setGeometry(tw(120), tw(700), tw(2600), tw(2780));
  auto* nameTitel = new QLabel(QStringLiteral("Name"), dateiPanel);
  nameTitel->setGeometry(tw(2850), tw(420), tw(1800), tw(260));
  dateiName = Feld(dateiPanel, QStringLiteral("Text2"));
  dateiName->setGeometry(tw(2850), tw(700), tw(1800), tw(330));
  // The object name is the caption without '&' ("Speichern", "Löschen", "Laden"); the buttons sit
  // at y = 1200, 1680 and 2160, and "Schließen" at 2640.
  const std::pair<const char*, void (Matrix::*)()> knoepfe[] = {
      {"S&peichern", &Matrix::Speichern}, {"&Löschen", &Matrix::Loeschen}, {"L&aden", &Matrix::Laden}};
  int y = 1200;
  for (const auto& [text, tun] : knoepfe) {
    QPushButton* k = orvalo::Knopf(dateiPanel, QString::fromUtf8(text).remove('&'), QString::fromUtf8(text));
    k->setGeometry(tw(2850), tw(y), tw(1800), tw(380));
    connect(k, &QPushButton::clicked, this, tun);
    y += 480;
  }
  QPushButton* zu = orvalo::Knopf(dateiPanel, QStringLiteral("DateiSchliessen"), QStringLiteral("&Schließen"));
  zu->setGeometry(tw(2850), tw(y), tw(1800), tw(380));
  // Closing only hides the panel; the window and its grids stay as they are.
  connect(zu, &QPushButton::clicked, dateiPanel, &QWidget::hide);
  connect(dateiListe, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { dateiName->setText(e->text()); });
  // The list is re-read each time the panel opens, and raise puts it above the strip.
  connect(dateiKnopf, &QPushButton::clicked, this, [this] {
    ListeAuffrischen();
    dateiPanel->show();
    dateiPanel->raise();
  });
  dateiPanel->hide();
}

// HScroll1: the panels n·750 + 375 wide and n·510 + 525 high, 200 apart,
// each title centred over its panel; rows and columns above n hidden.
void Matrix::GroesseAnwenden() {
  const int n = HScroll1->value();
  groesseText->setText(QString::number(n));
  const MatrixPanelMasse masse = MatrixPanel(n);
  for (int m = 0; m < 3; ++m) {
    // The panel left edge comes from the logic and is then scaled; the height is not scaled.
    panels_[m]->setGeometry(Twips(MatrixPanelLinks(m, n) * kBreitenFaktor, this), 0,
                            Twips(masse.breite * kBreitenFaktor, this),
                            Twips(masse.hoehe, this));
    // Keeps the 1540-wide title centred on the scaled centre: for titelLinks = 100 it gives (870 ·
    // 1.6) − 770 = 622.
    titel_[m]->setGeometry(Twips((masse.titelLinks + 770) * kBreitenFaktor - 770, this),
                           Twips(60, this), Twips(1540, this),
                           Twips(260, this));
    titel_[m]->setAlignment(Qt::AlignCenter);
    for (int r = 1; r <= kMatrixMax; ++r)
      for (int c = 1; c <= kMatrixMax; ++c) Zelle(m + 1, r, c)->setVisible(r <= n && c <= n);
  }
}

void Matrix::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  const int oben = Twips(kRahmenOben, this);
  // The frame fills the window below kRahmenOben, with 100 twips left and right and 60 at the
  // bottom.
  rahmen_->setGeometry(Twips(100, this), oben, width() - Twips(200, this),
                       height() - oben - Twips(60, this));
  // Keeps the current x, the "Bewegen" offset, and takes the frame's height.
  streifen_->setGeometry(streifen_->x(), 0, Twips(kStreifenBreite * kBreitenFaktor, this),
                          rahmen_->height());
}

void Matrix::GitterLesen() {
  // Reads every cell whatever n is, so values outside the visible n × n reach the logic too.
  fenster_.n = HScroll1->value();
  for (int m = 0; m < 3; ++m)
    for (int r = 1; r <= kMatrixMax; ++r)
      for (int c = 1; c <= kMatrixMax; ++c)
        fenster_.gitter[m][r - 1][c - 1] = S(Zelle(m + 1, r, c));
}

void Matrix::GitterZeigen() {
  for (int m = 0; m < 3; ++m)
    for (int r = 1; r <= kMatrixMax; ++r)
      for (int c = 1; c <= kMatrixMax; ++c)
        Zelle(m + 1, r, c)->setText(Q(fenster_.gitter[m][r - 1][c - 1]));
  for (auto& gitter : zellen_)
    for (auto& zeile : gitter)
      for (QLineEdit* z : zeile) z->setCursorPosition(0);  // the leading digits in view
  // The result and the determinant title come back from the logic as well.
  ergebnis->setText(Q(fenster_.ergebnis));
  detTitel->setText(Q(fenster_.detTitel));
}

// The cells must be read first; otherwise the logic would work on the texts of the last command.
void Matrix::Ausfuehren(MatrixBefehl befehl) {
  GitterLesen();
  MatrixAusfuehren(fenster_, befehl, dezimalzeichen_);
  GitterZeigen();
}

void Matrix::ListeAuffrischen() {
  dateiListe->clear();
  // Rebuilt from scratch, so a deleted or newly saved ".MTX" file shows up right away.
  for (const std::string& name : MtxDateien(MatrizenOrdner(Programmverzeichnis())))
    dateiListe->addItem(Q(name));
}

std::optional<std::filesystem::path> Matrix::Datei() {
  // The name field is resolved in the "Matrizen" folder with kMtxEndung; e.g. "test.txt" becomes
  // "test.MTX".
  DateiWahl wahl = DateiImOrdner(MatrizenOrdner(Programmverzeichnis()), S(dateiName), kMtxEndung);
  if (!wahl.datei) meldungZeigen(Q(wahl.meldung));
  return wahl.datei;
}

// File failures stay silent; a refused name is reported.
void Matrix::Speichern() {
  if (auto datei = Datei()) {
    // Reads the grids first, so the file gets the texts shown now, not the last command's.
    GitterLesen();
    MtxSpeichern(*datei, fenster_);
    ListeAuffrischen();
  }
}

void Matrix::Laden() {
  auto datei = Datei();
  if (!datei) return;
  // A missing or short file keeps what the grids hold now.
  GitterLesen();
  GitterEinlesen(fenster_);
  // Loading works on fenster_ after it was filled from the cells.
  MtxLaden(*datei, fenster_);
  GitterZeigen();
  // After the cells are written, so the visibility from GroesseAnwenden matches the loaded n.
  HScroll1->setValue(fenster_.n);
  dateiPanel->hide();
}

void Matrix::Loeschen() {
  if (auto datei = Datei()) {
    // The list is refreshed afterwards so that the removed file disappears from it.
    DateiLoeschen(*datei);
    ListeAuffrischen();
  }
}

}  // namespace orvalo
