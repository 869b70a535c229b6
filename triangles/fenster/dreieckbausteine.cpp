/*
 * Holds the widgets and helpers the triangle windows share, built with Qt: the history box and the
 * message label, palette colouring, plain-text printing, and opening the formula collection or the
 * animation pages through a Starter. The logic keeps the history as its own string.
 * VerlaufAnhaengen copies only the tail added since the caller's last known length, so the caller
 * must pass that length. Print jobs are callables that run either once on the default printer or
 * on every page request of a preview dialog.
 */
#include "triangles/fenster/dreieckbausteine.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "triangles/fenstertexte.h"
#include "gui/fenstermasse.h"

namespace orvalo {
namespace {

// The named font when the system has it, else the system's fixed-width font.
QFont FesteSchrift(std::string_view name, double punkte) {
  QFont schrift(Q(name));
  // QFontInfo describes the font actually matched. If the named font was replaced by a
  // proportional one, the system's fixed font is used so the columns stay aligned.
  if (!QFontInfo(schrift).fixedPitch())
    schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Set after any replacement, so both paths get the requested size.
  schrift.setPointSizeF(punkte);
  return schrift;
}

QString Pfad(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

QPlainTextEdit* VerlaufKasten(QWidget* eltern) {
  auto* kasten = new QPlainTextEdit(eltern);
  kasten->setObjectName(QStringLiteral("Text7"));
  kasten->setFont(FesteSchrift(dreieckfenster::kVerlaufSchrift,
                               dreieckfenster::kVerlaufSchriftgroesse));
  kasten->setLineWrapMode(QPlainTextEdit::NoWrap);
  kasten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  kasten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return kasten;
}

void VerlaufAnhaengen(QPlainTextEdit* kasten, const std::string& verlauf, std::size_t bisher) {
  // Nothing is added when the history did not grow.
  if (verlauf.size() <= bisher) return;
  QString neu = Q(std::string_view(verlauf).substr(bisher));
  neu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Inserts at the end through a separate cursor, so the user's cursor position and typed text are
  // left alone.
  QTextCursor ende = kasten->textCursor();
  ende.movePosition(QTextCursor::End);
  ende.insertText(neu);
  // Scrolls after inserting, so the newest lines are visible.
  kasten->verticalScrollBar()->setValue(kasten->verticalScrollBar()->maximum());
}

void Faerben(QWidget* feld, const QColor& schrift, const QColor& hintergrund) {
  QPalette farben = feld->palette();
  // Both colour pairs are set: Base and Text colour edit fields, while Window and WindowText
  // colour labels.
  farben.setColor(QPalette::Base, hintergrund);
  farben.setColor(QPalette::Window, hintergrund);
  farben.setColor(QPalette::Text, schrift);
  farben.setColor(QPalette::WindowText, schrift);
  feld->setPalette(farben);
  // Without auto-fill a label does not paint its background colour.
  feld->setAutoFillBackground(true);
}

void MeldungZeigen(QLabel* label, const std::string& text, bool hervorgehoben) {
  label->setText(Q(text));
  // Takes the style's standard palette rather than the label's own, so the colours from an earlier
  // call do not carry over.
  const QPalette& standard = label->style()->standardPalette();
  Faerben(label, hervorgehoben ? standard.color(QPalette::ToolTipText) : Qt::black,
          standard.color(hervorgehoben ? QPalette::ToolTipBase : QPalette::Button));
}

void TextDrucken(QPrinter& drucker, const QString& text) {
  QTextDocument dokument;
  dokument.setDefaultFont(FesteSchrift(dreieckfenster::kDruckSchrift,
                                       dreieckfenster::kDruckSchriftgroesse));
  dokument.setPlainText(text);
  dokument.print(&drucker);
}

void AufStandarddrucker(const Druckauftrag& auftrag) {
  QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (standard.isNull()) return;  // no printer: nothing visible happens
  // Uses the printer's high resolution.
  QPrinter drucker(standard, QPrinter::HighResolution);
  auftrag(drucker);
}

void VorschauVerbinden(QPrintPreviewDialog& dialog, const Druckauftrag& auftrag) {
  // Copies `auftrag` into the lambda. Using the dialog as context ends the connection when the
  // dialog is destroyed.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [auftrag](QPrinter* drucker) { auftrag(*drucker); });
}

void FormelnOeffnen(const Starter& starter, std::string_view seite) {
  const QString verzeichnis = Pfad(Programmverzeichnis());
  const QString programm = FormelsammlungProgramm(verzeichnis);
  // An installed formula program gets the page, with its anchor, as its argument.
  if (!programm.isEmpty()) {
    ProgrammStarten(starter, programm, {Q(seite)});
    return;
  }
  // "figuren.htm#anker": the page in html/ and its anchor.
  const QString ziel = Q(seite);
  // Splits at '#'. For example, "figuren.htm#anker" gives the file "figuren.htm" and the fragment
  // "anker"; without '#' the fragment is empty.
  const QString datei = ziel.section(QLatin1Char('#'), 0, 0);
  const QFileInfo pfad(verzeichnis + QStringLiteral("/html/") + datei);
  if (!pfad.isFile()) return;
  QUrl url = QUrl::fromLocalFile(pfad.absoluteFilePath());
  url.setFragment(ziel.section(QLatin1Char('#'), 1));
  starter.dokument(url);
}

void AnimationOeffnen(const Starter& starter, std::string_view seite) {
  // The page path is relative to the program directory.
  DokumentOeffnen(starter, Pfad(Programmverzeichnis() / std::string(seite)));
}

QLabel* MeldungsLabel(QWidget* eltern, const QString& name) {
  auto* label = new QLabel(eltern);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setWordWrap(true);
  // The height is given in twips and converted to pixels by Twips.
  label->setMinimumHeight(Twips(500));
  return label;
}

QGroupBox* AnzeigeWahl(QWidget* eltern, QRadioButton*& grafik, QRadioButton*& text) {
  auto* rahmen = new QGroupBox(QString::fromUtf8(dreieckfenster::kAnzeige.data(),
                                                 int(dreieckfenster::kAnzeige.size())), eltern);
  auto* wahl = new QVBoxLayout(rahmen);
  grafik = new QRadioButton(QString::fromUtf8(dreieckfenster::kGrafik.data(), int(dreieckfenster::kGrafik.size())), rahmen);
  grafik->setObjectName(QStringLiteral("Option1"));
  text = new QRadioButton(QString::fromUtf8(dreieckfenster::kText.data(), int(dreieckfenster::kText.size())), rahmen);
  text->setObjectName(QStringLiteral("Option2"));
  // Drawing is ticked at start. The two buttons share a parent, so they exclude each other.
  grafik->setChecked(true);
  wahl->addWidget(grafik);
  wahl->addWidget(text);
  return rahmen;
}

}  // namespace orvalo
