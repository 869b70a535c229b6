#pragma once
// What the two triangle windows share beyond the picture boxes: the history
// box, colouring of fields and of the message label, printing the history
// and opening the formula collection and the animation pages.
#include <QColor>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "gui/aussenprogramme.h"

class QGroupBox;
class QRadioButton;

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace orvalo {

// A print job paints into the printer it is handed.
using Druckauftrag = std::function<void(QPrinter&)>;

// The history box `Text7`: fixed-width font ("Courier New" 9.75 or the
// system's fixed font), both scroll bars, no line wrapping; starts empty.
QPlainTextEdit* VerlaufKasten(QWidget* eltern);

// Appends the lines that the logic added to its history since `bisher`
// characters (CR LF becomes the box's line break) and scrolls to them. The
// box itself stays the user's: text typed into it is kept.
void VerlaufAnhaengen(QPlainTextEdit* kasten, const std::string& verlauf, std::size_t bisher);

// Text and background of a field or a framed label.
void Faerben(QWidget* feld, const QColor& schrift, const QColor& hintergrund);

// The message label: the button face normally, the tooltip background when
// it reports a failure.
void MeldungZeigen(QLabel* label, const std::string& text, bool hervorgehoben);

// Prints `text` in the printer font ("LotusLineDraw" 12 pt, or a fixed-width
// font of that size where it is missing, so the columns stay aligned).
void TextDrucken(QPrinter& drucker, const QString& text);

// The default printer without a dialog; nothing when there is none.
void AufStandarddrucker(const Druckauftrag& auftrag);

// Connects `auftrag` to the preview dialog's page requests.
void VorschauVerbinden(QPrintPreviewDialog& dialog, const Druckauftrag& auftrag);

// "Formeln": the formula collection program with `seite` ("figuren.htm#…")
// when the user has one in the program directory, else the shipped page
// html/figuren.htm at that anchor in the user's browser. "Animation": the
// page under the program directory in the user's browser. Missing programs
// and pages do nothing.
// The sunken message label under the fields (word wrap, at least 500 twips high).
QLabel* MeldungsLabel(QWidget* eltern, const QString& name);

// The frame "Anzeige" with the choice between drawing (Option1, ticked) and
// history text (Option2).
QGroupBox* AnzeigeWahl(QWidget* eltern, QRadioButton*& grafik, QRadioButton*& text);

void FormelnOeffnen(const Starter& starter, std::string_view seite);
void AnimationOeffnen(const Starter& starter, std::string_view seite);

}  // namespace orvalo
