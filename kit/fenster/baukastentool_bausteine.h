#pragma once
// Small builders for the solid tool's controls (internal to baukastentool*.cpp).
#include <QString>

#include "kit/werkzeugzeilen.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;
class QWidget;

namespace orvalo::werkzeug {

// The tool's entry fields have a minimum width (70 pixels unless said).
QLineEdit* Eingabe(QWidget* eltern, const QString& name, const QString& text = {}, int breite = 70);

// A horizontal slider 0..100 with a label "80%" beside it.
QSlider* Prozentregler(QWidget* eltern, QGridLayout* gitter, int zeile, const QString& text,
                       const QString& name, int wert);

// A vertical scroll bar whose label shows (oben + 1) − value: 1..99 or 1..9.
QScrollBar* Nummernleiste(QWidget* eltern, QGridLayout* gitter, int zeile, const QString& text,
                          const QString& name, int hoechste);
int Nummer(const QScrollBar* leiste);
// Moves the bar so that its label shows `nummer`.
void NummerSetzen(QScrollBar* leiste, int nummer);

void Faerben(QLabel* label, const WerkzeugFarbe& f);

QWidget* Seite(QWidget* eltern, QGridLayout*& gitter);

}  // namespace orvalo::werkzeug
